// Reading and writing the central unit from the window: the lock, the gauge and the
// messages around the runs of the link.
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "model/Kopie_Ustawien.h"
#include "present/LinkPresentation.h"
#include "present/Wynik_Zapisu.h"
#include "model/Plik_Ustawien.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_USB_Test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

void TForm_Main::D1_Blokada(bool Wlaczona, bool Klepsydra)
{
    Blokada_Wlaczona = Wlaczona;
    if (Wlaczona)
        Timer_USB->stop();
    else
        Timer_USB->start();
    for (QWidget *w : m_kontrolkiBlokady)
        w->setEnabled(!Wlaczona);
    Menu_Plik->menuAction()->setEnabled(!Wlaczona);
    Menu_Edycja->menuAction()->setEnabled(!Wlaczona);
    Odswiez_Menu_Edycji();

    if (Klepsydra && !m_klepsydra) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_klepsydra = true;
    } else if (!Klepsydra && m_klepsydra) {
        QApplication::restoreOverrideCursor();
        m_klepsydra = false;
    }
}

namespace {
// The box for each kind of a run's message.
int Flagi_Komunikatu(Rodzaj_Komunikatu rodzaj)
{
    switch (rodzaj) {
    case Rodzaj_Komunikatu::Blad: return Ikona_Stop;
    case Rodzaj_Komunikatu::Pytanie: return Ikona_Uwaga | Przyciski_Tak_Nie;
    case Rodzaj_Komunikatu::Ostrzezenie: break;
    }
    return Ikona_Uwaga;
}
} // namespace

Przebieg_VORU TForm_Main::Przebieg_Transferu()
{
    Przebieg_VORU p;
    p.Polaczenie_USB = m_monitor && m_monitor->Polaczenie_USB();
    p.Haslo_Instalatora = Edit_Haslo_Instalatora->text();
    p.Tryb_Admin = Bez_Hasla_Instalatora(Poziom());
    p.Rts = m_stanRts;
    p.Zmien_RTS = [this](bool ustaw) {
        if (ustaw)
            Ustaw_RTS();
        else
            Kasuj_RTS();
    };
    p.Wersja = [this](int wersja) { Wersja_Centrali(wersja); };
    p.Postep = [this](int pozycja, int maksimum) {
        Gauge_VORU->setRange(0, maksimum);
        Gauge_VORU->setValue(pozycja);
        Gauge_VORU->repaint();
    };
    p.Pokaz_Komunikat = [this](const Komunikat_VORU &k) { MessageBox(Tekst_Komunikatu(k), QString(), Flagi_Komunikatu(k.rodzaj)); };
    p.Pytanie = [this](const Komunikat_VORU &k) {
        return MessageBox(Tekst_Komunikatu(k), QString(), Flagi_Komunikatu(k.rodzaj)) == Odpowiedz_Tak;
    };
    p.Zbierz = [this](Dane_Podstawowe &dane, int) { return m_tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(dane); };
    p.Pokaz = [this](const Dane_Podstawowe &dane, int) {
        m_tab.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(dane);
        D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
        // The image read is the new baseline, with a history of its own.
        m_historia.Nowa_Historia();
    };
    return p;
}

void TForm_Main::D1_VORU_Odczytaj_ustawienia()
{
    D1_Blokada(true, true);
    if (m_kabel.api) {
        Odczyt_Zapis_Centrali run(*m_kabel.api, *m_kabel.clock);
        run.Odczytaj(m_dane, Przebieg_Transferu());
    }
    QCoreApplication::processEvents();
    D1_Blokada(false, false);
}

void TForm_Main::D1_VORU_Zapisz_ustawienia()
{
    D1_Blokada(true, true);
    if (m_kabel.api) {
        m_ostatniZapis = {};
        Pokaz_Wynik_Zapisu();
        Przebieg_VORU p = Przebieg_Transferu();
        p.Zapisz_Kopie = [](const Dane_Podstawowe &obraz) { return Kopie_Ustawien::Zapisz(obraz); };
        Odczyt_Zapis_Centrali run(*m_kabel.api, *m_kabel.clock);
        const Wynik_VORU w = run.Zapisz(m_dane, p);
        m_ostatniZapis = {w.ok(), w.kopia};
        // The unit holds what the editors show.
        if (w.ok())
            m_historia.Zapisane();
        Pokaz_Wynik_Zapisu();
        if (w.stan == Stan_VORU::Blad_Zbierania)
            MessageBox(WJ(777), QString(), Ikona_Uwaga);
        // The run's own boxes have been shown; a checked write shows none.
        if (const Komunikat_Zapisu k = Komunikat_Konca_Zapisu(w); !k.tekst.isEmpty())
            MessageBox(k.tekst, QString(), Flagi_Komunikatu(k.rodzaj));
    }
    QCoreApplication::processEvents();
    D1_Blokada(false, false);
}

void TForm_Main::Pokaz_Wynik_Zapisu()
{
    if (!Label_Wynik_Zapisu)
        return;
    const QString t = Tekst_Wyniku_Zapisu(m_ostatniZapis.sprawdzony, m_ostatniZapis.kopia);
    Label_Wynik_Zapisu->setText(t);
    Label_Wynik_Zapisu->setToolTip(t);
}

void TForm_Main::Action_VORU_odczytaj_ustawieniaExecute()
{
    if (Numer_Urzadzenia == Plik_Ustawien::Numer_Urzadzenia && Porzucic_Zmiany())
        D1_VORU_Odczytaj_ustawienia();
}

void TForm_Main::Action_VORU_zapisz_ustawieniaExecute()
{
    if (Numer_Urzadzenia == Plik_Ustawien::Numer_Urzadzenia)
        D1_VORU_Zapisz_ustawienia();
}

void TForm_Main::Pokaz_Wynik_RTS(const Wynik_RTS &w)
{
    if (w.zmiana) {
        m_stanRts = w.stan;
        m_zakladkaUsbTest->Pokaz_Przyciski_RTS(Przyciski_RTS_Dla(m_stanRts));
    }
    for (const QString &blad : w.bledy)
        MessageBox(blad, QString(), Ikona_Stop);
}

void TForm_Main::Ustaw_RTS()
{
    if (m_kabel.api)
        Pokaz_Wynik_RTS(::Ustaw_RTS(*m_kabel.api, m_monitor && m_monitor->Polaczenie_USB(), m_stanRts));
}

void TForm_Main::Kasuj_RTS()
{
    if (m_kabel.api)
        Pokaz_Wynik_RTS(::Kasuj_RTS(*m_kabel.api, m_monitor && m_monitor->Polaczenie_USB(), m_stanRts));
}
