/*
 * Builds the text and JSON forms of an Ustawienia. Tekst_Ustawien gives captioned lines for
 * reading, and Ustawienia_Po_Nazwie gives a flat list of records, each with a name, its shown
 * value, a key that is the same in every language and a value for scripts. Captions come from WJ
 * at call time, so every output follows the current language. Roznice_Ustawien and Roznice_JSON
 * compare two such lists by position, which works because Ustawienia_Po_Nazwie always emits the
 * same 291 records in the same order. Ustawienia_JSON rebuilds nesting from the dotted keys
 * through wstaw.
 */
#include "model/Tekst_Ustawien.h"
#include "lang/Teksty_WJ.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <functional>

namespace {
// Trimmed, so blanks around a text in the language list do not reach the lines or names built from
// it.
QString caption(int nr) { return WJ(nr).trimmed(); }

// The selected item as the list shows it; a list without a selection shows nothing.
QString pozycja(const Ustawienia &u, Ustawienia::Lista lista)
{
    const int i = u.Pozycja(lista);
    return i < 0 ? QStringLiteral("-") : QString::number(i);
}

// Item 1 shows text 180, and item 0 (or any other non-negative item) shows text 179. This is only
// called for the two-item option lists.
QString takNie(const Ustawienia &u, Ustawienia::Lista lista)
{
    const int i = u.Pozycja(lista);
    return i < 0 ? QStringLiteral("-") : WJ(i == 1 ? 180 : 179);
}

// The two-space indent sets a field under its section caption in Tekst_Ustawien.
QString pole(const QString &etykieta, const QString &wartosc) { return QStringLiteral("  %1: %2").arg(etykieta, wartosc); }

// Option 3 means one thing or the other by the unit's version.
QString nazwaOpcji(int k)
{
    // Options 1 to 8 take captions 171 to 178, so option 5 takes caption(175). Option 3 instead
    // joins captions 173 and 181.
    return k == 3 ? caption(173) + QStringLiteral(" / ") + caption(181) : caption(170 + k);
}

// The three lists of an I/O port: input value, function, output value.
std::array<Ustawienia::Lista, 3> listyPortu(int port)
{
    // Only 2 selects port 2's lists; any other port number gets port 1's.
    if (port == 2)
        return {Ustawienia::Wartosc_we_portu_P2, Ustawienia::Modul_we_wy_2, Ustawienia::Wyjscie_portu_P2};
    return {Ustawienia::Wartosc_we_portu_P1, Ustawienia::Modul_we_wy_1, Ustawienia::Wyjscie_portu_P1};
}

// "Local no 12": the apartment as the number labels name it, without their colon.
QString lokal(int n)
{
    // With n = 12 the result is caption 56 without its trailing colon, then a blank, then "12".
    QString l = caption(56);
    if (l.endsWith(QLatin1Char(':')))
        l.chop(1);
    return l.trimmed() + QLatin1Char(' ') + QString::number(n);
}

// Apartments 0 to 69 by tens, as both grids lay them out; 0 and 65 to 69 stay blank.
void siatka(QStringList &out, int szerokosc, const std::function<QString(int)> &komorka)
{
    // Four blanks line up with the row labels below, which are two blanks and a number two wide.
    // Each column is a blank plus a field szerokosc wide.
    QString naglowek = QStringLiteral("    ");
    for (int k = 0; k <= 9; ++k)
        naglowek += QStringLiteral(" %1").arg(k, szerokosc);
    out << naglowek;
    // Rows 0 to 6 cover apartments 0 to 69. Only 1 to 64 ask komorka; the rest get a blank field
    // of the same width.
    for (int w = 0; w <= 6; ++w) {
        QString linia = QStringLiteral("  %1").arg(10 * w, 2);
        for (int k = 0; k <= 9; ++k) {
            const int n = 10 * w + k;
            // QString::arg with a positive width right-aligns the text with blanks, so a shorter
            // cell keeps its column.
            linia += QStringLiteral(" %1").arg(n >= 1 && n <= 64 ? komorka(n) : QString(), szerokosc);
        }
        // Trailing blanks are cut, so row 60 ends after apartment 64 instead of carrying five
        // empty cells.
        while (linia.endsWith(QLatin1Char(' ')))
            linia.chop(1);
        out << linia;
    }
}
} // namespace

// Rows outside 1 to 10 give an empty text. Row 6 is empty for Brak. In row 7 an administrator code
// of 42 shows as "000042".
QString Tekst_Parametru(const Ustawienia &u, int wiersz)
{
    switch (wiersz) {
    case 1: return QString::number(u.Zacisk_Od);
    case 2: return QString::number(u.Zacisk_Do);
    case 3: return QString::number(u.Przesuniecie);
    case 4: return QString::number(u.Czas_Zamka);
    case 5: return QString::number(u.Opoznienie);
    case 6: return Ustawienia::Cztery_Cyfry(u.Haslo_Instalatora);
    case 7:
        return u.Kod_Administratora < 0 ? WJ(214) : QStringLiteral("%1").arg(u.Kod_Administratora, 6, 10, QLatin1Char('0'));
    case 8: return QString::number(u.Ton_Dzwonka);
    case 9: return QString::number(u.Liczba_Dzwonkow);
    case 10: return QString::number(u.Przerwa_Miedzy_Dzwonkami);
    default: return QString();
    }
}

// s is 0 for port 1 and 40 for port 2. A positive output value wins over everything else: function
// 1, 2 or 3 starts at text 75, 78 or 81, and any other function at 72. For example, port 2 with
// function 2 and output 5 gives WJ(118), then WJ(119) + "5" + WJ(120).
std::array<QString, 2> Opis_Funkcji_Portu(const Ustawienia &u, int port)
{
    const int s = Tekst_Portu(port, 0);
    const Ustawienia::Port_We_Wy &p = u.Port(port == 2 ? 2 : 1);
    const int F = p.Funkcja_Modulu, I = p.Wartosc_We, O = p.Wyjscie;
    if (O > 0) {
        const int first = F == 1 ? 75 : F == 2 ? 78 : F == 3 ? 81 : 72;
        return {WJ(first + s), WJ(first + 1 + s) + QString::number(O) + WJ(first + 2 + s)};
    }
    // A function of 0 or Brak, with no output value, gives texts 64 and 65.
    if (F <= 0)
        return {WJ(64 + s), WJ(65 + s)};
    if (I > 0)
        return {WJ(69 + s), WJ(70 + s) + QString::number(I) + WJ(71 + s)};
    // No output and no input value: the lock time (parameter row 4) is set between texts 67 and
    // 68.
    return {WJ(66 + s), WJ(67 + s) + Tekst_Parametru(u, 4) + WJ(68 + s)};
}

QString Tekst_Dzwonka(bool wlaczony)
{
    // Callers trim this to the bare "0" or "1" for the ringing grid and for the named settings.
    return wlaczony ? QStringLiteral("  1") : QStringLiteral("  0");
}

QStringList Tekst_Kodow_Lokali(const Ustawienia &u)
{
    QStringList out;
    // Four columns wide fit four digits; a code still Brak shows as a blank cell, because
    // Cztery_Cyfry gives an empty text.
    siatka(out, 4, [&](int n) { return Ustawienia::Cztery_Cyfry(u.Kod(n)); });
    return out;
}

QStringList Tekst_Ustawien(const Ustawienia &u)
{
    QStringList out;
    out << QStringLiteral("%1: %2").arg(caption(54), u.Opis);
    out << QStringLiteral("%1: %2").arg(caption(55), Ustawienia::Cztery_Cyfry(u.Numer_Tabeli_Kodow));
    out << QString();

    out << Tekst_Kodow_Lokali(u);
    out << QString();

    out << caption(200);
    for (int r = 1; r <= 10; ++r)
        out << pole(caption(201 + r), Tekst_Parametru(u, r));
    out << QString();

    out << caption(170);
    for (int k = 1; k <= 8; ++k)
        out << pole(nazwaOpcji(k), takNie(u, Ustawienia::Opcja(k)));
    out << QString();

    out << caption(165);
    // The caption is 166 when the extra input is 0 and 167 otherwise; the value is the list item.
    out << pole(caption(u.Wejscie_Dodatkowe == 0 ? 166 : 167), pozycja(u, Ustawienia::Wejscie_dodatkowe));
    for (int n = 1; n <= 4; ++n) {
        // Each additional number uses three caption indexes: number 3 takes captions 151 and 152.
        const int s = 3 * (n - 1);
        out << QStringLiteral("%1: %2, %3: %4")
                   .arg(caption(145 + s), pozycja(u, Ustawienia::Numer_dodatkowy(n)), caption(146 + s),
                        pozycja(u, Ustawienia::Adres_dodatkowy(n)));
    }
    out << QString();

    for (int port = 1; port <= 2; ++port) {
        const int s = Tekst_Portu(port, 0);
        out << caption(60 + s);
        for (int i = 0; i < 3; ++i)
            out << pole(caption(61 + s + i), pozycja(u, listyPortu(port)[size_t(i)]));
        // Description lines that come out empty are left out.
        for (const QString &l : Opis_Funkcji_Portu(u, port))
            if (!l.isEmpty())
                out << QStringLiteral("  ") + l;
    }
    out << QString();

    out << QStringLiteral("%1 (%2 %3 %4)").arg(caption(281), caption(301), caption(302), caption(303));
    // Each cell joins the three attributes in the order of captions 301 to 303, so all three on
    // shows "111". Width 3 fits that.
    siatka(out, 3, [&](int n) {
        QString t;
        for (int a = 0; a < 3; ++a)
            t += Tekst_Dzwonka(u.Dzwonek(n)[a]).trimmed();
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
    // Anything that is not a whole number, such as "-", an empty text or text 214, gives null.
    const int v = t.trimmed().toInt(&ok);
    return ok ? QJsonValue(v) : QJsonValue();
}

QJsonValue kod(const QString &t)
{
    // Codes stay texts, so "0042" keeps its leading zeros. An empty text, or text 214 for an
    // absent administrator code, gives null.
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
// Same order as listyPortu, so index i names the list at the same place.
const char *const Klucze_Portu[] = {"input_value", "function", "output_value"};

// ("codes", 12) gives "codes.12", and ("io_ports", 2, "function") gives "io_ports.2.function".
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
    // Only a whole number of 1 or more becomes an array place; "0" or a negative number is used as
    // an object key.
    if (numer && i >= 1) {
        QJsonArray a = wezel.toArray();
        // Missing places are padded with null. Writing "ringing.3.permitted" into an empty
        // "ringing" makes two nulls, then an object at the third place.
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

QList<Ustawienie> Ustawienia_Po_Nazwie(const Ustawienia &u)
{
    QList<Ustawienie> out;
    // An empty shown value becomes "-", as in the lists compared by Roznice_Ustawien.
    auto dodaj = [&](const QString &nazwa, const QString &wartosc, const QString &k, const QJsonValue &dana) {
        out.append({nazwa, wartosc.isEmpty() ? QStringLiteral("-") : wartosc, k, dana});
    };
    // Prefixes the section's caption, giving names such as "caption 200, caption 205".
    auto w = [](int a, const QString &b) { return caption(a) + QStringLiteral(", ") + b; };
    // Brak becomes null; any other code is a four-digit text.
    auto cztery = [](int v) { return v < 0 ? QJsonValue() : QJsonValue(Ustawienia::Cztery_Cyfry(v)); };
    dodaj(caption(54), u.Opis, QStringLiteral("description"), u.Opis);
    dodaj(caption(55), Ustawienia::Cztery_Cyfry(u.Numer_Tabeli_Kodow), QStringLiteral("code_table"),
          cztery(u.Numer_Tabeli_Kodow));
    for (int n = 1; n <= 64; ++n)
        dodaj(lokal(n), Ustawienia::Cztery_Cyfry(u.Kod(n)), klucz("codes", n), cztery(u.Kod(n)));
    for (int r = 1; r <= 10; ++r) {
        const QString t = Tekst_Parametru(u, r);
        // Rows 6 and 7 keep their digits as text; the other rows become numbers, or null when the
        // shown text is not one.
        dodaj(w(200, caption(201 + r)), t, QStringLiteral("parameters.") + QLatin1String(Klucze_Parametrow[r - 1]),
              wierszKodu(r) ? kod(t) : liczba(t));
    }
    for (int k = 1; k <= 8; ++k)
        dodaj(w(170, nazwaOpcji(k)), takNie(u, Ustawienia::Opcja(k)), klucz("options", k),
              QJsonValue(u.Opcja_Wlaczona(k)));
    dodaj(caption(165), pozycja(u, Ustawienia::Wejscie_dodatkowe), QStringLiteral("extra_input"),
          indeks(u.Pozycja(Ustawienia::Wejscie_dodatkowe)));
    for (int n = 1; n <= 4; ++n) {
        const int s = 3 * (n - 1);
        // For number 2 the keys are "additional_numbers.2.number" and
        // "additional_numbers.2.address".
        dodaj(caption(145 + s), pozycja(u, Ustawienia::Numer_dodatkowy(n)), klucz("additional_numbers", n, "number"),
              indeks(u.Pozycja(Ustawienia::Numer_dodatkowy(n))));
        dodaj(w(145 + s, caption(146 + s)), pozycja(u, Ustawienia::Adres_dodatkowy(n)),
              klucz("additional_numbers", n, "address"), indeks(u.Pozycja(Ustawienia::Adres_dodatkowy(n))));
    }
    for (int port = 1; port <= 2; ++port) {
        const int s = Tekst_Portu(port, 0);
        for (int i = 0; i < 3; ++i) {
            const Ustawienia::Lista lista = listyPortu(port)[size_t(i)];
            dodaj(w(60 + s, caption(61 + s + i)), pozycja(u, lista), klucz("io_ports", port, Klucze_Portu[i]),
                  indeks(u.Pozycja(lista)));
        }
    }
    // 64 apartments times 3 attributes gives 192 records. Their script value is the number 0 or 1,
    // not true or false.
    for (int n = 1; n <= 64; ++n)
        for (int a = 0; a < 3; ++a) {
            const bool on = u.Dzwonek(n)[a];
            dodaj(w(281, lokal(n) + QStringLiteral(", ") + caption(301 + a)), Tekst_Dzwonka(on).trimmed(),
                  klucz("ringing", n, Klucze_Dzwonkow[a]), QJsonValue(on ? 1 : 0));
        }
    return out;
}

QStringList Roznice_Ustawien(const QList<Ustawienie> &a, const QList<Ustawienie> &b, const QString &strzalka)
{
    QStringList out;
    // Records are paired by position, stopping at the shorter list. Shown texts are compared, and
    // only a's name is used.
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].wartosc != b[i].wartosc)
            out << QStringLiteral("%1: %2 %3 %4").arg(a[i].nazwa, a[i].wartosc, strzalka, b[i].wartosc);
    return out;
}

QByteArray Ustawienia_JSON(const QList<Ustawienie> &ustawienia)
{
    QJsonValue wynik = QJsonObject();
    // Each record's key is applied in turn. The first key element is always a word, so the root
    // stays an object for toObject.
    for (const Ustawienie &u : ustawienia)
        wynik = wstaw(wynik, u.klucz.split(QLatin1Char('.')), u.dana);
    return QJsonDocument(wynik.toObject()).toJson(QJsonDocument::Indented);
}

QByteArray Roznice_JSON(const QList<Ustawienie> &a, const QList<Ustawienie> &b, const QList<int> &bajty)
{
    QJsonArray roznice;
    // A record counts as different by its shown text, as in Roznice_Ustawien. The byte numbers are
    // copied in the order given.
    for (int i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].wartosc != b[i].wartosc)
            roznice.append(QJsonObject{{QStringLiteral("setting"), a[i].klucz}, {QStringLiteral("a"), a[i].dana},
                                       {QStringLiteral("b"), b[i].dana}});
    QJsonArray numery;
    for (int nr : bajty)
        numery.append(nr);
    return QJsonDocument(QJsonObject{{QStringLiteral("differences"), roznice},
                                     {QStringLiteral("bytes_without_setting"), numery}})
        .toJson(QJsonDocument::Indented);
}
