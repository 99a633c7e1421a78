#pragma once
#include "link/Kabel_USB.h"
#include "link/MonitorUSB.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/Wysylka_USB_Test.h"
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

// What a whole-image run takes from the window, copied when it is started: the window
// keeps editing nothing while it runs, so the copies are what the installer saw.
struct Zlecenie_VORU
{
    QString Haslo_Instalatora;
    bool Tryb_Admin = false;
    Stan_RTS Rts = Stan_RTS::Poczatkowy;
    // The image as the window holds it; a read fills bytes 1 to 256 of this copy.
    Dane_Podstawowe dane;
    // Write: the editors gathered into a copy of `dane`, taken when the run asks for
    // them; `zebrane` false when they could not be gathered.
    Dane_Podstawowe edytory;
    bool zebrane = true;
    // Write: save a backup of the unit's image before writing, named by what is written.
    bool kopia = false;
    Kopie_Ustawien::Przed przed;
};

// The one owner of the cable once the window has started: every exchange (the
// whole-image runs, the monitor's tick, the RTS operations, the test page's sends) runs
// here, one after the other, on the thread this object is moved to. The window starts
// them with the methods below and gets everything back through queued signals; where a
// run must wait for the installer (a question, a box that must be read before the run
// goes on) it waits until Odpowiedz is called, and for nothing else.
class Pracownik_Kabla : public QObject
{
    Q_OBJECT
public:
    // `powod`: called on the worker's thread after a tick without the cable, for what the
    // user can do about it (empty: nothing to say).
    Pracownik_Kabla(FtdiApi &api, LinkClock &clock, std::function<QString()> powod = {});
    ~Pracownik_Kabla() override;

    // From the window's thread; each queues its work.
    void Odczytaj(const Zlecenie_VORU &z);
    void Zapisz(const Zlecenie_VORU &z);
    void Tik();
    void Zmien_RTS(bool ustaw, Stan_RTS obecny);
    void Wyslij_Rozkaz(quint8 rozkaz, quint8 adres);
    void Wyslij_Osiem_Bajtow(quint8 adres, const std::array<quint8, 8> &wartosci);
    void Wyslij_Tekst(quint8 slot, const QByteArray &szescBajtow);
    // Any other work, in turn with the rest, on the worker's thread.
    void Zlec(std::function<void()> praca);

    // From any thread. Cancel ends a read or a write's first pass at its next block; the
    // other passes do not look at it.
    void Przerwij() { m_przerwij = true; }
    // Answers what the worker waits for: Yes/No to a question, any value to a box.
    void Odpowiedz(bool tak);
    // The owner goes: every wait now answers No and no more waits begin.
    void Zakoncz();

    // The monitor's state is read and its listening switch set from the window's thread.
    MonitorUSB &Monitor() { return m_monitor; }

signals:
    // A run.
    void postep(int pozycja, int maksimum);
    void wersja(int odpowiedz);
    void etap(Etap_VORU e);
    // Both wait for Odpowiedz. The question comes with the unit's image and the one to be
    // written, for the window to show what the write would change.
    void komunikat(const Komunikat_VORU &k);
    void pytanie(const Komunikat_VORU &k, const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu);
    // The version retry changed the RTS line; waits for Odpowiedz (its error boxes).
    void rtsPrzebiegu(const Wynik_RTS &w);
    void pokaz(const Dane_Podstawowe &dane, int wersja);
    // `dane`: the run's image (the window keeps it unless the run was cancelled).
    void koniecPrzebiegu(const Wynik_VORU &w, const Dane_Podstawowe &dane);
    // A monitor tick, with what the user can do about a missing cable.
    void tik(const Wynik_Tiku_USB &w, const QString &powod);
    // An RTS operation of the test page's buttons.
    void rts(const Wynik_RTS &w);
    // A send of the test page: log entries as they happen, errors (waiting for
    // Odpowiedz), and its end.
    void wpisUsbTest(const Wpis_USB_Test &w);
    void bladUsbTest(Blad_USB_Test b);
    void koniecUsbTest(const Wynik_USB_Test &w);

private:
    // Emits through `sygnal` and waits for the answer.
    bool czekaj(const std::function<void()> &sygnal);
    Przebieg_VORU przebieg(const Zlecenie_VORU &z);
    Przebieg_USB_Test przebiegUsbTest();

    FtdiApi &m_api;
    LinkClock &m_clock;
    std::function<QString()> m_powod;
    MonitorUSB m_monitor;
    std::atomic<bool> m_przerwij{false};
    // The standard library's, which thread checkers see through.
    std::mutex m_mutex;
    std::condition_variable m_warunek;
    std::optional<bool> m_odpowiedz; // under m_mutex
    bool m_koniec = false;           // under m_mutex
};
