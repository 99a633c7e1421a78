#pragma once
#include "link/Kabel_USB.h"
#include "link/MonitorUSB.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include <QString>
#include <QStringList>

// What the window and vezo-cli show of the link's results: texts in the current
// language, the lamp's colours, the RTS buttons' captions. link/ itself reports only
// what happened.

// A message's texts joined as its parts say (CR LF line breaks).
QString Tekst_Komunikatu(const Komunikat_VORU &k);

struct Kolor_RGB
{
    int r, g, b;
    bool operator==(const Kolor_RGB &o) const { return r == o.r && g == o.g && b == o.b; }
};
inline constexpr Kolor_RGB Lampka_Czerwona{240, 10, 10};
inline constexpr Kolor_RGB Lampka_Zielona{10, 240, 10};

// What one tick of the connection monitor paints. The bytes heard while listening are
// the test page's log entry (present/USB_Test_Widok).
struct Widok_Tiku_USB
{
    Kolor_RGB lampka = Lampka_Czerwona;
    QString stanLampki;            // the lamp in words: 1103 connected, 1104 no cable
    QString tekstPolaczenia;       // 770 connected, 771 no cable
    bool malujWersje = false;      // the version field is painted on this tick
    QString tekstWersji;           // 772 with the version and 39 blanks, or 773
};
Widok_Tiku_USB Widok_Tiku(const Wynik_Tiku_USB &w);

// Captions and enabled states of the test page's two RTS buttons for a state of the line.
struct Przyciski_RTS
{
    QString wlaczRTS;
    QString wylaczRTS;
    bool wlaczRTSEnabled = true;
    bool wylaczRTSEnabled = true;
};
Przyciski_RTS Przyciski_RTS_Dla(Stan_RTS stan);
