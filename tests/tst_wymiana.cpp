/*
 * Tests Wymiana's exchanges with the unit over a simulated FTDI cable: SimulatedUnit holds the
 * unit's image and answers frames, SimFtdi carries bytes between it and the program on a
 * VirtualClock, and Otworz_Kabel_USB must open the handle before any exchange. Each wymiany row
 * runs one exchange under a set of SimFaults and checks its result, every byte the unit received
 * and, where given, the virtual time taken. Further tests pin down the three-byte command frame,
 * the closing command that reads nothing, and the dropping of stale queued bytes before a frame.
 */
#include "link/Kabel_USB.h"
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "link/Wymiana.h"
#include <QtTest>

// Registered so these types can serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(SimFaults)
Q_DECLARE_METATYPE(SimFtdi::Delivery)

namespace {
// Unit and program with different contents, so a copied block is unmistakable.
struct Stanowisko
{
    SimulatedUnit unit;
    VirtualClock clock;
    // Built on the unit and the clock declared above it, which are constructed first because
    // members are initialised in declaration order.
    SimFtdi api{unit, clock};
    // Set by Otworz_Kabel_USB; every exchange goes through it after that.
    FT_HANDLE uchwyt = nullptr;
    Dane_Podstawowe dane;

    Stanowisko()
    {
        // Image byte i holds i*7+3 cut to a byte, so byte 3 is 24, while program byte nr holds
        // 0xA0 ^ nr, so nr 4 is 0xA4.
        for (int i = 0; i < 256; ++i)
            unit.image()[size_t(i)] = quint8(i * 7 + 3);
        for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
            dane[nr] = quint8(0xA0 ^ nr);
    }
};

QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// One exchange by name, its result as text.
QString wykonaj(Stanowisko &s, const QString &op, int blok)
{
    // A new Wymiana on the station's handle for each exchange; any op other than version, password
    // or read is taken as a write.
    Wymiana w(s.api, s.clock, s.uchwyt);
    if (op == "version")
        return QString::number(w.D1_Odczytaj_Numer_wersji());
    if (op == "password")
        return w.D1_Odczytaj_Haslo_Instalatora();
    if (op == "read")
        return QString::number(w.D1_Odczytaj_Osiem_Bajtow(blok, s.dane));
    return QString::number(w.D1_Zapisz_Osiem_Bajtow(blok, s.dane));
}
// The eight program bytes of block n, as blok(n) points to them.
QByteArray blokDanych(const Dane_Podstawowe &d, int n) { return QByteArray(reinterpret_cast<const char *>(d.blok(n)), 8); }
// Block n of the unit is image bytes 8n to 8n+7, so block 31 is bytes 248 to 255.
QByteArray blokJednostki(const SimulatedUnit &u, int n) { return u.imageBytes().mid(8 * n, 8); }
}

class TestWymiana : public QObject
{
    Q_OBJECT
private slots:
    void wymiany_data();
    void wymiany();
    void zakonczenieZapisu();
    void ramkaRozkazu_data();
    void ramkaRozkazu();
    void zalegleBajtyPorzucone_data();
    void zalegleBajtyPorzucone();
};

void TestWymiana::wymiany_data()
{
    QTest::addColumn<SimFtdi::Delivery>("dostawa");
    QTest::addColumn<int>("odstep");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("blok");
    QTest::addColumn<SimFaults>("usterki");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<QString>("wynik");
    QTest::addColumn<QByteArray>("ruch");  // every byte the unit received
    QTest::addColumn<int>("minMs");        // -1: time not checked
    QTest::addColumn<int>("maxMs");

    // Expected frames: the version query 1F 01 21, a read of block 3 55 03 59, and the write
    // header for block 2 56 02 59; the third byte is the first two summed plus one, e.g. 0x55 +
    // 0x03 + 1 = 0x59.
    const QByteArray v = hex("1f0121");
    const QByteArray r3 = hex("550359");
    const QByteArray w2 = hex("560259");
    // Builds a SimFaults from its defaults with one setter lambda applied.
    auto faults = [](auto set) { SimFaults f; set(f); return f; };
    const SimFaults none;

    struct Row
    {
        const char *name;
        QString op;
        int blok;
        SimFaults f;
        int wersja;
        QString wynik;
        QByteArray ruch;
        int minMs, maxMs;
    };
    // Write rows with an empty ruch get their expected traffic filled in by wymiany from the
    // block's data.
    const Row rows[] = {
        {"version on the 4th attempt", "version", 0, faults([](SimFaults &f) { f.versionFromAttempt = 4; }), 0x27, "39", v.repeated(4), 1500, 2100},
        {"version 0x00 is no answer, four attempts", "version", 0, none, 0x00, "0", v.repeated(4), -1, -1},
        {"version silent: about 2 s", "version", 0, faults([](SimFaults &f) { f.silent = true; }), 0x27, "0", v.repeated(4), 2040, 2040},
        {"late version byte read by the next attempt", "version", 0, faults([](SimFaults &f) { f.lateMs = 600; f.lateReplies = 1; }), 0x28, "40", v.repeated(2), -1, -1},
        {"bad ninth byte four times", "read", 3, faults([](SimFaults &f) { f.badNinthByteAnswers = 4; f.badNinthByte = 0xFE; }), 0x27, "0", r3.repeated(4), -1, -1},
        {"bad ninth byte three times, fourth good", "read", 3, faults([](SimFaults &f) { f.badNinthByteAnswers = 3; }), 0x27, "1", r3.repeated(4), -1, -1},
        {"block 31", "read", 31, none, 0x27, "1", hex("551f75"), -1, -1},
        {"block read silent: about 2 s", "read", 3, faults([](SimFaults &f) { f.silent = true; }), 0x27, "0", r3.repeated(4), 2012, 2012},
        {"late block answer read by the next attempt", "read", 3, faults([](SimFaults &f) { f.lateMs = 600; f.lateReplies = 1; }), 0x27, "1", r3.repeated(2), -1, -1},
        {"cable out before the first frame", "read", 3, faults([](SimFaults &f) { f.unplugAtFrame = 1; }), 0x27, "0", QByteArray(), -1, -1},
        {"password", "password", 0, none, 0x28, "1227", hex("557dd3"), -1, -1},
        {"password silent", "password", 0, faults([](SimFaults &f) { f.silent = true; }), 0x28, "----", hex("557dd3").repeated(4), 2012, 2012},
        {"block 0 write", "write", 0, none, 0x27, "1", QByteArray(), -1, -1},
        {"data ack on the fifth byte", "write", 2, faults([](SimFaults &f) { f.dataAckAfterBytes = 4; }), 0x27, "1", QByteArray(), -1, -1},
        {"data ack on the twelfth byte", "write", 2, faults([](SimFaults &f) { f.dataAckAfterBytes = 11; }), 0x27, "1", QByteArray(), -1, -1},
        {"data ack after twelve other bytes", "write", 2, faults([](SimFaults &f) { f.dataAckAfterBytes = 12; }), 0x27, "0", QByteArray(), -1, -1},
        {"data ack never: about 6 s", "write", 2, faults([](SimFaults &f) { f.dataAckAfterBytes = -1; }), 0x27, "0", QByteArray(), 6220, 6300},
        {"header unanswered: no data sent", "write", 2, faults([](SimFaults &f) { f.silentFromBlock = 2; }), 0x27, "0", w2.repeated(4), 2012, 2012},
    };
    // Every row runs under each of the three ways SimFtdi delivers bytes, each with its own gap,
    // which gives 18 x 3 = 54 rows.
    const struct { const char *name; SimFtdi::Delivery d; int gap; } deliveries[] = {
        {"whole", SimFtdi::Delivery::Whole, 0},
        {"split", SimFtdi::Delivery::Split, 3},
        {"glued", SimFtdi::Delivery::Glued, 40},
    };
    for (const auto &d : deliveries) {
        for (const Row &r : rows) {
            QTest::addRow("%s / %s", r.name, d.name)
                << d.d << d.gap << r.op << r.blok << r.f << r.wersja << r.wynik << r.ruch << r.minMs << r.maxMs;
        }
    }
}

void TestWymiana::wymiany()
{
    QFETCH(SimFtdi::Delivery, dostawa);
    QFETCH(int, odstep);
    QFETCH(QString, op);
    QFETCH(int, blok);
    QFETCH(SimFaults, usterki);
    QFETCH(int, wersja);
    QFETCH(QString, wynik);
    QFETCH(QByteArray, ruch);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);

    Stanowisko s;
    s.api.setDelivery(dostawa, odstep);
    // The version byte is returned as a number: 0x27 reads as 39 and 0x28 as 40.
    s.unit.setVersion(quint8(wersja));
    // The password's halves as the unit's image holds them (bytes 238 and 239).
    s.unit.image()[237] = 0x8C;
    s.unit.image()[238] = 0x7F;
    QCOMPARE(Otworz_Kabel_USB(s.api, s.uchwyt), FT_OK);
    // The faults are installed only after the cable is open, so they cannot affect the opening.
    s.unit.setFaults(usterki);

    const Dane_Podstawowe przed = s.dane;
    const QByteArray jednostkaPrzed = s.unit.imageBytes();
    // Time is measured on the virtual clock, which is why the silent rows can demand an exact 2040
    // or 2012 ms.
    const qint64 start = s.clock.nowMs();
    const QString wynikTekst = wykonaj(s, op, blok);
    const qint64 czas = s.clock.nowMs() - start;

    QCOMPARE(wynikTekst, wynik);
    if (op == "write") {
        // Headers until one is acknowledged, then the block's data once.
        if (ruch.isEmpty()) {
            // Write header: 56, the block, their sum plus one.
            const char naglowek[3] = {char(0x56), char(blok), char(0x56 + blok + 1)};
            // Block 2 gives 56 02 59 followed by its eight bytes; the header-unanswered row keeps
            // its given traffic of four headers and no data, because its ruch is not empty.
            ruch = QByteArray(naglowek, 3) + blokDanych(przed, blok);
        }
        QCOMPARE(s.dane, przed);  // a write never changes the image
        if (wynik == "1") {
            QCOMPARE(blokJednostki(s.unit, blok), blokDanych(przed, blok));
        }
    }
    // Compared as spaced hex, so a mismatch prints readable bytes.
    QCOMPARE(s.unit.receivedData().toHex(' '), ruch.toHex(' '));

    if (op == "read") {
        Dane_Podstawowe oczekiwane = przed;
        // A successful read copies exactly the block's eight image bytes into the program, and a
        // failed one leaves the program untouched.
        if (wynik == "1")
            std::copy_n(s.unit.image().begin() + 8 * blok, 8, oczekiwane.blok(blok));
        QCOMPARE(s.dane, oczekiwane);
        // Checked again by number: program bytes 249 to 256 equal image bytes 248 to 255, so
        // program nr maps to image index nr - 1.
        if (blok == 31 && wynik == "1") {
            for (int nr = 249; nr <= 256; ++nr)
                QCOMPARE(s.dane[nr], quint8(jednostkaPrzed[nr - 1]));
        }
    }
    if (minMs >= 0) {
        // Only for rows that give bounds; the elapsed time is printed on failure.
        QVERIFY2(czas >= minMs && czas <= maxMs, qPrintable(QString::number(czas)));
    }
}

void TestWymiana::ramkaRozkazu_data()
{
    QTest::addColumn<int>("rozkaz");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QByteArray>("ramka");
    QTest::newRow("block 0 write header") << 0x56 << 0 << hex("560057");
    QTest::newRow("block 31 read") << 0x55 << 31 << hex("551f75");
    QTest::newRow("version query") << 0x1F << 1 << hex("1f0121");
    QTest::newRow("password block") << 0x55 << 125 << hex("557dd3");
    QTest::newRow("closing command") << 0x22 << 1 << hex("220124");
    // 0xFF + 0x00 + 1 = 0x100 keeps only its low byte, 00.
    QTest::newRow("sum wraps") << 0xFF << 0x00 << hex("ff0000");
}

// The three bytes of a command frame, as literal bytes.
void TestWymiana::ramkaRozkazu()
{
    QFETCH(int, rozkaz);
    QFETCH(int, argument);
    QFETCH(QByteArray, ramka);
    const auto r = Ramka_Rozkazu(quint8(rozkaz), quint8(argument));
    // Only the frame's first three bytes are compared, as hex.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.data()), 3).toHex(' '), ramka.toHex(' '));
}

void TestWymiana::zakonczenieZapisu()
{
    Stanowisko s;
    QCOMPARE(Otworz_Kabel_USB(s.api, s.uchwyt), FT_OK);
    // A byte 0x41 from the unit, waiting since time 0.
    s.unit.sendUnsolicited(hex("41"), 0);
    Wymiana(s.api, s.clock, s.uchwyt).D1_Zakoncz_Zapis();
    QCOMPARE(s.unit.receivedData().toHex(), QByteArray("220124"));
    // Nothing is read: the clock stands and the queued byte stays for the next reader.
    QCOMPARE(s.clock.nowMs(), 0);
    QCOMPARE(s.api.queued(), 1);
}

void TestWymiana::zalegleBajtyPorzucone_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QByteArray>("zalegle");  // waiting in the queue before the exchange
    QTest::addColumn<QString>("wynik");
    // Each of these, taken as the answer, would pass as one: a version byte, a block
    // answer ending in the acknowledgement, a header acknowledgement.
    QTest::newRow("version after a stray 0x29") << "version" << hex("29") << "40";
    QTest::newRow("block read after a stale block answer") << "read" << hex("0102030405060708fd") << "1";
    QTest::newRow("password after a stale block answer") << "password" << hex("0000000000030400fd") << "1227";
    QTest::newRow("header after a stale acknowledgement") << "write" << hex("fd") << "1";
}

// Bytes that came after their exchange gave up are dropped before the next frame, so
// the answer read is the one to that frame.
void TestWymiana::zalegleBajtyPorzucone()
{
    QFETCH(QString, op);
    QFETCH(QByteArray, zalegle);
    QFETCH(QString, wynik);

    Stanowisko s;
    s.unit.setVersion(0x28);
    // The password's halves as the unit's image holds them (bytes 238 and 239).
    s.unit.image()[237] = 0x8C;
    s.unit.image()[238] = 0x7F;
    QCOMPARE(Otworz_Kabel_USB(s.api, s.uchwyt), FT_OK);
    s.unit.sendUnsolicited(zalegle, 0);
    // They have all arrived and wait in the queue.
    s.clock.advanceMs(zalegle.size() * SimFtdi::ByteMs);
    // Block 3 is used for the stale read and write rows.
    const int blok = 3;
    const Dane_Podstawowe przed = s.dane;
    QCOMPARE(wykonaj(s, op, blok), wynik);
    if (op == "read")
        QCOMPARE(blokDanych(s.dane, blok), blokJednostki(s.unit, blok));
    if (op == "write")
        QCOMPARE(blokJednostki(s.unit, blok), blokDanych(przed, blok));
    // One frame each: the stale bytes cost not even a retry.
    QCOMPARE(int(s.unit.frames().size()), 1);
    QCOMPARE(s.api.queued(), 0);
}

QTEST_GUILESS_MAIN(TestWymiana)
#include "tst_wymiana.moc"
