#pragma once
#include "model/Mieszkancy.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

struct Ustawienia;

// Apartments in and out of a spreadsheet. Export: UTF-8 with a byte-order mark, semicolons,
// CR LF, one row per served apartment; the code written so that spreadsheets keep its
// leading zeros. Import: columns found by their header (Polish or English, any order),
// comma or semicolon, UTF-8 (with or without the mark) or Windows-1250.

// One apartment as a row: the code, the three ringing attributes ("0" or "1"), name, note.
struct Lokal_CSV
{
    int lokal = 0;
    QString kod;
    std::array<QString, 3> dzwonki;
    QString mieszkaniec;
    QString uwagi;
    bool operator==(const Lokal_CSV &o) const
    {
        return lokal == o.lokal && kod == o.kod && dzwonki == o.dzwonki && mieszkaniec == o.mieszkaniec && uwagi == o.uwagi;
    }
};

// The columns of a file, in the order export writes them.
enum class Kolumna_CSV { Lokal, Kod, Zez, Gc, Pod, Mieszkaniec, Uwagi };
constexpr int Liczba_Kolumn_CSV = 7;

// Header of a column as export writes it: Polish or English.
QString Naglowek_CSV(Kolumna_CSV k, bool polski);

// The file of these apartments, with the given columns (all of them when empty).
QByteArray Zapisz_CSV(const QList<Lokal_CSV> &lokale, bool polskie_naglowki, const QList<Kolumna_CSV> &kolumny = {});

// Records of a CSV text: its fields, and the line of the file where each record starts.
struct Wiersz_CSV
{
    int linia = 0;
    QStringList pola;
};
// Splits bytes into records: the mark dropped, UTF-8 or else Windows-1250, the separator
// that the first record (the header) uses most, quoted fields with doubled quotes and line
// breaks inside. Blank lines are skipped.
QList<Wiersz_CSV> Rozbierz_CSV(const QByteArray &bajty);

// One change an import would make.
struct Zmiana_CSV
{
    int lokal = 0;
    Kolumna_CSV pole = Kolumna_CSV::Kod;
    QString bylo;
    QString bedzie;
};

// A row an import leaves out, and why.
struct Odrzucony_CSV
{
    enum Powod { Zly_Kod, Nieznany_Lokal, Poza_Zakresem, Powtorzony, Zly_Dzwonek };
    int linia = 0;
    Powod powod = Zly_Kod;
    int lokal = 0; // when known
};

struct Podglad_Importu
{
    bool ok = false;          // false: the file has no apartment column (nothing else read)
    QList<Zmiana_CSV> zmiany;
    QList<Odrzucony_CSV> odrzucone;
    QList<Lokal_CSV> po;      // every apartment given, as it will be after the import
    int od = 0, do_ = 0;      // the served apartments the rows were checked against
};

// What importing the file into these apartments would do. obecne: every served apartment
// as it stands; od..do_: the served apartments (a row of an apartment 1 to 64 outside them
// is refused as outside the range). Changes nothing.
Podglad_Importu Przejrzyj_Import(const QByteArray &bajty, const QList<Lokal_CSV> &obecne, int od, int do_);

// The preview as lines in the current language: a summary, every change, every refusal.
QStringList Raport_Importu(const Podglad_Importu &p);
QString Tekst_Zmiany(const Zmiana_CSV &z);
QString Tekst_Odrzucenia(const Odrzucony_CSV &o, int od, int do_);

// The served apartments (first to last served address, within 1 to 64).
int Pierwszy_Obslugiwany(const Ustawienia &u);
int Ostatni_Obslugiwany(const Ustawienia &u);
// The served apartments of the settings and their residents as rows.
QList<Lokal_CSV> Lokale_z_Ustawien(const Ustawienia &u);
// Applies a whole preview at once (nothing when it is not ok).
void Zastosuj_Import(const Podglad_Importu &p, Ustawienia &u);
