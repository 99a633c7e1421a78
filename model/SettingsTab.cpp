/*
 * Keeps one Ustawienia value. Every setter copies it, changes one part and hands the copy to
 * Ustaw, which stores it, repaints the three grid models and emits zmienione with the old value.
 * The grids hold no text of their own: their callbacks compute each cell from the working copy
 * when asked, mapping column and row to an apartment through the header's cell helpers.
 */
#include "model/SettingsTab.h"
#include "model/Sila_Kodow.h"
#include "lang/Teksty_WJ.h"
#include "model/Tekst_Ustawien.h"

// The lambdas read m_u each time a cell is asked for, so the grids always show the current working
// copy.
SettingsTab::SettingsTab(QObject *parent)
    : QObject(parent),
      D1_StringGrid_Kody_Lokali(Kody_Kolumny, Kody_Wiersze, [this](int c, int r) { return Tekst_Kodow(m_u, c, r); },
                                [this](int c, int r) { return Podpowiedz_Kodu(m_u, c, r); }),
      D1_StringGrid_Parametry(Parametry_Kolumny, Parametry_Wiersze,
                              [this](int c, int r) { return Tekst_Parametrow(m_u, c, r); }),
      D1_StringGrid_Ustawienia_Dzwonienia(Dzwonki_Kolumny, Dzwonki_Wiersze,
                                          [this](int c, int r) { return Tekst_Dzwonkow(m_u, c, r); })
{
}

void SettingsTab::Ustaw(const Ustawienia &u)
{
    // An unchanged value gives no repaint and no signal, so setters that change nothing stay
    // silent.
    if (u == m_u)
        return;
    const Ustawienia poprzednie = m_u;
    m_u = u;
    // Repainting happens before the signal, so listeners already see refreshed grids.
    for (StringGrid *g : {&D1_StringGrid_Kody_Lokali, &D1_StringGrid_Parametry, &D1_StringGrid_Ustawienia_Dzwonienia})
        g->Odswiez();
    emit zmienione(poprzednie);
}

bool SettingsTab::Ustaw_Kod_Lokalu(int n, int kod)
{
    // The code bounds come from Ustawienia; nothing is written when they fail.
    if (n < 1 || n > Ustawienia::Liczba_Lokali || kod < Ustawienia::Brak || kod > Ustawienia::Najwiekszy_Kod)
        return false;
    Ustawienia u = m_u;
    u.Kod(n) = kod;
    Ustaw(u);
    return true;
}

void SettingsTab::Ustaw_Dzwonek(int n, int atrybut, bool wlaczony)
{
    // Out-of-range input is ignored without a result.
    if (n < 1 || n > Ustawienia::Liczba_Lokali || atrybut < 0 || atrybut > 2)
        return;
    Ustawienia u = m_u;
    u.Dzwonek(n)[atrybut] = wlaczony;
    Ustaw(u);
}

bool SettingsTab::Ustaw_Numer_Tabeli_kodow_lokali(int numer)
{
    if (numer < Ustawienia::Brak || numer > Ustawienia::Najwiekszy_Kod)
        return false;
    Ustawienia u = m_u;
    u.Numer_Tabeli_Kodow = numer;
    Ustaw(u);
    return true;
}

void SettingsTab::setItemIndex(Lista lista, int index)
{
    Ustawienia u = m_u;
    u.Ustaw_Pozycje(lista, index);
    Ustaw(u);
}

void SettingsTab::Ustaw_Opis(const QString &opis)
{
    Ustawienia u = m_u;
    u.Opis = opis;
    Ustaw(u);
}

void SettingsTab::Ustaw_Mieszkancow(const Mieszkancy &m)
{
    Ustawienia u = m_u;
    u.Lokatorzy = m;
    Ustaw(u);
}

int SettingsTab::Etykieta_Wejscia_dodatkowego() const
{
    // Only index 0 gives 166; a missing selection (-1) also gives 167.
    return ItemIndex(Wejscie_dodatkowe) == 0 ? 166 : 167;
}

int SettingsTab::Etykieta_Opcji_3(int wersjaModulu)
{
    switch (wersjaModulu) {
    case 0: return 173;
    case 1: return 181;
    default: return -1;
    }
}

void SettingsTab::Ustaw_Wersje_Modulu(int wersjaModulu)
{
    if (wersjaModulu != 0 && wersjaModulu != 1)
        return;
    Ustawienia u = m_u;
    u.Wersja_Modulu = wersjaModulu;
    // Version 1 switches option 3 on and version 0 switches it off, in the same single change.
    u.Opcja_Wlaczona(3) = wersjaModulu == 1;
    Ustaw(u);
}

std::array<QString, 2> SettingsTab::Opis_Funkcji_Portu(int port) const
{
    return ::Opis_Funkcji_Portu(m_u, port);
}

void SettingsTab::D1_Nanies_Opisy_StringGridow()
{
    for (StringGrid *g : {&D1_StringGrid_Kody_Lokali, &D1_StringGrid_Parametry, &D1_StringGrid_Ustawienia_Dzwonienia})
        g->Odswiez();
}

QString SettingsTab::Tekst_Kodow(const Ustawienia &u, int c, int r)
{
    // The column header shows the units digit after two spaces (column 3 gives "  2"), and the row
    // header shows the tens (row 3 gives "20"). Cell (3,3) is apartment 22. Cells for 0 and 65 to
    // 69 stay empty.
    if (r == 0)
        return c == 0 ? QString() : QStringLiteral("  ") + QString::number(c - 1);
    if (c == 0)
        return QString::number(10 * (r - 1));
    const int n = Lokal_Komorki_Kodu(c, r);
    return n >= 1 && n <= Ustawienia::Liczba_Lokali ? Ustawienia::Cztery_Cyfry(u.Kod(n)) : QString();
}

QString SettingsTab::Tekst_Parametrow(const Ustawienia &u, int c, int r)
{
    // Column captions are strings 200+c, and row captions are 201+r, so row 1 uses 202.
    if (r == 0)
        return WJ(200 + c);
    if (c == 0)
        return WJ(201 + r);
    return Tekst_Parametru(u, r);
}

QString SettingsTab::Tekst_Dzwonkow(const Ustawienia &u, int c, int r)
{
    // Each apartment has three columns, and the caption repeats 301 to 303. Column 7 gives
    // attribute (7-1)%3=0 and apartment (7-1)/3 + 10(r-1).
    if (r == 0)
        return c == 0 ? QString() : WJ(301 + (c - 1) % 3);
    if (c == 0)
        return QString::number(10 * (r - 1));
    const int n = Lokal_Komorki_Dzwonka(c, r);
    if (n < 1 || n > Ustawienia::Liczba_Lokali)
        return QString();
    return Tekst_Dzwonka(u.Dzwonek(n)[(c - 1) % 3]);
}

void SettingsTab::Wyczysc_Ustawienia()
{
    Ustawienia u = m_u;
    u.Wyczysc();
    Ustaw(u);
}

void SettingsTab::Ustaw_Tabele_Kodow(int numer, const QStringList &kody)
{
    Ustawienia u = m_u;
    u.Ustaw_Tabele_Kodow(numer, kody);
    Ustaw(u);
}

void SettingsTab::D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(const Dane_Podstawowe &d)
{
    Ustawienia u = m_u;
    u.Pokaz_Obraz(d);
    Ustaw(u);
}

bool SettingsTab::D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(Dane_Podstawowe &dane) const
{
    return m_u.Zbierz_Obraz(dane);
}

QString SettingsTab::Podpowiedz_Kodu(const Ustawienia &u, int c, int r)
{
    const int n = Lokal_Komorki_Kodu(c, r);
    // Caption cells and cells without an apartment get no tooltip.
    if (c == 0 || r == 0 || n < 1 || n > Ustawienia::Liczba_Lokali)
        return QString();
    const Uwaga_Kodu w = Uwaga_Lokalu(u, n);
    return w.pusta() ? QString() : Tekst_Uwagi(w);
}
