#pragma once
#include <QString>

// Rules of the unit that the editors enforce before a value reaches the image. Every
// window that edits these settings asks here; none restates them.

// The installer password is this prefix followed by the unit's four digits.
inline const QString Prefiks_Hasla_Instalatora = QStringLiteral("2846");
// What the password field starts with: the prefix and the factory digits.
inline const QString Haslo_Instalatora_Domyslne = Prefiks_Hasla_Instalatora + QStringLiteral("0000");

// Apartment range: without option 6, the 64-apartment expansion, the range ends at
// apartment 32 at most. The end of the range as that allows it.
constexpr int Najwyzszy_Lokal_Bez_Opcji_6 = 32;
int Ogranicz_Zacisk_Do(int zaciskDo, bool opcja6);

// The keypad dials up to 999: with shift s, apartment n is dialled as n + s, so the
// range may reach apartment 999 - s at most.
constexpr int Najwyzszy_Numer_Klawiatury = 999;
int Najwyzszy_Lokal_Klawiatury(int przesuniecie);

// Lock time 1 to 10 s; 10 s is kept as a units digit of 0 and listed first, as 0.
constexpr int Najdluzszy_Czas_Zamka = 10;
int Czas_Zamka_z_Cyfry(int cyfra);
int Cyfra_Czasu_Zamka(int czas_zamka);

// Lock time and delay (whole tens of seconds) share one byte: delay plus the lock
// time's units digit, which must stay below 256.
constexpr int Najdluzsze_Opoznienie = 250;
bool Zamek_i_Opoznienie_Mieszcza_Sie(int czas_zamka, int opoznienie);
// The longest delay that fits beside the lock time.
int Najdluzsze_Opoznienie_Przy(int czas_zamka);
// The longest lock time under 10 s that fits beside the delay.
int Najdluzszy_Czas_Zamka_Przy(int opoznienie);

// An administrator code may not begin with the installer password's prefix.
bool Kod_Administratora_Dozwolony(const QString &kod);
