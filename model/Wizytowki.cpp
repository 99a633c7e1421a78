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
    return opcja6 == 0 ? -przesuniecie : przesuniecie;
}

Dane_Wizytowek Dane_Wizytowek_z_Zakladki(const Ustawienia &u)
{
    Dane_Wizytowek d;
    d.F = u.Zacisk_Od;
    d.L = u.Zacisk_Do;
    d.S = Przesuniecie_Wizytowek(u.Przesuniecie, u.Opcja_Wlaczona(6) ? 1 : 0);
    d.Numer_Tabeli = std::max(u.Numer_Tabeli_Kodow, 0);
    d.Kody_Wizytowek.reserve(Liczba_Kodow_Wizytowek);
    d.Kody_Wizytowek.append(QString());
    for (int a = 1; a < Liczba_Kodow_Wizytowek; ++a)
        d.Kody_Wizytowek.append(a <= Liczba_Lokali_z_Kodem ? Ustawienia::Cztery_Cyfry(u.Kod(a)) : QString());
    return d;
}

int Pozycja_Pierwszego_Adresu(int F)
{
    return qBound(1, F, Najwyzszy_Pierwszy_Adres) - 1;
}

Arkusz_Wizytowek Przygotuj_Wizytowki(const Dane_Wizytowek &d, int pierwszy, int przesuniecie, const QString &adres)
{
    Arkusz_Wizytowek a;
    for (int i = 0; i < 7; ++i)
        a.Opisy[i] = WJ(520 + i);
    for (int k = 0; k < Liczba_Wizytowek; ++k) {
        Wizytowka &w = a.Karty[k];
        w.adres = pierwszy + k;
        w.Adres = WJ(515) + adres;
        if (w.adres < d.F || w.adres > d.L) {
            w.Nieobslugiwany = WJ(517) + QString::number(w.adres) + CRLF + WJ(518) + CRLF + CRLF + WJ(519);
            continue;
        }
        w.Numer = QString::number(w.adres - przesuniecie);
        const QString kod = w.adres >= 0 && w.adres < d.Kody_Wizytowek.size() ? d.Kody_Wizytowek.at(w.adres) : QString();
        for (int c = 0; c < 4; ++c)
            w.Cyfry[c] = kod.mid(c, 1);
    }
    return a;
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
    return t;
}
