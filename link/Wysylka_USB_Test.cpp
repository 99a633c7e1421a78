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

// Common start: no unit or a cable that does not open ends the send before any byte.
bool otworz(FtdiApi &api, Sprawozdanie &s, FT_HANDLE &uchwyt)
{
    if (!s.p.Polaczenie_USB) {
        s.blad(Blad_USB_Test::Brak_Urzadzenia);
        return false;
    }
    if (Otworz_Kabel_USB(api, uchwyt) != FT_OK) {
        s.blad(Blad_USB_Test::Nie_Otwarto);
        return false;
    }
    return true;
}
} // namespace

Wysylka_USB_Test::Wysylka_USB_Test(FtdiApi &api, LinkClock &clock) : m_api(api), m_clock(clock) {}

Wynik_USB_Test Wysylka_USB_Test::Wyslij_Rozkaz(quint8 rozkaz, quint8 adres, const Przebieg_USB_Test &p)
{
    Sprawozdanie s{p, {}};
    FT_HANDLE uchwyt = nullptr;
    if (!otworz(m_api, s, uchwyt))
        return s.w;
    Wymiana wymiana(m_api, m_clock, uchwyt);
    wymiana.wyslij(Ramka_Rozkazu(rozkaz, adres));
    FT_STATUS status = FT_OK;
    const QByteArray odebrane = wymiana.odczytaj(Bajtow_Odczytu, &status);
    s.wpis({Wpis_USB_Test::Naglowek::Ramka, rozkaz, adres, status == FT_OK ? odebrane : QByteArray()});
    m_api.FT_Close(uchwyt);
    return s.w;
}

Wynik_USB_Test Wysylka_USB_Test::ramkaIDane(quint8 rozkaz, quint8 argument, const QByteArray &dane,
                                            int pauzaDanych, const Przebieg_USB_Test &p)
{
    Sprawozdanie s{p, {}};
    FT_HANDLE uchwyt = nullptr;
    if (!otworz(m_api, s, uchwyt))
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

    wymiana.wyslij(Ramka_Rozkazu(rozkaz, argument));
    if (potwierdzenie(Pauza_Potwierdzenia_ms, Blad_USB_Test::Brak_Potwierdzenia_Ramki,
                      {Wpis_USB_Test::Naglowek::Ramka, rozkaz, argument, {}}, true)) {
        wymiana.wyslij(reinterpret_cast<const quint8 *>(dane.constData()), int(dane.size()));
        potwierdzenie(pauzaDanych, Blad_USB_Test::Brak_Potwierdzenia_Danych,
                      {Wpis_USB_Test::Naglowek::Potwierdzenie, 0, 0, {}}, false);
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
