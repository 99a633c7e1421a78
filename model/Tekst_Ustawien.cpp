#include "model/Tekst_Ustawien.h"
#include "lang/Teksty_WJ.h"
#include <array>
#include <functional>

namespace {
QString caption(int nr) { return WJ(nr).trimmed(); }

// The selected item as the list shows it; a list without a selection shows nothing.
QString pozycja(const SettingsTab &tab, SettingsTab::Lista lista)
{
    const int i = tab.ItemIndex(lista);
    return i < 0 ? QStringLiteral("-") : QString::number(i);
}

QString takNie(const SettingsTab &tab, SettingsTab::Lista lista)
{
    const int i = tab.ItemIndex(lista);
    return i < 0 ? QStringLiteral("-") : WJ(i == 1 ? 180 : 179);
}

QString pole(const QString &etykieta, const QString &wartosc) { return QStringLiteral("  %1: %2").arg(etykieta, wartosc); }

// Option 3 means one thing or the other by the unit's version.
QString nazwaOpcji(int k)
{
    return k == 3 ? caption(173) + QStringLiteral(" / ") + caption(181) : caption(170 + k);
}

// The three lists of an I/O port: input value, function, output value.
std::array<SettingsTab::Lista, 3> listyPortu(int port)
{
    if (port == 2)
        return {SettingsTab::Wartosc_we_portu_P2, SettingsTab::Modul_we_wy_2, SettingsTab::Wyjscie_portu_P2};
    return {SettingsTab::Wartosc_we_portu_P1, SettingsTab::Modul_we_wy_1, SettingsTab::Wyjscie_portu_P1};
}

// "Local no 12": the apartment as the number labels name it, without their colon.
QString lokal(int n)
{
    QString l = caption(56);
    if (l.endsWith(QLatin1Char(':')))
        l.chop(1);
    return l.trimmed() + QLatin1Char(' ') + QString::number(n);
}

// Apartments 0 to 69 by tens, as both grids lay them out; 0 and 65 to 69 stay blank.
void siatka(QStringList &out, int szerokosc, const std::function<QString(int)> &komorka)
{
    QString naglowek = QStringLiteral("    ");
    for (int k = 0; k <= 9; ++k)
        naglowek += QStringLiteral(" %1").arg(k, szerokosc);
    out << naglowek;
    for (int w = 0; w <= 6; ++w) {
        QString linia = QStringLiteral("  %1").arg(10 * w, 2);
        for (int k = 0; k <= 9; ++k) {
            const int n = 10 * w + k;
            linia += QStringLiteral(" %1").arg(n >= 1 && n <= 64 ? komorka(n) : QString(), szerokosc);
        }
        while (linia.endsWith(QLatin1Char(' ')))
            linia.chop(1);
        out << linia;
    }
}
} // namespace

QStringList Tekst_Kodow_Lokali(const SettingsTab &tab)
{
    QStringList out;
    siatka(out, 4, [&](int n) { return tab.Kod_Lokalu(n); });
    return out;
}

QStringList Tekst_Ustawien(const SettingsTab &tab, const QString &opis)
{
    QStringList out;
    out << QStringLiteral("%1: %2").arg(caption(54), opis);
    out << QStringLiteral("%1: %2").arg(caption(55), tab.Numer_Tabeli_kodow_lokali());
    out << QString();

    out << Tekst_Kodow_Lokali(tab);
    out << QString();

    out << caption(200);
    for (int r = 1; r <= 10; ++r)
        out << pole(caption(201 + r), tab.Parametr(r));
    out << QString();

    out << caption(170);
    for (int k = 1; k <= 8; ++k)
        out << pole(nazwaOpcji(k), takNie(tab, SettingsTab::Opcja(k)));
    out << QString();

    out << caption(165);
    out << pole(caption(tab.Etykieta_Wejscia_dodatkowego()), pozycja(tab, SettingsTab::Wejscie_dodatkowe));
    for (int n = 1; n <= 4; ++n) {
        const int s = 3 * (n - 1);
        out << QStringLiteral("%1: %2, %3: %4")
                   .arg(caption(145 + s), pozycja(tab, SettingsTab::Numer_dodatkowy(n)), caption(146 + s),
                        pozycja(tab, SettingsTab::Adres_dodatkowy(n)));
    }
    out << QString();

    for (int port = 1; port <= 2; ++port) {
        const int s = SettingsTab::Tekst_Portu(port, 0);
        out << caption(60 + s);
        for (int i = 0; i < 3; ++i)
            out << pole(caption(61 + s + i), pozycja(tab, listyPortu(port)[size_t(i)]));
        for (const QString &l : tab.Opis_Funkcji_Portu(port))
            if (!l.isEmpty())
                out << QStringLiteral("  ") + l;
    }
    out << QString();

    out << QStringLiteral("%1 (%2 %3 %4)").arg(caption(281), caption(301), caption(302), caption(303));
    siatka(out, 3, [&](int n) {
        QString t;
        for (int a = 0; a < 3; ++a)
            t += tab.Dzwonek(n, a).trimmed();
        return t;
    });
    out << caption(285);
    return out;
}

QList<Ustawienie> Ustawienia_Po_Nazwie(const SettingsTab &tab, const QString &opis)
{
    QList<Ustawienie> out;
    auto dodaj = [&](const QString &nazwa, const QString &wartosc) {
        out.append({nazwa, wartosc.isEmpty() ? QStringLiteral("-") : wartosc});
    };
    auto w = [](int a, const QString &b) { return caption(a) + QStringLiteral(", ") + b; };
    dodaj(caption(54), opis);
    dodaj(caption(55), tab.Numer_Tabeli_kodow_lokali());
    for (int n = 1; n <= 64; ++n)
        dodaj(lokal(n), tab.Kod_Lokalu(n));
    for (int r = 1; r <= 10; ++r)
        dodaj(w(200, caption(201 + r)), tab.Parametr(r));
    for (int k = 1; k <= 8; ++k)
        dodaj(w(170, nazwaOpcji(k)), takNie(tab, SettingsTab::Opcja(k)));
    dodaj(caption(165), pozycja(tab, SettingsTab::Wejscie_dodatkowe));
    for (int n = 1; n <= 4; ++n) {
        const int s = 3 * (n - 1);
        dodaj(caption(145 + s), pozycja(tab, SettingsTab::Numer_dodatkowy(n)));
        dodaj(w(145 + s, caption(146 + s)), pozycja(tab, SettingsTab::Adres_dodatkowy(n)));
    }
    for (int port = 1; port <= 2; ++port) {
        const int s = SettingsTab::Tekst_Portu(port, 0);
        for (int i = 0; i < 3; ++i)
            dodaj(w(60 + s, caption(61 + s + i)), pozycja(tab, listyPortu(port)[size_t(i)]));
    }
    for (int n = 1; n <= 64; ++n)
        for (int a = 0; a < 3; ++a)
            dodaj(w(281, lokal(n) + QStringLiteral(", ") + caption(301 + a)), tab.Dzwonek(n, a).trimmed());
    return out;
}

QStringList Roznice_Ustawien(const QList<Ustawienie> &a, const QList<Ustawienie> &b)
{
    QStringList out;
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].wartosc != b[i].wartosc)
            out << QStringLiteral("%1: %2 \u2192 %3").arg(a[i].nazwa, a[i].wartosc, b[i].wartosc);
    return out;
}
