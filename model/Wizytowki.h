#pragma once
#include "model/Mieszkancy.h"
#include <QDate>
#include <QList>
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
    Mieszkancy Lokatorzy;       // names and notes of the apartments
    QString Opis;               // the short description, for the code list's footer
    QDate Data;                 // the day printed in the code list's footer
};

// The shift the cards apply: the parameter negated while option 6 (64-apartment
// module) stands on its first item "Nie", unchanged with "Tak".
int Przesuniecie_Wizytowek(int przesuniecie, int opcja6);

// The settings and residents, with the day for the code list's footer.
Dane_Wizytowek Dane_Wizytowek_z_Zakladki(const Ustawienia &u, const QDate &data = QDate());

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
    QString Mieszkaniec;         // the resident's name line, when asked for, or empty
    bool Pusta = false;          // a place left blank after the last card of a run
};

struct Arkusz_Wizytowek
{
    std::array<Wizytowka, Liczba_Wizytowek> Karty;
    std::array<QString, 7> Opisy; // the heading's two lines, the steps and the note
};

// Cards for handset addresses pierwszy to pierwszy + 9, in the current language; with
// z_mieszkancem each served apartment's card carries its resident's name.
Arkusz_Wizytowek Przygotuj_Wizytowki(const Dane_Wizytowek &d, int pierwszy, int przesuniecie, const QString &adres,
                                     bool z_mieszkancem = false);

// The served handset addresses, first to last.
QList<int> Obslugiwane_Adresy(const Dane_Wizytowek &d);
// The served apartments (1 to 64) whose code differs from the same apartment's code in
// stare (entry n: apartment n's code, as Kody_Wizytowek holds them).
QList<int> Zmienione_Adresy(const Dane_Wizytowek &d, const QStringList &stare);
// The cards of these handset addresses, ten a page in the order given; the places after
// the last card are left blank.
QList<Arkusz_Wizytowek> Przygotuj_Wizytowki_Adresow(const Dane_Wizytowek &d, const QList<int> &adresy, int przesuniecie,
                                                   const QString &adres, bool z_mieszkancem = false);

struct Arkusz_Tabeli_Kodow
{
    QString Tytul;   // "Tabela kodów nr "
    QString Numer;   // the table number without leading zeros
    QString Adres;
    std::array<QString, Liczba_Lokali_z_Kodem + 1> Kody; // entry i: the code of address i; 0 unused
    QString Nota;    // the note in the strip beside the table
    QString Data;    // the footer: the day printed ...
    QString Opis;    // ... and the short description
    // The residents' column: a row per served apartment, when any has a name.
    struct Mieszkaniec
    {
        int lokal = 0;
        QString kod;
        QString nazwisko;
    };
    QList<Mieszkaniec> Mieszkancy;
    std::array<QString, 3> Naglowki_Mieszkancow; // apartment, code, resident
};

Arkusz_Tabeli_Kodow Przygotuj_Tabele_Kodow(const Dane_Wizytowek &d, const QString &adres);
