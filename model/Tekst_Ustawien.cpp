#include "model/Tekst_Ustawien.h"
#include "lang/Teksty_WJ.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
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

namespace {
// A script's values: what is not a number (or a code, or yes/no) is null.
QJsonValue liczba(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? QJsonValue(v) : QJsonValue();
}

QJsonValue kod(const QString &t)
{
    const bool cyfry = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    return cyfry ? QJsonValue(t) : QJsonValue();
}

QJsonValue indeks(int i) { return i < 0 ? QJsonValue() : QJsonValue(i); }

// The keys of the parameters grid's rows 1 to 10.
const char *const Klucze_Parametrow[] = {"out_from",           "out_to",    "shift",     "lock_time", "delay",
                                         "installer_password", "administrator_code", "ring_tone", "rings", "ring_pause"};
// Rows 6 and 7 hold codes; the others numbers.
bool wierszKodu(int r) { return r == 6 || r == 7; }

// The ringing grid's three attributes, as its captions 301 to 303.
const char *const Klucze_Dzwonkow[] = {"permitted", "loud_quiet", "opening_info"};
const char *const Klucze_Portu[] = {"input_value", "function", "output_value"};

QString klucz(const char *grupa, int n, const char *pole = nullptr)
{
    QString k = QLatin1String(grupa) + QLatin1Char('.') + QString::number(n);
    if (pole)
        k += QLatin1Char('.') + QLatin1String(pole);
    return k;
}

// v placed at path in wezel, made an object or an array (for a number) as needed.
QJsonValue wstaw(const QJsonValue &wezel, QStringList sciezka, const QJsonValue &v)
{
    if (sciezka.isEmpty())
        return v;
    const QString k = sciezka.takeFirst();
    bool numer = false;
    const int i = k.toInt(&numer);
    if (numer && i >= 1) {
        QJsonArray a = wezel.toArray();
        while (a.size() < i)
            a.append(QJsonValue());
        a[i - 1] = wstaw(a.at(i - 1), sciezka, v);
        return a;
    }
    QJsonObject o = wezel.toObject();
    o[k] = wstaw(o.value(k), sciezka, v);
    return o;
}
} // namespace

QList<Ustawienie> Ustawienia_Po_Nazwie(const SettingsTab &tab, const QString &opis)
{
    QList<Ustawienie> out;
    auto dodaj = [&](const QString &nazwa, const QString &wartosc, const QString &k, const QJsonValue &dana) {
        out.append({nazwa, wartosc.isEmpty() ? QStringLiteral("-") : wartosc, k, dana});
    };
    auto w = [](int a, const QString &b) { return caption(a) + QStringLiteral(", ") + b; };
    dodaj(caption(54), opis, QStringLiteral("description"), opis);
    dodaj(caption(55), tab.Numer_Tabeli_kodow_lokali(), QStringLiteral("code_table"), kod(tab.Numer_Tabeli_kodow_lokali()));
    for (int n = 1; n <= 64; ++n)
        dodaj(lokal(n), tab.Kod_Lokalu(n), klucz("codes", n), kod(tab.Kod_Lokalu(n)));
    for (int r = 1; r <= 10; ++r) {
        const QString &t = tab.Parametr(r);
        dodaj(w(200, caption(201 + r)), t, QStringLiteral("parameters.") + QLatin1String(Klucze_Parametrow[r - 1]),
              wierszKodu(r) ? kod(t) : liczba(t));
    }
    for (int k = 1; k <= 8; ++k) {
        const int i = tab.ItemIndex(SettingsTab::Opcja(k));
        dodaj(w(170, nazwaOpcji(k)), takNie(tab, SettingsTab::Opcja(k)), klucz("options", k),
              i < 0 ? QJsonValue() : QJsonValue(i == 1));
    }
    dodaj(caption(165), pozycja(tab, SettingsTab::Wejscie_dodatkowe), QStringLiteral("extra_input"),
          indeks(tab.ItemIndex(SettingsTab::Wejscie_dodatkowe)));
    for (int n = 1; n <= 4; ++n) {
        const int s = 3 * (n - 1);
        dodaj(caption(145 + s), pozycja(tab, SettingsTab::Numer_dodatkowy(n)), klucz("additional_numbers", n, "number"),
              indeks(tab.ItemIndex(SettingsTab::Numer_dodatkowy(n))));
        dodaj(w(145 + s, caption(146 + s)), pozycja(tab, SettingsTab::Adres_dodatkowy(n)),
              klucz("additional_numbers", n, "address"), indeks(tab.ItemIndex(SettingsTab::Adres_dodatkowy(n))));
    }
    for (int port = 1; port <= 2; ++port) {
        const int s = SettingsTab::Tekst_Portu(port, 0);
        for (int i = 0; i < 3; ++i) {
            const SettingsTab::Lista lista = listyPortu(port)[size_t(i)];
            dodaj(w(60 + s, caption(61 + s + i)), pozycja(tab, lista), klucz("io_ports", port, Klucze_Portu[i]),
                  indeks(tab.ItemIndex(lista)));
        }
    }
    for (int n = 1; n <= 64; ++n)
        for (int a = 0; a < 3; ++a) {
            const QString t = tab.Dzwonek(n, a).trimmed();
            dodaj(w(281, lokal(n) + QStringLiteral(", ") + caption(301 + a)), t, klucz("ringing", n, Klucze_Dzwonkow[a]),
                  liczba(t));
        }
    return out;
}

QStringList Roznice_Ustawien(const QList<Ustawienie> &a, const QList<Ustawienie> &b, const QString &strzalka)
{
    QStringList out;
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].wartosc != b[i].wartosc)
            out << QStringLiteral("%1: %2 %3 %4").arg(a[i].nazwa, a[i].wartosc, strzalka, b[i].wartosc);
    return out;
}

QByteArray Ustawienia_JSON(const QList<Ustawienie> &ustawienia)
{
    QJsonValue wynik = QJsonObject();
    for (const Ustawienie &u : ustawienia)
        wynik = wstaw(wynik, u.klucz.split(QLatin1Char('.')), u.dana);
    return QJsonDocument(wynik.toObject()).toJson(QJsonDocument::Indented);
}

QByteArray Roznice_JSON(const QList<Ustawienie> &a, const QList<Ustawienie> &b)
{
    QJsonArray roznice;
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].wartosc != b[i].wartosc)
            roznice.append(QJsonObject{{QStringLiteral("setting"), a[i].klucz}, {QStringLiteral("a"), a[i].dana},
                                       {QStringLiteral("b"), b[i].dana}});
    return QJsonDocument(QJsonObject{{QStringLiteral("differences"), roznice}}).toJson(QJsonDocument::Indented);
}
