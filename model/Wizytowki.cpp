/*
 * Builds what the two printed sheets show from a snapshot of the settings.
 * Dane_Wizytowek_z_Zakladki copies the settings tab into a Dane_Wizytowek, and the Przygotuj_
 * functions turn that snapshot into filled card pages or the code-table sheet. Each card checks
 * its handset address against the served range F..L: a served card gets a number, code digits and
 * optionally a name, and an unserved one gets a notice instead. Obslugiwane_Adresy gives the
 * served range that Zmienione_Adresy and the code table both walk. Texts are fetched through WJ
 * while the sheets are built.
 */
#include "model/Wizytowki.h"
#include "lang/Teksty_WJ.h"
#include "model/Ustawienia.h"
#include <QtGlobal>
#include <algorithm>

namespace {
const QString CRLF = QStringLiteral("\r\n");
} // namespace

int Przesuniecie_Wizytowek(int przesuniecie, int opcja6)
{
    // Example: shift 5 with opcja6 0 gives -5, so a card computes its number as a - (-5), that is
    // a + 5.
    return opcja6 == 0 ? -przesuniecie : przesuniecie;
}

Dane_Wizytowek Dane_Wizytowek_z_Zakladki(const Ustawienia &u, const QDate &data)
{
    Dane_Wizytowek d;
    d.Lokatorzy = u.Lokatorzy;
    d.Opis = u.Opis;
    d.Data = data;
    d.F = u.Zacisk_Od;
    d.L = u.Zacisk_Do;
    d.S = Przesuniecie_Wizytowek(u.Przesuniecie, u.Opcja_Wlaczona(6) ? 1 : 0);
    // A negative table number is clamped to 0.
    d.Numer_Tabeli = std::max(u.Numer_Tabeli_Kodow, 0);
    d.Kody_Wizytowek.reserve(Liczba_Kodow_Wizytowek);
    // Entry 0 is an empty placeholder so that the index equals the handset address. This gives 256
    // entries: 1 to 64 come from the settings' codes, and 65 to 255 are empty.
    d.Kody_Wizytowek.append(QString());
    for (int a = 1; a < Liczba_Kodow_Wizytowek; ++a)
        d.Kody_Wizytowek.append(a <= Liczba_Lokali_z_Kodem ? Ustawienia::Cztery_Cyfry(u.Kod(a)) : QString());
    return d;
}

int Pozycja_Pierwszego_Adresu(int F)
{
    // Turns a 1-based address into a 0-based list item. Example: F = 0 gives item 0, and F = 300
    // is clamped to 246, giving item 245.
    return qBound(1, F, Najwyzszy_Pierwszy_Adres) - 1;
}

namespace {
Wizytowka karta(const Dane_Wizytowek &d, int adres_unifonu, int przesuniecie, const QString &adres, bool z_mieszkancem)
{
    Wizytowka w;
    w.adres = adres_unifonu;
    w.Adres = WJ(515) + adres;
    // An unserved card carries only the address line and the notice; Numer, Cyfry and Mieszkaniec
    // stay empty.
    if (w.adres < d.F || w.adres > d.L) {
        w.Nieobslugiwany = WJ(517) + QString::number(w.adres) + CRLF + WJ(518) + CRLF + CRLF + WJ(519);
        return w;
    }
    // Example: address 12 with shift -5 prints "17".
    w.Numer = QString::number(w.adres - przesuniecie);
    // Addresses outside the list, such as pierwszy + k past 255, read as an empty code.
    const QString kod = w.adres >= 0 && w.adres < d.Kody_Wizytowek.size() ? d.Kody_Wizytowek.at(w.adres) : QString();
    for (int c = 0; c < 4; ++c)
        w.Cyfry[c] = kod.mid(c, 1);
    if (z_mieszkancem && w.adres >= 1 && w.adres < int(d.Lokatorzy.Nazwisko.size()))
        w.Mieszkaniec = d.Lokatorzy.Nazwisko[w.adres];
    return w;
}

void opisy(Arkusz_Wizytowek &a)
{
    for (int i = 0; i < 7; ++i)
        a.Opisy[i] = WJ(520 + i);
}
} // namespace

Arkusz_Wizytowek Przygotuj_Wizytowki(const Dane_Wizytowek &d, int pierwszy, int przesuniecie, const QString &adres,
                                     bool z_mieszkancem)
{
    Arkusz_Wizytowek a;
    opisy(a);
    // Fills the ten places with consecutive addresses whether or not they are served; karta
    // decides per address.
    for (int k = 0; k < Liczba_Wizytowek; ++k)
        a.Karty[k] = karta(d, pierwszy + k, przesuniecie, adres, z_mieszkancem);
    return a;
}

QList<int> Obslugiwane_Adresy(const Dane_Wizytowek &d)
{
    QList<int> a;
    // Example: F = 0 and L = 300 yield 1 to 255. Address 0 and anything past 255 are never listed.
    for (int n = qMax(1, d.F); n <= d.L && n < Liczba_Kodow_Wizytowek; ++n)
        a.append(n);
    return a;
}

QList<int> Zmienione_Adresy(const Dane_Wizytowek &d, const QStringList &stare)
{
    QList<int> a;
    for (int n : Obslugiwane_Adresy(d))
        if (n <= Liczba_Lokali_z_Kodem && d.Kody_Wizytowek.value(n) != stare.value(n))
            a.append(n);
    return a;
}

QList<Arkusz_Wizytowek> Przygotuj_Wizytowki_Adresow(const Dane_Wizytowek &d, const QList<int> &adresy, int przesuniecie,
                                                   const QString &adres, bool z_mieszkancem)
{
    QList<Arkusz_Wizytowek> strony;
    // Example: 23 addresses make three pages; the third holds three cards and seven blank places.
    for (int i = 0; i < adresy.size(); i += Liczba_Wizytowek) {
        Arkusz_Wizytowek a;
        opisy(a);
        for (int k = 0; k < Liczba_Wizytowek; ++k) {
            if (i + k < adresy.size())
                a.Karty[k] = karta(d, adresy.at(i + k), przesuniecie, adres, z_mieszkancem);
            else
                a.Karty[k].Pusta = true;
        }
        strony.append(a);
    }
    return strony;
}

Arkusz_Tabeli_Kodow Przygotuj_Tabele_Kodow(const Dane_Wizytowek &d, const QString &adres)
{
    Arkusz_Tabeli_Kodow t;
    t.Tytul = WJ(516);
    t.Numer = QString::number(d.Numer_Tabeli);
    t.Adres = adres;
    for (int i = 1; i <= Liczba_Lokali_z_Kodem; ++i)
        t.Kody[i] = i < d.Kody_Wizytowek.size() ? d.Kody_Wizytowek.at(i) : QString();
    t.Nota = WJ(780);
    if (d.Data.isValid())
        t.Data = WJ(1153).arg(d.Data.toString(Qt::ISODate));
    t.Opis = d.Opis;
    bool nazwiska = false;
    // The served addresses come in ascending order, so the first one past 64 ends the loop.
    for (int n : Obslugiwane_Adresy(d)) {
        if (n > Liczba_Lokali_z_Kodem)
            break;
        t.Mieszkancy.append({n, t.Kody[n], d.Lokatorzy.Nazwisko[n]});
        nazwiska = nazwiska || !d.Lokatorzy.Nazwisko[n].isEmpty();
    }
    // Without a name the sheet stays as it always was.
    if (!nazwiska)
        t.Mieszkancy.clear();
    t.Naglowki_Mieszkancow = {WJ(1154), WJ(1144), WJ(1145)};
    return t;
}
