/*
 * Tests the USB monitor and its presentation against a simulated unit. Each test builds a
 * Stanowisko whose SimFtdi and MonitorUSB share one SimulatedUnit and one VirtualClock, then
 * drives monitor ticks or the RTS functions. It checks the raw Wynik_Tiku_USB against the view
 * Widok_Tiku builds from it. Rows cover the version query on attachment and re-attachment, the
 * listening read with its memo lines, error texts and RTS button captions. Every path ends with
 * the device handle closed again.
 */
#include "lang/Teksty_WJ.h"
#include "link/Kabel_USB.h"
#include "link/MonitorUSB.h"
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "present/LinkPresentation.h"
#include "present/USB_Test_Widok.h"
#include <QtTest>

namespace {
// Members initialise in declaration order, so unit and clock must stay above api and monitor,
// which take references to them.
struct Stanowisko
{
    SimulatedUnit unit;
    VirtualClock clock;
    SimFtdi api{unit, clock};
    MonitorUSB monitor{api, clock};
};

// Expected version line: text 772, the decimal answer, then 39 spaces. For v = 39 this gives
// WJ(772) + "39" + 39 blanks.
QString tekstWersji(int v) { return WJ(772) + QString::number(v) + QString(39, QLatin1Char(' ')); }
}

class TestMonitorUSB : public QObject
{
    Q_OBJECT
private slots:
    // Loads the WJ texts once before any row, since every expected caption below is compared
    // through WJ.
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }
    void pierwszyTik_data();
    void pierwszyTik();
    void odlaczenieIPonownePodlaczenie();
    void nasluchiwanie_data();
    void nasluchiwanie();
    void tekstBledu_data();
    void tekstBledu();
    void rts_data();
    void rts();
};

// First tick of an attachment, then a second one that must not ask again.
void TestMonitorUSB::pierwszyTik_data()
{
    QTest::addColumn<bool>("kabel");
    QTest::addColumn<bool>("milczy");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<int>("odpowiedz");  // -1: not asked
    QTest::addColumn<int>("nrWersji");
    QTest::addColumn<int>("pytan");

    // Without a cable nothing is asked, so the answer stays -1 and the view paints text 773.
    QTest::newRow("no cable") << false << false << 0x27 << -1 << 773 << 0;
    QTest::newRow("cable and 0x27") << true << false << 0x27 << 39 << 772 << 1;
    QTest::newRow("cable and 0x28") << true << false << 0x28 << 40 << 772 << 1;
    // The answer 0x29 is still reported, but the view shows text 773 rather than a version line.
    QTest::newRow("cable and 0x29") << true << false << 0x29 << 0x29 << 773 << 1;
    // A silent unit is asked four times and reported as 0. The view falls back to text 773.
    QTest::newRow("cable, unit silent") << true << true << 0x27 << 0 << 773 << 4;
}

void TestMonitorUSB::pierwszyTik()
{
    QFETCH(bool, kabel);
    QFETCH(bool, milczy);
    QFETCH(int, wersja);
    QFETCH(int, odpowiedz);
    QFETCH(int, nrWersji);
    QFETCH(int, pytan);

    Stanowisko s;
    // Version, fault and cable are set before the first tick, which is the one that opens and
    // asks.
    s.unit.setVersion(quint8(wersja));
    s.unit.faults().silent = milczy;
    if (!kabel)
        s.unit.unplug();

    const Wynik_Tiku_USB w = s.monitor.tick();
    const Widok_Tiku_USB v = Widok_Tiku(w);
    QCOMPARE(w.polaczenie, kabel);
    QCOMPARE(s.monitor.Polaczenie_USB(), kabel);
    QCOMPARE(v.lampka, kabel ? Lampka_Zielona : Lampka_Czerwona);
    QCOMPARE(v.tekstPolaczenia, WJ(kabel ? 770 : 771));
    QVERIFY(w.malujWersje);
    QVERIFY(v.malujWersje);
    // Only rows whose nrWersji is 772 expect the padded version line; the others expect text 773.
    QCOMPARE(v.tekstWersji, nrWersji == 772 ? tekstWersji(odpowiedz) : WJ(773));
    QCOMPARE(w.odpowiedzWersji, odpowiedz);
    QVERIFY(w.odebrane.isEmpty());
    QCOMPARE(s.unit.versionQueries(), pytan);
    // The handle opened for the query must be closed again by the time tick returns.
    QVERIFY(!s.api.isOpen());

    const Wynik_Tiku_USB drugi = s.monitor.tick();
    QCOMPARE(drugi.polaczenie, kabel);
    QCOMPARE(Widok_Tiku(drugi).tekstPolaczenia, WJ(kabel ? 770 : 771));
    // Once per attachment, whatever the answer; without the cable 773 is painted each tick.
    QCOMPARE(drugi.malujWersje, !kabel);
    QCOMPARE(drugi.odpowiedzWersji, -1);
    // An unchanged query count proves the second tick did not ask again.
    QCOMPARE(s.unit.versionQueries(), pytan);
}

void TestMonitorUSB::odlaczenieIPonownePodlaczenie()
{
    Stanowisko s;
    // The default unit answers 39 on the first tick.
    QCOMPARE(s.monitor.tick().odpowiedzWersji, 39);
    QVERIFY(s.monitor.Wersja_Odczytana());

    s.unit.unplug();
    const Wynik_Tiku_USB bez = s.monitor.tick();
    QCOMPARE(Widok_Tiku(bez).lampka, Lampka_Czerwona);
    QVERIFY(!s.monitor.Polaczenie_USB());
    // Unplugging clears Wersja_Odczytana, which is what makes the next attachment ask again.
    QVERIFY(!s.monitor.Wersja_Odczytana());

    s.unit.plugIn();
    const Wynik_Tiku_USB znow = s.monitor.tick();
    QCOMPARE(Widok_Tiku(znow).lampka, Lampka_Zielona);
    QCOMPARE(znow.odpowiedzWersji, 39);
    QCOMPARE(Widok_Tiku(znow).tekstWersji, tekstWersji(39));
    // One query per attachment: two attachments, two queries.
    QCOMPARE(s.unit.versionQueries(), 2);
}

void TestMonitorUSB::nasluchiwanie_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("linia");  // empty: no memo lines

    QTest::newRow("65 66") << QByteArray("AB") << QStringLiteral("Char: AB    Int.: 65 66    Hex: 41 42 ");
    // A zero byte prints as a blank in the Char column but as 0 and 00 in the other two.
    QTest::newRow("byte 0 as a blank") << QByteArray("\0A", 2) << QStringLiteral("Char:  A    Int.: 0 65    Hex: 00 41 ");
    // No bytes sent: nothing is received and the memo lines are not checked.
    QTest::newRow("silent") << QByteArray() << QString();
}

void TestMonitorUSB::nasluchiwanie()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, linia);

    Stanowisko s;
    // The first tick spends the attachment's version query, so the listening tick that follows
    // reads only the unsolicited bytes.
    s.monitor.tick();
    s.monitor.setNasluchiwanie_USB(true);
    if (!bajty.isEmpty())
        s.unit.sendUnsolicited(bajty, s.clock.nowMs());
    // Fewer than 33 bytes: the listening read ends with its time-out.
    const qint64 start = s.clock.nowMs();
    const Wynik_Tiku_USB w = s.monitor.tick();
    // The virtual clock advances by exactly the read time-out, so the difference is exact.
    QCOMPARE(s.clock.nowMs() - start, qint64(Czas_Odczytu_USB_ms));
    QCOMPARE(w.odebrane, bajty);
    if (!linia.isEmpty()) {
        const Wpis_USB_Test wpis{Wpis_USB_Test::Naglowek::Odebrane, 0, 0, w.odebrane, {}};
        // A fixed time stamp keeps the header line stable. The expected lines are the header, the
        // data line and a trailing empty string.
        QCOMPARE(Linie_Wpisu_USB_Test(wpis, QTime(23, 59, 59, 999)),
                 (QStringList{QStringLiteral("23:59:59.999  Received from the device:"), linia, QString()}));
    }
    QCOMPARE(Widok_Tiku(w).lampka, Lampka_Zielona);
}

void TestMonitorUSB::tekstBledu_data()
{
    QTest::addColumn<uint>("status");
    QTest::addColumn<QString>("tekst");
    // Status 0 gives no text at all; an unlisted status such as 7 falls back to the function name
    // and "status N".
    QTest::newRow("0") << 0u << QString();
    QTest::newRow("1") << 1u << QStringLiteral("FT_Close - Invalid Handle...");
    QTest::newRow("6") << 6u << QStringLiteral("FT_Close - Invalid Parameter ...");
    QTest::newRow("7") << 7u << QStringLiteral("FT_Close - status 7");
}

void TestMonitorUSB::tekstBledu()
{
    QFETCH(uint, status);
    QFETCH(QString, tekst);
    QCOMPARE(Tekst_Bledu_USB(QStringLiteral("FT_Close"), status), tekst);
}

void TestMonitorUSB::rts_data()
{
    QTest::addColumn<bool>("ustaw");
    QTest::addColumn<bool>("polaczenie");
    QTest::addColumn<bool>("kabel");
    QTest::addColumn<bool>("zmiana");
    QTest::addColumn<QString>("wlacz");
    QTest::addColumn<QString>("wylacz");
    QTest::addColumn<QStringList>("bledy");

    // Captions expected when the call changed nothing.
    const QString start1 = QStringLiteral("Ustaw RTS"), start2 = QStringLiteral("Wyłącz RTS");
    const QStringList brak;
    QTest::newRow("set") << true << true << true << true << QStringLiteral("RTS ustawiony") << QStringLiteral("Kasuj RTS") << brak;
    QTest::newRow("clear") << false << true << true << true << QStringLiteral("Ustaw RTS") << QStringLiteral("RTS skasowany") << brak;
    // Without a connection there is no change and no error list.
    QTest::newRow("set, no connection") << true << false << true << false << start1 << start2 << brak;
    // The cable is unplugged, so opening fails and the open call's error text is returned.
    QTest::newRow("set, open fails")
        << true << true << false << false << start1 << start2
        << QStringList{QStringLiteral("Open_USB_Device_By_Device_Description - Device Not Found....")};
}

void TestMonitorUSB::rts()
{
    QFETCH(bool, ustaw);
    QFETCH(bool, polaczenie);
    QFETCH(bool, kabel);
    QFETCH(bool, zmiana);
    QFETCH(QString, wlacz);
    QFETCH(QString, wylacz);
    QFETCH(QStringList, bledy);

    Stanowisko s;
    // The line starts opposite to the requested state, so a successful call must flip it and add
    // exactly one to rtsChanges.
    s.unit.setRts(!ustaw, 0);
    const int zmianPrzed = s.unit.rtsChanges();
    if (!kabel)
        s.unit.unplug();
    const Stan_RTS poczatek = Stan_RTS::Poczatkowy;
    const Wynik_RTS w = ustaw ? Ustaw_RTS(s.api, polaczenie, poczatek) : Kasuj_RTS(s.api, polaczenie, poczatek);
    const Przyciski_RTS przyciski = Przyciski_RTS_Dla(w.stan);
    QCOMPARE(w.zmiana, zmiana);
    QCOMPARE(przyciski.wlaczRTS, wlacz);
    QCOMPARE(przyciski.wylaczRTS, wylacz);
    // When nothing changed both buttons stay enabled. After a change only the button for the
    // opposite action is enabled.
    QCOMPARE(przyciski.wlaczRTSEnabled, zmiana ? !ustaw : true);
    QCOMPARE(przyciski.wylaczRTSEnabled, zmiana ? ustaw : true);
    QCOMPARE(w.stan == Stan_RTS::Ustawiony, zmiana && ustaw);
    QCOMPARE(w.bledy, bledy);
    QCOMPARE(s.unit.rts(), zmiana ? ustaw : !ustaw);
    QCOMPARE(s.unit.rtsChanges(), zmianPrzed + (zmiana ? 1 : 0));
    QVERIFY(!s.api.isOpen());
}

QTEST_GUILESS_MAIN(TestMonitorUSB)
#include "tst_monitor_usb.moc"
