#pragma once
#include "model/Dane_Podstawowe.h"
#include "model/Mieszkancy.h"
#include <QString>
#include <QStringList>
#include <array>

// The drop-down lists of the settings tab whose selected item is a setting. Item index =
// value for every list; -1 is no selection.
struct Listy_Ustawien
{
    enum Lista {
        Wejscie_dodatkowe,
        Parametry_centrali_bit_1, Parametry_centrali_bit_2, Parametry_centrali_bit_3,
        Parametry_centrali_bit_4, Parametry_centrali_bit_5, Parametry_centrali_bit_6,
        Parametry_centrali_bit_7, Parametry_centrali_bit_8,
        Numery_dodatkowe_1_Numer, Numery_dodatkowe_1_Adres,
        Numery_dodatkowe_2_Numer, Numery_dodatkowe_2_Adres,
        Numery_dodatkowe_3_Numer, Numery_dodatkowe_3_Adres,
        Numery_dodatkowe_4_Numer, Numery_dodatkowe_4_Adres,
        Wartosc_we_portu_P1, Wartosc_we_portu_P2,
        Wyjscie_portu_P1, Wyjscie_portu_P2,
        Modul_we_wy_1, Modul_we_wy_2,
        Liczba_List
    };
    static Lista Opcja(int k) { return static_cast<Lista>(Parametry_centrali_bit_1 + k - 1); }
    static Lista Numer_dodatkowy(int n) { return static_cast<Lista>(Numery_dodatkowe_1_Numer + 2 * (n - 1)); }
    static Lista Adres_dodatkowy(int n) { return static_cast<Lista>(Numery_dodatkowe_1_Adres + 2 * (n - 1)); }
    // Number of items of a list.
    static int Liczba_Pozycji(Lista lista);
};

// Every setting of the basic-data image by name and type: the working copy the settings
// tab edits, the command line reads and the image is gathered from. A plain value, so a
// copy is a whole snapshot. Texts are made only where they are shown.
struct Ustawienia : Listy_Ustawien
{
    // A number the image cannot give: a code or table number not yet set, an
    // administrator code that is absent, a list with no selection.
    static constexpr int Brak = -1;
    static constexpr int Liczba_Lokali = Dane_Podstawowe::Liczba_Lokali;
    static constexpr int Liczba_Opcji = 8;
    static constexpr int Liczba_Numerow_Dodatkowych = 4;
    static constexpr int Liczba_Portow = 2;
    static constexpr int Najwiekszy_Kod = 9999;
    static constexpr int Najwiekszy_Kod_Administratora = 999999;

    // The three ringing attributes of an apartment: "Zez", "G-c", "Pod".
    struct Dzwonienie
    {
        bool Zezwolenie = true;
        bool Glosno_Cicho = true;
        bool Podzwanianie = true;
        // attribute 0 "Zez", 1 "G-c", 2 "Pod"
        bool operator[](int atrybut) const;
        bool &operator[](int atrybut);
        bool operator==(const Dzwonienie &o) const;
        bool operator!=(const Dzwonienie &o) const { return !(*this == o); }
    };

    // An additional number (0 to 999) and the address it rings (0 to 64); Brak for none.
    struct Numer_Dodatkowy
    {
        int Numer = 0;
        int Adres = 0;
        bool operator==(const Numer_Dodatkowy &o) const { return Numer == o.Numer && Adres == o.Adres; }
    };

    // An I/O module port: input value and output value (0 to 255), module function (0 to
    // 3); Brak for none.
    struct Port_We_Wy
    {
        int Wartosc_We = 0;
        int Wyjscie = 0;
        int Funkcja_Modulu = 0;
        bool operator==(const Port_We_Wy &o) const
        {
            return Wartosc_We == o.Wartosc_We && Wyjscie == o.Wyjscie && Funkcja_Modulu == o.Funkcja_Modulu;
        }
    };

    int Numer_Tabeli_Kodow = Brak;                 // 0 to 9999
    std::array<int, Liczba_Lokali> Kody = Same_Braki(); // apartment n at n - 1: 0 to 9999
    std::array<Dzwonienie, Liczba_Lokali> Dzwonki{};

    // The ten parameters.
    int Zacisk_Od = 1;
    int Zacisk_Do = 32;
    int Przesuniecie = 0;
    int Czas_Zamka = 4;                // 1 to 10 s
    int Opoznienie = 0;                // whole tens of seconds
    int Haslo_Instalatora = 0;         // the unit's four digits, 0 to 9999
    int Kod_Administratora = Brak;     // six digits, 0 to 999999
    int Ton_Dzwonka = 3;
    int Liczba_Dzwonkow = 2;
    int Przerwa_Miedzy_Dzwonkami = 15;

    std::array<bool, Liczba_Opcji> Opcje{true}; // option k at k - 1; option 1 on
    int Wejscie_Dodatkowe = 0;              // 0: opening; else ringing to that apartment
    std::array<Numer_Dodatkowy, Liczba_Numerow_Dodatkowych> Numery_Dodatkowe{};
    std::array<Port_We_Wy, Liczba_Portow> Porty{};

    // Not in the image: the selected module version (0 or 1, Brak for none) and the
    // short description kept in settings files.
    int Wersja_Modulu = Brak;
    QString Opis;
    // Not in the image nor in the settings file either: the residents' names and notes,
    // kept in a file beside it.
    Mieszkancy Lokatorzy;

    // Apartment n (1 to 64).
    int Kod(int n) const { return Kody[size_t(n - 1)]; }
    int &Kod(int n) { return Kody[size_t(n - 1)]; }
    const Dzwonienie &Dzwonek(int n) const { return Dzwonki[size_t(n - 1)]; }
    Dzwonienie &Dzwonek(int n) { return Dzwonki[size_t(n - 1)]; }
    // Option k (1 to 8).
    bool Opcja_Wlaczona(int k) const { return Opcje[size_t(k - 1)]; }
    bool &Opcja_Wlaczona(int k) { return Opcje[size_t(k - 1)]; }
    // Additional number n (1 to 4), port p (1, 2).
    const Numer_Dodatkowy &Numer_Dod(int n) const { return Numery_Dodatkowe[size_t(n - 1)]; }
    Numer_Dodatkowy &Numer_Dod(int n) { return Numery_Dodatkowe[size_t(n - 1)]; }
    const Port_We_Wy &Port(int p) const { return Porty[size_t(p - 1)]; }
    Port_We_Wy &Port(int p) { return Porty[size_t(p - 1)]; }

    // The selected item of a list: the setting it carries, -1 for none.
    int Pozycja(Lista lista) const;
    // Index -1 or one the list has no item for selects none (an option: off).
    void Ustaw_Pozycje(Lista lista, int index);

    // Showing: every setting the image carries, read from it; the module version and
    // the description stay.
    void Pokaz_Obraz(const Dane_Podstawowe &dane);
    // Gathering: bytes 1 to 520 anew from the settings, 521 to 528 kept. False, with the
    // image untouched, while the code table number, a code or the password is not a
    // number 0 to 9999 (a fresh object has no codes yet).
    bool Zbierz_Obraz(Dane_Podstawowe &dane) const;
    // Every setting written over the bytes as they stand: the bits no setting uses are
    // kept. False, with the image untouched, as for Zbierz_Obraz.
    bool Wpisz_Do_Obrazu(Dane_Podstawowe &dane) const;

    // Code table number and the codes of apartments 1 to 64 from a list of at least 64
    // four-digit texts, as the generator gives them.
    void Ustaw_Tabele_Kodow(int numer, const QStringList &kody);

    // Factory defaults of everything but the codes, the code table number and the
    // description; option 3 follows the module version when one is selected.
    void Wyczysc();

    bool operator==(const Ustawienia &o) const;
    bool operator!=(const Ustawienia &o) const { return !(*this == o); }

    // Four digits with leading zeros; empty for Brak.
    static QString Cztery_Cyfry(int v);

private:
    static std::array<int, Liczba_Lokali> Same_Braki();
};
