/*
 * Serves the cable's driver calls from a SimulatedUnit. Writes hand each byte to the unit, timed
 * one ByteMs after the one before. Reads, writes and receive purges first pull the unit's answers
 * into a time-stamped receive queue, shaped by the Delivery mode. A read never sleeps: it takes
 * the bytes due by its deadline and advances the VirtualClock to the last byte taken, or to the
 * deadline. The handle is computed from a per-open counter, so a handle from an earlier open fails
 * valid() after a reopen.
 */
#include "link/SimFtdi.h"
#include "link/Kabel_USB.h"
#include <algorithm>
#include <cstring>

SimFtdi::SimFtdi(SimulatedUnit &unit, VirtualClock &clock) : m_unit(unit), m_clock(clock) {}

void SimFtdi::setDelivery(Delivery d, int gapMs)
{
    m_delivery = d;
    // A negative gap is clamped to 0, so Split and Glued never time a byte before its answer
    // starts.
    m_gapMs = std::max(0, gapMs);
}

bool SimFtdi::valid(FT_HANDLE h) const
{
    // Each successful open increments m_generation, so only the handle returned by the latest open
    // passes.
    return m_open && h == reinterpret_cast<FT_HANDLE>(0x1000 + 16 * m_generation);
}

FT_STATUS SimFtdi::FT_OpenEx(const char *description, DWORD flags, FT_HANDLE *handle)
{
    if (!handle || !description)
        return FT_INVALID_PARAMETER;
    // Only opening by description with Opis_Kabla_USB is accepted.
    if (flags != FT_OPEN_BY_DESCRIPTION || std::strcmp(description, Opis_Kabla_USB) != 0)
        return FT_DEVICE_NOT_FOUND;
    if (!m_unit.attached()) {
        // An unplugged chip loses what it had buffered.
        m_queue.clear();
        // m_held counts tail bytes of the queue, so it is reset along with the queue.
        m_held = 0;
        // Answers the unit produced but that were not yet pulled are discarded too.
        m_unit.takeReplies();
        m_open = false;
        return FT_DEVICE_NOT_FOUND;
    }
    // A second open fails while the first is still open, and the first handle stays valid.
    if (m_open)
        return FT_DEVICE_NOT_OPENED;  // taken by another user
    m_open = true;
    ++m_opens;
    ++m_generation;
    // Each open restores the default, so a timeout set with FT_SetTimeouts lasts only until the
    // next open.
    m_readTimeoutMs = DefaultReadTimeoutMs;
    *handle = reinterpret_cast<FT_HANDLE>(0x1000 + 16 * m_generation);
    return FT_OK;
}

FT_STATUS SimFtdi::FT_Close(FT_HANDLE handle)
{
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    // The queue is kept, so unread bytes wait for the next open.
    m_open = false;
    return FT_OK;
}

void SimFtdi::pullReplies()
{
    for (const SimulatedUnit::Reply &r : m_unit.takeReplies()) {
        // An answer never starts before the previous one ended (m_lastAt). In Wire mode, 3 bytes
        // from 10 arrive at 11, 12 and 13; in Whole mode, all three arrive at 13.
        const qint64 at = std::max(r.atMs, m_lastAt);
        switch (m_delivery) {
        case Delivery::Wire: {
            qint64 t = at;
            for (char c : r.bytes) {
                t += ByteMs;
                m_queue.push_back({t, quint8(c)});
            }
            m_lastAt = t;
            break;
        }
        case Delivery::Whole: {
            // Handed over in one piece once its last byte has crossed the line.
            const qint64 t = at + ByteMs * qint64(r.bytes.size());
            for (char c : r.bytes)
                m_queue.push_back({t, quint8(c)});
            m_lastAt = t;
            break;
        }
        // With a gap of 5, an answer at 10 arrives at 10, 15 and 20, and m_lastAt becomes 20, the
        // last byte's time.
        case Delivery::Split: {
            qint64 t = at;
            for (char c : r.bytes) {
                m_queue.push_back({t, quint8(c)});
                m_lastAt = t;
                t += m_gapMs;
            }
            break;
        }
        case Delivery::Glued: {
            // The bytes held from the previous answer are pulled forward to this answer's time.
            // Example with a gap of 50: an answer at 10 is queued for 60; a second answer at 20
            // moves it to 20 and is itself held for 70.
            m_held = std::min(m_held, int(m_queue.size()));
            for (auto it = m_queue.end() - m_held; it != m_queue.end(); ++it)
                it->atMs = std::min(it->atMs, at);
            for (char c : r.bytes)
                m_queue.push_back({at + m_gapMs, quint8(c)});
            m_held = int(r.bytes.size());
            m_lastAt = at;
            break;
        }
        }
    }
}

FT_STATUS SimFtdi::FT_Read(FT_HANDLE handle, void *buffer, DWORD toRead, DWORD *received)
{
    if (received)
        *received = 0;
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    if (!buffer || !received)
        return FT_INVALID_PARAMETER;
    if (!m_unit.attached())
        return FT_IO_ERROR;
    if (toRead == 0)
        return FT_OK;
    // Pulls first, so that answers to earlier writes are visible.
    pullReplies();
    const qint64 now = m_clock.nowMs();
    const qint64 deadline = now + qint64(m_readTimeoutMs);
    DWORD n = 0;
    // If the toRead-th byte is due by the deadline, the read ends at its arrival. Example: now
    // 100, timeout 500, 2 bytes wanted, the second due at 130: 2 bytes are returned and the clock
    // is at 130.
    if (m_queue.size() >= toRead && m_queue[toRead - 1].atMs <= deadline) {
        n = toRead;
        m_clock.advanceMs(m_queue[toRead - 1].atMs - now);
    } else {
        // Otherwise it takes the prefix due by the deadline and lets the clock run out the full
        // timeout. No bytes still yields FT_OK with 0 received.
        while (n < toRead && n < m_queue.size() && m_queue[n].atMs <= deadline)
            ++n;
        m_clock.advanceMs(deadline - now);
    }
    auto *out = static_cast<quint8 *>(buffer);
    for (DWORD i = 0; i < n; ++i) {
        out[i] = m_queue.front().value;
        m_queue.pop_front();
    }
    m_held = std::min(m_held, int(m_queue.size()));
    *received = n;
    return FT_OK;
}

FT_STATUS SimFtdi::FT_Write(FT_HANDLE handle, const void *buffer, DWORD toWrite, DWORD *written)
{
    if (written)
        *written = 0;
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    if (!buffer && toWrite > 0)
        return FT_INVALID_PARAMETER;
    if (!m_unit.attached())
        return FT_IO_ERROR;
    const auto *in = static_cast<const quint8 *>(buffer);
    // A write returns once the bytes are queued; each is complete at the unit a byte
    // time after the one before it.
    qint64 t = std::max(m_clock.nowMs(), m_sentUntil);
    for (DWORD i = 0; i < toWrite; ++i) {
        t += ByteMs;
        m_unit.receive(in[i], t);
    }
    m_sentUntil = t;
    // The answers these bytes caused are queued at once, with their times.
    pullReplies();
    if (written)
        *written = m_unit.attached() ? toWrite : 0;
    return m_unit.attached() ? FT_OK : FT_IO_ERROR;
}

FT_STATUS SimFtdi::FT_SetBaudRate(FT_HANDLE handle, DWORD baud)
{
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    // The value is only stored; pacing here uses ByteMs whatever the rate.
    m_baud = baud;
    return FT_OK;
}

FT_STATUS SimFtdi::FT_SetTimeouts(FT_HANDLE handle, DWORD readMs, DWORD writeMs)
{
    Q_UNUSED(writeMs);  // writes never block here
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    m_readTimeoutMs = readMs;
    return FT_OK;
}

FT_STATUS SimFtdi::FT_SetRts(FT_HANDLE handle)
{
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    if (!m_unit.attached())
        return FT_IO_ERROR;
    // The unit counts the change, which needsRtsToggle depends on.
    m_unit.setRts(true, m_clock.nowMs());
    return FT_OK;
}

FT_STATUS SimFtdi::FT_ClrRts(FT_HANDLE handle)
{
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    if (!m_unit.attached())
        return FT_IO_ERROR;
    m_unit.setRts(false, m_clock.nowMs());
    return FT_OK;
}

FT_STATUS SimFtdi::FT_Purge(FT_HANDLE handle, DWORD mask)
{
    if (!valid(handle))
        return FT_INVALID_HANDLE;
    if (!m_unit.attached())
        return FT_IO_ERROR;
    // Only the receive side is acted on; written bytes are already with the unit.
    if (mask & FT_PURGE_RX) {
        // Only what has arrived by now; an answer still on its way comes later.
        pullReplies();
        const qint64 now = m_clock.nowMs();
        while (!m_queue.empty() && m_queue.front().atMs <= now)
            m_queue.pop_front();
        m_held = std::min(m_held, int(m_queue.size()));
    }
    return FT_OK;
}
