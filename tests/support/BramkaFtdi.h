#pragma once
#include "link/FtdiPrzekaznik.h"
#include <QByteArray>
#include <condition_variable>
#include <mutex>

// Holds the cable's thread just before a chosen frame goes out, so that a test can act
// on the window while a run is under way at a known point, then let it go on. Every
// other call passes straight through.
class BramkaFtdi final : public FtdiPrzekaznik
{
public:
    explicit BramkaFtdi(FtdiApi &inner) : FtdiPrzekaznik(inner) {}

    // Hold before the `ktora`-th write (from 1) of exactly `ramka` from now on.
    void zatrzymajPrzed(const QByteArray &ramka, int ktora = 1);
    // True once the cable's thread waits at the frame.
    bool czeka() const;
    // Lets it send the frame and go on; the gate is then open for good.
    void pusc();

    FT_STATUS FT_Write(FT_HANDLE h, const void *b, DWORD n, DWORD *w) override;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_warunek;
    QByteArray m_ramka;
    int m_zostalo = 0;
    bool m_czeka = false;
    bool m_puszczona = true;
};
