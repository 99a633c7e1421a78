#pragma once
#include "link/Wysylka_USB_Test.h"
#include "model/USB_Test.h"
#include "present/LinkPresentation.h"
#include "ui/Podpisy.h"
#include <QTime>
#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class MainWindowAccess;
class Pracownik_Kabla;
class TForm_Zmiana_Nazwy_Przycisku;

// The service tab D1_TabSheet_USB_Test: single command frames, an 8-byte block and a
// text sent to the unit by hand, the listening switch of the connection monitor, the
// two RTS buttons, and the log of everything sent and received.
class TTabSheet_USB_Test : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Maks_Linii_Pamieci = 10000;  // oldest log lines go beyond this

    // The time an entry is stamped with (tests: a time of their own).
    using ZegarWpisow = std::function<QTime()>;
    static void setZegarWpisow(ZegarWpisow zegar);
    // Answers the save dialog of the log instead of showing it: (title, filter, proposed
    // path) -> the chosen path, empty for cancel.
    using LogDialogAnswerer = std::function<QString(const QString &, const QString &, const QString &)>;
    static void setLogDialogAnswerer(LogDialogAnswerer answerer);

    explicit TTabSheet_USB_Test(MainWindowAccess *main);

    // What the window's lock disables: everything that sends, listens or sets RTS, so
    // that a click queued during a send cannot start another inside it.
    std::vector<QWidget *> Kontrolki_Blokady() const;

    // Texts of the current language; the send buttons all back to string 385.
    void Ustaw_WJ();

    // Row settings of the page to and from vezo.ini. The writer returns the empty text
    // or the failure text for a message box.
    [[nodiscard]] QString Zapisz_Ustawienia_USB_Test_do_INI();
    void Odczytaj_Ustawienia_USB_Test_z_INI();

    // Handlers.
    void D1_Button_USB_Test_Wyslij_1Click(int wiersz);
    void D1_Button_USB_Test_Wyslij_8_bajtowClick();
    void D1_Button_USB_Test_Wyslij_TekstClick();
    void D1_Button_USB_Test_WyczyscClick();
    // The log to a text file (UTF-8) of the user's choice.
    void D1_Button_USB_Test_Zapisz_LogClick();
    void D1_Button_USB_Test_Wlacz_Nasluchiwanie_USBClick();
    void D1_Button_USB_Test_Wylacz_Nasluchiwanie_USBClick();
    void D1_Button_USB_Test_Wyslij_1ContextPopup(int wiersz, const QPoint &globalPos);
    void Zmien_nazweClick();
    void Button_wlaczRTSClick();
    void Button_wylaczRTSClick();

    // The sends' log entries, errors and ends, from the owner of the cable.
    void Podlacz(Pracownik_Kabla *kabel);

    // Adds lines to the log.
    void Dopisz_Linie(const QStringList &linie);
    // Adds an entry, stamped with the time it is added.
    void Dopisz_Wpis(const Wpis_USB_Test &wpis);
    // The RTS buttons as the line's state shows them.
    void Pokaz_Przyciski_RTS(const Przyciski_RTS &p);
    // Lines of the log, in order.
    QStringList Linie_Pamieci() const;

    int Nr_Przycisku = 0;

    QPlainTextEdit *D1_Memo_USB_Test_1 = nullptr;
    QPushButton *D1_Button_USB_Test_Wyczysc = nullptr;
    QPushButton *D1_Button_USB_Test_Zapisz_Log = nullptr;
    QGroupBox *D1_GroupBox_USB_Test_Ogolny = nullptr;
    std::array<QComboBox *, USB_Test::Liczba_Wierszy> D1_ComboBox_USB_Test_Rozkaz{};
    std::array<QComboBox *, USB_Test::Liczba_Wierszy> D1_ComboBox_USB_Test_Adres{};
    std::array<QPushButton *, USB_Test::Liczba_Wierszy> D1_Button_USB_Test_Wyslij{};
    QGroupBox *D1_GroupBox_USB_Test_Wysylanie_8_bajtow = nullptr;
    QComboBox *D1_ComboBox_USB_Test_Adres_dla_8_bajtow = nullptr;
    std::array<QComboBox *, 8> D1_ComboBox_USB_Test_Wartosc{};
    QPushButton *D1_Button_USB_Test_Wyslij_8_bajtow = nullptr;
    QGroupBox *D1_GroupBox_USB_Test_Wysylanie_tekstu = nullptr;
    QComboBox *D1_ComboBox_USB_Test_Wybor_Jezyka = nullptr;
    QComboBox *D1_ComboBox_USB_Test_Nr_tekstu = nullptr;
    QLineEdit *D1_ComboBox_USB_Test_Tekst = nullptr;
    QPushButton *D1_Button_USB_Test_Wyslij_Tekst = nullptr;
    QGroupBox *D1_GroupBox_USB_Test_Nasluchiwanie = nullptr;
    QFrame *D1_Panel_USB_Test_Nasluchiwanie_USB = nullptr;
    QPushButton *D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB = nullptr;
    QPushButton *D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB = nullptr;
    QWidget *Panel_RTS = nullptr;
    QPushButton *Button_wlaczRTS = nullptr;
    QPushButton *Button_wylaczRTS = nullptr;
    QMenu *PopupMenu_USB_Test = nullptr;
    QAction *Zmien_nazwe = nullptr;
    TForm_Zmiana_Nazwy_Przycisku *Form_Zmiana_Nazwy_Przycisku = nullptr;

private:
    QGroupBox *Zbuduj_Ogolny();
    QGroupBox *Zbuduj_Osiem_Bajtow();
    QGroupBox *Zbuduj_Tekst();
    QGroupBox *Zbuduj_Nasluchiwanie();
    QWidget *Zbuduj_RTS();
    QComboBox *Lista_Bajtow(const QString &name, QWidget *parent, int ostatni = 255);
    QLabel *Etykieta(const char *name, int index, QWidget *parent);
    void Pokaz_Nasluchiwanie(bool wlaczone);
    // The page's part of a send: the lock around it; the log and the messages come from
    // the cable's thread as it goes. `wiersze`: the rows are stored at its end.
    bool Zacznij_Wysylke();
    void Koniec_Wysylki();
    bool m_zapiszWiersze = false;
    void Pokaz_Blad(Blad_USB_Test blad);
    void Zapisz_Ustawienia_Zglos();

    MainWindowAccess *m_main;
    Podpisy m_podpisy;
    QString m_folderLogu;
};
