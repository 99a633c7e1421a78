// The RTS line of the serial backend as the unit sees it: a stand-in for the operating
// system's terminal records every open, close and modem-line request, and raises DTR
// and RTS on each open as the kernel does.
#include "link/Kabel_USB.h"
#include "link/LinkClock.h"
#include "link/MonitorUSB.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/SerialFtdi.h"
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Port
{
    bool present = true;
    bool modemLines = true;
    bool open = false;
    bool rts = false;
    bool dtr = false;
    int opens = 0;
    QStringList requests;
    // Every frame written, with the RTS level at that moment.
    QList<QPair<QByteArray, bool>> sent;
};

class FakeTerminal final : public SerialTerminal
{
public:
    explicit FakeTerminal(Port &port) : m(port) {}

    QString find(const QString &description) override
    {
        return m.present && description == QLatin1String(Opis_Kabla_USB) ? QStringLiteral("/dev/ttyUSB0") : QString();
    }
    bool exists(const QString &) override { return m.present; }
    SerialOpenError open(const QString &path, QString *) override
    {
        if (!m.present)
            return SerialOpenError::NotFound;
        m.open = true;
        ++m.opens;
        m.rts = m.dtr = true;
        m.requests << QStringLiteral("open ") + path;
        return SerialOpenError::None;
    }
    void close() override
    {
        m.open = false;
        m.requests << QStringLiteral("close");
    }
    bool isOpen() const override { return m.open; }
    bool healthy() override { return m.present; }
    bool setBaudRate(qint32 baud) override
    {
        m.requests << QStringLiteral("baud %1").arg(baud);
        return true;
    }
    Line setRequestToSend(bool on) override
    {
        m.requests << QStringLiteral("rts %1").arg(on ? 1 : 0);
        if (!m.modemLines)
            return Line::NoModemLines;
        m.rts = on;
        return Line::Set;
    }
    // A silent unit: the read time-out passes with nothing.
    qint64 read(char *, qint64, int) override { return m.present ? 0 : -1; }
    qint64 write(const char *src, qint64 n, int) override
    {
        m.sent.append({QByteArray(src, int(n)), m.rts});
        return n;
    }

    bool purge(bool, bool) override { return true; }

private:
    Port &m;
};

const QByteArray Zapytanie_Wersji = QByteArray::fromHex("1F0121");

} // namespace

class tst_linia_rts : public QObject
{
    Q_OBJECT
private slots:
    void monitorTicksLeaveTheLine();
    void retryChangesTheLevel_data();
    void retryChangesTheLevel();
    void unplugAndPlugIn();
    void pseudoTerminalOnlyRemembers();
    void cableFoundOnTheUsbSerialBus();
};

// The port opens once for the attachment; the ticks and exchanges after it open and
// close only the handle, and the line stays where the program put it.
void tst_linia_rts::monitorTicksLeaveTheLine()
{
    Port port;
    SerialFtdi serial(QString(), std::make_unique<FakeTerminal>(port));
    VirtualClock clock;
    MonitorUSB monitor(serial, clock);
    for (int i = 0; i < 10; ++i)
        monitor.tick();
    QVERIFY(monitor.Polaczenie_USB());
    // The kernel's open raised the line; the program has not set it, so it goes down.
    QCOMPARE(port.requests, (QStringList{"open /dev/ttyUSB0", "rts 0"}));
    QCOMPARE(port.rts, false);

    const Wynik_RTS w = Ustaw_RTS(serial, true, Stan_RTS::Poczatkowy);
    QVERIFY(w.bledy.isEmpty());
    QCOMPARE(port.rts, true);
    for (int i = 0; i < 10; ++i)
        monitor.tick();
    QCOMPARE(port.requests, (QStringList{"open /dev/ttyUSB0", "rts 0", "rts 1"}));
    QCOMPARE(port.rts, true);
    QCOMPARE(port.opens, 1);
    QVERIFY(port.open);
}

void tst_linia_rts::retryChangesTheLevel_data()
{
    QTest::addColumn<bool>("rtsBefore");
    QTest::newRow("line not set: the retry sets it") << false;
    QTest::newRow("line set: the retry clears it") << true;
}

// The version queries after the retry go out at the other level.
void tst_linia_rts::retryChangesTheLevel()
{
    QFETCH(bool, rtsBefore);
    Port port;
    SerialFtdi serial(QString(), std::make_unique<FakeTerminal>(port));
    VirtualClock clock;
    MonitorUSB monitor(serial, clock);
    monitor.tick();
    Przebieg_VORU p;
    p.Polaczenie_USB = monitor.Polaczenie_USB();
    if (rtsBefore) {
        const Wynik_RTS w = Ustaw_RTS(serial, true, p.Rts);
        p.Rts = w.stan;
    }
    port.sent.clear();

    Dane_Podstawowe dane;
    const Wynik_VORU w = Odczyt_Zapis_Centrali(serial, clock).Odczytaj(dane, p);
    QCOMPARE(w.stan, Stan_VORU::Brak_Odpowiedzi);
    QVERIFY(w.rts && w.rts->bledy.isEmpty());

    QList<bool> levels;
    for (const auto &frame : port.sent) {
        QCOMPARE(frame.first, Zapytanie_Wersji);
        levels << frame.second;
    }
    QCOMPARE(levels.size(), 8);
    QCOMPARE(levels.mid(0, 4), QList<bool>(4, rtsBefore));
    QCOMPARE(levels.mid(4), QList<bool>(4, !rtsBefore));
    QCOMPARE(port.rts, !rtsBefore);
    QCOMPARE(port.opens, 1);
}

// A cable pulled out is let go; plugged in again it is opened afresh and the line goes
// back to the program's level.
void tst_linia_rts::unplugAndPlugIn()
{
    Port port;
    SerialFtdi serial(QString(), std::make_unique<FakeTerminal>(port));
    VirtualClock clock;
    MonitorUSB monitor(serial, clock);
    monitor.tick();
    Ustaw_RTS(serial, true, Stan_RTS::Poczatkowy);
    port.requests.clear();

    port.present = false;
    monitor.tick();
    QVERIFY(!monitor.Polaczenie_USB());
    QCOMPARE(port.requests, QStringList{"close"});
    QVERIFY(!port.open);

    port.present = true;
    monitor.tick();
    QVERIFY(monitor.Polaczenie_USB());
    QCOMPARE(port.requests, (QStringList{"close", "open /dev/ttyUSB0", "rts 1"}));
    QCOMPARE(port.rts, true);

    // The backend lets the port go when it ends; the line is left as it is.
    {
        Port last;
        {
            SerialFtdi s(QString(), std::make_unique<FakeTerminal>(last));
            FT_HANDLE h = nullptr;
            QCOMPARE(s.FT_OpenEx(Opis_Kabla_USB, Flagi_Otwarcia_USB, &h), FT_OK);
            QCOMPARE(s.FT_SetRts(h), FT_OK);
            QCOMPARE(s.FT_Close(h), FT_OK);
            QVERIFY(last.open);
        }
        QVERIFY(!last.open);
        QCOMPARE(last.requests.last(), QStringLiteral("close"));
    }
}

// A port without modem lines (a pseudo-terminal) takes the RTS calls without an error.
void tst_linia_rts::pseudoTerminalOnlyRemembers()
{
    Port port;
    port.modemLines = false;
    SerialFtdi serial(QStringLiteral("/dev/pts/9"), std::make_unique<FakeTerminal>(port));
    FT_HANDLE h = nullptr;
    QCOMPARE(Otworz_Kabel_USB(serial, h), FT_OK);
    QCOMPARE(serial.FT_SetRts(h), FT_OK);
    QCOMPARE(serial.FT_ClrRts(h), FT_OK);
    QCOMPARE(serial.FT_Close(h), FT_OK);
    QCOMPARE(serial.FT_SetRts(h), FT_INVALID_HANDLE);
    const Wynik_RTS w = Kasuj_RTS(serial, true, Stan_RTS::Poczatkowy);
    QVERIFY(w.bledy.isEmpty());
}

// The cable by its product string among the usb-serial ports, as sysfs lays them out.
void tst_linia_rts::cableFoundOnTheUsbSerialBus()
{
    QTemporaryDir sys;
    QVERIFY(sys.isValid());
    QDir root(sys.path());
    auto device = [&](const QString &usb, const QString &tty, const QByteArray &product) {
        const QString iface = QStringLiteral("devices/pci0000:00/usb1/%1/%1:1.0/%2").arg(usb, tty);
        QVERIFY(root.mkpath(iface));
        QFile f(root.filePath(QStringLiteral("devices/pci0000:00/usb1/%1/product").arg(usb)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(product);
        f.close();
        QVERIFY(root.mkpath(QStringLiteral("bus/usb-serial/devices")));
        QVERIFY(QFile::link(root.filePath(iface), root.filePath(QStringLiteral("bus/usb-serial/devices/") + tty)));
    };
    QCOMPARE(findOnUsbSerialBus(sys.path(), QStringLiteral("OIILML")), QString());
    device(QStringLiteral("1-1"), QStringLiteral("ttyUSB0"), "FT232R USB UART\n");
    QCOMPARE(findOnUsbSerialBus(sys.path(), QStringLiteral("OIILML")), QString());
    device(QStringLiteral("1-4"), QStringLiteral("ttyUSB3"), "OIILML\n");
    QCOMPARE(findOnUsbSerialBus(sys.path(), QStringLiteral("OIILML")), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(findOnUsbSerialBus(sys.path(), QStringLiteral("FT232R USB UART")), QStringLiteral("/dev/ttyUSB0"));
}

QTEST_GUILESS_MAIN(tst_linia_rts)
#include "tst_linia_rts.moc"
