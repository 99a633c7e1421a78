/*
 * Runs the built vezo-cli program as a child process and checks its exit status, its stdout, its
 * stderr and the files it leaves. Every run goes through cli(), which fixes the locale, the folder
 * read for vezo.ini, the data folder and the working directory, so each run depends only on what a
 * test puts in m_dir and on m_dane. Tests that need a real serial port start vezo-sim through
 * startSim(), read the port path it prints, and must call stopSim() before reading any dump the
 * simulator leaves. Data-driven tests fill their rows in the matching _data function, which often
 * also writes the settings files the rows name. Expected texts are built from the same model
 * classes and language tables the program uses.
 */
#include "lang/Jezyk_Srodowiska.h"
#include "lang/Teksty_WJ.h"
#include "model/Dane_Podstawowe.h"
#include "model/Kody_Tabeli.h"
#include "model/Obraz_Fabryczny.h"
#include "model/Plik_Ustawien.h"
#include "model/SettingsTab.h"
#include "model/Ustawienia.h"
#include "support/PdfWords.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

// vezo-cli as a script runs it: its status, its one line on stderr and the files it
// leaves. One read and one write go through vezo-sim in real time; the rest uses the
// in-process simulated unit.
class tst_cli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readThenWriteRoundTripsTheImage();
    void refusals_data();
    void refusals();
    void showLaysCodesOutByTens();
    void rtsRetryErrorsAreSaid();
    void rtsRetryOnPseudoTerminal();
    void codesListsATableByTens_data();
    void codesListsATableByTens();
    void setTablePutsCodesAndNumberIntoTheFile();
    void cardsWritesTheSheetsAsPdf();
    void writeBackupAndCheck_data();
    void writeBackupAndCheck();
    void restoreWritesTheBytesExactly();
    void anotherBuildingsUnitNeedsOtherUnit_data();
    void anotherBuildingsUnitNeedsOtherUnit();
    void backupsNamedByTheFile_data();
    void backupsNamedByTheFile();
    void portableInstallKeepsBackupsBesideItself();
    void diffListsTheSettingsThatDiffer_data();
    void diffListsTheSettingsThatDiffer();
    void diffWithTheUnit();
    void language_data();
    void language();
    void outputFollowsLangOrTheEnvironment_data();
    void outputFollowsLangOrTheEnvironment();
    void showJsonOfAKnownFile();
    void badOptionPrintsTheUsageLine_data();
    void badOptionPrintsTheUsageLine();

private:
    // Result of one run. A status of -1 means the process did not end normally (it crashed or was
    // killed after the timeout) or vezo-cli was not built.
    struct Wynik
    {
        int status = -1;
        // Raw bytes of both streams; each test decodes them itself, with fromLocal8Bit or
        // fromUtf8, depending on what it compares.
        QByteArray out, err;
    };
    // The environment of the runs: English, UTF-8, unless env says otherwise ("NAME=" unsets).
    Wynik cli(const QStringList &args, const QStringList &env = {});
    // Starts vezo-sim with the given arguments and stores in *port the first line it prints. It
    // returns true only when that line is an absolute path.
    bool startSim(QProcess &sim, const QStringList &args, QString *port);
    // All test files live in the one temporary folder, which cli() also passes as VEZO_INI_DIR and
    // as the working directory.
    QString plik(const QString &name) const { return m_dir.filePath(name); }
    QByteArray obraz() const;

    // The backups folder that vezo-cli uses when m_dane is empty: XDG_DATA_HOME points at
    // plik("dane"), and the program adds vezo/backups to that.
    QString kopie() const { return plik(QStringLiteral("dane/vezo/backups")); }

    // Removed with all its files when the test object is destroyed. Files written by one test stay
    // visible to later tests until then.
    QTemporaryDir m_dir;
    // Set for one run only. writeBackupAndCheck sets it before calling cli() and clears it right
    // after.
    QString m_dane; // XDG_DATA_HOME of the next runs; empty: a folder in m_dir
};

namespace {
// Closing the simulator's stdin gives it end of file, which ends it because startSim always passes
// --quit-on-eof. If it has not ended within 10 s, it is killed and then awaited with no time
// limit. Tests read the simulator's dump only after this returns.
void stopSim(QProcess &sim)
{
    sim.closeWriteChannel();
    if (!sim.waitForFinished(10000)) {
        sim.kill();
        sim.waitForFinished();
    }
}
}

void tst_cli::initTestCase()
{
#if !defined(VEZO_CLI_PATH) || !defined(VEZO_SIM_PATH)
    // Without these macros cli() returns status -1 and startSim() returns false, so every test
    // would fail. Skipping here skips the whole class.
    QSKIP("vezo-cli and vezo-sim are not built");
#endif
    QVERIFY(m_dir.isValid());
    // Runs once, before any test function. The expected lines below are built from WJ(...) and are
    // only compared after this call.
    Wczytaj_WJ_do_tablicy();
    Nr_Jezyka = 1; // no vezo.ini in the folder given to vezo-cli: English
}

// Builds the child's environment from the system one, applies the caller's overrides, then sets
// the two folders, so a caller cannot override them. It waits up to 60 s and returns whatever both
// streams hold at the end.
tst_cli::Wynik tst_cli::cli(const QStringList &args, const QStringList &zmienne)
{
    Wynik w;
#if defined(VEZO_CLI_PATH)
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clears every variable that could pick the language or character set before LC_ALL is set. A
    // runner with, say, LANG=pl_PL.UTF-8 then still gets English output and the "→" arrow.
    for (const char *z : {"LANG", "LANGUAGE", "LC_MESSAGES", "LC_CTYPE"})
        env.remove(QLatin1String(z));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString &z : zmienne) {
        // The name is the text before the first '='. The value is everything after it, so "A=b=c"
        // gives the name A and the value "b=c", and "LC_ALL=" gives an empty value, which removes
        // the variable.
        const QString nazwa = z.section(QLatin1Char('='), 0, 0), wartosc = z.section(QLatin1Char('='), 1);
        if (wartosc.isEmpty())
            env.remove(nazwa);
        else
            env.insert(nazwa, wartosc);
    }
    env.insert(QStringLiteral("VEZO_INI_DIR"), m_dir.path());
    // With m_dane empty this is plik("dane"), which kopie() assumes. writeBackupAndCheck points it
    // at a plain file so that the backups folder cannot be created.
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dane.isEmpty() ? plik(QStringLiteral("dane")) : m_dane);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral(VEZO_CLI_PATH), args);
    // Closing stdin right away makes the program see a non-terminal that ends at once. Runs
    // without --yes therefore fail with status 5 instead of waiting for an answer.
    p.closeWriteChannel(); // standard input is no terminal
    // After 60 s the process is killed. A killed process has exitStatus CrashExit, so status
    // becomes -1.
    if (!p.waitForFinished(60000))
        p.kill();
    w.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.out = p.readAllStandardOutput();
    w.err = p.readAllStandardError();
#else
    Q_UNUSED(args);
    Q_UNUSED(zmienne);
#endif
    return w;
}

// The simulator's first stdout line names its pseudo-terminal. Each wait for more output is
// limited to 10 s, and an empty or relative line counts as a failed start.
bool tst_cli::startSim(QProcess &sim, const QStringList &args, QString *port)
{
#if defined(VEZO_SIM_PATH)
    sim.start(QStringLiteral(VEZO_SIM_PATH), args + QStringList{QStringLiteral("--quit-on-eof")});
    if (!sim.waitForStarted())
        return false;
    // canReadLine is true only once a whole line with its newline has arrived, so a path split
    // across two reads is not taken early.
    while (!sim.canReadLine())
        if (!sim.waitForReadyRead(10000))
            return false;
    *port = QString::fromLocal8Bit(sim.readLine()).trimmed();
    return port->startsWith(QLatin1Char('/'));
#else
    Q_UNUSED(sim);
    Q_UNUSED(args);
    Q_UNUSED(port);
    return false;
#endif
}

// An image as the editors gather it (so it survives showing and gathering), with every
// setting away from its default.
QByteArray tst_cli::obraz() const
{
    // A default-constructed image, indexed from 1 to Rozmiar_Obrazu as the loop below does.
    Dane_Podstawowe d;
    // Each byte gets a distinct-looking value, masked to 0..127: nr 1 gives 48, nr 2 gives 85.
    // This pushes every setting away from its default.
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar_Obrazu; ++nr)
        d[nr] = quint8((nr * 37 + 11) & 0x7F);
    // The unit's installer password is part of its image.
    d.Ustaw_Haslo_Instalatora(1205);
    // Showing the image in the editor grids and gathering it back yields what the editors would
    // write. Bytes the editors change are already changed here, so a later read or write can be
    // compared byte for byte.
    SettingsTab tab;
    tab.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(d);
    Dane_Podstawowe zebrane;
    if (!tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(zebrane))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(zebrane.data()), Dane_Podstawowe::Rozmiar_Obrazu);
}

void tst_cli::readThenWriteRoundTripsTheImage()
{
    const QByteArray image = obraz();
    // 256 is the image size the round trip expects. It also catches the empty array obraz()
    // returns on failure.
    QCOMPARE(image.size(), 256);
    QFile seed(plik(QStringLiteral("seed.bin")));
    QVERIFY(seed.open(QIODevice::WriteOnly));
    seed.write(image);
    seed.close();

    // Read from a v4.0 unit holding the image.
    QProcess zrodlo;
    QString port;
    // The simulated v4.0 unit starts out holding the seed image and its installer password 1205.
    QVERIFY(startSim(zrodlo, {QStringLiteral("--image"), seed.fileName(), QStringLiteral("--sim-version=40"),
                              QStringLiteral("--sim-password=1205")},
                     &port));
    const QString qor = plik(QStringLiteral("odczyt.qor"));
    Wynik r = cli({QStringLiteral("read"), qor, QStringLiteral("--link=serial"), QStringLiteral("--port"), port,
                   QStringLiteral("--password"), QStringLiteral("28461205")});
    // The simulator is stopped before any check, so a failing QVERIFY below cannot leave it
    // running.
    stopSim(zrodlo);
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY(r.err.isEmpty()); // no progress line off a terminal, no message on success
    QFile f(qor);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A settings file has a fixed size, Plik_Ustawien::Rozmiar, with the 256-byte image at
    // Pozycja_Obrazu. Only that slice is compared with what the unit held.
    QCOMPARE(bytes.size(), Plik_Ustawien::Rozmiar);
    // Comparing hex strings makes a mismatch readable in the test log.
    QCOMPARE(bytes.mid(Plik_Ustawien::Pozycja_Obrazu, 256).toHex(), image.toHex());

    // Written to a blank v3.9 unit, which then holds the same image.
    QProcess cel;
    const QString dump = plik(QStringLiteral("dump.bin"));
    // A fresh simulator, v3.9, with no --image. After it stops, its memory is written to dump.bin,
    // which is compared with the seed image below.
    QVERIFY(startSim(cel, {QStringLiteral("--sim-version=39"), QStringLiteral("--dump"), dump}, &port));
    // The blank unit carries another code table than the image: for the rule, another building's.
    Wynik w = cli({QStringLiteral("write"), qor, QStringLiteral("--yes"), QStringLiteral("--other-unit"),
                   QStringLiteral("--link=serial"), QStringLiteral("--port"), port});
    stopSim(cel);
    QVERIFY2(w.status == 0, w.err.constData());
    QFile d(dump);
    QVERIFY(d.open(QIODevice::ReadOnly));
    // The dump must equal the seed byte for byte. That works because obraz() already passed the
    // bytes through the editors.
    QCOMPARE(d.readAll().toHex(), image.toHex());
}

void tst_cli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // the whole stderr line, or its start when ending in "*"

    // A default image, built into three files: a whole one, one cut to 300 bytes, and one whose
    // header byte 4 is changed.
    Dane_Podstawowe d;
    QFile dobry(plik(QStringLiteral("dobry.qor")));
    QVERIFY(dobry.open(QIODevice::WriteOnly));
    dobry.write(Plik_Ustawien::Zbuduj(d, QString()));
    dobry.close();
    QFile krotki(plik(QStringLiteral("krotki.qor")));
    QVERIFY(krotki.open(QIODevice::WriteOnly));
    // Only the first 300 bytes of a valid file, which the program must refuse as too short.
    krotki.write(Plik_Ustawien::Zbuduj(d, QString()).left(300));
    krotki.close();
    QByteArray obce = Plik_Ustawien::Zbuduj(d, QString());
    obce[4] = 2; // another device
    QFile obcy(plik(QStringLiteral("obcy.qor")));
    QVERIFY(obcy.open(QIODevice::WriteOnly));
    obcy.write(obce);
    obcy.close();

    // The target of every read row. refusals() checks after each row that it does not exist, so a
    // failed read must not create it.
    const QString wynik = plik(QStringLiteral("nie-powinno-powstac.qor"));
    const QString sim = QStringLiteral("--link=sim");
    // Every stderr line starts with the program name and a colon.
    auto l = [](const QString &t) { return QStringLiteral("vezo-cli: ") + t; };
    // clang-format off
    QTest::newRow("missing file")        << QStringList{"write", plik("brak.qor"), sim, "--yes"} << 3 << l(plik("brak.qor") + "*");
    QTest::newRow("short file")          << QStringList{"write", krotki.fileName(), sim, "--yes"} << 3 << l(WJ(775).arg(krotki.fileName()));
    QTest::newRow("foreign file")        << QStringList{"show", obcy.fileName()} << 3 << l(obcy.fileName() + ": " + WJ(721));
    // The rest of this line after the colon is the system's own error text, so only its start is
    // checked.
    QTest::newRow("no cable")            << QStringList{"read", wynik, "--link=serial", "--port", plik("no-such-port")} << 1 << l(WJ(733) + " (" + plik("no-such-port") + ":*");
    QTest::newRow("silent unit")         << QStringList{"read", wynik, sim, "--sim-silent"} << 1 << l(WJ(731) + " " + WJ(742));
    QTest::newRow("silent unit, write")  << QStringList{"write", dobry.fileName(), sim, "--sim-silent", "--yes"} << 1 << l(WJ(731));
    QTest::newRow("read fails at 17")    << QStringList{"read", wynik, sim, "--sim-silent-from-block=17", "--sim-version=39"} << 1 << l(WJ(735) + " " + WJ(736));
    QTest::newRow("wrong password")      << QStringList{"read", wynik, sim, "--sim-password=1234"} << 4 << l(WJ(737));
    // Without --yes, write needs an answer from a terminal. cli() closes stdin, so this must be
    // refused with status 5.
    QTest::newRow("no terminal, no --yes") << QStringList{"write", dobry.fileName(), sim} << 5 << l("standard input is not a terminal*");
    // Passing a non-digit password is a usage error, status 2, found before any link is opened.
    QTest::newRow("password not digits") << QStringList{"read", wynik, sim, "--password", "2846abcd"} << 2 << l("--password*");
    QTest::newRow("unknown command")     << QStringList{"fetch", wynik} << 2 << l("fetch is not a command: read, write, restore, show, diff, cards, codes, set-table, export-csv or import-csv");
    QTest::newRow("codes, no number")    << QStringList{"codes"} << 2 << l("codes takes one code table number");
    QTest::newRow("codes 10000")         << QStringList{"codes", "10000"} << 2 << l("10000 is not a code table number 0 to 9999");
    QTest::newRow("codes, not digits")   << QStringList{"codes", "12a"} << 2 << l("12a is not a code table number 0 to 9999");
    QTest::newRow("set-table, no number") << QStringList{"set-table", dobry.fileName()} << 2 << l("set-table takes one settings file and one code table number");
    QTest::newRow("set-table, bad number") << QStringList{"set-table", dobry.fileName(), "99999"} << 2 << l("99999 is not a code table number 0 to 9999");
    QTest::newRow("set-table, missing file") << QStringList{"set-table", plik("brak.qor"), "7"} << 3 << l(plik("brak.qor") + "*");
    QTest::newRow("set-table, short file") << QStringList{"set-table", krotki.fileName(), "7"} << 3 << l(WJ(775).arg(krotki.fileName()));
    // clang-format on
}

// Each row must produce exactly one stderr line, nothing on stdout and no output file.
void tst_cli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, line);

    const Wynik w = cli(args);
    QCOMPARE(w.status, status);
    const QString err = QString::fromLocal8Bit(w.err);
    // Exactly one newline, and the text ends with it, means a single complete line.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.endsWith(QLatin1Char('\n')));
    // A trailing "*" means only the start is compared, so the chopped star is not part of the
    // expected text.
    if (line.endsWith(QLatin1Char('*')))
        QVERIFY2(err.startsWith(line.chopped(1)), qPrintable(err));
    else
        QCOMPARE(err.chopped(1), line);
    QVERIFY(w.out.isEmpty());
    // A failed read leaves no file behind.
    QVERIFY(!QFile::exists(plik(QStringLiteral("nie-powinno-powstac.qor"))));
}

void tst_cli::showLaysCodesOutByTens()
{
    Dane_Podstawowe d;
    for (int i = 1; i <= 64; ++i)
        d.Ustaw_Kod_Lokalu(i, 100 * i + i % 100);
    d.Ustaw_Numer_Tabeli_Kodow(1205);
    QFile f(plik(QStringLiteral("kody.qor")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // "Blok 7" is the file's short description, which show prints on its own line.
    f.write(Plik_Ustawien::Zbuduj(d, QStringLiteral("Blok 7")));
    f.close();

    const Wynik w = cli({QStringLiteral("show"), f.fileName()});
    QCOMPARE(w.status, 0);
    QVERIFY(w.err.isEmpty());
    // The output is split into lines so that each expected line is matched in full, wherever it
    // appears.
    const QStringList lines = QString::fromLocal8Bit(w.out).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Short description: Blok 7")));
    QVERIFY(lines.contains(QStringLiteral("Table of codes no: 1205")));
    // Apartment 0 has no cell content; row 60 ends with apartment 64.
    QVERIFY(lines.contains(QStringLiteral("   0      0101 0202 0303 0404 0505 0606 0707 0808 0909")));
    // The row label is right-aligned in four characters, and each code follows one space.
    QVERIFY(lines.contains(QStringLiteral("  10 1010 1111 1212 1313 1414 1515 1616 1717 1818 1919")));
    QVERIFY(lines.contains(QStringLiteral("  60 6060 6161 6262 6363 6464")));
    // The image was not given an installer password, so it shows as four zeros. The label's
    // spelling is the program's own.
    QVERIFY(lines.contains(QStringLiteral("  Instalator password: 0000")));
}

// The cable comes out at the first frame: the RTS retry cannot open it, which is said
// (as the window's box says it) before the unit's silence.
void tst_cli::rtsRetryErrorsAreSaid()
{
    // Unplugging at the first frame means every query fails. The output file must not be created.
    const Wynik w = cli({QStringLiteral("read"), plik(QStringLiteral("nie-powinno-powstac.qor")),
                         QStringLiteral("--link=sim"), QStringLiteral("--sim-unplug-at=1")});
    QCOMPARE(w.status, 1);
    // SkipEmptyParts drops the empty piece after the final newline, so the list holds only real
    // lines.
    const QStringList linie = QString::fromLocal8Bit(w.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Order matters: the device error from the retry comes first, then the silent-unit message,
    // and there is nothing else.
    QCOMPARE(linie, (QStringList{QStringLiteral("vezo-cli: Open_USB_Device_By_Device_Description - Device Not Found...."),
                                 QStringLiteral("vezo-cli: ") + WJ(731) + QLatin1Char(' ') + WJ(742)}));
}

// On a pseudo-terminal the RTS line is only remembered: the retry reports no error and
// the unit that answers the second query is read.
void tst_cli::rtsRetryOnPseudoTerminal()
{
    QProcess sim;
    QString port;
    // The simulator runs as a pseudo-terminal, where the retry has no real RTS line to toggle.
    QVERIFY(startSim(sim, {QStringLiteral("--sim-version=39"), QStringLiteral("--sim-version-on-attempt=5")}, &port));
    const QString qor = plik(QStringLiteral("po-rts.qor"));
    const Wynik w = cli({QStringLiteral("read"), qor, QStringLiteral("--link=serial"), QStringLiteral("--port"), port});
    stopSim(sim);
    QVERIFY2(w.status == 0, w.err.constData());
    // Any message at all, even one about the retry, would fail this check. The read must be silent
    // on success.
    QVERIFY2(w.err.isEmpty(), w.err.constData());
    QVERIFY(QFile::exists(qor));
}

void tst_cli::codesListsATableByTens_data()
{
    // The argument as typed, the number it must parse to, and the four-digit label the header must
    // show.
    QTest::addColumn<QString>("numer");
    QTest::addColumn<int>("tabela");
    QTest::addColumn<QString>("etykieta");
    QTest::newRow("7") << "7" << 7 << "0007";
    // Leading zeros in the argument are accepted. The label is always zero-padded to four digits,
    // so "0" shows as "0000".
    QTest::newRow("leading zeros") << "0042" << 42 << "0042";
    QTest::newRow("1234") << "1234" << 1234 << "1234";
    QTest::newRow("0") << "0" << 0 << "0000";
}

void tst_cli::codesListsATableByTens()
{
    QFETCH(QString, numer);
    QFETCH(int, tabela);
    QFETCH(QString, etykieta);

    const Wynik w = cli({QStringLiteral("codes"), numer});
    QCOMPARE(w.status, 0);
    QVERIFY(w.err.isEmpty());
    // The program and this test both take the codes from Generuj_Kody_Tabeli. Entry n−1 is
    // apartment n's code.
    const QStringList kody = Generuj_Kody_Tabeli(tabela);
    // Row 0 starts with the empty cell of apartment 0; row 60 ends with apartment 64.
    QStringList oczekiwane{QStringLiteral("Table of codes no: ") + etykieta,
                           QStringLiteral("        0    1    2    3    4    5    6    7    8    9")};
    // Rows 0, 10, …, 60 cover apartments 0 to 69. Cells outside 1 to 64 are four spaces.
    for (int w = 0; w <= 6; ++w) {
        // The row label is two spaces plus the number right-aligned in two: 0 gives "   0" and 10
        // gives "  10".
        QString linia = QStringLiteral("  %1").arg(10 * w, 2);
        for (int k = 0; k <= 9; ++k) {
            const int n = 10 * w + k;
            linia += QLatin1Char(' ') + (n >= 1 && n <= 64 ? kody[n - 1] : QStringLiteral("    "));
        }
        // Trailing blanks are cut, so row 0 keeps its leading empty cell but row 60 ends right
        // after apartment 64's code.
        while (linia.endsWith(QLatin1Char(' ')))
            linia.chop(1);
        oczekiwane << linia;
    }
    // Then every weak code (all digits equal, or a straight run) and every shared one.
    const QStringList lokale = kody.mid(0, 64);
    for (int n = 1; n <= 64; ++n) {
        const QString &k = lokale[n - 1];
        QStringList zdania;
        // All four digits equal, e.g. "7777".
        if (k == QString(4, k[0]))
            zdania << WJ(1120).arg(n).arg(k, WJ(1121));
        else if (QStringLiteral("0123456789").contains(k))
            zdania << WJ(1120).arg(n).arg(k, WJ(1122));
        else if (QStringLiteral("9876543210").contains(k))
            zdania << WJ(1120).arg(n).arg(k, WJ(1123));
        QStringList inne;
        // Every other apartment with the same code is listed, so a code held by apartments 3 and 9
        // gives a sentence on both lines.
        for (int m = 1; m <= 64; ++m)
            if (m != n && lokale[m - 1] == k)
                inne << QString::number(m);
        if (!inne.isEmpty())
            zdania << WJ(1124).arg(n).arg(k, inne.join(QStringLiteral(", ")));
        if (!zdania.isEmpty())
            oczekiwane << zdania.join(QLatin1Char(' '));
    }
    // The whole stdout, without empty lines, must equal the header, the seven rows and the
    // remarks, in this order.
    QCOMPARE(QString::fromLocal8Bit(w.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), oczekiwane);
}

void tst_cli::setTablePutsCodesAndNumberIntoTheFile()
{
    const QByteArray image = obraz();
    Dane_Podstawowe d;
    // Image byte i goes to d[i + 1], because Dane_Podstawowe is indexed from 1.
    for (int i = 0; i < image.size(); ++i)
        d[i + 1] = quint8(image[i]);
    QFile f(plik(QStringLiteral("tabela.qor")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Plik_Ustawien::Zbuduj(d, QStringLiteral("Blok 7")));
    f.close();

    // set-table rewrites the file in place and prints nothing on success.
    const Wynik w = cli({QStringLiteral("set-table"), f.fileName(), QStringLiteral("1234")});
    QVERIFY2(w.status == 0, w.err.constData());
    QVERIFY(w.err.isEmpty());
    QVERIFY(w.out.isEmpty());

    // Number 12 34 in bytes 1 and 2, table 1234's codes, everything else as it was.
    Dane_Podstawowe oczekiwany = d;
    oczekiwany[1] = 12;
    oczekiwany[2] = 34;
    const QStringList kody = Generuj_Kody_Tabeli(1234);
    for (int n = 1; n <= 64; ++n)
        QVERIFY(oczekiwany.Ustaw_Kod_Lokalu(n, kody[n - 1].toInt()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    f.close();
    // The whole file is compared, header and description included, against a file built from the
    // expected image. Every byte not named above must keep its value.
    QCOMPARE(bajty.toHex(), Plik_Ustawien::Zbuduj(oczekiwany, QStringLiteral("Blok 7")).toHex());
    // Only the one file may exist with this prefix, so the rewrite must leave no temporary or
    // backup copy beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("tabela*")}, QDir::Files), QStringList{"tabela.qor"});
}

void tst_cli::cardsWritesTheSheetsAsPdf()
{
    // The PDF checks read word positions through pdftotext. Without it the test is skipped, not
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Dane_Podstawowe d;
    for (int i = 1; i <= 64; ++i)
        d.Ustaw_Kod_Lokalu(i, 100 * i + i % 100);
    d.Ustaw_Numer_Tabeli_Kodow(7);
    // Bytes Bajt_Zacisk_Od and Bajt_Zacisk_Do are set to 1 and 32, so addresses 1 to 32 differ
    // from 33 in the cards below.
    d[Dane_Podstawowe::Bajt_Zacisk_Od] = 1;
    d[Dane_Podstawowe::Bajt_Zacisk_Do] = 32;
    QFile f(plik(QStringLiteral("karty.qor")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Plik_Ustawien::Zbuduj(d, QString()));
    f.close();

    const QString karty = plik(QStringLiteral("karty.pdf"));
    // --first 30 makes the first card address 30, so the third card is address 32 and the fourth
    // is address 33.
    Wynik w = cli({QStringLiteral("cards"), f.fileName(), QStringLiteral("--pdf"), karty, QStringLiteral("--first"),
                   QStringLiteral("30"), QStringLiteral("--address"), QStringLiteral("Elm 2")});
    QCOMPARE(w.status, 0);
    const auto slowa = pdfWords(karty);
    // Finds a word with this exact text whose left edge is within 0.5 mm and whose top is within
    // 1.5 mm of the given point, in millimetres from the page's top left.
    const auto jest = [&](const QString &t, QPointF mm) {
        for (const PdfWord &s : slowa) {
            if (s.text == t && qAbs(s.mm.left() - mm.x()) < 0.5 && qAbs(s.mm.top() - mm.y()) < 1.5)
                return true;
        }
        return false;
    };
    // Card 3 (address 32, second row, first column) is served; card 4 (33) carries
    // the notice from its top-left corner, 2.9 and 1.3 mm in.
    QVERIFY(jest(QStringLiteral("VORU"), QPointF(10 + 76.5, 65 + 2.1)));
    QVERIFY(jest(QStringLiteral("Address:"), QPointF(10 + 3.2, 65 + 48.2)));
    QVERIFY(jest(QStringLiteral("Uniphone"), QPointF(105 + 2.9, 65 + 1.3)));
    // Nothing of the card under the notice is in the file.
    QVERIFY(!jest(QStringLiteral("VORU"), QPointF(105 + 76.5, 65 + 2.1)));
    QVERIFY(!jest(QStringLiteral("DOOR"), QPointF(105 + 3.2, 65 + 1.3)));

    const QString kody = plik(QStringLiteral("kody.pdf"));
    // The codes sheet must contain the table number 7 and apartment 64's code 6464 as separate
    // words.
    w = cli({QStringLiteral("cards"), f.fileName(), QStringLiteral("--pdf"), kody, QStringLiteral("--codes")});
    QCOMPARE(w.status, 0);
    const auto tabela = pdfWords(kody);
    QVERIFY(std::any_of(tabela.begin(), tabela.end(), [](const PdfWord &s) { return s.text == QLatin1String("7"); }));
    QVERIFY(std::any_of(tabela.begin(), tabela.end(), [](const PdfWord &s) { return s.text == QLatin1String("6464"); }));

    // No --pdf, an address outside 1 to 246, an unwritable place.
    QCOMPARE(cli({QStringLiteral("cards"), f.fileName()}).status, 2);
    QCOMPARE(cli({QStringLiteral("cards"), f.fileName(), QStringLiteral("--pdf"), kody, QStringLiteral("--first"), QStringLiteral("247")}).status, 2);
    QCOMPARE(cli({QStringLiteral("cards"), f.fileName(), QStringLiteral("--pdf"), kody, QStringLiteral("--address"), QString(41, QLatin1Char('a'))}).status, 2);
    // The folder "brak" does not exist, so the PDF cannot be written. That is a file error, status
    // 3, which names the path in native form and leaves no file.
    const QString zle = plik(QStringLiteral("brak/karty.pdf"));
    w = cli({QStringLiteral("cards"), f.fileName(), QStringLiteral("--pdf"), zle});
    QCOMPARE(w.status, 3);
    QVERIFY(w.err.contains("vezo-cli: " + QDir::toNativeSeparators(zle).toLocal8Bit() + ": "));
    QVERIFY(!QFile::exists(zle));
}

void tst_cli::writeBackupAndCheck_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("dane");   // XDG_DATA_HOME: "" a folder, "plik" a file
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("kopia");     // a backup was saved and its path printed
    QTest::addColumn<QString>("out");    // stdout after the backup's line
    QTest::addColumn<QString>("err");    // %1: the backup; empty: nothing on stderr
    QTest::addColumn<QString>("podglad"); // on stderr before it: what the write would change

    // What the simulated unit holds as it starts: the preview finds nothing to change.
    const Dane_Podstawowe d = Obraz_Fabryczny();
    QFile dobry(plik(QStringLiteral("do-zapisu.qor")));
    QVERIFY(dobry.open(QIODevice::WriteOnly));
    dobry.write(Plik_Ustawien::Zbuduj(d, QString()));
    dobry.close();
    // A v3.9 write with --yes. Rows add options to this list or replace it.
    const QStringList zapis{QStringLiteral("write"), dobry.fileName(), QStringLiteral("--yes"),
                            QStringLiteral("--link=sim"), QStringLiteral("--sim-version=39")};
    // The expected stderr line for the late-acknowledgement row: three texts joined by single
    // spaces.
    const QString blad727 = QStringLiteral("vezo-cli: ") + WJ(727) + " " + WJ(728) + " " + WJ(729);
    // The file holds what the blank unit holds.
    const QString nic = QStringLiteral("No byte without a setting will change.");
    // clang-format off
    QTest::newRow("checked")            << zapis << "" << 0 << true << "Written and checked." << "" << nic;
    QTest::newRow("--no-backup")        << zapis + QStringList{"--no-backup"} << "" << 0 << false << "Written and checked." << "" << nic;
    QTest::newRow("block 5 stored otherwise") << zapis + QStringList{"--sim-store-wrong=5"} << "" << 1 << true << ""
        << "vezo-cli: The settings read back from VEZO differ from those sent in blocks: 5. The write failed. "
           "The previous settings of VEZO are in the backup file: %1" << nic;
    QTest::newRow("12 bytes before the acknowledgement") << zapis + QStringList{"--sim-ack-after=12"} << "" << 1 << true << "" << blad727 << nic;
    QTest::newRow("cable pulled during the read-back") << zapis + QStringList{"--sim-unplug-at=70"} << "" << 1 << true << ""
        << "vezo-cli: The settings could not be read back from VEZO to check the write. The write is not confirmed. "
           "The previous settings of VEZO are in the backup file: %1" << nic;
    // Here XDG_DATA_HOME is a plain file, so the folder below it cannot be made. The write stops
    // before any preview with status 3, and no backup exists.
    QTest::newRow("backups folder cannot be made") << zapis << "plik" << 3 << false << ""
        << "vezo-cli: The backup of the VEZO settings could not be saved (" + plik("plik/vezo/backups")
           + ": the folder cannot be created). Nothing was written to VEZO." << QString();
    // A read makes no backup and prints nothing. The simulator answers late once (600) and the
    // read must still succeed.
    QTest::newRow("read v4.0, one late answer")
        << QStringList{"read", plik("spozniona.qor"), "--link=sim", "--sim-late=600", "--sim-late-replies=1"} << "" << 0 << false << "" << "" << QString();
    // clang-format on
}

// A write prints where the backup of the unit's settings went, and fails, saying why,
// unless the unit gives back what was sent.
void tst_cli::writeBackupAndCheck()
{
    QFETCH(QStringList, args);
    QFETCH(QString, dane);
    QFETCH(int, status);
    QFETCH(bool, kopia);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, podglad);

    // Backups from earlier rows are removed, so the count below reflects this run only.
    QDir(kopie()).removeRecursively();
    if (dane == QLatin1String("plik")) {
        // An empty file named "plik" is created and used as XDG_DATA_HOME, so vezo/backups cannot
        // be created under it.
        QFile f(plik(QStringLiteral("plik")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        m_dane = f.fileName();
    }
    const Wynik w = cli(args);
    // Cleared right after the run, so later runs get the default data folder again.
    m_dane.clear();

    QCOMPARE(w.status, status);
    const QStringList kopieZapisane = QDir(kopie()).entryList(QDir::Files);
    // Exactly one backup when one is expected, none otherwise.
    QCOMPARE(kopieZapisane.size(), kopia ? 1 : 0);
    const QString sciezka = kopia ? QDir(kopie()).filePath(kopieZapisane.first()) : QString();
    QStringList linie;
    if (kopia)
        linie << QStringLiteral("Backup: ") + sciezka;
    if (!out.isEmpty())
        linie << out;
    // stdout is the backup line, then the row's line, each ending in a newline; it is empty when
    // there are neither.
    QCOMPARE(QString::fromLocal8Bit(w.out), linie.isEmpty() ? QString() : linie.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // stderr is the preview line first, when there is one, then the error with the backup's path
    // filled in.
    QString bledy = podglad.isEmpty() ? QString() : podglad + QLatin1Char('\n');
    if (!err.isEmpty())
        bledy += (kopia ? err.arg(sciezka) : err) + QLatin1Char('\n');
    QCOMPARE(QString::fromLocal8Bit(w.err), bledy);
}

// restore writes the file's 256 bytes as they stand, also those the editors would clear.
void tst_cli::restoreWritesTheBytesExactly()
{
    // Bytes are nr·151+7 cut to eight bits (nr 1 gives 158), so high bits are set as well. The
    // check below confirms the editors would change some of them.
    Dane_Podstawowe d;
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar_Obrazu; ++nr)
        d[nr] = quint8(nr * 151 + 7);
    const QByteArray image(reinterpret_cast<const char *>(d.data()), 256);
    SettingsTab tab;
    tab.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(d);
    Dane_Podstawowe zebrane;
    QVERIFY(tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(zebrane));
    QVERIFY(QByteArray(reinterpret_cast<const char *>(zebrane.data()), 256) != image); // a write would lose bytes
    QFile f(plik(QStringLiteral("kopia.qor")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Plik_Ustawien::Zbuduj(d, QString()));
    f.close();

    QProcess sim;
    QString port;
    const QString dump = plik(QStringLiteral("przywrocona.bin"));
    // A blank v3.9 simulator whose memory is dumped to przywrocona.bin after it stops.
    QVERIFY(startSim(sim, {QStringLiteral("--sim-version=39"), QStringLiteral("--dump"), dump}, &port));
    // The blank unit carries another code table than the image: for the rule, another building's.
    const Wynik w = cli({QStringLiteral("restore"), f.fileName(), QStringLiteral("--yes"), QStringLiteral("--other-unit"),
                         QStringLiteral("--no-backup"),
                         QStringLiteral("--link=serial"), QStringLiteral("--port"), port});
    stopSim(sim);
    QVERIFY2(w.status == 0, w.err.constData());
    QCOMPARE(QString::fromLocal8Bit(w.out), QStringLiteral("Written and checked.\n"));
    QFile u(dump);
    QVERIFY(u.open(QIODevice::ReadOnly));
    // The dump must hold the file's image exactly, including the bytes a write through the editors
    // would have lost.
    QCOMPARE(u.readAll().toHex(' '), image.toHex(' '));
}

namespace {
// A unit's image as the editors gather it: code table `tabela`, apartment n's code n * 101
// (plus one for the apartments up to `inne`, and for 5, 6 and 7 with `trzy`), the range 1
// to 64 with option 6.
QByteArray Budynek(int tabela, int inne, bool trzy = false)
{
    // Starts from cleared settings, so only what is set below differs between two buildings made
    // here.
    Ustawienia u;
    u.Wyczysc();
    u.Numer_Tabeli_Kodow = tabela;
    for (int n = 1; n <= Ustawienia::Liczba_Lokali; ++n)
        u.Kod(n) = (n * 101 + (n <= inne || (trzy && n >= 5 && n <= 7) ? 1 : 0)) % 10000;
    u.Zacisk_Do = 64;
    u.Opcja_Wlaczona(6) = true;
    Dane_Podstawowe d;
    // The settings are gathered into an image the way the editors do, so a unit holding it
    // compares like a file written by them.
    u.Zbierz_Obraz(d);
    return QByteArray(reinterpret_cast<const char *>(d.data()), Dane_Podstawowe::Rozmiar_Obrazu);
}
} // namespace

void tst_cli::anotherBuildingsUnitNeedsOtherUnit_data()
{
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<QByteArray>("plikObraz");
    QTest::addColumn<QStringList>("opcje");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ostrzezenie");
    QTest::addColumn<QString>("zmiany"); // the start of stderr: the preview

    // Against the unit's Budynek(12, 0), obcy changes the table and codes 1 to 41 (41 of 64),
    // while trzy changes the table and codes 5, 6 and 7 only.
    const QByteArray obcy = Budynek(345, 41), trzy = Budynek(345, 0, true);
    // Only the start of the preview is checked for obcy, so listing apartment 1 is enough.
    const QString obcyZmiany = QStringLiteral("Settings that will change:\n  Table of codes no: 0012 → 0345\n"
                                              "  Local no 1: 0101 → 0102\n");
    // For trzy the whole preview is given, through the line saying that no byte without a setting
    // changes.
    const QString trzyZmiany = QStringLiteral("Settings that will change:\n  Table of codes no: 0012 → 0345\n"
                                              "  Local no 5: 0505 → 0506\n  Local no 6: 0606 → 0607\n"
                                              "  Local no 7: 0707 → 0708\nNo byte without a setting will change.\n");
    // clang-format off
    QTest::newRow("write, --yes alone")       << "write" << obcy << QStringList{"--yes"} << 5 << true << obcyZmiany;
    QTest::newRow("write, --other-unit")      << "write" << obcy << QStringList{"--yes", "--other-unit"} << 0 << true << obcyZmiany;
    QTest::newRow("restore, --yes alone")     << "restore" << obcy << QStringList{"--yes"} << 5 << true << obcyZmiany;
    QTest::newRow("restore, --other-unit")    << "restore" << obcy << QStringList{"--yes", "--other-unit"} << 0 << true << obcyZmiany;
    QTest::newRow("write, three codes of another table") << "write" << trzy << QStringList{"--yes"} << 0 << false << trzyZmiany;
    // clang-format on
}

// A unit whose settings look like another building's is written only with --other-unit;
// --yes does not pass it. The preview comes first either way.
void tst_cli::anotherBuildingsUnitNeedsOtherUnit()
{
    QFETCH(QString, polecenie);
    QFETCH(QByteArray, plikObraz);
    QFETCH(QStringList, opcje);
    QFETCH(int, status);
    QFETCH(bool, ostrzezenie);
    QFETCH(QString, zmiany);

    // The unit holds building 12's image, loaded from centrala.bin, and the settings file holds
    // the row's image.
    const QByteArray budynek = Budynek(12, 0);
    QFile centrala(plik(QStringLiteral("centrala.bin")));
    QVERIFY(centrala.open(QIODevice::WriteOnly));
    centrala.write(budynek);
    centrala.close();
    Dane_Podstawowe d;
    // The row's 256 bytes are copied to the start of the image's storage.
    std::copy(plikObraz.begin(), plikObraz.end(), d.data());
    QFile f(plik(QStringLiteral("inny-budynek.qor")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Plik_Ustawien::Zbuduj(d, QString()));
    f.close();

    QProcess sim;
    QString port;
    const QString dump = plik(QStringLiteral("po-zapisie.bin"));
    QVERIFY(startSim(sim, {QStringLiteral("--sim-version=39"), QStringLiteral("--image"), centrala.fileName(),
                           QStringLiteral("--dump"), dump},
                     &port));
    // --no-backup keeps backups out of this check. The row's options are appended after the port.
    const Wynik w = cli(QStringList{polecenie, f.fileName(), QStringLiteral("--no-backup"), QStringLiteral("--link=serial"),
                                    QStringLiteral("--port"), port}
                        + opcje);
    stopSim(sim);

    QCOMPARE(w.status, status);
    const QString err = QString::fromLocal8Bit(w.err);
    // The preview starts stderr whether the write goes ahead or is refused.
    QVERIFY2(err.startsWith(zmiany), qPrintable(err));
    const QString uwaga = QStringLiteral(
        "vezo-cli: The unit's settings look like another building's: 41 of 64 apartment codes would change.\n");
    // The warning line appears exactly when the row expects it, and its count must be 41.
    QCOMPARE(err.contains(uwaga), ostrzezenie);
    // The refusal line is the last thing on stderr exactly when the status is 5.
    QCOMPARE(err.endsWith(QStringLiteral("vezo-cli: Nothing was written. To write to this unit anyway, give --other-unit.\n")),
             status == 5);
    QCOMPARE(QString::fromLocal8Bit(w.out), status == 0 ? QStringLiteral("Written and checked.\n") : QString());
    QFile u(dump);
    QVERIFY(u.open(QIODevice::ReadOnly));
    // After a write the unit holds the file's image. After a refusal it still holds its own, so a
    // refused run wrote nothing.
    QCOMPARE(u.readAll().toHex(' '), (status == 0 ? plikObraz : budynek).toHex(' '));
}

void tst_cli::backupsNamedByTheFile_data()
{
    QTest::addColumn<QStringList>("args"); // before the file
    QTest::addColumn<QString>("file");     // written or restored
    QTest::addColumn<QString>("opis");     // the settings file's description
    QTest::addColumn<QString>("name");     // the backup's name before its date and time
    QTest::addColumn<QString>("backup");   // its description

    // clang-format off
    QTest::newRow("write")                << QStringList{"write"} << "block7.qor" << "Blok 7" << "block7_" << "Before writing block7.qor";
    QTest::newRow("write, Polish")        << QStringList{"write", "--lang", "pl"} << "block7.qor" << "" << "block7_" << "Przed zapisem block7.qor";
    QTest::newRow("restore a backup")     << QStringList{"restore"} << "block7_2026-12-12_09-00-00.qor" << "Before writing block7.qor"
                                          << "block7_" << "Before restoring block7_2026-12-12_09-00-00.qor";
    // A backup name that is only a date and time gives the new backup no prefix, so the name must
    // be just the date and time.
    QTest::newRow("restore an old backup") << QStringList{"restore"} << "2026-12-12_09-00-00.qor" << "2026-12-12 09:00:00"
                                          << "" << "Before restoring 2026-12-12_09-00-00.qor";
    // clang-format on
}

// write and restore name their backup by the file and the moment, and describe it by
// what it was taken before.
void tst_cli::backupsNamedByTheFile()
{
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(QString, opis);
    QFETCH(QString, name);
    QFETCH(QString, backup);

    // Earlier backups are removed, so exactly one file is expected after this run.
    QDir(kopie()).removeRecursively();
    // A folder of its own, so the file keeps exactly the row's name, date-shaped names included.
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(file);
    QVERIFY(Plik_Ustawien::Zapisz(sciezka, Dane_Podstawowe(), opis).ok);
    const Wynik w = cli(args + QStringList{sciezka, QStringLiteral("--yes"), QStringLiteral("--link=sim"),
                                           QStringLiteral("--sim-version=39")});
    QVERIFY2(w.status == 0, w.err.constData());
    const QStringList zapisane = QDir(kopie()).entryList(QDir::Files);
    QCOMPARE(zapisane.size(), 1);
    // The name must be the escaped prefix, then a date and time shaped like 2026-12-12_09-00-00,
    // then ".qor", with nothing before or after.
    QVERIFY2(QRegularExpression(QStringLiteral("^%1\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.qor$")
                                    .arg(QRegularExpression::escape(name)))
                 .match(zapisane.first())
                 .hasMatch(),
             qPrintable(zapisane.first()));
    // The backup's description is read back from the backup file itself.
    QCOMPARE(Plik_Ustawien::Odczytaj(QDir(kopie()).filePath(zapisane.first())).opis, backup);
}

// A portable install, vezo.ini beside the program, keeps its backups beside it too.
void tst_cli::portableInstallKeepsBackupsBesideItself()
{
#if defined(VEZO_CLI_PATH)
    // A folder of its own holds a copy of the program beside its vezo.ini, which is what makes the
    // install portable here.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("vezo-cli"));
    QVERIFY(QFile::copy(QStringLiteral(VEZO_CLI_PATH), program));
    QFile ini(dir.filePath(QStringLiteral("vezo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The ini file sets only the language, which is enough for it to exist beside the program.
    ini.write("[VEZO]\nJezyk=1\n");
    ini.close();
    const QString qor = dir.filePath(QStringLiteral("block7.qor"));
    QVERIFY(Plik_Ustawien::Zapisz(qor, Dane_Podstawowe(), QString()).ok);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed so that a VEZO_INI_DIR from the runner's environment cannot point the run at another
    // folder.
    env.remove(QStringLiteral("VEZO_INI_DIR"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Both data and config folders point inside the temporary folder, so the run never touches the
    // user's own folders. The last check relies on the data folder being known.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("dane")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("konfiguracja")));
    p.setProcessEnvironment(env);
    p.start(program, {QStringLiteral("write"), qor, QStringLiteral("--yes"), QStringLiteral("--link=sim")});
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QStringList beside = QDir(dir.filePath(QStringLiteral("backups"))).entryList(QDir::Files);
    QCOMPARE(beside.size(), 1);
    // The first stdout line must give the backup's full path beside the program.
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Backup: ") + dir.filePath(QStringLiteral("backups/")) + beside.first());
    // The XDG data folder must stay unused when the install is portable.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("dane/vezo/backups"))));
#endif
}

void tst_cli::diffListsTheSettingsThatDiffer_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // stdout; on status 3 the stderr line
    QTest::addColumn<QByteArray>("json"); // the differences of diff --json
    QTest::addColumn<QByteArray>("bajty"); // its bytes without a setting

    // clang-format off
    QTest::newRow("equal")                << "" << 0 << "" << QByteArray("[]") << QByteArray("[]");
    QTest::newRow("code")                 << "kod" << 1 << "Local no 12: 1234 → 5678" << QByteArray(R"([{"setting": "codes.12", "a": "1234", "b": "5678"}])") << QByteArray("[]");
    QTest::newRow("ringing bit")          << "dzwonek" << 1 << "Rings settings, Local no 7, OpI: 1 → 0" << QByteArray(R"([{"setting": "ringing.7.opening_info", "a": 1, "b": 0}])") << QByteArray("[]");
    QTest::newRow("parameter")            << "parametr" << 1 << "Parameters, Number of rings: 3 → 5" << QByteArray(R"([{"setting": "parameters.rings", "a": 3, "b": 5}])") << QByteArray("[]");
    QTest::newRow("option")               << "opcja" << 1 << "Central parameters, Communication with module / Reset possibility: No → Yes" << QByteArray(R"([{"setting": "options.3", "a": false, "b": true}])") << QByteArray("[]");
    QTest::newRow("extra input")          << "wejscie" << 1 << "Additional input: 0 → 1" << QByteArray(R"([{"setting": "extra_input", "a": 0, "b": 1}])") << QByteArray("[]");
    QTest::newRow("additional number")    << "numer" << 1 << "Additional number 2: 0 → 5" << QByteArray(R"([{"setting": "additional_numbers.2.number", "a": 0, "b": 5}])") << QByteArray("[]");
    QTest::newRow("I/O port")             << "port" << 1 << "(I/O) Module - Port 2, Input value: 0 → 3" << QByteArray(R"([{"setting": "io_ports.2.input_value", "a": 0, "b": 3}])") << QByteArray("[]");
    QTest::newRow("description")          << "opis" << 1 << "Short description: Blok 7 → Blok 8" << QByteArray(R"([{"setting": "description", "a": "Blok 7", "b": "Blok 8"}])") << QByteArray("[]");
    QTest::newRow("two at once")          << "kod+opis" << 1 << "Short description: Blok 7 → Blok 8\nLocal no 12: 1234 → 5678"
        << QByteArray(R"([{"setting": "description", "a": "Blok 7", "b": "Blok 8"}, {"setting": "codes.12", "a": "1234", "b": "5678"}])") << QByteArray("[]");
    // Byte 131 would be apartment 65's, byte 300 is only in files.
    QTest::newRow("byte without a setting") << "131" << 1 << "Bytes without a setting that differ: 1 (bytes 131)"
        << QByteArray("[]") << QByteArray("[131]");
    // Byte 300 lies beyond the 256-byte image, so it counts as a byte without a setting, like 131.
    QTest::newRow("a setting and two bytes") << "kod+131+300" << 1
        << "Local no 12: 1234 → 5678\nBytes without a setting that differ: 2 (bytes 131, 300)"
        << QByteArray(R"([{"setting": "codes.12", "a": "1234", "b": "5678"}])") << QByteArray("[131, 300]");
    // %1 is filled with file b's path, the file the program must refuse. A foreign or short file
    // gives status 3 and no JSON.
    QTest::newRow("foreign file")         << "obcy" << 3 << "vezo-cli: %1: " + WJ(721) << QByteArray() << QByteArray();
    QTest::newRow("short file")           << "krotki" << 3 << "vezo-cli: " + WJ(775) << QByteArray() << QByteArray();
    // clang-format on
}

// diff lists each differing setting in show's words with both values, then the bytes
// without a setting that differ; 0 the same image, 1 not, 3 a file show would refuse,
// with show's message.
void tst_cli::diffListsTheSettingsThatDiffer()
{
    QFETCH(QString, zmiana);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, bajty);

    // File a has code 1234 for apartment 12 and 3 rings. b starts as a copy, and only the row's
    // changes make them differ.
    Dane_Podstawowe a;
    QVERIFY(a.Ustaw_Kod_Lokalu(12, 1234));
    a.Ustaw_Liczba_Dzwonkow(3);
    Dane_Podstawowe b = a;
    QString opisB = QStringLiteral("Blok 7");
    // contains() lets combined names apply several changes. The single ones use ==.
    if (zmiana.contains(QLatin1String("kod")))
        QVERIFY(b.Ustaw_Kod_Lokalu(12, 5678));
    if (zmiana == QLatin1String("dzwonek"))
        b.Ustaw_Podzwanianie(7, false); // its bit is set for "off"
    if (zmiana == QLatin1String("parametr"))
        b.Ustaw_Liczba_Dzwonkow(5);
    if (zmiana == QLatin1String("opcja"))
        b.Ustaw_Opcja(3, true);
    if (zmiana == QLatin1String("wejscie"))
        b.Ustaw_Wejscie_Dodatkowe(1);
    if (zmiana == QLatin1String("numer"))
        b.Ustaw_Numer_Dodatkowy(2, 5);
    if (zmiana == QLatin1String("port"))
        b.Ustaw_Wartosc_We_Portu(2, 3);
    if (zmiana.contains(QLatin1String("opis")))
        opisB = QStringLiteral("Blok 8");
    if (zmiana.contains(QLatin1String("131")))
        b[131] = 0x2A;
    if (zmiana.contains(QLatin1String("300")))
        b[300] = 0x01;

    // The file's name is returned even if it could not be opened, so a write failure shows up as
    // the program's error, not here.
    auto zapisz = [&](const QString &nazwa, const QByteArray &bajty) {
        QFile f(plik(nazwa));
        if (f.open(QIODevice::WriteOnly))
            f.write(bajty);
        return f.fileName();
    };
    const QString plikA = zapisz(QStringLiteral("a.qor"), Plik_Ustawien::Zbuduj(a, QStringLiteral("Blok 7")));
    QByteArray bajtyB = Plik_Ustawien::Zbuduj(b, opisB);
    // Byte 4 of the header is changed after the file is built, so only b is foreign.
    if (zmiana == QLatin1String("obcy"))
        bajtyB[4] = 2; // another device
    if (zmiana == QLatin1String("krotki"))
        bajtyB = bajtyB.left(300);
    const QString plikB = zapisz(QStringLiteral("b.qor"), bajtyB);

    // a is the first file, and the arrows read from a's value to b's.
    const Wynik w = cli({QStringLiteral("diff"), plikA, plikB});
    QCOMPARE(w.status, status);
    // For a file show would refuse, stderr must hold only the error naming b, and nothing else is
    // checked.
    if (status == 3) {
        QVERIFY(w.out.isEmpty());
        QCOMPARE(QString::fromLocal8Bit(w.err).trimmed(), out.arg(plikB));
        return;
    }
    QVERIFY(w.err.isEmpty());
    // Decoded as UTF-8 because the arrow in the expected text is "→" under the C.UTF-8 locale.
    QCOMPARE(QString::fromUtf8(w.out), out.isEmpty() ? QString() : out + QLatin1Char('\n'));

    // The same for a script, with the same status, in either language.
    const QJsonArray oczekiwane = QJsonDocument::fromJson("{\"differences\": " + json + "}").object().value("differences").toArray();
    // Each expected entry has one "setting" key, so a literal that failed to parse shows up here
    // instead of passing as an empty list.
    QCOMPARE(oczekiwane.size(), int(QByteArray(json).count("setting")));
    // The JSON must be the same under both languages, and its status the same as the text
    // output's.
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("pl")}) {
        const Wynik j = cli({QStringLiteral("diff"), plikA, plikB, QStringLiteral("--json"), QStringLiteral("--lang"), lang});
        QCOMPARE(j.status, status);
        QVERIFY(j.err.isEmpty());
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(j.out, &e);
        QVERIFY2(e.error == QJsonParseError::NoError, j.out.constData());
        // keys() returns sorted keys, so exactly these two are allowed and no more.
        QCOMPARE(d.object().keys(), (QStringList{QStringLiteral("bytes_without_setting"), QStringLiteral("differences")}));
        QCOMPARE(d.object().value("differences").toArray(), oczekiwane);
        QCOMPARE(d.object().value("bytes_without_setting").toArray(), QJsonDocument::fromJson(bajty).array());
    }
}

// diff FILE --unit: the file against one read of the unit.
void tst_cli::diffWithTheUnit()
{
    const QString odczyt = plik(QStringLiteral("jednostka.qor"));
    const QStringList sim{QStringLiteral("--link=sim"), QStringLiteral("--sim-version=39")};
    // A read from the simulator makes the file equal to the unit, so the first diff must give 0
    // and print nothing.
    QCOMPARE(cli(QStringList{QStringLiteral("read"), odczyt} + sim).status, 0);
    Wynik w = cli(QStringList{QStringLiteral("diff"), odczyt, QStringLiteral("--unit")} + sim);
    QCOMPARE(w.status, 0);
    QVERIFY(w.out.isEmpty() && w.err.isEmpty());

    Plik_Ustawien::Wynik_Odczytu r = Plik_Ustawien::Odczytaj(odczyt);
    const QString kod = r.dane.Kod_Lokalu(3);
    // The new code differs from the unit's: 1111, unless the code is already 1111, in which case
    // 2222.
    QVERIFY(r.dane.Ustaw_Kod_Lokalu(3, kod == QLatin1String("1111") ? 2222 : 1111));
    QVERIFY(Plik_Ustawien::Zapisz(odczyt, r.dane, r.opis).ok);
    w = cli(QStringList{QStringLiteral("diff"), odczyt, QStringLiteral("--unit")} + sim);
    QCOMPARE(w.status, 1);
    // The file's new code comes before the arrow and the unit's code after it.
    QCOMPARE(QString::fromUtf8(w.out), QStringLiteral("Local no 3: %1 \u2192 %2\n").arg(r.dane.Kod_Lokalu(3), kod));

    // A byte without a setting: the unit does not hold the file's image. A byte only files
    // hold is not the unit's.
    r = Plik_Ustawien::Odczytaj(odczyt);
    QVERIFY(r.dane.Ustaw_Kod_Lokalu(3, kod.toInt()));
    // XOR with 0x40 flips one bit of byte 237. The flip is undone at the second XOR below.
    r.dane[237] = quint8(r.dane[237] ^ 0x40);
    // Byte 400 exists only in the file, so it must not appear in the comparison with the unit.
    r.dane[400] = 0x11;
    QVERIFY(Plik_Ustawien::Zapisz(odczyt, r.dane, r.opis).ok);
    w = cli(QStringList{QStringLiteral("diff"), odczyt, QStringLiteral("--unit")} + sim);
    QCOMPARE(w.status, 1);
    QCOMPARE(QString::fromUtf8(w.out), QStringLiteral("Bytes without a setting that differ: 1 (bytes 237)\n"));
    r.dane[237] = quint8(r.dane[237] ^ 0x40);
    QVERIFY(Plik_Ustawien::Zapisz(odczyt, r.dane, r.opis).ok);
    w = cli(QStringList{QStringLiteral("diff"), odczyt, QStringLiteral("--unit")} + sim);
    QCOMPARE(w.status, 0);
    QVERIFY(w.out.isEmpty() && w.err.isEmpty());

    // With --sim-silent the unit does not answer. diff exits with 1 and the same message as a
    // silent read.
    w = cli(QStringList{QStringLiteral("diff"), odczyt, QStringLiteral("--unit"), QStringLiteral("--sim-silent")} + sim);
    QCOMPARE(w.status, 1);
    QCOMPARE(QString::fromLocal8Bit(w.err).trimmed(), QStringLiteral("vezo-cli: ") + WJ(731) + " " + WJ(742));
}

void tst_cli::language_data()
{
    QTest::addColumn<QString>("lang"); // --lang; null: not given
    QTest::addColumn<QStringList>("env"); // LC_ALL, LC_MESSAGES, LC_CTYPE, LANG
    QTest::addColumn<int>("slot");        // -1: refused
    QTest::addColumn<bool>("unicode");

    // A null QString means --lang was not given. The empty string in the last row means --lang was
    // given empty and must be refused.
    const QString bez; // --lang not given
    // clang-format off
    QTest::newRow("nothing set")              << bez << QStringList{"", "", "", ""} << 1 << false;
    QTest::newRow("LANG Polish, UTF-8")       << bez << QStringList{"", "", "", "pl_PL.UTF-8"} << 0 << true;
    QTest::newRow("LANG Polish, utf8")        << bez << QStringList{"", "", "", "pl_PL.utf8"} << 0 << true;
    QTest::newRow("LANG Polish, ISO-8859-2")  << bez << QStringList{"", "", "", "pl_PL.ISO-8859-2"} << 0 << false;
    QTest::newRow("LANG Polish, no set")      << bez << QStringList{"", "", "", "pl_PL"} << 0 << false;
    QTest::newRow("LANG pl")                  << bez << QStringList{"", "", "", "pl"} << 0 << false;
    QTest::newRow("LANG English")             << bez << QStringList{"", "", "", "en_GB.UTF-8"} << 1 << true;
    QTest::newRow("LANG German")              << bez << QStringList{"", "", "", "de_DE.UTF-8"} << 1 << true;
    // Only the language code "pl" counts, so a code that merely starts with "pl" falls back to
    // English.
    QTest::newRow("LANG Polish-like, not pl") << bez << QStringList{"", "", "", "plt_MG.UTF-8"} << 1 << true;
    QTest::newRow("LC_ALL C over LANG")       << bez << QStringList{"C", "", "", "pl_PL.UTF-8"} << 1 << false;
    QTest::newRow("LC_ALL C.UTF-8")           << bez << QStringList{"C.UTF-8", "", "", ""} << 1 << true;
    QTest::newRow("LC_ALL POSIX")             << bez << QStringList{"POSIX", "", "", ""} << 1 << false;
    QTest::newRow("LC_MESSAGES over LANG")    << bez << QStringList{"", "pl_PL.UTF-8", "", "en_US.UTF-8"} << 0 << true;
    // LC_CTYPE=C decides the character set, so there is no Unicode arrow, while LANG still gives
    // Polish.
    QTest::newRow("LC_CTYPE over LANG")       << bez << QStringList{"", "", "C", "pl_PL.UTF-8"} << 0 << false;
    // A modifier after "@" does not stop UTF-8 being recognised.
    QTest::newRow("euro modifier")            << bez << QStringList{"", "", "", "pl_PL.UTF-8@euro"} << 0 << true;
    QTest::newRow("--lang pl over LANG")      << "pl" << QStringList{"", "", "", "en_US.UTF-8"} << 0 << true;
    QTest::newRow("--lang en over LC_ALL")    << "en" << QStringList{"pl_PL.UTF-8", "", "", ""} << 1 << true;
    QTest::newRow("--lang sk")                << "sk" << QStringList{"", "", "", ""} << -1 << false;
    QTest::newRow("--lang empty")             << "" << QStringList{"", "", "", ""} << -1 << false;
    // clang-format on
}

// The language of the command line's output and whether it may print "→".
void tst_cli::language()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, env);
    QFETCH(int, slot);
    QFETCH(bool, unicode);
    // The four strings are passed in the order LC_ALL, LC_MESSAGES, LC_CTYPE, LANG, as the data
    // columns give them.
    const Srodowisko_Jezyka s{env[0].toUtf8(), env[1].toUtf8(), env[2].toUtf8(), env[3].toUtf8()};
    QCOMPARE(Nr_Jezyka_Wiersza_Polecen(lang, s), slot);
    // Only the environment is passed, so --lang never changes whether "→" may be printed.
    QCOMPARE(Znaki_Unicode(s), unicode);
    QCOMPARE(Strzalka(s), unicode ? QStringLiteral("\u2192") : QStringLiteral("->"));
}

void tst_cli::outputFollowsLangOrTheEnvironment_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QByteArray>("ini"); // vezo.ini beside; it does not decide
    QTest::addColumn<QString>("out");

    // A vezo.ini asking for Polish. The rows show it never changes diff's language.
    const QByteArray polski("[VEZO]\nJezyk=0\n");
    // clang-format off
    QTest::newRow("English, UTF-8")              << QStringList{} << QStringList{} << QByteArray() << "Local no 12: 1234 \u2192 5678";
    QTest::newRow("vezo.ini Polish, LANG unset") << QStringList{} << QStringList{} << polski << "Local no 12: 1234 \u2192 5678";
    QTest::newRow("LC_ALL=C")                    << QStringList{} << QStringList{"LC_ALL=C"} << polski << "Local no 12: 1234 -> 5678";
    // "LC_ALL=" removes the C.UTF-8 that cli() puts in, so LANG decides.
    QTest::newRow("LANG Polish")                 << QStringList{} << QStringList{"LC_ALL=", "LANG=pl_PL.UTF-8"} << QByteArray() << "Lokal nr 12: 1234 \u2192 5678";
    // LC_MESSAGES gives Polish words, while LANG=C gives no UTF-8, so the arrow is "->".
    QTest::newRow("LC_MESSAGES Polish, LANG C")  << QStringList{} << QStringList{"LC_ALL=", "LANG=C", "LC_MESSAGES=pl_PL.UTF-8"} << QByteArray() << "Lokal nr 12: 1234 -> 5678";
    QTest::newRow("--lang pl, LC_ALL=C")         << QStringList{"--lang", "pl"} << QStringList{"LC_ALL=C"} << QByteArray() << "Lokal nr 12: 1234 -> 5678";
    QTest::newRow("--lang en, LANG Polish")      << QStringList{"--lang", "en"} << QStringList{"LC_ALL=", "LANG=pl_PL.UTF-8"} << polski << "Local no 12: 1234 \u2192 5678";
    // clang-format on
}

// diff's words follow --lang, else the environment, not vezo.ini; its arrow what the
// environment's character set can show.
void tst_cli::outputFollowsLangOrTheEnvironment()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(QByteArray, ini);
    QFETCH(QString, out);

    Dane_Podstawowe a;
    QVERIFY(a.Ustaw_Kod_Lokalu(12, 1234));
    Dane_Podstawowe b = a;
    QVERIFY(b.Ustaw_Kod_Lokalu(12, 5678));
    QStringList pliki;
    // Two files differing only in apartment 12's code, the first holding 1234 and the second 5678.
    for (const auto &[nazwa, dane] : {std::pair{"ja.qor", a}, std::pair{"jb.qor", b}}) {
        QFile f(plik(QLatin1String(nazwa)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Plik_Ustawien::Zbuduj(dane, QString()));
        pliki << f.fileName();
    }
    QFile i(plik(QStringLiteral("vezo.ini")));
    // A vezo.ini left by an earlier test would change the condition, so it is removed when the row
    // gives none.
    if (ini.isEmpty())
        i.remove();
    else {
        QVERIFY(i.open(QIODevice::WriteOnly));
        i.write(ini);
        i.close();
    }
    const Wynik w = cli(QStringList{QStringLiteral("diff")} + pliki + args, env);
    // Removed right after the run, so later tests again run with no vezo.ini.
    i.remove();
    QCOMPARE(w.status, 1);
    QVERIFY2(w.err.isEmpty(), w.err.constData());
    // Decoded as UTF-8 because rows expect "→" as its UTF-8 bytes.
    QCOMPARE(QString::fromUtf8(w.out), out + QLatin1Char('\n'));
}

// show --json of a file with a value in every kind of setting, against the values the
// file's bytes carry; the same bytes whatever the language.
void tst_cli::showJsonOfAKnownFile()
{
    Dane_Podstawowe d;
    d.Ustaw_Numer_Tabeli_Kodow(42);          // bytes 1, 2: 00 42
    for (int i = 1; i <= 64; ++i)
        QVERIFY(d.Ustaw_Kod_Lokalu(i, 100 * (i % 10) + i)); // 0101 ... 0064: leading zeros
    d[Dane_Podstawowe::Bajt_Zacisk_Od] = 3;
    d[Dane_Podstawowe::Bajt_Zacisk_Do] = 30;
    d[Dane_Podstawowe::Bajt_Liczba_Dzwonkow] = 4;
    d[Dane_Podstawowe::Bajt_Ton_Dzwonka] = 2;
    d[Dane_Podstawowe::Bajt_Haslo_Instalatora] = 7;      // "0705"
    d[Dane_Podstawowe::Bajt_Haslo_Instalatora + 1] = 5;
    d[Dane_Podstawowe::Bajt_Kod_Administratora] = 0x12;  // BCD 123456
    d[Dane_Podstawowe::Bajt_Kod_Administratora + 1] = 0x34;
    d[Dane_Podstawowe::Bajt_Kod_Administratora + 2] = 0x56;
    d[Dane_Podstawowe::Bajt_Parametry_Centrali] = 0x05;  // options 1 and 3
    d[Dane_Podstawowe::Bajt_Wejscie_Dodatkowe] = 1;
    d.Ustaw_Numer_Dodatkowy(2, 7);
    d.Ustaw_Wartosc_We_Portu(1, 2);
    d.Ustaw_Podzwanianie(5, false);
    QFile f(plik(QStringLiteral("json.qor")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Plik_Ustawien::Zbuduj(d, QStringLiteral("Klatka B")));
    f.close();

    const Wynik w = cli({QStringLiteral("show"), f.fileName(), QStringLiteral("--json")});
    QCOMPARE(w.status, 0);
    QVERIFY(w.err.isEmpty());
    QJsonParseError e;
    const QJsonObject o = QJsonDocument::fromJson(w.out, &e).object();
    QVERIFY2(e.error == QJsonParseError::NoError, qPrintable(e.errorString()));

    // keys() is sorted, so the top level must hold exactly these nine keys.
    QCOMPARE(o.keys(), (QStringList{"additional_numbers", "code_table", "codes", "description", "extra_input",
                                    "io_ports", "options", "parameters", "ringing"}));
    QCOMPARE(o.value("description"), QJsonValue("Klatka B"));
    QCOMPARE(o.value("code_table"), QJsonValue("0042"));
    const QJsonArray kody = o.value("codes").toArray();
    QCOMPARE(kody.size(), 64);
    QCOMPARE(kody[0], QJsonValue("0101"));
    // Entry 9 is apartment 10, 100·0 + 10 = 10, shown as "0010". Entry 63 is apartment 64, 100·4 +
    // 64 = 464.
    QCOMPARE(kody[9], QJsonValue("0010"));
    QCOMPARE(kody[63], QJsonValue("0464"));
    const QJsonObject p = o.value("parameters").toObject();
    QCOMPARE(p.value("out_from"), QJsonValue(3));
    QCOMPARE(p.value("out_to"), QJsonValue(30));
    QCOMPARE(p.value("rings"), QJsonValue(4));
    QCOMPARE(p.value("ring_tone"), QJsonValue(2));
    QCOMPARE(p.value("installer_password"), QJsonValue("0705"));
    QCOMPARE(p.value("administrator_code"), QJsonValue("123456"));
    // Ten keys in all, though only six values are checked here.
    QCOMPARE(p.keys().size(), 10);
    // 0x05 has bits 0 and 2 set, so options 1 and 3 are on, in an array of eight.
    QCOMPARE(o.value("options").toArray(), (QJsonArray{true, false, true, false, false, false, false, false}));
    QCOMPARE(o.value("extra_input"), QJsonValue(1));
    const QJsonArray numery = o.value("additional_numbers").toArray();
    QCOMPARE(numery.size(), 4);
    // Entry 1 is additional number 2, set to 7 above. Its address stays 0.
    QCOMPARE(numery[1].toObject(), (QJsonObject{{"number", 7}, {"address", 0}}));
    const QJsonArray porty = o.value("io_ports").toArray();
    QCOMPARE(porty.size(), 2);
    QCOMPARE(porty[0].toObject().value("input_value"), QJsonValue(2));
    const QJsonArray dzwonki = o.value("ringing").toArray();
    QCOMPARE(dzwonki.size(), 64);
    // A cleared image: ringing permitted and the info ring on (their bits clear), loud off.
    QCOMPARE(dzwonki[0].toObject(), (QJsonObject{{"permitted", 1}, {"loud_quiet", 0}, {"opening_info", 1}}));
    // Entry 4 is apartment 5, whose info ring was turned off above.
    QCOMPARE(dzwonki[4].toObject().value("opening_info"), QJsonValue(0));

    // The same bytes with another language in vezo.ini, in the environment or asked for.
    QFile ini(plik(QStringLiteral("vezo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[VEZO]\nJezyk=0\n");
    ini.close();
    const QStringList json{QStringLiteral("show"), f.fileName(), QStringLiteral("--json")};
    // JSON output must not change with the language: the bytes must match the English run exactly.
    QCOMPARE(cli(json, {QStringLiteral("LC_ALL="), QStringLiteral("LANG=pl_PL.UTF-8")}).out, w.out);
    QCOMPARE(cli(json + QStringList{QStringLiteral("--lang"), QStringLiteral("pl")}).out, w.out);
    ini.remove();
    // ... while the human output is Polish.
    QVERIFY(cli({QStringLiteral("show"), f.fileName(), QStringLiteral("--lang"), QStringLiteral("pl")})
                .out.contains("Krótki opis: Klatka B\n"));
}

void tst_cli::badOptionPrintsTheUsageLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Each row gives the arguments and the first stderr line's message, without the program-name
    // prefix.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("unknown option after a command") << QStringList{"show", "a.qor", "--jsn"} << "Unknown option 'jsn'.";
    QTest::newRow("option without its value") << QStringList{"show", "a.qor", "--lang"} << "Missing value after '--lang'.";
}

// A wrong option: status 2, the message and the usage line, nothing on stdout.
void tst_cli::badOptionPrintsTheUsageLine()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // The display variables are removed, so the usage message must come without a graphical
    // session.
    const Wynik w = cli(args, {QStringLiteral("DISPLAY="), QStringLiteral("QT_QPA_PLATFORM=")});
    QCOMPARE(w.status, 2);
    // Exactly two lines: the message, then the usage line.
    QCOMPARE(QString::fromLocal8Bit(w.err),
             QStringLiteral("vezo-cli: %1\nUsage: vezo-cli [options] command file\n").arg(message));
    QVERIFY(w.out.isEmpty());
}

// The test runs without a GUI application object, as vezo-cli is only started as a child process.
QTEST_GUILESS_MAIN(tst_cli)
#include "tst_cli.moc"
