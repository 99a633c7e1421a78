#include "link/Wysylka_USB_Test.h"
#include "link/Kabel_USB.h"
#include "link/Wymiana.h"

namespace {
// Records and reports as it happens.
struct Sprawozdanie
{
    const Przebieg_USB_Test &p;
    Wynik_USB_Test w;

    void blad(Blad_USB_Test b)
    {
        w.bledy << b;
        if (p.Pokaz_Blad)
            p.Pokaz_Blad(b);
    }
    void wpis(const Wpis_USB_Test &x)
    {
        w.wpisy << x;
        if (p.Dopisz)
            p.Dopisz(x);
    }
};

// Reads in runs of 33 with the read time-out `czasMs` until a run comes short (the line
// was quiet that long), then puts the cable's time-outs back.
QByteArray czytajDoCiszy(FtdiApi &api, FT_HANDLE uchwyt, Wymiana &wymiana, int czasMs, QByteArray bajty = {})
{
    api.FT_SetTimeouts(uchwyt, DWORD(czasMs), Czas_Zapisu_USB_ms);
    while (bajty.size() < Wysylka_USB_Test::Maks_Odpowiedzi) {
        FT_STATUS status = FT_OK;
        const QByteArray b = wymiana.odczytaj(Wysylka_USB_Test::Bajtow_Odczytu, &status);
        bajty += b;
        if (status != FT_OK || b.size() < Wysylka_USB_Test::Bajtow_Odczytu)
            break;
    }
    api.FT_SetTimeouts(uchwyt, Czas_Odczytu_USB_ms, Czas_Zapisu_USB_ms);
    return bajty;
}

// Common start: no unit or a cable that does not open ends the send before any byte.
// What already waits is logged as heard, before anything is sent.
bool otworz(FtdiApi &api, Sprawozdanie &s, FT_HANDLE &uchwyt, LinkClock &clock)
{
    if (!s.p.Polaczenie_USB) {
        s.blad(Blad_USB_Test::Brak_Urzadzenia);
        return false;
    }
    if (Otworz_Kabel_USB(api, uchwyt) != FT_OK) {
        s.blad(Blad_USB_Test::Nie_Otwarto);
        return false;
    }
    Wymiana wymiana(api, clock, uchwyt);
    const QByteArray czekaly = czytajDoCiszy(api, uchwyt, wymiana, Wysylka_USB_Test::Czas_Oczekujacych_ms);
    if (!czekaly.isEmpty())
        s.wpis({Wpis_USB_Test::Naglowek::Odebrane, 0, 0, czekaly, {}});
    return true;
}

QByteArray bajtyRamki(const std::array<quint8, 3> &ramka)
{
    return QByteArray(reinterpret_cast<const char *>(ramka.data()), int(ramka.size()));
}
} // namespace

Wysylka_USB_Test::Wysylka_USB_Test(FtdiApi &api, LinkClock &clock) : m_api(api), m_clock(clock) {}

Wynik_USB_Test Wysylka_USB_Test::Wyslij_Rozkaz(quint8 rozkaz, quint8 adres, const Przebieg_USB_Test &p)
{
    Sprawozdanie s{p, {}};
    FT_HANDLE uchwyt = nullptr;
    if (!otworz(m_api, s, uchwyt, m_clock))
        return s.w;
    Wymiana wymiana(m_api, m_clock, uchwyt);
    const auto ramka = Ramka_Rozkazu(rozkaz, adres);
    wymiana.wyslij(ramka);
    FT_STATUS status = FT_OK;
    QByteArray odebrane = wymiana.odczytaj(Bajtow_Odczytu, &status);
    // A full read may be the start of a longer answer: it is read to its end, so that
    // its rest is not taken for bytes heard later.
    if (status == FT_OK && odebrane.size() == Bajtow_Odczytu)
        odebrane = czytajDoCiszy(m_api, uchwyt, wymiana, Cisza_Linii_ms, odebrane);
    s.wpis({Wpis_USB_Test::Naglowek::Ramka, rozkaz, adres, status == FT_OK ? odebrane : QByteArray(),
            bajtyRamki(ramka)});
    m_api.FT_Close(uchwyt);
    return s.w;
}

Wynik_USB_Test Wysylka_USB_Test::ramkaIDane(quint8 rozkaz, quint8 argument, const QByteArray &dane,
                                            int pauzaDanych, const Przebieg_USB_Test &p)
{
    Sprawozdanie s{p, {}};
    FT_HANDLE uchwyt = nullptr;
    if (!otworz(m_api, s, uchwyt, m_clock))
        return s.w;
    Wymiana wymiana(m_api, m_clock, uchwyt);

    // An acknowledgement read and the drain after it: the read's one byte (0 when none
    // came) is logged, or nothing when the drain reports a failure.
    auto potwierdzenie = [&](int pauza, Blad_USB_Test bladBraku, Wpis_USB_Test wpis, bool logujPrzyBraku) {
        m_clock.sleepMs(pauza);
        const QByteArray b = wymiana.odczytaj(1);
        const quint8 bajt = b.isEmpty() ? 0 : quint8(b[0]);
        const bool ok = bajt == Potwierdzenie_USB && !b.isEmpty();
        if (!ok)
            s.blad(bladBraku);
        if (!ok && !logujPrzyBraku)
            return false;
        FT_STATUS status = FT_OK;
        wymiana.odczytaj(Bajtow_Odczytu, &status);
        if (status == FT_OK)
            wpis.bajty = QByteArray(1, char(bajt));
        s.wpis(wpis);
        return ok;
    };

    const auto ramka = Ramka_Rozkazu(rozkaz, argument);
    wymiana.wyslij(ramka);
    if (potwierdzenie(Pauza_Potwierdzenia_ms, Blad_USB_Test::Brak_Potwierdzenia_Ramki,
                      {Wpis_USB_Test::Naglowek::Ramka, rozkaz, argument, {}, bajtyRamki(ramka)}, true)) {
        wymiana.wyslij(reinterpret_cast<const quint8 *>(dane.constData()), int(dane.size()));
        potwierdzenie(pauzaDanych, Blad_USB_Test::Brak_Potwierdzenia_Danych,
                      {Wpis_USB_Test::Naglowek::Potwierdzenie, 0, 0, {}, dane}, false);
    }
    m_api.FT_Close(uchwyt);
    return s.w;
}

Wynik_USB_Test Wysylka_USB_Test::Wyslij_Osiem_Bajtow(quint8 adres, const std::array<quint8, 8> &wartosci,
                                                     const Przebieg_USB_Test &p)
{
    const QByteArray dane(reinterpret_cast<const char *>(wartosci.data()), int(wartosci.size()));
    return ramkaIDane(Rozkaz_Osmiu_Bajtow, adres, dane, Pauza_Potwierdzenia_ms, p);
}

Wynik_USB_Test Wysylka_USB_Test::Wyslij_Tekst(quint8 slot, const QByteArray &szescBajtow, const Przebieg_USB_Test &p)
{
    return ramkaIDane(Rozkaz_Tekstu, slot, szescBajtow, Pauza_Danych_Tekstu_ms, p);
}
