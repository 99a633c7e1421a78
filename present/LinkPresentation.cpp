/*
 * Turns the link's results into what the user sees. It joins a message's parts into one text, maps
 * a USB monitor tick to the lamp colour and its texts, and maps an RTS state to the two buttons'
 * captions and enabled flags.
 */
#include "present/LinkPresentation.h"
#include "lang/Teksty_WJ.h"
#include "link/Wersja_Centrali.h"

QString Tekst_Komunikatu(const Komunikat_VORU &k)
{
    QString t;
    for (const Komunikat_VORU::Czesc &c : k.czesci)
        t += WJ(c.nr) + QStringLiteral("\r\n").repeated(c.przerwy);
    return t;
}

Widok_Tiku_USB Widok_Tiku(const Wynik_Tiku_USB &w)
{
    Widok_Tiku_USB v;
    v.lampka = w.polaczenie ? Lampka_Zielona : Lampka_Czerwona;
    v.stanLampki = WJ(w.polaczenie ? 1103 : 1104);
    v.tekstPolaczenia = WJ(w.polaczenie ? 770 : 771);
    v.malujWersje = w.malujWersje;
    if (w.malujWersje)
        v.tekstWersji = Wersja_Obslugiwana(w.odpowiedzWersji)
                            ? WJ(772) + QString::number(w.odpowiedzWersji) + QString(39, QLatin1Char(' '))
                            : WJ(773);
    return v;
}

Przyciski_RTS Przyciski_RTS_Dla(Stan_RTS stan)
{
    switch (stan) {
    case Stan_RTS::Ustawiony: return {QStringLiteral("RTS ustawiony"), QStringLiteral("Kasuj RTS"), false, true};
    case Stan_RTS::Skasowany: return {QStringLiteral("Ustaw RTS"), QStringLiteral("RTS skasowany"), true, false};
    // The initial state falls through to the default below: both buttons enabled.
    case Stan_RTS::Poczatkowy: break;
    }
    return {QStringLiteral("Ustaw RTS"), QStringLiteral("Wyłącz RTS"), true, true};
}
