#pragma once
// The settings tab read by the texts its grids paint, and set from such texts, so that
// a test states its values as the installer sees them ("0712", "  1", "brak").
#include "lang/Teksty_WJ.h"
#include "model/SettingsTab.h"

inline QString Kod_Tekst(const SettingsTab &t, int n)
{
    return t.D1_StringGrid_Kody_Lokali.Cells(SettingsTab::Kolumna_Kodu(n), SettingsTab::Wiersz_Lokalu(n));
}

inline QString Dzwonek_Tekst(const SettingsTab &t, int n, int atrybut)
{
    return t.D1_StringGrid_Ustawienia_Dzwonienia.Cells(SettingsTab::Kolumna_Dzwonka(n, atrybut), SettingsTab::Wiersz_Lokalu(n));
}

inline QString Parametr_Tekst(const SettingsTab &t, int wiersz)
{
    return t.D1_StringGrid_Parametry.Cells(1, wiersz);
}

// An empty text is no code.
inline void Ustaw_Kod_Tekstem(SettingsTab &t, int n, const QString &kod)
{
    t.Ustaw_Kod_Lokalu(n, kod.isEmpty() ? Ustawienia::Brak : kod.toInt());
}

// "  1" on, "  0" off.
inline void Ustaw_Dzwonek_Tekstem(SettingsTab &t, int n, int atrybut, const QString &tekst)
{
    t.Ustaw_Dzwonek(n, atrybut, tekst.mid(2).toInt() != 0);
}

// A parameter by its row, from its grid text; row 7 takes string 214 for no code.
inline void Ustaw_Parametr_Tekstem(SettingsTab &t, int wiersz, const QString &tekst)
{
    Ustawienia u = t.Wartosci();
    const int v = tekst.toInt();
    switch (wiersz) {
    case 1: u.Zacisk_Od = v; break;
    case 2: u.Zacisk_Do = v; break;
    case 3: u.Przesuniecie = v; break;
    case 4: u.Czas_Zamka = v; break;
    case 5: u.Opoznienie = v; break;
    case 6: u.Haslo_Instalatora = v; break;
    case 7: u.Kod_Administratora = tekst == WJ(214) ? Ustawienia::Brak : v; break;
    case 8: u.Ton_Dzwonka = v; break;
    case 9: u.Liczba_Dzwonkow = v; break;
    case 10: u.Przerwa_Miedzy_Dzwonkami = v; break;
    default: break;
    }
    t.Ustaw(u);
}
