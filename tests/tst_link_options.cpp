/*
 * Checks the shared link options end to end. parseArgs feeds an argument list through
 * addLinkOptions and readLinkOptions, and the data-driven parse and rejects slots compare either
 * the resulting LinkOptions or the error text. The remaining slots build backends with
 * LinkBackend::create, or assemble SimFtdi and TraceFtdi by hand over a SimulatedUnit, then talk
 * to them through Otworz_Kabel_USB and Wymiana. Time in those slots runs on a VirtualClock, so it
 * is counted, not waited for. vendorLibraryFailures runs its checks only where the vendor library
 * cannot be loaded.
 */
#include <QtTest>
#include "link/D2xxFtdi.h"
#include "link/Kabel_USB.h"
#include "link/LinkOptions.h"
#include "link/SimFtdi.h"
#include "link/TraceFtdi.h"
#include "link/Wymiana.h"

// The shared --link/--port/--trace/--sim-... options, the backend they build, and the
// call trace.
class tst_link_options : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void rejects_data();
    void rejects();
    void simBackendRunsOnVirtualTime();
    void vendorLibraryFailures();
    void traceLinesAndNoChange();
};

namespace {
// Parses in two stages: QCommandLineParser catches unknown or malformed options, and
// readLinkOptions then checks the values. groups limits both stages to the same option set, so an
// option outside the group fails in the first stage.
bool parseArgs(QStringList args, LinkOptions *out, QString *error, int groups = AllLinkOptions)
{
    QCommandLineParser parser;
    addLinkOptions(parser, groups);
    // QCommandLineParser::parse takes the first entry as the program name, so a dummy one goes in
    // front; without it the first real option would be swallowed.
    args.prepend(QStringLiteral("vezo"));
    if (!parser.parse(args)) {
        *error = parser.errorText();
        return false;
    }
    return readLinkOptions(parser, out, error, groups);
}
} // namespace

void tst_link_options::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("faults"); // the knobs that are not at their defaults

    // With no arguments the kind is Auto, port and trace are empty, and the version byte is 0x28.
    QTest::newRow("defaults") << QStringList() << int(LinkKind::Auto) << QString() << QString() << 0x28
                              << QString() << QString();
    QTest::newRow("serial on a named port, traced")
        << QStringList{"--link=serial", "--port", "/dev/pts/7", "--trace", "t.txt"} << int(LinkKind::Serial)
        << "/dev/pts/7" << "t.txt" << 0x28 << QString() << QString();
    QTest::newRow("d2xx") << QStringList{"--link", "D2XX"} << int(LinkKind::D2xx) << QString() << QString()
                          << 0x28 << QString() << QString();
    // Shows the decimal-to-byte mapping the parser applies: --sim-version=39 is expected to give
    // 0x27. The password stays a string, so its leading zero survives.
    QTest::newRow("sim v3.9 with password")
        << QStringList{"--link=sim", "--sim-version=39", "--sim-password=0412"} << int(LinkKind::Sim) << QString()
        << QString() << 0x27 << "0412" << QString();
    // The byte form takes a 0x prefix and overrides the default without changing the kind.
    QTest::newRow("another version byte, in hex")
        << QStringList{"--sim-version-byte=0x29"} << int(LinkKind::Auto) << QString() << QString() << 0x29
        << QString() << QString();
    // Each knob moves one field away from its SimFaults default, so every token in the expected
    // string appears. For example --sim-late=700 with --sim-late-replies=1 gives "late700x1".
    QTest::newRow("every fault knob")
        << QStringList{"--sim-silent", "--sim-needs-rts", "--sim-version-on-attempt=4", "--sim-bad-ack=-1",
                       "--sim-ack-after=4", "--sim-late=700", "--sim-late-replies=1",
                       "--sim-silent-from-block=17", "--sim-unplug-at=9"}
        << int(LinkKind::Auto) << QString() << QString() << 0x28 << QString()
        << "silent rts attempt4 bad-1 ack4 late700x1 from17 unplug9";
}

void tst_link_options::parse()
{
    QFETCH(QStringList, args);
    LinkOptions o;
    QString error;
    QVERIFY2(parseArgs(args, &o, &error), qPrintable(error));
    QTEST(int(o.kind), "kind");
    QTEST(o.port, "port");
    QTEST(o.trace, "trace");
    QTEST(int(o.sim.version), "version");
    QTEST(o.sim.password, "password");

    const SimFaults &f = o.sim.faults;
    // A default-built SimFaults is the reference, so a knob is reported only when parsing moved
    // it. The expected string for the defaults row is therefore empty.
    const SimFaults d;
    QStringList set;
    if (f.silent)
        set << QStringLiteral("silent");
    if (f.needsRtsToggle)
        set << QStringLiteral("rts");
    if (f.versionFromAttempt != d.versionFromAttempt)
        set << QStringLiteral("attempt%1").arg(f.versionFromAttempt);
    if (f.badNinthByteAnswers != d.badNinthByteAnswers)
        set << QStringLiteral("bad%1").arg(f.badNinthByteAnswers);
    if (f.dataAckAfterBytes != d.dataAckAfterBytes)
        set << QStringLiteral("ack%1").arg(f.dataAckAfterBytes);
    // The two late fields share one token, so a change to either prints both numbers.
    if (f.lateMs != d.lateMs || f.lateReplies != d.lateReplies)
        set << QStringLiteral("late%1x%2").arg(f.lateMs).arg(f.lateReplies);
    if (f.silentFromBlock != d.silentFromBlock)
        set << QStringLiteral("from%1").arg(f.silentFromBlock);
    if (f.unplugAtFrame != d.unplugAtFrame)
        set << QStringLiteral("unplug%1").arg(f.unplugAtFrame);
    QTEST(set.join(QLatin1Char(' ')), "faults");
}

void tst_link_options::rejects_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("unknown backend") << QStringList{"--link=usb"} << int(AllLinkOptions) << "--link";
    QTest::newRow("version 41") << QStringList{"--sim-version=41"} << int(AllLinkOptions) << "--sim-version";
    // The byte form accepts at most 255, so 256 must fail and name its option.
    QTest::newRow("version byte 256") << QStringList{"--sim-version-byte=256"} << int(AllLinkOptions)
                                      << "--sim-version-byte";
    QTest::newRow("attempt 0") << QStringList{"--sim-version-on-attempt=0"} << int(AllLinkOptions)
                               << "--sim-version-on-attempt";
    QTest::newRow("late not a number") << QStringList{"--sim-late=soon"} << int(AllLinkOptions) << "--sim-late";
    // The password must be four digits: a three-digit one and one with a letter are both refused.
    QTest::newRow("password of three digits") << QStringList{"--sim-password=123"} << int(AllLinkOptions)
                                              << "--sim-password";
    QTest::newRow("password with a letter") << QStringList{"--sim-password=12a4"} << int(AllLinkOptions)
                                            << "--sim-password";
    QTest::newRow("empty port") << QStringList{"--port="} << int(AllLinkOptions) << "--port";
    // SimUnitOptions leaves out the cable options, so --link is unknown to the parser itself. The
    // error names it without dashes, which is why only "link" is looked for.
    QTest::newRow("cable option in vezo-sim") << QStringList{"--link=sim"} << int(SimUnitOptions) << "link";
}

void tst_link_options::rejects()
{
    QFETCH(QStringList, args);
    QFETCH(int, groups);
    QFETCH(QString, mentions);
    LinkOptions o;
    QString error;
    QVERIFY(!parseArgs(args, &o, &error, groups));
    QVERIFY2(error.contains(mentions), qPrintable(error));
}

void tst_link_options::simBackendRunsOnVirtualTime()
{
    LinkOptions o;
    o.kind = LinkKind::Sim;
    o.sim.version = 0x27;
    o.sim.faults.silent = true;
    // failure starts at a non-None value, so the comparison below proves that create overwrote it
    // on success.
    LinkBackend::Failure failure = LinkBackend::Failure::TraceFile;
    const auto b = LinkBackend::create(o, &failure);
    QVERIFY(b);
    QCOMPARE(failure, LinkBackend::Failure::None);
    QCOMPARE(b->kind(), LinkKind::Sim);
    QVERIFY(b->simulatedUnit() && !b->serial());
    QCOMPARE(int(b->simulatedUnit()->version()), 0x27);

    // A silent unit: four attempts of 10 ms and a 500 ms read, counted on the backend's
    // virtual clock, not waited for.
    QVERIFY(dynamic_cast<VirtualClock *>(&b->clock()));
    FT_HANDLE h = nullptr;
    QCOMPARE(Otworz_Kabel_USB(b->api(), h), FT_OK);
    const qint64 before = b->clock().nowMs();
    QCOMPARE(Wymiana(b->api(), b->clock(), h).D1_Odczytaj_Numer_wersji(), 0);
    // Each of the four silent attempts adds 10 + 500 = 510 ms to the virtual clock, 2040 ms in
    // all, and no real time passes.
    QCOMPARE(b->clock().nowMs() - before, qint64(4 * 510));
    QCOMPARE(b->api().FT_Close(h), FT_OK);
}

void tst_link_options::vendorLibraryFailures()
{
    // Not there at all: what the window answers with string 751.
    LinkOptions o;
    o.kind = LinkKind::D2xx;
    D2xxFtdi probe;
    // The checks below need the library to be absent, so a machine where it loads skips the whole
    // slot.
    if (probe.load())
        QSKIP("the cable's library is installed here");
    LinkBackend::Failure failure = LinkBackend::Failure::None;
    QString detail;
    QVERIFY(!LinkBackend::create(o, &failure, &detail));
    QCOMPARE(failure, LinkBackend::Failure::LibraryMissing);
    QVERIFY(!detail.isEmpty());

    // auto then takes the serial driver.
    o.kind = LinkKind::Auto;
    // With the library missing, Auto falls back to the serial backend instead of failing.
    const auto b = LinkBackend::create(o, &failure);
    QVERIFY(b);
    QCOMPARE(b->kind(), LinkKind::Serial);
    QVERIFY(b->serial());

    // A library without the functions binds nothing; unbound calls fail.
#ifdef Q_OS_LINUX
    D2xxFtdi wrong(QStringLiteral("libm.so.6"));
    // libm.so.6 loads as a library but has none of the FT_ symbols. load fails, and why lists the
    // missing names.
    QString why;
    QVERIFY(!wrong.load(&why));
    QVERIFY2(why.contains(QLatin1String("FT_OpenEx")) && why.contains(QLatin1String("FT_ClrRts")), qPrintable(why));
    QVERIFY(!wrong.isLoaded());
    FT_HANDLE h = nullptr;
    // Calls whose functions were never bound return status codes instead of calling through:
    // device not found on open, invalid handle on close.
    QCOMPARE(wrong.FT_OpenEx(Opis_Kabla_USB, FT_OPEN_BY_DESCRIPTION, &h), FT_DEVICE_NOT_FOUND);
    QCOMPARE(wrong.FT_Close(h), FT_INVALID_HANDLE);
#endif

    // The trace file cannot be created.
    o.trace = QStringLiteral("/nonexistent-dir/trace.txt");
    // kind is Auto here, so the backend itself could be built; only the trace file under a missing
    // directory makes create fail. detail then carries that path.
    QVERIFY(!LinkBackend::create(o, &failure, &detail));
    QCOMPARE(failure, LinkBackend::Failure::TraceFile);
    QVERIFY(detail.contains(o.trace));
}

void tst_link_options::traceLinesAndNoChange()
{
    SimulatedUnit unit;
    unit.setVersion(0x28);
    VirtualClock clock;
    SimFtdi sim(unit, clock);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    TraceFtdi trace(sim, out, &clock);

    FT_HANDLE h = nullptr;
    QCOMPARE(Otworz_Kabel_USB(trace, h), FT_OK);
    // Through the trace wrapper the simulated unit still answers with the version set on it, so
    // tracing changes nothing the caller sees.
    QCOMPARE(Wymiana(trace, clock, h).D1_Odczytaj_Numer_wersji(), 0x28);
    char none[4];
    // A zero-length read is legal and still traced, as "received 0" in the expected lines.
    QCOMPARE(trace.FT_Read(h, none, 0, nullptr), FT_OK);
    QCOMPARE(trace.FT_SetRts(h), FT_OK);
    QCOMPARE(trace.FT_Close(h), FT_OK);
    // The second close hits an already closed handle. Its status, printed as 1 in the trace, is
    // compared to FT_INVALID_HANDLE.
    QCOMPARE(trace.FT_Close(h), FT_INVALID_HANDLE);
    // FT_SetRts went through the trace wrapper and reached the unit, so the unit's line is up.
    QCOMPARE(unit.rts(), true);

    // Every trace line names the handle as lowercase hex with a 0x prefix, and %1 in each expected
    // line is filled with it.
    const QString hx = QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(h), 16);
    const QStringList expected = {
        QStringLiteral("     0.000 FT_OpenEx(\"OIILML\", 2) = 0 handle %1 (0 ms)"),
        QStringLiteral("     0.000 FT_SetBaudRate(%1, 9600) = 0 (0 ms)"),
        QStringLiteral("     0.000 FT_SetTimeouts(%1, 500, 500) = 0 (0 ms)"),
        QStringLiteral("     0.000 FT_Purge(%1, 1) = 0 (0 ms)"),
        QStringLiteral("     0.000 FT_Write(%1, 3: 1F 01 21) = 0 written 3 (0 ms)"),
        QStringLiteral("     0.010 FT_Read(%1, 1) = 0 received 1: 28 (0 ms)"),
        QStringLiteral("     0.010 FT_Read(%1, 0) = 0 received 0 (0 ms)"),
        QStringLiteral("     0.010 FT_SetRts(%1) = 0 (0 ms)"),
        QStringLiteral("     0.010 FT_Close(%1) = 0 (0 ms)"),
        QStringLiteral("     0.010 FT_Close(%1) = 1 (0 ms)"),
    };
    // Each trace line ends in a newline, so splitting leaves one empty last element. takeLast
    // removes it and checks that it is empty.
    QStringList lines = QString::fromUtf8(out.data()).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], expected[i].arg(hx));
}

QTEST_MAIN(tst_link_options)
#include "tst_link_options.moc"
