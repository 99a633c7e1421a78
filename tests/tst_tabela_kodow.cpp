// The code table dialog driven as the installer drives it: the main window's button,
// real clicks and keys on the dialog, message boxes answered by the recorder.
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/Kody_Tabeli.h"
#include "support/MainWindowFixture.h"
#include "ui/Unit_Tabela_Kodow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <set>

namespace {
QStringList pierwsze64(int numer)
{
    return Generuj_Kody_Tabeli(numer).mid(0, 64);
}

// The main window at the code-table level, shown, with one code changed by hand.
struct Stanowisko
{
    // The fixture is declared first because members are built in declaration order, and w, tab and
    // d are references reached through it; moving it below them would bind those references before
    // the window exists.
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    SettingsTab &tab = w.Zakladka();
    TForm_Tabela_Kodow &d = *w.Form_Tabela_Kodow();
    QString kodRecznie;

    Stanowisko()
    {
        w.Tryb_Kody = true;
        w.Wybor_Urzadzenia(1, false);
        w.show();
        // A code of apartment 12 that table 0 does not give.
        kodRecznie = Numer_Tabeli_Tekst((pierwsze64(0)[11].toInt() + 1) % 10000);
        Ustaw_Kod_Tekstem(tab, 12, kodRecznie);
    }
    // The runner lambda installed by otworz captures locals of a test, so clearing it here means
    // no later dialog opening calls into a fixture that no longer exists.
    ~Stanowisko() { TForm_Tabela_Kodow::setModalRunner({}); }

    // Entry n-1 is apartment n's code on the settings tab, so the list lines up index for index
    // with pierwsze64 and kodyDialogu.
    QStringList kodyOkna() const
    {
        QStringList k;
        for (int n = 1; n <= 64; ++n)
            k << Kod_Tekst(tab, n);
        return k;
    }
    // The tab's column and row mapping is used to read the dialog's own grid, so a dialog whose
    // grid is laid out like the tab's gives a list comparable with kodyOkna.
    QStringList kodyDialogu() const
    {
        QStringList k;
        for (int n = 1; n <= 64; ++n)
            k << d.Siatka().Cells(SettingsTab::Kolumna_Kodu(n), SettingsTab::Wiersz_Lokalu(n));
        return k;
    }

    // One opening through the main window's button; true when the dialog opened.
    bool otworz(const std::function<void(TForm_Tabela_Kodow &)> &kroki)
    {
        bool otwarty = false;
        // The runner takes the place of the dialog's modal loop. The steps run inside it while the
        // dialog is on screen, and otwarty records whether the dialog was visible when the runner
        // was entered.
        TForm_Tabela_Kodow::setModalRunner([&](TForm_Tabela_Kodow &dlg) {
            otwarty = dlg.isVisible();
            kroki(dlg);
        });
        // If the button never reaches the runner, otwarty stays false and the QVERIFY around the
        // call fails.
        QTest::mouseClick(w.D1_BitBtn_Generuj_tabele_kodow, Qt::LeftButton);
        // Clearing the runner straight after the click keeps a later opening from reusing
        // references captured for this one.
        TForm_Tabela_Kodow::setModalRunner({});
        return otwarty;
    }
};

// Steps on the open dialog: "nr:1234" types the number into the closed list, "gen",
// "ok", "cancel" and "mark" click, "enter" presses Enter.
void wykonaj(TForm_Tabela_Kodow &d, const QString &kroki)
{
    // Splitting on single spaces and dropping empty parts makes an empty step string a no-op, as
    // in the marks rows with "". With "nr:", the digits after the prefix are typed as key clicks
    // so the combo's own key handling chooses the item. The "mark" click lands 4 pixels from the
    // box's left edge at half its height. Any unrecognised word fails the test.
    for (const QString &k : kroki.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (k.startsWith(QLatin1String("nr:")))
            QTest::keyClicks(d.D1_ComboBox_Nr_Tabeli_Kodow, k.mid(3));
        else if (k == QLatin1String("gen"))
            QTest::mouseClick(d.D1_Button_Generuj_tabele_kodow, Qt::LeftButton);
        else if (k == QLatin1String("ok"))
            QTest::mouseClick(d.D1_Button_Zatwierdz_zmiane_Parametrow, Qt::LeftButton);
        else if (k == QLatin1String("cancel"))
            QTest::mouseClick(d.D1_Button_Anuluj_zmiane_Parametrow, Qt::LeftButton);
        else if (k == QLatin1String("mark"))
            QTest::mouseClick(d.D1_CheckBox_Czy_zaznaczac_kody, Qt::LeftButton, {},
                              QPoint(4, d.D1_CheckBox_Czy_zaznaczac_kody->height() / 2));
        else if (k == QLatin1String("enter"))
            QTest::keyClick(d.D1_ComboBox_Nr_Tabeli_Kodow, Qt::Key_Return);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + k));
    }
}

// Apartments whose code the dialog's grid draws red.
std::set<int> czerwone(TForm_Tabela_Kodow &d)
{
    QTableView *v = d.D1_StringGrid_Kody_Lokali;
    // The viewport is grabbed once and every cell is sampled from that single image.
    const QImage img = v->viewport()->grab().toImage();
    std::set<int> wynik;
    for (int n = 1; n <= 64; ++n) {
        // The row comes from Wiersz_Lokalu and the column from Kolumna_Kodu, matching how
        // kodyDialogu reads the same cell.
        const QRect r = v->visualRect(v->model()->index(SettingsTab::Wiersz_Lokalu(n), SettingsTab::Kolumna_Kodu(n)));
        bool czerwony = false;
        for (int y = r.top(); y <= r.bottom() && !czerwony; ++y)
            for (int x = r.left(); x <= r.right() && !czerwony; ++x) {
                // Widget coordinates are scaled to image pixels because the grab can be larger
                // than the widget; with a viewport 400 wide and an image 800 wide, x = 10 samples
                // pixel 20.
                const QColor c = img.pixelColor(x * img.width() / v->viewport()->width(),
                                                y * img.height() / v->viewport()->height());
                // A single pixel with red of at least 200 and green and blue below 100 marks the
                // whole cell red, and both loops stop at the first such pixel.
                czerwony = c.red() >= 200 && c.green() < 100 && c.blue() < 100;
            }
        if (czerwony)
            wynik.insert(n);
    }
    return wynik;
}
} // namespace

class tst_tabela_kodow : public QObject
{
    Q_OBJECT
private slots:
    // English is selected (Nr_Jezyka 1) because the first opening in frameAndTextsAtEachShowing
    // expects "Cancel" and "Table of codes generation".
    void initTestCase()
    {
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void scenarios_data();
    void scenarios();
    void marks_data();
    void marks();
    void typedNumber_data();
    void typedNumber();
    void openingTakesTheMainWindowsGridAndNumber();
    void frameAndTextsAtEachShowing();
};

void tst_tabela_kodow::scenarios_data()
{
    QTest::addColumn<QString>("kroki");          // openings separated by "|"
    QTest::addColumn<QList<int>>("odpowiedzi");  // answers to the questions, in order
    QTest::addColumn<QString>("etykieta");       // the main window's table number after
    QTest::addColumn<int>("kodyOkna");           // table whose codes the window holds; -1 as before
    QTest::addColumn<QList<int>>("komunikaty");  // strings shown
    QTest::addColumn<bool>("otwarty");           // the dialog still open after the last step
    QTest::addColumn<int>("kodyDialogu");        // table in the dialog's grid; -1 the window's codes
    QTest::addColumn<bool>("wygenerowano");
    QTest::addColumn<int>("bajt1");              // image bytes 1 and 2; -1: the image is untouched
    QTest::addColumn<int>("bajt2");

    using L = QList<int>;
    // The two image bytes split the table number by hundreds: 1234 gives 12 and 34, 7 gives 0 and
    // 7, 3 gives 0 and 3.
    QTest::newRow("accept table 7") << "nr:7 gen ok" << L{6} << "0007" << 7 << L{460} << false << 7 << false << 0 << 7;
    QTest::newRow("accept table 1234") << "nr:1234 gen ok" << L{6} << "1234" << 1234 << L{460} << false << 1234 << false
                                       << 12 << 34;
    // Typing a number alone asks nothing, leaves the window and its image untouched, and the
    // dialog is still shown when the runner returns.
    QTest::newRow("number changed, not generated") << "nr:55" << L{} << "0000" << -1 << L{} << true << -1 << false
                                                   << -1 << -1;
    // With answer 7, the question is shown but the window keeps its codes and number, and the
    // dialog stays open holding generated table 3.
    QTest::newRow("No to the question") << "nr:3 gen ok" << L{7} << "0000" << -1 << L{460} << true << 3 << true << -1
                                        << -1;
    // The second opening accepts without generating; the expectation is label 0003 and bytes 0 and
    // 3, while the window's codes stay as they were before.
    QTest::newRow("generate, cancel, reopen, accept")
        << "nr:3 gen cancel|ok" << L{6} << "0003" << -1 << L{460} << false << -1 << false << 0 << 3;
    QTest::newRow("accept with nothing generated") << "ok" << L{} << "0000" << -1 << L{461} << true << -1 << false
                                                   << -1 << -1;
    // Enter goes to the default button, which is Cancel (see frameAndTextsAtEachShowing), so
    // nothing is asked and the dialog closes while still holding table 5.
    QTest::newRow("Enter cancels") << "nr:5 gen enter" << L{} << "0000" << -1 << L{} << false << 5 << true << -1 << -1;
    // The second accept finds nothing generated, so message 461 follows 460 and the dialog stays
    // open.
    QTest::newRow("accept, then accept again without generating")
        << "nr:7 gen ok|ok" << L{6} << "0007" << 7 << L{460, 461} << true << 7 << false << 0 << 7;
}

void tst_tabela_kodow::scenarios()
{
    QFETCH(QString, kroki);
    QFETCH(QList<int>, odpowiedzi);
    QFETCH(QString, etykieta);
    QFETCH(int, kodyOkna);
    QFETCH(QList<int>, komunikaty);
    QFETCH(bool, otwarty);
    QFETCH(int, kodyDialogu);
    QFETCH(bool, wygenerowano);
    QFETCH(int, bajt1);
    QFETCH(int, bajt2);

    Stanowisko s;
    s.f.messages.queueAnswers(odpowiedzi);
    // Both the window's codes and its data image are captured before any opening, so the -1 cases
    // can compare against them.
    const QStringList przed = s.kodyOkna();
    const Dane_Podstawowe obrazPrzed = s.w.Dane();
    QStringList kodyPrzyOtwarciu;
    bool otwartyNaKoncu = false;
    // Each part separated by "|" is a separate opening. kodyPrzyOtwarciu and otwartyNaKoncu are
    // overwritten on every opening, so the checks below refer to the last one.
    for (const QString &otwarcie : kroki.split(QLatin1Char('|'))) {
        QVERIFY(s.otworz([&](TForm_Tabela_Kodow &d) {
            kodyPrzyOtwarciu = s.kodyDialogu();
            wykonaj(d, otwarcie);
            otwartyNaKoncu = d.isVisible();
        }));
    }

    QCOMPARE(otwartyNaKoncu, otwarty);
    QCOMPARE(s.w.D1_Label_Numer_Tabeli_kodow_lokali->text(), etykieta);
    // The tab's number, formatted to four digits, must agree with the label text.
    QCOMPARE(Ustawienia::Cztery_Cyfry(s.tab.Numer_Tabeli_kodow_lokali()), etykieta);
    QCOMPARE(s.kodyOkna(), kodyOkna < 0 ? przed : pierwsze64(kodyOkna));
    QCOMPARE(s.kodyDialogu(), kodyDialogu < 0 ? kodyPrzyOtwarciu : pierwsze64(kodyDialogu));
    QCOMPARE(s.d.Czy_Wygenerowano(), wygenerowano);

    QStringList oczekiwane;
    for (int nr : komunikaty)
        oczekiwane << WJ(nr);
    QCOMPARE(s.f.messages.texts(), oczekiwane);
    for (const auto &m : s.f.messages.messages()) {
        QCOMPARE(m.caption, QStringLiteral("VEZO v2.3"));
        // The message with text 461 is expected to carry flags 0x30, and every other message 0x24.
        QCOMPARE(m.flags, m.text == WJ(461) ? 0x30 : 0x24);
    }

    // When no accept took place, each of bytes 1 to 528 must equal the snapshot taken before
    // opening.
    if (bajt1 < 0) {
        for (int i = 1; i <= 528; ++i)
            QCOMPARE(s.w.Dane()[i], obrazPrzed[i]);
    } else {
        // The accept gathered the window into the image: number and codes.
        QCOMPARE(int(s.w.Dane()[1]), bajt1);
        QCOMPARE(int(s.w.Dane()[2]), bajt2);
        // Each code in the image must equal the code text the window shows for the same apartment.
        for (int n = 1; n <= 64; ++n)
            QCOMPARE(s.w.Dane().Kod_Lokalu(n), Kod_Tekst(s.tab, n));
    }
}

void tst_tabela_kodow::marks_data()
{
    QTest::addColumn<bool>("zaznacz");
    QTest::addColumn<QString>("kroki");
    // Apartment n is expected red when its window code differs from entry n-1 of this table.
    QTest::addColumn<int>("wzorzec"); // red: codes that differ from this table; -1 none
    QTest::addColumn<bool>("tylkoReczny");

    QTest::newRow("box unticked: nothing red") << false << "" << -1 << false;
    // With the number unchanged at 0, only the hand-made code of apartment 12 differs.
    QTest::newRow("box ticked: the hand-made code red") << true << "" << 0 << true;
    QTest::newRow("another number: codes unlike that table red") << true << "nr:55" << 55 << false;
    // After generating, the grid holds table 55 itself, so no code differs from it.
    QTest::newRow("after generate every code is black") << true << "nr:55 gen" << -1 << false;
    // The box is ticked once for zaznacz and once more by the step, which leaves it unticked.
    QTest::newRow("box ticked then unticked") << true << "mark" << -1 << false;
}

void tst_tabela_kodow::marks()
{
    QFETCH(bool, zaznacz);
    QFETCH(QString, kroki);
    QFETCH(int, wzorzec);
    QFETCH(bool, tylkoReczny);

    Stanowisko s;
    const QStringList kodyOkna = s.kodyOkna();
    std::set<int> oczekiwane;
    if (tylkoReczny)
        oczekiwane = {12};
    else if (wzorzec >= 0)
        for (int n = 1; n <= 64; ++n)
            if (kodyOkna[n - 1] != pierwsze64(wzorzec)[n - 1])
                oczekiwane.insert(n);
    // This guard makes the 55 row compare a large red set, so a grid that drew no red would fail
    // it.
    if (wzorzec == 55)
        QVERIFY(oczekiwane.size() > 32); // another table differs almost everywhere

    std::set<int> widziane;
    QVERIFY(s.otworz([&](TForm_Tabela_Kodow &d) {
        // The box starts unticked at every opening.
        QVERIFY(!d.D1_CheckBox_Czy_zaznaczac_kody->isChecked());
        if (zaznacz)
            wykonaj(d, QStringLiteral("mark"));
        wykonaj(d, kroki);
        // The grid is sampled inside the runner because the dialog is only on screen there.
        widziane = czerwone(d);
    }));
    QCOMPARE(widziane, oczekiwane);
    // Marks never change the window.
    QCOMPARE(s.kodyOkna(), kodyOkna);
}

void tst_tabela_kodow::typedNumber_data()
{
    QTest::addColumn<QString>("klawisze");
    QTest::addColumn<int>("numer");
    QTest::newRow("7") << "7" << 7;
    // The expected index equals the number, so item i is number i. Leading zeros vanish ("0007"
    // gives 7), a fifth digit starts over ("12345" gives 5), and "4a2" ends on 2.
    QTest::newRow("11, not the next item starting with 1") << "11" << 11;
    QTest::newRow("2222") << "2222" << 2222;
    QTest::newRow("leading zeros") << "0007" << 7;
    QTest::newRow("9999") << "9999" << 9999;
    QTest::newRow("a fifth digit starts anew") << "12345" << 5;
    QTest::newRow("letters are ignored") << "4a2" << 2;
}

void tst_tabela_kodow::typedNumber()
{
    QFETCH(QString, klawisze);
    QFETCH(int, numer);
    Stanowisko s;
    QVERIFY(s.otworz([&](TForm_Tabela_Kodow &d) {
        QTest::keyClicks(d.D1_ComboBox_Nr_Tabeli_Kodow, klawisze);
        QCOMPARE(d.D1_ComboBox_Nr_Tabeli_Kodow->currentIndex(), numer);
        QCOMPARE(d.D1_ComboBox_Nr_Tabeli_Kodow->currentText(), QString::number(numer));
        // Typing a number neither accepts nor closes the dialog.
        QVERIFY(d.isVisible());
        // The marks follow the typed number.
        QCOMPARE(d.Kody_Tabeli(), Generuj_Kody_Tabeli(numer));
    }));
}

void tst_tabela_kodow::openingTakesTheMainWindowsGridAndNumber()
{
    Stanowisko s;
    // The number is set on the tab before opening, so the combo's starting index of 42 shows it is
    // read from the window at each opening.
    s.tab.Ustaw_Numer_Tabeli_kodow_lokali(42);
    QVERIFY(s.otworz([&](TForm_Tabela_Kodow &d) {
        QCOMPARE(d.D1_ComboBox_Nr_Tabeli_Kodow->currentIndex(), 42);
        // All 11 by 8 cells are copied from the tab, headers included, and the hand code of
        // apartment 12 comes across unchanged.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 11; ++c)
                QCOMPARE(d.Siatka().Cells(c, r), s.tab.D1_StringGrid_Kody_Lokali.Cells(c, r));
        QCOMPARE(d.Siatka().Cells(SettingsTab::Kolumna_Kodu(12), SettingsTab::Wiersz_Lokalu(12)), s.kodRecznie);
        QCOMPARE(d.Kody_Tabeli(), Generuj_Kody_Tabeli(42));
    }));
}

void tst_tabela_kodow::frameAndTextsAtEachShowing()
{
    Stanowisko s;
    auto sprawdz = [&](TForm_Tabela_Kodow &d, const QString &naglowek, const QString &anuluj) {
        QCOMPARE(d.windowTitle(), QStringLiteral("VEZO v2.3"));
        QVERIFY(d.isModal());
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // A Manhattan distance of at most 2 pixels between the two frame centres allows for
        // rounding when the dialog is centred on the window.
        QVERIFY((d.frameGeometry().center() - s.w.frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(d.Label231->text(), naglowek);
        QVERIFY(d.Label231->font().bold());
        QCOMPARE(d.D1_Button_Anuluj_zmiane_Parametrow->text(), anuluj);
        QVERIFY(d.D1_Button_Anuluj_zmiane_Parametrow->isDefault());
        QTableView *v = d.D1_StringGrid_Kody_Lokali;
        QCOMPARE(v->model()->columnCount(), 11);
        QCOMPARE(v->model()->rowCount(), 8);
        QCOMPARE(v->focusPolicy(), Qt::NoFocus);
        QCOMPARE(v->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(v->font().pointSize(), 7);
        // The list holds 10000 items, 0 to 9999, unpadded.
        QCOMPARE(d.D1_ComboBox_Nr_Tabeli_Kodow->count(), 10000);
        QCOMPARE(d.D1_ComboBox_Nr_Tabeli_Kodow->itemText(9999), QStringLiteral("9999"));
        QCOMPARE(d.D1_ComboBox_Nr_Tabeli_Kodow->maxVisibleItems(), 10);
    };
    QVERIFY(s.otworz([&](TForm_Tabela_Kodow &d) {
        sprawdz(d, QStringLiteral("Table of codes generation"), QStringLiteral("Cancel"));
        QCOMPARE(d.D1_CheckBox_Czy_zaznaczac_kody->text(), QStringLiteral("Select incompatible codes with the table"));
    }));
    // Triggering Jezyk[0] switches the program to Polish. The second opening shows Polish texts,
    // which proves the texts are applied each time the dialog is shown.
    s.w.Jezyk[0]->trigger();
    QVERIFY(s.otworz([&](TForm_Tabela_Kodow &d) {
        sprawdz(d, QString::fromUtf8("Generowanie tabeli kodów"), QStringLiteral("Anuluj"));
        QCOMPARE(d.Label234->text(), QString::fromUtf8("Nr tabeli kodów"));
        QCOMPARE(d.D1_Button_Zatwierdz_zmiane_Parametrow->text(), QString::fromUtf8("Zatwierdź"));
    }));
}

QTEST_MAIN(tst_tabela_kodow)
#include "tst_tabela_kodow.moc"
