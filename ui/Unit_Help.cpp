/*
 * Builds the help window: a fixed-size text window whose base class receives the keypad
 * programming card from Karta_Funkcji and a second two-line text, plus a row below with a caption
 * and a clickable link. The link label shows the login page address from Adresy_Producenta, and
 * clicking it opens that same address. Each show the program asks for re-picks which of the two
 * text boxes is visible from the current language number. A language change made while the window
 * was hidden therefore takes effect at its next show.
 */
#include "ui/Unit_Help.h"
#include "lang/Teksty_WJ.h"
#include "model/Adresy_Producenta.h"
#include "ui/Etykieta_Linku.h"
#include "ui/Otworz_Adres.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Model names of the name modules (invented).
const QString Moduly_Z_Przyciskami = QStringLiteral("(QOR-NP2, QOR-NP4, QOR-NP8).");
// Named once here and joined onto option 1 of P-09. The button modules string is joined onto both
// Bit8 and option 2.
const QString Modul_Elektroniczny = QStringLiteral("QOR-NE1");

// Returns the card in display order, one entry per line. The empty strings give blank lines, and
// the module names are joined onto three of the lines as the list is built.
QStringList Karta_Funkcji()
{
    return {
        QStringLiteral("  QORAv1_0"),
        QString(),
        QStringLiteral("  PROGRAMOWANIE CENTRALI Z KLAWIATURY"),
        QString(),
        QStringLiteral("P- 00 OTWARCIE SERWISOWE ELEKTROZACZEPU"),
        QStringLiteral("P- 01 WPISANIE NOWEJ TABELI KODÓW OTWIERANIA"),
        QStringLiteral("P- 02 ZMIANA FUNKCJI WEJŚCIA DODATKOWEGO \"INPUT\""),
        QStringLiteral("P- 03 USTAWIANIE JEDNEGO Z CZTERECH SYGNAŁÓW DZWONIENIA"),
        QStringLiteral("P- 04 USTAWIANIE ILOŚCI DZWONKÓW W DZWONIENIU GŁÓWNYM"),
        QStringLiteral("P- 05 WPISANIE NOWEGO KODU (OTWIERANIA) ADMINISTRACYJNEGO"),
        QStringLiteral("P- 06 USTAWIANIE INNYCH PARAMETRÓW"),
        QStringLiteral("Bit1.- Włączenie sprawdzania unifonu przed dzwonieniem."),
        QStringLiteral("Bit2.- Praca jako centrala główna przy współpracy z modułem QOR-KRT."),
        QStringLiteral("Bit3.- Praca z opcjonalnym elektronicznym modułem dodatkowym."),
        QStringLiteral("Bit4.- Załączenie obsługi modułu starszego typu - ZADEZ."),
        QStringLiteral("Bit5.- Włączenie i wyłączenie otwierania elektrozaczepu linią mikrofonu"),
        QStringLiteral("Bit6.- Załączenie obsługi modułu rozszerzeń do 64 lokali."),
        QStringLiteral("Bit7.- Skrócony (czterocyfrowy) kod otwierania administratora."),
        QStringLiteral("Bit8.- Praca z obsługą modułu do nazwisk z przyciskami ") + Moduly_Z_Przyciskami,
        QStringLiteral("P- 07 WPISYWANIE I USUWANIE KART DO MODUŁU  VUZUZE"),
        QStringLiteral("P- 08 PARAMETRY DODATKOWEGO MODUŁU WEJŚCIA-WYJŚCIA \"I/O\""),
        QStringLiteral("P- 09 OBSŁUGA DODATKOWEGO MODUŁU ELEKTRONICZNEGO"),
        QStringLiteral("1.- Obsługa elektronicznego modułu do nazwisk ") + Modul_Elektroniczny,
        QStringLiteral("2.- Obsługa modułu do nazwisk z przyciskami ") + Moduly_Z_Przyciskami,
        QStringLiteral("P- 1 ZMIANA INDYWIDUALNEGO KODU OTWIERANIA DRZWI"),
        QStringLiteral("P- 2 USTAWIANIE CICHEGO LUB GŁOŚNEGO DZWONIENIA DO WSZYSTKICH LUB WYBRANEGO LOKALU"),
        QStringLiteral("P- 3 ZEZWOLENIE NA DZWONIENIE DO LOKALU"),
        QStringLiteral("P- 4 WŁĄCZENIE-WYŁĄCZENIE SYGNALIZACJI W LOKALU PO OTWIERANIU DRZWI KODEM LOKATORA"),
        QStringLiteral("P- 5 DODATKOWO OBSŁUGIWANE NUMERY"),
        QStringLiteral("P- 6 USTAWIENIE CZASU WYSTEROWANIA ELEKTROZACZEPU"),
        QStringLiteral("P- 7 ZMIANA HASŁA INSTALATORA"),
        QStringLiteral("P- 8 USTAWIENIE CZASU PRZERWY MIĘDZY DZWONIENIAMI"),
        QStringLiteral("P- 9 PRZESUNIĘCIE ZAKRESU NUMERÓW LINII DZWONIEŃ"),
    };
}
} // namespace

// The base receives the window flags, the title, the card and a second two-line text that starts
// with "Function".
TForm_Help::TForm_Help(QWidget *parent)
    : Okno_Tekstu(parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
                  QStringLiteral("QORAv1_0"), Karta_Funkcji(), {QStringLiteral("Function"), QString()})
{
    setObjectName(QStringLiteral("Form_Help"));
    // The link row goes below whatever the base has already put into m_uklad.
    auto *h = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Instrukcja:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    const QUrl adres = Adresy_Producenta::Strona_Logowania();
    Label15 = new Etykieta_Linku(adres.toString(), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->Styl_Linku(Qt::blue);
    connect(Label15, &Etykieta_Linku::clicked, this, &TForm_Help::Label15Click);
    h->addWidget(Label2);
    h->addWidget(Label15);
    h->addStretch(1);
    m_uklad->addLayout(h);
    // Both boxes get the same minimum, so the window keeps one size whichever of them shows.
    for (QPlainTextEdit *m : {Memo1, Memo2})
        m->setMinimumSize(720, 440);
    // A fixed size constraint sizes the window to its layout and stops the user from resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm_Help::showEvent(QShowEvent *event)
{
    Okno_Tekstu::showEvent(event);
    // Shows made by the window system, such as a restore from minimized, are spontaneous and leave
    // the visible box as it was.
    if (!event->spontaneous())
        Formshow();
}

void TForm_Help::Formshow()
{
    // Only language number 0 shows Memo1; every other number shows Memo2.
    const bool polski = Nr_Jezyka == 0;
    Memo1->setVisible(polski);
    Memo2->setVisible(!polski);
}

void TForm_Help::Label15Click()
{
    // Opens the same address the label shows, read again from Adresy_Producenta.
    Otworz_Adres(Adresy_Producenta::Strona_Logowania());
}
