/*
 * Judges each code on its own (weak digit patterns) and against the others (codes shared between
 * served apartments). The result is a list of per-apartment warnings, their counts and their
 * texts. One core, Uwagi_Kodow, takes codes indexed by apartment, whether they come from a
 * generated code table or from the current settings.
 */
#include "model/Sila_Kodow.h"
#include "model/CSV_Lokali.h"
#include "model/Ustawienia.h"
#include "lang/Teksty_WJ.h"
#include "model/Kody_Tabeli.h"
#include "model/Wizytowki.h"

#include <QHash>

Slabosc_Kodu Slabosc(const QString &kod)
{
    // Wrong length or any non-digit counts as not weak rather than invalid.
    if (kod.size() != 4)
        return Slabosc_Kodu::Nie_Slaby;
    int c[4];
    for (int i = 0; i < 4; ++i) {
        if (kod[i] < QLatin1Char('0') || kod[i] > QLatin1Char('9'))
            return Slabosc_Kodu::Nie_Slaby;
        c[i] = kod[i].unicode() - '0';
    }
    // Tests for one constant step between neighbouring digits: 5555 has step 0, 1234 step 1, 3210
    // step -1. 1357 has step 2 and is not weak.
    const auto krok = [&](int o) { return c[1] - c[0] == o && c[2] - c[1] == o && c[3] - c[2] == o; };
    if (krok(0))
        return Slabosc_Kodu::Jednakowe_Cyfry;
    if (krok(1))
        return Slabosc_Kodu::Rosnace;
    if (krok(-1))
        return Slabosc_Kodu::Malejace;
    return Slabosc_Kodu::Nie_Slaby;
}

QList<Uwaga_Kodu> Uwagi_Kodow(const QStringList &kody, int od, int do_)
{
    // The range is clipped to entry 1 and the list's last entry; od above do_ yields nothing.
    const int pierwszy = qMax(1, od), ostatni = qMin(do_, int(kody.size()) - 1);
    // The first pass groups apartments by code, so the second finds partners in one lookup. Empty
    // codes are skipped and never count as shared. If apartments 3 and 9 both hold "4821", 3 gets
    // {9} and 9 gets {3}.
    QHash<QString, QList<int>> lokale;
    for (int n = pierwszy; n <= ostatni; ++n)
        if (!kody.at(n).isEmpty())
            lokale[kody.at(n)].append(n);
    QList<Uwaga_Kodu> uwagi;
    for (int n = pierwszy; n <= ostatni; ++n) {
        const QString &kod = kody.at(n);
        if (kod.isEmpty())
            continue;
        Uwaga_Kodu u;
        u.lokal = n;
        u.kod = kod;
        u.slabosc = Slabosc(kod);
        for (int m : lokale.value(kod))
            if (m != n)
                u.wspolny_z.append(m);
        if (!u.pusta())
            uwagi.append(u);
    }
    return uwagi;
}

Liczby_Uwag Policz_Uwagi(const QList<Uwaga_Kodu> &uwagi)
{
    Liczby_Uwag l;
    for (const Uwaga_Kodu &u : uwagi) {
        // Each flag adds 0 or 1.
        l.slabe += u.slabosc != Slabosc_Kodu::Nie_Slaby;
        l.wspolne += !u.wspolny_z.isEmpty();
    }
    return l;
}

namespace {
// Apartment n's code at entry n, as Uwagi_Kodow takes them.
QStringList kody_lokali(int numer)
{
    // An empty entry is put in front, so entry n holds apartment n's code.
    QStringList k = Generuj_Kody_Tabeli(numer).mid(0, Liczba_Lokali_z_Kodem);
    k.prepend(QString());
    return k;
}
} // namespace

Liczby_Uwag Uwagi_Tabeli(int numer)
{
    return Policz_Uwagi(Uwagi_Kodow(kody_lokali(numer), 1, Liczba_Lokali_z_Kodem));
}

int Nastepna_Tabela_Bez_Uwag(int od)
{
    for (int i = 0; i < Liczba_Tabel_Kodow; ++i) {
        // Wraps modulo Liczba_Tabel_Kodow, and a negative od starts at 0. Each table is generated
        // and checked at most once; -1 is returned after a full cycle.
        const int n = (qMax(0, od) + i) % Liczba_Tabel_Kodow;
        if (Uwagi_Tabeli(n).zadnych())
            return n;
    }
    return -1;
}

QString Tekst_Uwagi(const Uwaga_Kodu &u)
{
    QStringList zdania;
    if (u.slabosc != Slabosc_Kodu::Nie_Slaby) {
        // The reason text is picked from the kind of weakness.
        const int powod = u.slabosc == Slabosc_Kodu::Jednakowe_Cyfry ? 1121 : u.slabosc == Slabosc_Kodu::Rosnace ? 1122 : 1123;
        zdania.append(WJ(1120).arg(u.lokal).arg(u.kod, WJ(powod)));
    }
    if (!u.wspolny_z.isEmpty()) {
        QStringList inne;
        for (int m : u.wspolny_z)
            inne.append(QString::number(m));
        zdania.append(WJ(1124).arg(u.lokal).arg(u.kod, inne.join(QStringLiteral(", "))));
    }
    // The sentences are joined by a space; an empty warning gives an empty text.
    return zdania.join(QLatin1Char(' '));
}

QString Tekst_Liczby_Uwag(const Liczby_Uwag &l)
{
    return l.zadnych() ? WJ(1128) : WJ(1125).arg(l.slabe).arg(l.wspolne);
}

QList<Uwaga_Kodu> Uwagi_Ustawien(const Ustawienia &u)
{
    // Entry 0 is the unused placeholder, and only the served range is judged.
    QStringList kody{QString()};
    for (int n = 1; n <= Ustawienia::Liczba_Lokali; ++n)
        kody.append(Ustawienia::Cztery_Cyfry(u.Kod(n)));
    return Uwagi_Kodow(kody, Pierwszy_Obslugiwany(u), Ostatni_Obslugiwany(u));
}

Uwaga_Kodu Uwaga_Lokalu(const Ustawienia &u, int n)
{
    // All warnings are recomputed on each call before searching for n.
    for (const Uwaga_Kodu &w : Uwagi_Ustawien(u))
        if (w.lokal == n)
            return w;
    return {};
}
