#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that renames a send button of the USB test page. Cancel is the default
// button: Enter leaves the caption as it was.
class TForm_Zmiana_Nazwy_Przycisku : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Maks_Dlugosc_Nazwy = 30;

    // Replaces the modal loop of Pokaz_Modalnie: the dialog is shown (not modally) and
    // the runner acts on it; whatever is still open afterwards is cancelled.
    using ModalRunner = std::function<void(TForm_Zmiana_Nazwy_Przycisku &)>;
    static void setModalRunner(ModalRunner runner);

    explicit TForm_Zmiana_Nazwy_Przycisku(QWidget *parent);

    // Centred on `nad`, shown modally; QDialog::Accepted or Rejected.
    int Pokaz_Modalnie(QWidget *nad);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *D1_Edit_Nazwa_Przycisku = nullptr;
    QPushButton *D1_Button_Zatwierdz_zmiane_nazwy_przycisku = nullptr;
    QPushButton *D1_Button_Anuluj_zmiane_nazwy_przycisku = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
