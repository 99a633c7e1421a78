#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Codes a resident should not keep: a weak code is guessed first at the keypad, a shared
// code opens the door for two apartments. This only warns; the codes stay as they are.

// Why a code is weak, or Nie_Slaby.
enum class Slabosc_Kodu {
    Nie_Slaby,
    Jednakowe_Cyfry, // 0000, 1111 ... 9999
    Rosnace,         // 0123 ... 6789
    Malejace,        // 9876 ... 3210
};

// A code of four digits is weak when its digits are all equal or run straight up or down
// by one; anything that is not four digits is not judged here.
Slabosc_Kodu Slabosc(const QString &kod);

// The warnings of one apartment's code.
struct Uwaga_Kodu
{
    int lokal = 0;
    QString kod;
    Slabosc_Kodu slabosc = Slabosc_Kodu::Nie_Slaby;
    QList<int> wspolny_z; // the other served apartments with the same code, ascending
    bool pusta() const { return slabosc == Slabosc_Kodu::Nie_Slaby && wspolny_z.isEmpty(); }
};

// kody: entry n is apartment n's code (entry 0 unused; entries past the list's end have
// none). Only the served apartments od to do that have a code are judged and compared.
// Returns the apartments with a warning, ascending.
QList<Uwaga_Kodu> Uwagi_Kodow(const QStringList &kody, int od, int do_);

// How many served apartments have a weak code, and how many have a code that another
// served apartment has too.
struct Liczby_Uwag
{
    int slabe = 0;
    int wspolne = 0;
    bool zadnych() const { return slabe == 0 && wspolne == 0; }
};
Liczby_Uwag Policz_Uwagi(const QList<Uwaga_Kodu> &uwagi);

// The warnings of code table `numer` for apartments 1 to 64, all served.
Liczby_Uwag Uwagi_Tabeli(int numer);

// The first table from `od` on (wrapping past 9999) whose codes for apartments 1 to 64 give
// no warning; -1 when there is none.
int Nastepna_Tabela_Bez_Uwag(int od);

// The warning of one apartment as one line in the current language; weak and shared as
// separate sentences.
QString Tekst_Uwagi(const Uwaga_Kodu &u);
// The summary "weak codes: N, shared codes: M" in the current language.
QString Tekst_Liczby_Uwag(const Liczby_Uwag &l);

struct Ustawienia;
// The warnings of the served apartments' codes of these settings.
QList<Uwaga_Kodu> Uwagi_Ustawien(const Ustawienia &u);
// The warning of apartment n of these settings; empty when it has none or is not served.
Uwaga_Kodu Uwaga_Lokalu(const Ustawienia &u, int n);
