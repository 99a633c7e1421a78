// vezo-cli: the unit's settings read into a settings file, a settings file written to
// the unit, or a settings file listed, without a window. It runs the same whole-image
// transfers as the program and speaks the language of --lang or of the environment.
#include "cli/Wyjscie_Ustawien.h"
#include "lang/Teksty_WJ.h"
#include "link/Kabel_USB.h"
#include "link/LinkOptions.h"
#include "link/Odczyt_Zapis_Centrali.h"
#include "link/SerialFtdi.h"
#include "model/CSV_Lokali.h"
#include "model/Kody_Tabeli.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include "model/Podglad_Zapisu.h"
#include "model/Reguly_Ustawien.h"
#include "model/Sila_Kodow.h"
#include "model/Ustawienia.h"
#include "model/Tekst_Ustawien.h"
#include "model/Wizytowki.h"
#include "print/Arkusze.h"
#include "present/LinkPresentation.h"
#include "present/Wynik_Zapisu.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Exit statuses, also listed in --help.
enum Status {
    Sukces = 0,
    Blad_Centrali = 1,  // no cable, not opened, no answer, transmission error
    // Bad arguments or option values, and a link backend that cannot be created for any reason
    // other than a missing library.
    Blad_Uzycia = 2,
    // Settings files that cannot be read, written or gathered, and backups that cannot be saved.
    Blad_Pliku = 3,
    Zle_Haslo = 4,
    Nie_Potwierdzono = 5,
    Brak_Hasla = 6,     // the unit did not answer the installer password question
    // Shares the value 1 with Blad_Centrali. Only wypiszRoznice returns it, so only diff gives it
    // this meaning.
    Rozne = 1,          // diff: the settings differ, as diff(1) says it
};

// The commands, as usage messages list them.
const char Polecenia[] = "read, write, restore, show, diff, cards, codes, set-table, export-csv or import-csv";

// Appended to the --help text after the command list. It must agree with Status and with the
// mapping in statusPrzebiegu.
const char Opis_Statusow[] =
    "Exit status: 0 success; 1 no cable, the cable does not open, the unit does not answer, "
    "a transmission error, or the unit holds other settings than were written; 2 wrong usage; "
    "3 the settings file or the backup cannot be read or written; 4 installer password refused; "
    "5 the overwrite was not confirmed, or the unit looks like another building's and --other-unit was not given; 6 the unit did not answer the installer password question. diff: 0 the images are the same, 1 a setting or a byte "
    "differs, 3 a file cannot be read.";

// A reference to the shared default, used both as the --password default value and in its help
// text.
const QString &Haslo_Domyslne = Haslo_Instalatora_Domyslne;
// The longest --password main accepts, counted in digits.
constexpr int Najdluzsze_Haslo = 8;

// Decides whether the progress bar draws, and whether write and restore may ask their question
// instead of needing --yes. Off Unix it reports false for every stream.
bool naTerminalu(FILE *f)
{
#ifdef Q_OS_UNIX
    return ::isatty(::fileno(f)) == 1;
#else
    Q_UNUSED(f);
    return false;
#endif
}

// A message box's text as one line: its line breaks become single blanks.
QString jednaLinia(const QString &tekst)
{
    // Runs of CR and LF split the text, empty pieces are dropped, and simplified squeezes the
    // whitespace that is left: "a\r\n\r\nb" becomes "a b".
    return tekst.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts).join(QLatin1Char(' ')).simplified();
}

void wypisz(FILE *f, const QString &linia)
{
    std::fputs(linia.toLocal8Bit().constData(), f);
    std::fputc('\n', f);
    // Each line is flushed, so text on standard output and standard error appears in the order it
    // was written.
    std::fflush(f);
}

// Puts the program name in front and flattens the text to one line. The status passes straight
// through so callers can write return blad(...); callers that only report pass 0 and drop it.
int blad(int status, const QString &tekst)
{
    wypisz(stderr, QStringLiteral("vezo-cli: ") + jednaLinia(tekst));
    return status;
}

// The progress line on a terminal: carriage-return updated, blanked at the end.
class Pasek
{
public:
    // Enabled only when standard error is a terminal, so redirected output gets no carriage-return
    // lines.
    Pasek(const QString &etykieta) : m_etykieta(etykieta), m_wlaczony(naTerminalu(stderr)) {}
    // The destructor blanks the line, so every return path of przebieg leaves the terminal clear.
    ~Pasek() { zgas(); }

    void pokaz(int pozycja, int maksimum)
    {
        // When the bar is off or the maximum is not positive, nothing is drawn and m_dlugosc stays
        // 0, so zgas does nothing.
        if (!m_wlaczony || maksimum <= 0)
            return;
        constexpr int Szerokosc = 32;
        // Integer scaling of the filled part: position 8 of 32 gives 32*8/32 = 8 '#' and 24 '.';
        // position 1 of 3 gives 32/3 = 10 '#'.
        const int pelne = Szerokosc * pozycja / maksimum;
        const QString linia = QStringLiteral("%1 [%2%3] %4/%5")
                                  .arg(m_etykieta, QString(pelne, QLatin1Char('#')),
                                       QString(Szerokosc - pelne, QLatin1Char('.')))
                                  .arg(pozycja)
                                  .arg(maksimum);
        // The leading carriage return draws over the previous line instead of adding a new one.
        std::fputs(("\r" + linia).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Remembers the printed length in encoded bytes, so zgas overwrites exactly that many with
        // blanks.
        m_dlugosc = int(linia.toLocal8Bit().size());
    }
    void zgas()
    {
        // Nothing has been drawn since the last blanking, so there is nothing to erase. Callers
        // may therefore call this before any message without checking first.
        if (m_dlugosc == 0)
            return;
        // Blanks over the old text, then moves back to column 0 for whatever is printed next.
        std::fputs(("\r" + QByteArray(m_dlugosc, ' ') + "\r").constData(), stderr);
        std::fflush(stderr);
        m_dlugosc = 0;
    }

private:
    QString m_etykieta;
    bool m_wlaczony;
    int m_dlugosc = 0;
};

// What the serial backend knows about why it could not open the port.
QString szczegoly(LinkBackend &kabel)
{
    // A backend without a serial port gives null, and so no detail.
    SerialFtdi *s = kabel.serial();
    if (!s || s->lastOpenError() == SerialOpenError::None)
        return QString();
    // A permission failure has its own text, with the port in it. Any other failure gives the
    // backend's detail, with the port in front when one is known.
    if (s->lastOpenError() == SerialOpenError::NoPermission)
        return WJ(776).arg(s->lastOpenPort());
    const QString port = s->lastOpenPort();
    return port.isEmpty() ? s->lastOpenErrorDetail() : port + QStringLiteral(": ") + s->lastOpenErrorDetail();
}

// The monitor's notion of a cable: it opens by its description.
bool kabelPodlaczony(FtdiApi &api)
{
    // Opens by the cable's description with the USB flags and closes at once; only whether the
    // open succeeded is kept.
    FT_HANDLE h = nullptr;
    if (api.FT_OpenEx(Opis_Kabla_USB, Flagi_Otwarcia_USB, &h) != FT_OK)
        return false;
    api.FT_Close(h);
    return true;
}

int statusPrzebiegu(const Wynik_VORU &w)
{
    // Maps a finished run's state to an exit status. Any state not listed here returns
    // Blad_Centrali.
    switch (w.stan) {
    case Stan_VORU::Gotowe: return Sukces;
    case Stan_VORU::Zle_Haslo: return Zle_Haslo;
    case Stan_VORU::Brak_Hasla: return Brak_Hasla;
    case Stan_VORU::Odmowa: return Nie_Potwierdzono;
    case Stan_VORU::Blad_Zbierania: return Blad_Pliku;
    case Stan_VORU::Kopia_Niezapisana: return Blad_Pliku;
    default: return Blad_Centrali;
    }
}

// Asks on standard error and reads one line from standard input. End of input counts as no.
bool zapytaj(QString pytanie)
{
    // pytanie is taken by value, so it can be changed here: CRLF breaks in message texts become
    // plain newlines for the terminal.
    std::fputs(pytanie.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toLocal8Bit().constData(), stderr);
    // The first of the two choices is the word accepted as yes below.
    std::fputs(QStringLiteral(" [%1/%2] ").arg(WJ(180), WJ(179)).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::string linia;
    if (!std::getline(std::cin, linia))
        return false;
    const QString a = QString::fromLocal8Bit(linia.c_str()).trimmed().toLower();
    // Any non-empty prefix of that word or of the English "yes" is a yes, with case ignored: "Y"
    // becomes "y" and passes. An empty line is a no.
    return !a.isEmpty() && (WJ(180).toLower().startsWith(a) || QStringLiteral("yes").startsWith(a));
}

// A settings file into the settings, as opening it in the program does.
int otworzPlik(const QString &sciezka, Plik_Ustawien::Wynik_Odczytu &plik, Ustawienia &tab)
{
    // The whole result stays in plik, so callers can use its image and description after this
    // returns.
    plik = Plik_Ustawien::Odczytaj(sciezka);
    switch (plik.stan) {
    case Plik_Ustawien::Wynik_Odczytu::Wczytany:
        // Loads the file's image into the settings, then takes the file's description.
        tab.Pokaz_Obraz(plik.dane);
        tab.Opis = plik.opis;
        return Sukces;
    case Plik_Ustawien::Wynik_Odczytu::Odrzucony: {
        // A refusal's text is looked up by number. If it contains %1, the path goes there;
        // otherwise the path goes in front.
        QString t = WJ(plik.nr_tekstu);
        if (t.contains(QLatin1String("%1")))
            t = t.arg(sciezka);
        else
            t = sciezka + QStringLiteral(": ") + t;
        return blad(Blad_Pliku, t);
    }
    case Plik_Ustawien::Wynik_Odczytu::Blad:
        break;
    }
    // Read errors carry their own message text.
    return blad(Blad_Pliku, plik.komunikat);
}

// Every setting that differs and every byte without a setting that does; the status
// diff(1) would give: equal only for the same image.
int wypiszRoznice(const Ustawienia &a, const Dane_Podstawowe &obrazA, const Ustawienia &b,
                  const Dane_Podstawowe &obrazB, int ostatni)
{
    // Settings are compared by name. ostatni is handed on to Bajty_Bez_Ustawienia: Rozmiar between
    // two files, Rozmiar_Obrazu against the unit.
    const bool rozne = Wypisz_Roznice(Ustawienia_Po_Nazwie(a), Ustawienia_Po_Nazwie(b),
                                      Bajty_Bez_Ustawienia(obrazA, obrazB, ostatni));
    // Any difference gives Rozne (1); none gives 0.
    return rozne ? Rozne : Sukces;
}

int porownaj(const QString &a, const QString &b)
{
    Plik_Ustawien::Wynik_Odczytu plikA, plikB;
    Ustawienia tabA, tabB;
    // If the first file fails, that is reported and the second file is never opened.
    if (const int s = otworzPlik(a, plikA, tabA); s != Sukces)
        return s;
    if (const int s = otworzPlik(b, plikB, tabB); s != Sukces)
        return s;
    // Two files: every byte of their images, also those only files hold.
    return wypiszRoznice(tabA, plikA.dane, tabB, plikB.dane, Dane_Podstawowe::Rozmiar);
}

struct Polecenie
{
    QString nazwa;
    // The settings file: read by write, restore and diff, and saved to by read.
    QString plik;
    LinkOptions opcje;
    // Already checked by main: digits only, at most Najdluzsze_Haslo of them.
    QString haslo;
    // --yes: skips the overwrite question, but not the other-unit check.
    bool tak = false;
    // Cleared by --no-backup; while it is set, a backup handler is installed.
    bool kopia = true;
    bool innaCentrala = false; // --other-unit
};


int przebieg(const Polecenie &p)
{
    // A restore writes the file's image exactly as it stands, without the editors, which
    // would clear the bytes that carry no setting.
    const bool przywracanie = p.nazwa == QLatin1String("restore");
    // restore counts as a write: it gets the same preview, question and backup, and differs only
    // in the missing Zbierz below.
    const bool zapis = przywracanie || p.nazwa == QLatin1String("write");
    // diff --unit: the file against one read of the unit.
    const bool porownanie = p.nazwa == QLatin1String("diff");
    Plik_Ustawien::Wynik_Odczytu plik;
    Ustawienia tab, tabPliku;
    Dane_Podstawowe dane;
    // Files are opened and checked before any cable is opened, so a bad file never reaches the
    // unit.
    if (porownanie) {
        if (const int s = otworzPlik(p.plik, plik, tabPliku); s != Sukces)
            return s;
    } else if (zapis) {
        if (const int s = otworzPlik(p.plik, plik, tab); s != Sukces)
            return s;
        // The write starts from the file's whole image; for write, Zbierz later gathers the
        // settings into it.
        dane = plik.dane;
        // Without --yes a question must be asked, so a standard input that is not a terminal is
        // refused here, before the cable is opened.
        if (!p.tak && !naTerminalu(stdin))
            return blad(Nie_Potwierdzono, QStringLiteral("standard input is not a terminal: pass --yes to overwrite "
                                                         "the unit's settings without the question"));
    } else {
        // For read, the target path is checked first, so a transfer cannot finish with nowhere to
        // save the result.
        const QFileInfo cel(p.plik);
        if (!cel.absoluteDir().exists())
            return blad(Blad_Pliku, QStringLiteral("%1: no such folder").arg(QDir::toNativeSeparators(cel.absolutePath())));
        if (cel.isDir())
            return blad(Blad_Pliku, QStringLiteral("%1: is a folder").arg(p.plik));
    }

    LinkBackend::Failure why = LinkBackend::Failure::None;
    QString detail;
    // why and detail separate the two failures: a missing library gives status 1, anything else a
    // usage error.
    std::unique_ptr<LinkBackend> kabel = LinkBackend::create(p.opcje, &why, &detail);
    if (!kabel) {
        if (why == LinkBackend::Failure::LibraryMissing)
            return blad(Blad_Centrali, WJ(751) + QStringLiteral(" (") + detail + QLatin1Char(')'));
        return blad(Blad_Uzycia, detail);
    }

    // The label differs for writes and reads. The bar blanks itself on every return below through
    // its destructor.
    Pasek pasek(WJ(zapis ? 43 : 42));
    Przebieg_VORU pr;
    // Probes once, before the run, whether the cable opens by its description. The RTS calls below
    // also receive this result.
    pr.Polaczenie_USB = kabelPodlaczony(kabel->api());
    pr.Haslo_Instalatora = p.haslo;
    pr.Postep = [&](int poz, int maks) { pasek.pokaz(poz, maks); };
    pr.Pokaz_Komunikat = [&](const Komunikat_VORU &k) {
        // Every message blanks the bar first, so the text does not mix with it.
        pasek.zgas();
        QString t = Tekst_Komunikatu(k);
        const QList<int> nr = k.Numery();
        // For these two message numbers, the serial backend's detail on why the port did not open
        // is added in parentheses.
        if (nr == QList<int>{733} || nr == QList<int>{732}) {
            const QString s = szczegoly(*kabel);
            if (!s.isEmpty())
                t = jednaLinia(t) + QStringLiteral(" (") + s + QLatin1Char(')');
        }
        // The status 0 is dropped: a message does not end the run.
        blad(0, t);
    };
    // The question shows what the write would change first. A unit that looks like
    // another building's is written only with --other-unit, whatever else was given.
    bool obca = false;
    // Receives the unit's current image and the image to be written, so the preview can show what
    // would change.
    pr.Pytanie = [&](const Komunikat_VORU &k, const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu) {
        pasek.zgas();
        const Podglad_Zapisu podglad = Wypisz_Podglad(w_centrali, do_zapisu);
        // The foreign-unit warning is printed even with --other-unit; only the refusal depends on
        // that option.
        if (podglad.Obca_Centrala()) {
            blad(0, Ostrzezenie_Obcej_Centrali(podglad));
            if (!p.innaCentrala) {
                // Remembered so that the refusal after the run gets its own message instead of the
                // silent not-confirmed status.
                obca = true;
                return false;
            }
        }
        // --yes answers only after the foreign-unit check, so it never overrides that check.
        if (p.tak)
            return true;
        // When nothing would change, a different question is asked.
        if (podglad.Nic_Sie_Nie_Zmieni())
            return zapytaj(Tekst_Nic_Sie_Nie_Zmieni());
        return zapytaj(Tekst_Komunikatu(k));
    };
    // The version retry changes the RTS line as the window does: each failed call is
    // said, and the run goes on.
    pr.Zmien_RTS = [&](bool ustaw) {
        const Wynik_RTS r = ustaw ? Ustaw_RTS(kabel->api(), pr.Polaczenie_USB, pr.Rts)
                                  : Kasuj_RTS(kabel->api(), pr.Polaczenie_USB, pr.Rts);
        pasek.zgas();
        // Failed RTS calls are printed one per line, and the run goes on.
        for (const QString &b : r.bledy)
            blad(0, b);
    };
    if (!przywracanie)
        pr.Zbierz = [&](Dane_Podstawowe &d, int) { return tab.Zbierz_Obraz(d); };
    if (p.kopia) {
        // Named by the file written; a restored backup's name without its date and time.
        const Kopie_Ustawien::Przed przed{p.plik, plik.opis, przywracanie};
        // przed is captured by value, so the handler keeps its own copy of the path, the
        // description and the restore flag.
        pr.Zapisz_Kopie = [przed](const Dane_Podstawowe &obraz) { return Kopie_Ustawien::Zapisz(obraz, przed); };
    }
    // Images passed back by the run are loaded into tab; after a read, that is what is gathered
    // and saved below.
    pr.Pokaz = [&](const Dane_Podstawowe &d, int) { tab.Pokaz_Obraz(d); };

    // The backend owns the API and the clock, and kabel outlives run in this scope.
    Odczyt_Zapis_Centrali run(kabel->api(), kabel->clock());
    const Wynik_VORU w = zapis ? run.Zapisz(dane, pr) : run.Odczytaj(dane, pr);
    // Blanked before any result line is printed.
    pasek.zgas();
    // The backup's path is printed on standard output whenever one was made, even when the run
    // then fails.
    if (!w.kopia.isEmpty())
        wypisz(stdout, Tekst_Kopii(w.kopia));
    // An end-of-write message decides the status by itself; the checks below run only when there
    // is none.
    if (const Komunikat_Zapisu k = Komunikat_Konca_Zapisu(w); !k.tekst.isEmpty())
        return blad(statusPrzebiegu(w), k.tekst);
    if (w.stan == Stan_VORU::Blad_Zbierania)
        return blad(Blad_Pliku, QStringLiteral("%1: the settings cannot be gathered for writing").arg(p.plik));
    // For a foreign unit the reason is printed. After a plain no, the user has already seen the
    // question, so status 5 is returned with no message.
    if (w.stan == Stan_VORU::Odmowa)
        return obca ? blad(Nie_Potwierdzono, WJ(1077)) : Nie_Potwierdzono;
    if (!w.ok())
        return statusPrzebiegu(w);
    if (zapis) {
        // Writes and restores end here; nothing is saved to a file.
        wypisz(stdout, Tekst_Wyniku_Zapisu(true, QString()));
        return Sukces;
    }
    // The unit keeps no description: only the file's is there to compare.
    if (porownanie) {
        tab.Opis = plik.opis;
        // The file is the old side and the unit the new one; the byte comparison ends at
        // Rozmiar_Obrazu, not at Rozmiar as between two files.
        return wypiszRoznice(tabPliku, plik.dane, tab, dane, Dane_Podstawowe::Rozmiar_Obrazu);
    }

    // Saved as the program saves after a read: the editors gathered into the image.
    if (!tab.Zbierz_Obraz(dane))
        return blad(Blad_Pliku, QStringLiteral("%1: the settings cannot be gathered for saving").arg(p.plik));
    // Saved with an empty description, since a read has none to give.
    const Plik_Ustawien::Wynik_Zapisu z = Plik_Ustawien::Zapisz(p.plik, dane, QString());
    return z.ok ? Sukces : blad(Blad_Pliku, z.komunikat);
}

// The weak and shared codes among the served apartments, one line each.
void wypiszUwagi(const Ustawienia &tab)
{
    // Called only in text mode, after the settings, so JSON output stays a single document.
    for (const Uwaga_Kodu &u : Uwagi_Ustawien(tab))
        wypisz(stdout, Tekst_Uwagi(u));
}

int pokaz(const QString &sciezka)
{
    Plik_Ustawien::Wynik_Odczytu plik;
    Ustawienia tab;
    if (const int s = otworzPlik(sciezka, plik, tab); s != Sukces)
        return s;
    Wypisz_Ustawienia(tab);
    if (!Wyjscie_JSON())
        wypiszUwagi(tab);
    return Sukces;
}

// A code table number as typed: one to four digits, 0 to 9999.
bool numerTabeli(const QString &tekst, int *numer)
{
    // Requires one to four characters, each an ASCII digit. "0042" gives 42, while "12345", "-1"
    // and "" are refused, so an accepted value always lies between 0 and 9999.
    const bool cyfry = !tekst.isEmpty() && tekst.size() <= 4
                       && std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    // numer is written only on success; callers start it at 0.
    if (cyfry)
        *numer = tekst.toInt();
    return cyfry;
}

// codes N: table N's codes of apartments 1 to 64, laid out as the codes grid.
int kody(const QStringList &args)
{
    int numer = 0;
    if (args.size() != 1)
        return blad(Blad_Uzycia, QStringLiteral("codes takes one code table number"));
    if (!numerTabeli(args[0], &numer))
        return blad(Blad_Uzycia, QStringLiteral("%1 is not a code table number 0 to 9999").arg(args[0]));
    Ustawienia tab;
    // A fresh Ustawienia holds only this table, so the output depends on N alone and not on any
    // file.
    tab.Ustaw_Tabele_Kodow(numer, Generuj_Kody_Tabeli(numer));
    // The table number is printed zero-padded to four digits.
    wypisz(stdout, QStringLiteral("%1: %2").arg(WJ(55).trimmed(), Ustawienia::Cztery_Cyfry(tab.Numer_Tabeli_Kodow)));
    for (const QString &linia : Tekst_Kodow_Lokali(tab))
        wypisz(stdout, linia);
    // A table on its own serves every apartment.
    QStringList k = Generuj_Kody_Tabeli(numer).mid(0, Liczba_Lokali_z_Kodem);
    // An empty entry at index 0 puts the first apartment's code at index 1, matching the range 1
    // to Liczba_Lokali_z_Kodem passed next.
    k.prepend(QString());
    for (const Uwaga_Kodu &u : Uwagi_Kodow(k, 1, Liczba_Lokali_z_Kodem))
        wypisz(stdout, Tekst_Uwagi(u));
    return Sukces;
}

// codes --strong [--from N]: the tables, from N on, that give apartments 1 to 64 no weak
// and no shared code, one a line, and how many of all the tables there are.
int mocneTabele(const QStringList &args, const QString &od)
{
    int numer = 0;
    if (!args.isEmpty())
        return blad(Blad_Uzycia, QStringLiteral("codes --strong takes no table number (use --from N)"));
    // Without --from, od is null and the listing starts at table 0. An empty --from= is not null
    // and fails the number check.
    if (!od.isNull() && !numerTabeli(od, &numer))
        return blad(Blad_Uzycia, QStringLiteral("--from: %1 is not a code table number 0 to 9999").arg(od));
    int ile = 0;
    // Every table is checked, including those below --from, so the count printed at the end covers
    // all of them.
    for (int n = 0; n < Liczba_Tabel_Kodow; ++n) {
        // Only tables that leave no notes count as strong.
        if (!Uwagi_Tabeli(n).zadnych())
            continue;
        ++ile;
        if (n >= numer)
            wypisz(stdout, Numer_Tabeli_Tekst(n));
    }
    wypisz(stdout, WJ(1126).arg(ile));
    return Sukces;
}

// set-table FILE.qor N: table N's codes and number into the file, gathered as the code
// table dialog's accept gathers them; the file is replaced only once complete.
int ustawTabele(const QStringList &args)
{
    int numer = 0;
    if (args.size() != 2)
        return blad(Blad_Uzycia, QStringLiteral("set-table takes one settings file and one code table number"));
    if (!numerTabeli(args[1], &numer))
        return blad(Blad_Uzycia, QStringLiteral("%1 is not a code table number 0 to 9999").arg(args[1]));
    Plik_Ustawien::Wynik_Odczytu plik;
    Ustawienia tab;
    if (const int s = otworzPlik(args[0], plik, tab); s != Sukces)
        return s;
    tab.Ustaw_Tabele_Kodow(numer, Generuj_Kody_Tabeli(numer));
    // Starts from the file's own image, so bytes without a setting keep their values.
    Dane_Podstawowe dane = plik.dane;
    if (!tab.Zbierz_Obraz(dane))
        return blad(Blad_Pliku, QStringLiteral("%1: the settings cannot be gathered for saving").arg(args[0]));
    // The file's description is written back unchanged.
    const Plik_Ustawien::Wynik_Zapisu z = Plik_Ustawien::Zapisz(args[0], dane, plik.opis);
    return z.ok ? Sukces : blad(Blad_Pliku, z.komunikat);
}

// A settings file with its residents, as the program opens it.
int otworzZMieszkancami(const QString &sciezka, Plik_Ustawien::Wynik_Odczytu &plik, Ustawienia &tab)
{
    if (const int s = otworzPlik(sciezka, plik, tab); s != Sukces)
        return s;
    // Residents are read by the same path, after the settings file; a failure there gives status
    // 3.
    const Wynik_Mieszkancow m = Odczytaj_Mieszkancow(sciezka);
    if (!m.ok)
        return blad(Blad_Pliku, m.komunikat);
    tab.Lokatorzy = m.mieszkancy;
    return Sukces;
}

// export-csv FILE.qor OUT.csv: the served apartments for a spreadsheet.
int eksportCSV(const QStringList &args)
{
    if (args.size() != 2)
        return blad(Blad_Uzycia, QStringLiteral("export-csv takes one settings file and one CSV file"));
    Plik_Ustawien::Wynik_Odczytu plik;
    Ustawienia tab;
    if (const int s = otworzZMieszkancami(args[0], plik, tab); s != Sukces)
        return s;
    // QSaveFile writes to a temporary file and replaces OUT.csv only on commit, so a failed export
    // leaves any old file as it was.
    QSaveFile f(args[1]);
    // A failure in open, write or commit gives status 3, with the file's own error text.
    if (!f.open(QIODevice::WriteOnly) || f.write(Zapisz_CSV(Lokale_z_Ustawien(tab), Nr_Jezyka == 0)) < 0
        || !f.commit())
        return blad(Blad_Pliku, QDir::toNativeSeparators(args[1]) + QStringLiteral(": ") + f.errorString());
    return Sukces;
}

// import-csv FILE.qor IN.csv: the rows of a spreadsheet into the file and its residents,
// reported as the window's preview shows them. With a refused row nothing is written
// unless --yes says to take the good rows.
int importCSV(const QStringList &args, bool mimoOdrzuconych)
{
    if (args.size() != 2)
        return blad(Blad_Uzycia, QStringLiteral("import-csv takes one settings file and one CSV file"));
    Plik_Ustawien::Wynik_Odczytu plik;
    Ustawienia tab;
    if (const int s = otworzZMieszkancami(args[0], plik, tab); s != Sukces)
        return s;
    QFile f(args[1]);
    if (!f.open(QIODevice::ReadOnly))
        return blad(Blad_Pliku, QDir::toNativeSeparators(args[1]) + QStringLiteral(": ") + f.errorString());
    // Rows are checked against the file's apartments and its served range before anything is
    // applied.
    const Podglad_Importu p =
        Przejrzyj_Import(f.readAll(), Lokale_z_Ustawien(tab), Pierwszy_Obslugiwany(tab), Ostatni_Obslugiwany(tab));
    if (!p.ok)
        return blad(Blad_Pliku, QDir::toNativeSeparators(args[1]) + QStringLiteral(": ") + WJ(1140));
    // The report is printed in every case, so refused rows are listed even when nothing is
    // written.
    for (const QString &linia : Raport_Importu(p))
        wypisz(stdout, linia);
    if (!p.odrzucone.isEmpty() && !mimoOdrzuconych)
        return blad(Blad_Pliku, QStringLiteral("%1: nothing written; fix the refused rows, or pass --yes to import the others")
                                    .arg(QDir::toNativeSeparators(args[0])));
    // With no changes, nothing is gathered or written, and both files stay untouched.
    if (p.zmiany.isEmpty())
        return Sukces;
    // The changes go into tab and are then gathered over the file's image, so bytes the import
    // does not touch keep their values.
    Zastosuj_Import(p, tab);
    Dane_Podstawowe dane = plik.dane;
    if (!tab.Zbierz_Obraz(dane))
        return blad(Blad_Pliku, QStringLiteral("%1: the settings cannot be gathered for saving").arg(args[0]));
    // The residents first: a failure there leaves the settings file as it was.
    const Wynik_Mieszkancow m = Zapisz_Mieszkancow(args[0], tab.Lokatorzy);
    if (!m.ok)
        return blad(Blad_Pliku, m.komunikat);
    // The settings file is written with tab's description.
    const Plik_Ustawien::Wynik_Zapisu z = Plik_Ustawien::Zapisz(args[0], dane, tab.Opis);
    return z.ok ? Sukces : blad(Blad_Pliku, z.komunikat);
}

struct Karty
{
    QString plik;
    // Required: main refuses cards without it.
    QString pdf;
    int pierwszy = 0; // 0: the first served address, as the dialog starts
    // main has already checked it against Najdluzszy_Adres characters.
    QString adres;
    // --codes: karty tries this mode before --all and --changed-since, so it overrides them.
    bool kody = false;
    bool wszystkie = false;  // every served address, ten a page
    QString zmienioneOd;     // only the apartments whose code differs from this file's
    bool mieszkancy = false; // the resident's line on each card
};

// The name cards or the code list of a settings file, as the dialog composes them.
int karty(const Karty &k)
{
    Plik_Ustawien::Wynik_Odczytu plik;
    Ustawienia tab;
    if (const int s = otworzZMieszkancami(k.plik, plik, tab); s != Sukces)
        return s;
    // Dated today; every sheet below is composed from this, not from tab directly.
    const Dane_Wizytowek d = Dane_Wizytowek_z_Zakladki(tab, QDate::currentDate());
    Arkusz a;
    if (k.kody) {
        a.tryb = Arkusz_Tabela_Kodow;
        a.tabela = Przygotuj_Tabele_Kodow(d, k.adres);
    } else if (k.wszystkie || !k.zmienioneOd.isEmpty()) {
        QList<int> adresy = Obslugiwane_Adresy(d);
        if (!k.zmienioneOd.isEmpty()) {
            Plik_Ustawien::Wynik_Odczytu stary;
            Ustawienia tabStara;
            // The old file is opened without residents, because only its codes are compared.
            if (const int s = otworzPlik(k.zmienioneOd, stary, tabStara); s != Sukces)
                return s;
            adresy = Zmienione_Adresy(d, Dane_Wizytowek_z_Zakladki(tabStara).Kody_Wizytowek);
            // When no apartment changed, a note goes to standard error and status 0 returns
            // without a PDF.
            if (adresy.isEmpty()) {
                wypisz(stderr, WJ(1155).arg(QDir::toNativeSeparators(k.zmienioneOd)));
                return Sukces;
            }
        }
        a.strony = Przygotuj_Wizytowki_Adresow(d, adresy, d.S, k.adres, k.mieszkancy);
        // The first page also fills the single-sheet field; with no pages, value(0) gives a
        // default-constructed sheet.
        a.wizytowki = a.strony.value(0);
        // Reports how many addresses were placed on how many pages.
        wypisz(stdout, WJ(1156).arg(adresy.size()).arg(a.strony.size()));
    } else {
        // Without --first, the sheet starts at the position Pozycja_Pierwszego_Adresu returns plus
        // one, which the field's comment calls the first served address.
        const int pierwszy = k.pierwszy > 0 ? k.pierwszy : Pozycja_Pierwszego_Adresu(d.F) + 1;
        a.wizytowki = Przygotuj_Wizytowki(d, pierwszy, d.S, k.adres, k.mieszkancy);
    }
    // Zapisz_PDF returns an error text, which is empty on success.
    const QString b = Zapisz_PDF(k.pdf, a);
    return b.isEmpty() ? Sukces : blad(Blad_Pliku, b);
}

// The options of the apartments' commands: strong tables, every card, residents.
void addOpcjeLokali(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("strong"), QStringLiteral("codes: list the tables that give no weak and no shared code.")});
    parser.addOption({QStringLiteral("from"), QStringLiteral("codes --strong: list from table N on."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("all"), QStringLiteral("cards: the cards of every served address, ten a page.")});
    parser.addOption({QStringLiteral("changed-since"),
                      QStringLiteral("cards: only the apartments whose code differs from OLD.qor, ten a page."),
                      QStringLiteral("OLD.qor")});
    parser.addOption({QStringLiteral("names"), QStringLiteral("cards: the resident's name on each card.")});
}

// The cards command draws with fonts and needs the GUI side of Qt, without a screen. Any
// word "cards" counts: the command may follow an option's value ("--lang en cards"), and
// the GUI side costs another command nothing but time.
bool poleceniaKart(int argc, char *argv[])
{
    // Scans the raw argv, because the application object must exist before QCommandLineParser can
    // run.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "cards")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> aplikacja;
    if (poleceniaKart(argc, argv)) {
        // A QT_QPA_PLATFORM that is already set is kept; otherwise the offscreen platform lets
        // fonts work without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        aplikacja = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        aplikacja = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication &app = *aplikacja;
    QCoreApplication::setApplicationName(QStringLiteral("vezo-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEZO_VERSION_TEXT));
    // Loaded before any WJ text is looked up; Ustaw_Wyjscie picks the language only after parsing.
    Wczytaj_WJ_do_tablicy();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tytul_Programu + QStringLiteral(" on the command line.\n"
                       "  read FILE.qor    read the unit's settings and save them in FILE.qor\n"
                       "  write FILE.qor   write the settings of FILE.qor to the unit, after saving the\n"
                       "                   unit's settings as a backup and showing what would change,\n"
                       "                   and read them back to check\n"
                       "  restore FILE.qor write the 256 bytes of FILE.qor (a backup) to the unit exactly,\n"
                       "                   checked the same way\n"
                       "  show FILE.qor    list every setting of FILE.qor (--json: for scripts)\n"
                       "  diff A.qor B.qor list every setting that differs between A and B, and the bytes\n"
                       "                   without a setting that differ (--json: for scripts)\n"
                       "  diff FILE.qor --unit  the same between FILE.qor and the unit's 256 bytes (one read)\n"
                       "  codes N          list the apartment codes of code table N (0 to 9999) and its\n"
                       "                   weak and shared codes\n"
                       "  codes --strong [--from N]\n"
                       "                   list the code tables that give no weak and no shared code\n"
                       "  set-table FILE.qor N\n"
                       "                   put the codes and the number of code table N into FILE.qor\n"
                       "  cards FILE.qor --pdf OUT.pdf [--first N] [--address TEXT] [--codes]\n"
                       "                   the name cards of FILE.qor (ten handset addresses from N,\n"
                       "                   by default its first served one), or with --codes its code\n"
                       "                   list, as a PDF file; --all: every served address, ten a page;\n"
                       "                   --changed-since OLD.qor: only the apartments whose code differs\n"
                       "                   from OLD.qor; --names: the resident's name on each card\n"
                       "  export-csv FILE.qor OUT.csv\n"
                       "                   the served apartments of FILE.qor and their residents as CSV\n"
                       "  import-csv FILE.qor IN.csv\n"
                       "                   apartments from a CSV file into FILE.qor, with a report of\n"
                       "                   every change and every refused row\n\n")
        + QLatin1String(Opis_Statusow));
    parser.addHelpOption();
    parser.addVersionOption();
    addLinkOptions(parser);
    parser.addOption({QStringLiteral("password"),
                      QStringLiteral("Installer password: \"2846\" and the unit's four digits (default %1).").arg(Haslo_Domyslne),
                      QStringLiteral("DIGITS"), Haslo_Domyslne});
    parser.addOption({QStringLiteral("yes"), QStringLiteral("write, restore: overwrite the unit's settings without asking; import-csv: import the good rows although some are refused.")});
    parser.addOption({QStringLiteral("other-unit"),
                      QStringLiteral("write, restore: write even to a unit whose settings look like another "
                                     "building's (another code table and most served apartments' codes "
                                     "different); --yes does not do this.")});
    parser.addOption({QStringLiteral("no-backup"),
                      QStringLiteral("write, restore: no backup of the unit's settings before writing (otherwise "
                                     "saved in %1).").arg(QDir::toNativeSeparators(Kopie_Ustawien::Folder()))});
    parser.addOption({QStringLiteral("unit"), QStringLiteral("diff: compare the file with the unit's settings.")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("cards: the PDF file to write."), QStringLiteral("OUT.pdf")});
    parser.addOption({QStringLiteral("first"),
                      QStringLiteral("cards: the first handset address of the sheet, 1 to %1.").arg(Najwyzszy_Pierwszy_Adres),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("address"), QStringLiteral("cards: the address printed on the sheet, up to %1 characters.").arg(Najdluzszy_Adres), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("codes"), QStringLiteral("cards: the code list instead of the name cards.")});
    Dodaj_Opcje_Wyjscia(parser);
    addOpcjeLokali(parser);
    parser.addPositionalArgument(QStringLiteral("command"), QLatin1String(Polecenia));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the settings file (.qor)"));

    // A parse error prints the parser's message and a usage line, with status 2.
    if (!parser.parse(app.arguments())) {
        blad(Blad_Uzycia, parser.errorText());
        wypisz(stderr, usageLine(parser));
        return Blad_Uzycia;
    }
    // showHelp and showVersion end the process themselves.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Sukces);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // From here on, every text comes in the chosen language, and the JSON flag is set.
    if (QString b; !Ustaw_Wyjscie(parser, &b))
        return blad(Blad_Uzycia, b);

    const QStringList args = parser.positionalArguments();
    // Only these commands reach the checks below. codes, export-csv, import-csv and set-table are
    // dispatched before this list is consulted.
    const QStringList polecenia{QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("restore"),
                                QStringLiteral("show"), QStringLiteral("diff"), QStringLiteral("cards")};
    if (args.isEmpty())
        return blad(Blad_Uzycia, QStringLiteral("no command given: %1 (see --help)").arg(QLatin1String(Polecenia)));
    // These four commands take their own argument lists, so they return before the --json and
    // argument-count checks.
    if (args[0] == QLatin1String("codes") && parser.isSet(QStringLiteral("strong")))
        return mocneTabele(args.mid(1), parser.isSet(QStringLiteral("from")) ? parser.value(QStringLiteral("from")) : QString());
    if (args[0] == QLatin1String("codes"))
        return kody(args.mid(1));
    if (args[0] == QLatin1String("export-csv"))
        return eksportCSV(args.mid(1));
    if (args[0] == QLatin1String("import-csv"))
        return importCSV(args.mid(1), parser.isSet(QStringLiteral("yes")));
    if (args[0] == QLatin1String("set-table"))
        return ustawTabele(args.mid(1));
    if (!polecenia.contains(args[0]))
        return blad(Blad_Uzycia, QStringLiteral("%1 is not a command: %2").arg(args[0], QLatin1String(Polecenia)));
    // Among the listed commands, only show and diff produce JSON; the rest refuse --json.
    if (Wyjscie_JSON() && args[0] != QLatin1String("show") && args[0] != QLatin1String("diff"))
        return blad(Blad_Uzycia, QStringLiteral("--json: only show and diff print JSON"));
    const bool zJednostka = parser.isSet(QStringLiteral("unit"));
    if (args[0] == QLatin1String("diff")) {
        // diff needs two files, or one file together with --unit.
        if (args.size() != (zJednostka ? 2 : 3))
            return blad(Blad_Uzycia, QStringLiteral("diff takes two settings files, or one and --unit"));
        // Comparing two files never opens the cable.
        if (!zJednostka)
            return porownaj(args[1], args[2]);
    } else if (args.size() != 2) {
        return blad(Blad_Uzycia, QStringLiteral("%1 takes one settings file").arg(args[0]));
    }

    Polecenie p;
    p.nazwa = args[0];
    // args[1] exists here, because every command that reaches this point was checked to have it.
    p.plik = args[1];
    if (p.nazwa == QLatin1String("show"))
        return pokaz(p.plik);
    if (p.nazwa == QLatin1String("cards")) {
        Karty k;
        k.plik = p.plik;
        k.pdf = parser.value(QStringLiteral("pdf"));
        if (k.pdf.isEmpty())
            return blad(Blad_Uzycia, QStringLiteral("cards needs --pdf OUT.pdf"));
        if (parser.isSet(QStringLiteral("first"))) {
            bool ok = false;
            k.pierwszy = parser.value(QStringLiteral("first")).toInt(&ok);
            // toInt fails on anything that is not a number; the range check keeps the sheet's
            // first address between 1 and Najwyzszy_Pierwszy_Adres.
            if (!ok || k.pierwszy < 1 || k.pierwszy > Najwyzszy_Pierwszy_Adres)
                return blad(Blad_Uzycia, QStringLiteral("--first: %1 is not a handset address from 1 to %2")
                                             .arg(parser.value(QStringLiteral("first")))
                                             .arg(Najwyzszy_Pierwszy_Adres));
        }
        k.adres = parser.value(QStringLiteral("address"));
        // The length is counted in QChars.
        if (k.adres.size() > Najdluzszy_Adres)
            return blad(Blad_Uzycia, QStringLiteral("--address: at most %1 characters").arg(Najdluzszy_Adres));
        k.kody = parser.isSet(QStringLiteral("codes"));
        k.wszystkie = parser.isSet(QStringLiteral("all"));
        // Empty when --changed-since is absent, which karty treats as not given.
        k.zmienioneOd = parser.value(QStringLiteral("changed-since"));
        k.mieszkancy = parser.isSet(QStringLiteral("names"));
        return karty(k);
    }

    QString error;
    // Link options are read and checked only for the commands that talk to the unit.
    if (!readLinkOptions(parser, &p.opcje, &error))
        return blad(Blad_Uzycia, error);
    p.haslo = parser.value(QStringLiteral("password"));
    // An empty value passes both checks, since all_of over no characters is true.
    const bool cyfry = std::all_of(p.haslo.begin(), p.haslo.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!cyfry || p.haslo.size() > Najdluzsze_Haslo)
        return blad(Blad_Uzycia, QStringLiteral("--password: %1 is not up to %2 digits").arg(p.haslo).arg(Najdluzsze_Haslo));
    p.tak = parser.isSet(QStringLiteral("yes"));
    p.innaCentrala = parser.isSet(QStringLiteral("other-unit"));
    // A backup is made unless --no-backup is given.
    p.kopia = !parser.isSet(QStringLiteral("no-backup"));
    return przebieg(p);
}
