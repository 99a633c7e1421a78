#include "link/SerialTerminal.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/serial.h>
#endif

namespace {

// On Linux the cable's chip sits on the usb-serial bus; its ports there are a handful
// at most, where the whole tty class of a laptop is some seventy ports. An empty
// result with `*usable` true is an answer: no such cable is attached.
QString findOnLinux(const QString &description, bool *usable)
{
    *usable = false;
#ifdef Q_OS_LINUX
    static const bool sysfs = QFileInfo::exists(QStringLiteral("/sys/class/tty"));
    if (!sysfs)
        return QString();
    *usable = true;
    return findOnUsbSerialBus(QStringLiteral("/sys"), description);
#else
    Q_UNUSED(description);
    return QString();
#endif
}

// Qt reports a port held by another program (busy, or locked) as a permission error
// too; only a port this user may not read and write is a matter of group rights.
bool lacksPermission(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray p = QFile::encodeName(path);
    return ::access(p.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM);
#else
    Q_UNUSED(path);
    return true;
#endif
}

#ifdef Q_OS_UNIX
// No hang-up on the last close, so the modem lines stay as the program set them; and
// no software flow control, so that the settings the port keeps for its next open
// never let a stray 0x13 from the unit pause the sending.
void keepLinesOnClose(int fd)
{
    termios t;
    if (fd < 0 || ::tcgetattr(fd, &t) != 0)
        return;
    t.c_cflag &= ~tcflag_t(HUPCL);
    t.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    ::tcsetattr(fd, TCSANOW, &t);
}
#endif

class SystemSerialTerminal final : public SerialTerminal
{
public:
    ~SystemSerialTerminal() override { close(); }

    QString find(const QString &description) override
    {
        bool usable = false;
        const QString found = findOnLinux(description, &usable);
        if (usable)
            return found;
        const auto ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : ports)
            if (info.description() == description)
                return info.systemLocation();
        return QString();
    }

    bool exists(const QString &path) override { return QFileInfo::exists(path); }

    SerialOpenError open(const QString &path, QString *detail) override
    {
        m_port.setPortName(path);
        m_port.setBaudRate(9600);
        m_port.setDataBits(QSerialPort::Data8);
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        if (!m_port.open(QIODevice::ReadWrite)) {
            const QSerialPort::SerialPortError err = m_port.error();
            if (detail)
                *detail = m_port.errorString();
            m_port.clearError();
            switch (err) {
            case QSerialPort::DeviceNotFoundError:
                return SerialOpenError::NotFound;
            case QSerialPort::PermissionError:
                return lacksPermission(path) ? SerialOpenError::NoPermission : SerialOpenError::Busy;
            default:
                return QFileInfo::exists(path) ? SerialOpenError::Other : SerialOpenError::NotFound;
            }
        }
        setLowLatency();
#ifdef Q_OS_UNIX
        keepLinesOnClose(static_cast<int>(m_port.handle()));
#endif
        m_port.clearError();
        return SerialOpenError::None;
    }

    void close() override
    {
        if (!m_port.isOpen())
            return;
#ifdef Q_OS_UNIX
        // Qt puts back the settings it found, hang-up on close included; a second
        // descriptor keeps the port open past that, to take them off again before the
        // last close.
        const int fd = static_cast<int>(m_port.handle());
        const int keep = fd >= 0 ? ::dup(fd) : -1;
#endif
        m_port.close();
        m_port.clearError();
#ifdef Q_OS_UNIX
        if (keep >= 0) {
            keepLinesOnClose(keep);
            ::close(keep);
        }
#endif
    }

    bool isOpen() const override { return m_port.isOpen(); }

    bool healthy() override
    {
        if (!m_port.isOpen())
            return false;
#ifdef Q_OS_UNIX
        pollfd p{static_cast<int>(m_port.handle()), POLLIN, 0};
        if (::poll(&p, 1, 0) < 0)
            return errno == EINTR;
        return !(p.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
        return m_port.error() != QSerialPort::ResourceError;
#endif
    }

    bool setBaudRate(qint32 baud) override
    {
        const bool ok = m_port.setBaudRate(baud);
        m_port.clearError();
        return ok;
    }

    Line setRequestToSend(bool on) override
    {
        if (!hasModemLines())
            return Line::NoModemLines;
        const bool ok = m_port.setRequestToSend(on);
        m_port.clearError();
        return ok ? Line::Set : Line::Failed;
    }

    qint64 read(char *dst, qint64 max, int waitMs) override
    {
        const QDeadlineTimer deadline(waitMs);
        for (;;) {
            const qint64 n = m_port.read(dst, max);
            const qint64 remaining = deadline.remainingTime();
            if (n != 0 || remaining <= 0)
                return n;
            if (!m_port.waitForReadyRead(static_cast<int>(remaining))) {
                const QSerialPort::SerialPortError err = m_port.error();
                m_port.clearError();
                if (err != QSerialPort::TimeoutError && err != QSerialPort::NoError)
                    return -1;
            }
        }
    }

    qint64 write(const char *src, qint64 n, int waitMs) override
    {
        const qint64 before = m_port.bytesToWrite();
        if (m_port.write(src, n) != n) {
            m_port.clearError();
            return -1;
        }
        const QDeadlineTimer deadline(waitMs);
        while (m_port.bytesToWrite() > 0) {
            const qint64 remaining = deadline.remainingTime();
            if (remaining <= 0 || !m_port.waitForBytesWritten(static_cast<int>(remaining))) {
                if (deadline.hasExpired() || m_port.error() != QSerialPort::TimeoutError)
                    break;
            }
        }
        m_port.clearError();
        const qint64 left = qMax<qint64>(0, m_port.bytesToWrite() - before);
        return n - qMin(left, n);
    }

    bool purge(bool input, bool output) override
    {
        QSerialPort::Directions d;
        if (input)
            d |= QSerialPort::Input;
        if (output)
            d |= QSerialPort::Output;
        const bool ok = !d || m_port.clear(d);
        m_port.clearError();
        return ok;
    }

private:
    // The chip waits up to 16 ms before handing over a short reply unless the port is
    // in low-latency mode; with 33 exchanges a read run would pay that each time. A
    // port that is no real serial line (a pseudo-terminal) refuses, which is harmless.
    void setLowLatency()
    {
#ifdef Q_OS_LINUX
        const int fd = static_cast<int>(m_port.handle());
        serial_struct ss;
        std::memset(&ss, 0, sizeof ss);
        if (fd >= 0 && ::ioctl(fd, TIOCGSERIAL, &ss) == 0 && !(ss.flags & ASYNC_LOW_LATENCY)) {
            ss.flags |= ASYNC_LOW_LATENCY;
            ::ioctl(fd, TIOCSSERIAL, &ss);
        }
#endif
    }

    // A pseudo-terminal has no modem lines to set.
    bool hasModemLines()
    {
#ifdef Q_OS_UNIX
        int bits = 0;
        const int fd = static_cast<int>(m_port.handle());
        return fd < 0 || ::ioctl(fd, TIOCMGET, &bits) == 0 || (errno != ENOTTY && errno != EINVAL);
#else
        return true;
#endif
    }

    void moveToThread(QThread *thread) override { m_port.moveToThread(thread); }

    QSerialPort m_port;
};

} // namespace

QString findOnUsbSerialBus(const QString &sysRoot, const QString &description)
{
    const QDir bus(sysRoot + QStringLiteral("/bus/usb-serial/devices"));
    const QStringList ports = bus.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &port : ports) {
        // <usb device>/<interface>/ttyUSBn: the product string is the device's.
        QDir usb(QFileInfo(bus.filePath(port)).canonicalFilePath());
        if (!usb.cdUp() || !usb.cdUp())
            continue;
        QFile product(usb.filePath(QStringLiteral("product")));
        if (product.open(QIODevice::ReadOnly) && QString::fromLatin1(product.readAll()).trimmed() == description)
            return QStringLiteral("/dev/") + port;
    }
    return QString();
}

std::unique_ptr<SerialTerminal> SerialTerminal::system()
{
    return std::make_unique<SystemSerialTerminal>();
}
