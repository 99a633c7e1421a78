#pragma once
#include "link/FtdiApi.h"
#include "link/LinkClock.h"
#include "link/Wersja_Centrali.h"
#include "model/Dane_Podstawowe.h"
#include <QByteArray>
#include <QString>
#include <array>

// Three-byte command frame: command, argument, (command + argument + 1) mod 256.
std::array<quint8, 3> Ramka_Rozkazu(quint8 rozkaz, quint8 argument);
inline constexpr quint8 Potwierdzenie_USB = 0xFD;

// The exchanges of one frame with the unit, on a cable already opened with
// Otworz_Kabel_USB. They neither open nor close it and take every pause from the clock.
// Before each frame that is answered they drop whatever waits in the receive queue. That
// is not enough after something went wrong: the rest of a late or doubled answer may
// still be on the line and land after the drop. So after an attempt that failed with
// bytes, and at the end of an exchange that needed a retry, they wait until the line
// has been quiet for Cisza_Linii_ms (at most the read time-out) and drop what came. An
// answer is never taken out of step: a byte that arrives sooner than the question and
// its answer could have crossed the line is not the answer, and an answer whose first
// byte is the acknowledgement, which could be an earlier answer's last byte, counts only
// when nothing follows it. A healthy exchange pays for none of this. Only the bytes
// received decide; call statuses are not looked at.
class Wymiana
{
public:
    static constexpr int Liczba_Prob = 4;
    static constexpr int Pauza_Wersji_ms = 10;
    static constexpr int Pauza_Bloku_ms = 3;
    static constexpr int Dodatkowe_Odczyty_Potwierdzenia = 11;
    static constexpr int Pauza_Potwierdzenia_ms = 20;
    static constexpr int Blok_Hasla = 125;
    // A few byte times, and longer than the 16 ms for which the cable's converter may hold
    // received bytes before it hands them on.
    static constexpr int Cisza_Linii_ms = 20;

    Wymiana(FtdiApi &api, LinkClock &clock, FT_HANDLE Uchwyt_USB);

    // The version byte, or 0 when no attempt brought a byte other than 0.
    int D1_Odczytaj_Numer_wersji();
    // Four digits from block 125, or "----" when the unit did not answer.
    QString D1_Odczytaj_Haslo_Instalatora();
    // Block n (0-31) into bytes 8n+1..8n+8 of the image: 1, or 0 with the image unchanged.
    int D1_Odczytaj_Osiem_Bajtow(int Nr_Osmiu_Bajtow, Dane_Podstawowe &dane);
    // Block n (0-31) of the image to the unit: 1 once acknowledged, else 0.
    int D1_Zapisz_Osiem_Bajtow(int Nr_Osmiu_Bajtow, const Dane_Podstawowe &dane);
    // Closing command of a write run, 22 01 24; no answer is read.
    void D1_Zakoncz_Zapis();

    // One write of the bytes; one read of up to `ile` bytes (fewer on time-out).
    void wyslij(const quint8 *bajty, int ile);
    void wyslij(const std::array<quint8, 3> &ramka) { wyslij(ramka.data(), 3); }
    QByteArray odczytaj(int ile, FT_STATUS *status = nullptr);
    // Drops the bytes received and not yet read.
    void oproznij();
    // A command frame after the drop.
    void wyslijRamke(const std::array<quint8, 3> &ramka);
    // Waits until no byte has come for Cisza_Linii_ms, dropping what came, then drops the
    // receive queue. `zalegle` bytes still owed by the unit (answers to earlier attempts)
    // are waited for as well, until the line has been quiet for the read time-out since
    // `cichoOd`. True when a byte came meanwhile.
    bool uspokojLinie(int zalegle = 0, qint64 cichoOd = -1);
    // The time `bajtow` bytes take on the line at 9600 baud (10 bits each), in whole ms
    // rounded down: a clock read in whole ms never shows it shorter.
    static qint64 Czas_Linii_ms(int bajtow);

private:
    // Up to four attempts of: frame, pause, read `ile`; accepted when the read brought
    // `ile` bytes whose last is the acknowledgement.
    bool ramkaZPotwierdzeniem(quint8 rozkaz, quint8 argument, int ile, QByteArray &odpowiedz);
    // What an exchange has seen so far: questions sent, bytes received, and when the line
    // last carried either.
    struct Ruch
    {
        int pytania = 0;
        int bajty = 0;
        qint64 ostatni = 0;
    };
    void zadane(Ruch &r) const;
    void odebrane(Ruch &r, int ile) const;
    // After an answer taken on a retry: the answers to the earlier attempts, `ile` bytes
    // each, may still come.
    void poPowtorzeniu(const Ruch &r, int ile);
    // One byte of the answer to bytes that started to go out at `od` and took
    // `bajtowPytania` + 1 byte times with the answer; bytes that came sooner are not it
    // and are passed over (*obce is set). Empty on time-out.
    QByteArray odczytajOdpowiedz(qint64 od, int bajtowPytania, bool *obce);

    FtdiApi &m_api;
    LinkClock &m_clock;
    FT_HANDLE m_uchwyt;
};
