#pragma once
#include "model/Dane_Podstawowe.h"
#include "model/StringGrid.h"
#include "model/Tekst_Ustawien.h"
#include "model/Ustawienia.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

// The working copy of the settings while the installer edits: one typed value
// (Ustawienia), changed only through here, with one notification after every change.
// The three grid models read it; the window's lists, labels and fields display it.
class SettingsTab : public QObject, public Listy_Ustawien
{
    Q_OBJECT
public:
    // Grid sizes (columns x rows), one fixed row and column each.
    static constexpr int Kody_Kolumny = 11, Kody_Wiersze = 8;
    static constexpr int Parametry_Kolumny = 2, Parametry_Wiersze = 11;
    static constexpr int Dzwonki_Kolumny = 31, Dzwonki_Wiersze = 8;

    explicit SettingsTab(QObject *parent = nullptr);

    // The grids' texts, made from the settings when painted.
    StringGrid D1_StringGrid_Kody_Lokali;
    StringGrid D1_StringGrid_Parametry;
    StringGrid D1_StringGrid_Ustawienia_Dzwonienia;

    // Cell positions of apartment n (1 to 64; 0 and 65 to 69 have cells but no setting).
    static int Kolumna_Kodu(int n) { return n % 10 + 1; }
    static int Wiersz_Lokalu(int n) { return n / 10 + 1; }
    static int Lokal_Komorki_Kodu(int col, int row) { return (row - 1) * 10 + (col - 1); }
    // attribute 0 "Zez", 1 "G-c", 2 "Pod"
    static int Kolumna_Dzwonka(int n, int atrybut) { return 3 * (n % 10) + 1 + atrybut; }
    static int Lokal_Komorki_Dzwonka(int col, int row) { return (col - 1) / 3 + (row - 1) * 10; }
    // Parameters grid: the row of each parameter.
    enum Wiersz_Parametru {
        Wiersz_Zacisk_Od = 1, Wiersz_Zacisk_Do, Wiersz_Przesuniecie, Wiersz_Czas_Zamka, Wiersz_Opoznienie,
        Wiersz_Haslo_Instalatora, Wiersz_Kod_Administratora, Wiersz_Ton_Dzwonka, Wiersz_Liczba_Dzwonkow,
        Wiersz_Przerwa_Miedzy_Dzwonkami
    };

    // The whole working copy; a copy of it is a snapshot.
    const Ustawienia &Wartosci() const { return m_u; }
    // Replaces the working copy: one notification when anything differs.
    void Ustaw(const Ustawienia &u);

    // Shorthands of Ustaw for one setting.
    int Kod_Lokalu(int n) const { return m_u.Kod(n); }
    // False (nothing changed) for n outside 1 to 64 or a code outside 0 to 9999.
    bool Ustaw_Kod_Lokalu(int n, int kod);
    bool Dzwonek(int n, int atrybut) const { return m_u.Dzwonek(n)[atrybut]; }
    void Ustaw_Dzwonek(int n, int atrybut, bool wlaczony);
    int Numer_Tabeli_kodow_lokali() const { return m_u.Numer_Tabeli_Kodow; }
    bool Ustaw_Numer_Tabeli_kodow_lokali(int numer);
    int ItemIndex(Lista lista) const { return m_u.Pozycja(lista); }
    void setItemIndex(Lista lista, int index);
    void Ustaw_Opis(const QString &opis);
    void Ustaw_Mieszkancow(const Mieszkancy &m);

    // The caption of the extra input's label follows its list: 166 for the first
    // item, 167 otherwise (also with no selection).
    int Etykieta_Wejscia_dodatkowego() const;
    // The caption of option 3 follows the module version (radio item 0 or 1); -1 leaves it.
    static int Etykieta_Opcji_3(int wersjaModulu);
    // The module version selected (0 or 1) sets option 3 with it; any other leaves both.
    void Ustaw_Wersje_Modulu(int wersjaModulu);

    // The two description lines of I/O port 1 or 2, in the current language.
    std::array<QString, 2> Opis_Funkcji_Portu(int port) const;

    // The language changed: the grids repaint their texts; no setting changes.
    void D1_Nanies_Opisy_StringGridow();

    // Factory defaults of everything but the code table (the window resets that
    // through the code table), the module version and the short description.
    void Wyczysc_Ustawienia();

    // Code table number and the codes of apartments 1 to 64 from a list of at least 64
    // four-digit texts, as the generator gives them.
    void Ustaw_Tabele_Kodow(int numer, const QStringList &kody);

    // Shows the image in the editors; the mapping is the same for every table version.
    void D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(const Dane_Podstawowe &dane);
    // Gathers the editors into the image: bytes 1 to 520 anew, 521 to 528 kept. False,
    // with the image untouched, while the table number or a code is not set.
    bool D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(Dane_Podstawowe &dane) const;

    // The text of a cell of each grid, captions included, for these settings.
    static QString Tekst_Kodow(const Ustawienia &u, int c, int r);
    static QString Tekst_Parametrow(const Ustawienia &u, int c, int r);
    static QString Tekst_Dzwonkow(const Ustawienia &u, int c, int r);
    // Why a code cell's code is weak or shared; empty when it is neither.
    static QString Podpowiedz_Kodu(const Ustawienia &u, int c, int r);

signals:
    // After every change of the working copy, with the value it had before.
    void zmienione(const Ustawienia &poprzednie);

private:

    Ustawienia m_u;
};
