/*
 * Reads and writes the ten command rows of the service page in section Sekcja, and maps the two
 * lists' text numbers to the unit's text slots and fixed width.
 */
#include "model/USB_Test.h"

namespace USB_Test {

namespace {
QString klucz(const char *przedrostek, int r) { return QLatin1String(przedrostek) + QString::number(r); }

// A missing key gives def through readInt; a value outside 0 to 255 is also replaced by def.
int bajt(const PlikIni &ini, const QString &k, int def)
{
    const int v = ini.readInt(Sekcja, k, def);
    return v >= 0 && v <= 255 ? v : def;
}
} // namespace

Wiersze Odczytaj(const PlikIni &ini)
{
    Wiersze w;
    for (int r = 1; r <= Liczba_Wierszy; ++r) {
        Wiersz &x = w[size_t(r - 1)];
        const Wiersz domyslny;
        x.rozkaz = bajt(ini, klucz("8r_", r), domyslny.rozkaz);
        x.adres = bajt(ini, klucz("8a_", r), domyslny.adres);
        x.podpis = ini.readString(Sekcja, klucz("8c_", r), domyslny.podpis);
    }
    return w;
}

void Zapisz(PlikIni &ini, const Wiersze &wiersze)
{
    for (int r = 1; r <= Liczba_Wierszy; ++r) {
        const Wiersz &x = wiersze[size_t(r - 1)];
        ini.setInt(Sekcja, klucz("8r_", r), x.rozkaz);
        ini.setInt(Sekcja, klucz("8a_", r), x.adres);
        ini.setString(Sekcja, klucz("8c_", r), x.podpis);
    }
}

int Slot_Tekstu(int jezyk, int numer)
{
    // Text 0 of list 1 gives k = 84, which lies in run 2, so its slot is 84 + 2 * 22 = 128. Text
    // 42 of list 0 gives 42 + 22 = 64.
    const int k = numer + Liczba_Tekstow_Listy * jezyk;
    // Runs of 42 texts, each run starting 64 slots after the previous one.
    return k + (k / 42) * 22;
}

QString Tekst_Do_Wyslania(const QString &tekst)
{
    // "AB" becomes four blanks then "AB". "ABCDEFGH" is cut to its first six characters, "ABCDEF".
    return tekst.rightJustified(Dlugosc_Tekstu, QLatin1Char(' '), true);
}

} // namespace USB_Test
