/*
 * Drives the main window through its test fixture to check the settings-file, name-card, CSV and
 * code-table paths end to end. init builds a fresh window and a temporary directory for each test.
 * It also installs a file-dialog answerer that pops the next path queued in odpowiedzi, so a test
 * queues its paths before triggering an action. Dialogs do not run modally: each test sets a modal
 * runner that receives the dialog and acts on it, and cleanup resets these hooks before the window
 * goes. Results are read from the tab's values, the written bytes, the preview sheet, and the
 * pixels and tooltips of the code grid.
 */
#include "lang/Teksty_WJ.h"
#include "model/Mieszkancy.h"
#include "model/Plik_Ustawien.h"
#include "print/Arkusze.h"
#include "support/MainWindowFixture.h"
#include "support/PdfWords.h"
#include "support/RecordingDevice.h"
#include "support/Zakladka_Tekstem.h"
#include "ui/Drukowanie_Tekstu.h"
#include "ui/Klawisze_Dostepu.h"
#include "ui/Unit_Import_CSV.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "ui/Unit_Wizytowki.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolTip>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include "support/Pliki_Testowe.h"

// Handing a building over in the window: residents kept beside the settings file, every
// card in one go from the name-card dialog.
class tst_lokale_okno : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void residentsTravelWithTheSettingsFile();
    void everyCardAndTheChangedOnes();
    void uncheckedBoxLeavesTheSheetAsItWas();
    void csvThroughTheFileMenu();
    void codeTableDialogCountsWeakAndShared();
    void gridMarksWeakAndSharedCodes_data();
    void gridMarksWeakAndSharedCodes();

private:
    // Rebuilt in init and reset in cleanup, so each test starts from a new window; it is reset
    // only after the answerers are cleared.
    std::unique_ptr<MainWindowFixture> f;
    // A fresh temporary directory per test; plik() resolves names inside it, so files left by one
    // test are not seen by the next.
    std::unique_ptr<QTemporaryDir> dir;
    QStringList odpowiedzi; // the file dialog's answers, in turn
    SettingsTab &tab() { return f->window->Zakladka(); }
    QString plik(const QString &n) const { return dir->filePath(n); }
    void otworzKarty(std::function<void(TForm_Wizytowki &)> akcja);
    // Sets the surname of apartment n by copying the whole residents record, changing one entry
    // and handing it back through Ustaw_Mieszkancow, so the change goes through the tab's own
    // setter; n indexes Nazwisko directly, so apartment 17 is element 17.
    void nazwisko(int n, const QString &t)
    {
        Mieszkancy m = tab().Wartosci().Lokatorzy;
        m.Nazwisko[size_t(n)] = t;
        tab().Ustaw_Mieszkancow(m);
    }
    const Mieszkancy &lokatorzy() { return tab().Wartosci().Lokatorzy; }
    // An item of the File menu, as the user reaches it: Alt and the menu's letter, then a
    // click on the item.
    void kliknijWMenuPlik(QAction *a);
};

namespace {
// Finds a named child control of type T in a dialog; a missing name stops the whole run through
// qFatal instead of returning null, so callers use the pointer unchecked.
template<class T> T *w(QWidget &d, const char *name)
{
    T *x = d.findChild<T *>(QLatin1String(name));
    if (!x)
        qFatal("no control %s", name);
    return x;
}

// Lists the numbers of the non-empty cards, page by page in card order, for as many pages as
// Liczba_Stron reports; when strony is empty, a.wizytowki is read for every page index instead of
// strony[s].
QStringList numery(const Arkusz &a)
{
    QStringList n;
    for (int s = 0; s < Liczba_Stron(a); ++s)
        for (const Wizytowka &k : (a.strony.isEmpty() ? a.wizytowki : a.strony.at(s)).Karty)
            if (!k.Pusta)
                n << k.Numer;
    return n;
}
} // namespace

// Each test gets a new directory, a shown window and an empty answer queue. The answerer ignores
// the dialog's arguments and returns the next queued path, or an empty string once the queue is
// empty.
void tst_lokale_okno::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    f = std::make_unique<MainWindowFixture>();
    f->window->show();
    odpowiedzi.clear();
    TForm_Main::setFileDialogAnswerer([this](bool, const QString &, const QString &, const QString &) {
        return odpowiedzi.isEmpty() ? QString() : odpowiedzi.takeFirst();
    });
}

// The answerers and modal runners are class-level hooks set through static calls, and the lambdas
// put in them capture references to a test's locals, which are gone once that test returns; so
// every hook is cleared before the fixture is destroyed.
void tst_lokale_okno::cleanup()
{
    TForm_Main::setFileDialogAnswerer({});
    TForm_Import_CSV::setModalRunner({});
    TForm_Tabela_Kodow::setModalRunner({});
    TForm_Wizytowki::setModalRunner({});
    TForm_Wizytowki::setPdfDialogAnswerer({});
    setPrintDialogAnswerer({});
    f.reset();
}

// Installs a runner that records the dialog opened and hands it to akcja, then clicks the main
// window's prepare-cards button; the QVERIFY fails the test if the click opened nothing. Each call
// replaces the previous runner.
void tst_lokale_okno::otworzKarty(std::function<void(TForm_Wizytowki &)> akcja)
{
    bool otwarty = false;
    TForm_Wizytowki::setModalRunner([&](TForm_Wizytowki &d) {
        otwarty = true;
        akcja(d);
    });
    QTest::mouseClick(f->window->findChild<QPushButton *>(QStringLiteral("D1_BitBtn_Przygotuj_wizytowki")), Qt::LeftButton);
    QVERIFY(otwarty);
}

// Opens the first menu of the menu bar by Alt plus the character after '&' in its title, waits
// until it shows, clicks the centre of the action's rectangle, then waits until it closes. The
// window must be active or the key press does not reach the menu. Example: a title "&File" gives
// 'F' after upper-casing; a title with no '&' gives indexOf -1, so its first character is used.
void tst_lokale_okno::kliknijWMenuPlik(QAction *a)
{
    TForm_Main &okno = *f->window;
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QMenu *menu = okno.menuBar()->actions().first()->menu();
    const QString tytul = menu->menuAction()->text();
    const QChar litera = tytul.at(tytul.indexOf(QLatin1Char('&')) + 1);
    QTest::keyClick(&okno, Qt::Key(litera.toUpper().unicode()), Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Writes a settings file for apartments 1 to 8 and a residents list at the path Plik_Mieszkancow
// derives from it, then opens the settings through the File action; the residents must come along,
// and a quoted note keeps its semicolon.
void tst_lokale_okno::residentsTravelWithTheSettingsFile()
{
    TForm_Main &okno = *f->window;
    const QString blok = plik(QStringLiteral("blok.qor"));
    Dane_Podstawowe d;
    d.Ustaw_Zacisk_Od(1);
    d.Ustaw_Zacisk_Do(8);
    QFile q(blok);
    QVERIFY(q.open(QIODevice::WriteOnly));
    q.write(Plik_Ustawien::Zbuduj(d, QStringLiteral("Blok")));
    q.close();
    const QByteArray lista("\xEF\xBB\xBF" "Lokal;Mieszkaniec;Uwagi\r\n2;Ewa Łoś;\"klucz; piwnica\"\r\n");
    QFile m(Plik_Mieszkancow(blok));
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.write(lista);
    m.close();

    // The queued path answers the open dialog the action shows.
    odpowiedzi << blok;
    okno.Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(lokatorzy().Nazwisko[2], QStringLiteral("Ewa Łoś"));
    QCOMPARE(lokatorzy().Uwagi[2], QStringLiteral("klucz; piwnica"));

    // Saved under another name: the settings file as before, the residents beside it.
    odpowiedzi << plik(QStringLiteral("kopia"));
    okno.Action_Plik_Zapisz_jako_ustawienia->trigger();
    // The bare name gets the .qor extension added; the settings file has the exact size asserted,
    // and the residents are copied byte for byte to kopia.mieszkancy.csv.
    QCOMPARE(Bajty_Pliku(plik(QStringLiteral("kopia.qor"))).size(), 591);
    QCOMPARE(Bajty_Pliku(plik(QStringLiteral("kopia.mieszkancy.csv"))), lista);
    // Saving under a new name leaves the original residents file untouched.
    QCOMPARE(Bajty_Pliku(Plik_Mieszkancow(blok)), lista);

    // New settings forget them; opening the copy brings them back.
    okno.Action_Plik_Nowe_ustawienia->trigger();
    QVERIFY(lokatorzy().puste());
    odpowiedzi << plik(QStringLiteral("kopia.qor"));
    okno.Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(lokatorzy().Nazwisko[2], QStringLiteral("Ewa Łoś"));
}

void tst_lokale_okno::everyCardAndTheChangedOnes()
{
    // 23 served apartments, shift 0; the old file differs in apartments 4 and 17.
    Ustaw_Parametr_Tekstem(tab(), 1, QStringLiteral("1"));
    Ustaw_Parametr_Tekstem(tab(), 2, QStringLiteral("23"));
    Ustaw_Parametr_Tekstem(tab(), 3, QStringLiteral("0"));
    nazwisko(17, QStringLiteral("Żółkiewska"));
    Dane_Podstawowe stare;
    // The old file starts from the tab's own gathered image, so only the two codes set next differ
    // from what the window holds.
    QVERIFY(tab().D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(stare));
    stare.Ustaw_Kod_Lokalu(4, 4444);
    stare.Ustaw_Kod_Lokalu(17, 7);
    const QString stary = plik(QStringLiteral("stary.qor"));
    QFile q(stary);
    QVERIFY(q.open(QIODevice::WriteOnly));
    q.write(Plik_Ustawien::Zbuduj(stare, QString()));
    q.close();

    const QString wydruk = plik(QStringLiteral("wydruk.pdf"));
    QList<int> strony;
    // Records the page range of each print dialog shown and sends the output to a PDF file instead
    // of a printer; returning true accepts the dialog.
    setPrintDialogAnswerer([&](QPrinter &p) {
        strony << p.fromPage() << p.toPage();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(wydruk);
        return true;
    });
    QString pdf;
    // Reads pdf when it is called, so setting pdf later inside the dialog picks the save target.
    TForm_Wizytowki::setPdfDialogAnswerer([&](const QString &, const QString &, const QString &) { return pdf; });

    otworzKarty([&](TForm_Wizytowki &d) {
        QStringList wszystkie;
        for (int n = 1; n <= 23; ++n)
            wszystkie << QString::number(n);
        QTest::mouseClick(w<QPushButton>(d, "Button_Wszystkie_Wizytowki"), Qt::LeftButton);
        // With ten cards to a page, 23 apartments fill pages of 10, 10 and 3 cards, so index 3 of
        // the third page is the first empty card.
        QCOMPARE(Liczba_Stron(d.Arkusz_Podgladu()), 3);
        QCOMPARE(numery(d.Arkusz_Podgladu()), wszystkie);
        QCOMPARE(d.Arkusz_Podgladu().strony.at(2).Karty[3].Pusta, true);

        // One print job of three pages.
        QTest::mouseClick(w<QPushButton>(d, "Button2"), Qt::LeftButton);
        // One element pair proves the print dialog was shown once, for pages 1 to 3.
        QCOMPARE(strony, (QList<int>{1, 3}));
        // The written PDF's page count is checked only where the pdfinfo tool is installed.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(wydruk), 3);

        // Ticking the box puts the resident on apartment 17's card, and only there.
        QCheckBox *nazwiska = w<QCheckBox>(d, "CheckBox_Mieszkancy");
        // Clicks 8 pixels from the left edge at mid-height rather than at the widget's centre.
        QTest::mouseClick(nazwiska, Qt::LeftButton, {}, QPoint(8, nazwiska->height() / 2));
        QVERIFY(nazwiska->isChecked());
        // Apartment 17 is the seventh card of the second page (17 = 10 + 7, index 6); apartment 16
        // at index 5 has no resident, so the name goes to one card only.
        QCOMPARE(d.Arkusz_Podgladu().strony.at(1).Karty[6].Mieszkaniec, QStringLiteral("Żółkiewska"));
        QCOMPARE(d.Arkusz_Podgladu().strony.at(1).Karty[5].Mieszkaniec, QString());

        // The changed ones, from the file chosen in the open dialog.
        odpowiedzi << stary;
        QTest::mouseClick(w<QPushButton>(d, "Button_Zmienione_Od_Pliku"), Qt::LeftButton);
        // Only the apartments whose code differs from the file stay on the sheet.
        QCOMPARE(numery(d.Arkusz_Podgladu()), (QStringList{"4", "17"}));
        pdf = plik(QStringLiteral("zmienione.pdf"));
        QTest::mouseClick(w<QPushButton>(d, "Button_Zapisz_PDF"), Qt::LeftButton);
        // The resident's name is looked for among the PDF's words only where pdftotext is
        // installed; on failure the words found are printed.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QList<PdfWord> slowa = pdfWords(pdf);
            QStringList t;
            for (const PdfWord &s : slowa)
                t << s.text;
            QVERIFY2(t.contains(QStringLiteral("Żółkiewska")), qPrintable(t.join(QLatin1Char(' '))));
        }

        // Compared with itself nothing changed: said, and the sheet stays.
        f->messages.clear();
        // A file built from the window's current image compares equal to it: message WJ(1155)
        // names the file with native separators, and the earlier selection of 4 and 17 stays
        // instead of being cleared.
        Dane_Podstawowe obecne;
        QVERIFY(tab().D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(obecne));
        QFile t(plik(QStringLiteral("ten.qor")));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(Plik_Ustawien::Zbuduj(obecne, QString()));
        t.close();
        // Assigning replaces anything left in the queue, so this dialog gets ten.qor.
        odpowiedzi = QStringList{t.fileName()};
        QTest::mouseClick(w<QPushButton>(d, "Button_Zmienione_Od_Pliku"), Qt::LeftButton);
        QCOMPARE(f->messages.texts(), QStringList{WJ(1155).arg(QDir::toNativeSeparators(t.fileName()))});
        QCOMPARE(numery(d.Arkusz_Podgladu()), (QStringList{"4", "17"}));

        // The ten from the first address again: one page.
        QTest::mouseClick(w<QPushButton>(d, "D1_Button_Przygotuj_wizytowki"), Qt::LeftButton);
        QCOMPARE(Liczba_Stron(d.Arkusz_Podgladu()), 1);
    });
}

// Draws the card sheet onto a recording device and turns every text and shape into a string with
// its position to two decimals, so a moved or added element shows as a differing string. With the
// box unticked, the sheet with residents named must draw exactly like the one made before any
// resident existed; ticked, the only difference must be the names.
void tst_lokale_okno::uncheckedBoxLeavesTheSheetAsItWas()
{
    Ustaw_Parametr_Tekstem(tab(), 1, QStringLiteral("1"));
    Ustaw_Parametr_Tekstem(tab(), 2, QStringLiteral("12"));
    // Texts become "text x y pt" and shapes "kind x y", in drawing order; QCOMPARE on the lists
    // therefore also checks that order.
    const auto rysuj = [](const Arkusz_Wizytowek &a) {
        RecordingDevice r;
        QPainter p(&r);
        Ustaw_Milimetry(p, QRectF(0, 0, r.width(), r.height()));
        Rysuj_Arkusz_Wizytowek(p, a);
        p.end();
        QStringList t;
        for (const auto &x : r.texts)
            t << QStringLiteral("%1 %2 %3 %4").arg(x.text).arg(x.box.x(), 0, 'f', 2).arg(x.box.y(), 0, 'f', 2).arg(x.pt);
        for (const auto &s : r.shapes)
            t << QStringLiteral("%1 %2 %3").arg(int(s.kind)).arg(s.box.x(), 0, 'f', 2).arg(s.box.y(), 0, 'f', 2);
        return t;
    };
    Arkusz_Wizytowek bez, z;
    // Captured before any resident has a name.
    otworzKarty([&](TForm_Wizytowki &d) { bez = d.Wizytowki(); });
    for (int n = 1; n <= 12; ++n)
        nazwisko(n, QStringLiteral("Mieszkaniec %1").arg(n));
    otworzKarty([&](TForm_Wizytowki &d) {
        QVERIFY(!w<QCheckBox>(d, "CheckBox_Mieszkancy")->isChecked());
        z = d.Wizytowki();
    });
    QCOMPARE(rysuj(z), rysuj(bez));
    // Ticked, the names are all that is added, each in its own field.
    otworzKarty([&](TForm_Wizytowki &d) {
        QCheckBox *c = w<QCheckBox>(d, "CheckBox_Mieszkancy");
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        z = d.Wizytowki();
    });
    // removeOne takes away one match for each baseline string, so what remains are exactly the
    // strings the ticked drawing added.
    QStringList dodane = rysuj(z);
    for (const QString &s : rysuj(bez))
        dodane.removeOne(s);
    // Ten texts are added, one for each card field k = 0 to 9 checked below.
    QCOMPARE(dodane.size(), 10);
    RecordingDevice r;
    QPainter p(&r);
    Ustaw_Milimetry(p, QRectF(0, 0, r.width(), r.height()));
    Rysuj_Arkusz_Wizytowek(p, z);
    p.end();
    for (int k = 0; k < 10; ++k) {
        const auto *t = r.find(QStringLiteral("Mieszkaniec %1").arg(k + 1));
        QVERIFY(t);
        // Each name must lie wholly inside field k, and no other text may touch that field, nor
        // any shape except rectangles at least 90 wide.
        QVERIFY(Pole_Mieszkanca_Wizytowki(k).contains(t->box));
        // Nothing else of the card stands in the name's field.
        for (const auto &x : r.texts)
            if (x.text != t->text)
                QVERIFY2(!Pole_Mieszkanca_Wizytowki(k).intersects(x.box), qPrintable(x.text));
        for (const auto &s : r.shapes)
            if (s.kind != RecordingDevice::Shape::Rect || s.box.width() < 90)
                QVERIFY(!Pole_Mieszkanca_Wizytowki(k).intersects(s.box));
    }
}

// Exports the three served apartments to CSV through the real menu, then imports a file whose rows
// each exercise one rule. It checks the preview, that cancel changes nothing, and that apply makes
// one change which undo and redo take back and restore whole.
void tst_lokale_okno::csvThroughTheFileMenu()
{
    TForm_Main &okno = *f->window;
    Ustaw_Parametr_Tekstem(tab(), 1, QStringLiteral("1"));
    Ustaw_Parametr_Tekstem(tab(), 2, QStringLiteral("3"));
    Ustaw_Kod_Tekstem(tab(), 1, QStringLiteral("0042"));
    Ustaw_Kod_Tekstem(tab(), 2, QStringLiteral("1357"));
    Ustaw_Kod_Tekstem(tab(), 3, QStringLiteral("2468"));
    for (int n = 1; n <= 3; ++n)
        for (int a = 0; a < 3; ++a)
            Ustaw_Dzwonek_Tekstem(tab(), n, a, QStringLiteral("  1"));
    nazwisko(2, QStringLiteral("Łoś"));

    // Out: the served apartments, English headers in English.
    odpowiedzi << plik(QStringLiteral("lokale.csv"));
    kliknijWMenuPlik(okno.Action_Plik_Eksport_CSV);
    // Headers come out in the interface language, codes as ="0042" so the leading zeros are kept,
    // fields split by ';' and lines ended with CRLF.
    QCOMPARE(Bajty_Pliku(plik(QStringLiteral("lokale.csv"))),
             QByteArray("\xEF\xBB\xBF" "Apartment;Code;Per;L-s;OpI;Resident;Note\r\n"
                        "1;=\"0042\";1;1;1;;\r\n2;=\"1357\";1;1;1;\xC5\x81o\xC5\x9B;\r\n3;=\"2468\";1;1;1;;\r\n"));

    // In: a preview of every change and of every refused row with its reason.
    const QString wejscie = plik(QStringLiteral("nowe.csv"));
    QFile c(wejscie);
    QVERIFY(c.open(QIODevice::WriteOnly));
    // Comma-separated with LF line ends, header as row 1. Row 2 changes apartment 1 (code 7, Pod
    // 0, name Nowak). Rows 3 to 7 are each refused: 9 is outside 1-3, 12b4 is not digits, 70 is no
    // apartment, apartment 1 comes again, and ringing is x.
    c.write("Lokal,Kod,Pod,Mieszkaniec\n1,7,0,Nowak\n9,1111,0,X\n3,12b4,0,Y\n70,5555,1,Z\n1,8,1,Kowal\n2,1357,x,W\n");
    c.close();
    const Ustawienia przed = tab().Wartosci();
    QList<Ustawienia> poprzednie; // every change of the working copy, by its value before
    // Stays connected for the rest of the test, so every later emission is counted.
    connect(&tab(), &SettingsTab::zmienione, this, [&](const Ustawienia &u) { poprzednie << u; });
    QStringList zmiany, odrzucone;
    QString podsumowanie;
    bool zastosuj = false;
    // One runner serves all three imports: it reads the summary and both lists, checks the tab is
    // untouched while the preview is up, then presses apply or cancel as zastosuj says.
    TForm_Import_CSV::setModalRunner([&](TForm_Import_CSV &d) {
        QVERIFY(d.isVisible());
        QVERIFY(d.isModal());
        podsumowanie = d.Label_Podsumowanie->text();
        zmiany.clear();
        odrzucone.clear();
        for (int i = 0; i < d.Lista_Zmian->count(); ++i)
            zmiany << d.Lista_Zmian->item(i)->text();
        for (int i = 0; i < d.Lista_Odrzuconych->count(); ++i)
            odrzucone << d.Lista_Odrzuconych->item(i)->text();
        // Nothing has changed while the preview is open.
        QVERIFY(tab().Wartosci() == przed);
        QTest::mouseClick(zastosuj ? d.Button_Zastosuj : d.Button_Anuluj, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    odpowiedzi << wejscie;
    kliknijWMenuPlik(okno.Action_Plik_Import_CSV);
    // Three changes for row 2, with Pod going to the OpI column, and five refused rows numbered
    // from the file's header line.
    QCOMPARE(podsumowanie, QStringLiteral("Changes: 3, rejected rows: 5"));
    QCOMPARE(zmiany, (QStringList{"Apartment 1, Code: 0042 → 0007", "Apartment 1, OpI: 1 → 0",
                                  "Apartment 1, Resident: \"\" → \"Nowak\""}));
    QCOMPARE(odrzucone, (QStringList{"Row 3: apartment outside the served range 1-3", "Row 4: bad code",
                                     "Row 5: unknown apartment", "Row 6: duplicate row of apartment 1",
                                     "Row 7: bad ringing value (0 or 1)"}));
    // Cancel: nothing changed at all.
    QVERIFY(tab().Wartosci() == przed);
    QVERIFY(poprzednie.isEmpty());

    // Apply: the codes, the ringing and the residents as one change of the working copy.
    zastosuj = true;
    odpowiedzi << wejscie;
    kliknijWMenuPlik(okno.Action_Plik_Import_CSV);
    QCOMPARE(Kod_Tekst(tab(), 1), QStringLiteral("0007"));
    // Pod 0 cleared ringing column 2 only; column 0 keeps its 1.
    QCOMPARE(Dzwonek_Tekst(tab(), 1, 2), QStringLiteral("  0"));
    QCOMPARE(Dzwonek_Tekst(tab(), 1, 0), QStringLiteral("  1"));
    QCOMPARE(lokatorzy().Nazwisko[1], QStringLiteral("Nowak"));
    QCOMPARE(Kod_Tekst(tab(), 2), QStringLiteral("1357"));
    QCOMPARE(Kod_Tekst(tab(), 3), QStringLiteral("2468"));
    QCOMPARE(lokatorzy().Nazwisko[2], QStringLiteral("Łoś"));
    // Apply emits zmienione exactly once, carrying the values from before the import.
    QCOMPARE(poprzednie.size(), 1);
    QVERIFY(poprzednie.first() == przed);
    // The grid shows the new code.
    QTableView *kody = okno.D1_StringGrid_Kody_Lokali;
    QCOMPARE(kody->model()->index(1, 2).data().toString(), QStringLiteral("0007"));
    // One undo step, named after the import, takes back codes, ringing and names at once.
    const Ustawienia po = tab().Wartosci();
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(okno.Action_Edycja_Cofnij->text()), QStringLiteral("Undo: CSV import"));
    // Ctrl+Z and Ctrl+Y are sent to the window, so the shortcuts are checked, not just the
    // actions.
    QTest::keyClick(&okno, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(tab().Wartosci() == przed);
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(okno.Action_Edycja_Ponow->text()), QStringLiteral("Redo: CSV import"));
    QTest::keyClick(&okno, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(tab().Wartosci() == po);

    // A file without an apartment column: said, no preview.
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write("Code;Name\r\n1;2\r\n");
    c.close();
    podsumowanie.clear();
    f->messages.clear();
    odpowiedzi << wejscie;
    kliknijWMenuPlik(okno.Action_Plik_Import_CSV);
    QVERIFY(podsumowanie.isEmpty());
    // Without an apartment column the preview never runs, so podsumowanie stays empty and only
    // message WJ(1140) is shown.
    QCOMPARE(f->messages.texts(), QStringList{WJ(1140)});
}

// Opens the code-table dialog from the main window in code mode and checks its remark label
// against a count made here. The button that moves to the next table without remarks must land on
// the first later clean table and leave the codes ungenerated.
void tst_lokale_okno::codeTableDialogCountsWeakAndShared()
{
    TForm_Main &okno = *f->window;
    okno.Tryb_Kody = true;
    okno.Wybor_Urzadzenia(1, false);
    // Judged from the codes of a table, as the rule is written: 0000, four equal digits, a
    // straight run up or down; shared when another apartment of the 64 has it too.
    const auto uwagi = [](int n) {
        const QStringList k = Generuj_Kody_Tabeli(n).mid(0, 64);
        int slabe = 0, wspolne = 0;
        for (const QString &c : k) {
            // Runs are substring tests: "4567" lies in "0123456789" and "3210" in "9876543210";
            // QString(4, c[0]) builds e.g. "7777". A code held twice adds 1 to wspolne for each
            // copy, so it counts 2.
            slabe += QStringLiteral("0123456789").contains(c) || QStringLiteral("9876543210").contains(c) || c == QString(4, c[0]);
            wspolne += k.count(c) > 1;
        }
        return slabe == 0 && wspolne == 0 ? QStringLiteral("No weak and no shared codes")
                                          : QStringLiteral("Weak codes: %1, shared codes: %2").arg(slabe).arg(wspolne);
    };
    bool otwarty = false;
    TForm_Tabela_Kodow::setModalRunner([&](TForm_Tabela_Kodow &d) {
        otwarty = true;
        QCOMPARE(d.Label_Uwagi_Tabeli->text(), uwagi(0));
        QComboBox *numer = d.D1_ComboBox_Nr_Tabeli_Kodow;
        numer->setFocus();
        QTest::keyClicks(numer, QStringLiteral("1234"));
        // Typing "1234" into the focused combo must select index 1234.
        QCOMPARE(numer->currentIndex(), 1234);
        QCOMPARE(d.Label_Uwagi_Tabeli->text(), uwagi(1234));
        QVERIFY(d.Label_Uwagi_Tabeli->text().startsWith(QStringLiteral("Weak codes: ")));
        QTest::mouseClick(d.Button_Nastepna_Bez_Uwag, Qt::LeftButton);
        const int n = numer->currentIndex();
        QVERIFY(n > 1234);
        QCOMPARE(d.Label_Uwagi_Tabeli->text(), QStringLiteral("No weak and no shared codes"));
        // Every table between 1235 and the landing one must have a remark, so no clean table was
        // skipped.
        for (int m = 1235; m < n; ++m)
            QVERIFY(uwagi(m) != QStringLiteral("No weak and no shared codes"));
        // Only the choice moved: the codes wait for generate.
        QVERIFY(!d.Czy_Wygenerowano());
    });
    QTest::mouseClick(okno.D1_BitBtn_Generuj_tabele_kodow, Qt::LeftButton);
    QVERIFY(otwarty);
}

void tst_lokale_okno::gridMarksWeakAndSharedCodes_data()
{
    // Apartments 1 to 10 served, each with a code of its own that is neither weak nor
    // shared; a row changes some of them and says what cells 3 and 7 show.
    QTest::addColumn<QList<int>>("zmiany"); // apartment, code, apartment, code ...
    QTest::addColumn<QString>("podpowiedz3");
    QTest::addColumn<QString>("podpowiedz7");
    // With no changes, neither cell has a tooltip or a mark.
    QTest::newRow("none") << QList<int>{} << QString() << QString();
    QTest::newRow("0000") << QList<int>{3, 0} << "Apartment 3: code 0000 is weak (four equal digits)." << QString();
    QTest::newRow("7777") << QList<int>{3, 7777} << "Apartment 3: code 7777 is weak (four equal digits)." << QString();
    QTest::newRow("run up") << QList<int>{3, 4567} << "Apartment 3: code 4567 is weak (digits in a straight run up)."
                            << QString();
    QTest::newRow("run down") << QList<int>{7, 3210} << QString()
                              << "Apartment 7: code 3210 is weak (digits in a straight run down).";
    QTest::newRow("not a run") << QList<int>{3, 1243} << QString() << QString();
    // Sharing is reported on both apartments, each naming the other.
    QTest::newRow("shared") << QList<int>{3, 5830, 7, 5830}
                            << "Apartment 3: code 5830 is also the code of apartment 7."
                            << "Apartment 7: code 5830 is also the code of apartment 3.";
    // Both remarks on one cell are joined by a space, the weak one first.
    QTest::newRow("weak and shared")
        << QList<int>{3, 9999, 7, 9999}
        << "Apartment 3: code 9999 is weak (four equal digits). Apartment 3: code 9999 is also the code of apartment 7."
        << "Apartment 7: code 9999 is weak (four equal digits). Apartment 7: code 9999 is also the code of apartment 3.";
    // Apartment 40 is not served: the same code there is not shared.
    QTest::newRow("shared with an unserved one") << QList<int>{3, 5830, 40, 5830} << QString() << QString();
}

// Sets apartments 1 to 10 served with 64 distinct clean codes and applies the row's pairs. For
// apartments 3, 7 and 5 it then reads each cell's tooltip and looks for dark pixels in the cell's
// top-right corner of a screenshot; apartment 5 is never changed.
void tst_lokale_okno::gridMarksWeakAndSharedCodes()
{
    QFETCH(QList<int>, zmiany);
    QFETCH(QString, podpowiedz3);
    QFETCH(QString, podpowiedz7);
    TForm_Main &okno = *f->window;
    Ustawienia u = tab().Wartosci();
    u.Zacisk_Od = 1;
    u.Zacisk_Do = 10;
    for (int n = 1; n <= 64; ++n)
        u.Kod(n) = 2000 + 13 * n; // 2013 ... 2832: no run, no equal digits, none twice
    // Values are taken in pairs; an odd trailing value is ignored.
    for (int i = 0; i + 1 < zmiany.size(); i += 2)
        u.Kod(zmiany[i]) = zmiany[i + 1];
    tab().Ustaw(u);

    QTableView *v = okno.D1_StringGrid_Kody_Lokali;
    okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // The viewport is grabbed once, before any tooltip event, after Ustaw has repainted the grid.
    const QImage obraz = v->viewport()->grab().toImage();
    // The cell of apartment n as the grid shows it: its tooltip, and whether a mark stands
    // in its top right corner, where the code's digits never reach.
    const auto komorka = [&](int n, QString &podpowiedz) {
        const QModelIndex i = v->model()->index(SettingsTab::Wiersz_Lokalu(n), SettingsTab::Kolumna_Kodu(n));
        const QRect r = v->visualRect(i);
        // A real tooltip event goes to the viewport, so the tooltip shown can be compared with the
        // model's ToolTipRole text.
        QHelpEvent e(QEvent::ToolTip, r.center(), v->viewport()->mapToGlobal(r.center()));
        QCoreApplication::sendEvent(v->viewport(), &e);
        podpowiedz = v->indexAt(r.center()).data(Qt::ToolTipRole).toString();
        if (!podpowiedz.isEmpty())
            [&] { QCOMPARE(QToolTip::text(), podpowiedz); }();
        // Background is taken just inside the bottom-right corner; over the 4 by 3 pixels at the
        // top right, a pixel counts as a mark when it differs from it and has lightness under 100.
        const QColor tlo = obraz.pixelColor(r.right() - 1, r.bottom() - 1);
        int ciemne = 0;
        for (int x = r.right() - 3; x <= r.right(); ++x)
            for (int y = r.top(); y <= r.top() + 2; ++y)
                ciemne += obraz.pixelColor(x, y) != tlo && obraz.pixelColor(x, y).lightness() < 100;
        return ciemne > 0;
    };
    QString p3, p7, p5;
    const bool znak3 = komorka(3, p3), znak7 = komorka(7, p7), znak5 = komorka(5, p5);
    QCOMPARE(p3, podpowiedz3);
    QCOMPARE(p7, podpowiedz7);
    // A cell carries a mark exactly when it has a tooltip.
    QCOMPARE(znak3, !podpowiedz3.isEmpty());
    QCOMPARE(znak7, !podpowiedz7.isEmpty());
    QVERIFY(!znak5);
    QCOMPARE(p5, QString());
    QToolTip::hideText();
}

QTEST_MAIN(tst_lokale_okno)
#include "tst_lokale_okno.moc"
