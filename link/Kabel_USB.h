#pragma once
#include "link/FtdiApi.h"
#include <QString>
#include <QStringList>

// The cable and how it is opened for one exchange.
inline constexpr char Opis_Kabla_USB[] = "OIILML";
inline constexpr DWORD Flagi_Otwarcia_USB = FT_OPEN_BY_DESCRIPTION;
inline constexpr DWORD Predkosc_USB = 9600;
inline constexpr DWORD Czas_Odczytu_USB_ms = 500;
inline constexpr DWORD Czas_Zapisu_USB_ms = 500;
inline constexpr int Okres_Timer_USB_ms = 100;

// Opens the cable by its description into `Uchwyt_USB`; only when that succeeds sets
// 9600 baud and the 500/500 ms time-outs. Result: the status of the open. The caller
// closes the handle when its exchange is done.
FT_STATUS Otworz_Kabel_USB(FtdiApi &api, FT_HANDLE &Uchwyt_USB);

// Text of the error box for a failed call: empty for status 0, otherwise the prefix and
// the status's text (" - status N" for a status without one).
QString Tekst_Bledu_USB(const QString &prefix, FT_STATUS status);

// RTS-side wrappers on their own handle. Each returns the call's status and appends the
// text of an error box to `bledy` when the status is not 0.
FT_STATUS Open_USB_Device_By_Device_Description(FtdiApi &api, FT_HANDLE &Uchwyt_USB_RTS, QStringList &bledy);
FT_STATUS Zamknij_USB_RTS(FtdiApi &api, FT_HANDLE Uchwyt_USB_RTS, QStringList &bledy);
FT_STATUS Ustaw_Linie_RTS(FtdiApi &api, FT_HANDLE Uchwyt_USB_RTS, QStringList &bledy);
FT_STATUS Kasuj_Linie_RTS(FtdiApi &api, FT_HANDLE Uchwyt_USB_RTS, QStringList &bledy);

// The RTS line as the program last left it: untouched since start, set, or cleared. The
// test page's two buttons show it (Przyciski_RTS_Dla).
enum class Stan_RTS { Poczatkowy, Ustawiony, Skasowany };

// What an RTS operation did: the line's new state (when `zmiana`) and the texts of the
// error boxes to show in order.
struct Wynik_RTS
{
    bool zmiana = false;
    Stan_RTS stan = Stan_RTS::Poczatkowy;
    QStringList bledy;
};

// Set or clear the cable's RTS line; nothing at all while Polaczenie_USB is false. A failed
// open ends the operation with the buttons unchanged; a failed set, clear or close is
// reported and the operation goes on.
Wynik_RTS Ustaw_RTS(FtdiApi &api, bool Polaczenie_USB, Stan_RTS obecny);
Wynik_RTS Kasuj_RTS(FtdiApi &api, bool Polaczenie_USB, Stan_RTS obecny);
