#pragma once
#include "model/Wizytowki.h"
#include "print/Arkusze.h"
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QToolButton;
class MainWindowAccess;

// The name cards and the code list: composed from the settings tab, shown in a preview
// with zoom, printed, or saved as PDF. Changes nothing in the settings.
class TForm_Wizytowki : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Wizytowki(MainWindowAccess *main);
    ~TForm_Wizytowki() override;

    // Replaces the modal loop of Pokaz_Modalnie: the dialog is shown (not modally) and
    // the runner acts on it; it is closed afterwards.
    using ModalRunner = std::function<void(TForm_Wizytowki &)>;
    static void setModalRunner(ModalRunner runner);
    // The print dialog is answered through setPrintDialogAnswerer (ui/Drukowanie_Tekstu.h).
    // Answers the PDF save dialog: (title, filter, suggested path) -> the chosen path,
    // empty for cancel.
    using PdfDialogAnswerer = std::function<QString(const QString &, const QString &, const QString &)>;
    static void setPdfDialogAnswerer(PdfDialogAnswerer answerer);

    // Takes the settings afresh, prepares both sheets and shows the dialog modally.
    void Pokaz_Modalnie();
    // The dialog's height on the screen it opens on.
    void Dopasuj_Do_Ekranu();

    void D1_Button_Przygotuj_wizytowkiClick();
    void D1_Button_Przygotuj_tabele_kodowClick();
    // Every served address's card, ten a page; only those whose code differs from a
    // settings file chosen in the open dialog.
    void Button_Wszystkie_WizytowkiClick();
    void Button_Zmienione_Od_PlikuClick();
    void Button2Click();
    void Zapisz_PDFClick();
    void D1_SpeedButton_Fit_To_WindowClick();
    void D1_SpeedButton_Powieksz_podgladClick();
    void D1_SpeedButton_Pomniejsz_podgladClick();

    int Tryb_Podgladu() const { return m_arkusz.tryb; }
    // The sheets as last prepared; the preview, the printer and the PDF draw these.
    const Arkusz_Wizytowek &Wizytowki() const { return m_wizytowki; }
    const Arkusz_Tabeli_Kodow &Tabela_Kodow() const { return m_tabela; }
    const Dane_Wizytowek &Dane() const { return m_dane; }
    // The sheet the preview shows, every page of it.
    const Arkusz &Arkusz_Podgladu() const { return m_arkusz; }
    QPrintPreviewWidget *QRPreview1 = nullptr;

    QGroupBox *GroupBox3 = nullptr;
    QComboBox *D1_ComboBox_Nr_lokalu_Od = nullptr;
    QLineEdit *Edit_Przesuniecie_nr_lokalu = nullptr;
    QLineEdit *D1_Edit_Adres = nullptr;
    QPushButton *D1_Button_Przygotuj_wizytowki = nullptr;
    QCheckBox *CheckBox_Mieszkancy = nullptr;
    QPushButton *Button_Wszystkie_Wizytowki = nullptr;
    QPushButton *Button_Zmienione_Od_Pliku = nullptr;
    QPushButton *D1_Button_Przygotuj_tabele_kodow = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button_Zapisz_PDF = nullptr;
    QPushButton *D1_Button_Zamknij_przygotowanie_wizytowek = nullptr;
    QToolButton *D1_SpeedButton_Fit_To_Window = nullptr;
    QToolButton *D1_SpeedButton_Powieksz_podglad = nullptr;
    QToolButton *D1_SpeedButton_Pomniejsz_podglad = nullptr;

private:
    QSize m_rozmiarPelny;
    void FormShow();
    void Ustaw_Teksty();
    void Pokaz_Arkusz(Tryb_Arkusza tryb);
    void Pokaz_Wizytowki_Adresow(const QList<int> &adresy);
    // What the cards show now: the ten from the first address, or a run of addresses.
    bool m_seria = false;
    QList<int> m_adresySerii;
    void Pasek_Przewijania(bool widoczny);
    void Rysuj_Podglad(QPrinter *printer);
    void Zmien_Powiekszenie(double o);

    MainWindowAccess *m_main;
    std::unique_ptr<QPrinter> m_drukarkaPodgladu;
    Dane_Wizytowek m_dane;
    Arkusz_Wizytowek m_wizytowki;
    Arkusz_Tabeli_Kodow m_tabela;
    // The sheet the preview shows; its mode is Tryb_Podgladu.
    Arkusz m_arkusz;
    QString m_folderPdf;
    // Captions set at every showing: a control and its string.
    std::vector<std::pair<QObject *, int>> m_podpisy;
};
