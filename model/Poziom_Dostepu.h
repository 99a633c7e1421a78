#pragma once
#include <QString>

// Access levels. A login takes one password and sets the two flags Tryb_Admin and
// Tryb_Kody; the main window decides from the flags what it offers. The level lasts
// for the run and is never stored.

// The password field takes at most this many characters.
constexpr int Najdluzsze_Haslo_Administratora = 12;

struct Poziom_Dostepu
{
    bool Tryb_Admin = false;
    bool Tryb_Kody = false;

    bool operator==(const Poziom_Dostepu &o) const { return Tryb_Admin == o.Tryb_Admin && Tryb_Kody == o.Tryb_Kody; }
    bool operator!=(const Poziom_Dostepu &o) const { return !(*this == o); }
};

// The level a password gives, compared with the whole text exactly and case-sensitively
// (no trimming). Any other text, the empty one included, gives the ordinary level.
Poziom_Dostepu Poziom_z_Hasla(const QString &haslo);

// True when the password is one of the three; the window says string 480 otherwise.
bool Haslo_Poprawne(const QString &haslo);

// What a level offers.
// The code-table generator button: at the code-table and administrator levels.
bool Widac_Generator_Kodow(const Poziom_Dostepu &p);
// The last visible tab of the page control (0 the settings tab, 1 the service tab):
// the service tab only for the administrator.
int Ostatnia_Widoczna_Zakladka(const Poziom_Dostepu &p);
// Reads and writes of a v4.0 unit without the installer password: the administrator only.
bool Bez_Hasla_Instalatora(const Poziom_Dostepu &p);
