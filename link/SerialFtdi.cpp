#include "link/SerialFtdi.h"
#include <QDeadlineTimer>
#include <limits>

SerialFtdi::SerialFtdi(const QString &portPath, std::unique_ptr<SerialTerminal> terminal)
    : m_fixedPath(portPath), m_terminal(std::move(terminal))
{
}

SerialFtdi::~SerialFtdi()
{
    letGo();
}

bool SerialFtdi::isOpen(FT_HANDLE handle) const
{
    return m_handle != 0 && reinterpret_cast<quintptr>(handle) == m_handle;
}

FT_STATUS SerialFtdi::failOpen(SerialOpenError why, const QString &port, const QString &detail)
{
    m_lastError = why;
    m_lastErrorPort = port;
    m_lastErrorDetail = detail;
    return why == SerialOpenError::NotFound ? FT_DEVICE_NOT_FOUND : FT_DEVICE_NOT_OPENED;
}

void SerialFtdi::letGo()
{
    if (m_terminal->isOpen())
        m_terminal->close();
    m_portPath.clear();
}

FT_STATUS SerialFtdi::FT_OpenEx(const char *description, DWORD flags, FT_HANDLE *handle)
{
    if (!handle || flags != FT_OPEN_BY_DESCRIPTION || (m_fixedPath.isEmpty() && !description))
        return FT_INVALID_PARAMETER;
    if (m_handle != 0)
        return failOpen(SerialOpenError::Busy, m_portPath, QStringLiteral("already open"));

    // Where the cable is now: a port that went away is let go, so that plugging the
    // cable in again opens it afresh.
    QString path;
    if (m_fixedPath.isEmpty())
        path = m_terminal->find(QString::fromLatin1(description));
    else if (m_terminal->exists(m_fixedPath))
        path = m_fixedPath;
    if (m_terminal->isOpen() && (path != m_portPath || !m_terminal->healthy()))
        letGo();
    if (path.isEmpty())
        return failOpen(SerialOpenError::NotFound, m_fixedPath,
                        m_fixedPath.isEmpty() ? QStringLiteral("no port with that description")
                                              : QStringLiteral("no such port"));

    if (!m_terminal->isOpen()) {
        QString detail;
        const SerialOpenError err = m_terminal->open(path, &detail);
        if (err != SerialOpenError::None)
            return failOpen(err, path, detail);
        m_portPath = path;
        m_baud = DefaultBaudRate;
        // The open raised the line; it goes back to where the program has it.
        m_terminal->setRequestToSend(m_rts);
    }

    m_readTimeoutMs = DefaultTimeoutMs;
    m_writeTimeoutMs = DefaultTimeoutMs;
    m_lastError = SerialOpenError::None;
    m_lastErrorPort.clear();
    m_lastErrorDetail.clear();

    // Zero stays reserved for "not open" even if the counter ever wraps.
    if (++m_generation == 0)
        ++m_generation;
    m_handle = m_generation;
    *handle = reinterpret_cast<FT_HANDLE>(m_handle);
    return FT_OK;
}

FT_STATUS SerialFtdi::FT_Close(FT_HANDLE handle)
{
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    m_handle = 0;
    return FT_OK;
}

FT_STATUS SerialFtdi::FT_Read(FT_HANDLE handle, void *buffer, DWORD toRead, DWORD *received)
{
    if (received)
        *received = 0;
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    if (!buffer && toRead > 0)
        return FT_INVALID_PARAMETER;

    // Bytes beyond the count stay in the port for the next read.
    char *dst = static_cast<char *>(buffer);
    DWORD got = 0;
    FT_STATUS status = FT_OK;
    const QDeadlineTimer deadline(static_cast<qint64>(m_readTimeoutMs));
    while (got < toRead) {
        const qint64 remaining = qMax<qint64>(0, deadline.remainingTime());
        const qint64 n = m_terminal->read(dst + got, static_cast<qint64>(toRead - got), static_cast<int>(remaining));
        if (n < 0) {
            status = FT_IO_ERROR;
            break;
        }
        // Nothing within the time left: the read time-out has passed.
        if (n == 0)
            break;
        got += static_cast<DWORD>(n);
    }
    if (received)
        *received = got;
    return status;
}

FT_STATUS SerialFtdi::FT_Write(FT_HANDLE handle, const void *buffer, DWORD toWrite, DWORD *written)
{
    if (written)
        *written = 0;
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    if (!buffer && toWrite > 0)
        return FT_INVALID_PARAMETER;
    if (toWrite == 0)
        return FT_OK;
    const qint64 n = m_terminal->write(static_cast<const char *>(buffer), static_cast<qint64>(toWrite),
                                       static_cast<int>(qMin<DWORD>(m_writeTimeoutMs, std::numeric_limits<int>::max())));
    if (n < 0)
        return FT_IO_ERROR;
    if (written)
        *written = static_cast<DWORD>(n);
    return static_cast<DWORD>(n) == toWrite ? FT_OK : FT_IO_ERROR;
}

FT_STATUS SerialFtdi::FT_SetBaudRate(FT_HANDLE handle, DWORD baud)
{
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    if (baud == 0 || baud > static_cast<DWORD>(std::numeric_limits<qint32>::max()))
        return FT_INVALID_PARAMETER;
    // Every exchange sets 9600 again; the port already runs at it.
    if (baud == m_baud)
        return FT_OK;
    if (!m_terminal->setBaudRate(static_cast<qint32>(baud)))
        return FT_INVALID_PARAMETER;
    m_baud = baud;
    return FT_OK;
}

FT_STATUS SerialFtdi::FT_SetTimeouts(FT_HANDLE handle, DWORD readMs, DWORD writeMs)
{
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    m_readTimeoutMs = readMs;
    m_writeTimeoutMs = writeMs;
    return FT_OK;
}

FT_STATUS SerialFtdi::setRts(FT_HANDLE handle, bool on)
{
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    m_rts = on;
    // A port without modem lines (a pseudo-terminal) only remembers the level: no error.
    return m_terminal->setRequestToSend(on) == SerialTerminal::Line::Failed ? FT_IO_ERROR : FT_OK;
}

FT_STATUS SerialFtdi::FT_SetRts(FT_HANDLE handle) { return setRts(handle, true); }

FT_STATUS SerialFtdi::FT_ClrRts(FT_HANDLE handle) { return setRts(handle, false); }

FT_STATUS SerialFtdi::FT_Purge(FT_HANDLE handle, DWORD mask)
{
    if (!isOpen(handle))
        return FT_INVALID_HANDLE;
    // Also the bytes taken from the port but not handed out yet.
    return m_terminal->purge(mask & FT_PURGE_RX, mask & FT_PURGE_TX) ? FT_OK : FT_IO_ERROR;
}
