/*
 * Holds one cable write: the write of the armed frame that brings the count to zero waits on the
 * condition variable until pusc, and every write then goes on to the wrapped api.
 */
#include "support/BramkaFtdi.h"

void BramkaFtdi::zatrzymajPrzed(const QByteArray &ramka, int ktora)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_ramka = ramka;
    m_zostalo = ktora;
    m_czeka = false;
    m_puszczona = false;
}

bool BramkaFtdi::czeka() const
{
    const std::lock_guard<std::mutex> l(m_mutex);
    return m_czeka;
}

void BramkaFtdi::pusc()
{
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_puszczona = true;
        m_zostalo = 0;
    }
    m_warunek.notify_all();
}

FT_STATUS BramkaFtdi::FT_Write(FT_HANDLE h, const void *b, DWORD n, DWORD *w)
{
    {
        std::unique_lock<std::mutex> l(m_mutex);
        // Only a write of exactly the frame's bytes counts down; any other write leaves the count
        // as it is.
        if (!m_puszczona && m_zostalo > 0 && QByteArray(static_cast<const char *>(b), int(n)) == m_ramka &&
            --m_zostalo == 0) {
            m_czeka = true;
            m_warunek.wait(l, [this] { return m_puszczona; });
            m_czeka = false;
        }
    }
    return m_inner.FT_Write(h, b, n, w);
}
