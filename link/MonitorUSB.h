#pragma once
#include "link/FtdiApi.h"
#include "link/LinkClock.h"
#include <QByteArray>
#include <atomic>

// What one tick found. The window shows it (lamp, texts, log lines) as
// Widok_Tiku_USB makes it.
struct Wynik_Tiku_USB
{
    bool polaczenie = false;
    bool malujWersje = false;      // the version field is painted on this tick
    int odpowiedzWersji = -1;      // the version query's result when asked on this tick
    QByteArray odebrane;           // bytes heard while listening (empty: none)
};

// The connection monitor's state and its tick, run by Timer_USB every 100 ms. It holds
// the only copies of Polaczenie_USB and Wersja_Odczytana. The tick runs on the cable's
// thread; the window reads the state and sets the listening switch from its own.
class MonitorUSB
{
public:
    static constexpr int Bajtow_Nasluchu = 33;

    MonitorUSB(FtdiApi &api, LinkClock &clock);

    Wynik_Tiku_USB tick();

    bool Polaczenie_USB() const { return m_polaczenie; }
    bool Wersja_Odczytana() const { return m_wersjaOdczytana; }
    bool Nasluchiwanie_USB() const { return m_nasluchiwanie; }
    void setNasluchiwanie_USB(bool on) { m_nasluchiwanie = on; }

private:
    FtdiApi &m_api;
    LinkClock &m_clock;
    std::atomic<bool> m_polaczenie{false};
    std::atomic<bool> m_wersjaOdczytana{false};
    std::atomic<bool> m_nasluchiwanie{false};
};
