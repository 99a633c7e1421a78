// How alive the main window stays while it talks to the unit. The real window is bound
// through the serial backend to vezo-sim on pseudo-terminals, which pace the line like a
// real 9600-baud cable: one unit that answers, one that stays silent. A 10 ms timer on the
// window's thread notes the longest gap between two of its ticks during a read, a checked
// write, a read of the silent unit, the silent unit's plug-in (the monitor's version
// question) and one second of listening; each is printed beside how long it took, and
// beside one second of the window idle with its monitor ticking, measured in the same
// run (what the machine itself costs). Goal: no gap above 50 ms.
//
//   bench_okno_w_biegu [repetitions]
#include "lang/Teksty_WJ.h"
#include "link/LinkOptions.h"
#include "link/MonitorUSB.h"
#include "model/PlikIni.h"
#include "ui/Powiazanie_Kabla.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_USB_Test.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double Cel_Przerwy_ms = 50.0;

// The longest gap between two ticks of a 10 ms timer on this thread.
class Przerwy
{
public:
    Przerwy()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 t = m_zegar.nsecsElapsed();
            m_najdluzsza = std::max(m_najdluzsza, t - m_ostatni);
            m_ostatni = t;
        });
    }
    void start()
    {
        m_zegar.start();
        m_ostatni = 0;
        m_najdluzsza = 0;
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        m_najdluzsza = std::max(m_najdluzsza, m_zegar.nsecsElapsed() - m_ostatni);
        return double(m_najdluzsza) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_zegar;
    qint64 m_ostatni = 0;
    qint64 m_najdluzsza = 0;
};

// Runs the event loop until `koniec` holds (or 30 s passed).
bool czekaj(const std::function<bool()> &koniec)
{
    QElapsedTimer t;
    t.start();
    while (!koniec()) {
        if (t.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Pomiar
{
    const char *nazwa;
    bool ok = false;
    double sekundy = 0;
    double przerwaMs = 0;
};

// Starts `akcja`, then waits for `koniec`; the gaps are watched from before the start.
Pomiar zmierz(const char *nazwa, const std::function<void()> &akcja, const std::function<bool()> &koniec)
{
    Przerwy przerwy;
    QElapsedTimer t;
    // Let the timer tick once before the action, so the first gap counts from a tick.
    przerwy.start();
    QCoreApplication::processEvents();
    t.start();
    akcja();
    Pomiar p{nazwa};
    p.ok = czekaj(koniec);
    p.sekundy = double(t.nsecsElapsed()) / 1e9;
    p.przerwaMs = przerwy.stop();
    return p;
}

struct Symulator
{
    QProcess proces;
    QString port;
    bool start(const QStringList &args)
    {
        proces.start(QStringLiteral(VEZO_SIM_PATH), args + QStringList{QStringLiteral("--quit-on-eof")});
        if (!proces.waitForStarted())
            return false;
        while (!proces.canReadLine())
            if (!proces.waitForReadyRead(10000))
                return false;
        port = QString::fromLocal8Bit(proces.readLine()).trimmed();
        return true;
    }
    ~Symulator()
    {
        proces.closeWriteChannel();
        if (!proces.waitForFinished(10000))
            proces.kill();
    }
};

std::unique_ptr<TForm_Main> okno(const QString &port, std::unique_ptr<LinkBackend> &backend)
{
    LinkOptions o;
    o.kind = LinkKind::Serial;
    o.port = port;
    auto w = std::make_unique<TForm_Main>([&] { return Powiaz_Kabel(o, backend); });
    w->show();
    return w;
}

bool wolne(TForm_Main &w) { return !w.Blokada_Wlaczona; }

QAbstractButton *przycisk(TForm_Main &w, const char *nazwa) { return w.findChild<QAbstractButton *>(nazwa); }

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int powtorzenia = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 2;

    QTemporaryDir ini, dane;
    Ustaw_Folder_INI(ini.path());
    qputenv("XDG_DATA_HOME", dane.path().toLocal8Bit());
    TForm_Main::setMessageAnswerer([](const QString &, const QString &, int flags) {
        return (flags & 0x0F) == Przyciski_Tak_Nie ? Odpowiedz_Tak : Odpowiedz_OK;
    });

    Symulator jest, milczy;
    if (!jest.start({QStringLiteral("--sim-version=39")}) ||
        !milczy.start({QStringLiteral("--sim-version=39"), QStringLiteral("--sim-version-on-attempt=1000000")})) {
        std::fprintf(stderr, "bench_okno_w_biegu: vezo-sim did not start\n");
        return 1;
    }

    std::printf("%-22s %4s %9s %13s\n", "case", "ok", "took [s]", "longest gap [ms]");
    QList<Pomiar> wszystkie;
    for (int i = 0; i < powtorzenia; ++i) {
        std::unique_ptr<LinkBackend> bA, bB;
        auto a = okno(jest.port, bA);
        // The monitor starts and learns the unit before anything is measured on it.
        a->Timer_SplashTimer();
        czekaj([&] { return a->Monitor() && a->Monitor()->Wersja_Odczytana(); });

        auto sekunda = [] {
            return [t = std::make_shared<QElapsedTimer>()]() mutable {
                if (!t->isValid())
                    t->start();
                return t->elapsed() >= 1000;
            };
        };
        QList<Pomiar> runda;
        runda << zmierz("idle second (baseline)", [] {}, sekunda());
        runda << zmierz("read", [&] { przycisk(*a, "Button_Odczytaj_Dane_Podstawowe")->click(); },
                        [&] { return wolne(*a); });
        runda << zmierz("checked write", [&] { przycisk(*a, "Button_Zapisz_Dane_Podstawowe")->click(); },
                        [&] { return wolne(*a); });
        runda << zmierz("listening second",
                        [&] { a->Zakladka_USB_Test()->D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB->click(); },
                        sekunda());
        a->Zakladka_USB_Test()->D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB->click();

        auto b = okno(milczy.port, bB);
        runda << zmierz("silent unit plug-in", [&] { b->Timer_SplashTimer(); },
                        [&] { return b->Monitor() && b->Monitor()->Wersja_Odczytana(); });
        runda << zmierz("silent unit read", [&] { przycisk(*b, "Button_Odczytaj_Dane_Podstawowe")->click(); },
                        [&] { return wolne(*b); });
        for (const Pomiar &p : runda)
            std::printf("%-22s %4s %9.3f %13.1f\n", p.nazwa, p.ok ? "yes" : "NO", p.sekundy, p.przerwaMs);
        wszystkie << runda;
        // The windows end without their closing question.
        b.reset();
        a.reset();
    }
    double najgorsza = 0, spoczynek = 0;
    for (const Pomiar &p : wszystkie) {
        if (QByteArray(p.nazwa).startsWith("idle"))
            spoczynek = std::max(spoczynek, p.przerwaMs);
        else
            najgorsza = std::max(najgorsza, p.przerwaMs);
    }
    std::printf("longest gap during an exchange %.1f ms (goal %.0f ms or below): %s; idle baseline %.1f ms, "
                "ratio %.2f\n",
                najgorsza, Cel_Przerwy_ms, najgorsza <= Cel_Przerwy_ms ? "met" : "NOT met", spoczynek,
                spoczynek > 0 ? najgorsza / spoczynek : 0.0);
    TForm_Main::setMessageAnswerer({});
    Ustaw_Folder_INI(QString());
    return 0;
}
