// What the desktop program costs while it only waits: idle CPU over 10 s with the
// connection monitor ticking, the time from start to the main window shown, and the peak
// resident memory. Each runs as its own process under a virtual X server (Xvfb), once
// with no cable (the default link: the vendor's library if it loads, else the kernel
// serial driver) and once with a cable present (vezo-sim on a pseudo-terminal named with
// --port), beside a bare Qt window with as many widgets measured the same way in the
// same run. Goals: idle CPU below 1 % of a core, start at most 1.5 x the bare window's,
// peak RSS at most 60 MB.
//
//   bench_monitor [--display N] [--vezo PATH] [--seconds S]
//
// Needs Xvfb and xdotool (the window is "shown" once the X server lists it as visible).
#include "link/LinkClock.h"
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "model/PlikIni.h"
#include "ui/Unit_Main.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr double Cel_Cpu_Procent = 1.0;
constexpr double Cel_Startu = 1.5;
constexpr double Cel_Rss_MB = 60.0;
constexpr int Ustalanie_ms = 3000; // splash, first ticks, the version query

struct Wynik
{
    bool ok = false;
    QString blad;
    double startMs = 0;
    double cpuProcent = 0;
    double rssMB = 0;
};

// The main window's widgets, counted on a window built here without a display.
int liczbaWidzetow()
{
    QTemporaryDir ini;
    Ustaw_Folder_INI(ini.path());
    TForm_Main::setMessageAnswerer([](const QString &, const QString &, int) { return 1; });
    SimulatedUnit unit;
    VirtualClock clock;
    SimFtdi api(unit, clock);
    int n = 0;
    {
        TForm_Main w([&] { return TForm_Main::Kabel{&api, &clock, {}, {}, {}}; });
        n = int(w.findChildren<QWidget *>().size()) + 1;
    }
    TForm_Main::setMessageAnswerer({});
    Ustaw_Folder_INI(QString());
    return n;
}

qint64 cpuTiki(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    // Fields after the command name in parentheses: state is the first, utime the 12th.
    const QList<QByteArray> pola = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (pola.size() < 13)
        return -1;
    return pola[11].toLongLong() + pola[12].toLongLong();
}

double szczytRssMB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linia : f.readAll().split('\n'))
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

bool widoczne(const QProcessEnvironment &env, const QString &tytul)
{
    QProcess x;
    x.setProcessEnvironment(env);
    x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QLatin1Char('^') + QRegularExpression::escape(tytul) + QLatin1Char('$')});
    x.waitForFinished(5000);
    return x.exitCode() == 0 && !x.readAllStandardOutput().trimmed().isEmpty();
}

Wynik zmierz(const QString &program, const QStringList &args, const QString &tytul, const QProcessEnvironment &env,
             int sekundy)
{
    Wynik w;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted()) {
        w.blad = program + QStringLiteral(": ") + p.errorString();
        return w;
    }
    while (!widoczne(env, tytul)) {
        if (p.state() != QProcess::Running || t.elapsed() > 30000) {
            w.blad = QStringLiteral("the window \"%1\" did not show").arg(tytul);
            p.kill();
            p.waitForFinished();
            return w;
        }
        QThread::msleep(5);
    }
    w.startMs = double(t.nsecsElapsed()) / 1e6;

    QThread::msleep(Ustalanie_ms);
    const qint64 pid = p.processId();
    const qint64 przed = cpuTiki(pid);
    QElapsedTimer okno;
    okno.start();
    QThread::msleep(static_cast<unsigned long>(sekundy) * 1000);
    const qint64 po = cpuTiki(pid);
    const double s = double(okno.nsecsElapsed()) / 1e9;
    w.rssMB = szczytRssMB(pid);
    p.kill();
    p.waitForFinished();
    if (przed < 0 || po < 0) {
        w.blad = QStringLiteral("cannot read /proc for the process");
        return w;
    }
    w.cpuProcent = 100.0 * double(po - przed) / double(::sysconf(_SC_CLK_TCK)) / s;
    w.ok = true;
    return w;
}

void wiersz(const char *nazwa, const Wynik &w)
{
    if (!w.ok) {
        std::printf("  %-34s %s\n", nazwa, qPrintable(w.blad));
        return;
    }
    std::printf("  %-34s %9.0f %11.2f %13.1f\n", nazwa, w.startMs, w.cpuProcent, w.rssMB);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // this process only counts widgets
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    auto opcja = [&](const QString &nazwa, const QString &domyslna) {
        const int i = int(args.indexOf(nazwa));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : domyslna;
    };
    const QString vezo = opcja(QStringLiteral("--vezo"), QStringLiteral(VEZO_APP_PATH));
    const int sekundy = opcja(QStringLiteral("--seconds"), QStringLiteral("10")).toInt();
    int ekran = opcja(QStringLiteral("--display"), QStringLiteral("0")).toInt();
    for (const char *potrzebny : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(potrzebny)).isEmpty()) {
            std::fprintf(stderr, "bench_monitor: %s is not installed\n", potrzebny);
            return 2;
        }
    if (ekran == 0)
        for (ekran = 90; ekran < 100 && QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(ekran)); ++ekran) {
        }

    const int widzety = liczbaWidzetow();

    QProcess xvfb;
    xvfb.setStandardOutputFile(QProcess::nullDevice());
    xvfb.setStandardErrorFile(QProcess::nullDevice());
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(ekran), QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    xvfb.waitForStarted();
    for (int i = 0; i < 500 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(ekran)); ++i)
        QThread::msleep(10);
    if (xvfb.state() != QProcess::Running || !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(ekran))) {
        std::fprintf(stderr, "bench_monitor: Xvfb :%d did not start\n", ekran);
        return 2;
    }

    QTemporaryDir ini, runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(ekran));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VEZO_INI_DIR"), ini.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QFile(runtime.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    std::printf("Idle cost under Xvfb :%d, %d s of idle each; %d widgets in vezo's main window\n", ekran, sekundy,
                widzety);
    std::printf("  %-34s %9s %11s %13s\n", "", "start ms", "idle CPU %", "peak RSS MB");
    const Wynik goly = zmierz(QStringLiteral(BARE_WINDOW_PATH), {QString::number(widzety)},
                              QStringLiteral("bare window"), env, sekundy);
    wiersz("bare Qt window", goly);
    const Wynik bezKabla = zmierz(vezo, {}, QStringLiteral("VEZO v2.3"), env, sekundy);
    wiersz("vezo, no cable (default link)", bezKabla);

    QProcess sim;
    sim.start(QStringLiteral(VEZO_SIM_PATH), {QStringLiteral("--quit-on-eof")});
    QString port;
    if (sim.waitForStarted() && sim.waitForReadyRead(10000))
        port = QString::fromLocal8Bit(sim.readLine()).trimmed();
    Wynik zKablem;
    if (port.startsWith(QLatin1Char('/')))
        zKablem = zmierz(vezo, {QStringLiteral("--link=serial"), QStringLiteral("--port"), port},
                         QStringLiteral("VEZO v2.3"), env, sekundy);
    else
        zKablem.blad = QStringLiteral("vezo-sim gave no port");
    wiersz("vezo, cable (vezo-sim on a pty)", zKablem);
    sim.closeWriteChannel();
    if (!sim.waitForFinished(5000))
        sim.kill();

    xvfb.terminate();
    xvfb.waitForFinished(5000);

    if (goly.ok && bezKabla.ok && zKablem.ok) {
        auto tak = [](bool ok) { return ok ? "met" : "MISSED"; };
        const double start = std::max(bezKabla.startMs, zKablem.startMs) / goly.startMs;
        const double cpu = std::max(bezKabla.cpuProcent, zKablem.cpuProcent);
        const double rss = std::max(bezKabla.rssMB, zKablem.rssMB);
        std::printf("start vezo / bare window: %.2f (goal <= %.1f: %s)\n", start, Cel_Startu, tak(start <= Cel_Startu));
        std::printf("idle CPU of vezo: %.2f %% of a core, bare window %.2f %% (goal < %.0f %%: %s)\n", cpu,
                    goly.cpuProcent, Cel_Cpu_Procent, tak(cpu < Cel_Cpu_Procent));
        std::printf("peak RSS of vezo: %.1f MB, bare window %.1f MB, ratio %.2f (goal <= %.0f MB: %s)\n", rss,
                    goly.rssMB, rss / goly.rssMB, Cel_Rss_MB, tak(rss <= Cel_Rss_MB));
    }
    return 0;
}
