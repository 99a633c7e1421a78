/*
 * Reads and writes the unit's settings block by block over a cable handle opened for one
 * operation. Odczytaj and Zapisz both start with wspolnyStart: open, version query, and one RTS
 * flip and retry when the version is unsupported. Both then pass the password gate in bramkaHasla.
 * A write also reads a backup, asks the user, writes, reads back to compare and always ends the
 * write mode. Results go into Wynik_VORU, while messages, progress and stages reach the window
 * through Przebieg_VORU callbacks, any of which may be absent.
 */
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/Wymiana.h"
#include "model/Reguly_Ustawien.h"
#include <algorithm>

QList<int> Komunikat_VORU::Numery() const
{
    QList<int> n;
    for (const Czesc &c : czesci)
        n << c.nr;
    return n;
}

namespace {
Komunikat_VORU Komunikat(std::initializer_list<Komunikat_VORU::Czesc> czesci, Rodzaj_Komunikatu rodzaj)
{
    Komunikat_VORU k;
    k.czesci = czesci;
    k.rodzaj = rodzaj;
    return k;
}

}

struct Odczyt_Zapis_Centrali::Start
{
    FT_HANDLE Uchwyt_USB = nullptr;
    bool otwarty = false;
    int wersja = 0;
};

Odczyt_Zapis_Centrali::Odczyt_Zapis_Centrali(FtdiApi &api, LinkClock &clock) : m_api(api), m_clock(clock) {}

// The state is recorded even when no message callback is set.
void Odczyt_Zapis_Centrali::komunikat(const Przebieg_VORU &p, Wynik_VORU &w, Stan_VORU stan, Komunikat_VORU k) const
{
    w.stan = stan;
    if (p.Pokaz_Komunikat)
        p.Pokaz_Komunikat(k);
}

void Odczyt_Zapis_Centrali::pokazPostep(const Przebieg_VORU &p, int pozycja, int maksimum)
{
    if (p.Postep)
        p.Postep(pozycja, maksimum);
}

void Odczyt_Zapis_Centrali::zamknij(Start &s)
{
    // Only a handle that is open: the retry's second open may have failed.
    if (s.otwarty)
        m_api.FT_Close(s.Uchwyt_USB);
    s.otwarty = false;
}

// On false the handle is already closed or was never opened. On true s.wersja holds the last
// answer, supported or not, and each caller checks it itself.
bool Odczyt_Zapis_Centrali::wspolnyStart(const Przebieg_VORU &p, Wynik_VORU &w, Start &s)
{
    if (!p.Polaczenie_USB) {
        komunikat(p, w, Stan_VORU::Brak_Kabla, Komunikat({{733, 0}}, Rodzaj_Komunikatu::Ostrzezenie));
        return false;
    }
    if (Otworz_Kabel_USB(m_api, s.Uchwyt_USB) != FT_OK) {
        komunikat(p, w, Stan_VORU::Nie_Otwarto, Komunikat({{732, 0}}, Rodzaj_Komunikatu::Ostrzezenie));
        return false;
    }
    s.otwarty = true;

    auto zapytaj = [&] {
        s.wersja = Wymiana(m_api, m_clock, s.Uchwyt_USB).D1_Odczytaj_Numer_wersji();
        w.wersja = s.wersja;
        if (p.Wersja)
            p.Wersja(s.wersja);
    };
    zapytaj();
    if (przerwano(p)) {
        w.stan = Stan_VORU::Przerwany;
        zamknij(s);
        return false;
    }
    // An unsupported answer closes the handle, flips RTS away from its last known state (a line
    // still Poczatkowy gets set), reopens and asks once more. A failed reopen leaves s.otwarty
    // false and reports version 0.
    if (!Wersja_Obslugiwana(s.wersja)) {
        zamknij(s);
        const bool ustaw = p.Rts != Stan_RTS::Ustawiony;
        // If the window gives a callback, the callback changes RTS; otherwise the change is made
        // here and its result is left in w.rts.
        if (p.Zmien_RTS)
            p.Zmien_RTS(ustaw);
        else
            w.rts = ustaw ? Ustaw_RTS(m_api, p.Polaczenie_USB, p.Rts) : Kasuj_RTS(m_api, p.Polaczenie_USB, p.Rts);
        if (Otworz_Kabel_USB(m_api, s.Uchwyt_USB) == FT_OK) {
            s.otwarty = true;
            zapytaj();
        } else {
            s.wersja = 0;
            w.wersja = 0;
        }
    }
    return true;
}

Stan_VORU Odczyt_Zapis_Centrali::bramkaHasla(const Przebieg_VORU &p, Start &s) const
{
    // Firmware 39 and admin mode skip the password. Otherwise the field's first four characters
    // must equal Prefiks_Hasla_Instalatora, and the next four must equal the password the unit
    // reports. For example, the prefix followed by 1234 passes against a unit that answers 1234.
    if (s.wersja == Wersja_39 || p.Tryb_Admin)
        return Stan_VORU::Gotowe;
    const QString &pole = p.Haslo_Instalatora;
    // The unit is asked only once the master prefix matches.
    if (pole.left(4) != Prefiks_Hasla_Instalatora)
        return Stan_VORU::Zle_Haslo;
    const QString haslo = Wymiana(m_api, m_clock, s.Uchwyt_USB).D1_Odczytaj_Haslo_Instalatora();
    // "----" is the silent unit's answer, never a password: a unit that does not answer
    // has not refused the password either.
    if (haslo == QLatin1String("----"))
        return Stan_VORU::Brak_Hasla;
    return pole.mid(4, 4) == haslo ? Stan_VORU::Gotowe : Stan_VORU::Zle_Haslo;
}

void Odczyt_Zapis_Centrali::odmowaBramki(const Przebieg_VORU &p, Wynik_VORU &w, Stan_VORU stan, int nrZlegoHasla) const
{
    // A unit that gave no password gets message 1000; a wrong password gets the number the caller
    // passes for its operation.
    const int nr = stan == Stan_VORU::Brak_Hasla ? 1000 : nrZlegoHasla;
    komunikat(p, w, stan, Komunikat({{nr, 0}}, Rodzaj_Komunikatu::Ostrzezenie));
}

int Odczyt_Zapis_Centrali::czytajBloki(Wymiana &wymiana, Dane_Podstawowe &dane, const Przebieg_VORU &p, int maksimum,
                                       int *przeczytane, bool przerywalny)
{
    // Returns -1 when every block was read, the first block whose Wywolan_Na_Blok attempts all
    // failed, or Przerwany_Blok on an abort between attempts when przerywalny is set. For example,
    // if every try on block 3 fails, the result is 3 and *przeczytane stays at 3, the count of
    // blocks read.
    for (int n = 0; n < Dane_Podstawowe::Liczba_Blokow; ++n) {
        bool ok = false;
        for (int proba = 0; proba < Wywolan_Na_Blok && !ok; ++proba) {
            if (przerywalny && przerwano(p))
                return Przerwany_Blok;
            ok = wymiana.D1_Odczytaj_Osiem_Bajtow(n, dane) == 1;
        }
        if (!ok)
            return n;
        if (przeczytane)
            *przeczytane = n + 1;
        // Progress is the index of the block just read, so the last block shows Liczba_Blokow - 1.
        pokazPostep(p, n, maksimum);
    }
    return -1;
}

Wynik_VORU Odczyt_Zapis_Centrali::Odczytaj(Dane_Podstawowe &dane, const Przebieg_VORU &p)
{
    Wynik_VORU w;
    Start s;
    if (!wspolnyStart(p, w, s))
        return w;
    auto postep = [&](int n) { pokazPostep(p, n, Maks_Postepu_Odczytu); };

    Stan_VORU bramka = Stan_VORU::Gotowe;
    if (!Wersja_Obslugiwana(s.wersja)) {
        komunikat(p, w, Stan_VORU::Brak_Odpowiedzi, Komunikat({{731, 2}, {742, 0}}, Rodzaj_Komunikatu::Ostrzezenie));
    } else if ((bramka = bramkaHasla(p, s)) != Stan_VORU::Gotowe) {
        odmowaBramki(p, w, bramka, 737);
    } else {
        Wymiana wymiana(m_api, m_clock, s.Uchwyt_USB);
        w.stan = Stan_VORU::Gotowe;
        etap(p, Etap_VORU::Odczyt);
        postep(0);
        w.blokBledu = czytajBloki(wymiana, dane, p, Maks_Postepu_Odczytu, &w.blokiPrzeslane, true);
        // An abort is not a block error: blokBledu goes back to -1 and the state becomes
        // Przerwany.
        if (w.blokBledu == Przerwany_Blok) {
            w.blokBledu = -1;
            w.stan = Stan_VORU::Przerwany;
        }
        if (w.blokBledu >= 0)
            komunikat(p, w, Stan_VORU::Blad_Transmisji, Komunikat({{735, 1}, {736, 0}}, Rodzaj_Komunikatu::Blad));
        postep(0);
        // The data are shown only after a fully successful read.
        if (w.ok() && p.Pokaz)
            p.Pokaz(dane, s.wersja);
    }
    zamknij(s);
    return w;
}

Wynik_VORU Odczyt_Zapis_Centrali::Zapisz(Dane_Podstawowe &dane, const Przebieg_VORU &p)
{
    Wynik_VORU w;
    Start s;
    if (!wspolnyStart(p, w, s))
        return w;
    auto postep = [&](int n) { pokazPostep(p, n, Maks_Postepu_Zapisu); };

    if (!Wersja_Obslugiwana(s.wersja)) {
        komunikat(p, w, Stan_VORU::Brak_Odpowiedzi, Komunikat({{731, 1}}, Rodzaj_Komunikatu::Ostrzezenie));
        zamknij(s);
        return w;
    }
    Stan_VORU bramka = bramkaHasla(p, s);
    if (bramka != Stan_VORU::Gotowe) {
        odmowaBramki(p, w, bramka, 730);
    } else if (p.Zbierz && !p.Zbierz(dane, s.wersja)) {
        w.stan = Stan_VORU::Blad_Zbierania;
    } else {
        Wymiana wymiana(m_api, m_clock, s.Uchwyt_USB);
        Dane_Podstawowe w_centrali;
        if (odczytajPrzedZapisem(wymiana, p, w, w_centrali)) {
            // One question, with what the write would change; the backup taken stays.
            const Komunikat_VORU pytanie = Komunikat({{725, 1}, {726, 0}}, Rodzaj_Komunikatu::Pytanie);
            // With no Pytanie callback the write counts as refused, so nothing is written unless a
            // user agreed.
            if (!p.Pytanie || !p.Pytanie(pytanie, w_centrali, dane))
                w.stan = Stan_VORU::Odmowa;
            else
                zapiszBloki(wymiana, dane, p, w);
        }
        postep(0);
    }
    zamknij(s);
    return w;
}

void Odczyt_Zapis_Centrali::zapiszBloki(Wymiana &wymiana, const Dane_Podstawowe &dane, const Przebieg_VORU &p,
                                        Wynik_VORU &w)
{
    auto postep = [&](int n) { pokazPostep(p, n, Maks_Postepu_Zapisu); };
    w.stan = Stan_VORU::Gotowe;
    etap(p, Etap_VORU::Zapis);
    postep(0);
    for (int n = 0; n < Dane_Podstawowe::Liczba_Blokow; ++n) {
        bool ok = false;
        // Every attempt is followed by a pause, and a failed attempt by a second pause before the
        // retry.
        for (int proba = 0; proba < Wywolan_Na_Blok && !ok; ++proba) {
            ok = wymiana.D1_Zapisz_Osiem_Bajtow(n, dane) == 1;
            m_clock.sleepMs(Pauza_Po_Zapisie_Bloku_ms);
            if (!ok)
                m_clock.sleepMs(Pauza_Po_Bledzie_Zapisu_ms);
        }
        // A block that fails every attempt stops the loop, and blokiPrzeslane keeps the count of
        // blocks written before it.
        if (!ok) {
            w.blokBledu = n;
            komunikat(p, w, Stan_VORU::Blad_Transmisji, Komunikat({{727, 1}, {728, 1}, {729, 0}}, Rodzaj_Komunikatu::Blad));
            break;
        }
        w.blokiPrzeslane = n + 1;
        postep(n);
        m_clock.sleepMs(Pauza_Po_Bloku_ms);
    }
    // A unit can acknowledge a block it did not store as sent: only what it gives back
    // shows that the write took.
    if (w.ok())
        sprawdz(wymiana, dane, p, w);
    // Also after a failed block: the unit must leave its write mode.
    m_clock.sleepMs(Pauza_Przed_Zakonczeniem_ms);
    wymiana.D1_Zakoncz_Zapis();
    w.zakonczenieWyslane = true;
    m_clock.sleepMs(Pauza_Po_Zakonczeniu_ms);
}

bool Odczyt_Zapis_Centrali::odczytajPrzedZapisem(Wymiana &wymiana, const Przebieg_VORU &p, Wynik_VORU &w,
                                                 Dane_Podstawowe &w_centrali)
{
    etap(p, Etap_VORU::Kopia);
    pokazPostep(p, 0, Maks_Postepu_Zapisu);
    // The backup read can be aborted. An abort gives Przerwany, a failed block gives Blad_Kopii,
    // and either one stops the write.
    w.blokBledu = czytajBloki(wymiana, w_centrali, p, Maks_Postepu_Zapisu, nullptr, true);
    if (w.blokBledu == Przerwany_Blok) {
        w.blokBledu = -1;
        w.stan = Stan_VORU::Przerwany;
        return false;
    }
    if (w.blokBledu >= 0) {
        w.stan = Stan_VORU::Blad_Kopii;
        return false;
    }
    // With no backup callback the write goes on without a copy on disk.
    if (!p.Zapisz_Kopie)
        return true;
    const Kopie_Ustawien::Wynik k = p.Zapisz_Kopie(w_centrali);
    if (!k.ok) {
        w.stan = Stan_VORU::Kopia_Niezapisana;
        w.bladKopii = k.komunikat;
        return false;
    }
    w.kopia = k.sciezka;
    return true;
}

void Odczyt_Zapis_Centrali::sprawdz(Wymiana &wymiana, const Dane_Podstawowe &wyslane, const Przebieg_VORU &p,
                                    Wynik_VORU &w)
{
    Dane_Podstawowe odczytane;
    etap(p, Etap_VORU::Sprawdzenie);
    pokazPostep(p, 0, Maks_Postepu_Zapisu);
    // A failed read-back leaves the state Brak_Sprawdzenia, with that block in blokBledu, and no
    // comparison is made.
    w.blokBledu = czytajBloki(wymiana, odczytane, p, Maks_Postepu_Zapisu);
    if (w.blokBledu >= 0) {
        w.stan = Stan_VORU::Brak_Sprawdzenia;
        return;
    }
    for (int n = 0; n < Dane_Podstawowe::Liczba_Blokow; ++n) {
        // Blocks are compared byte for byte, and every differing index is listed: blocks 2 and 7
        // differing give blokiRozne {2, 7} and Niezgodny_Odczyt.
        if (!std::equal(wyslane.blok(n), wyslane.blok(n) + Dane_Podstawowe::Bajtow_W_Bloku, odczytane.blok(n)))
            w.blokiRozne << n;
    }
    if (!w.blokiRozne.isEmpty())
        w.stan = Stan_VORU::Niezgodny_Odczyt;
}
