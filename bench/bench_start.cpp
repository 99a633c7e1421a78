// Start-up cost of the desktop program: peak memory (VmHWM) and the time until the main
// window is on screen, beside a bare Qt window measured in the same run (the floor).
// Further rows: the program with the update page's web view opened once, and, for
// comparison, the program with the web engine loaded at start-up. Each row runs in a
// fresh child process, three times; the median is printed.
#include "link/LinkClock.h"
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "model/Adresy_Producenta.h"
#include "model/PlikIni.h"
#include "ui/Sprawdzenie_Wersji.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPluginLoader>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Returns the first number after the named field in a /proc status file, in kB. For "VmHWM:
// 51200 kB" it gives 51200. A file that cannot be opened or a missing field gives 0.
qint64 Pole_Status(const QString &plik, const char *pole)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(pole))
            return l.mid(qstrlen(pole)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Resident memory of the engine's helper processes started by this one.
qint64 Pamiec_Potomkow()
{
    qint64 suma = 0;
    const QByteArray ja = QByteArray::number(getpid());
    // Non-numeric entries of /proc fail to open their stat and are skipped. In stat, the fields
    // after ") " start with the state, so index 1 is the parent pid. Only direct children of this
    // process are summed.
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> pola = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (pola.size() > 1 && pola[1] == ja)
            suma += Pole_Status(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
    }
    return suma;
}

// Keeps the event loop running instead of sleeping, so timers, the splash and painting go on
// during the wait.
void Czekaj(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs in the child process. It prints "ms=" and "rss_kb=", plus "children_kb=" in web mode, for
// Uruchom_Tryb to parse, and returns 1 when a step fails. The clock was started at the top of
// main, so the time includes building QApplication.
int Dziecko(const QString &tryb, QElapsedTimer &zegar)
{
    QTemporaryDir ini;
    // A temporary INI folder, so the run neither reads nor writes the user's settings.
    Ustaw_Folder_INI(ini.path());
    qint64 gotowe = 0;
    if (tryb == QLatin1String("floor")) {
        QMainWindow w;
        w.setCentralWidget(new QLabel(QStringLiteral("VEZO v2.3")));
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return 1;
        gotowe = zegar.elapsed();
        Czekaj(1500);
    } else {
        if (tryb == QLatin1String("engine-at-start")) {
            // In engine-at-start mode the web module is loaded before the window exists, so its
            // memory is part of the start-up peak.
            QPluginLoader modul(QStringLiteral(VEZO_WWW_MODULE));
            if (!modul.instance())
                return 1;
        }
        SimulatedUnit unit;
        VirtualClock clock;
        SimFtdi api(unit, clock);
        // The window is bound to a simulated unit with a virtual clock, so no cable is needed.
        TForm_Main w([&] { return TForm_Main::Kabel{&api, &clock, {}, {}, {}}; });
        w.show();
        w.Uruchom();
        if (!QTest::qWaitForWindowExposed(&w))
            return 1;
        gotowe = zegar.elapsed();
        Czekaj(1500); // the splash fades, the monitor ticks
        if (tryb == QLatin1String("web")) {
            // The local server stands in for the update server. Each connection answers its first
            // data with a fixed page whose Content-Length is computed from the page, then closes.
            // zadanie records that a request came.
            QTcpServer serwer;
            serwer.listen(QHostAddress::LocalHost);
            bool zadanie = false;
            QObject::connect(&serwer, &QTcpServer::newConnection, [&] {
                while (QTcpSocket *s = serwer.nextPendingConnection())
                    QObject::connect(s, &QTcpSocket::readyRead, s, [&zadanie, s] {
                        s->readAll();
                        zadanie = true;
                        const QByteArray strona = "<html><body><h1>VEZO 2.3</h1><p>This version is current.</p></body></html>";
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                                 + QByteArray::number(strona.size()) + "\r\n\r\n" + strona);
                        s->disconnectFromHost();
                    });
            });
            // Points the update address at the local server's port, which listen chose.
            Adresy_Producenta::Ustaw_Serwer_Aktualizacji(
                QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serwer.serverPort())));
            Strona_Sprawdzenia_Wersji::setModuleFile(QStringLiteral(VEZO_WWW_MODULE));
            // Replaces the panel's modal run. It waits up to 30 s for the page request, lets the
            // page draw, prints the helper processes' memory, then clicks Button_sprawdz_wersje.
            TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
                QElapsedTimer t;
                t.start();
                while (!zadanie && t.elapsed() < 30000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                Czekaj(1500); // the page is drawn
                std::printf("children_kb=%lld\n", Pamiec_Potomkow());
                p.Strona_5()->Button_sprawdz_wersje->click();
            });
            w.Sprwersj2->trigger();
            // No request means the page was never loaded, so the run fails.
            if (!zadanie)
                return 1;
        }
        TForm_Panel_Edycji::setModalRunner({});
    }
    // VmHWM is this process's peak resident memory. Flushing before return makes sure the parent
    // reads both lines.
    std::printf("ms=%lld\nrss_kb=%lld\n", gotowe, Pole_Status(QStringLiteral("/proc/self/status"), "VmHWM:"));
    std::fflush(stdout);
    return 0;
}

struct Wynik {
    double ms_procesu = 0; // from the start of the process to the window on screen
    qint64 rss_kb = 0;
    qint64 potomkowie_kb = 0;
};

// Runs this program in the given --child mode three times and parses its output; a line that never
// came leaves its field at 0. A failed run is reported but still counted. Memory comes from the
// run with the middle rss_kb. Time is the median of the three times, taken on its own, so the two
// can come from different runs.
Wynik Uruchom_Tryb(const QString &program, const QString &tryb)
{
    std::vector<Wynik> proby;
    for (int i = 0; i < 3; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(program, {QStringLiteral("--child"), tryb});
        p.waitForFinished(120000);
        Wynik w;
        for (const QByteArray &l : p.readAllStandardOutput().split('\n')) {
            if (l.startsWith("ms="))
                w.ms_procesu = l.mid(3).toDouble();
            else if (l.startsWith("rss_kb="))
                w.rss_kb = l.mid(7).toLongLong();
            else if (l.startsWith("children_kb="))
                w.potomkowie_kb = l.mid(12).toLongLong();
        }
        if (p.exitCode() != 0 || w.rss_kb == 0)
            std::fprintf(stderr, "%s: run failed\n", qPrintable(tryb));
        proby.push_back(w);
    }
    std::sort(proby.begin(), proby.end(), [](const Wynik &a, const Wynik &b) { return a.rss_kb < b.rss_kb; });
    Wynik m = proby[1];
    std::vector<double> czasy;
    for (const Wynik &w : proby)
        czasy.push_back(w.ms_procesu);
    std::sort(czasy.begin(), czasy.end());
    m.ms_procesu = czasy[1];
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer zegar;
    zegar.start();
    // Only exactly "--child MODE" makes this process a child; any other command line runs the
    // parent.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        // As root the engine runs only with its sandbox turned off; the benchmark does so.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QApplication app(argc, argv);
        return Dziecko(QString::fromLatin1(argv[2]), zegar);
    }
    QCoreApplication app(argc, argv);
    std::printf("platform: %s\n", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "(default)" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-34s %10s %12s %14s %8s\n", "", "peak RSS", "on screen", "engine procs", "RSS/floor");
    // The floor is measured once. It is reused as the first row and as the divisor for the
    // RSS/floor column.
    const Wynik podloga = Uruchom_Tryb(QCoreApplication::applicationFilePath(), QStringLiteral("floor"));
    const std::pair<const char *, const char *> wiersze[] = {
        {"floor", "bare Qt window (floor)"},
        {"start", "vezo after start"},
        {"web", "vezo, update page opened once"},
        {"engine-at-start", "vezo, web engine loaded at start"},
    };
    for (const auto &[tryb, opis] : wiersze) {
        const Wynik w = std::strcmp(tryb, "floor") == 0 ? podloga
                                                        : Uruchom_Tryb(QCoreApplication::applicationFilePath(),
                                                                       QString::fromLatin1(tryb));
        std::printf("%-34s %7.1f MB %9.0f ms %11.1f MB %8.2f\n", opis, w.rss_kb / 1024.0, w.ms_procesu,
                    w.potomkowie_kb / 1024.0, double(w.rss_kb) / double(podloga.rss_kb));
    }
    return 0;
}
