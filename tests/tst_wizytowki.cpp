/*
 * Drives the name-card dialog end to end: each test opens it with the main window's button, and a
 * modal-runner hook set in otworz runs the test's checks while the dialog is visible. init types
 * settings into the main window's tab, and the dialog must take them up again on every showing.
 * The print and PDF file dialogs are replaced by answerer hooks that record what they were asked
 * and decide the outcome. cleanup clears every hook before the fixture is destroyed, so no lambda
 * that captures a finished test's locals by reference is called again.
 */
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "support/MainWindowFixture.h"
#include "support/PdfWords.h"
#include "ui/Drukowanie_Tekstu.h"
#include "ui/Unit_Wizytowki.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

// The name-card dialog driven through its own buttons and fields, opened from the main
// window's button, with the print and PDF dialogs answered by the test.
class tst_wizytowki : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showingTakesTheSettingsAfresh();
    void liveUpdatesFollowTheSheetShown();
    void zoomAndFit();
    void printing();
    void pdfFile();

private:
    // Recreated in init for every test, so each test starts from a fresh main window holding the
    // settings init types in.
    std::unique_ptr<MainWindowFixture> f;
    // A fresh temporary folder per test; printing and pdfFile write into it and check that failed
    // attempts leave no file there.
    std::unique_ptr<QTemporaryDir> dir;
    // Opens the dialog with the main window's button; akcja runs while it is open.
    void otworz(std::function<void(TForm_Wizytowki &)> akcja);
    // The main window's settings tab, edited as text by init and showingTakesTheSettingsAfresh to
    // feed the dialog.
    SettingsTab &tab() { return f->window->Zakladka(); }
};

namespace {
// Finds a dialog control by object name among all descendants, so controls inside group boxes are
// found too; qFatal ends the whole run rather than recording a failure, so no check ever
// dereferences a null control.
template<class T> T *w(TForm_Wizytowki &d, const char *name)
{
    T *x = d.findChild<T *>(QLatin1String(name));
    if (!x)
        qFatal("no control %s", name);
    return x;
}

void kliknij(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

void tst_wizytowki::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    f = std::make_unique<MainWindowFixture>();
    f->window->show();
    // The values typed here reappear in the dialog: the "3" as the first apartment in
    // D1_ComboBox_Nr_lokalu_Od and as card 0's address, and the "10" as the shift, shown as -10
    // while bit 6 is at index 0. Card 0's number is then 3 - (-10) = 13.
    Ustaw_Parametr_Tekstem(tab(), 1, QStringLiteral("3"));
    Ustaw_Parametr_Tekstem(tab(), 2, QStringLiteral("40"));
    Ustaw_Parametr_Tekstem(tab(), 3, QStringLiteral("10"));
    tab().setItemIndex(SettingsTab::Parametry_centrali_bit_6, 0);
    // Table 7 and apartment 3's code 1234 are what the code-table sheet and the first card are
    // checked against.
    tab().Ustaw_Numer_Tabeli_kodow_lokali(7);
    Ustaw_Kod_Tekstem(tab(), 3, QStringLiteral("1234"));
}

void tst_wizytowki::cleanup()
{
    // Each hook is reset to an empty function before the fixture goes, so a later test cannot
    // reach lambdas that captured this test's locals.
    TForm_Wizytowki::setModalRunner({});
    setPrintDialogAnswerer({});
    TForm_Wizytowki::setPdfDialogAnswerer({});
    f.reset();
}

void tst_wizytowki::otworz(std::function<void(TForm_Wizytowki &)> akcja)
{
    // Set only by the runner, so the check after the click proves the button opened the dialog; a
    // failed check inside the lambda returns from the lambda alone, not from the test function.
    bool otwarty = false;
    TForm_Wizytowki::setModalRunner([&](TForm_Wizytowki &d) {
        otwarty = true;
        QVERIFY(d.isVisible());
        akcja(d);
    });
    // The click returns only after the runner, and so akcja, has finished, which is why otwarty
    // can be checked right after it.
    kliknij(f->window->findChild<QPushButton *>(QStringLiteral("D1_BitBtn_Przygotuj_wizytowki")));
    QVERIFY(otwarty);
}

void tst_wizytowki::showingTakesTheSettingsAfresh()
{
    // A raw copy of the main window's settings image, compared at the end to show that opening the
    // dialog, even with other settings and another language, writes nothing back.
    const QByteArray obraz = QByteArray(reinterpret_cast<const char *>(&f->window->Dane()), sizeof(Dane_Podstawowe));
    otworz([&](TForm_Wizytowki &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("VEZO v2.3"));
        QCOMPARE(w<QGroupBox>(d, "GroupBox3")->title(), QStringLiteral(" Business cards "));
        QCOMPARE(w<QPushButton>(d, "Button_Zapisz_PDF")->text(), QStringLiteral("Save as PDF"));
        QCOMPARE(w<QComboBox>(d, "D1_ComboBox_Nr_lokalu_Od")->count(), 246);
        QCOMPARE(w<QComboBox>(d, "D1_ComboBox_Nr_lokalu_Od")->currentText(), QStringLiteral("3"));
        // The shift field is disabled here; its text is the shift as the dialog applies it,
        // negated while bit 6 is at index 0 and as typed once it is at index 1.
        QLineEdit *s = w<QLineEdit>(d, "Edit_Przesuniecie_nr_lokalu");
        QVERIFY(!s->isEnabled());
        QCOMPARE(s->text(), QStringLiteral("-10"));
        // Mode 1 is the card sheet and mode 2 the code table, as the clicks below switch between
        // them.
        QCOMPARE(d.Tryb_Podgladu(), 1);
        QVERIFY(d.QRPreview1->isVisible());
        const Wizytowka &k = d.Wizytowki().Karty[0];
        QCOMPARE(k.adres, 3);
        QCOMPARE(k.Numer, QStringLiteral("13"));
        // Cyfry holds the four digits of apartment 3's code one by one; adding them as strings
        // joins them back into 1234.
        QCOMPARE(k.Cyfry[0] + k.Cyfry[1] + k.Cyfry[2] + k.Cyfry[3], QStringLiteral("1234"));
        QCOMPARE(d.Tabela_Kodow().Numer, QStringLiteral("7"));
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_tabele_kodow"));
        QCOMPARE(d.Tryb_Podgladu(), 2);
        // Closing hides the dialog while the runner is still running.
        kliknij(w<QPushButton>(d, "D1_Button_Zamknij_przygotowanie_wizytowek"));
        QVERIFY(!d.isVisible());
    });

    // A shift of 200 under "Tak", in Polish, and the settings left as they were.
    Ustaw_Parametr_Tekstem(tab(), 3, QStringLiteral("200"));
    // With index 1 the shift is used as typed, so card 0's number is 3 - 200 = -197; Nr_Jezyka 0
    // puts the texts in Polish for the second showing only.
    tab().setItemIndex(SettingsTab::Parametry_centrali_bit_6, 1);
    Nr_Jezyka = 0;
    otworz([&](TForm_Wizytowki &d) {
        QCOMPARE(w<QLineEdit>(d, "Edit_Przesuniecie_nr_lokalu")->text(), QStringLiteral("200"));
        QCOMPARE(d.Wizytowki().Karty[0].Numer, QStringLiteral("-197"));
        QCOMPARE(w<QGroupBox>(d, "GroupBox3")->title(), QStringLiteral(" Wizytówki "));
        QCOMPARE(w<QPushButton>(d, "Button_Zapisz_PDF")->text(), QStringLiteral("Zapisz jako PDF"));
        QCOMPARE(d.Wizytowki().Karty[0].Adres, QStringLiteral("Adres: "));
    });
    // English is restored before the comparison below, so a failing comparison cannot leave the
    // later tests with Polish texts.
    Nr_Jezyka = 1;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&f->window->Dane()), sizeof(Dane_Podstawowe)), obraz);
}

void tst_wizytowki::liveUpdatesFollowTheSheetShown()
{
    otworz([&](TForm_Wizytowki &d) {
        QLineEdit *adres = w<QLineEdit>(d, "D1_Edit_Adres");
        QComboBox *od = w<QComboBox>(d, "D1_ComboBox_Nr_lokalu_Od");
        // The card sheet shown takes the address at once, behind its label; the code table, not
        // shown, stays empty.
        QTest::keyClicks(adres, QStringLiteral("Oak 1"));
        QCOMPARE(d.Wizytowki().Karty[0].Adres, QStringLiteral("Address: Oak 1"));
        QCOMPARE(d.Tabela_Kodow().Adres, QString());

        // Preparing the table copies the current address into it; from then on only the table
        // follows typing, and the cards keep the text they had.
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_tabele_kodow"));
        QCOMPARE(d.Tabela_Kodow().Adres, QStringLiteral("Oak 1"));
        QTest::keyClicks(adres, QStringLiteral("X"));
        QCOMPARE(d.Tabela_Kodow().Adres, QStringLiteral("Oak 1X"));
        QCOMPARE(d.Wizytowki().Karty[0].Adres, QStringLiteral("Address: Oak 1"));
        // Key_Down moves the first apartment from 3 to 4, but the cards are not rebuilt while the
        // table is the sheet shown.
        QTest::keyClick(od, Qt::Key_Down);
        QCOMPARE(od->currentText(), QStringLiteral("4"));
        QCOMPARE(d.Wizytowki().Karty[0].adres, 3);
        QCOMPARE(d.Tryb_Podgladu(), 2);

        // Back on the cards, the pending choice 4 and the address Oak 1X are applied, and further
        // changes follow live again.
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_wizytowki"));
        QCOMPARE(d.Tryb_Podgladu(), 1);
        QCOMPARE(d.Wizytowki().Karty[0].adres, 4);
        QTest::keyClick(od, Qt::Key_Down);
        QCOMPARE(d.Wizytowki().Karty[0].adres, 5);
        QCOMPARE(d.Wizytowki().Karty[0].Adres, QStringLiteral("Address: Oak 1X"));
    });
    // The address stays for the next showing; the first address comes from the settings.
    otworz([&](TForm_Wizytowki &d) {
        // Reopening keeps the edit's text, takes the first apartment again from the settings (3),
        // and gives the table the kept address at once.
        QCOMPARE(w<QLineEdit>(d, "D1_Edit_Adres")->text(), QStringLiteral("Oak 1X"));
        QCOMPARE(d.Wizytowki().Karty[0].adres, 3);
        QCOMPARE(d.Tabela_Kodow().Adres, QStringLiteral("Oak 1X"));
    });
}

void tst_wizytowki::zoomAndFit()
{
    otworz([&](TForm_Wizytowki &d) {
        QPrintPreviewWidget *p = d.QRPreview1;
        // The vertical scroll bar policy of the preview's first scroll area; if none is found it
        // reports AsNeeded, which the fitted checks would then fail.
        const auto paski = [&] {
            const auto obszary = p->findChildren<QAbstractScrollArea *>();
            return obszary.isEmpty() ? Qt::ScrollBarAsNeeded : obszary.first()->verticalScrollBarPolicy();
        };
        // A fresh showing fits the page to the width with the vertical bar off.
        QCOMPARE(p->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QCOMPARE(paski(), Qt::ScrollBarAlwaysOff);
        const double przed = p->zoomFactor();
        kliknij(w<QToolButton>(d, "D1_SpeedButton_Powieksz_podglad"));
        // Each zoom step is 0.10: one step in gives before + 0.10 and two steps out give before -
        // 0.10; the tolerance absorbs floating-point error.
        QVERIFY(qAbs(p->zoomFactor() - (przed + 0.10)) < 1e-6);
        QCOMPARE(paski(), Qt::ScrollBarAsNeeded);
        kliknij(w<QToolButton>(d, "D1_SpeedButton_Pomniejsz_podglad"));
        kliknij(w<QToolButton>(d, "D1_SpeedButton_Pomniejsz_podglad"));
        QVERIFY(qAbs(p->zoomFactor() - (przed - 0.10)) < 1e-6);
        // The zoom stays while the same sheet is prepared again.
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_wizytowki"));
        QCOMPARE(p->zoomMode(), QPrintPreviewWidget::CustomZoom);
        // Another sheet is fitted to the width again.
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_tabele_kodow"));
        QCOMPARE(p->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QCOMPARE(paski(), Qt::ScrollBarAlwaysOff);
        kliknij(w<QToolButton>(d, "D1_SpeedButton_Powieksz_podglad"));
        // The fit button returns from a custom zoom to FitToWidth and turns the vertical bar off
        // again.
        kliknij(w<QToolButton>(d, "D1_SpeedButton_Fit_To_Window"));
        QCOMPARE(p->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QCOMPARE(paski(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w<QToolButton>(d, "D1_SpeedButton_Powieksz_podglad")->accessibleName(), QStringLiteral("Zoom in"));
    });
}

void tst_wizytowki::printing()
{
    // Skipped where pdftotext cannot be found, since the printed file is read back with pdfWords.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString wydruk = dir->filePath(QStringLiteral("printed.pdf"));
    int pytan = 0;
    QString plik = wydruk;
    bool drukuj = false;
    QList<int> strony;
    // Stands in for the print dialog: it counts the questions, records the page range offered,
    // sends the output to the PDF file named by plik and returns drukuj as the user's choice.
    setPrintDialogAnswerer([&](QPrinter &p) -> bool {
        ++pytan;
        strony << p.fromPage() << p.toPage();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(plik);
        return drukuj;
    });
    otworz([&](TForm_Wizytowki &d) {
        QPushButton *druk = w<QPushButton>(d, "Button2");
        // Cancelled: nothing printed, the dialog stays.
        kliknij(druk);
        // One question, offering the range from page 1 to page 1.
        QCOMPARE(pytan, 1);
        QCOMPARE(strony, (QList<int>{1, 1}));
        QVERIFY(!QFile::exists(wydruk));
        QVERIFY(d.isVisible());

        // The code table, printed: its header on the page.
        drukuj = true;
        // The code table sheet is prepared before printing; its words must include Table and the
        // table number 7 set in init, and on failure the whole word list is printed.
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_tabele_kodow"));
        kliknij(druk);
        QVERIFY(QFile::exists(wydruk));
        QStringList slowa;
        for (const PdfWord &s : pdfWords(wydruk))
            slowa << s.text;
        QVERIFY2(slowa.contains(QStringLiteral("Table")) && slowa.contains(QStringLiteral("7")), qPrintable(slowa.join(' ')));
        QVERIFY(f->messages.messages().isEmpty());

        // A printer that cannot start the job: the message, the dialog still open.
        plik = dir->filePath(QStringLiteral("no/such/folder/printed.pdf"));
        kliknij(druk);
        QCOMPARE(f->messages.texts(), QStringList{WJ(781)});
        QCOMPARE(f->messages.messages().first().flags, 0x10);
        QVERIFY(d.isVisible());
    });
}

void tst_wizytowki::pdfFile()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QString odpowiedz;
    QString proponowana, tytulFiltr;
    // Records the title and filter joined by '|' and the proposed path, then returns odpowiedz as
    // the chosen file; an empty answer is a cancel.
    TForm_Wizytowki::setPdfDialogAnswerer([&](const QString &tytul, const QString &filtr, const QString &sciezka) -> QString {
        tytulFiltr = tytul + QLatin1Char('|') + filtr;
        proponowana = sciezka;
        return odpowiedz;
    });
    otworz([&](TForm_Wizytowki &d) {
        QPushButton *pdf = w<QPushButton>(d, "Button_Zapisz_PDF");
        kliknij(pdf); // cancelled
        QCOMPARE(tytulFiltr, QStringLiteral("Save as PDF|PDF document (*.pdf)"));
        QVERIFY(QFileInfo(proponowana).fileName() == QStringLiteral("Business cards.pdf"));
        // A cancel writes no file into the temporary folder.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());

        odpowiedz = dir->filePath(QStringLiteral("cards.pdf"));
        // The address typed goes onto the cards before the PDF is written.
        QTest::keyClicks(w<QLineEdit>(d, "D1_Edit_Adres"), QStringLiteral("Oak 1"));
        kliknij(pdf);
        const QList<PdfWord> slowa = pdfWords(odpowiedz);
        // The first card's device name at 86.5, 12.1 mm; its apartment number centred
        // in the frame at 89.1, 24.0.
        bool voru = false, numer = false;
        // The device name is matched by its left and top edges, the number by its centre;
        // vertically the tolerance is 1.0 mm, against 0.5 mm horizontally.
        for (const PdfWord &s : slowa) {
            if (s.text == QLatin1String("VORU") && qAbs(s.mm.left() - 86.5) < 0.5 && qAbs(s.mm.top() - 12.1) < 1.0)
                voru = true;
            if (s.text == QLatin1String("13") && qAbs(s.mm.center().x() - 95.2) < 0.5 && qAbs(s.mm.center().y() - 28.5) < 1.0)
                numer = true;
        }
        QVERIFY(voru);
        QVERIFY(numer);

        // An unwritable place: the platform's message naming the file, no file left.
        odpowiedz = dir->filePath(QStringLiteral("no/such/folder/cards.pdf"));
        kliknij(pdf);
        QCOMPARE(f->messages.messages().size(), 1);
        // The message starts with the path in native separators and a colon; the text after that
        // is not checked.
        QVERIFY(f->messages.messages().first().text.startsWith(QDir::toNativeSeparators(odpowiedz) + QStringLiteral(": ")));
        QCOMPARE(f->messages.messages().first().flags, 0x10);
        // Only regular files are listed, and cards.pdf from the good save is the only one; the
        // failed save left none.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("cards.pdf")});

        // The code table is named by its number.
        kliknij(w<QPushButton>(d, "D1_Button_Przygotuj_tabele_kodow"));
        // Emptied so this dialog is cancelled; only the name and folder it proposes are checked.
        odpowiedz.clear();
        kliknij(pdf);
        QCOMPARE(QFileInfo(proponowana).fileName(), QStringLiteral("Table of codes no 7.pdf"));
        // The folder proposed is the temporary folder where cards.pdf was saved, not the missing
        // folder of the failed attempt.
        QCOMPARE(QFileInfo(proponowana).absolutePath(), QDir(dir->path()).absolutePath());
    });
}

QTEST_MAIN(tst_wizytowki)
#include "tst_wizytowki.moc"
