/*
 * Runs the vezo-cli executable as a child process against settings files built in a temporary
 * directory, and checks its exit status, printed report and written files for the codes, show,
 * export-csv, import-csv and cards commands. ustawienia builds each settings file through
 * Dane_Podstawowe and Plik_Ustawien::Zbuduj. cli starts the program with a controlled environment
 * and collects its status, stdout and stderr. The PDF checks read words with their millimetre
 * boxes through pdfWords and find cards on a fixed two-column grid. All tests share one temporary
 * directory, so each uses its own file names.
 */
#include "lang/Teksty_WJ.h"
#include "model/Dane_Podstawowe.h"
#include "model/Kody_Tabeli.h"
#include "model/Mieszkancy.h"
#include "model/Plik_Ustawien.h"
#include "support/PdfWords.h"

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include "support/Pliki_Testowe.h"

// vezo-cli's apartment commands: weak and shared codes, CSV out and in, and every card
// of a building as one PDF.
class tst_cli_lokale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void codesSaysWeakAndSharedCodes();
    void strongTablesAreListedAndCounted();
    void showSaysTheServedOnes();
    void csvOutAndIn();
    void importWithRefusedRows();
    void everyCardInOneGo();
    void longAddressStaysInItsField();

private:
    // Result of one run; status stays -1 when the program did not exit normally, or when no
    // executable was built and nothing ran.
    struct Wynik
    {
        int status = -1;
        QString out, err;
    };
    Wynik cli(const QStringList &args);
    QString plik(const QString &name) const { return m_dir.filePath(name); }
    // A settings file: apartments od..do_ served, apartment n's code 1000 + 37 n mod 9000.
    QString ustawienia(const QString &name, int od, int do_, const QString &opis = QString(),
                       const std::function<void(Dane_Podstawowe &)> &zmien = {});
    // For apartments 1 to 64, 37 n stays below 9000, so the codes run from 1037 to 3368 and are
    // all distinct; n = 3 gives 1111, which slaby calls weak.
    static QString kod(int n) { return QString::number(1000 + (37 * n) % 9000); }
    static bool slaby(const QString &k);
    // Holds every settings, CSV and PDF file the tests write, and is also the program's working
    // directory and ini directory.
    QTemporaryDir m_dir;
};

namespace {
// True only when the file opened and every byte of b was written.
bool zapisz(const QString &sciezka, const QByteArray &b)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Card width, card height and page margin, in millimetres; ten places per page fill two columns of
// five rows.
constexpr double Karta_X = 95.0, Karta_Y = 55.0, Margines = 10.0;
// The frame of card k's apartment number on its page, in millimetres.
QRectF ramka_numeru(int k)
{
    // Column k % 2 and row k / 2 place the card, and the frame sits 79.1 mm right and 14 mm down
    // inside it. For k = 3: x = 10 + 95 + 79.1 = 184.1 and y = 10 + 55 + 14 = 79, giving a 12.2 by
    // 9 mm box.
    return QRectF(Margines + (k % 2) * Karta_X + 79.1, Margines + (k / 2) * Karta_Y + 14.0, 12.2, 9.0);
}

// The apartment numbers in the number frames, page by page in card order.
QList<int> numery_kart(const QList<PdfWord> &slowa)
{
    QList<int> n;
    // The page count is one past the highest page index any word carries, so an empty word list
    // gives an empty result.
    int strony = 0;
    for (const PdfWord &s : slowa)
        strony = qMax(strony, s.page + 1);
    // Walking slots 0 to 9 page by page yields numbers in card order whatever order the words come
    // in. An empty slot adds nothing, and a non-numeric word inside a frame adds 0.
    for (int p = 0; p < strony; ++p)
        for (int k = 0; k < 10; ++k)
            for (const PdfWord &s : slowa)
                if (s.page == p && ramka_numeru(k).contains(s.mm.center()))
                    n.append(s.text.toInt());
    return n;
}
} // namespace

void tst_cli_lokale::initTestCase()
{
#if !defined(VEZO_CLI_PATH)
    // Skipping inside initTestCase skips every test function of the case.
    QSKIP("vezo-cli is not built");
#endif
    QVERIFY(m_dir.isValid());
}

tst_cli_lokale::Wynik tst_cli_lokale::cli(const QStringList &args)
{
    Wynik w;
#if defined(VEZO_CLI_PATH)
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VEZO_INI_DIR"), m_dir.path()); // no vezo.ini there: English
    // Points XDG_DATA_HOME into the temporary directory instead of the user's own.
    env.insert(QStringLiteral("XDG_DATA_HOME"), plik(QStringLiteral("dane")));
    // As from an installer's shell: the program picks its own platform for drawing.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral(VEZO_CLI_PATH), args);
    // Closing stdin gives the child end-of-file at once, so a read from it cannot wait for input.
    p.closeWriteChannel();
    // A run still going after 60 seconds is killed instead of hanging the suite.
    if (!p.waitForFinished(60000))
        p.kill();
    // A crash maps to -1, which keeps it apart from the program's own exit codes such as 2 and 3
    // checked below.
    w.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    w.err = QString::fromLocal8Bit(p.readAllStandardError());
#else
    Q_UNUSED(args);
#endif
    return w;
}

QString tst_cli_lokale::ustawienia(const QString &name, int od, int do_, const QString &opis,
                                   const std::function<void(Dane_Podstawowe &)> &zmien)
{
    Dane_Podstawowe d;
    // All 64 apartments get kod(n), served or not, so codes outside od..do_ are still in the file
    // for tests that expect them to be ignored.
    for (int n = 1; n <= 64; ++n)
        d.Ustaw_Kod_Lokalu(n, kod(n).toInt());
    d.Ustaw_Zacisk_Od(od);
    d.Ustaw_Zacisk_Do(do_);
    // zmien runs after the defaults and the served range, so the codes it sets replace kod(n).
    if (zmien)
        zmien(d);
    const QString sciezka = plik(name);
    zapisz(sciezka, Plik_Ustawien::Zbuduj(d, opis));
    return sciezka;
}

// The rule written out once more, from the digits: all four equal, or a run of one.
bool tst_cli_lokale::slaby(const QString &k)
{
    return QStringLiteral("0123456789").contains(k) || QStringLiteral("9876543210").contains(k) || k == QString(4, k[0]);
}

void tst_cli_lokale::codesSaysWeakAndSharedCodes()
{
    const Wynik w = cli({QStringLiteral("codes"), QStringLiteral("1234")});
    QCOMPARE(w.status, 0);
    const QStringList linie = w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(linie.contains(QStringLiteral("Apartment 1: code 0000 is weak (four equal digits).")));
    // Every warning the table deserves, and none more.
    const QStringList k = Generuj_Kody_Tabeli(1234).mid(0, 64);
    int oczekiwane = 0;
    // Each apartment counts once, even when its code is both weak and shared, because || joins the
    // two tests before the bool is added.
    for (int n = 1; n <= 64; ++n)
        oczekiwane += slaby(k[n - 1]) || k.count(k[n - 1]) > 1;
    // Only lines that start with an apartment warning are counted, so any other output lines do
    // not disturb the count.
    QCOMPARE(int(linie.filter(QRegularExpression(QStringLiteral("^Apartment \\d+: code"))).size()), oczekiwane);
}

void tst_cli_lokale::strongTablesAreListedAndCounted()
{
    const Wynik w = cli({QStringLiteral("codes"), QStringLiteral("--strong")});
    QCOMPARE(w.status, 0);
    QStringList linie = w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The last line is the total, and it must equal the number of table lines before it.
    const QString suma = linie.takeLast();
    QCOMPARE(suma, QStringLiteral("%1 of the 10000 code tables give no weak and no shared code.").arg(linie.size()));
    QVERIFY(!linie.isEmpty());
    // A table is strong when its first 64 codes are 64 distinct strings and none of them is weak.
    const auto mocna = [](int n) {
        const QStringList k = Generuj_Kody_Tabeli(n).mid(0, 64);
        return QSet<QString>(k.begin(), k.end()).size() == 64 && std::none_of(k.begin(), k.end(), slaby);
    };
    // Each listed table judged from its codes, and every table before the first and
    // between the first two is not.
    for (const QString &l : linie)
        QVERIFY2(mocna(l.toInt()) && l.size() == 4, qPrintable(l));
    // For every n below the second listed table, being strong must match being one of the first
    // two listed, so no strong table is skipped there. With fewer than two lines, value(1) is
    // empty, toInt gives 0 and the loop checks nothing.
    for (int n = 0; n < linie.value(1).toInt(); ++n)
        QCOMPARE(mocna(n), linie.mid(0, 2).contains(Numer_Tabeli_Tekst(n)));

    // Starting from the first listed table reproduces the list and the same total.
    const Wynik od = cli({QStringLiteral("codes"), QStringLiteral("--strong"), QStringLiteral("--from"), linie.at(0)});
    QStringList reszta = od.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(reszta.takeLast(), suma);
    QCOMPARE(reszta, linie);
    const Wynik dalej = cli({QStringLiteral("codes"), QStringLiteral("--strong"), QStringLiteral("--from"),
                             QString::number(linie.at(0).toInt() + 1)});
    QCOMPARE(dalej.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).first(), linie.at(1));
    // The total speaks of 10000 tables, and asking to start at 10000 is rejected with exit status
    // 2.
    QCOMPARE(cli({QStringLiteral("codes"), QStringLiteral("--strong"), QStringLiteral("--from"), QStringLiteral("10000")}).status, 2);
}

void tst_cli_lokale::showSaysTheServedOnes()
{
    // 3 and 5 share 4821, 4 has 6789; 40 (unserved) has 4821 as well.
    const QString f = ustawienia(QStringLiteral("show.qor"), 3, 32, QString(), [](Dane_Podstawowe &d) {
        d.Ustaw_Kod_Lokalu(3, 4821);
        d.Ustaw_Kod_Lokalu(5, 4821);
        d.Ustaw_Kod_Lokalu(4, 6789);
        d.Ustaw_Kod_Lokalu(40, 4821);
        d.Ustaw_Kod_Lokalu(1, 0);
    });
    const Wynik w = cli({QStringLiteral("show"), f});
    QCOMPARE(w.status, 0);
    const QStringList uwagi = w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^Apartment \\d+: code")));
    QCOMPARE(uwagi, (QStringList{"Apartment 3: code 4821 is also the code of apartment 5.",
                                 "Apartment 4: code 6789 is weak (digits in a straight run up).",
                                 "Apartment 5: code 4821 is also the code of apartment 3."}));
}

void tst_cli_lokale::csvOutAndIn()
{
    const QString f = ustawienia(QStringLiteral("csv.qor"), 1, 3, QStringLiteral("Blok A"), [](Dane_Podstawowe &d) {
        d.Ustaw_Kod_Lokalu(2, 7);
    });
    const QByteArray przed = Bajty_Pliku(f);
    const QString csv = plik(QStringLiteral("csv.csv"));
    Wynik w = cli({QStringLiteral("export-csv"), f, csv});
    QCOMPARE(w.status, 0);
    // Apartments 1 to 3, their ringing as the grid shows a zeroed image: 1 0 1.
    const QByteArray wyjscie = Bajty_Pliku(csv);
    // A UTF-8 byte-order mark, a semicolon header and CRLF row ends; four CRLFs mean the header
    // plus apartments 1 to 3.
    QVERIFY(wyjscie.startsWith("\xEF\xBB\xBF" "Apartment;Code;Per;L-s;OpI;Resident;Note\r\n"));
    // The code is written as a quoted formula, keeping its leading zeros as 0007.
    QVERIFY(wyjscie.contains("\r\n2;=\"0007\";"));
    QCOMPARE(wyjscie.count("\r\n"), 4);

    // A spreadsheet's edit: commas, another order, a name, a new code with its zero lost.
    QVERIFY(zapisz(plik(QStringLiteral("in.csv")), QByteArray("Resident,Apartment,Code\n\"Nowak, Ewa\",2,42\nJan,3,") + kod(3).toLatin1() + "\n"));
    w = cli({QStringLiteral("import-csv"), f, plik(QStringLiteral("in.csv"))});
    QVERIFY2(w.status == 0, qPrintable(w.err));
    QCOMPARE(w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"Changes: 3, rejected rows: 0", "Apartment 2, Code: 0007 → 0042", "Apartment 2, Resident: \"\" → \"Nowak, Ewa\"",
                          "Apartment 3, Resident: \"\" → \"Jan\""}));
    // The settings file is still 591 bytes and differs only in apartment 2's code; the
    // names went beside it.
    const QByteArray po = Bajty_Pliku(f);
    QCOMPARE(po.size(), 591);
    Plik_Ustawien::Wynik_Odczytu a = Plik_Ustawien::Rozbierz(przed), b = Plik_Ustawien::Rozbierz(po);
    QCOMPARE(b.opis, QStringLiteral("Blok A"));
    // Applying the expected change to the old data must give the new data byte for byte, so
    // nothing else in the structure moved.
    QVERIFY(a.dane.Ustaw_Kod_Lokalu(2, 42));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&b.dane), sizeof b.dane), QByteArray(reinterpret_cast<const char *>(&a.dane), sizeof a.dane));
    // The names go to a file named after the settings file, holding only the apartments that have
    // a name.
    QCOMPARE(Bajty_Pliku(plik(QStringLiteral("csv.mieszkancy.csv"))),
             QByteArray("\xEF\xBB\xBF" "Lokal;Mieszkaniec;Uwagi\r\n2;Nowak, Ewa;\r\n3;Jan;\r\n"));
    // And out again with the names.
    QCOMPARE(cli({QStringLiteral("export-csv"), f, csv}).status, 0);
    QVERIFY(Bajty_Pliku(csv).contains("\r\n2;=\"0042\";1;0;1;Nowak, Ewa;\r\n"));

    // A file without an apartment column changes nothing.
    QVERIFY(zapisz(plik(QStringLiteral("zly.csv")), "Code;Resident\r\n1234;X\r\n"));
    w = cli({QStringLiteral("import-csv"), f, plik(QStringLiteral("zly.csv"))});
    // Exit status 3 with the message, and the settings file stays byte-identical.
    QCOMPARE(w.status, 3);
    QVERIFY(w.err.contains(QStringLiteral("The file has no column with the apartment number")));
    QCOMPARE(Bajty_Pliku(f), po);
}

void tst_cli_lokale::importWithRefusedRows()
{
    const QString f = ustawienia(QStringLiteral("odrzuc.qor"), 1, 10);
    const QByteArray przed = Bajty_Pliku(f);
    // The header is row 1. Row 2 is accepted, 11 is outside 1 to 10, the second row for apartment
    // 1 is a duplicate, 12x4 is no code and 99 is reported as unknown.
    QVERIFY(zapisz(plik(QStringLiteral("odrzuc.csv")), "Lokal;Kod\r\n1;1234\r\n11;1111\r\n1;2222\r\n2;12x4\r\n99;1\r\n"));
    const QStringList raport{"Changes: 1, rejected rows: 4", "Apartment 1, Code: " + kod(1) + " → 1234",
                             "Row 3: apartment outside the served range 1-10", "Row 4: duplicate row of apartment 1",
                             "Row 5: bad code", "Row 6: unknown apartment"};
    // Without --yes a refused row stops the import: exit status 3, the full report still printed,
    // and no file written or changed.
    Wynik w = cli({QStringLiteral("import-csv"), f, plik(QStringLiteral("odrzuc.csv"))});
    QCOMPARE(w.status, 3);
    QCOMPARE(w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), raport);
    QCOMPARE(Bajty_Pliku(f), przed);
    QVERIFY(!QFile::exists(plik(QStringLiteral("odrzuc.mieszkancy.csv"))));

    // --yes applies the accepted row despite the refusals; the CSV had no resident column, so no
    // residents file appears.
    w = cli({QStringLiteral("import-csv"), f, plik(QStringLiteral("odrzuc.csv")), QStringLiteral("--yes")});
    QCOMPARE(w.status, 0);
    QCOMPARE(w.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), raport);
    QCOMPARE(Plik_Ustawien::Rozbierz(Bajty_Pliku(f)).dane.Kod_Lokalu(1), QStringLiteral("1234"));
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("odrzuc*")}, QDir::Files), (QStringList{"odrzuc.csv", "odrzuc.qor"}));
}

void tst_cli_lokale::everyCardInOneGo()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    // Both files serve 1 to 23 with the same defaults, so nowy differs from stary only in
    // apartments 4, 17 and 40.
    const QString stary = ustawienia(QStringLiteral("stary.qor"), 1, 23);
    const QString nowy = ustawienia(QStringLiteral("nowy.qor"), 1, 23, QString(), [](Dane_Podstawowe &d) {
        d.Ustaw_Kod_Lokalu(4, 4444);
        d.Ustaw_Kod_Lokalu(17, 7);
        d.Ustaw_Kod_Lokalu(40, 4040); // not served: no card
    });
    Mieszkancy m;
    m.Nazwisko[17] = QStringLiteral("Żółkiewska");
    QVERIFY(Zapisz_Mieszkancow(nowy, m).ok);

    const QString pdf = plik(QStringLiteral("wszystkie.pdf"));
    Wynik w = cli({QStringLiteral("cards"), nowy, QStringLiteral("--pdf"), pdf, QStringLiteral("--all")});
    QVERIFY2(w.status == 0, qPrintable(w.err));
    // 23 cards at ten per page give pages of 10, 10 and 3 cards.
    QCOMPARE(w.out.trimmed(), QStringLiteral("Cards: 23, pages: 3"));
    QCOMPARE(pdfPages(pdf), 3);
    QList<int> wszystkie;
    for (int n = 1; n <= 23; ++n)
        wszystkie.append(n);
    QList<PdfWord> slowa = pdfWords(pdf);
    QCOMPARE(numery_kart(slowa), wszystkie);
    // No resident unless asked for, and the last page's empty places carry nothing.
    QVERIFY(std::none_of(slowa.begin(), slowa.end(), [](const PdfWord &s) { return s.text.contains(QStringLiteral("Żółkiewska")); }));
    // Page index 2 is the third page; three matches mean one per drawn card and none in the seven
    // empty places.
    QCOMPARE(std::count_if(slowa.begin(), slowa.end(), [](const PdfWord &s) { return s.page == 2 && s.text == QLatin1String("VORU"); }), 3);

    // Only served apartments whose code differs from stary get cards, so unserved 40 is left out
    // and cards 4 and 17 fill one page.
    w = cli({QStringLiteral("cards"), nowy, QStringLiteral("--pdf"), pdf, QStringLiteral("--changed-since"), stary, QStringLiteral("--names")});
    QCOMPARE(w.status, 0);
    QCOMPARE(pdfPages(pdf), 1);
    slowa = pdfWords(pdf);
    QCOMPARE(numery_kart(slowa), (QList<int>{4, 17}));
    // Card 2 carries apartment 17's code and its resident, right of the clear picture.
    const auto slowo = [&](const QString &t) {
        for (const PdfWord &s : slowa)
            if (s.text == t)
                return s;
        return PdfWord();
    };
    const PdfWord nazwisko = slowo(QStringLiteral("Żółkiewska"));
    // Card 2 is slot k = 1 in the right column, which starts at 105 mm. The name field runs from
    // 175.4 to 198.8 mm across and 49.2 to 56.3 mm down, widened by 0.1 mm on each side.
    const QRectF pole = QRectF(105 + 70.4, 10 + 39.2, 95 - 1.2 - 70.4, 7.1).adjusted(-0.1, -0.1, 0.1, 0.1);
    QVERIFY2(pole.contains(nazwisko.mm), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(nazwisko.mm.left()).arg(nazwisko.mm.top()).arg(nazwisko.mm.right()).arg(nazwisko.mm.bottom())));
    // Only card 17 lies in the right column, so a word 7 right of 161 mm is its code.
    QVERIFY(std::any_of(slowa.begin(), slowa.end(), [](const PdfWord &s) { return s.text == QLatin1String("7") && s.mm.left() > 105 + 56; }));

    // The command after an option's value draws as well.
    QVERIFY(QFile::remove(pdf));
    // --lang and its value come before the command, which must still be found and run.
    w = cli({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("cards"), nowy, QStringLiteral("--pdf"), pdf,
             QStringLiteral("--all")});
    QVERIFY2(w.status == 0, qPrintable(w.err));
    QCOMPARE(pdfPages(pdf), 3);

    // Nothing changed: said, and no file.
    QVERIFY(QFile::remove(pdf));
    // Comparing a file with itself finds no changed code: exit status 0, a note on stderr and no
    // PDF.
    w = cli({QStringLiteral("cards"), stary, QStringLiteral("--pdf"), pdf, QStringLiteral("--changed-since"), stary});
    QCOMPARE(w.status, 0);
    QVERIFY(w.err.contains(QStringLiteral("No code differs from")));
    QVERIFY(!QFile::exists(pdf));
}

void tst_cli_lokale::longAddressStaysInItsField()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString f = ustawienia(QStringLiteral("adres.qor"), 1, 12, QStringLiteral("Wymiana kodów, grudzień"));
    Mieszkancy m;
    m.Nazwisko[2] = QStringLiteral("Kowalczyk");
    QVERIFY(Zapisz_Mieszkancow(f, m).ok);
    const QString adres = QStringLiteral("UL. KSIĘCIA JÓZEFA PONIATOWSKIEGO 123/45");
    const QStringList slowaAdresu = adres.split(QLatin1Char(' '));

    // The code list's header: every word, inside the 84.9 mm field at 93.1 from the 8 mm margin.
    const QString kody = plik(QStringLiteral("adres-kody.pdf"));
    QCOMPARE(cli({QStringLiteral("cards"), f, QStringLiteral("--pdf"), kody, QStringLiteral("--codes"), QStringLiteral("--address"), adres}).status, 0);
    QList<PdfWord> slowa = pdfWords(kody);
    // A tenth of a millimetre either side for rounding; the header band runs 10 to 20.1.
    const QRectF pole(8 + 93.1 - 0.1, 10, 84.9 + 0.2, 10.1);
    QStringList wPolu;
    for (const PdfWord &s : slowa)
        if (pole.contains(s.mm))
            wPolu.append(s.text);
    // Exact equality means every address word is inside the field, in order, and no other word
    // shares it.
    QCOMPARE(wPolu, slowaAdresu);
    // The footer: the day and the description; the residents' column below the fold.
    const QString dzis = QDate::currentDate().toString(Qt::ISODate);
    const auto naDole = [&](const QString &t) {
        return std::any_of(slowa.begin(), slowa.end(), [&](const PdfWord &s) { return s.text == t && s.mm.top() > 280; });
    };
    QVERIFY(naDole(dzis));
    QVERIFY(naDole(QStringLiteral("grudzień")));
    // The residents' column shows on the code list without --names.
    QVERIFY(std::any_of(slowa.begin(), slowa.end(), [](const PdfWord &s) { return s.text == QLatin1String("Kowalczyk") && s.mm.top() > 157; }));

    // Each card's address line, inside the card from 3.2 mm to 3.2 mm short of its right edge.
    const QString karty = plik(QStringLiteral("adres-karty.pdf"));
    QCOMPARE(cli({QStringLiteral("cards"), f, QStringLiteral("--pdf"), karty, QStringLiteral("--address"), adres}).status, 0);
    slowa = pdfWords(karty);
    for (int k = 0; k < 10; ++k) {
        // For k = 1 the line spans x 108.1 to 196.9 mm and y 57 to 64.5 mm: 3.2 mm inside each
        // side of the card, 47 mm down, with 0.1 mm slack on each side.
        const QRectF linia(10 + (k % 2) * 95 + 3.2 - 0.1, 10 + (k / 2) * 55 + 47.0, 95 - 6.4 + 0.2, 7.5);
        QStringList w;
        for (const PdfWord &s : slowa)
            if (linia.contains(s.mm))
                w.append(s.text);
        QCOMPARE(w, QStringList{"Address:"} + slowaAdresu);
    }
}

// Runs the suite without a GUI application object; the child process draws the PDFs.
QTEST_GUILESS_MAIN(tst_cli_lokale)
#include "tst_cli_lokale.moc"
