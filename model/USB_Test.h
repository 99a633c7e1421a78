#pragma once
#include "model/PlikIni.h"
#include <QByteArray>
#include <QString>
#include <array>

// Rules of the service page that sends single commands, 8-byte blocks and texts to the
// unit by hand, and the settings of its command rows kept in vezo.ini.
namespace USB_Test {

constexpr int Liczba_Wierszy = 10;

// One command row: the selected command and address (0 to 255) and its button's caption.
struct Wiersz
{
    int rozkaz = 0;
    int adres = 0;
    QString podpis = QStringLiteral("Wyślij");
    bool operator==(const Wiersz &o) const { return rozkaz == o.rozkaz && adres == o.adres && podpis == o.podpis; }
};
using Wiersze = std::array<Wiersz, Liczba_Wierszy>;

// Section "USB Test", keys "8r_"r, "8a_"r and "8c_"r for r = 1 to 10. A missing key, a
// value that is not a number or one outside 0 to 255 gives the row's default; a caption
// stored empty stays empty.
inline const QString Sekcja = QStringLiteral("USB Test");
Wiersze Odczytaj(const PlikIni &ini);
// Writes the thirty keys, for r = 1 to 10 in order; every other line stays as it was.
void Zapisz(PlikIni &ini, const Wiersze &wiersze);

// Texts: 84 numbers in each of the two language lists, sent to four runs of 42 slots
// starting at 0, 64, 128 and 192.
constexpr int Liczba_Tekstow_Listy = 84;
constexpr int Dlugosc_Tekstu = 6;
// The slot of text `numer` (0 to 83) of list `jezyk` (0 standard, 1 additional).
int Slot_Tekstu(int jezyk, int numer);
// The text with blanks put in front up to six characters (a longer one is cut to six).
QString Tekst_Do_Wyslania(const QString &tekst);

} // namespace USB_Test
