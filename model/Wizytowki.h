#pragma once
#include <QString>
#include <QStringList>
#include <array>

struct Ustawienia;

// What goes on the two printed sheets: the name cards, one per handset address, and the
// code list of the current code table. Which cards are served, their numbers, codes and
// notices are decided here; the drawing only places what it is given.

constexpr int Liczba_Wizytowek = 10;
// The first address of a sheet is chosen from "1" to this, so the last card reaches 255.
constexpr int Najwyzszy_Pierwszy_Adres = 246;
constexpr int Liczba_Kodow_Wizytowek = 256;
// Apartments whose codes the settings tab holds.
constexpr int Liczba_Lokali_z_Kodem = 64;
// The longest address the dialog's field takes, in characters.
constexpr int Najdluzszy_Adres = 40;
// The device name printed on both sheets.
inline const QString Nazwa_Urzadzenia = QStringLiteral("VORU");

// The settings the sheets are made from, taken from the settings tab at each showing.
struct Dane_Wizytowek
{
    QStringList Kody_Wizytowek; // 256 entries, 1 to 64 from the codes grid, the rest empty
    int F = 0;                  // first served handset address
    int L = 0;                  // last served handset address
    int S = 0;                  // number shift as the cards apply it: card number = a - S
    int Numer_Tabeli = 0;
};

// The shift the cards apply: the parameter negated while option 6 (64-apartment
// module) stands on its first item "Nie", unchanged with "Tak".
int Przesuniecie_Wizytowek(int przesuniecie, int opcja6);

Dane_Wizytowek Dane_Wizytowek_z_Zakladki(const Ustawienia &u);

// The item of the first-address list that shows F; F outside the list's range picks its
// nearest end.
int Pozycja_Pierwszego_Adresu(int F);

struct Wizytowka
{
    int adres = 0;
    QString Numer;               // the apartment number, empty on a notice
    std::array<QString, 4> Cyfry; // the code's characters, each possibly empty
    QString Adres;               // the address line
    QString Nieobslugiwany;      // the not-served notice (lines joined by CR LF), or empty
};

struct Arkusz_Wizytowek
{
    std::array<Wizytowka, Liczba_Wizytowek> Karty;
    std::array<QString, 7> Opisy; // the heading's two lines, the steps and the note
};

// Cards for handset addresses pierwszy to pierwszy + 9, in the current language.
Arkusz_Wizytowek Przygotuj_Wizytowki(const Dane_Wizytowek &d, int pierwszy, int przesuniecie, const QString &adres);

struct Arkusz_Tabeli_Kodow
{
    QString Tytul;   // "Tabela kodów nr "
    QString Numer;   // the table number without leading zeros
    QString Adres;
    std::array<QString, Liczba_Lokali_z_Kodem + 1> Kody; // entry i: the code of address i; 0 unused
    QString Nota;    // the note in the strip beside the table
};

Arkusz_Tabeli_Kodow Przygotuj_Tabele_Kodow(const Dane_Wizytowek &d, const QString &adres);
