/*
 * Runs Odczyt_Zapis_Centrali reads and writes end to end against a SimulatedUnit behind SimFtdi,
 * wrapped by Nagrywacz, which records every write and counts opens and closes. Each data row sets
 * the unit's version, faults, password and cable state. It wires the Przebieg_VORU callbacks that
 * take the window's part and records what they receive. The run's result is then compared with the
 * frames the unit got byte for byte, the message box, gauge settings, pauses recorded by
 * ZegarZPauzami and the images on both sides. A second table injects wire faults into writes and
 * reads, and checks the backup file and what the unit finally holds.
 */
#include "lang/Teksty_WJ.h"
#include "link/FtdiPrzekaznik.h"
#include "link/Kabel_USB.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "link/Wymiana.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include "present/LinkPresentation.h"
#include "present/Wynik_Zapisu.h"
#include <QtTest>

// These declarations let SimFaults, Stan_VORU and Komunikat_VORU be QTest data columns and QFETCH
// targets.
Q_DECLARE_METATYPE(SimFaults)
Q_DECLARE_METATYPE(Stan_VORU)
Q_DECLARE_METATYPE(Komunikat_VORU)

char *toString(const Komunikat_VORU &k)
{
    QString t = QStringLiteral("kind %1:").arg(int(k.rodzaj));
    for (const Komunikat_VORU::Czesc &c : k.czesci)
        t += QStringLiteral(" %1+%2").arg(c.nr).arg(c.przerwy);
    return qstrdup(qPrintable(t));
}

namespace {

// Keeps what the program sent, so the closing command is seen even when the unit,
// unplugged, never received it; and whether every handle opened was closed exactly once.
class Nagrywacz final : public FtdiPrzekaznik
{
public:
    using FtdiPrzekaznik::FtdiPrzekaznik;
    // Every buffer handed to FT_Write, recorded before forwarding, so frames the unit dropped
    // still appear.
    QList<QByteArray> zapisy;
    // Only successful opens are counted; closes are split by whether FT_Close reported FT_OK.
    int otwarcia = 0, zamkniecia = 0, zleZamkniecia = 0;

    FT_STATUS FT_OpenEx(const char *d, DWORD f, FT_HANDLE *h) override
    {
        const FT_STATUS s = m_inner.FT_OpenEx(d, f, h);
        otwarcia += s == FT_OK;
        return s;
    }
    FT_STATUS FT_Close(FT_HANDLE h) override
    {
        const FT_STATUS s = m_inner.FT_Close(h);
        (s == FT_OK ? zamkniecia : zleZamkniecia)++;
        return s;
    }
    FT_STATUS FT_Write(FT_HANDLE h, const void *b, DWORD n, DWORD *w) override
    {
        // The record is made before the inner call, so it holds writes whatever status they
        // return.
        zapisy << QByteArray(static_cast<const char *>(b), int(n));
        return m_inner.FT_Write(h, b, n, w);
    }
};

// Unit, program image and gathered image all different, so every copied block shows.
struct Stanowisko
{
    SimulatedUnit unit;
    VirtualClock vclock;
    SimFtdi sim{unit, vclock};
    Nagrywacz api{sim};
    // Wraps the virtual clock and records each pause in pauzy, which the pauzy column compares.
    ZegarZPauzami clock{vclock};
    Dane_Podstawowe dane;
    QByteArray obrazJednostki, obrazProgramu, obrazZebrany;

    Stanowisko()
    {
        // Unit image byte i is (i*7 + 3) mod 256.
        for (int i = 0; i < 256; ++i)
            unit.image()[size_t(i)] = quint8(i * 7 + 3);
        // The program image is indexed from 1 to Dane_Podstawowe::Rozmiar. Byte nr is 0xA0 xor nr.
        for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
            dane[nr] = quint8(0xA0 ^ nr);
        // The password is stored into the image, so obrazJednostki is taken only after this call.
        unit.setInstallerPassword(QStringLiteral("1205"));
        obrazJednostki = unit.imageBytes();
        obrazProgramu = obraz(dane);
        for (int i = 0; i < 256; ++i)
            obrazZebrany += char(i * 13 + 5);
    }
    // Copies the first 256 bytes of the data, so d must hold at least that many.
    static QByteArray obraz(const Dane_Podstawowe &d) { return QByteArray(reinterpret_cast<const char *>(d.data()), 256); }
    QByteArray ramki() const
    {
        // Every frame the unit received, joined in order.
        QByteArray all;
        for (const QByteArray &f : unit.frames())
            all += f;
        return all;
    }
};

// A command frame by its rule: command, argument, (command + argument + 1) mod 256.
QByteArray ramka(int cmd, int arg)
{
    // For example, ramka(0x55, 125) is 55 7D D3 and ramka(0x22, 1) is 22 01 24.
    const char r[3] = {char(cmd), char(arg), char((cmd + arg + 1) & 0xFF)};
    return QByteArray(r, 3);
}
// Frames for arguments od up to doN - 1. bloki(0x55, 0, 32) is 32 frames, 96 bytes.
QByteArray bloki(int cmd, int od, int doN)
{
    QByteArray b;
    for (int n = od; n < doN; ++n)
        b += ramka(cmd, n);
    return b;
}

constexpr Rodzaj_Komunikatu MB_Blad = Rodzaj_Komunikatu::Blad;
constexpr Rodzaj_Komunikatu MB_Ostrzezenie = Rodzaj_Komunikatu::Ostrzezenie;
constexpr Rodzaj_Komunikatu MB_Pytanie_Uwaga = Rodzaj_Komunikatu::Pytanie;

Komunikat_VORU K(std::initializer_list<Komunikat_VORU::Czesc> czesci, Rodzaj_Komunikatu rodzaj)
{
    Komunikat_VORU k;
    k.czesci = czesci;
    k.rodzaj = rodzaj;
    return k;
}

// Concatenates l razy times: powtorz({3, 1, 5}, 2) is {3, 1, 5, 3, 1, 5}.
QList<int> powtorz(const QList<int> &l, int razy)
{
    QList<int> out;
    for (int i = 0; i < razy; ++i)
        out += l;
    return out;
}

} // namespace

class TestOdczytZapis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }
    void przebiegi_data();
    void przebiegi();
    void rtsDecydujeStanPrzyciskow_data();
    void rtsDecydujeStanPrzyciskow();
    void tekstKomunikatu();
    void usterki_data();
    void usterki();
};

void TestOdczytZapis::przebiegi_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<SimFaults>("usterki");
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("kabel");      // "" attached; "brak": monitor saw none; "zajety": open fails
    QTest::addColumn<QString>("odpowiedz");  // write: "tak", "nie", "zbieranie" (gathering fails)
    QTest::addColumn<Stan_VORU>("stan");
    QTest::addColumn<Komunikat_VORU>("komunikat"); // the one box shown; no parts: none
    QTest::addColumn<int>("przeslane");
    QTest::addColumn<QByteArray>("ramkiJednostki");
    QTest::addColumn<bool>("zakonczenie");   // the closing command went out
    QTest::addColumn<QString>("postepPrzyBledzie"); // gauge while the box shows
    QTest::addColumn<QStringList>("postepKoniec");  // last two gauge settings
    QTest::addColumn<QList<int>>("pauzy");   // empty: not checked

    // V is the version query, P the password frame, Z the closing command, B the 32 block reads
    // and H the 32 block headers.
    const QByteArray V = ramka(0x1F, 1), P = ramka(0x55, 125), Z = ramka(0x22, 1);
    const QByteArray B = bloki(0x55, 0, 32), H = bloki(0x56, 0, 32);
    // Builds a default SimFaults and lets the given setter change only the fields a row needs.
    auto f = [](auto set) { SimFaults x; set(x); return x; };
    const SimFaults ok;
    const SimFaults silent = f([](SimFaults &x) { x.silent = true; });
    const Komunikat_VORU none;
    const Komunikat_VORU k731r = K({{731, 2}, {742, 0}}, MB_Ostrzezenie), k731w = K({{731, 1}}, MB_Ostrzezenie);
    const Komunikat_VORU kRead = K({{735, 1}, {736, 0}}, MB_Blad), kWrite = K({{727, 1}, {728, 1}, {729, 0}}, MB_Blad);
    // Last two gauge settings: a read ends at 31/31, a write at 31/32, and both then reset to 0.
    const QStringList rEnd{"31/31", "0/31"}, wEnd{"31/32", "0/32"};
    // One pause of 10, then 3 for each of the 32 blocks.
    const QList<int> pRead = QList<int>{10} + powtorz({3}, 32);
    // v4.0: the installer password is read, as a block is, before the blocks.
    const QList<int> pPassRead = QList<int>{10, 3} + powtorz({3}, 32);
    // A write reads the unit's 32 blocks before the question; a complete write reads them
    // back before the closing command.
    const QList<int> pWrite = pRead + powtorz({3, 1, 5}, 32) + powtorz({3}, 32) + QList<int>{30, 10};
    // Block 5's sixteen header attempts show as four rounds of {3, 3, 3, 3, 1, 10}. There is no
    // read-back, and the closing pauses follow.
    const QList<int> pWrite5 = pRead + powtorz({3, 1, 5}, 5) + powtorz({3, 3, 3, 3, 1, 10}, 4) + QList<int>{30, 10};
    const Stan_VORU G = Stan_VORU::Gotowe;

    // clang-format off
    QTest::newRow("read v3.9, empty field")          << false << 0x27 << ok << "" << false << "" << "" << G << none << 32 << V + B << false << "" << rEnd << pRead;
    // The field is the prefix 2846 followed by the unit's installer password 1205.
    QTest::newRow("read v4.0, right password")       << false << 0x28 << ok << "28461205" << false << "" << "" << G << none << 32 << V + P + B << false << "" << rEnd << QList<int>();
    // A wrong prefix is refused before the password frame is sent, so only V reaches the unit.
    QTest::newRow("read v4.0, wrong prefix")         << false << 0x28 << ok << "28451205" << false << "" << "" << Stan_VORU::Zle_Haslo << K({{737, 0}}, MB_Ostrzezenie) << 0 << V << false << "" << QStringList() << QList<int>();
    // The unit's password is read (P) and compared, and the run stops there without reading
    // blocks.
    QTest::newRow("read v4.0, wrong password")       << false << 0x28 << ok << "28461206" << false << "" << "" << Stan_VORU::Zle_Haslo << K({{737, 0}}, MB_Ostrzezenie) << 0 << V + P << false << "" << QStringList() << QList<int>();
    QTest::newRow("read v4.0, seven characters")     << false << 0x28 << ok << "2846120" << false << "" << "" << Stan_VORU::Zle_Haslo << K({{737, 0}}, MB_Ostrzezenie) << 0 << V + P << false << "" << QStringList() << QList<int>();
    // An administrator skips the password frame entirely.
    QTest::newRow("read v4.0, administrator")        << false << 0x28 << ok << "" << true << "" << "" << G << none << 32 << V + B << false << "" << rEnd << QList<int>();
    // V goes out five times before the unit answers, and the Wersja callback sees 0 before the
    // real version.
    QTest::newRow("read, answers after RTS toggle")  << false << 0x27 << f([](SimFaults &x) { x.needsRtsToggle = true; }) << "" << false << "" << "" << G << none << 32 << V.repeated(5) + B << false << "" << rEnd << QList<int>();
    QTest::newRow("read, silent unit")               << false << 0x27 << silent << "" << false << "" << "" << Stan_VORU::Brak_Odpowiedzi << k731r << 0 << V.repeated(8) << false << "" << QStringList() << QList<int>();
    // Frame 4 unplugs the cable, so only three version queries arrive.
    QTest::newRow("read, silent, cable pulled")      << false << 0x27 << f([](SimFaults &x) { x.silent = true; x.unplugAtFrame = 4; }) << "" << false << "" << "" << Stan_VORU::Brak_Odpowiedzi << k731r << 0 << V.repeated(3) << false << "" << QStringList() << QList<int>();
    // A late answer costs one retry: the next frame no longer takes it for its own.
    QTest::newRow("read v3.9, one late answer")      << false << 0x27 << f([](SimFaults &x) { x.lateMs = 600; x.lateReplies = 1; }) << "" << false << "" << "" << G << none << 32 << V.repeated(2) + B << false << "" << rEnd << QList<int>();
    QTest::newRow("read v4.0, one late answer")      << false << 0x28 << f([](SimFaults &x) { x.lateMs = 600; x.lateReplies = 1; }) << "28461205" << false << "" << "" << G << none << 32 << V.repeated(2) + P + B << false << "" << rEnd << QList<int>();
    // The monitor saw no cable, so no frame is sent at all.
    QTest::newRow("read, no cable")                  << false << 0x27 << ok << "" << false << "brak" << "" << Stan_VORU::Brak_Kabla << K({{733, 0}}, MB_Ostrzezenie) << 0 << QByteArray() << false << "" << QStringList() << QList<int>();
    // The test already holds the device open, so the run's own open fails.
    QTest::newRow("read, open fails")                << false << 0x27 << ok << "" << false << "zajety" << "" << Stan_VORU::Nie_Otwarto << K({{732, 0}}, MB_Ostrzezenie) << 0 << QByteArray() << false << "" << QStringList() << QList<int>();
    // Block 17 is tried 16 times. The box appears with the gauge at 16/31.
    QTest::newRow("read fails at block 17")          << false << 0x27 << f([](SimFaults &x) { x.silentFromBlock = 17; }) << "" << false << "" << "" << Stan_VORU::Blad_Transmisji << kRead << 17 << V + bloki(0x55, 0, 17) + ramka(0x55, 17).repeated(16) << false << "16/31" << QStringList{"16/31", "0/31"} << QList<int>();
    // Frame 12 would be block 10's read (frame 1 is V, frames 2 to 11 are blocks 0 to 9), so ten
    // blocks arrive.
    QTest::newRow("read, cable pulled at block 10")  << false << 0x27 << f([](SimFaults &x) { x.unplugAtFrame = 12; }) << "" << false << "" << "" << Stan_VORU::Blad_Transmisji << kRead << 10 << V + bloki(0x55, 0, 10) << false << "9/31" << QStringList{"9/31", "0/31"} << QList<int>();

    // Order of a write: version, backup read of all blocks, headers, read-back, closing command.
    QTest::newRow("write v3.9, empty field")         << true << 0x27 << ok << "" << false << "" << "tak" << G << none << 32 << V + B + H + B + Z << true << "" << wEnd << pWrite;
    QTest::newRow("write v4.0, right password")      << true << 0x28 << ok << "28461205" << false << "" << "tak" << G << none << 32 << V + P + B + H + B + Z << true << "" << wEnd << QList<int>();
    QTest::newRow("write v4.0, wrong prefix")        << true << 0x28 << ok << "00001205" << false << "" << "tak" << Stan_VORU::Zle_Haslo << K({{730, 0}}, MB_Ostrzezenie) << 0 << V << false << "" << QStringList() << QList<int>();
    QTest::newRow("write v4.0, wrong password")      << true << 0x28 << ok << "28460000" << false << "" << "tak" << Stan_VORU::Zle_Haslo << K({{730, 0}}, MB_Ostrzezenie) << 0 << V + P << false << "" << QStringList() << QList<int>();
    QTest::newRow("write v4.0, administrator")       << true << 0x28 << ok << "1" << true << "" << "tak" << G << none << 32 << V + B + H + B + Z << true << "" << wEnd << QList<int>();
    // The silent-unit box for a write has only the first part of the read's box.
    QTest::newRow("write, silent unit")              << true << 0x28 << silent << "28461205" << false << "" << "tak" << Stan_VORU::Brak_Odpowiedzi << k731w << 0 << V.repeated(8) << false << "" << QStringList() << QList<int>();
    // A failed write still sends the closing command.
    QTest::newRow("write fails at block 5")          << true << 0x27 << f([](SimFaults &x) { x.headersSilentFromBlock = 5; }) << "" << false << "" << "tak" << Stan_VORU::Blad_Transmisji << kWrite << 5 << V + B + bloki(0x56, 0, 5) + ramka(0x56, 5).repeated(16) + Z << true << "4/32" << QStringList{"4/32", "0/32"} << pWrite5;
    // Answering No stops after the unit's image is read. The gauge still ends at 31/32, and
    // nothing is written.
    QTest::newRow("write, No to the question")       << true << 0x28 << ok << "28461205" << false << "" << "nie" << Stan_VORU::Odmowa << none << 0 << V + P + B << false << "" << wEnd << pPassRead;
    // Gathering fails right after the version query: one frame, one pause of 10, no box.
    QTest::newRow("write, gathering fails")          << true << 0x27 << ok << "" << false << "" << "zbieranie" << Stan_VORU::Blad_Zbierania << none << 0 << V << false << "" << QStringList() << QList<int>{10};
    // Frame 44 is the header of block 10 (V, 32 backup reads, then headers from frame 34).
    QTest::newRow("write, cable pulled at block 10") << true << 0x27 << f([](SimFaults &x) { x.unplugAtFrame = 1 + 32 + 11; }) << "" << false << "" << "tak" << Stan_VORU::Blad_Transmisji << kWrite << 10 << V + B + bloki(0x56, 0, 10) << true << "9/32" << QStringList{"9/32", "0/32"} << QList<int>();
    // clang-format on
}

void TestOdczytZapis::przebiegi()
{
    QFETCH(bool, zapis);
    QFETCH(int, wersja);
    QFETCH(SimFaults, usterki);
    QFETCH(QString, haslo);
    QFETCH(bool, admin);
    QFETCH(QString, kabel);
    QFETCH(QString, odpowiedz);
    QFETCH(Stan_VORU, stan);
    QFETCH(Komunikat_VORU, komunikat);
    QFETCH(int, przeslane);
    QFETCH(QByteArray, ramkiJednostki);
    QFETCH(bool, zakonczenie);
    QFETCH(QString, postepPrzyBledzie);
    QFETCH(QStringList, postepKoniec);
    QFETCH(QList<int>, pauzy);

    Stanowisko s;
    s.unit.setVersion(quint8(wersja));
    s.unit.setFaults(usterki);
    FT_HANDLE obcy = nullptr;
    // Takes the device on the simulator directly, so Nagrywacz neither counts nor closes this
    // handle.
    if (kabel == QLatin1String("zajety"))
        QCOMPARE(s.sim.FT_OpenEx(Opis_Kabla_USB, FT_OPEN_BY_DESCRIPTION, &obcy), FT_OK);

    Przebieg_VORU p;
    p.Polaczenie_USB = kabel != QLatin1String("brak");
    p.Haslo_Instalatora = haslo;
    p.Tryb_Admin = admin;
    // The window's side: its RTS line, gauge, message boxes, question and editors.
    Stan_RTS rts = Stan_RTS::Poczatkowy;
    p.Rts = rts;
    // Calls the real RTS functions on the recording api and adopts the new state only when the
    // line actually changed.
    p.Zmien_RTS = [&](bool ustaw) {
        const Wynik_RTS r = ustaw ? Ustaw_RTS(s.api, true, rts) : Kasuj_RTS(s.api, true, rts);
        if (r.zmiana)
            rts = r.stan;
    };
    QList<int> wersje;
    p.Wersja = [&](int v) { wersje << v; };
    QStringList postep;
    p.Postep = [&](int poz, int maks) { postep << QStringLiteral("%1/%2").arg(poz).arg(maks); };
    QList<Komunikat_VORU> pokazane;
    QString postepWtedy;
    // Keeps the gauge setting current when the box shows. value(-1) on an empty list gives an
    // empty string.
    p.Pokaz_Komunikat = [&](const Komunikat_VORU &k) {
        pokazane << k;
        postepWtedy = postep.value(postep.size() - 1);
    };
    int pytania = 0;
    QList<Komunikat_VORU> zadanePytania;
    QByteArray pytanieWCentrali, pytanieDoZapisu;
    // Keeps both images shown with the question. Every answer but "nie" agrees.
    p.Pytanie = [&](const Komunikat_VORU &k, const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu) {
        ++pytania;
        zadanePytania << k;
        pytanieWCentrali = Stanowisko::obraz(w_centrali);
        pytanieDoZapisu = Stanowisko::obraz(do_zapisu);
        return odpowiedz != QLatin1String("nie");
    };
    // Fills the image to write with obrazZebrany, or fails for the "zbieranie" row.
    p.Zbierz = [&](Dane_Podstawowe &d, int) {
        if (odpowiedz == QLatin1String("zbieranie"))
            return false;
        std::copy(s.obrazZebrany.begin(), s.obrazZebrany.end(), d.data());
        return true;
    };
    int pokazania = 0;
    QByteArray obrazPokazany;
    p.Pokaz = [&](const Dane_Podstawowe &d, int) {
        ++pokazania;
        obrazPokazany = Stanowisko::obraz(d);
    };

    Odczyt_Zapis_Centrali przebieg(s.api, s.clock);
    // The same s.dane is the image read into or the image written from, depending on the row.
    const Wynik_VORU w = zapis ? przebieg.Zapisz(s.dane, p) : przebieg.Odczytaj(s.dane, p);

    QCOMPARE(w.stan, stan);
    QCOMPARE(w.ok(), stan == Stan_VORU::Gotowe);
    QCOMPARE(w.blokiPrzeslane, przeslane);
    // On a transmission error blokBledu equals the count of blocks already sent; otherwise it is
    // -1.
    QCOMPARE(w.blokBledu, stan == Stan_VORU::Blad_Transmisji ? przeslane : -1);
    QCOMPARE(pokazane.size(), komunikat.czesci.isEmpty() ? 0 : 1);
    if (!komunikat.czesci.isEmpty())
        QCOMPARE(pokazane.first(), komunikat);
    // Compared as spaced hex so a failure prints readable frames.
    QCOMPARE(s.ramki().toHex(' '), ramkiJednostki.toHex(' '));
    QCOMPARE(w.zakonczenieWyslane, zakonczenie);
    // The closing frame is looked for among recorded writes, so it counts even when an unplugged
    // unit never got it.
    QCOMPARE(s.api.zapisy.contains(ramka(0x22, 1)), zakonczenie);
    QCOMPARE(postepWtedy, postepPrzyBledzie);
    // The last two settings, or all of them when fewer were made.
    QCOMPARE(postep.mid(qMax(0, postep.size() - 2)), postepKoniec);
    if (!pauzy.isEmpty())
        QCOMPARE(s.clock.pauzy, pauzy);

    // The question only on a write past the password gate, the gathering and the read of
    // the unit's image, with that image and the one to be written.
    const bool zapytano = zapis && (stan == Stan_VORU::Gotowe || stan == Stan_VORU::Blad_Transmisji
                                    || stan == Stan_VORU::Odmowa);
    QCOMPARE(pytania, zapytano ? 1 : 0);
    if (zapytano) {
        QCOMPARE(pytanieWCentrali.toHex(' '), s.obrazJednostki.toHex(' '));
        QCOMPARE(pytanieDoZapisu.toHex(' '), s.obrazZebrany.toHex(' '));
    }
    // The only question a run asks is the overwrite question.
    for (const Komunikat_VORU &k : zadanePytania)
        QCOMPARE(k, K({{725, 1}, {726, 0}}, MB_Pytanie_Uwaga));
    // Every handle the run opened is closed once; none that was not open.
    if (obcy)
        s.sim.FT_Close(obcy);
    QCOMPARE(s.api.zleZamkniecia, 0);
    // The foreign handle is opened and closed on sim, outside Nagrywacz, so it is added to both
    // sides. The check stays closes equal to opens.
    QCOMPARE(s.api.zamkniecia + (obcy ? 1 : 0), s.api.otwarcia + (obcy ? 1 : 0));
    QVERIFY(!s.sim.isOpen());
    if (usterki.needsRtsToggle) {
        // The first version reported is 0 and the second the real one. The run leaves RTS set
        // after one change.
        QCOMPARE(wersje, (QList<int>{0, wersja}));
        QCOMPARE(Przyciski_RTS_Dla(rts).wlaczRTS, QStringLiteral("RTS ustawiony"));
        QCOMPARE(s.unit.rtsChanges(), 1);
    }
    if (stan == Stan_VORU::Brak_Odpowiedzi)
        QCOMPARE(s.unit.rtsChanges(), usterki.unplugAtFrame > 0 ? 0 : 1);

    // Bytes transferred: 8 per block, e.g. 17 blocks give 136 bytes.
    const int k = 8 * przeslane;
    if (!zapis) {
        // Blocks read so far reach the image; only a complete read reaches the editors.
        QCOMPARE(Stanowisko::obraz(s.dane).left(k), s.obrazJednostki.left(k));
        QCOMPARE(Stanowisko::obraz(s.dane).mid(k), s.obrazProgramu.mid(k));
        QCOMPARE(pokazania, w.ok() ? 1 : 0);
        if (w.ok())
            QCOMPARE(obrazPokazany, s.obrazJednostki);
    } else {
        // The unit holds the gathered bytes up to k and its own bytes after.
        QCOMPARE(s.unit.imageBytes().left(k), s.obrazZebrany.left(k));
        QCOMPARE(s.unit.imageBytes().mid(k), s.obrazJednostki.mid(k));
        // A write never refreshes the editors.
        QCOMPARE(pokazania, 0);
    }
}

void TestOdczytZapis::rtsDecydujeStanPrzyciskow_data()
{
    QTest::addColumn<bool>("ustawionyPrzed");
    QTest::addColumn<bool>("rtsPo");
    QTest::addColumn<QString>("wlaczPo");
    QTest::newRow("caption 'Ustaw RTS': set") << false << true << "RTS ustawiony";
    QTest::newRow("caption 'RTS ustawiony': clear") << true << false << "Ustaw RTS";
}

// Without the window the run changes the line itself and hands back the buttons' state.
void TestOdczytZapis::rtsDecydujeStanPrzyciskow()
{
    QFETCH(bool, ustawionyPrzed);
    QFETCH(bool, rtsPo);
    QFETCH(QString, wlaczPo);

    Stanowisko s;
    Przebieg_VORU p;
    p.Polaczenie_USB = true;
    if (ustawionyPrzed)
        p.Rts = Ustaw_RTS(s.sim, true, p.Rts).stan;
    const int zmianyPrzed = s.unit.rtsChanges();
    // The unit is made silent only after RTS was set, so the run gets no answer and toggles RTS
    // once.
    s.unit.faults().silent = true;

    // No Zmien_RTS callback is given, so the new RTS state comes back in w.rts.
    const Wynik_VORU w = Odczyt_Zapis_Centrali(s.api, s.clock).Odczytaj(s.dane, p);
    QCOMPARE(w.stan, Stan_VORU::Brak_Odpowiedzi);
    QCOMPARE(s.unit.rtsChanges(), zmianyPrzed + 1);
    QCOMPARE(s.unit.rts(), rtsPo);
    QVERIFY(w.rts.has_value());
    QCOMPARE(Przyciski_RTS_Dla(w.rts->stan).wlaczRTS, wlaczPo);
    QVERIFY(w.rts->bledy.isEmpty());
}

void TestOdczytZapis::tekstKomunikatu()
{
    const int zachowany = Nr_Jezyka;
    Nr_Jezyka = 1;
    const Komunikat_VORU k = K({{731, 2}, {742, 0}}, MB_Ostrzezenie);
    // The number after each text is how many line breaks follow it: 2 gives the blank line between
    // the texts. Text 731 with 1, alone, ends in one \r\n.
    QCOMPARE(Tekst_Komunikatu(k), QStringLiteral("Connected device is not VEZO intercom v3.9, v4.0 or is not responding!\r\n\r\n"
                                       "Please check that VEZO central is turned on and connected to the USB port by QOR cable."));
    QCOMPARE(Tekst_Komunikatu(K({{731, 1}}, MB_Ostrzezenie)).right(2), QStringLiteral("\r\n"));
    QCOMPARE(k.Numery(), (QList<int>{731, 742}));
    Nr_Jezyka = zachowany;
}

namespace {
// The unit's image before the run and the image a write sends, as Stanowisko sets them.
QByteArray obrazPrzed()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i * 7 + 3);
    // The installer password 1205 lives in the image, bytes 238 and 239.
    b[237] = char(12);
    b[238] = char(5);
    return b;
}
QByteArray obrazWyslany()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i * 13 + 5);
    return b;
}
// Blocks before `n` as sent, the rest as before.
QByteArray wyslaneDo(int n) { return obrazWyslany().left(8 * n) + obrazPrzed().mid(8 * n); }
} // namespace

// The faults a write or read can meet on the wire, each with what the unit holds at the
// end and what the installer is told. A write is Gotowe only when the unit holds what
// was sent.
void TestOdczytZapis::usterki_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<SimFaults>("usterki");
    QTest::addColumn<QString>("folder");        // backups: "" a folder, "plik" a file in its way
    QTest::addColumn<Stan_VORU>("stan");
    QTest::addColumn<QList<int>>("bloki");      // blokiRozne, or blokBledu alone
    QTest::addColumn<QList<int>>("okna");       // the run's own box (first string), none: empty
    QTest::addColumn<QByteArray>("jednostka");  // the unit's image at the end
    QTest::addColumn<bool>("kopia");            // a backup of the image before was saved
    QTest::addColumn<bool>("zakonczenie");

    auto f = [](auto set) { SimFaults x; set(x); return x; };
    // The first late reply arrives after 600 ms. Rows choose which reply is late with
    // lateFromReply.
    const SimFaults spozniona = f([](SimFaults &x) { x.lateMs = 600; x.lateReplies = 1; });
    const QList<int> brak;
    const Stan_VORU G = Stan_VORU::Gotowe;
    // Bytes 56 to 63 inverted: all of block 7 stored wrong.
    QByteArray zlyBlok7 = obrazWyslany();
    for (int i = 56; i < 64; ++i)
        zlyBlok7[i] = char(~zlyBlok7[i]);
    // The image sent with byte `bajt` (0 to 7) of block `blok` inverted.
    auto zlyBajt = [](int blok, int bajt) {
        QByteArray b = obrazWyslany();
        b[8 * blok + bajt] = char(~b[8 * blok + bajt]);
        return b;
    };
    // The unit acknowledges block blok but stores byte bajt of it inverted.
    auto zlyZapis = [&f](int blok, int bajt) {
        return f([=](SimFaults &x) { x.storeWrongBlock = blok; x.storeWrongByte = bajt; });
    };
    // Frames of a write: 1 version query, 32 backup reads, 32 headers, 32 reads back; the
    // unit's answers: the version, 32 blocks, a header and a data acknowledgement per block,
    // 32 blocks.
    const int kopiaBlok = 2, zapisBlok = 34, sprawdzenieBlok = 66;
    // Reply index of block n's header acknowledgement: version, 32 backup blocks, two replies per
    // earlier block, then this one. For n = 1 it is 36.
    auto odpowiedzNaNaglowek = [](int n) { return 1 + 32 + 2 * n + 1; };
    // Reply index of read-back block n. For n = 3 it is 101.
    auto odpowiedzSprawdzenia = [](int n) { return 1 + 32 + 64 + n + 1; };

    // clang-format off
    QTest::newRow("write, 12 bytes before the data acknowledgement")
        << true << 0x27 << f([](SimFaults &x) { x.dataAckAfterBytes = 12; }) << "" << Stan_VORU::Blad_Transmisji << QList<int>{0} << QList<int>{727} << wyslaneDo(1) << true << true;
    QTest::newRow("read v3.9, one late answer")
        << false << 0x27 << spozniona << "" << G << brak << brak << obrazPrzed() << false << false;
    QTest::newRow("read v4.0, one late answer")
        << false << 0x28 << spozniona << "" << G << brak << brak << obrazPrzed() << false << false;
    QTest::newRow("write, one late header acknowledgement")
        << true << 0x27 << f([&](SimFaults &x) { x = spozniona; x.lateFromReply = odpowiedzNaNaglowek(1); }) << "" << G << brak << brak << obrazWyslany() << true << true;
    QTest::newRow("write, one late answer during the backup")
        << true << 0x27 << f([&](SimFaults &x) { x = spozniona; x.lateFromReply = kopiaBlok + 4; }) << "" << G << brak << brak << obrazWyslany() << true << true;
    QTest::newRow("write, one late answer during the read-back")
        << true << 0x27 << f([&](SimFaults &x) { x = spozniona; x.lateFromReply = odpowiedzSprawdzenia(3); }) << "" << G << brak << brak << obrazWyslany() << true << true;
    QTest::newRow("write, block 7 acknowledged but stored otherwise")
        << true << 0x27 << f([](SimFaults &x) { x.storeWrongBlock = 7; }) << "" << Stan_VORU::Niezgodny_Odczyt << QList<int>{7} << brak << zlyBlok7 << true << true;
    // One byte off is as wrong as eight, at either end of a block and of the image.
    QTest::newRow("write, block 0 stored with its first byte wrong")
        << true << 0x27 << zlyZapis(0, 0) << "" << Stan_VORU::Niezgodny_Odczyt << QList<int>{0} << brak << zlyBajt(0, 0) << true << true;
    QTest::newRow("write, block 16 stored with its last byte wrong")
        << true << 0x27 << zlyZapis(16, 7) << "" << Stan_VORU::Niezgodny_Odczyt << QList<int>{16} << brak << zlyBajt(16, 7) << true << true;
    QTest::newRow("write, block 31 stored with its first byte wrong")
        << true << 0x27 << zlyZapis(31, 0) << "" << Stan_VORU::Niezgodny_Odczyt << QList<int>{31} << brak << zlyBajt(31, 0) << true << true;
    QTest::newRow("write, block 31 stored with its last byte wrong")
        << true << 0x27 << zlyZapis(31, 7) << "" << Stan_VORU::Niezgodny_Odczyt << QList<int>{31} << brak << zlyBajt(31, 7) << true << true;
    QTest::newRow("write, cable pulled during the backup")
        << true << 0x27 << f([&](SimFaults &x) { x.unplugAtFrame = kopiaBlok + 9; }) << "" << Stan_VORU::Blad_Kopii << QList<int>{9} << brak << obrazPrzed() << false << false;
    QTest::newRow("write, unit silent from the first block of the backup")
        << true << 0x27 << f([](SimFaults &x) { x.silentFromBlock = 0; }) << "" << Stan_VORU::Blad_Kopii << QList<int>{0} << brak << obrazPrzed() << false << false;
    QTest::newRow("write, unit silent from block 16 of the backup")
        << true << 0x27 << f([](SimFaults &x) { x.silentFromBlock = 16; }) << "" << Stan_VORU::Blad_Kopii << QList<int>{16} << brak << obrazPrzed() << false << false;
    QTest::newRow("write, unit silent at the last block of the backup")
        << true << 0x27 << f([](SimFaults &x) { x.silentFromBlock = 31; }) << "" << Stan_VORU::Blad_Kopii << QList<int>{31} << brak << obrazPrzed() << false << false;
    QTest::newRow("write, cable pulled during the write")
        << true << 0x27 << f([&](SimFaults &x) { x.unplugAtFrame = zapisBlok + 10; }) << "" << Stan_VORU::Blad_Transmisji << QList<int>{10} << QList<int>{727} << wyslaneDo(10) << true << true;
    QTest::newRow("write, cable pulled during the read-back")
        << true << 0x27 << f([&](SimFaults &x) { x.unplugAtFrame = sprawdzenieBlok + 5; }) << "" << Stan_VORU::Brak_Sprawdzenia << QList<int>{5} << brak << obrazWyslany() << true << true;
    QTest::newRow("write, backups folder cannot be written")
        << true << 0x27 << SimFaults() << "plik" << Stan_VORU::Kopia_Niezapisana << brak << brak << obrazPrzed() << false << false;
    // clang-format on
}

void TestOdczytZapis::usterki()
{
    QFETCH(bool, zapis);
    QFETCH(int, wersja);
    QFETCH(SimFaults, usterki);
    QFETCH(QString, folder);
    QFETCH(Stan_VORU, stan);
    QFETCH(QList<int>, bloki);
    QFETCH(QList<int>, okna);
    QFETCH(QByteArray, jednostka);
    QFETCH(bool, kopia);
    QFETCH(bool, zakonczenie);

    Stanowisko s;
    QCOMPARE(s.obrazJednostki, obrazPrzed());
    QCOMPARE(s.obrazZebrany, obrazWyslany());
    s.unit.setVersion(quint8(wersja));
    s.unit.setFaults(usterki);
    QTemporaryDir dir;
    QString kopie = dir.filePath(QStringLiteral("backups"));
    // A plain file named backups blocks any folder path beneath it.
    if (folder == QLatin1String("plik")) {
        QFile w(kopie);
        QVERIFY(w.open(QIODevice::WriteOnly));
        kopie += QStringLiteral("/vezo"); // below a file: no one may create it, root neither
    }

    Przebieg_VORU p;
    p.Polaczenie_USB = true;
    p.Haslo_Instalatora = QStringLiteral("28461205");
    QList<int> pokazane;
    // Only the first part's number of each box is kept, compared against the okna column.
    p.Pokaz_Komunikat = [&](const Komunikat_VORU &k) { pokazane << k.czesci.first().nr; };
    // Always agrees to overwrite, so every write row reaches the write phase unless an earlier
    // step fails.
    p.Pytanie = [](const Komunikat_VORU &, const Dane_Podstawowe &, const Dane_Podstawowe &) { return true; };
    p.Zbierz = [&](Dane_Podstawowe &d, int) {
        std::copy(s.obrazZebrany.begin(), s.obrazZebrany.end(), d.data());
        return true;
    };
    // The backup goes under the temporary folder. A successful save is expected to leave its path
    // in w.kopia.
    p.Zapisz_Kopie = [&](const Dane_Podstawowe &d) { return Kopie_Ustawien::Zapisz(d, kopie); };

    Odczyt_Zapis_Centrali przebieg(s.api, s.clock);
    const Wynik_VORU w = zapis ? przebieg.Zapisz(s.dane, p) : przebieg.Odczytaj(s.dane, p);

    QCOMPARE(w.stan, stan);
    QCOMPARE(pokazane, okna);
    QCOMPARE(s.unit.imageBytes().toHex(' '), jednostka.toHex(' '));
    // A mismatch lists every differing block; other states give the failing block, or -1 when the
    // row lists none.
    if (stan == Stan_VORU::Niezgodny_Odczyt)
        QCOMPARE(w.blokiRozne, bloki);
    else
        QCOMPARE(w.blokBledu, bloki.value(0, -1));
    QCOMPARE(w.zakonczenieWyslane, zakonczenie);
    // 22 01 24 is ramka(0x22, 1), the closing command.
    QCOMPARE(s.api.zapisy.contains(QByteArray::fromHex("220124")), zakonczenie);
    QVERIFY(!s.sim.isOpen());
    if (!zapis) {
        // A late answer on a read must not stop it: the program ends up with the unit's whole
        // image.
        QCOMPARE(Stanowisko::obraz(s.dane), s.obrazJednostki);
        return;
    }

    // Never a success while the unit holds anything but what was sent, and never a
    // failure without a word: the run's box, or a state the window and vezo-cli word.
    if (s.unit.imageBytes() != s.obrazZebrany)
        QVERIFY(!w.ok());
    if (!w.ok())
        QVERIFY(!pokazane.isEmpty() || stan != Stan_VORU::Blad_Transmisji);

    // The backup holds the unit's image before the write, byte for byte.
    QCOMPARE(!w.kopia.isEmpty(), kopia);
    if (kopia) {
        // The backup file is exactly Plik_Ustawien::Rozmiar bytes long and reads back as the image
        // before the write.
        QCOMPARE(QFileInfo(w.kopia).size(), qint64(Plik_Ustawien::Rozmiar));
        const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(w.kopia);
        QCOMPARE(k.stan, Plik_Ustawien::Wynik_Odczytu::Wczytany);
        QCOMPARE(Stanowisko::obraz(k.dane).toHex(' '), s.obrazJednostki.toHex(' '));
    } else {
        // A folder that was never created also lists no files.
        QVERIFY(QDir(kopie).entryList(QDir::Files).isEmpty());
        // Without a backup not one block may be written.
        for (const QByteArray &z : s.api.zapisy)
            QVERIFY2(!(z.size() == 3 && quint8(z[0]) == 0x56), z.toHex(' ').constData());
    }
    if (stan == Stan_VORU::Blad_Kopii)
        QCOMPARE(Komunikat_Konca_Zapisu(w).tekst, WJ(785));
    if (stan == Stan_VORU::Kopia_Niezapisana)
        QVERIFY2(w.bladKopii.contains(QDir::toNativeSeparators(kopie)), qPrintable(w.bladKopii));
}

QTEST_GUILESS_MAIN(TestOdczytZapis)
#include "tst_odczyt_zapis.moc"
