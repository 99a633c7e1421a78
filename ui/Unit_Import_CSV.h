#pragma once
#include "model/CSV_Lokali.h"
#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// The preview of a CSV import: every change and every refused row with its reason.
// Nothing changes until Apply; the caller applies the whole preview as one change.
class TForm_Import_CSV : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Import_CSV(QWidget *parent, const Podglad_Importu &podglad, const QString &plik);

    // Replaces the modal loop: the dialog is shown (not modally) and the runner acts on
    // it; whatever is still open afterwards is cancelled.
    using ModalRunner = std::function<void(TForm_Import_CSV &)>;
    static void setModalRunner(ModalRunner runner);

    // Shows the preview modally, centred on its parent: true when Apply was pressed.
    bool Pokaz();

    QLabel *Label_Podsumowanie = nullptr;
    QListWidget *Lista_Zmian = nullptr;
    QListWidget *Lista_Odrzuconych = nullptr;
    QPushButton *Button_Zastosuj = nullptr;
    QPushButton *Button_Anuluj = nullptr;
};
