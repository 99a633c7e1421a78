#pragma once
#include <QString>
#include <array>

// Residents' names and notes: kept on the PC only, in a file beside the settings file
// (the settings file and the unit know nothing of them).
struct Mieszkancy
{
    // Entry n belongs to apartment n (1 to 64); entry 0 is unused.
    std::array<QString, 65> Nazwisko;
    std::array<QString, 65> Uwagi;

    bool puste() const;
    bool operator==(const Mieszkancy &o) const { return Nazwisko == o.Nazwisko && Uwagi == o.Uwagi; }
};

// The residents' file of a settings file: "blok.qor" -> "blok.mieszkancy.csv", same folder.
QString Plik_Mieszkancow(const QString &plikUstawien);

struct Wynik_Mieszkancow
{
    bool ok = true;
    Mieszkancy mieszkancy;
    QString komunikat; // when not ok: the platform's text naming the file, or the reason
};

// The residents of a settings file; none (and ok) when it has no residents' file.
Wynik_Mieszkancow Odczytaj_Mieszkancow(const QString &plikUstawien);

// Writes the residents' file of a settings file, replaced only once complete; with no
// names and no notes the file is removed instead, so that an old list cannot come back.
Wynik_Mieszkancow Zapisz_Mieszkancow(const QString &plikUstawien, const Mieszkancy &m);
