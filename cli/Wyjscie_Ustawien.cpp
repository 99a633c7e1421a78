/*
 * Prints settings, their differences and a write's preview, either as text lines in the chosen
 * language or as one JSON document, and keeps that choice in file-level state. Ustaw_Wyjscie must
 * run after the command line is parsed and before anything is printed: until then the output is
 * text and the arrow is "->". Wypisz_Roznice and Wypisz_Ustawienia write to standard output, while
 * Wypisz_Podglad writes to standard error so that standard output carries only results.
 */
#include "cli/Wyjscie_Ustawien.h"
#include "lang/Jezyk_Srodowiska.h"
#include "lang/Teksty_WJ.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {
// "Bytes without a setting that differ: N (bytes ...)".
constexpr int Tekst_Roznych_Bajtow = 1097;
// Set only by Ustaw_Wyjscie; every printer here and Wyjscie_JSON read it.
bool g_json = false;
// The arrow between an old and a new value. Ustaw_Wyjscie replaces it with the environment's
// Strzalka, so this default holds only before that call.
QString g_strzalka = QStringLiteral("->");

// Converts to the local 8-bit encoding for the terminal. There is no flush here: the callers flush
// once, after all their lines.
void linia(const QString &t)
{
    std::fputs(t.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
}

// Writes the document as raw bytes, adds no newline of its own, and flushes at once.
void json(const QByteArray &dokument)
{
    std::fwrite(dokument.constData(), 1, size_t(dokument.size()), stdout);
    std::fflush(stdout);
}
} // namespace

void Dodaj_Opcje_Wyjscia(QCommandLineParser &parser)
{
    // --json takes no value. --lang takes one, which Ustaw_Wyjscie checks.
    parser.addOption({QStringLiteral("json"),
                      QStringLiteral("show, diff: print JSON for scripts, with the same English keys in every language.")});
    parser.addOption({QStringLiteral("lang"),
                      QStringLiteral("The language of the output, pl or en (default: the environment's, "
                                     "LC_ALL, LC_MESSAGES or LANG)."),
                      QStringLiteral("pl|en")});
}

bool Ustaw_Wyjscie(const QCommandLineParser &parser, QString *blad)
{
    const Srodowisko_Jezyka s = Srodowisko_Jezyka::Biezace();
    const QString lang = parser.isSet(QStringLiteral("lang")) ? parser.value(QStringLiteral("lang")) : QString();
    // A negative number means the --lang value named neither language. With no --lang the value is
    // empty and the environment s decides.
    const int nr = Nr_Jezyka_Wiersza_Polecen(lang, s);
    if (nr < 0) {
        *blad = QStringLiteral("--lang: %1 is neither pl nor en").arg(lang);
        return false;
    }
    // The current and the previous language number are set alike.
    Nr_Jezyka = Nr_Jezyka_Poprzedni = nr;
    g_strzalka = Strzalka(s);
    g_json = parser.isSet(QStringLiteral("json"));
    return true;
}

bool Wyjscie_JSON() { return g_json; }

void Wypisz_Ustawienia(const Ustawienia &u)
{
    if (g_json)
        return json(Ustawienia_JSON(Ustawienia_Po_Nazwie(u)));
    for (const QString &l : Tekst_Ustawien(u))
        linia(l);
    std::fflush(stdout);
}

bool Wypisz_Roznice(const QList<Ustawienie> &a, const QList<Ustawienie> &b, const QList<int> &bajty)
{
    // Computed in JSON mode too, because the return value depends on it in both modes.
    const QStringList roznice = Roznice_Ustawien(a, b, g_strzalka);
    if (g_json)
        json(Roznice_JSON(a, b, bajty));
    else {
        for (const QString &l : roznice)
            linia(l);
        if (!bajty.isEmpty()) {
            QStringList numery;
            for (int nr : bajty)
                numery << QString::number(nr);
            // Byte numbers are listed in the order given, joined by commas; the text's first
            // argument is their count.
            linia(WJ(Tekst_Roznych_Bajtow).arg(bajty.size()).arg(numery.join(QStringLiteral(", "))));
        }
        std::fflush(stdout);
    }
    // True when any setting or any byte differs; main's wypiszRoznice turns this into exit status
    // 1.
    return !roznice.isEmpty() || !bajty.isEmpty();
}

Podglad_Zapisu Wypisz_Podglad(const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu)
{
    // Beside the question, on standard error: standard output keeps the results.
    const auto wypisz = [](const QString &t) {
        std::fputs(t.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    };
    const Podglad_Zapisu p = Podgladaj_Zapis(w_centrali, do_zapisu, g_strzalka);
    // When nothing would change, nothing is said about settings; the line about bytes without a
    // setting follows in every case.
    if (!p.Nic_Sie_Nie_Zmieni()) {
        if (p.Zmiany.isEmpty()) {
            wypisz(WJ(1076));
        } else {
            wypisz(WJ(1070));
            for (const QString &l : p.Zmiany)
                wypisz(QStringLiteral("  ") + l);
        }
    }
    wypisz(Tekst_Bajtow_Bez_Ustawienia(p.Bajty_Bez_Ustawienia));
    std::fflush(stderr);
    return p;
}
