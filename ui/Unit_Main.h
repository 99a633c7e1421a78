#pragma once
#include "link/Kabel_USB.h"
#include "model/Kody_Tabeli.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include "model/Poziom_Dostepu.h"
#include "model/SettingsTab.h"
#include "ui/MainWindowAccess.h"
#include "ui/Podpisy.h"
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

struct Podglad_Importu;
struct Wynik_Tiku_USB;
struct Wynik_VORU;
struct Zlecenie_VORU;
class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMessageBox;
class QPainter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class FtdiApi;
class LinkClock;
class MonitorUSB;
class Pracownik_Kabla;
class QThread;
class StatusBarUSB;
class TForm_Admin;
class TForm_Panel_Edycji;
class TForm_Splash;
class TForm_Tabela_Kodow;
class TTabSheet_USB_Test;
class TForm_Help;
class TAbout;
class TO_USB;
class TForm_Wizytowki;
class TForm_Przywracanie_Kopii;

// The main window: menu, tool bar, the row of group boxes, the tabs and the status
// bar painted by the connection monitor.
class TForm_Main : public QMainWindow, public MainWindowAccess
{
    Q_OBJECT
public:
    // Answers a message box instead of showing it: (text, caption, flags) -> button.
    using MessageAnswerer = std::function<int(const QString &, const QString &, int)>;
    static void setMessageAnswerer(MessageAnswerer answerer);
    // With no answerer: the real box is shown without its modal loop and the runner
    // acts on it (clicks a button); the box's answer is the button clicked.
    using MessageBoxRunner = std::function<void(QMessageBox &)>;
    static void setMessageBoxRunner(MessageBoxRunner runner);

    // The cable as bound at start-up: its driver interface and the clock of its pauses.
    struct Kabel {
        FtdiApi *api = nullptr;
        LinkClock *clock = nullptr;
        // Why the cable could not be opened, when the user can do something about it
        // (a port they may not open); empty otherwise.
        std::function<QString()> Powod_Braku_Kabla;
        // Without api: what went wrong when it was not the driver (shown instead of
        // string 751; the program ends all the same).
        QString Blad_Powiazania;
        // Hands what the backend keeps of the thread it was made on to the cable's
        // thread (unset: nothing to hand over).
        std::function<void(QThread *)> Przenies_Do_Watku;
    };
    // Binds the cable at start-up; a Kabel without api when it cannot be bound.
    using LinkBinder = std::function<Kabel()>;

    // Answers the open and save dialogs instead of showing them: (save, title, filter,
    // folder) -> the chosen path, empty for cancel.
    using FileDialogAnswerer = std::function<QString(bool, const QString &, const QString &, const QString &)>;
    static void setFileDialogAnswerer(FileDialogAnswerer answerer);

    explicit TForm_Main(LinkBinder bindLink = {}, QWidget *parent = nullptr);
    ~TForm_Main() override;

    // False when start-up ended with the driver message: the program must end.
    bool startedUp() const { return m_startedUp; }

    // The one way a message is shown; flags and results as in MainWindowAccess.h.
    int MessageBox(const QString &messText, const QString &messCaption, int messFlags) override;

    void Wybor_Urzadzenia(int numerUrzadzenia, bool Wyczysc_zawartosc);
    void D1_Nanies_Opisy_StringGridow();
    void D1_Wyczysc_Zakladki();
    void D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy() override;
    void Ustaw_WJ_na_komponentach();
    void Odczytaj_Nr_Jezyka_z_INI();

    // Start-up after the main window: splash, the other windows, Timer_Splash.
    void Uruchom();

    // What the dialogs use of the window.
    QWidget *Okno() override { return this; }
    SettingsTab &Zakladka() override { return m_tab; }
    QModelIndex Komorka_Kodow() const override;
    QModelIndex Komorka_Parametrow() const override;
    int Lokal_Kody() const override { return m_lokalKody; }
    int Lokal_Dzwonki() const override { return m_lokalDzwonki; }
    // The basic-data image.
    Dane_Podstawowe &Dane() { return m_dane; }

    // The image shown in the editors, and the editors gathered into the image. The
    // gathering reports false, with the image untouched, while the code table or a code
    // is not set.
    void D1_Dane_Podstawowe_z_Tablicy_do_StringGridow();
    bool D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy() override;
    MonitorUSB *Monitor() const override;
    const Kabel &Kabel_USB() const { return m_kabel; }
    // The owner of the cable, on its own thread; none when no cable could be bound.
    Pracownik_Kabla *Pracownik() const override { return m_pracownik.get(); }
    // A monitor tick asked of the cable's thread and not yet shown.
    bool Tik_Trwa() const { return m_tikTrwa; }
    // The version byte answered by the unit selects the module version (Wersja_39, Wersja_40).
    void Wersja_Centrali(int odpowiedz);
    TForm_Tabela_Kodow *Form_Tabela_Kodow() const { return m_formTabelaKodow; }
    TForm_Panel_Edycji *Form_Panel_Edycji() const { return m_formPanelEdycji; }
    TTabSheet_USB_Test *Zakladka_USB_Test() const { return m_zakladkaUsbTest; }
    // A failure to write vezo.ini, shown once for the run; the empty text shows nothing.
    void Zglos_Blad_INI(const QString &blad) override;
    QString Wybierz_Plik_Ustawien() override;
    TForm_Help *Form_Help() const { return m_formHelp; }
    TAbout *About() const { return m_about; }
    TO_USB *O_USB() const { return m_oUsb; }

    // The Info menu.
    void OUSB1Click();
    void Dodatkowe1Click();
    void About1Click();
    void Sprwersj2Click();
    TForm_Admin *Form_Admin() const { return m_formAdmin; }
    TForm_Wizytowki *Form_Wizytowki() const { return m_formWizytowki; }
    void D1_BitBtn_Przygotuj_wizytowkiClick();

    bool Blokada_Wlaczona = false;
    bool Tryb_Admin = false;
    bool Tryb_Kody = false;
    Poziom_Dostepu Poziom() const { return {Tryb_Admin, Tryb_Kody}; }
    QString Nazwa_Pliku_Ustawien;

    // Controls other windows and the tests reach.
    QTimer *Timer_Splash = nullptr;
    QTimer *Timer_USB = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *D1_TabSheet_Ustawienia_1 = nullptr;
    TTabSheet_USB_Test *D1_TabSheet_USB_Test = nullptr;
    QButtonGroup *RadioGroup_wersja_modulu = nullptr;
    QGroupBox *RadioGroup_wersja_modulu_Box = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *D1_Label_Numer_Tabeli_kodow_lokali = nullptr;
    QLabel *D1_Label_Numer_Lokalu_Kody = nullptr;
    QLabel *D1_Label_Numer_Lokalu_Dzwonki = nullptr;
    QLabel *D1_Label_Otwieranie_lub_dzwonienie = nullptr;
    std::array<QLabel *, 2> D1_Label_port_P1_opis_funkcji{};
    std::array<QLabel *, 2> D1_Label_port_P2_opis_funkcji{};
    QLineEdit *D1_Edit_Krotki_Opis = nullptr;
    QLineEdit *Edit_Haslo_Instalatora = nullptr;
    QProgressBar *Gauge_VORU = nullptr;
    // Beside the gauge: the one live control during a run, ending a read or a write's
    // backup pass.
    QPushButton *Button_Przerwij = nullptr;
    // Under the gauge: how the last write ended and where its backup is.
    QLabel *Label_Wynik_Zapisu = nullptr;
    QTableView *D1_StringGrid_Kody_Lokali = nullptr;
    QTableView *D1_StringGrid_Parametry = nullptr;
    QTableView *D1_StringGrid_Ustawienia_Dzwonienia = nullptr;
    StatusBarUSB *StatusBar = nullptr;
    std::array<QAction *, 6> Jezyk{};
    QComboBox *Combo(SettingsTab::Lista lista) const { return m_combos[lista]; }

public slots:
    void Timer_USBTimer();
    void Timer_SplashTimer();
    void RadioGroup_wersja_moduluClick();

signals:
    // A run, a send of the test page: its end has been shown and the window unlocked.
    void Bieg_Zakonczony();

public:
    // Reading and writing the unit.
    void D1_Blokada(bool Wlaczona, bool Klepsydra) override;
    // What a run locks beyond D1_Blokada's list: every other control that changes a
    // setting or starts an exchange (menus by their menu action).
    std::vector<QObject *> Kontrolki_Blokady_Biegu() const;
    // The controls D1_Blokada disables, gathered as they are built.
    const std::vector<QWidget *> &Kontrolki_Blokady() const { return m_kontrolkiBlokady; }
    void D1_VORU_Odczytaj_ustawienia();
    void D1_VORU_Zapisz_ustawienia();
    // A write: of `dokladnie`'s bytes 1 to 256 exactly (a restore), or with null of the
    // editors gathered; its backup named by `przed`.
    void Zapisz_Do_Centrali(const Dane_Podstawowe *dokladnie, const Kopie_Ustawien::Przed &przed);
    void Button_PrzerwijClick();
    void Action_VORU_odczytaj_ustawieniaExecute();
    void Action_VORU_zapisz_ustawieniaExecute();
    void Ustaw_RTS() override;
    void Kasuj_RTS() override;
    // The RTS line as the test page's buttons show it.
    Stan_RTS Stan_Linii_RTS() const { return m_stanRts; }

    // Settings files.
    bool Zapis_danych_podstawowych_do_pliku();
    bool Odczyt_danych_podstawowych_z_pliku();
    // A settings file read; a refused or unreadable one is said in a box.
    Plik_Ustawien::Wynik_Odczytu Odczytaj_Plik_Ustawien(const QString &plik);
    void Action_Plik_Nowe_ustawieniaExecute();
    void Action_Plik_Otworz_ustawieniaExecute();
    void Action_Plik_Zapisz_ustawieniaExecute();
    void Action_Plik_Zapisz_jako_ustawieniaExecute();
    // The open dialog in the backups folder.
    void Action_Plik_Kopie_zapasoweExecute();
    // The list of backups; the one chosen is written to the unit exactly.
    void Action_Plik_Przywroc_kopieExecute();
    TForm_Przywracanie_Kopii *Form_Przywracanie_Kopii() const { return m_formPrzywracanie; }
    // Apartments in and out of a spreadsheet; an import is previewed and applied at once.
    void Action_Plik_Eksport_CSVExecute();
    void Action_Plik_Import_CSVExecute();
    void Zastosuj_Import_CSV(const Podglad_Importu &p);
    // A settings file named outside the open dialog (the command line, a file manager's
    // double-click), opened as the open action opens the file chosen in the dialog.
    void Otworz_Plik_Ustawien(const QString &plik);
    // The folder the file dialogs start in.
    static QString Folder_Dialogow();

    // The grids of the settings tab.
    void D1_StringGrid_Kody_LokaliDrawCell(QPainter *p, int c, int r, const QRect &rect);
    void D1_StringGrid_ParametryDrawCell(QPainter *p, int c, int r, const QRect &rect);
    void StringGrid1DrawCell(QPainter *p, int c, int r, const QRect &rect);
    void D1_StringGrid_Kody_LokaliEnter(QTableView *grid);
    void D1_StringGrid_Kody_LokaliExit(QTableView *grid);
    void D1_StringGrid_Kody_LokaliClick();
    void D1_StringGrid_Kody_LokaliDblClick();
    void D1_StringGrid_ParametryDblClick();
    void StringGrid1Click();
    void StringGrid1DblClick();
    // True when the key was used up by a move of whole apartments.
    bool StringGrid1KeyDown(int key);
    void D1_BitBtn_Ustawienia_Dzwonienia_Globalne1Click();
    // Digits and Backspace only.
    static bool D1_Edit_Ustawienia_Kodow_kod_lokaluKeyPress(QChar key);

    // Change handlers of the option lists, run for the user's changes only.
    void Lista_Zmieniona(SettingsTab::Lista lista);
    void D1_ComboBox_Parametry_centrali_bit_1Change();
    void D1_ComboBox_Wejscie_dodatkoweChange();
    void D1_ComboBox_Numery_dodatkowe_1_NumerChange();
    void D1_ComboBox_Wartosc_we_portu_P1Change();

    QPushButton *D1_BitBtn_Ustawienia_Dzwonienia_Globalne = nullptr;
    QPushButton *D1_BitBtn_Generuj_tabele_kodow = nullptr;

    // The code table dialog and the login.
    void D1_BitBtn_Generuj_tabele_kodowClick();
    void Action_Opcje_AdminExecute();
    // The login's menu item is greyed by design; a service technician's start enables it.
    void Wlacz_Logowanie();
    void Ustaw_Poziom_Dostepu(const Poziom_Dostepu &poziom) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    // Fixes the window's size at what its contents need in the current language.
    // On a screen too small for the whole window, it takes the room there is and the
    // pages scroll.
    void Dopasuj_Rozmiar();
    // A tab page inside a scroll area, which goes on the tab in its place.
    QScrollArea *Przewijana(QWidget *strona);
    std::vector<QScrollArea *> m_przewijane;
    QWidget *m_rzadGrup = nullptr;
    void Podlacz_Siatki();
    // Shortcuts, and Enter or F2 on the grids.
    void Podlacz_Klawiature();
    // Tab in the edit panel goes row by row, as the page reads.
    void Ustaw_Kolejnosc_Tab();
    // The menus' mnemonics and the shortcuts shown on buttons, in the current language.
    void Ustaw_Klawisze_na_komponentach();
    // Captions as the names screen readers read with the lists and fields, once; and the
    // names of what has no caption, in the current language.
    void Polacz_Etykiety();
    void Ustaw_Nazwy_Dostepne();
    // The focus flag of one of the three grids.
    bool &Fokus_Siatki(const QTableView *grid);
    // The edit panel's pages, loaded from the grids and shown.
    void Otworz_Strone_Kodu();
    void Otworz_Strone_Parametrow();
    void Otworz_Strone_Dzwonkow(int lokal); // 0: all apartments
    void Przygotuj_Dzwonki_Pojedynczo();
    bool FormCloseQuery();
    void FormClose();
    void Jezyk_Click(int slot);
    void Zapisz_Nr_Jezyka();
    // An open or save dialog; `folder` empty: the folder the dialogs last used.
    QString Pokaz_Dialog_Pliku(bool zapis, const QString &folder = QString());
    // The same dialogs for a CSV file.
    QString Pokaz_Dialog_CSV(bool zapis);
    // The last write's end (m_ostatniZapis) under the gauge, in the current language.
    void Pokaz_Wynik_Zapisu();
    void Ustaw_Tytul(const QString &plik);
    Zlecenie_VORU Zlecenie_Transferu();
    // The cable's thread and its signals, once the cable is bound.
    void Uruchom_Pracownika();
    void Koniec_Przebiegu(const Wynik_VORU &w, const Dane_Podstawowe &dane);
    // A tick's findings in the status bar and the test page's log.
    void Pokaz_Tik(const Wynik_Tiku_USB &w, const QString &powod);
    // Cancel enabled while the run may still be ended without writing.
    void Pokaz_Przerwanie();
    void Pokaz_Wynik_RTS(const Wynik_RTS &w);
    void PageControlChange(int index);
    void Ustaw_Ikony_Zakladek();
    void Zbuduj_Menu();
    void Zbuduj_Pasek_Narzedzi();
    QWidget *Zbuduj_Rzad_Grup();
    QWidget *Zbuduj_Zakladke_Ustawien();
    QWidget *Zbuduj_Kody(QWidget *parent);
    QWidget *Zbuduj_Opcje(QWidget *parent);
    QWidget *Zbuduj_Dzwonki(QWidget *parent);
    QWidget *Zbuduj_Dolny_Rzad(QWidget *parent);
    QComboBox *Zbuduj_Liste(SettingsTab::Lista lista, const QString &name, QWidget *parent);
    void Pokaz_Wybor_Listy(SettingsTab::Lista lista);
    // The controls that show the working copy outside the grids, after a change of it.
    void Pokaz_Ustawienia();
    // The apartment selected in the codes grid and in the ringing grid (-1: none), and
    // their number labels.
    void Wybierz_Lokal_Kody(int n);
    void Wybierz_Lokal_Dzwonki(int n);
    void Ustaw_Pozycje_Tak_Nie();

    // The device the window configures; only the one of Plik_Ustawien::Numer_Urzadzenia.
    int Numer_Urzadzenia = 1;
    SettingsTab m_tab;
    int m_lokalKody = -1;
    int m_lokalDzwonki = -1;
    Dane_Podstawowe m_dane;
    LinkBinder m_bindLink;
    Kabel m_kabel;
    std::unique_ptr<QThread> m_watek;
    std::unique_ptr<Pracownik_Kabla> m_pracownik;
    bool m_tikTrwa = false;
    // The run under way is a write; Cancel is live while it may still end unwritten.
    bool m_przebiegZapisu = false;
    // The write under way is a restore: its image goes to the editors once checked.
    bool m_przywracanie = false;
    // The unit's image into the editors (after a read or a restore).
    void Pokaz_Obraz_Centrali(const Dane_Podstawowe &dane);
    bool m_moznaPrzerwac = false;
    // Closing was asked during a run: the window closes at its end, without asking again.
    bool m_zamknijPoBiegu = false;
    bool m_zamykanie = false;
    bool m_startedUp = false;
    bool m_bladIniPokazany = false;
    bool m_rozmiarUstalony = false;
    bool m_klepsydra = false;
    QString m_powodPokazany;
    Stan_RTS m_stanRts = Stan_RTS::Poczatkowy;
    QString m_folderDialogow;
    // How the last write ended, for the line under the gauge.
    struct Ostatni_Zapis
    {
        bool sprawdzony = false;
        QString kopia;
        int linia = 0; // a string shown instead (a cancelled run, a close that waits)
    } m_ostatniZapis;
    int m_zakladkaAktywna = 0;
    TForm_Splash *m_formSplash = nullptr;
    TForm_Tabela_Kodow *m_formTabelaKodow = nullptr;
    TForm_Panel_Edycji *m_formPanelEdycji = nullptr;
    TTabSheet_USB_Test *m_zakladkaUsbTest = nullptr;
    TForm_Help *m_formHelp = nullptr;
    TAbout *m_about = nullptr;
    TO_USB *m_oUsb = nullptr;
    void Utworz_Okna_Informacyjne();
    TForm_Admin *m_formAdmin = nullptr;
    TForm_Wizytowki *m_formWizytowki = nullptr;
    TForm_Przywracanie_Kopii *m_formPrzywracanie = nullptr;
    std::array<QComboBox *, SettingsTab::Liczba_List> m_combos{};
    std::array<bool, 3> m_fokus{}; // codes, parameters, ringing grid has the focus
    CodeTableCache m_kodyTabeli;

    // Captions written by Ustaw_WJ_na_komponentach: a control and its string.
    Podpisy m_podpisy;
    std::vector<QWidget *> m_kontrolkiBlokady; // children of the window, as long as it lives
    template <class W> W *Blokowana(W *w)
    {
        m_kontrolkiBlokady.push_back(w);
        return w;
    }
    void Podpisz(QObject *control, int index, bool spaced = false);

    QMenu *Menu_Plik = nullptr;
    QMenu *Menu_Opcje1 = nullptr;
    QMenu *Menu_Jezyk = nullptr;
    QMenu *Menu_Info1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label17 = nullptr;

public:
    QAction *Action_Plik_Nowe_ustawienia = nullptr;
    QAction *Action_Plik_Otworz_ustawienia = nullptr;
    QAction *Action_Plik_Zapisz_ustawienia = nullptr;
    QAction *Action_Plik_Zapisz_jako_ustawienia = nullptr;
    QAction *Action_Plik_Zamknij = nullptr;
    QAction *Action_Plik_Kopie_zapasowe = nullptr;
    QAction *Action_Plik_Przywroc_kopie = nullptr;
    QAction *Action_Plik_Eksport_CSV = nullptr;
    QAction *Action_Plik_Import_CSV = nullptr;
    QAction *Action_Opcje_Admin = nullptr;
    QAction *ActionOpcjeAdmin1 = nullptr; // its menu item
    QAction *Action_VORU_odczytaj_ustawienia = nullptr;
    QAction *Action_VORU_zapisz_ustawienia = nullptr;
    QAction *OUSB1 = nullptr;
    QAction *Dodatkowe1 = nullptr;
    QAction *About1 = nullptr;
    QAction *Sprwersj2 = nullptr;
};

