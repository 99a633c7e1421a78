#pragma once
#include "model/StringGrid.h"
#include "model/Ustawienia.h"
#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTableView;
class SettingsTab;
class MainWindowAccess;

// The code table dialog: shows the main window's apartment codes, generates the codes
// of a chosen code-table number and, confirmed, puts them and the number into the main
// window and the image. Created once at start-up; its state lasts for the run.
class TForm_Tabela_Kodow : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Tabela_Kodow(MainWindowAccess *main);

    // Replaces the modal loop: the dialog is shown (not modally) and the runner acts on
    // it; whatever is still open afterwards is cancelled.
    using ModalRunner = std::function<void(TForm_Tabela_Kodow &)>;
    static void setModalRunner(ModalRunner runner);

    // Fills Kody_Tabeli with the 256 codes of table Value (0 to 9999).
    void SetCodeTable(int Value);
    const QStringList &Kody_Tabeli() const { return m_kody; }

    // The main window back to code table 0.
    void D1_odswierz_tabele_kodow();

    // Opening from the main window: its codes grid and table number are taken over and
    // the dialog is shown modally, centred on it.
    int Otworz();

    void FormShow();
    void D1_ComboBox_Nr_Tabeli_KodowChange();
    void D1_CheckBox_Czy_zaznaczac_kodyClick();
    void D1_Button_Generuj_tabele_kodowClick();
    void D1_Button_Zatwierdz_zmiane_ParametrowClick();
    void D1_Button_Anuluj_zmiane_ParametrowClick();
    void D1_StringGrid_Kody_LokaliDrawCell(QPainter *p, int c, int r, const QRect &rect);

    // A table generated here and not yet confirmed, and its number.
    bool Czy_Wygenerowano() const { return m_czyWygenerowano; }
    int Nr_Wygenerowanej_Tabeli() const { return m_nrWygenerowanej; }
    // The dialog's codes grid.
    const StringGrid &Siatka() const { return m_siatka; }

    QLabel *Label231 = nullptr;
    QTableView *D1_StringGrid_Kody_Lokali = nullptr;
    QLabel *Label234 = nullptr;
    QComboBox *D1_ComboBox_Nr_Tabeli_Kodow = nullptr;
    QCheckBox *D1_CheckBox_Czy_zaznaczac_kody = nullptr;
    QPushButton *D1_Button_Generuj_tabele_kodow = nullptr;
    QPushButton *D1_Button_Zatwierdz_zmiane_Parametrow = nullptr;
    QPushButton *D1_Button_Anuluj_zmiane_Parametrow = nullptr;
    // How many weak and shared codes the chosen table gives, and the way to the next
    // table that gives none.
    QLabel *Label_Uwagi_Tabeli = nullptr;
    QPushButton *Button_Nastepna_Bez_Uwag = nullptr;
    void Button_Nastepna_Bez_UwagClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Ustaw_Teksty();
    void Pokaz_Uwagi_Tabeli();
    int Wybrany_Numer() const;
    // A digit typed into the closed list: digits typed in a row make the number.
    void Wpisz_Cyfre(QChar cyfra);

    MainWindowAccess *m_main;
    // The main window's settings as the dialog shows them: its codes, then the
    // generated table's.
    Ustawienia m_podglad;
    StringGrid m_siatka;
    QStringList m_kody;
    bool m_czyWygenerowano = false;
    int m_nrWygenerowanej = 0;
    QString m_wpisane;
    QElapsedTimer m_odCyfry;
};
