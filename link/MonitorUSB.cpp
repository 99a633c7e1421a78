/*
 * Each tick opens the cable, reads the bytes heard if listening is on, asks the version once per
 * connection and closes the cable again.
 */
#include "link/MonitorUSB.h"
#include "link/Kabel_USB.h"
#include "link/Wymiana.h"

MonitorUSB::MonitorUSB(FtdiApi &api, LinkClock &clock) : m_api(api), m_clock(clock) {}

Wynik_Tiku_USB MonitorUSB::tick()
{
    Wynik_Tiku_USB w;
    FT_HANDLE Uchwyt_USB = nullptr;
    // A failed open clears both flags, so the version is asked again on the next tick that opens,
    // and the version field is repainted.
    if (Otworz_Kabel_USB(m_api, Uchwyt_USB) != FT_OK) {
        m_polaczenie = false;
        m_wersjaOdczytana = false;
        w.malujWersje = true;
        return w;
    }

    Wymiana wymiana(m_api, m_clock, Uchwyt_USB);
    if (m_nasluchiwanie) {
        FT_STATUS status = FT_OK;
        const QByteArray odebrane = wymiana.odczytaj(Bajtow_Nasluchu, &status);
        if (status == FT_OK)
            w.odebrane = odebrane;
    }

    m_polaczenie = true;
    w.polaczenie = true;

    if (!m_wersjaOdczytana) {
        const int v = wymiana.D1_Odczytaj_Numer_wersji();
        w.odpowiedzWersji = v;
        w.malujWersje = true;
    }
    m_wersjaOdczytana = true;

    m_api.FT_Close(Uchwyt_USB);
    return w;
}
