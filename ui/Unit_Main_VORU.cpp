// Reading and writing the central unit from the window: the lock, the gauge and the
// messages around the runs of the link.
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "link/Pracownik_Kabla.h"
#include "present/LinkPresentation.h"
#include "present/Wynik_Zapisu.h"
#include "model/Plik_Ustawien.h"
#include "model/Podglad_Zapisu.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Podglad_Zapisu.h"
#include "ui/Unit_USB_Test.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>

void TForm_Main::D1_Blokada(bool Wlaczona, bool Klepsydra)
{
    const bool byla = Blokada_Wlaczona;
    Blokada_Wlaczona = Wlaczona;
    if (Wlaczona)
        Timer_USB->stop();
    else
        Timer_USB->start();
    for (QWidget *w : m_kontrolkiBlokady)
        w->setEnabled(!Wlaczona);
    Menu_Plik->menuAction()->setEnabled(!Wlaczona);
    // The window answers during a run: whatever else changes a setting or starts an
    // exchange is locked with it, so that no click waits to be carried out afterwards.
    for (QObject *o : Kontrolki_Blokady_Biegu()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            w->setEnabled(!Wlaczona);
        else if (auto *a = qobject_cast<QAction *>(o))
            a->setEnabled(!Wlaczona);
    }
    if (!Wlaczona) {
        m_moznaPrzerwac = false;
        Pokaz_Przerwanie();
    }

    // Busy over this window only; its message boxes and the other windows keep theirs.
    if (Klepsydra && !m_klepsydra) {
        setCursor(Qt::WaitCursor);
        m_klepsydra = true;
    } else if (!Klepsydra && m_klepsydra) {
        unsetCursor();
        m_klepsydra = false;
    }

    if (byla && !Wlaczona) {
        emit Bieg_Zakonczony();
        if (m_zamknijPoBiegu) {
            m_zamykanie = true;
            close();
        }
    }
}

std::vector<QObject *> TForm_Main::Kontrolki_Blokady_Biegu() const
{
    return {static_cast<QObject *>(RadioGroup_wersja_modulu_Box),
            static_cast<QObject *>(D1_BitBtn_Ustawienia_Dzwonienia_Globalne), Menu_Opcje1->menuAction(),
            Menu_Jezyk->menuAction()};
}

void TForm_Main::Pokaz_Przerwanie()
{
    if (Button_Przerwij)
        Button_Przerwij->setEnabled(m_moznaPrzerwac && !m_zamknijPoBiegu);
}

namespace {
// The line under the gauge after a write whose question was answered No.
constexpr int Zapis_Niepotwierdzony = 1078;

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

void TForm_Main::Uruchom_Pracownika()
{
    m_watek = std::make_unique<QThread>();
    m_watek->setObjectName(QStringLiteral("Kabel_USB"));
    m_pracownik = std::make_unique<Pracownik_Kabla>(*m_kabel.api, *m_kabel.clock, m_kabel.Powod_Braku_Kabla);
    m_pracownik->moveToThread(m_watek.get());
    if (m_kabel.Przenies_Do_Watku)
        m_kabel.Przenies_Do_Watku(m_watek.get());
    Pracownik_Kabla *k = m_pracownik.get();

    connect(k, &Pracownik_Kabla::postep, this, [this](int pozycja, int maksimum) {
        Gauge_VORU->setRange(0, maksimum);
        Gauge_VORU->setValue(pozycja);
    });
    connect(k, &Pracownik_Kabla::wersja, this, &TForm_Main::Wersja_Centrali);
    connect(k, &Pracownik_Kabla::etap, this, [this](Etap_VORU e) {
        // The write pass and its check always run to their end.
        m_moznaPrzerwac = e == Etap_VORU::Odczyt || e == Etap_VORU::Kopia;
        Pokaz_Przerwanie();
        if (m_zamknijPoBiegu && !m_moznaPrzerwac) {
            m_ostatniZapis.linia = 1022;
            Pokaz_Wynik_Zapisu();
        }
    });
    connect(k, &Pracownik_Kabla::komunikat, this, [this](const Komunikat_VORU &kom) {
        MessageBox(Tekst_Komunikatu(kom), QString(), Flagi_Komunikatu(kom.rodzaj));
        m_pracownik->Odpowiedz(true);
    });
    connect(k, &Pracownik_Kabla::pytanie, this,
            [this](const Komunikat_VORU &kom, const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu) {
                TForm_Podglad_Zapisu okno(this, Tekst_Komunikatu(kom), Podgladaj_Zapis(w_centrali, do_zapisu));
                m_pracownik->Odpowiedz(okno.Zapytaj());
            });
    connect(k, &Pracownik_Kabla::rtsPrzebiegu, this, [this](const Wynik_RTS &w) {
        Pokaz_Wynik_RTS(w);
        m_pracownik->Odpowiedz(true);
    });
    connect(k, &Pracownik_Kabla::rts, this, &TForm_Main::Pokaz_Wynik_RTS);
    connect(k, &Pracownik_Kabla::pokaz, this, [this](const Dane_Podstawowe &dane, int) { Pokaz_Obraz_Centrali(dane); });
    connect(k, &Pracownik_Kabla::koniecPrzebiegu, this, &TForm_Main::Koniec_Przebiegu);
    connect(k, &Pracownik_Kabla::tik, this, &TForm_Main::Pokaz_Tik);
    m_zakladkaUsbTest->Podlacz(k);
    m_watek->start();
}

Zlecenie_VORU TForm_Main::Zlecenie_Transferu()
{
    Zlecenie_VORU z;
    z.Haslo_Instalatora = Edit_Haslo_Instalatora->text();
    z.Tryb_Admin = Bez_Hasla_Instalatora(Poziom());
    z.Rts = m_stanRts;
    z.dane = m_dane;
    return z;
}

void TForm_Main::D1_VORU_Odczytaj_ustawienia()
{
    if (Blokada_Wlaczona)
        return;
    D1_Blokada(true, true);
    if (!m_pracownik) {
        D1_Blokada(false, false);
        return;
    }
    m_przebiegZapisu = false;
    m_moznaPrzerwac = true;
    Pokaz_Przerwanie();
    if (m_ostatniZapis.linia) {
        m_ostatniZapis.linia = 0;
        Pokaz_Wynik_Zapisu();
    }
    m_pracownik->Odczytaj(Zlecenie_Transferu());
}

void TForm_Main::D1_VORU_Zapisz_ustawienia()
{
    Zapisz_Do_Centrali(nullptr, {Nazwa_Pliku_Ustawien, D1_Edit_Krotki_Opis->text(), false});
}

void TForm_Main::Zapisz_Do_Centrali(const Dane_Podstawowe *dokladnie, const Kopie_Ustawien::Przed &przed)
{
    if (Blokada_Wlaczona)
        return;
    D1_Blokada(true, true);
    if (!m_pracownik) {
        D1_Blokada(false, false);
        return;
    }
    m_ostatniZapis = {};
    Pokaz_Wynik_Zapisu();
    Zlecenie_VORU z = Zlecenie_Transferu();
    z.edytory = m_dane;
    if (dokladnie) {
        // The unit's bytes exactly as given; the bytes only files hold stay the window's.
        std::copy_n(dokladnie->data(), Dane_Podstawowe::Rozmiar_Obrazu, z.edytory.data());
        z.zebrane = true;
    } else {
        // The editors are locked until the run ends: gathered now, they are what the run
        // would gather when it comes to that.
        z.zebrane = m_tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(z.edytory);
    }
    z.kopia = true;
    z.przed = przed;
    m_przebiegZapisu = true;
    m_przywracanie = dokladnie != nullptr;
    m_moznaPrzerwac = true;
    Pokaz_Przerwanie();
    m_pracownik->Zapisz(z);
}

void TForm_Main::Koniec_Przebiegu(const Wynik_VORU &w, const Dane_Podstawowe &dane)
{
    m_moznaPrzerwac = false;
    Pokaz_Przerwanie();
    // A cancelled run leaves the image as it was; any other keeps what it moved, but a
    // restore only once the unit holds the backup (the editors show it only then).
    if (w.stan != Stan_VORU::Przerwany && (!m_przywracanie || w.ok()))
        m_dane = dane;
    if (m_przebiegZapisu) {
        m_ostatniZapis = {w.ok(), w.kopia,
                          w.stan == Stan_VORU::Przerwany ? 1021 : w.stan == Stan_VORU::Odmowa ? Zapis_Niepotwierdzony : 0};
        Pokaz_Wynik_Zapisu();
        if (w.stan == Stan_VORU::Blad_Zbierania)
            MessageBox(WJ(777), QString(), Ikona_Uwaga);
        // The run's own boxes have been shown; a checked write shows none.
        if (const Komunikat_Zapisu k = Komunikat_Konca_Zapisu(w); !k.tekst.isEmpty())
            MessageBox(k.tekst, QString(), Flagi_Komunikatu(k.rodzaj));
        // A restore checked by the read-back: the unit holds the backup's bytes, and the
        // editors show them.
        if (m_przywracanie && w.ok())
            Pokaz_Obraz_Centrali(dane);
    } else if (w.stan == Stan_VORU::Przerwany) {
        m_ostatniZapis.linia = 1020;
        Pokaz_Wynik_Zapisu();
    }
    m_przebiegZapisu = false;
    m_przywracanie = false;
    D1_Blokada(false, false);
}

void TForm_Main::Pokaz_Obraz_Centrali(const Dane_Podstawowe &dane)
{
    m_tab.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(dane);
    D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
}

void TForm_Main::Button_PrzerwijClick()
{
    if (m_pracownik && m_moznaPrzerwac)
        m_pracownik->Przerwij();
    m_moznaPrzerwac = false;
    Pokaz_Przerwanie();
}

void TForm_Main::Pokaz_Wynik_Zapisu()
{
    if (!Label_Wynik_Zapisu)
        return;
    QString t = m_ostatniZapis.linia ? WJ(m_ostatniZapis.linia)
                                     : Tekst_Wyniku_Zapisu(m_ostatniZapis.sprawdzony, m_ostatniZapis.kopia);
    // A write answered No has taken its backup all the same.
    if (m_ostatniZapis.linia == Zapis_Niepotwierdzony && !m_ostatniZapis.kopia.isEmpty())
        t += QLatin1Char(' ') + Tekst_Kopii(m_ostatniZapis.kopia);
    Label_Wynik_Zapisu->setText(t);
    Label_Wynik_Zapisu->setToolTip(t);
}

void TForm_Main::Action_VORU_odczytaj_ustawieniaExecute()
{
    if (Numer_Urzadzenia == Plik_Ustawien::Numer_Urzadzenia)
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
    if (m_pracownik)
        m_pracownik->Zmien_RTS(true, m_stanRts);
}

void TForm_Main::Kasuj_RTS()
{
    if (m_pracownik)
        m_pracownik->Zmien_RTS(false, m_stanRts);
}
