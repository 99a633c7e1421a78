#include "link/Wymiana.h"
#include "link/Kabel_USB.h"
#include <algorithm>

std::array<quint8, 3> Ramka_Rozkazu(quint8 rozkaz, quint8 argument)
{
    return {rozkaz, argument, quint8(rozkaz + argument + 1)};
}

Wymiana::Wymiana(FtdiApi &api, LinkClock &clock, FT_HANDLE Uchwyt_USB)
    : m_api(api), m_clock(clock), m_uchwyt(Uchwyt_USB)
{
}

void Wymiana::wyslij(const quint8 *bajty, int ile)
{
    DWORD zapisano = 0;
    m_api.FT_Write(m_uchwyt, bajty, DWORD(ile), &zapisano);
}

QByteArray Wymiana::odczytaj(int ile, FT_STATUS *status)
{
    QByteArray bufor(ile, '\0');
    DWORD odebrano = 0;
    const FT_STATUS s = m_api.FT_Read(m_uchwyt, bufor.data(), DWORD(ile), &odebrano);
    if (status)
        *status = s;
    // A misbehaving driver must not make us trust more bytes than were asked for.
    bufor.truncate(int(std::min<DWORD>(odebrano, DWORD(ile))));
    return bufor;
}

void Wymiana::oproznij()
{
    m_api.FT_Purge(m_uchwyt, FT_PURGE_RX);
}

void Wymiana::wyslijRamke(const std::array<quint8, 3> &ramka)
{
    oproznij();
    wyslij(ramka);
}

qint64 Wymiana::Czas_Linii_ms(int bajtow)
{
    return qint64(bajtow) * 10 * 1000 / qint64(Predkosc_USB);
}

bool Wymiana::uspokojLinie(int zalegle, qint64 cichoOd)
{
    // Short reads until one brings nothing; the cable's own time-out again afterwards.
    m_api.FT_SetTimeouts(m_uchwyt, DWORD(Cisza_Linii_ms), Czas_Zapisu_USB_ms);
    const qint64 od = m_clock.nowMs();
    if (cichoOd < 0)
        cichoOd = od;
    const qint64 czasOdczytu = qint64(Czas_Odczytu_USB_ms);
    bool cos = false;
    // A line that never falls silent still ends the wait.
    while (m_clock.nowMs() - od < Liczba_Prob * czasOdczytu) {
        const QByteArray b = odczytaj(64);
        if (!b.isEmpty()) {
            cos = true;
            zalegle -= int(b.size());
            cichoOd = m_clock.nowMs();
            continue;
        }
        if (zalegle <= 0 || m_clock.nowMs() - cichoOd >= czasOdczytu)
            break;
    }
    m_api.FT_SetTimeouts(m_uchwyt, Czas_Odczytu_USB_ms, Czas_Zapisu_USB_ms);
    oproznij();
    return cos;
}

void Wymiana::zadane(Ruch &r) const
{
    ++r.pytania;
    r.ostatni = m_clock.nowMs();
}

void Wymiana::odebrane(Ruch &r, int ile) const
{
    if (ile <= 0)
        return;
    r.bajty += ile;
    r.ostatni = m_clock.nowMs();
}

void Wymiana::poPowtorzeniu(const Ruch &r, int ile)
{
    uspokojLinie(r.pytania * ile - r.bajty, r.ostatni);
}

QByteArray Wymiana::odczytajOdpowiedz(qint64 od, int bajtowPytania, bool *obce)
{
    const qint64 najwczesniej = Czas_Linii_ms(bajtowPytania + 1);
    for (;;) {
        const QByteArray b = odczytaj(1);
        if (b.isEmpty() || m_clock.nowMs() - od >= najwczesniej)
            return b;
        *obce = true;
    }
}

int Wymiana::D1_Odczytaj_Numer_wersji()
{
    const auto ramka = Ramka_Rozkazu(0x1F, 0x01);
    bool niespokojna = false;
    Ruch ruch;
    for (int proba = 0; proba < Liczba_Prob; ++proba) {
        if (niespokojna)
            uspokojLinie();
        wyslijRamke(ramka);
        zadane(ruch);
        m_clock.sleepMs(Pauza_Wersji_ms);
        const QByteArray b = odczytaj(1);
        odebrane(ruch, int(b.size()));
        // A silent time-out leaves the line quiet; a byte 0 may have company.
        niespokojna = !b.isEmpty();
        if (b.isEmpty() || quint8(b[0]) == 0)
            continue;
        const int wersja = quint8(b[0]);
        // A byte no unit answers may be noise of a unit just switched on: it counts only
        // when the line stays quiet after it.
        if (!Wersja_Obslugiwana(wersja) && uspokojLinie()) {
            niespokojna = false;
            continue;
        }
        // The answers to the earlier attempts may still be on their way.
        if (proba > 0)
            poPowtorzeniu(ruch, 1);
        return wersja;
    }
    if (niespokojna)
        uspokojLinie();
    return 0;
}

bool Wymiana::ramkaZPotwierdzeniem(quint8 rozkaz, quint8 argument, int ile, QByteArray &odpowiedz)
{
    const auto ramka = Ramka_Rozkazu(rozkaz, argument);
    bool niespokojna = false;
    Ruch ruch;
    for (int proba = 0; proba < Liczba_Prob; ++proba) {
        if (niespokojna)
            uspokojLinie();
        const qint64 od = m_clock.nowMs();
        wyslijRamke(ramka);
        zadane(ruch);
        m_clock.sleepMs(Pauza_Bloku_ms);
        odpowiedz = odczytaj(ile);
        odebrane(ruch, int(odpowiedz.size()));
        niespokojna = !odpowiedz.isEmpty();
        // Judged by what really came: a short read has no ninth byte, and bytes complete
        // sooner than the frame and its answer could cross the line were on their way before.
        if (odpowiedz.size() != ile || quint8(odpowiedz[ile - 1]) != Potwierdzenie_USB
            || m_clock.nowMs() - od < Czas_Linii_ms(int(ramka.size()) + ile))
            continue;
        // The acknowledgement in front may be the last byte of an earlier answer, and
        // this answer's own acknowledgement still on its way.
        if (quint8(odpowiedz[0]) == Potwierdzenie_USB && uspokojLinie()) {
            niespokojna = false;
            continue;
        }
        if (proba > 0)
            poPowtorzeniu(ruch, ile);
        return true;
    }
    if (niespokojna)
        uspokojLinie();
    return false;
}

QString Wymiana::D1_Odczytaj_Haslo_Instalatora()
{
    QByteArray b;
    if (!ramkaZPotwierdzeniem(0x55, Blok_Hasla, 9, b))
        return QStringLiteral("----");
    auto polowa = [](char c) { return QStringLiteral("%1").arg((quint8(c) & 0x7F) % 100, 2, 10, QLatin1Char('0')); };
    return polowa(b[5]) + polowa(b[6]);
}

int Wymiana::D1_Odczytaj_Osiem_Bajtow(int Nr_Osmiu_Bajtow, Dane_Podstawowe &dane)
{
    if (Nr_Osmiu_Bajtow < 0 || Nr_Osmiu_Bajtow >= Dane_Podstawowe::Liczba_Blokow)
        return 0;
    QByteArray b;
    if (!ramkaZPotwierdzeniem(0x55, quint8(Nr_Osmiu_Bajtow), 9, b))
        return 0;
    std::copy(b.begin(), b.begin() + 8, dane.blok(Nr_Osmiu_Bajtow));
    return 1;
}

int Wymiana::D1_Zapisz_Osiem_Bajtow(int Nr_Osmiu_Bajtow, const Dane_Podstawowe &dane)
{
    if (Nr_Osmiu_Bajtow < 0 || Nr_Osmiu_Bajtow >= Dane_Podstawowe::Liczba_Blokow)
        return 0;
    auto potwierdzono = [](const QByteArray &x) { return !x.isEmpty() && quint8(x[0]) == Potwierdzenie_USB; };
    const auto naglowek = Ramka_Rozkazu(0x56, quint8(Nr_Osmiu_Bajtow));
    bool niespokojna = false, obce = false, przyjety = false;
    Ruch ruch;
    for (int proba = 0; proba < Liczba_Prob && !przyjety; ++proba) {
        if (niespokojna)
            uspokojLinie();
        const qint64 od = m_clock.nowMs();
        wyslijRamke(naglowek);
        zadane(ruch);
        m_clock.sleepMs(Pauza_Bloku_ms);
        const QByteArray b = odczytajOdpowiedz(od, int(naglowek.size()), &obce);
        odebrane(ruch, int(b.size()));
        przyjety = potwierdzono(b);
        niespokojna = !b.isEmpty() && !przyjety;
        // The acknowledgements of earlier headers may follow this one; data sent before
        // the last has gone out would be taken for a new question.
        if (przyjety && proba > 0)
            poPowtorzeniu(ruch, 1);
    }
    if (!przyjety) {
        if (niespokojna)
            uspokojLinie();
        return 0;
    }
    const qint64 od = m_clock.nowMs();
    wyslij(dane.blok(Nr_Osmiu_Bajtow), Dane_Podstawowe::Bajtow_W_Bloku);
    auto potwierdzenie = [&] { return odczytajOdpowiedz(od, Dane_Podstawowe::Bajtow_W_Bloku, &obce); };
    int wynik = 0;
    QByteArray b = potwierdzenie();
    if (potwierdzono(b)) {
        wynik = 1;
    } else {
        for (int i = 0; i < Dodatkowe_Odczyty_Potwierdzenia; ++i) {
            b = potwierdzenie();
            m_clock.sleepMs(Pauza_Potwierdzenia_ms);
            if (potwierdzono(b)) {
                wynik = 1;
                break;
            }
        }
    }
    // A byte out of place, or an acknowledgement that never came after other bytes: what
    // is left of it must not meet the next frame.
    if (obce || (wynik == 0 && !b.isEmpty()))
        uspokojLinie();
    return wynik;
}

void Wymiana::D1_Zakoncz_Zapis()
{
    // No answer is read to it, so nothing stale can be mistaken for one.
    wyslij(Ramka_Rozkazu(0x22, 0x01));
}
