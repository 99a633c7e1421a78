#pragma once
#include <QString>
#include <memory>

class QSerialPort;
class QThread;

// Why an open of the serial backend failed, for the window or the command line to
// explain it. NoPermission is the one the installer can fix himself.
enum class SerialOpenError {
    None,
    NotFound,     // no port with the description, or the named port does not exist
    NoPermission, // the port exists but this user may not open it
    Busy,         // the port is held by another program
    Other,
};

// The operating system's side of the serial backend: finding the cable's port and the
// one port it holds open. The backend speaks the cable's protocol on top of it; tests
// put a recording stand-in here to see what reaches the modem lines.
class SerialTerminal
{
public:
    enum class Line {
        Set,          // the line follows the request
        NoModemLines, // the port has none (a pseudo-terminal): nothing to set
        Failed,
    };

    virtual ~SerialTerminal() = default;

    // The port of the attached cable whose USB product string is `description`; empty
    // when none is attached.
    virtual QString find(const QString &description) = 0;
    // Whether a port named on the command line is there now.
    virtual bool exists(const QString &path) = 0;

    // Opens `path` at 9600 baud, 8 data bits, no parity, one stop bit, no flow control,
    // and so that a later close leaves the modem lines as they are. The operating system
    // may raise DTR and RTS while opening.
    virtual SerialOpenError open(const QString &path, QString *detail) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // False once the device behind the open port has gone (unplugged, hung up).
    virtual bool healthy() = 0;

    virtual bool setBaudRate(qint32 baud) = 0;
    virtual Line setRequestToSend(bool on) = 0;
    // Up to `max` bytes: those waiting, or else the first that arrive within `waitMs`.
    // 0 when none came in that time (it has then passed), -1 on an error of the port.
    virtual qint64 read(char *dst, qint64 max, int waitMs) = 0;
    // Sends `n` bytes, waiting up to `waitMs` for them to leave; the count that left,
    // -1 on an error of the port.
    virtual qint64 write(const char *src, qint64 n, int waitMs) = 0;
    // Drops what waits to be read (input) and what waits to be sent (output).
    virtual bool purge(bool input, bool output) = 0;
    // Hands the port to the thread that will use it, from the thread that has it now.
    virtual void moveToThread(QThread *) {}

    // The system's own: Qt SerialPort, with the cable found through sysfs on Linux.
    static std::unique_ptr<SerialTerminal> system();
};

// The port ("/dev/ttyUSBn") of the usb-serial device under the sysfs tree at `sysRoot`
// whose USB product string is `description`; empty when there is none.
QString findOnUsbSerialBus(const QString &sysRoot, const QString &description);
