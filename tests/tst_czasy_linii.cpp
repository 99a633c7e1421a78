// Faults of the line's timing against the simulated unit, whose answers cross the line
// byte by byte in virtual time: answers that come late, a byte doubled or lost on the way,
// the noise of a unit just switched on. Every run ends either done, with the exact image
// read (and saved) or the unit holding what was sent, or with a message that names the real
// cause; never done with an image out of step, never a refused password that was right.
#include "lang/Teksty_WJ.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(SimFaults)
Q_DECLARE_METATYPE(Stan_VORU)

namespace {

constexpr quint8 FD = 0xFD;

// The unit's image before a run: byte i is i * 7 + 3, installer password 1205 in bytes 238
// and 239; with `fd` every block's 8th byte is 0xFD, so an answer one byte out of step still
// ends in 0xFD.
QByteArray obrazJednostki(bool fd)
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(fd && i % 8 == 7 ? FD : quint8(i * 7 + 3));
    b[237] = char(12);
    b[238] = char(5);
    return b;
}

// What a write sends: byte i is i * 13 + 5, the same 0xFD bytes with `fd`.
QByteArray obrazWyslany(bool fd)
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(fd && i % 8 == 7 ? FD : quint8(i * 13 + 5));
    return b;
}

QByteArray obraz(const Dane_Podstawowe &d) { return QByteArray(reinterpret_cast<const char *>(d.data()), 256); }

// Where an answer or a byte falls in a run, counted from 1 as the unit counts them. A read
// asks the version, the password (v4.0), then the 32 blocks; a write asks the version, the
// password, reads the 32 blocks as a backup, writes 32 blocks (header, then data: two
// answers) and reads the 32 back.
struct Przebieg
{
    bool zapis;
    bool v40;

    // Answers.
    int wersja() const { return 1; }
    int blokOdczytu(int n) const { return 2 + v40 + n; }              // read, or the backup
    int naglowek(int n) const { return 34 + v40 + 2 * n; }            // write
    int dane(int n) const { return naglowek(n) + 1; }                 // write
    int blokSprawdzenia(int n) const { return 98 + v40 + n; }         // write's read-back
    // Bytes of the unit's answers: the version 1, the password and blocks 9 each, the
    // acknowledgements 1.
    int bajtWersji() const { return 1; }
    int bajtBloku(int n, int k) const { return 1 + 9 * v40 + 9 * n + k; } // read, backup
    int bajtNaglowka(int n) const { return 1 + 9 * v40 + 288 + 2 * n + 1; }
    int bajtDanych(int n) const { return bajtNaglowka(n) + 1; }
    int bajtSprawdzenia(int n, int k) const { return 1 + 9 * v40 + 288 + 64 + 9 * n + k; }
    // Bytes from the PC: frames of 3, a block's data 8.
    int wyslanyBloku(int n, int j) const { return 3 + 3 * v40 + 3 * n + j; } // read, backup
    int wyslanyNaglowka(int n, int j) const { return 3 + 3 * v40 + 96 + 11 * n + j; }
    int wyslanyDanych(int n, int j) const { return wyslanyNaglowka(n, 3) + j; }
};

} // namespace

class TestCzasyLinii : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }
    void usterkiLinii_data();
    void usterkiLinii();
    void statusyCli_data();
    void statusyCli();
    void plikNieJestPlikiem();
    void limitRozmiaruPliku();

private:
    struct Cli
    {
        int status = -1;
        QByteArray err;
    };
    // vezo-cli in the C locale (English), its standard input closed; with a
    // file-size limit in bytes when `limit` > 0.
    Cli cli(const QStringList &args, qint64 limit = 0);
    QTemporaryDir m_dir;
};

TestCzasyLinii::Cli TestCzasyLinii::cli(const QStringList &args, qint64 limit)
{
    Cli w;
#if defined(VEZO_CLI_PATH)
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *z : {"LANG", "LANGUAGE", "LC_MESSAGES", "LC_CTYPE"})
        env.remove(QLatin1String(z));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("VEZO_INI_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("dane")));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir.path());
#ifdef Q_OS_UNIX
    if (limit > 0) {
        p.setChildProcessModifier([limit] {
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = rlim_t(limit);
            setrlimit(RLIMIT_FSIZE, &r);
        });
    }
#endif
    p.start(QStringLiteral(VEZO_CLI_PATH), args);
    p.closeWriteChannel();
    if (!p.waitForFinished(20000))
        p.kill();
    w.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.err = p.readAllStandardError();
#else
    Q_UNUSED(args);
    Q_UNUSED(limit);
#endif
    return w;
}

void TestCzasyLinii::usterkiLinii_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<bool>("fd");
    QTest::addColumn<SimFaults>("usterki");
    QTest::addColumn<Stan_VORU>("stan");
    QTest::addColumn<QList<int>>("okna"); // the run's boxes, by their first string

    const Stan_VORU G = Stan_VORU::Gotowe;
    const QList<int> brak;
    auto spozniona = [](int ms, int od) { SimFaults f; f.lateMs = ms; f.lateReplies = 1; f.lateFromReply = od; return f; };
    auto usterka = [](auto set) { SimFaults f; set(f); return f; };
    auto wiersz = [&](const QString &nazwa, bool zapis, int wersja, bool fd, const SimFaults &f, Stan_VORU stan,
                      const QList<int> &okna) {
        QTest::newRow(qPrintable(nazwa)) << zapis << wersja << fd << f << stan << okna;
    };

    // One answer late, beyond the read time-out, at every stage of a read and a write.
    for (int ms : {600, 1200, 3000}) {
        for (int wersja : {0x27, 0x28}) {
            const QString v = wersja == 0x27 ? QStringLiteral("v3.9") : QStringLiteral("v4.0");
            const Przebieg r{false, wersja == 0x28}, w{true, wersja == 0x28};
            auto nazwa = [&](const char *co) { return QStringLiteral("%1 %2 ms late, %3").arg(QLatin1String(co)).arg(ms).arg(v); };
            wiersz(nazwa("read: version answer"), false, wersja, false, spozniona(ms, r.wersja()), G, brak);
            wiersz(nazwa("read: block 5"), false, wersja, false, spozniona(ms, r.blokOdczytu(5)), G, brak);
            wiersz(nazwa("read: block 31"), false, wersja, false, spozniona(ms, r.blokOdczytu(31)), G, brak);
            wiersz(nazwa("write: version answer"), true, wersja, false, spozniona(ms, w.wersja()), G, brak);
            wiersz(nazwa("write: backup block 5"), true, wersja, false, spozniona(ms, w.blokOdczytu(5)), G, brak);
            wiersz(nazwa("write: header of block 5"), true, wersja, false, spozniona(ms, w.naglowek(5)), G, brak);
            wiersz(nazwa("write: data of block 5"), true, wersja, false, spozniona(ms, w.dane(5)), G, brak);
            wiersz(nazwa("write: read-back block 5"), true, wersja, false, spozniona(ms, w.blokSprawdzenia(5)), G, brak);
            // Every block ends in 0xFD: an answer one byte late in step would pass its check.
            wiersz(nazwa("0xFD image, read: version answer"), false, wersja, true, spozniona(ms, r.wersja()), G, brak);
            wiersz(nazwa("0xFD image, write: version answer"), true, wersja, true, spozniona(ms, w.wersja()), G, brak);
        }
    }
    // The password answer late beyond the read time-out: the first attempt's answer is
    // read by the second.
    wiersz("read: password answer 600 ms late, v4.0", false, 0x28, false, spozniona(600, 2), G, brak);
    // A password question the unit leaves unanswered is no answer, not a wrong password.
    const SimFaults bezHasla = usterka([](SimFaults &f) { f.silentFromBlock = 125; });
    wiersz("read: password question unanswered, v4.0", false, 0x28, false, bezHasla, Stan_VORU::Brak_Hasla, {1000});
    wiersz("write: password question unanswered, v4.0", true, 0x28, false, bezHasla, Stan_VORU::Brak_Hasla, {1000});
    // Every block answer late: each is read by the question's second attempt, and the
    // answer to the first attempt is waited for before the next block is asked.
    wiersz("read: every block answer 600 ms late, v3.9", false, 0x27, false,
           usterka([](SimFaults &f) { f.lateMs = 600; f.lateFromReply = 2; }), G, brak);
    wiersz("0xFD image, read: every block answer 600 ms late, v3.9", false, 0x27, true,
           usterka([](SimFaults &f) { f.lateMs = 600; f.lateFromReply = 2; }), G, brak);

    for (int wersja : {0x27, 0x28}) {
        const QString v = wersja == 0x27 ? QStringLiteral("v3.9") : QStringLiteral("v4.0");
        const Przebieg r{false, wersja == 0x28}, w{true, wersja == 0x28};
        auto nazwa = [&](const char *co) { return QStringLiteral("%1, %2").arg(QLatin1String(co), v); };
        auto podwojony = [](int bajt) { SimFaults f; f.doubledReplyByte = bajt; return f; };
        auto zgubiony = [](int bajt) { SimFaults f; f.lostReplyByte = bajt; return f; };
        auto niedoszly = [](int bajt) { SimFaults f; f.lostSentByte = bajt; return f; };
        // One byte of an answer twice.
        wiersz(nazwa("read: version byte doubled"), false, wersja, false, podwojony(r.bajtWersji()), G, brak);
        wiersz(nazwa("read: 4th data byte of block 5 doubled"), false, wersja, false, podwojony(r.bajtBloku(5, 4)), G, brak);
        wiersz(nazwa("read: acknowledgement of block 5 doubled"), false, wersja, false, podwojony(r.bajtBloku(5, 9)), G, brak);
        wiersz(nazwa("0xFD image, read: acknowledgement of block 5 doubled"), false, wersja, true, podwojony(r.bajtBloku(5, 9)), G, brak);
        wiersz(nazwa("0xFD image, read: acknowledgement of block 31 doubled"), false, wersja, true, podwojony(r.bajtBloku(31, 9)), G, brak);
        wiersz(nazwa("write: backup block 5 byte doubled"), true, wersja, false, podwojony(w.bajtBloku(5, 2)), G, brak);
        wiersz(nazwa("write: header acknowledgement of block 5 doubled"), true, wersja, false, podwojony(w.bajtNaglowka(5)), G, brak);
        wiersz(nazwa("write: data acknowledgement of block 5 doubled"), true, wersja, false, podwojony(w.bajtDanych(5)), G, brak);
        wiersz(nazwa("0xFD image, write: header acknowledgement of block 31 doubled"), true, wersja, true, podwojony(w.bajtNaglowka(31)), G, brak);
        wiersz(nazwa("write: read-back block 5 byte doubled"), true, wersja, false, podwojony(w.bajtSprawdzenia(5, 7)), G, brak);
        // One byte lost on the way to the PC.
        wiersz(nazwa("read: 6th data byte of block 5 lost"), false, wersja, false, zgubiony(r.bajtBloku(5, 6)), G, brak);
        wiersz(nazwa("write: header acknowledgement of block 5 lost"), true, wersja, false, zgubiony(w.bajtNaglowka(5)), G, brak);
        wiersz(nazwa("write: data acknowledgement of block 5 lost"), true, wersja, false, zgubiony(w.bajtDanych(5)), G, brak);
        // One byte lost on the way to the unit.
        wiersz(nazwa("read: 2nd byte of the frame of block 5 lost"), false, wersja, false, niedoszly(r.wyslanyBloku(5, 2)), G, brak);
        wiersz(nazwa("write: 1st byte of the header of block 5 lost"), true, wersja, false, niedoszly(w.wyslanyNaglowka(5, 1)), G, brak);
        wiersz(nazwa("write: 3rd data byte of block 5 lost"), true, wersja, false, niedoszly(w.wyslanyDanych(5, 3)), G, brak);
        // A unit just switched on, still sending noise as the first question arrives.
        for (quint8 szum : {quint8(0xFF), quint8(0x00), FD}) {
            SimFaults f;
            f.strayBytes = 5;
            f.strayByte = szum;
            const QString s = QStringLiteral("stray bytes %1 before the first question").arg(int(szum), 2, 16, QLatin1Char('0'));
            wiersz(QStringLiteral("read: %1, %2").arg(s, v), false, wersja, false, f, G, brak);
            wiersz(QStringLiteral("write: %1, %2").arg(s, v), true, wersja, false, f, G, brak);
        }
    }
}

void TestCzasyLinii::usterkiLinii()
{
    QFETCH(bool, zapis);
    QFETCH(int, wersja);
    QFETCH(bool, fd);
    QFETCH(SimFaults, usterki);
    QFETCH(Stan_VORU, stan);
    QFETCH(QList<int>, okna);

    SimulatedUnit unit;
    VirtualClock clock;
    SimFtdi sim(unit, clock); // answers byte by byte at the line's pace
    unit.setVersion(quint8(wersja));
    unit.setImage(obrazJednostki(fd));
    QCOMPARE(unit.installerPassword(), QStringLiteral("1205"));
    unit.setFaults(usterki);
    QTemporaryDir dir;
    const QString kopie = dir.filePath(QStringLiteral("backups"));
    const QString plik = dir.filePath(QStringLiteral("odczyt.qor"));

    Przebieg_VORU p;
    p.Polaczenie_USB = true;
    p.Haslo_Instalatora = QStringLiteral("28461205");
    QList<int> pokazane;
    p.Pokaz_Komunikat = [&](const Komunikat_VORU &k) { pokazane << k.czesci.first().nr; };
    p.Pytanie = [](const Komunikat_VORU &, const Dane_Podstawowe &, const Dane_Podstawowe &) { return true; };
    p.Zbierz = [&](Dane_Podstawowe &d, int) {
        const QByteArray b = obrazWyslany(fd);
        std::copy(b.begin(), b.end(), d.data());
        return true;
    };
    p.Zapisz_Kopie = [&](const Dane_Podstawowe &d) { return Kopie_Ustawien::Zapisz(d, kopie); };
    // A read ends in a settings file, as the program saves what it shows.
    p.Pokaz = [&](const Dane_Podstawowe &d, int) { QVERIFY(Plik_Ustawien::Zapisz(plik, d, QString()).ok); };

    Dane_Podstawowe dane;
    Odczyt_Zapis_Centrali przebieg(sim, clock);
    const Wynik_VORU w = zapis ? przebieg.Zapisz(dane, p) : przebieg.Odczytaj(dane, p);

    QCOMPARE(w.stan, stan);
    QCOMPARE(pokazane, okna);
    QVERIFY(!sim.isOpen());
    if (!zapis) {
        // The unit is only read; the file holds its image byte for byte, or is not there.
        QCOMPARE(unit.imageBytes().toHex(' '), obrazJednostki(fd).toHex(' '));
        QCOMPARE(QFile::exists(plik), w.ok());
        if (w.ok()) {
            const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(plik);
            QCOMPARE(k.stan, Plik_Ustawien::Wynik_Odczytu::Wczytany);
            QCOMPARE(obraz(k.dane).toHex(' '), obrazJednostki(fd).toHex(' '));
        }
        return;
    }
    // A write: done only with the unit holding what was sent, and the backup holding the
    // unit's image from before; nothing is written when the gate stops the run.
    const QByteArray konczy = w.ok() ? obrazWyslany(fd) : obrazJednostki(fd);
    QCOMPARE(unit.imageBytes().toHex(' '), konczy.toHex(' '));
    QCOMPARE(w.kopia.isEmpty(), !w.ok());
    if (w.ok()) {
        const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(w.kopia);
        QCOMPARE(k.stan, Plik_Ustawien::Wynik_Odczytu::Wczytany);
        QCOMPARE(obraz(k.dane).toHex(' '), obrazJednostki(fd).toHex(' '));
    }
}

// The cause, as vezo-cli says it: a refused password and an unanswered password question
// end differently.
void TestCzasyLinii::statusyCli_data()
{
    QTest::addColumn<QStringList>("opcje");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tekst"); // the message, by string; 0: none

    const QStringList v40{QStringLiteral("--link=sim"), QStringLiteral("--sim-version=40"), QStringLiteral("--sim-password=1205")};
    QTest::newRow("right password") << v40 + QStringList{"--password=28461205"} << 0 << 0;
    QTest::newRow("wrong password") << v40 + QStringList{"--password=28460000"} << 4 << 737;
    QTest::newRow("password question unanswered")
        << v40 + QStringList{"--password=28461205", "--sim-silent-from-block=125"} << 6 << 1000;
    QTest::newRow("version answer 600 ms late")
        << v40 + QStringList{"--password=28461205", "--sim-late=600", "--sim-late-replies=1"} << 0 << 0;
    QTest::newRow("a block answer byte doubled")
        << v40 + QStringList{"--password=28461205", "--sim-double-byte=40"} << 0 << 0;
    QTest::newRow("stray bytes before the first question")
        << v40 + QStringList{"--password=28461205", "--sim-stray=4"} << 0 << 0;
}

void TestCzasyLinii::statusyCli()
{
#if !defined(VEZO_CLI_PATH)
    QSKIP("vezo-cli is not built");
#endif
    QFETCH(QStringList, opcje);
    QFETCH(int, status);
    QFETCH(int, tekst);
    const int jezyk = Nr_Jezyka;
    Nr_Jezyka = 1;
    const QString plik = m_dir.filePath(QStringLiteral("cli.qor"));
    QFile::remove(plik);
    const Cli w = cli(QStringList{QStringLiteral("read"), plik} + opcje);
    const QString oczekiwany = tekst ? QStringLiteral("vezo-cli: ") + WJ(tekst) + QLatin1Char('\n') : QString();
    Nr_Jezyka = jezyk;
    QCOMPARE(w.status, status);
    QCOMPARE(QString::fromLocal8Bit(w.err), oczekiwany);
    QCOMPARE(QFile::exists(plik), status == 0);
}

// A named pipe named like a settings file is refused at once, not waited on.
void TestCzasyLinii::plikNieJestPlikiem()
{
#if !defined(Q_OS_UNIX) || !defined(VEZO_CLI_PATH)
    QSKIP("needs named pipes and vezo-cli");
#else
    const QString fifo = m_dir.filePath(QStringLiteral("x.qor"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const Plik_Ustawien::Wynik_Odczytu r = Plik_Ustawien::Odczytaj(fifo);
    QCOMPARE(r.stan, Plik_Ustawien::Wynik_Odczytu::Blad);
    QCOMPARE(r.komunikat, WJ(1001).arg(QDir::toNativeSeparators(fifo)));

    const int jezyk = Nr_Jezyka;
    Nr_Jezyka = 1;
    const QString tekst = WJ(1001).arg(QDir::toNativeSeparators(fifo));
    Nr_Jezyka = jezyk;
    for (const QString &polecenie : {QStringLiteral("show"), QStringLiteral("write")}) {
        const Cli w = cli({polecenie, fifo, QStringLiteral("--link=sim"), QStringLiteral("--yes")});
        QCOMPARE(w.status, 3);
        QCOMPARE(QString::fromLocal8Bit(w.err), QStringLiteral("vezo-cli: ") + tekst + QLatin1Char('\n'));
    }
#endif
}

// A save beyond the file-size limit is a failed save: said, status 3, the old file kept.
void TestCzasyLinii::limitRozmiaruPliku()
{
#if !defined(Q_OS_UNIX) || !defined(VEZO_CLI_PATH)
    QSKIP("needs a file-size limit and vezo-cli");
#else
    const QString plik = m_dir.filePath(QStringLiteral("stary.qor"));
    QVERIFY(Plik_Ustawien::Zapisz(plik, Dane_Podstawowe(), QStringLiteral("stary")).ok);
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray stary = f.readAll();
    f.close();
    QCOMPARE(stary.size(), Plik_Ustawien::Rozmiar);

    const Cli w = cli({QStringLiteral("set-table"), plik, QStringLiteral("1234")}, 100);
    QCOMPARE(w.status, 3);
    QVERIFY2(w.err.contains(QFile::encodeName(QDir::toNativeSeparators(plik))), w.err.constData());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), stary);
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("stary*")}, QDir::Files | QDir::Hidden), QStringList{"stary.qor"});
#endif
}

QTEST_GUILESS_MAIN(TestCzasyLinii)
#include "tst_czasy_linii.moc"
