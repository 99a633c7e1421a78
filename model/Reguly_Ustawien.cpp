/*
 * Pure helpers holding the unit's limits; nothing is stored between calls.
 */
#include "model/Reguly_Ustawien.h"
#include <algorithm>

namespace {
constexpr int Najwiekszy_Bajt = 255;
} // namespace

int Ogranicz_Zacisk_Do(int zaciskDo, bool opcja6)
{
    // Without option 6, an end of 40 becomes 32.
    return opcja6 ? zaciskDo : std::min(zaciskDo, Najwyzszy_Lokal_Bez_Opcji_6);
}

int Najwyzszy_Lokal_Klawiatury(int przesuniecie)
{
    return Najwyzszy_Numer_Klawiatury - przesuniecie;
}

int Czas_Zamka_z_Cyfry(int cyfra)
{
    // Digit 0 reads as 10 s, and 10 s is kept as 0; 7 stays 7.
    return cyfra == 0 ? Najdluzszy_Czas_Zamka : cyfra;
}

int Cyfra_Czasu_Zamka(int czas_zamka)
{
    return czas_zamka % Najdluzszy_Czas_Zamka;
}

bool Zamek_i_Opoznienie_Mieszcza_Sie(int czas_zamka, int opoznienie)
{
    // Lock 7 with delay 250 gives 257, which does not fit.
    return opoznienie + Cyfra_Czasu_Zamka(czas_zamka) <= Najwiekszy_Bajt;
}

int Najdluzsze_Opoznienie_Przy(int czas_zamka)
{
    const int wolne = Najwiekszy_Bajt - Cyfra_Czasu_Zamka(czas_zamka);
    // Rounds down to whole tens: lock 7 leaves 248, so the limit is 240.
    return std::min(Najdluzsze_Opoznienie, wolne / 10 * 10);
}

int Najdluzszy_Czas_Zamka_Przy(int opoznienie)
{
    // Delay 250 allows 5; delay 0 gives 255, clamped to 9.
    return std::clamp(Najwiekszy_Bajt - opoznienie, 0, Najdluzszy_Czas_Zamka - 1);
}

bool Kod_Administratora_Dozwolony(const QString &kod)
{
    return !kod.startsWith(Prefiks_Hasla_Instalatora);
}
