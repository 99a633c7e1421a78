#pragma once
#include "model/Ustawienia.h"
#include <QString>

// What a change of the working copy changed, to name its undo step: a text of the table
// and the number it quotes (an apartment, option, additional number or port; 0 for none).
struct Nazwa_Zmiany
{
    int tekst = 0; // 0: nothing changed
    int liczba = 0;

    // The name in the current language ("apartment 12 code").
    QString Tekst() const;
    bool operator==(const Nazwa_Zmiany &o) const { return tekst == o.tekst && liczba == o.liczba; }

    // The one kind of setting that differs between the two; several kinds: "settings".
    static Nazwa_Zmiany Miedzy(const Ustawienia &przed, const Ustawienia &po);

    // Texts of the table naming the steps.
    static constexpr int Kod_Lokalu = 1050, Kody_Lokali = 1051, Tabela_Kodow = 1052, Dzwonienie_Lokalu = 1053,
                         Dzwonienie_Lokali = 1054, Parametry = 1055, Opcja = 1056, Wejscie_Dodatkowe = 1057,
                         Numer_Dodatkowy = 1058, Modul_We_Wy = 1059, Wersja_Modulu = 1060, Opis = 1061,
                         Kopia_Przywrocona = 1062, Import_CSV = 1063, Ustawienia = 1064;
};
