#include "model/Poziom_Dostepu.h"
#include "model/Reguly_Ustawien.h"

namespace {
// The first gives the administrator level, the other two the code-table level. The
// last is the master prefix of the installer password.
const QString Haslo_Administratora = QStringLiteral("r871");
const QString Hasla_Kodow[] = {QStringLiteral("Tory82"), Prefiks_Hasla_Instalatora};
} // namespace

Poziom_Dostepu Poziom_z_Hasla(const QString &haslo)
{
    if (haslo == Haslo_Administratora)
        return {true, false};
    for (const QString &h : Hasla_Kodow)
        if (haslo == h)
            return {false, true};
    return {};
}

bool Haslo_Poprawne(const QString &haslo)
{
    return Poziom_z_Hasla(haslo) != Poziom_Dostepu{};
}

bool Widac_Generator_Kodow(const Poziom_Dostepu &p)
{
    return p.Tryb_Admin || p.Tryb_Kody;
}

int Ostatnia_Widoczna_Zakladka(const Poziom_Dostepu &p)
{
    return p.Tryb_Admin ? 1 : 0;
}

bool Bez_Hasla_Instalatora(const Poziom_Dostepu &p)
{
    return p.Tryb_Admin;
}
