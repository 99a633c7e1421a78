/*
 * Turns the served apartments into a spreadsheet file, and reads such a file back as a preview
 * before any settings change. Export builds each row from a Lokal_CSV through wartosc and pole,
 * and writes the code as ="NNNN". Import runs in a fixed order: tekst decodes the bytes, separator
 * picks the field separator from the header record, and Rozbierz_CSV splits the text into records.
 * Przejrzyj_Import then maps header cells to columns and checks each data row against the current
 * apartments, collecting changes, refusals and the resulting rows. Raport_Importu turns a preview
 * into text, Zastosuj_Import writes its rows into Ustawienia, and Lokale_z_Ustawien builds the
 * current rows that a preview compares against. The header table is shared: export writes the
 * first name of each column, and import accepts any of its names.
 */
#include "model/CSV_Lokali.h"
#include "lang/Teksty_WJ.h"
#include "model/Ustawienia.h"
#include "model/Strona_Kodowa.h"
#include "model/Wizytowki.h"

#include <QHash>
#include <algorithm>
#include <QSet>
#include <QStringDecoder>

namespace {

// The UTF-8 byte-order mark: export puts it in front of the text, and tekst strips it before
// decoding.
const QByteArray Znacznik_UTF8("\xEF\xBB\xBF");
const QString CRLF = QStringLiteral("\r\n");

// The headers an import recognises for each column, lower case; the first of each
// language is what export writes.
struct Naglowki
{
    // The column this set of headers names; kolumna_naglowka returns its int value.
    Kolumna_CSV kolumna;
    QStringList pl, en;
};
// Built once on the first call as a function-local static, so every caller shares one list;
// lookups go by kolumna, so the order of entries only matters when two columns share a name.
const QList<Naglowki> &naglowki()
{
    static const QList<Naglowki> n = {
        {Kolumna_CSV::Lokal, {QStringLiteral("Lokal"), QStringLiteral("Nr lokalu"), QStringLiteral("Numer lokalu"), QStringLiteral("Mieszkanie")},
         {QStringLiteral("Apartment"), QStringLiteral("Flat"), QStringLiteral("Apartment number"), QStringLiteral("Apt")}},
        {Kolumna_CSV::Kod, {QStringLiteral("Kod"), QStringLiteral("Kod dostępu")}, {QStringLiteral("Code"), QStringLiteral("Access code")}},
        {Kolumna_CSV::Zez, {QStringLiteral("Zez"), QStringLiteral("Zezwolenie")}, {QStringLiteral("Per"), QStringLiteral("Permit")}},
        {Kolumna_CSV::Gc, {QStringLiteral("G-c"), QStringLiteral("Głośno-cicho")}, {QStringLiteral("L-s"), QStringLiteral("Loud-silent")}},
        {Kolumna_CSV::Pod, {QStringLiteral("Pod"), QStringLiteral("Podzwanianie")}, {QStringLiteral("OpI"), QStringLiteral("Ring-back")}},
        {Kolumna_CSV::Mieszkaniec, {QStringLiteral("Mieszkaniec"), QStringLiteral("Nazwisko"), QStringLiteral("Lokator")},
         {QStringLiteral("Resident"), QStringLiteral("Name")}},
        {Kolumna_CSV::Uwagi, {QStringLiteral("Uwagi"), QStringLiteral("Uwaga"), QStringLiteral("Notatka")},
         {QStringLiteral("Note"), QStringLiteral("Notes")}},
    };
    return n;
}

// Returns the column whose Polish or English header matches the trimmed text, ignoring case, or -1
// when none does; e.g. " nr LOKALU " gives Lokal (0) and "Code" gives Kod (1).
int kolumna_naglowka(const QString &tekst)
{
    const QString t = tekst.trimmed();
    for (const Naglowki &n : naglowki())
        for (const QStringList *l : {&n.pl, &n.en})
            for (const QString &s : *l)
                if (t.compare(s, Qt::CaseInsensitive) == 0)
                    return int(n.kolumna);
    return -1;
}

// Quotes a field only when it holds the separator, a quote, a CR or LF, or leading or trailing
// blanks, and doubles any quotes inside; with ';', the text a;b becomes "a;b", and say "hi"
// becomes "say ""hi""".
QString pole(const QString &tekst, QChar sep)
{
    const bool cytat = tekst.contains(sep) || tekst.contains(QLatin1Char('"')) || tekst.contains(QLatin1Char('\r'))
                       || tekst.contains(QLatin1Char('\n')) || tekst != tekst.trimmed();
    if (!cytat)
        return tekst;
    QString t = tekst;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// The text of one column of a row, used both for export and for comparing the old and new rows in
// the preview; dzwonki indices 0, 1 and 2 belong to Zez, Gc and Pod.
QString wartosc(const Lokal_CSV &l, Kolumna_CSV k)
{
    switch (k) {
    case Kolumna_CSV::Lokal: return QString::number(l.lokal);
    case Kolumna_CSV::Kod: return l.kod;
    case Kolumna_CSV::Zez: return l.dzwonki[0];
    case Kolumna_CSV::Gc: return l.dzwonki[1];
    case Kolumna_CSV::Pod: return l.dzwonki[2];
    case Kolumna_CSV::Mieszkaniec: return l.mieszkaniec;
    case Kolumna_CSV::Uwagi: return l.uwagi;
    }
    return QString();
}

// True only for a non-empty text made solely of the ASCII digits 0-9, so signs, blanks and decimal
// points all fail.
bool cyfry(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A code as a spreadsheet may give it back: ="0123" as export writes it, 0123, or 123 after
// the zeros were lost; zero-filled to four digits as the code field fills it. Empty when it
// is not a code.
QString kod_z_pola(QString t)
{
    // Traces: ="0123" is cut to 0123; 12 becomes 0012; 12345 gives empty text; ="" has size 3,
    // becomes empty text and fails cyfry, so it also gives empty text.
    t = t.trimmed();
    if (t.startsWith(QLatin1String("=\"")) && t.endsWith(QLatin1Char('"')) && t.size() >= 3)
        t = t.mid(2, t.size() - 3);
    if (!cyfry(t) || t.size() > 4)
        return QString();
    return t.rightJustified(4, QLatin1Char('0'));
}

// The stateless decoder flags any invalid UTF-8 sequence; when it does, the whole byte array (the
// mark already removed) is decoded again as Windows-1250 instead.
QString tekst(const QByteArray &bajty)
{
    QByteArray b = bajty;
    if (b.startsWith(Znacznik_UTF8))
        b.remove(0, Znacznik_UTF8.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(b);
    // A spreadsheet saving "CSV" on a Polish system writes Windows-1250.
    return utf8.hasError() ? Z_Windows_1250(b) : t;
}

// Counts semicolons and commas outside quotes, up to the first unquoted line break, which means
// only in the header record. A comma is chosen only when strictly more frequent, so a tie,
// including no separator at all, gives ';'; e.g. Lokal,Kod;x counts one of each and yields ';'.
QChar separator(const QString &t)
{
    int srednik = 0, przecinek = 0;
    bool w_cytacie = false;
    for (QChar c : t) {
        if (c == QLatin1Char('"'))
            w_cytacie = !w_cytacie;
        else if (!w_cytacie && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!w_cytacie && c == QLatin1Char(';'))
            ++srednik;
        else if (!w_cytacie && c == QLatin1Char(','))
            ++przecinek;
    }
    return przecinek > srednik ? QLatin1Char(',') : QLatin1Char(';');
}

} // namespace

// Empty text for a value that is not in the table.
QString Naglowek_CSV(Kolumna_CSV k, bool polski)
{
    for (const Naglowki &n : naglowki())
        if (n.kolumna == k)
            return polski ? n.pl.first() : n.en.first();
    return QString();
}

// An empty column list means all seven columns in enum order; the separator is always ';' and
// every line, the last included, ends in CR LF.
QByteArray Zapisz_CSV(const QList<Lokal_CSV> &lokale, bool polskie_naglowki, const QList<Kolumna_CSV> &kolumny)
{
    QList<Kolumna_CSV> k = kolumny;
    if (k.isEmpty())
        for (int i = 0; i < Liczba_Kolumn_CSV; ++i)
            k.append(Kolumna_CSV(i));
    const QChar sep = QLatin1Char(';');
    QStringList linia;
    for (Kolumna_CSV c : k)
        linia.append(pole(Naglowek_CSV(c, polskie_naglowki), sep));
    QString t = linia.join(sep) + CRLF;
    for (const Lokal_CSV &l : lokale) {
        linia.clear();
        for (Kolumna_CSV c : k) {
            // A spreadsheet reads ="0123" as the text 0123; a bare 0123 would lose its zero.
            linia.append(c == Kolumna_CSV::Kod ? QStringLiteral("=\"%1\"").arg(l.kod) : pole(wartosc(l, c), sep));
        }
        t += linia.join(sep) + CRLF;
    }
    // tekst strips this mark again on import.
    return Znacznik_UTF8 + t.toUtf8();
}

// A state machine over characters. Outside quotes, a quote opens a quoted field only when the
// field collected so far is blank, and that blank is dropped. Inside quotes, "" yields one quote
// and a lone quote closes the quoting; any later characters append to the same field. CR LF, a
// lone CR and a lone LF each end a record when outside quotes.
QList<Wiersz_CSV> Rozbierz_CSV(const QByteArray &bajty)
{
    const QString t = tekst(bajty);
    const QChar sep = separator(t);
    QList<Wiersz_CSV> wiersze;
    Wiersz_CSV w;
    QString biezace;
    bool w_cytacie = false;
    // linia counts physical lines, including breaks inside quoted fields, and w.linia is taken
    // from it when a record begins; so a record after a multi-line field still carries the line
    // where it starts.
    int linia = 1;
    w.linia = 1;
    const auto koniec_pola = [&] {
        w.pola.append(biezace);
        biezace.clear();
    };
    // Closes the last field and the record. A record whose fields are all blank after trimming is
    // dropped, but the line counter has already moved on, so later records keep their true line
    // numbers.
    const auto koniec_wiersza = [&] {
        koniec_pola();
        // A row of empty cells is what spreadsheets leave below the data.
        const bool pusty = std::all_of(w.pola.begin(), w.pola.end(), [](const QString &s) { return s.trimmed().isEmpty(); });
        if (!pusty)
            wiersze.append(w);
        w = Wiersz_CSV();
        w.linia = linia;
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (w_cytacie) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < t.size() && t.at(i + 1) == QLatin1Char('"')) {
                    biezace += c;
                    ++i;
                } else {
                    w_cytacie = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++linia;
                biezace += c;
            }
        } else if (c == QLatin1Char('"') && biezace.trimmed().isEmpty()) {
            biezace.clear();
            w_cytacie = true;
        } else if (c == sep) {
            koniec_pola();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line break, so linia rises by one, not two.
            if (c == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++linia;
            koniec_wiersza();
        } else {
            biezace += c;
        }
    }
    // Flushes the final record; a file that ends in a line break leaves one empty record here, and
    // it is dropped as blank, as is the single empty field of an empty file.
    koniec_wiersza();
    return wiersze;
}

// Reads nothing into the settings. The preview stays not ok, with no rows examined, when there are
// no records or no header cell names the apartment column. Each row after the first is checked in
// turn: apartment number, range and presence in obecne, repeat, code, then ringing attributes. The
// first check that fails refuses the row with that reason, and the loop moves to the next row.
Podglad_Importu Przejrzyj_Import(const QByteArray &bajty, const QList<Lokal_CSV> &obecne, int od, int do_)
{
    Podglad_Importu p;
    p.od = od;
    p.do_ = do_;
    const QList<Wiersz_CSV> wiersze = Rozbierz_CSV(bajty);
    if (wiersze.isEmpty())
        return p;
    // Column index of each known header; the first column of a kind counts.
    QHash<int, int> gdzie;
    // When two header cells name the same column, only the leftmost is used and the other is
    // ignored.
    for (int i = 0; i < wiersze.first().pola.size(); ++i) {
        const int k = kolumna_naglowka(wiersze.first().pola.at(i));
        if (k >= 0 && !gdzie.contains(k))
            gdzie.insert(k, i);
    }
    if (!gdzie.contains(int(Kolumna_CSV::Lokal)))
        return p;
    p.ok = true;

    // Keyed by apartment number; if obecne lists one apartment twice, QHash::insert keeps the
    // later entry.
    QHash<int, Lokal_CSV> stan;
    for (const Lokal_CSV &l : obecne)
        stan.insert(l.lokal, l);
    // An apartment is marked as seen before its code and bells are checked, so a later row for it
    // is refused as a repeat even when its first row was refused for a bad code.
    QSet<int> widziane;
    const auto odrzuc = [&](const Wiersz_CSV &w, Odrzucony_CSV::Powod powod, int lokal) {
        p.odrzucone.append({w.linia, powod, lokal});
    };
    for (qsizetype r = 1; r < wiersze.size(); ++r) {
        const Wiersz_CSV &w = wiersze.at(r);
        // A column the header lacks, or a row shorter than the header, reads as empty text.
        const auto komorka = [&](Kolumna_CSV k) {
            const int i = gdzie.value(int(k), -1);
            return i >= 0 && i < w.pola.size() ? w.pola.at(i) : QString();
        };
        const QString nr = komorka(Kolumna_CSV::Lokal).trimmed();
        // Only one to three digits count: "07" gives 7, while "1000", "-3" and "" give 0, which is
        // then refused as an unknown apartment.
        const int n = cyfry(nr) && nr.size() <= 3 ? nr.toInt() : 0;
        if (n < 1 || n > Liczba_Lokali_z_Kodem) {
            odrzuc(w, Odrzucony_CSV::Nieznany_Lokal, 0);
            continue;
        }
        if (n < od || n > do_ || !stan.contains(n)) {
            odrzuc(w, Odrzucony_CSV::Poza_Zakresem, n);
            continue;
        }
        if (widziane.contains(n)) {
            odrzuc(w, Odrzucony_CSV::Powtorzony, n);
            continue;
        }
        widziane.insert(n);
        Lokal_CSV nowy = stan.value(n);
        // Without a code column the current code is kept; with one, an empty cell or one that is
        // not a code refuses the row.
        if (gdzie.contains(int(Kolumna_CSV::Kod))) {
            nowy.kod = kod_z_pola(komorka(Kolumna_CSV::Kod));
            if (nowy.kod.isEmpty()) {
                odrzuc(w, Odrzucony_CSV::Zly_Kod, n);
                continue;
            }
        }
        bool dobry = true;
        // Zez, Gc and Pod are consecutive enum values, so a = 0 to 2 walks them in the same order
        // as dzwonki. Every column present must hold exactly "0" or "1" after trimming; an empty
        // cell fails.
        for (int a = 0; a < 3; ++a) {
            const Kolumna_CSV k = Kolumna_CSV(int(Kolumna_CSV::Zez) + a);
            if (!gdzie.contains(int(k)))
                continue;
            const QString v = komorka(k).trimmed();
            if (v != QLatin1String("0") && v != QLatin1String("1"))
                dobry = false;
            nowy.dzwonki[a] = v;
        }
        if (!dobry) {
            odrzuc(w, Odrzucony_CSV::Zly_Dzwonek, n);
            continue;
        }
        // Name and note are taken trimmed, and an empty cell is accepted, which clears the stored
        // value.
        if (gdzie.contains(int(Kolumna_CSV::Mieszkaniec)))
            nowy.mieszkaniec = komorka(Kolumna_CSV::Mieszkaniec).trimmed();
        if (gdzie.contains(int(Kolumna_CSV::Uwagi)))
            nowy.uwagi = komorka(Kolumna_CSV::Uwagi).trimmed();
        // Compares columns 1 to 6, skipping the apartment number itself, and records one change
        // for each column that differs, in column order.
        const Lokal_CSV &stary = stan.value(n);
        for (int i = 1; i < Liczba_Kolumn_CSV; ++i) {
            const Kolumna_CSV k = Kolumna_CSV(i);
            if (wartosc(stary, k) != wartosc(nowy, k))
                p.zmiany.append({n, k, wartosc(stary, k), wartosc(nowy, k)});
        }
        // po receives every accepted row, including rows that change nothing.
        p.po.append(nowy);
    }
    return p;
}

// The field label comes from WJ by column, with Kod falling to the default; name and note values
// are shown inside quotes, and the other values bare.
QString Tekst_Zmiany(const Zmiana_CSV &z)
{
    QString co;
    switch (z.pole) {
    case Kolumna_CSV::Zez: co = WJ(301); break;
    case Kolumna_CSV::Gc: co = WJ(302); break;
    case Kolumna_CSV::Pod: co = WJ(303); break;
    case Kolumna_CSV::Mieszkaniec: co = WJ(1145); break;
    case Kolumna_CSV::Uwagi: co = WJ(1146); break;
    default: co = WJ(1144); break;
    }
    const auto cudzyslow = [](const QString &s) { return QStringLiteral("\"%1\"").arg(s); };
    const bool tekstowe = z.pole == Kolumna_CSV::Mieszkaniec || z.pole == Kolumna_CSV::Uwagi;
    return WJ(1139).arg(z.lokal).arg(co, tekstowe ? cudzyslow(z.bylo) : z.bylo, tekstowe ? cudzyslow(z.bedzie) : z.bedzie);
}

// The range reason shows the od and do_ that the preview was checked against; the repeat reason
// names the apartment.
QString Tekst_Odrzucenia(const Odrzucony_CSV &o, int od, int do_)
{
    QString powod;
    switch (o.powod) {
    case Odrzucony_CSV::Zly_Kod: powod = WJ(1133); break;
    case Odrzucony_CSV::Nieznany_Lokal: powod = WJ(1134); break;
    case Odrzucony_CSV::Poza_Zakresem: powod = WJ(1135).arg(od).arg(do_); break;
    case Odrzucony_CSV::Powtorzony: powod = WJ(1136).arg(o.lokal); break;
    case Odrzucony_CSV::Zly_Dzwonek: powod = WJ(1137); break;
    }
    return WJ(1138).arg(o.linia).arg(powod);
}

// A preview that is not ok gives one line. Otherwise the first line is a summary with the counts
// of changes and refusals, followed by the changes and then the refusals, in row order.
QStringList Raport_Importu(const Podglad_Importu &p)
{
    if (!p.ok)
        return {WJ(1140)};
    QStringList r{WJ(1141).arg(p.zmiany.size()).arg(p.odrzucone.size())};
    for (const Zmiana_CSV &z : p.zmiany)
        r.append(Tekst_Zmiany(z));
    for (const Odrzucony_CSV &o : p.odrzucone)
        r.append(Tekst_Odrzucenia(o, p.od, p.do_));
    return r;
}

// Clamps the settings' served range to 1..Liczba_Lokali_z_Kodem; when Zacisk_Od is above
// Zacisk_Do, the range is empty and Lokale_z_Ustawien returns no rows.
int Pierwszy_Obslugiwany(const Ustawienia &u) { return qMax(1, u.Zacisk_Od); }
int Ostatni_Obslugiwany(const Ustawienia &u) { return qMin(Liczba_Lokali_z_Kodem, u.Zacisk_Do); }

// One row per served apartment in ascending order, with the code zero-filled by Cztery_Cyfry and
// each ringing attribute written as "1" or "0".
QList<Lokal_CSV> Lokale_z_Ustawien(const Ustawienia &u)
{
    QList<Lokal_CSV> l;
    for (int n = Pierwszy_Obslugiwany(u); n <= Ostatni_Obslugiwany(u); ++n) {
        Lokal_CSV x;
        x.lokal = n;
        x.kod = Ustawienia::Cztery_Cyfry(u.Kod(n));
        for (int a = 0; a < 3; ++a)
            x.dzwonki[a] = u.Dzwonek(n)[a] ? QStringLiteral("1") : QStringLiteral("0");
        x.mieszkaniec = u.Lokatorzy.Nazwisko[size_t(n)];
        x.uwagi = u.Lokatorzy.Uwagi[size_t(n)];
        l.append(x);
    }
    return l;
}

// Writes every accepted row at once and skips any row outside 1..Liczba_Lokali_z_Kodem; the code
// text goes through toInt, so "0012" is stored as 12.
void Zastosuj_Import(const Podglad_Importu &p, Ustawienia &u)
{
    if (!p.ok)
        return;
    for (const Lokal_CSV &l : p.po) {
        if (l.lokal < 1 || l.lokal > Liczba_Lokali_z_Kodem)
            continue;
        // The preview let through only four digits and "0" or "1".
        u.Kod(l.lokal) = l.kod.toInt();
        for (int a = 0; a < 3; ++a)
            u.Dzwonek(l.lokal)[a] = l.dzwonki[a] == QLatin1String("1");
        u.Lokatorzy.Nazwisko[size_t(l.lokal)] = l.mieszkaniec;
        u.Lokatorzy.Uwagi[size_t(l.lokal)] = l.uwagi;
    }
}
