// Whole-image read and write through the serial backend against vezo-sim, which paces
// the line like a real 9600-baud cable. A write is three passes (the backup read, the
// 32 blocks, the read-back); each pass and each whole run is printed beside its floor.
// The floor follows what was actually sent and received: every byte takes 10 bits at
// 9600 baud, every prescribed pause is taken, and a pause runs while the bytes just
// written are still on the wire (a write returns once the bytes are queued), so an
// answer can start only after both. Goal: 1.15 times the floor or below.
#include "link/FtdiPrzekaznik.h"
#include "link/LinkClock.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/SerialFtdi.h"
#include "model/Kopie_Ustawien.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr double Bajt_s = 10.0 / 9600.0;

// The floor of the traffic so far, in seconds: the time the program could not have
// done with less.
struct Podloga
{
    double teraz = 0;        // the program's side
    double linia_wolna = 0;  // the PC's bytes are all on the wire by then
    qint64 bajty = 0;

    void zapis(DWORD n)
    {
        linia_wolna = std::max(teraz, linia_wolna) + double(n) * Bajt_s;
        bajty += n;
    }
    void odczyt(DWORD n)
    {
        // Nothing received costs nothing here: dropping stale bytes is the program's own.
        if (n == 0)
            return;
        teraz = std::max(teraz, linia_wolna) + double(n) * Bajt_s;
        bajty += n;
    }
    void pauza(int ms) { teraz += ms / 1000.0; }
};

class Licznik final : public FtdiPrzekaznik
{
public:
    Licznik(FtdiApi &inner, Podloga &p) : FtdiPrzekaznik(inner), m_p(p) {}
    FT_STATUS FT_Read(FT_HANDLE h, void *b, DWORD n, DWORD *r) override
    {
        DWORD got = 0;
        const FT_STATUS s = m_inner.FT_Read(h, b, n, &got);
        m_p.odczyt(got);
        if (r)
            *r = got;
        return s;
    }
    FT_STATUS FT_Write(FT_HANDLE h, const void *b, DWORD n, DWORD *w) override
    {
        m_p.zapis(n);
        return m_inner.FT_Write(h, b, n, w);
    }

private:
    Podloga &m_p;
};

class ZegarPodlogi final : public LinkClock
{
public:
    ZegarPodlogi(LinkClock &inner, Podloga &p) : m_inner(inner), m_p(p) {}
    qint64 nowMs() const override { return m_inner.nowMs(); }
    void sleepMs(int ms) override
    {
        m_p.pauza(ms);
        m_inner.sleepMs(ms);
    }

private:
    LinkClock &m_inner;
    Podloga &m_p;
};

// One stretch of a run: how long it took and its floor.
struct Odcinek
{
    QByteArray nazwa;
    double sekundy = 0, podloga = 0;
    qint64 bajty = 0;
    double stosunek() const { return podloga > 0 ? sekundy / podloga : 0; }
};

struct Pomiar
{
    bool ok = false;
    QList<Odcinek> przebiegi; // the passes, then the whole run
};

Pomiar zmierz(const QString &port, bool zapis, const QString &kopie)
{
    SerialFtdi serial(port);
    Podloga podloga;
    Licznik api(serial, podloga);
    RealClock real;
    ZegarPodlogi clock(real, podloga);
    QElapsedTimer t;

    // A pass ends when the gauge reaches block 31.
    QList<Odcinek> odcinki;
    double poczatekS = 0, poczatekP = 0;
    qint64 poczatekB = 0;
    const QList<QByteArray> nazwy = zapis ? QList<QByteArray>{"backup", "write", "check"} : QList<QByteArray>{"read"};
    Przebieg_VORU p;
    p.Polaczenie_USB = true;
    p.Pytanie = [](const Komunikat_VORU &, const Dane_Podstawowe &, const Dane_Podstawowe &) { return true; };
    p.Postep = [&](int pozycja, int) {
        if (pozycja != Dane_Podstawowe::Liczba_Blokow - 1 || odcinki.size() >= nazwy.size())
            return;
        const double s = double(t.nsecsElapsed()) / 1e9;
        odcinki << Odcinek{nazwy[odcinki.size()], s - poczatekS, podloga.teraz - poczatekP, podloga.bajty - poczatekB};
        poczatekS = s;
        poczatekP = podloga.teraz;
        poczatekB = podloga.bajty;
    };
    if (zapis)
        p.Zapisz_Kopie = [&](const Dane_Podstawowe &d) { return Kopie_Ustawien::Zapisz(d, kopie); };
    Dane_Podstawowe dane;
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar_Obrazu; ++nr)
        dane[nr] = quint8(nr * 29 + 1);

    Odczyt_Zapis_Centrali run(api, clock);
    t.start();
    const Wynik_VORU w = zapis ? run.Zapisz(dane, p) : run.Odczytaj(dane, p);
    Pomiar m;
    m.ok = w.ok() && odcinki.size() == nazwy.size();
    m.przebiegi = odcinki;
    m.przebiegi << Odcinek{zapis ? "write run" : "read run", double(t.nsecsElapsed()) / 1e9,
                           std::max(podloga.teraz, podloga.linia_wolna), podloga.bajty};
    return m;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int powtorzenia = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;

#if !defined(VEZO_SIM_PATH)
    std::fprintf(stderr, "bench_transfer: vezo-sim was not built\n");
    return 1;
#else
    QProcess sim;
    sim.start(QStringLiteral(VEZO_SIM_PATH), {QStringLiteral("--sim-version=39"), QStringLiteral("--quit-on-eof")});
    if (!sim.waitForStarted()) {
        std::fprintf(stderr, "bench_transfer: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    while (!sim.canReadLine()) {
        if (!sim.waitForReadyRead(10000)) {
            std::fprintf(stderr, "bench_transfer: vezo-sim printed no port: %s\n", sim.readAllStandardError().constData());
            return 1;
        }
    }
    const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QTemporaryDir kopie;

    std::printf("%-10s %4s %7s %9s %9s %7s\n", "pass", "ok", "bytes", "floor [s]", "took [s]", "ratio");
    QMap<QByteArray, double> najgorszy;
    QList<QByteArray> kolejnosc;
    for (int i = 0; i < powtorzenia; ++i) {
        for (int zapis = 0; zapis < 2; ++zapis) {
            const Pomiar m = zmierz(port, zapis == 1, kopie.path());
            for (const Odcinek &o : m.przebiegi) {
                if (!najgorszy.contains(o.nazwa))
                    kolejnosc << o.nazwa;
                najgorszy[o.nazwa] = qMax(najgorszy.value(o.nazwa), o.stosunek());
                std::printf("%-10s %4s %7lld %9.3f %9.3f %7.3f\n", o.nazwa.constData(), m.ok ? "yes" : "NO",
                            static_cast<long long>(o.bajty), o.podloga, o.sekundy, o.stosunek());
            }
        }
    }
    std::printf("worst ratio (goal 1.15 or below):");
    for (const QByteArray &n : kolejnosc)
        std::printf(" %s %.3f%s", n.constData(), najgorszy.value(n), n == kolejnosc.last() ? "" : ",");
    std::printf("\n");

    sim.closeWriteChannel();
    if (!sim.waitForFinished(10000))
        sim.kill();
    return 0;
#endif
}
