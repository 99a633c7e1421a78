#pragma once
#include "model/Podglad_Zapisu.h"
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The one question of a write, asked once the unit's image has been read: what the write
// would change in the unit, and Yes or No. A unit that looks like another building's
// gets a warning whose tick box must be ticked before Yes can be pressed.
class TForm_Podglad_Zapisu : public QDialog
{
    Q_OBJECT
public:
    // `pytanie`: the question's text; `p`: what the write changes.
    TForm_Podglad_Zapisu(QWidget *glowne, const QString &pytanie, const Podglad_Zapisu &p);

    // Replaces the modal loop: the dialog is shown (not modally) and the runner acts on
    // it; whatever is still open afterwards is answered No.
    using ModalRunner = std::function<void(TForm_Podglad_Zapisu &)>;
    static void setModalRunner(ModalRunner runner);

    // Centred on the main window and shown modally; true for Yes.
    bool Zapytaj();

    QLabel *Label_Ostrzezenie = nullptr;
    QCheckBox *CheckBox_Wlasciwa_Centrala = nullptr;
    QLabel *Label_Pytanie = nullptr;
    QLabel *Label_Zmiany = nullptr;
    QListWidget *ListBox_Zmiany = nullptr;
    QLabel *Label_Bajty = nullptr;
    QPushButton *Button_Tak = nullptr;
    QPushButton *Button_Nie = nullptr;

private:
    QWidget *m_glowne;
};
