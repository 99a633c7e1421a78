#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class MainWindowAccess;

// The login: one password raises or lowers the access level for the run. Created once
// at start-up; closing it hides it, and a cancelled dialog keeps the typed text.
class TForm_Admin : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Admin(MainWindowAccess *main);

    // Replaces the modal loop: the dialog is shown (not modally) and the runner acts on
    // it; whatever is still open afterwards is cancelled.
    using ModalRunner = std::function<void(TForm_Admin &)>;
    static void setModalRunner(ModalRunner runner);

    // Centred on the main window and shown modally.
    int Pokaz_Modalnie();

    void FormCreate();
    void FormShow();
    void BitBtn_ZalogujClick();

    QLabel *Label1 = nullptr;
    QLineEdit *Edit_Haslo_Administratora = nullptr;
    QPushButton *BitBtn_Zaloguj = nullptr;
    QPushButton *BitBtn_Anuluj = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    MainWindowAccess *m_main;
};
