/*
 * Runs every cable exchange on this object's thread, one after another: each public call wraps its
 * work in a lambda that Zlec queues, so runs, monitor ticks, RTS changes and test sends never
 * overlap. A whole-image run gets its callbacks from przebieg, which turns each into a signal.
 * Callbacks that need the window's answer go through czekaj, which emits and then blocks on
 * m_warunek until Odpowiedz or Zakoncz changes the state kept under m_mutex. m_przerwij is cleared
 * when a run is queued and read by its Przerwano callback. The result and the run's image come
 * back through koniecPrzebiegu.
 */
#include "link/Pracownik_Kabla.h"
#include <QMetaObject>

Pracownik_Kabla::Pracownik_Kabla(FtdiApi &api, LinkClock &clock, std::function<QString()> powod)
    : m_api(api), m_clock(clock), m_powod(std::move(powod)), m_monitor(api, clock)
{
    // Registered so that these types can be carried by queued signals across threads.
    qRegisterMetaType<Komunikat_VORU>();
    qRegisterMetaType<Wynik_RTS>();
    qRegisterMetaType<Dane_Podstawowe>();
    qRegisterMetaType<Wynik_VORU>();
    qRegisterMetaType<Wynik_Tiku_USB>();
    qRegisterMetaType<Wpis_USB_Test>();
    qRegisterMetaType<Wynik_USB_Test>();
    qRegisterMetaType<Etap_VORU>();
    qRegisterMetaType<Blad_USB_Test>();
}

Pracownik_Kabla::~Pracownik_Kabla() = default;

void Pracownik_Kabla::Zlec(std::function<void()> praca)
{
    // Always queued, even from the worker's own thread, so the work runs after everything already
    // queued.
    QMetaObject::invokeMethod(this, std::move(praca), Qt::QueuedConnection);
}

void Pracownik_Kabla::Odpowiedz(bool tak)
{
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        // czekaj resets this before it emits, so an answer given before that reset is dropped.
        m_odpowiedz = tak;
    }
    m_warunek.notify_all();
}

void Pracownik_Kabla::Zakoncz()
{
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_koniec = true;
        // Besides ending every wait, this ends a cancellable pass at its next block.
        m_przerwij = true;
    }
    m_warunek.notify_all();
}

bool Pracownik_Kabla::czekaj(const std::function<void()> &sygnal)
{
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        // After Zakoncz nothing is emitted and the caller gets false, so a question counts as No.
        if (m_koniec)
            return false;
        m_odpowiedz.reset();
    }
    sygnal();
    std::unique_lock<std::mutex> l(m_mutex);
    // Wakes on an answer or on Zakoncz; with Zakoncz and no answer, value_or gives false.
    m_warunek.wait(l, [this] { return m_odpowiedz.has_value() || m_koniec; });
    const bool tak = m_odpowiedz.value_or(false);
    // Cleared so that this answer cannot satisfy the next wait.
    m_odpowiedz.reset();
    return tak;
}

Przebieg_VORU Pracownik_Kabla::przebieg(const Zlecenie_VORU &z)
{
    Przebieg_VORU p;
    p.Polaczenie_USB = m_monitor.Polaczenie_USB();
    p.Haslo_Instalatora = z.Haslo_Instalatora;
    p.Tryb_Admin = z.Tryb_Admin;
    p.Rts = z.Rts;
    // z is captured by copy, so the RTS change starts from the line state the run was ordered
    // with, while the connection is read at the moment of the retry.
    p.Zmien_RTS = [this, z](bool ustaw) {
        const Wynik_RTS w = ustaw ? ::Ustaw_RTS(m_api, m_monitor.Polaczenie_USB(), z.Rts)
                                  : ::Kasuj_RTS(m_api, m_monitor.Polaczenie_USB(), z.Rts);
        // Its error boxes are read before the version is asked again.
        czekaj([&] { emit rtsPrzebiegu(w); });
    };
    p.Wersja = [this](int v) { emit wersja(v); };
    p.Postep = [this](int pozycja, int maksimum) { emit postep(pozycja, maksimum); };
    // A box holds the run where it is, as the gauge shows it, until it is read.
    p.Pokaz_Komunikat = [this](const Komunikat_VORU &k) { czekaj([&] { emit komunikat(k); }); };
    p.Pytanie = [this](const Komunikat_VORU &k, const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu) {
        return czekaj([&] { emit pytanie(k, w_centrali, do_zapisu); });
    };
    // The version is ignored: the worker only copies the editors' image carried in the order, or
    // reports false when they could not be gathered.
    p.Zbierz = [z](Dane_Podstawowe &dane, int) {
        if (z.zebrane)
            dane = z.edytory;
        return z.zebrane;
    };
    p.Pokaz = [this](const Dane_Podstawowe &dane, int v) { emit pokaz(dane, v); };
    p.Etap = [this](Etap_VORU e) { emit etap(e); };
    // Read without the mutex, because Przerwij sets the atomic from any thread.
    p.Przerwano = [this] { return m_przerwij.load(); };
    return p;
}

void Pracownik_Kabla::Odczytaj(const Zlecenie_VORU &z)
{
    // A cancel given from here on counts for this run.
    m_przerwij = false;
    Zlec([this, z] {
        Dane_Podstawowe dane = z.dane;
        // A fresh runner per run; it holds only the api and clock references.
        const Wynik_VORU w = Odczyt_Zapis_Centrali(m_api, m_clock).Odczytaj(dane, przebieg(z));
        emit koniecPrzebiegu(w, dane);
    });
}

void Pracownik_Kabla::Zapisz(const Zlecenie_VORU &z)
{
    m_przerwij = false;
    Zlec([this, z] {
        Dane_Podstawowe dane = z.dane;
        Przebieg_VORU p = przebieg(z);
        // Without z.kopia Zapisz_Kopie stays unset, so the unit's image is still read but no
        // backup is saved.
        if (z.kopia)
            p.Zapisz_Kopie = [przed = z.przed](const Dane_Podstawowe &obraz) {
                return Kopie_Ustawien::Zapisz(obraz, przed);
            };
        const Wynik_VORU w = Odczyt_Zapis_Centrali(m_api, m_clock).Zapisz(dane, p);
        emit koniecPrzebiegu(w, dane);
    });
}

void Pracownik_Kabla::Tik()
{
    Zlec([this] {
        const Wynik_Tiku_USB w = m_monitor.tick();
        // m_powod is called only after a tick without the cable, and on the worker's thread.
        emit tik(w, !w.polaczenie && m_powod ? m_powod() : QString());
    });
}

void Pracownik_Kabla::Zmien_RTS(bool ustaw, Stan_RTS obecny)
{
    Zlec([this, ustaw, obecny] {
        emit rts(ustaw ? ::Ustaw_RTS(m_api, m_monitor.Polaczenie_USB(), obecny)
                       : ::Kasuj_RTS(m_api, m_monitor.Polaczenie_USB(), obecny));
    });
}

Przebieg_USB_Test Pracownik_Kabla::przebiegUsbTest()
{
    Przebieg_USB_Test p;
    p.Polaczenie_USB = m_monitor.Polaczenie_USB();
    p.Pokaz_Blad = [this](Blad_USB_Test b) { czekaj([&] { emit bladUsbTest(b); }); };
    p.Dopisz = [this](const Wpis_USB_Test &w) { emit wpisUsbTest(w); };
    return p;
}

void Pracownik_Kabla::Wyslij_Rozkaz(quint8 rozkaz, quint8 adres)
{
    Zlec([this, rozkaz, adres] {
        // The callbacks are built for each send, taking the connection state at that moment.
        emit koniecUsbTest(Wysylka_USB_Test(m_api, m_clock).Wyslij_Rozkaz(rozkaz, adres, przebiegUsbTest()));
    });
}

void Pracownik_Kabla::Wyslij_Osiem_Bajtow(quint8 adres, const std::array<quint8, 8> &wartosci)
{
    Zlec([this, adres, wartosci] {
        emit koniecUsbTest(Wysylka_USB_Test(m_api, m_clock).Wyslij_Osiem_Bajtow(adres, wartosci, przebiegUsbTest()));
    });
}

void Pracownik_Kabla::Wyslij_Tekst(quint8 slot, const QByteArray &szescBajtow)
{
    Zlec([this, slot, szescBajtow] {
        emit koniecUsbTest(Wysylka_USB_Test(m_api, m_clock).Wyslij_Tekst(slot, szescBajtow, przebiegUsbTest()));
    });
}
