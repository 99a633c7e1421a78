/*
 * Exercises the apartment rules without a window. Slabosc and Uwagi_Kodow judge weak and shared
 * door codes, and the code tables are searched for one with no notes. Zapisz_CSV and
 * Przejrzyj_Import carry apartments out to CSV and back, with the import reporting changes and
 * refused lines against the current list. The residents' file is named, written, read and removed
 * beside a .qor settings file. initTestCase must run first, because the note and header texts
 * compared below come from the loaded text table.
 */
#include "lang/Teksty_WJ.h"
#include "model/CSV_Lokali.h"
#include "model/Kody_Tabeli.h"
#include "model/Mieszkancy.h"
#include "model/Sila_Kodow.h"
#include "model/Strona_Kodowa.h"

#include <QTemporaryDir>
#include <QtTest>

// Weak and shared codes, apartments in and out of CSV, and the residents' file beside a
// settings file: the rules without a window.
class tst_lokale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void slaby_kod_data();
    void slaby_kod();
    void uwagi_obslugiwanych_lokali_data();
    void uwagi_obslugiwanych_lokali();
    void tabela_1234_i_nastepna_bez_uwag();
    void eksport_bajt_w_bajt();
    void import_data();
    void import();
    void tam_i_z_powrotem_data();
    void tam_i_z_powrotem();
    void plik_mieszkancow();
};

namespace {
using Dzwonki = std::array<QString, 3>;

// By default the ringing values are "1", "0", "0" and the name and note are empty, so a test only
// spells out what it varies.
Lokal_CSV lokal(int n, const QString &kod, const Dzwonki &d = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")},
                const QString &kto = QString(), const QString &uwagi = QString())
{
    return Lokal_CSV{n, kod, d, kto, uwagi};
}

// Apartments od to do_, code "1000" + n, ringing 1 0 0, no names.
QList<Lokal_CSV> lokale(int od, int do_)
{
    // For apartment n the code is 1000 + n, for example "1002" for apartment 2. The import rows
    // below report their old code values against these.
    QList<Lokal_CSV> l;
    for (int n = od; n <= do_; ++n)
        l.append(lokal(n, QString::number(1000 + n)));
    return l;
}

const char *nazwa(Kolumna_CSV k)
{
    // The names are looked up by the enum's integer value, so they must follow Kolumna_CSV's
    // declaration order; the change strings in the data tables depend on that.
    static const char *n[] = {"lokal", "kod", "zez", "gc", "pod", "mieszkaniec", "uwagi"};
    return n[int(k)];
}

const char *nazwa(Odrzucony_CSV::Powod p)
{
    // Indexed by Odrzucony_CSV::Powod in the same way, so the order must match that enum.
    static const char *n[] = {"zly kod", "nieznany", "poza zakresem", "powtorzony", "zly dzwonek"};
    return n[int(p)];
}

// Prepends the UTF-8 byte order mark, which the export always writes and the import must accept.
QByteArray bom(const QByteArray &b) { return QByteArray("\xEF\xBB\xBF") + b; }
} // namespace

Q_DECLARE_METATYPE(Lokal_CSV)

void tst_lokale::initTestCase()
{
    // Loads the text table before anything is judged or exported, because notes and English
    // headers are taken from it.
    Wczytaj_WJ_do_tablicy();
    // Selects the language whose texts the expected strings use: the English notes and the English
    // CSV headers.
    Nr_Jezyka = 1;
}

void tst_lokale::slaby_kod_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("slabosc");
    // Three kinds of weakness are tested: four equal digits, a run rising by one and a run falling
    // by one. Everything else is not weak.
    const int nie = int(Slabosc_Kodu::Nie_Slaby), rowne = int(Slabosc_Kodu::Jednakowe_Cyfry);
    const int gora = int(Slabosc_Kodu::Rosnace), dol = int(Slabosc_Kodu::Malejace);
    QTest::newRow("0000") << "0000" << rowne;
    QTest::newRow("1111") << "1111" << rowne;
    QTest::newRow("9999") << "9999" << rowne;
    QTest::newRow("0123") << "0123" << gora;
    QTest::newRow("3456") << "3456" << gora;
    QTest::newRow("6789") << "6789" << gora;
    QTest::newRow("9876") << "9876" << dol;
    QTest::newRow("5432") << "5432" << dol;
    QTest::newRow("3210") << "3210" << dol;
    // No wrap past 9 or 0, no steps of two, no pairs, no three of four.
    QTest::newRow("7890") << "7890" << nie;
    QTest::newRow("8901") << "8901" << nie;
    QTest::newRow("2109") << "2109" << nie;
    QTest::newRow("0246") << "0246" << nie;
    QTest::newRow("1122") << "1122" << nie;
    QTest::newRow("1212") << "1212" << nie;
    QTest::newRow("0001") << "0001" << nie;
    QTest::newRow("1233") << "1233" << nie;
    QTest::newRow("4821") << "4821" << nie;
    // Only four-digit codes are judged: three digits or letters are never weak, even when their
    // digits are all equal.
    QTest::newRow("three digits") << "111" << nie;
    QTest::newRow("not digits") << "aaaa" << nie;
}

void tst_lokale::slaby_kod()
{
    QFETCH(QString, kod);
    QFETCH(int, slabosc);
    QCOMPARE(int(Slabosc(kod)), slabosc);
}

void tst_lokale::uwagi_obslugiwanych_lokali_data()
{
    QTest::addColumn<QStringList>("kody"); // entry n: apartment n
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("do_");
    QTest::addColumn<QStringList>("uwagi");
    QTest::addColumn<int>("slabe");
    QTest::addColumn<int>("wspolne");
    // Entry 0 is empty so that entry n is apartment n. 4821 appears at apartments 1, 3 and 5, and
    // 0000 and 9876 are weak.
    const QStringList k{"", "4821", "0000", "4821", "5173", "4821", "9876"};
    // The counts are apartments, not notes: 2 weak (apartments 2 and 6) and 3 sharing (1, 3 and
    // 5). Apartment 4 gets no note.
    QTest::newRow("all served") << k << 1 << 6
                                << QStringList{"Apartment 1: code 4821 is also the code of apartment 3, 5.",
                                               "Apartment 2: code 0000 is weak (four equal digits).",
                                               "Apartment 3: code 4821 is also the code of apartment 1, 5.",
                                               "Apartment 5: code 4821 is also the code of apartment 1, 3.",
                                               "Apartment 6: code 9876 is weak (digits in a straight run down)."}
                                << 2 << 3;
    // An apartment outside the served range is neither judged nor shares its code.
    QTest::newRow("served 3 to 4") << k << 3 << 4 << QStringList{} << 0 << 0;
    // Within 2 to 3, apartment 2 is weak. The 4821 of apartment 3 matches only apartments outside
    // the range, so it is not counted as shared.
    QTest::newRow("served 2 to 3") << k << 2 << 3 << QStringList{"Apartment 2: code 0000 is weak (four equal digits)."} << 1 << 0;
    QStringList obie{"", "1111", "1111"};
    // An apartment that is both weak and shared gets one note joining both texts with a space, and
    // it is counted under both totals.
    QTest::newRow("weak and shared") << obie << 1 << 2
                                     << QStringList{"Apartment 1: code 1111 is weak (four equal digits). Apartment 1: code 1111 is also the code of apartment 2.",
                                                    "Apartment 2: code 1111 is weak (four equal digits). Apartment 2: code 1111 is also the code of apartment 1."}
                                     << 2 << 2;
    // A served range reaching past the end of the list is cut to the codes that exist, with no
    // error.
    QTest::newRow("range past the list") << QStringList{"", "0123"} << 1 << 64
                                         << QStringList{"Apartment 1: code 0123 is weak (digits in a straight run up)."} << 1 << 0;
}

void tst_lokale::uwagi_obslugiwanych_lokali()
{
    QFETCH(QStringList, kody);
    QFETCH(int, od);
    QFETCH(int, do_);
    QFETCH(QStringList, uwagi);
    QFETCH(int, slabe);
    QFETCH(int, wspolne);
    const QList<Uwaga_Kodu> u = Uwagi_Kodow(kody, od, do_);
    QStringList teksty;
    for (const Uwaga_Kodu &x : u)
        teksty.append(Tekst_Uwagi(x));
    QCOMPARE(teksty, uwagi);
    QCOMPARE(Policz_Uwagi(u).slabe, slabe);
    QCOMPARE(Policz_Uwagi(u).wspolne, wspolne);
}

void tst_lokale::tabela_1234_i_nastepna_bez_uwag()
{
    // Table 1234 gives apartment 1 "0000".
    const QStringList t = Generuj_Kody_Tabeli(1234);
    // Element 0 of the table is apartment 1's code.
    QCOMPARE(t.at(0), QStringLiteral("0000"));
    QVERIFY(Uwagi_Tabeli(1234).slabe >= 1);

    // Nastepna_Tabela_Bez_Uwag searches upward for a table with no notes. Since 1234 has a weak
    // code, the answer must lie above it.
    const int n = Nastepna_Tabela_Bez_Uwag(1234);
    QVERIFY(n > 1234);
    QVERIFY(Uwagi_Tabeli(n).zadnych());
    // Judged by hand from the codes themselves: no weak code, no two alike.
    const QStringList k = Generuj_Kody_Tabeli(n).mid(0, 64);
    // 64 distinct codes means no shared code among all 64 apartments.
    QCOMPARE(QSet<QString>(k.begin(), k.end()).size(), 64);
    // This hand check covers only the equal-digit kind of weakness; the runs are left to
    // Uwagi_Tabeli.
    for (const QString &c : k)
        QVERIFY2(!(c[0] == c[1] && c[1] == c[2] && c[2] == c[3]), qPrintable(c));
    // Every table between the start and the answer must still have notes, so the one returned is
    // the first clean one.
    for (int m = 1235; m < n; ++m)
        QVERIFY(!Uwagi_Tabeli(m).zadnych());
    // A table that is already clean is returned unchanged, so the search includes its starting
    // number.
    QCOMPARE(Nastepna_Tabela_Bez_Uwag(n), n);
}

void tst_lokale::eksport_bajt_w_bajt()
{
    const QList<Lokal_CSV> l{lokal(3, QStringLiteral("0042"), {"1", "0", "1"}, QStringLiteral("Łucja Żółć"), QStringLiteral("klatka \"B\"; 2 p.")),
                             lokal(12, QStringLiteral("9000"), {"0", "1", "0"}, QStringLiteral(" Kowalski"), QStringLiteral("a\r\nb"))};
    // Codes are written as ="...", which keeps their leading zeros. A field holding the separator,
    // a quote, a line break or a leading space is quoted, with inner quotes doubled. Lines end in
    // CRLF.
    QCOMPARE(Zapisz_CSV(l, true),
             bom("Lokal;Kod;Zez;G-c;Pod;Mieszkaniec;Uwagi\r\n"
                 "3;=\"0042\";1;0;1;\xC5\x81\x75\x63ja \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87;\"klatka \"\"B\"\"; 2 p.\"\r\n"
                 "12;=\"9000\";0;1;0;\" Kowalski\";\"a\r\nb\"\r\n"));
    // With no apartments only the header is written, and false selects the English column names.
    QCOMPARE(Zapisz_CSV({}, false), bom("Apartment;Code;Per;L-s;OpI;Resident;Note\r\n"));
    // A column list limits and orders the output: only Lokal and Mieszkaniec appear, and the empty
    // name gives an empty field after the separator.
    QCOMPARE(Zapisz_CSV({lokal(7, "0007")}, true, {Kolumna_CSV::Lokal, Kolumna_CSV::Mieszkaniec}), bom("Lokal;Mieszkaniec\r\n7;\r\n"));
}

void tst_lokale::import_data()
{
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("do_");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("zmiany");     // apartment:column:old>new
    QTest::addColumn<QStringList>("odrzucone");  // line:reason:apartment

    // Each field that differs from the current apartment becomes one change, reported in column
    // order. Example: the code goes from "1002" to "0042".
    QTest::newRow("semicolons, mark, Polish headers")
        << bom("Lokal;Kod;Zez;G-c;Pod;Mieszkaniec;Uwagi\r\n2;=\"0042\";0;1;1;Łucja;nowa\r\n")
        << 1 << 32 << true << QStringList{"2:kod:1002>0042", "2:zez:1>0", "2:gc:0>1", "2:pod:0>1", "2:mieszkaniec:>Łucja", "2:uwagi:>nowa"}
        << QStringList{};
    // The separator is detected as a comma and the columns are matched by header name, not
    // position. The quoted comma stays inside the name.
    QTest::newRow("commas, no mark, English headers in another order")
        << QByteArray("Name,Code,Apartment\n\"Smith, J.\",0123,5\n")
        << 1 << 32 << true << QStringList{"5:kod:1005>0123", "5:mieszkaniec:>Smith, J."} << QStringList{};
    QTest::newRow("quotes: doubled, separator and line break inside")
        << QByteArray("Lokal;Uwagi\r\n1;\"a \"\"b\"\";\r\nc\"\r\n2;x\r\n")
        << 1 << 32 << true << QStringList{"1:uwagi:>a \"b\";\r\nc", "2:uwagi:>x"} << QStringList{};
    QTest::newRow("Windows-1250 from a spreadsheet")
        << (QByteArray("Lokal;Mieszkaniec\r\n4;") + Na_Windows_1250(QStringLiteral("Żaneta Wąż")) + "\r\n")
        << 1 << 32 << true << QStringList{"4:mieszkaniec:>Żaneta Wąż"} << QStringList{};
    // A code that lost its zeros ("12") is padded back to four digits, header case is ignored, and
    // rows of separators alone are skipped without a refusal.
    QTest::newRow("lost zeros filled, headers any case, empty rows skipped")
        << QByteArray("lokal;KOD\r\n6;12\r\n;\r\n7;=\"0007\"\r\n;;\r\n")
        << 1 << 32 << true << QStringList{"6:kod:1006>0012", "7:kod:1007>0007"} << QStringList{};
    // The row matches the current apartment 8 exactly (code 1008, ringing 1), so it yields no
    // change.
    QTest::newRow("a row that changes nothing")
        << QByteArray("Lokal;Kod;Zez\r\n8;1008;1\r\n") << 1 << 32 << true << QStringList{} << QStringList{};
    QTest::newRow("every kind of refused row")
        << QByteArray("Lokal;Kod;Pod\r\n"
                      "1;12a4;0\r\n"     // 2 bad code
                      "2;12345;0\r\n"    // 3 bad code
                      "3;;0\r\n"         // 4 bad code
                      "0;1111;0\r\n"     // 5 unknown
                      "65;1111;0\r\n"    // 6 unknown
                      "abc;1111;0\r\n"   // 7 unknown
                      "40;1111;0\r\n"    // 8 outside 1-32
                      "9;2222;1\r\n"     // 9 taken
                      "9;3333;0\r\n"     // 10 duplicate
                      "10;4444;2\r\n")   // 11 bad ringing value
        << 1 << 32 << true << QStringList{"9:kod:1009>2222", "9:pod:0>1"}
        << QStringList{"2:zly kod:1", "3:zly kod:2", "4:zly kod:3", "5:nieznany:0", "6:nieznany:0", "7:nieznany:0",
                       "8:poza zakresem:40", "10:powtorzony:9", "11:zly dzwonek:10"};
    // Apartment 1 is below the served range starting at 5, so it is refused, and only apartment 5
    // changes.
    QTest::newRow("served range starts above 1")
        << QByteArray("Lokal;Kod\r\n1;1234\r\n5;1234\r\n") << 5 << 32 << true << QStringList{"5:kod:1005>1234"}
        << QStringList{"2:poza zakresem:1"};
    // Without an apartment column no row can be placed, so the whole preview fails.
    QTest::newRow("no apartment column") << QByteArray("Kod;Mieszkaniec\r\n1234;X\r\n") << 1 << 32 << false << QStringList{}
                                         << QStringList{};
    QTest::newRow("empty file") << QByteArray() << 1 << 32 << false << QStringList{} << QStringList{};
}

void tst_lokale::import()
{
    QFETCH(QByteArray, plik);
    QFETCH(int, od);
    QFETCH(int, do_);
    QFETCH(bool, ok);
    QFETCH(QStringList, zmiany);
    QFETCH(QStringList, odrzucone);
    // The current list matches the served range, so the old values in the change strings are the
    // 1000 + n codes and the default ringing.
    const QList<Lokal_CSV> obecne = lokale(od, do_);
    const Podglad_Importu p = Przejrzyj_Import(plik, obecne, od, do_);
    QCOMPARE(p.ok, ok);
    QStringList z, o;
    for (const Zmiana_CSV &x : p.zmiany)
        z.append(QStringLiteral("%1:%2:%3>%4").arg(x.lokal).arg(QLatin1String(nazwa(x.pole)), x.bylo, x.bedzie));
    for (const Odrzucony_CSV &x : p.odrzucone)
        o.append(QStringLiteral("%1:%2:%3").arg(x.linia).arg(QLatin1String(nazwa(x.powod))).arg(x.lokal));
    QCOMPARE(z, zmiany);
    QCOMPARE(o, odrzucone);
}

void tst_lokale::tam_i_z_powrotem_data()
{
    QTest::addColumn<QList<Lokal_CSV>>("lokale");
    QTest::addColumn<bool>("polskie");
    QTest::newRow("leading zeros") << QList<Lokal_CSV>{lokal(1, "0000"), lokal(2, "0007", {"0", "0", "0"}), lokal(3, "0999", {"1", "1", "1"})}
                                   << true;
    QTest::newRow("Polish letters and quotes")
        << QList<Lokal_CSV>{lokal(5, "4821", {"1", "0", "1"}, QStringLiteral("Zofia Ćwik-Łęcka"), QStringLiteral("\"pilne\", od 1.03; klucz w ZGM")),
                            lokal(6, "5173", {"0", "1", "0"}, QStringLiteral("O'Brien; \"Jr\""), QStringLiteral("dwa\nwiersze"))}
        << false;
}

void tst_lokale::tam_i_z_powrotem()
{
    QFETCH(QList<Lokal_CSV>, lokale);
    QFETCH(bool, polskie);
    // Into apartments whose every column differs, and back as they were.
    QList<Lokal_CSV> inne;
    // Every column, ringing included, differs from the original, so each field must come back
    // through the import.
    for (const Lokal_CSV &l : lokale)
        inne.append(lokal(l.lokal, QStringLiteral("1357"), {"x", "x", "x"}, QStringLiteral("inny"), QStringLiteral("inne")));
    const QByteArray b = Zapisz_CSV(lokale, polskie);
    const Podglad_Importu p = Przejrzyj_Import(b, inne, 1, 64);
    QVERIFY(p.ok);
    QVERIFY(p.odrzucone.isEmpty());
    // Six columns per apartment change (code, three ringing values, resident and note), so 6 × 2 =
    // 12 changes for two apartments.
    QCOMPARE(p.zmiany.size(), 6 * lokale.size());
    // po holds the apartments after the import. It must equal the exported list, so quoting and
    // zeros survive the trip.
    QCOMPARE(p.po, lokale);
    // And with the mark dropped, as another program may save it.
    QVERIFY(b.startsWith("\xEF\xBB\xBF"));
    // mid(3) drops the three mark bytes, and the import must still read the same apartments.
    QCOMPARE(Przejrzyj_Import(b.mid(3), inne, 1, 64).po, lokale);
}

void tst_lokale::plik_mieszkancow()
{
    QTemporaryDir dir;
    const QString qor = dir.filePath(QStringLiteral("blok.qor"));
    // The residents' file sits beside the settings file, with .qor replaced by .mieszkancy.csv.
    QCOMPARE(Plik_Mieszkancow(qor), dir.filePath(QStringLiteral("blok.mieszkancy.csv")));
    // The .qor extension is matched regardless of case.
    QCOMPARE(Plik_Mieszkancow(dir.filePath(QStringLiteral("b.QOR"))), dir.filePath(QStringLiteral("b.mieszkancy.csv")));

    // A missing file is not an error: it reads as ok with no residents.
    Wynik_Mieszkancow w = Odczytaj_Mieszkancow(qor);
    QVERIFY(w.ok);
    QVERIFY(w.mieszkancy.puste());

    Mieszkancy m;
    m.Nazwisko[1] = QStringLiteral("Anna Świątek");
    m.Uwagi[1] = QStringLiteral("klucz; \"B\"");
    m.Nazwisko[64] = QStringLiteral("Jan");
    m.Uwagi[40] = QStringLiteral("tylko uwaga");
    // Only apartments with a name or a note are written, sorted by number: 40 comes before 64 even
    // though 64 was set first.
    QVERIFY(Zapisz_Mieszkancow(qor, m).ok);
    QFile f(Plik_Mieszkancow(qor));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Lines end in CRLF after the mark, the header is fixed, and the note with a separator and
    // quotes is quoted, with its quotes doubled.
    QCOMPARE(f.readAll(), bom("Lokal;Mieszkaniec;Uwagi\r\n"
                              "1;Anna \xC5\x9Awi\xC4\x85tek;\"klucz; \"\"B\"\"\"\r\n"
                              "40;;tylko uwaga\r\n"
                              "64;Jan;\r\n"));
    f.close();
    w = Odczytaj_Mieszkancow(qor);
    QVERIFY(w.ok);
    // Reading back gives the same residents, including the apartment that has only a note.
    QVERIFY(w.mieszkancy == m);

    // No names left: the file goes, so an old list cannot come back.
    QVERIFY(Zapisz_Mieszkancow(qor, Mieszkancy()).ok);
    QVERIFY(!QFile::exists(Plik_Mieszkancow(qor)));
    // Saving an empty list again, when the file is already gone, still reports success.
    QVERIFY(Zapisz_Mieszkancow(qor, Mieszkancy()).ok);
}

QTEST_GUILESS_MAIN(tst_lokale)
#include "tst_lokale.moc"
