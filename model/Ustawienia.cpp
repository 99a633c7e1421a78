/*
 * Implements Ustawienia's link between drop-down lists and fields, its two-way transfer with the
 * Dane_Podstawowe image, its factory defaults and its equality. Pozycja and Ustaw_Pozycje find a
 * list's field by arithmetic on the Lista enum's order, so that order must not change. Pokaz_Obraz
 * reads every image field. Zbierz_Obraz and Wpisz_Do_Obrazu write into a copy and assign it back
 * only when every checked setter succeeds.
 */
#include "model/Ustawienia.h"

// Counts match the value ranges: 256 items for 0 to 255, 1000 for numbers 0 to 999, 65 for
// addresses 0 to 64, and 4 for functions 0 to 3.
int Listy_Ustawien::Liczba_Pozycji(Lista lista)
{
    switch (lista) {
    case Wejscie_dodatkowe:
    case Wartosc_we_portu_P1:
    case Wartosc_we_portu_P2:
    case Wyjscie_portu_P1:
    case Wyjscie_portu_P2:
        return 256;
    case Numery_dodatkowe_1_Numer:
    case Numery_dodatkowe_2_Numer:
    case Numery_dodatkowe_3_Numer:
    case Numery_dodatkowe_4_Numer:
        return 1000;
    case Numery_dodatkowe_1_Adres:
    case Numery_dodatkowe_2_Adres:
    case Numery_dodatkowe_3_Adres:
    case Numery_dodatkowe_4_Adres:
        return 65;
    case Modul_we_wy_1:
    case Modul_we_wy_2:
        return 4;
    case Liczba_List:
        return 0;
    default:
        return 2; // the eight options: "Nie", "Tak"
    }
}

int Ustawienia::Pozycja(Lista lista) const
{
    // The option number is the offset from bit 1 plus one, so Parametry_centrali_bit_3 reads
    // option 3.
    if (lista >= Parametry_centrali_bit_1 && lista <= Parametry_centrali_bit_8)
        return Opcja_Wlaczona(lista - Parametry_centrali_bit_1 + 1) ? 1 : 0;
    if (lista >= Numery_dodatkowe_1_Numer && lista <= Numery_dodatkowe_4_Adres) {
        // Number and address lists alternate in the enum. Numery_dodatkowe_3_Adres is offset 5, so
        // 5 / 2 + 1 gives number 3, and the odd offset picks Adres.
        const Numer_Dodatkowy &n = Numer_Dod((lista - Numery_dodatkowe_1_Numer) / 2 + 1);
        return (lista - Numery_dodatkowe_1_Numer) % 2 == 0 ? n.Numer : n.Adres;
    }
    switch (lista) {
    case Wejscie_dodatkowe: return Wejscie_Dodatkowe;
    case Wartosc_we_portu_P1: return Port(1).Wartosc_We;
    case Wartosc_we_portu_P2: return Port(2).Wartosc_We;
    case Wyjscie_portu_P1: return Port(1).Wyjscie;
    case Wyjscie_portu_P2: return Port(2).Wyjscie;
    case Modul_we_wy_1: return Port(1).Funkcja_Modulu;
    case Modul_we_wy_2: return Port(2).Funkcja_Modulu;
    default: return Brak;
    }
}

void Ustawienia::Ustaw_Pozycje(Lista lista, int index)
{
    // An index the list lacks is stored as Brak; for example, a number of 1000 becomes Brak. For
    // an option, Brak and 0 both mean off, since only index 1 turns it on.
    if (index < 0 || index >= Liczba_Pozycji(lista))
        index = Brak;
    if (lista >= Parametry_centrali_bit_1 && lista <= Parametry_centrali_bit_8) {
        Opcja_Wlaczona(lista - Parametry_centrali_bit_1 + 1) = index == 1;
        return;
    }
    if (lista >= Numery_dodatkowe_1_Numer && lista <= Numery_dodatkowe_4_Adres) {
        Numer_Dodatkowy &n = Numer_Dod((lista - Numery_dodatkowe_1_Numer) / 2 + 1);
        ((lista - Numery_dodatkowe_1_Numer) % 2 == 0 ? n.Numer : n.Adres) = index;
        return;
    }
    switch (lista) {
    case Wejscie_dodatkowe: Wejscie_Dodatkowe = index; break;
    case Wartosc_we_portu_P1: Port(1).Wartosc_We = index; break;
    case Wartosc_we_portu_P2: Port(2).Wartosc_We = index; break;
    case Wyjscie_portu_P1: Port(1).Wyjscie = index; break;
    case Wyjscie_portu_P2: Port(2).Wyjscie = index; break;
    case Modul_we_wy_1: Port(1).Funkcja_Modulu = index; break;
    case Modul_we_wy_2: Port(2).Funkcja_Modulu = index; break;
    default: break;
    }
}

// Any attribute other than 0 or 1 reads Podzwanianie; the same holds for the writable overload.
bool Ustawienia::Dzwonienie::operator[](int atrybut) const
{
    return atrybut == 0 ? Zezwolenie : atrybut == 1 ? Glosno_Cicho : Podzwanianie;
}

bool &Ustawienia::Dzwonienie::operator[](int atrybut)
{
    return atrybut == 0 ? Zezwolenie : atrybut == 1 ? Glosno_Cicho : Podzwanianie;
}

bool Ustawienia::Dzwonienie::operator==(const Dzwonienie &o) const
{
    return Zezwolenie == o.Zezwolenie && Glosno_Cicho == o.Glosno_Cicho && Podzwanianie == o.Podzwanianie;
}

// Codes start as Brak, which Zbierz_Obraz refuses until a code table or the image supplies them.
std::array<int, Ustawienia::Liczba_Lokali> Ustawienia::Same_Braki()
{
    std::array<int, Liczba_Lokali> a;
    a.fill(Brak);
    return a;
}

QString Ustawienia::Cztery_Cyfry(int v)
{
    // The width 4 is a minimum: 42 gives "0042", and 12345 keeps all five digits.
    return v < 0 ? QString() : QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
}

namespace {
// The number of a digit pair's text (each half already 0 to 99).
int Liczba_Pary(const QString &tekst)
{
    // "1234" gives 12 * 100 + 34 = 1234. A half that is not a number counts as 0.
    return tekst.left(2).toInt() * 100 + tekst.mid(2, 2).toInt();
}
} // namespace

void Ustawienia::Pokaz_Obraz(const Dane_Podstawowe &d)
{
    Numer_Tabeli_Kodow = Liczba_Pary(d.Numer_Tabeli_Kodow());
    for (int n = 1; n <= Liczba_Lokali; ++n) {
        Kod(n) = Liczba_Pary(d.Kod_Lokalu(n));
        Dzwonek(n) = {d.Zezwolenie_Na_Dzwonienie(n), d.Glosno_Cicho(n), d.Podzwanianie(n)};
    }

    Zacisk_Od = d.Zacisk_Od();
    Zacisk_Do = d.Zacisk_Do();
    Przesuniecie = d.Przesuniecie();
    Czas_Zamka = d.Czas_Zamka();
    Opoznienie = d.Opoznienie();
    Haslo_Instalatora = Liczba_Pary(d.Haslo_Instalatora());
    const QString admin = d.Kod_Administratora();
    // An empty administrator text means the code is absent (Brak).
    Kod_Administratora = admin.isEmpty() ? Brak : admin.toInt();
    Ton_Dzwonka = d.Ton_Dzwonka();
    Liczba_Dzwonkow = d.Liczba_Dzwonkow();
    Przerwa_Miedzy_Dzwonkami = d.Przerwa_Miedzy_Dzwonkami();

    for (int k = 1; k <= Liczba_Opcji; ++k)
        Opcja_Wlaczona(k) = d.Opcja(k);
    Wejscie_Dodatkowe = d.Wejscie_Dodatkowe();
    // A value its list has no item for shows no selection.
    for (int n = 1; n <= Liczba_Numerow_Dodatkowych; ++n) {
        const int numer = d.Numer_Dodatkowy(n);
        const int adres = d.Adres_Numeru_Dodatkowego(n);
        // A number above 999 or an address above 64 has no list item, so it is stored as Brak.
        Numer_Dod(n) = {numer <= 999 ? numer : Brak, adres <= Liczba_Lokali ? adres : Brak};
    }
    for (int p = 1; p <= Liczba_Portow; ++p)
        Port(p) = {d.Wartosc_We_Portu(p), d.Wyjscie_Portu(p), d.Funkcja_Modulu_We_Wy(p)};
}

bool Ustawienia::Zbierz_Obraz(Dane_Podstawowe &dane) const
{
    // The work is done on a copy, so a refused code leaves dane exactly as the caller passed it.
    Dane_Podstawowe d = dane;
    d.Wyczysc_Do_Zbierania();
    if (!Wpisz_Do_Obrazu(d))
        return false;
    dane = d;
    return true;
}

bool Ustawienia::Wpisz_Do_Obrazu(Dane_Podstawowe &dane) const
{
    // Only the code table number, the codes and the installer password setters report failure;
    // these are checked before anything is assigned back.
    Dane_Podstawowe d = dane;
    if (!d.Ustaw_Numer_Tabeli_Kodow(Numer_Tabeli_Kodow))
        return false;
    for (int n = 1; n <= Liczba_Lokali; ++n)
        if (!d.Ustaw_Kod_Lokalu(n, Kod(n)))
            return false;
    for (int n = 1; n <= Liczba_Lokali; ++n) {
        d.Ustaw_Zezwolenie_Na_Dzwonienie(n, Dzwonek(n).Zezwolenie);
        d.Ustaw_Glosno_Cicho(n, Dzwonek(n).Glosno_Cicho);
        d.Ustaw_Podzwanianie(n, Dzwonek(n).Podzwanianie);
    }

    d.Ustaw_Zacisk_Od(Zacisk_Od);
    d.Ustaw_Zacisk_Do(Zacisk_Do);
    d.Ustaw_Przesuniecie(Przesuniecie);
    d.Ustaw_Czas_Zamka_i_Opoznienie(Czas_Zamka, Opoznienie);
    if (!d.Ustaw_Haslo_Instalatora(Haslo_Instalatora))
        return false;
    // Brak is written as an empty text; otherwise six digits, so 42 becomes "000042".
    d.Ustaw_Kod_Administratora(Kod_Administratora < 0
                                   ? QString()
                                   : QStringLiteral("%1").arg(Kod_Administratora, 6, 10, QLatin1Char('0')));
    d.Ustaw_Ton_Dzwonka(Ton_Dzwonka);
    d.Ustaw_Liczba_Dzwonkow(Liczba_Dzwonkow);
    d.Ustaw_Przerwa_Miedzy_Dzwonkami(Przerwa_Miedzy_Dzwonkami);

    d.Ustaw_Wejscie_Dodatkowe(Wejscie_Dodatkowe);
    for (int k = 1; k <= Liczba_Opcji; ++k)
        d.Ustaw_Opcja(k, Opcja_Wlaczona(k));
    for (int n = 1; n <= Liczba_Numerow_Dodatkowych; ++n) {
        d.Ustaw_Numer_Dodatkowy(n, Numer_Dod(n).Numer);
        d.Ustaw_Adres_Numeru_Dodatkowego(n, Numer_Dod(n).Adres);
    }
    for (int p = 1; p <= Liczba_Portow; ++p) {
        d.Ustaw_Wartosc_We_Portu(p, Port(p).Wartosc_We);
        d.Ustaw_Wyjscie_Portu(p, Port(p).Wyjscie);
        d.Ustaw_Funkcja_Modulu_We_Wy(p, Port(p).Funkcja_Modulu);
    }

    dane = d;
    return true;
}

void Ustawienia::Ustaw_Tabele_Kodow(int numer, const QStringList &kody)
{
    Numer_Tabeli_Kodow = numer;
    // A list shorter than 64 leaves the later codes as they were. A text that is not a number sets
    // its code to 0.
    for (int n = 1; n <= Liczba_Lokali && n <= kody.size(); ++n)
        Kod(n) = kody[n - 1].toInt();
}

void Ustawienia::Wyczysc()
{
    Zacisk_Od = 1;
    Zacisk_Do = 32;
    Przesuniecie = 0;
    Czas_Zamka = 4;
    Opoznienie = 0;
    Haslo_Instalatora = 0;
    Kod_Administratora = Brak;
    Ton_Dzwonka = 3;
    Liczba_Dzwonkow = 2;
    Przerwa_Miedzy_Dzwonkami = 15;
    Wejscie_Dodatkowe = 0;
    Opcje.fill(false);
    // With no module version selected, option 3 stays off, from the fill just above.
    if (Wersja_Modulu == 0 || Wersja_Modulu == 1)
        Opcja_Wlaczona(3) = Wersja_Modulu == 1;
    Opcja_Wlaczona(1) = true;
    // Each entry returns to its struct defaults: numbers and ports to 0, and every ringing
    // attribute to true.
    Numery_Dodatkowe.fill({});
    Porty.fill({});
    Dzwonki.fill({});
}

bool Ustawienia::operator==(const Ustawienia &o) const
{
    // Also compares the module version, the description and the residents, which the image does
    // not carry.
    return Numer_Tabeli_Kodow == o.Numer_Tabeli_Kodow && Kody == o.Kody && Dzwonki == o.Dzwonki
        && Zacisk_Od == o.Zacisk_Od && Zacisk_Do == o.Zacisk_Do && Przesuniecie == o.Przesuniecie
        && Czas_Zamka == o.Czas_Zamka && Opoznienie == o.Opoznienie && Haslo_Instalatora == o.Haslo_Instalatora
        && Kod_Administratora == o.Kod_Administratora && Ton_Dzwonka == o.Ton_Dzwonka
        && Liczba_Dzwonkow == o.Liczba_Dzwonkow && Przerwa_Miedzy_Dzwonkami == o.Przerwa_Miedzy_Dzwonkami
        && Opcje == o.Opcje && Wejscie_Dodatkowe == o.Wejscie_Dodatkowe && Numery_Dodatkowe == o.Numery_Dodatkowe
        && Porty == o.Porty && Wersja_Modulu == o.Wersja_Modulu && Opis == o.Opis
        && Lokatorzy == o.Lokatorzy;
}
