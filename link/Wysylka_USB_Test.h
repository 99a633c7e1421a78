#pragma once
#include "link/FtdiApi.h"
#include "link/LinkClock.h"
#include <QByteArray>
#include <QList>
#include <array>
#include <functional>

// The three sends of the service page, each from the cable's open to its close: one
// command frame, one 8-byte block, one six-byte text. Bytes that wait when the cable
// opens are read first and logged as heard, so they never join the send's answer. What happens on the way is
// reported through the callbacks at the moment it happens, so that the window's log
// and error boxes keep their order with the traffic; the result repeats all of it.

// One log entry: its heading and the bytes of its data line.
struct Wpis_USB_Test
{
    enum class Naglowek {
        Ramka,          // a sent frame: its command and argument
        Potwierdzenie,  // the unit confirmed a data phase
        Odebrane,       // bytes the unit sent of its own accord
    };
    Naglowek naglowek = Naglowek::Ramka;
    quint8 rozkaz = 0;
    quint8 argument = 0;
    // The bytes of the data line; none when the read behind it reported a failure.
    QByteArray bajty;
    // What went to the unit in this exchange: the frame, or the data after it.
    QByteArray wyslane;
    bool operator==(const Wpis_USB_Test &o) const
    {
        return naglowek == o.naglowek && rozkaz == o.rozkaz && argument == o.argument && bajty == o.bajty
               && wyslane == o.wyslane;
    }
};

enum class Blad_USB_Test {
    Brak,
    Brak_Urzadzenia,             // the monitor's last tick found no unit; nothing sent
    Nie_Otwarto,                 // the cable did not open
    Brak_Potwierdzenia_Ramki,    // the frame was not acknowledged; no data sent
    Brak_Potwierdzenia_Danych,   // the data were not acknowledged
};

struct Wynik_USB_Test
{
    QList<Blad_USB_Test> bledy;
    QList<Wpis_USB_Test> wpisy;
    bool ok() const { return bledy.isEmpty(); }
};

struct Przebieg_USB_Test
{
    bool Polaczenie_USB = false;  // as the monitor's last tick found it
    std::function<void(Blad_USB_Test)> Pokaz_Blad;
    std::function<void(const Wpis_USB_Test &)> Dopisz;
};

class Wysylka_USB_Test
{
public:
    static constexpr int Bajtow_Odczytu = 33;         // the single command's read and every drain
    // Bytes that already wait when a send starts are those that come within this time.
    static constexpr int Czas_Oczekujacych_ms = 1;
    // A longer answer has ended when the line stays quiet this long.
    static constexpr int Cisza_Linii_ms = 50;
    // Reading to the end stops here, for a unit that never stops sending.
    static constexpr int Maks_Odpowiedzi = 1024;
    static constexpr int Pauza_Potwierdzenia_ms = 3;  // before an acknowledgement read
    static constexpr int Pauza_Danych_Tekstu_ms = 500;
    static constexpr quint8 Rozkaz_Osmiu_Bajtow = 0x56;
    static constexpr quint8 Rozkaz_Tekstu = 0x58;

    Wysylka_USB_Test(FtdiApi &api, LinkClock &clock);

    // Frame C, A, check; then one read of up to 33 bytes, and when all 33 came, on
    // until the line is quiet; whatever came is logged in one entry.
    Wynik_USB_Test Wyslij_Rozkaz(quint8 rozkaz, quint8 adres, const Przebieg_USB_Test &p);
    // Frame 56 A, then the eight values once the frame is acknowledged.
    Wynik_USB_Test Wyslij_Osiem_Bajtow(quint8 adres, const std::array<quint8, 8> &wartosci,
                                       const Przebieg_USB_Test &p);
    // Frame 58 T, then the six bytes once the frame is acknowledged.
    Wynik_USB_Test Wyslij_Tekst(quint8 slot, const QByteArray &szescBajtow, const Przebieg_USB_Test &p);

private:
    // Frame, then the data after its acknowledgement, each phase logged.
    Wynik_USB_Test ramkaIDane(quint8 rozkaz, quint8 argument, const QByteArray &dane, int pauzaDanych,
                              const Przebieg_USB_Test &p);

    FtdiApi &m_api;
    LinkClock &m_clock;
};
