/*
 * Compares the unit's image with the image about to be written by turning both into typed
 * settings. Setting changes come from Roznice_Ustawien over the settings listed by name. Bytes no
 * setting explains are found by writing each image's settings over the other. Changed codes are
 * counted over the apartments the unit serves, and the text helpers format the result from the
 * language strings.
 */
#include "model/Podglad_Zapisu.h"
#include "lang/Teksty_WJ.h"
#include "model/Tekst_Ustawien.h"
#include "model/Ustawienia.h"

namespace {
Ustawienia Z_Obrazu(const Dane_Podstawowe &d)
{
    Ustawienia u;
    u.Pokaz_Obraz(d);
    return u;
}

// The image's bytes with the other image's settings written over them.
Dane_Podstawowe Z_Ustawieniami(const Dane_Podstawowe &obraz, const Ustawienia &u)
{
    Dane_Podstawowe d = obraz;
    u.Wpisz_Do_Obrazu(d);
    return d;
}
} // namespace

QList<int> Bajty_Bez_Ustawienia(const Dane_Podstawowe &a, const Dane_Podstawowe &b, int ostatni)
{
    // Each image is rewritten with the other's settings. Example for one byte: a=0x05 and b=0x07
    // differ in bit 1. If a setting owns bit 1, both cross-writes flip it, the AND keeps it, and
    // the byte is not listed. If no setting owns it, a_z_b keeps a's bit, so the byte is listed. A
    // bit counts as a setting's only when it flips in both directions.
    const Dane_Podstawowe a_z_b = Z_Ustawieniami(a, Z_Obrazu(b));
    const Dane_Podstawowe b_z_a = Z_Ustawieniami(b, Z_Obrazu(a));
    QList<int> out;
    // Images are numbered from 1, and the Rozmiar bound stops an oversized ostatni from reading
    // past the image.
    for (int nr = 1; nr <= ostatni && nr <= Dane_Podstawowe::Rozmiar; ++nr) {
        const int rozne = a[nr] ^ b[nr];
        const int przez_ustawienia = (a[nr] ^ a_z_b[nr]) & (b[nr] ^ b_z_a[nr]);
        if (rozne & ~przez_ustawienia)
            out << nr;
    }
    return out;
}

QList<int> Obslugiwane_Lokale(const Dane_Podstawowe &dane)
{
    QList<int> out;
    // The range is clipped to 1..Liczba_Lokali. For example, Zacisk_Od 0 and Zacisk_Do 70 give
    // 1..64, and a start above the end gives an empty list.
    for (int n = std::max(1, dane.Zacisk_Od()); n <= std::min<int>(Dane_Podstawowe::Liczba_Lokali, dane.Zacisk_Do()); ++n)
        out << n;
    return out;
}

Podglad_Zapisu Podgladaj_Zapis(const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu, const QString &strzalka)
{
    const Ustawienia jest = Z_Obrazu(w_centrali);
    const Ustawienia bedzie = Z_Obrazu(do_zapisu);
    Podglad_Zapisu p;
    p.Zmiany = Roznice_Ustawien(Ustawienia_Po_Nazwie(jest), Ustawienia_Po_Nazwie(bedzie), strzalka);
    p.Bajty_Bez_Ustawienia = Bajty_Bez_Ustawienia(w_centrali, do_zapisu);
    p.Inna_Tabela = jest.Numer_Tabeli_Kodow != bedzie.Numer_Tabeli_Kodow;
    // Counting uses the unit's served range, not the range of the image being written. With 20
    // served and 11 changed, 22 > 20 makes Obca_Centrala true when the tables differ.
    for (int n : Obslugiwane_Lokale(w_centrali)) {
        ++p.Obslugiwane;
        if (jest.Kod(n) != bedzie.Kod(n))
            ++p.Zmienione_Kody;
    }
    return p;
}

QString Tekst_Bajtow_Bez_Ustawienia(const QList<int> &bajty)
{
    if (bajty.isEmpty())
        return WJ(1072);
    QStringList numery;
    for (int nr : bajty)
        numery << QString::number(nr);
    // Bytes {3, 17} give the arguments 2 and "3, 17".
    return WJ(1071).arg(bajty.size()).arg(numery.join(QStringLiteral(", ")));
}

QString Tekst_Nic_Sie_Nie_Zmieni() { return WJ(1073); }

QString Ostrzezenie_Obcej_Centrali(const Podglad_Zapisu &p)
{
    return WJ(1074).arg(p.Zmienione_Kody).arg(p.Obslugiwane);
}
