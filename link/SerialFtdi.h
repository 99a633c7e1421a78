#pragma once
#include "link/FtdiApi.h"
#include "link/SerialTerminal.h"
#include <QString>
#include <memory>

// The cable through the kernel's driver for the chip (a serial port): found by its USB
// product description, or a port named on the command line (a pseudo-terminal too).
//
// The port itself stays open while the cable is there; FT_OpenEx and FT_Close of an
// exchange only hand out and take back the handle. Every open of a port makes the
// kernel raise DTR and RTS, and its last close would drop them; with the vendor's
// library the chip keeps the RTS level across opens and closes, and the unit reacts to
// that line. So the line changes only on FT_SetRts and FT_ClrRts, and the monitor's
// ten ticks a second leave it alone. Bytes the unit sends between two exchanges wait
// in the port for the next read, as they do in the chip.
class SerialFtdi final : public FtdiApi
{
public:
    // An empty path means: find the port by the description passed to FT_OpenEx.
    explicit SerialFtdi(const QString &portPath = QString(),
                        std::unique_ptr<SerialTerminal> terminal = SerialTerminal::system());
    ~SerialFtdi() override;

    FT_STATUS FT_OpenEx(const char *description, DWORD flags, FT_HANDLE *handle) override;
    FT_STATUS FT_Close(FT_HANDLE handle) override;
    FT_STATUS FT_Read(FT_HANDLE handle, void *buffer, DWORD toRead, DWORD *received) override;
    FT_STATUS FT_Write(FT_HANDLE handle, const void *buffer, DWORD toWrite, DWORD *written) override;
    FT_STATUS FT_SetBaudRate(FT_HANDLE handle, DWORD baud) override;
    FT_STATUS FT_SetTimeouts(FT_HANDLE handle, DWORD readMs, DWORD writeMs) override;
    FT_STATUS FT_SetRts(FT_HANDLE handle) override;
    FT_STATUS FT_ClrRts(FT_HANDLE handle) override;
    FT_STATUS FT_Purge(FT_HANDLE handle, DWORD mask) override;

    // The port's object belongs to the thread that makes the calls; called from the
    // thread that has it now.
    void moveToThread(QThread *thread) { m_terminal->moveToThread(thread); }

    SerialOpenError lastOpenError() const { return m_lastError; }
    // The port the last failed open was about (empty when none was found).
    QString lastOpenPort() const { return m_lastErrorPort; }
    // The system's wording of the last open failure, for a support trace.
    QString lastOpenErrorDetail() const { return m_lastErrorDetail; }

    static constexpr DWORD DefaultTimeoutMs = 500;
    static constexpr DWORD DefaultBaudRate = 9600;

private:
    bool isOpen(FT_HANDLE handle) const;
    FT_STATUS failOpen(SerialOpenError why, const QString &port, const QString &detail);
    FT_STATUS setRts(FT_HANDLE handle, bool on);
    void letGo();

    QString m_fixedPath;
    std::unique_ptr<SerialTerminal> m_terminal;
    QString m_portPath;    // the port the terminal holds open
    DWORD m_baud = DefaultBaudRate;
    quintptr m_handle = 0; // non-zero while an exchange has the cable; changes with every open
    quintptr m_generation = 0;
    DWORD m_readTimeoutMs = DefaultTimeoutMs;
    DWORD m_writeTimeoutMs = DefaultTimeoutMs;
    // The RTS line as the program last set it; not set until then, as the chip starts.
    bool m_rts = false;

    SerialOpenError m_lastError = SerialOpenError::None;
    QString m_lastErrorPort;
    QString m_lastErrorDetail;
};
