/*
 * Opens the cable by its description and wraps the RTS calls, each on a handle of its own. Each
 * RTS wrapper passes its status through zglos, which adds an error-box text to a list only when
 * the call failed. operacjaRTS chains open, set or clear, and close, then folds the outcome into
 * the Wynik_RTS returned by Ustaw_RTS and Kasuj_RTS.
 */
#include "link/Kabel_USB.h"

FT_STATUS Otworz_Kabel_USB(FtdiApi &api, FT_HANDLE &Uchwyt_USB)
{
    const FT_STATUS status = api.FT_OpenEx(Opis_Kabla_USB, Flagi_Otwarcia_USB, &Uchwyt_USB);
    // Baud rate and time-outs are set only on a handle that opened, and their statuses are
    // dropped, so the result tells only whether the open worked.
    if (status == FT_OK) {
        api.FT_SetBaudRate(Uchwyt_USB, Predkosc_USB);
        api.FT_SetTimeouts(Uchwyt_USB, Czas_Odczytu_USB_ms, Czas_Zapisu_USB_ms);
    }
    return status;
}

QString Tekst_Bledu_USB(const QString &prefix, FT_STATUS status)
{
    switch (status) {
    case FT_OK: return QString();
    case FT_INVALID_HANDLE: return prefix + QStringLiteral(" - Invalid Handle...");
    case FT_DEVICE_NOT_FOUND: return prefix + QStringLiteral(" - Device Not Found....");
    case FT_DEVICE_NOT_OPENED: return prefix + QStringLiteral(" - Device Not Opened...");
    case FT_IO_ERROR: return prefix + QStringLiteral(" - General IO Error...");
    case FT_INSUFFICIENT_RESOURCES: return prefix + QStringLiteral(" - Insufficient Resources...");
    case FT_INVALID_PARAMETER: return prefix + QStringLiteral(" - Invalid Parameter ...");
    // A status with no text of its own, e.g. 7, gives the prefix followed by " - status 7".
    default: return prefix + QStringLiteral(" - status %1").arg(status);
    }
}

namespace {
FT_STATUS zglos(FT_STATUS status, const char *prefix, QStringList &bledy)
{
    // The status comes back unchanged, so a caller can both return it and have it reported.
    if (status != FT_OK)
        bledy << Tekst_Bledu_USB(QLatin1String(prefix), status);
    return status;
}

Wynik_RTS operacjaRTS(FtdiApi &api, bool Polaczenie_USB, Stan_RTS obecny, bool ustaw)
{
    Wynik_RTS w;
    w.stan = obecny;
    // With no connection nothing is opened: stan stays obecny, zmiana stays false and bledy stays
    // empty.
    if (!Polaczenie_USB)
        return w;
    FT_HANDLE Uchwyt_USB_RTS = nullptr;
    if (Open_USB_Device_By_Device_Description(api, Uchwyt_USB_RTS, w.bledy) != FT_OK)
        return w;
    // From here on zmiana is true and stan takes the requested value, even when the set, clear or
    // close below fails; those failures only add texts to bledy.
    w.zmiana = true;
    if (ustaw) {
        w.stan = Stan_RTS::Ustawiony;
        Ustaw_Linie_RTS(api, Uchwyt_USB_RTS, w.bledy);
    } else {
        w.stan = Stan_RTS::Skasowany;
        Kasuj_Linie_RTS(api, Uchwyt_USB_RTS, w.bledy);
    }
    Zamknij_USB_RTS(api, Uchwyt_USB_RTS, w.bledy);
    return w;
}
}

FT_STATUS Open_USB_Device_By_Device_Description(FtdiApi &api, FT_HANDLE &Uchwyt_USB_RTS, QStringList &bledy)
{
    return zglos(api.FT_OpenEx(Opis_Kabla_USB, Flagi_Otwarcia_USB, &Uchwyt_USB_RTS),
                 "Open_USB_Device_By_Device_Description", bledy);
}

FT_STATUS Zamknij_USB_RTS(FtdiApi &api, FT_HANDLE Uchwyt_USB_RTS, QStringList &bledy)
{
    return zglos(api.FT_Close(Uchwyt_USB_RTS), "FT_Close", bledy);
}

FT_STATUS Ustaw_Linie_RTS(FtdiApi &api, FT_HANDLE Uchwyt_USB_RTS, QStringList &bledy)
{
    return zglos(api.FT_SetRts(Uchwyt_USB_RTS), "FT_SetRTS", bledy);
}

FT_STATUS Kasuj_Linie_RTS(FtdiApi &api, FT_HANDLE Uchwyt_USB_RTS, QStringList &bledy)
{
    return zglos(api.FT_ClrRts(Uchwyt_USB_RTS), "FT_ClrRTS", bledy);
}

Wynik_RTS Ustaw_RTS(FtdiApi &api, bool Polaczenie_USB, Stan_RTS obecny)
{
    return operacjaRTS(api, Polaczenie_USB, obecny, true);
}

Wynik_RTS Kasuj_RTS(FtdiApi &api, bool Polaczenie_USB, Stan_RTS obecny)
{
    return operacjaRTS(api, Polaczenie_USB, obecny, false);
}
