/*
 * Exercises the main window's grids and editors through MainWindowFixture: the codes, parameters
 * and ringing grids, the installer password field, the option combos and the I/O port
 * descriptions. Cell fills and text ink are read from a grab of each grid's viewport, so the
 * checks cover what is painted, not only model data. Combo changes go through activate(), which
 * sets the index and then emits activated as a pick from the list would. Focus changes are sent as
 * plain events, so the tests do not depend on real keyboard focus. Several slots read the change
 * back through Dane() right after the edit.
 */
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/Kody_Tabeli.h"
#include "support/MainWindowFixture.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// The grid as the user sees it.
QImage render(QTableView *v)
{
    // grab() renders the viewport afresh on each call, so every check sees the model and painting
    // as they are at that moment.
    return v->viewport()->grab().toImage();
}

// Fill of a cell, sampled in its lower right corner, away from the text.
QColor fillOf(QTableView *v, int col, int row)
{
    // visualRect is in viewport coordinates, the same ones the grabbed image uses; the sample
    // point is 2 px in from the right edge and 1 px up from the bottom.
    const QRect r = v->visualRect(v->model()->index(row, col));
    return render(v).pixelColor(r.right() - 2, r.bottom() - 1);
}

enum class Ink { None, Black, Red };
// Scans every pixel of the cell. Any strongly red pixel (red over 180, green and blue under 90)
// makes it Red even if dark pixels are also present. Otherwise any dark pixel makes it Black, and
// a cell with neither is None.
Ink inkOf(QTableView *v, int col, int row)
{
    const QImage img = render(v);
    const QRect r = v->visualRect(v->model()->index(row, col));
    bool dark = false, red = false;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                red = true;
            else if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                dark = true;
        }
    return red ? Ink::Red : dark ? Ink::Black : Ink::None;
}

// setCurrentIndex alone does not emit activated, which QComboBox sends only for a user's choice,
// so it is emitted by hand to run the same handlers.
void activate(QComboBox *c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
}

// Delivers the event straight to the widget, so its focus handlers run even when the window is not
// active and the widget never really gains focus.
void focus(QWidget *w, bool in)
{
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

class tst_siatki : public QObject
{
    Q_OBJECT
private slots:
    void codesSelection_data();
    void codesSelection();
    void doubleClickOpensThePanel_data();
    void doubleClickOpensThePanel();
    void handChangedCodeIsRed();
    void tableNumberRecomputesMarks();
    void focusChangesHighlightNotSelection();
    void fillColours_data();
    void fillColours();
    void passwordFieldTakesDigitsOnly();
    void optionRangeRule_data();
    void optionRangeRule();
    void ioDescription_data();
    void ioDescription();
    void extraInputCaption();
    void optionChangeReachesImage();
    void ringingClick();
    void ringingArrows_data();
    void ringingArrows();
};

void tst_siatki::codesSelection_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    // Rows give column, row and the expected label: row 1 column 1 shows none and column 2 shows
    // 1; in row 7, column 5 is 64, while columns 6 and 10 show none.
    QTest::newRow("apartment 0") << 1 << 1 << "none";
    QTest::newRow("apartment 1") << 2 << 1 << "1";
    QTest::newRow("apartment 64") << 5 << 7 << "64";
    QTest::newRow("apartment 65") << 6 << 7 << "none";
    QTest::newRow("apartment 69") << 10 << 7 << "none";
}

void tst_siatki::codesSelection()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, label);
    MainWindowFixture f;
    QTableView *v = f.window->D1_StringGrid_Kody_Lokali;
    // Selecting apartment 12 first gives a known earlier selection, so the last check can prove
    // its highlight left when another cell was chosen.
    v->setCurrentIndex(v->model()->index(2, 3)); // apartment 12 first
    QCOMPARE(f.window->D1_Label_Numer_Lokalu_Kody->text(), QStringLiteral("12"));
    v->setCurrentIndex(v->model()->index(row, col));
    QCOMPARE(f.window->D1_Label_Numer_Lokalu_Kody->text(), label);
    // The highlight follows the label: none leaves every cell in its own fill.
    const QColor selected = fillOf(v, col, row);
    if (label == QLatin1String("none"))
        QVERIFY(selected != QColor(0xC0, 0xC0, 0xC0));
    else
        QCOMPARE(selected, QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(fillOf(v, 3, 2) != QColor(0xC0, 0xC0, 0xC0));
}

void tst_siatki::doubleClickOpensThePanel_data()
{
    QTest::addColumn<int>("grid"); // 0 codes, 1 parameters, 2 ringing, 3 "Globalne"
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page"); // 0: nothing opens
    // page is the tag of the panel expected. The codes grid opens page 1 only where the label
    // would name an apartment, the parameter grid opens page 3, and the ringing grid and the
    // global button open page 4.
    QTest::newRow("code of apartment 64") << 0 << 5 << 7 << 1;
    QTest::newRow("code of apartment 0") << 0 << 1 << 1 << 0;
    QTest::newRow("code of apartment 67") << 0 << 8 << 7 << 0;
    QTest::newRow("parameter row 8") << 1 << 1 << 8 << 3;
    QTest::newRow("ringing of apartment 23") << 2 << 11 << 3 << 4;
    QTest::newRow("ringing of apartment 0") << 2 << 2 << 1 << 0;
    QTest::newRow("global") << 3 << 0 << 0 << 4;
}

void tst_siatki::doubleClickOpensThePanel()
{
    QFETCH(int, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, page);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    QList<int> shown;
    QString number, code;
    // The runner gets each panel the grid opens and records its tag, apartment number and code
    // field. If no panel is opened, shown stays empty.
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        shown << p.Tag();
        number = p.D1_Label_Ustawienia_Kodow_Nr_Lokalu->text();
        code = p.D1_Edit_Ustawienia_Kodow_kod_lokalu->text();
    });
    QTableView *views[] = {w.D1_StringGrid_Kody_Lokali, w.D1_StringGrid_Parametry, w.D1_StringGrid_Ustawienia_Dzwonienia};
    if (grid == 3) {
        w.D1_BitBtn_Ustawienia_Dzwonienia_Globalne->click();
    } else {
        QTableView *v = views[grid];
        const QModelIndex i = v->model()->index(row, col);
        v->setCurrentIndex(i);
        emit v->doubleClicked(i);
    }
    // Clears the runner, whose captures refer to locals of this slot, before they go out of scope.
    TForm_Panel_Edycji::setModalRunner({});
    QCOMPARE(shown, page ? QList<int>{page} : QList<int>{});
    if (page == 1) {
        QCOMPARE(number, QStringLiteral("64"));
        // The panel's code field must hold the same text the tab gives for apartment 64.
        QCOMPARE(code, Kod_Tekst(w.Zakladka(), 64));
    }
}

void tst_siatki::handChangedCodeIsRed()
{
    MainWindowFixture f;
    QTableView *v = f.window->D1_StringGrid_Kody_Lokali;
    SettingsTab &tab = f.window->Zakladka();
    const QString original = Kod_Tekst(tab, 23);
    QCOMPARE(inkOf(v, 4, 3), Ink::Black);
    // Picks a code sure to differ from the current one (4321 if it already is 1234). Restoring the
    // original must turn the ink black again, so red marks a difference, not merely an edit.
    Ustaw_Kod_Tekstem(tab, 23, original == QLatin1String("1234") ? QStringLiteral("4321") : QStringLiteral("1234"));
    QCOMPARE(inkOf(v, 4, 3), Ink::Red);
    Ustaw_Kod_Tekstem(tab, 23, original);
    QCOMPARE(inkOf(v, 4, 3), Ink::Black);
}

void tst_siatki::tableNumberRecomputesMarks()
{
    MainWindowFixture f;
    QTableView *v = f.window->D1_StringGrid_Kody_Lokali;
    SettingsTab &tab = f.window->Zakladka();
    const QStringList t0 = Generuj_Kody_Tabeli(0);
    const QStringList t7 = Generuj_Kody_Tabeli(7);
    // Finds the first apartment whose generated code differs between tables 0 and 7. If all 64
    // match, the check below fails, since the rest would then prove nothing.
    int n = 1;
    while (n <= 64 && t0[n - 1] == t7[n - 1])
        ++n;
    QVERIFY(n <= 64);
    // After only the table number changes, apartment n's code no longer matches table 7 and is
    // drawn red. Loading table 7's codes makes them agree, and the ink turns black again.
    tab.Ustaw_Numer_Tabeli_kodow_lokali(7);
    QCOMPARE(inkOf(v, SettingsTab::Kolumna_Kodu(n), SettingsTab::Wiersz_Lokalu(n)), Ink::Red);
    tab.Ustaw_Tabele_Kodow(7, t7);
    QCOMPARE(inkOf(v, SettingsTab::Kolumna_Kodu(n), SettingsTab::Wiersz_Lokalu(n)), Ink::Black);
}

void tst_siatki::focusChangesHighlightNotSelection()
{
    MainWindowFixture f;
    QTableView *v = f.window->D1_StringGrid_Kody_Lokali;
    v->setCurrentIndex(v->model()->index(2, 3));
    QCOMPARE(fillOf(v, 3, 2), QColor(0xC0, 0xC0, 0xC0));
    // Focus turns the selected cell from grey to green without moving the selection: the label
    // still reads 12, and losing focus brings the grey back.
    focus(v, true);
    QCOMPARE(fillOf(v, 3, 2), QColor(0xA9, 0xD1, 0x8B));
    QCOMPARE(f.window->D1_Label_Numer_Lokalu_Kody->text(), QStringLiteral("12"));
    focus(v, false);
    QCOMPARE(fillOf(v, 3, 2), QColor(0xC0, 0xC0, 0xC0));

    // The parameters grid: its current row in the focus colour.
    QTableView *p = f.window->D1_StringGrid_Parametry;
    // In the parameters grid only the current cell takes the focus fill; the row below keeps its
    // normal fill and column 0 keeps the fixed-column fill.
    p->setCurrentIndex(p->model()->index(4, 1));
    focus(p, true);
    QCOMPARE(fillOf(p, 1, 4), QColor(0xD9, 0xE4, 0xED));
    QCOMPARE(fillOf(p, 1, 5), QColor(0xFF, 0xFB, 0xF0));
    QCOMPARE(fillOf(p, 0, 4), QColor(0xD4, 0xD0, 0xC8));
}

void tst_siatki::fillColours_data()
{
    QTest::addColumn<bool>("dzwonki"); // the ringing grid, else the codes grid
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("fill");
    // Each row name says which case the sample stands for; column 0 of both grids keeps the
    // fixed-column fill whatever the row.
    QTest::newRow("codes, fixed column") << false << 0 << 3 << QColor(0xD4, 0xD0, 0xC8);
    QTest::newRow("codes, 2 1") << false << 2 << 1 << QColor(0xFF, 0xFB, 0xF0);
    QTest::newRow("codes, 3 1") << false << 3 << 1 << QColor(0xFF, 0xF1, 0xCE);
    QTest::newRow("codes, 3 2") << false << 3 << 2 << QColor(0xF7, 0xF5, 0xDB);
    QTest::newRow("ringing, odd row, digit 1") << true << 4 << 1 << QColor(0xFF, 0xFB, 0xF0);
    QTest::newRow("ringing, odd row, digit 0") << true << 1 << 1 << QColor(0xFF, 0xF1, 0xCE);
    QTest::newRow("ringing, even row, digit 1") << true << 4 << 2 << QColor(0xF7, 0xF5, 0xDB);
    QTest::newRow("ringing, even row, digit 2") << true << 7 << 2 << QColor(0xEF, 0xEB, 0xB8);
    QTest::newRow("ringing, fixed column") << true << 0 << 2 << QColor(0xD4, 0xD0, 0xC8);
}

void tst_siatki::fillColours()
{
    QFETCH(bool, dzwonki);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QColor, fill);
    MainWindowFixture f;
    QTableView *v = dzwonki ? f.window->D1_StringGrid_Ustawienia_Dzwonienia : f.window->D1_StringGrid_Kody_Lokali;
    QCOMPARE(fillOf(v, col, row), fill);
}

void tst_siatki::passwordFieldTakesDigitsOnly()
{
    MainWindowFixture f;
    QLineEdit *e = f.window->Edit_Haslo_Instalatora;
    // The field starts as 28460000. Letters, dashes and spaces are dropped, and input stops at
    // eight digits, so 12 followed by 3456789 leaves 12345678.
    QCOMPARE(e->text(), QStringLiteral("28460000"));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("12a-b 3"));
    QCOMPARE(e->text(), QStringLiteral("123"));
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("12"));
    QTest::keyClicks(e, QStringLiteral("3456789"));
    QCOMPARE(e->text(), QStringLiteral("12345678"));
}

void tst_siatki::optionRangeRule_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("option6");
    QTest::addColumn<QString>("rangeEnd");
    // Parameter 2 is first set to 64. Picking option 1 or 8 cuts it to 32 unless option 6 is on,
    // while options 3 and 5 leave it at 64.
    QTest::newRow("option 1 caps") << 1 << 0 << "32";
    QTest::newRow("option 8 caps") << 8 << 0 << "32";
    QTest::newRow("option 3 leaves") << 3 << 0 << "64";
    QTest::newRow("option 5 leaves") << 5 << 0 << "64";
    QTest::newRow("with expansion") << 1 << 1 << "64";
}

void tst_siatki::optionRangeRule()
{
    QFETCH(int, option);
    QFETCH(int, option6);
    QFETCH(QString, rangeEnd);
    MainWindowFixture f;
    SettingsTab &tab = f.window->Zakladka();
    // Option 6 is set before the other option is picked, so the range rule sees its value when
    // that option's handler runs.
    tab.setItemIndex(SettingsTab::Opcja(6), option6);
    Ustaw_Parametr_Tekstem(tab, 2, QStringLiteral("64"));
    activate(f.window->Combo(SettingsTab::Opcja(option)), 1);
    QCOMPARE(Parametr_Tekst(tab, 2), rangeEnd);
}

void tst_siatki::ioDescription_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("F");
    QTest::addColumn<int>("I");
    QTest::addColumn<int>("O");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    // Rows give port, function F, input value I, output value O and the two label lines. With
    // function 0 and output 0 the whole port is off and the second line is empty, while output 5
    // gives the talk-time description.
    QTest::newRow("P1 F2 I7 O0") << 1 << 2 << 7 << 0 << "Short input circuit starts ringing to"
                                 << "local no 7 (Input value).";
    QTest::newRow("P2 F1 I0 O0") << 2 << 1 << 0 << 0 << "Short input circuit opens electric strike of central"
                                 << "on a set time lock = 4 s.";
    QTest::newRow("P1 F0 I9 O5") << 1 << 0 << 9 << 5 << "Short input circuit when talk turns on"
                                 << "output on 5 s (Output value).";
    QTest::newRow("P1 F0 I9 O0") << 1 << 0 << 9 << 0 << "Whole port P1 is off" << "";
    QTest::newRow("P2 F3 I0 O12") << 2 << 3 << 0 << 12 << "After press keyboard button turns on"
                                  << "output on 12 s (Output value).";
    QTest::newRow("P2 F0 I0 O0") << 2 << 0 << 0 << 0 << "Whole port P2 is off" << "";
}

void tst_siatki::ioDescription()
{
    QFETCH(int, port);
    QFETCH(int, F);
    QFETCH(int, I);
    QFETCH(int, O);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    const QString p = QString::number(port);
    // The combos are found by object name with the port number added, so both ports share one test
    // body.
    activate(w.findChild<QComboBox *>("D1_ComboBox_Modul_we_wy_" + p), F);
    activate(w.findChild<QComboBox *>("D1_ComboBox_Wartosc_we_portu_P" + p), I);
    activate(w.findChild<QComboBox *>("D1_ComboBox_Wyjscie_portu_P" + p), O);
    const auto &labels = port == 1 ? w.D1_Label_port_P1_opis_funkcji : w.D1_Label_port_P2_opis_funkcji;
    QCOMPARE(labels[0]->text(), line1);
    QCOMPARE(labels[1]->text(), line2);
    // The change reached the image at once.
    QCOMPARE(w.Dane().Funkcja_Modulu_We_Wy(port), F);
    QCOMPARE(w.Dane().Wyjscie_Portu(port), O);
}

void tst_siatki::extraInputCaption()
{
    // The ini selects language slot 0, and the captions below are compared in that language.
    MainWindowFixture f(QByteArray("[VEZO]\nJezyk=0\n"));
    TForm_Main &w = *f.window;
    // Value 12 shows the ringing caption and 0 the opening one, and the picked value is in the
    // image at once.
    activate(w.Combo(SettingsTab::Wejscie_dodatkowe), 12);
    QCOMPARE(w.D1_Label_Otwieranie_lub_dzwonienie->text(), QStringLiteral("Dzwonienie do lokalu"));
    QCOMPARE(w.Dane().Wejscie_Dodatkowe(), 12);
    activate(w.Combo(SettingsTab::Wejscie_dodatkowe), 0);
    QCOMPARE(w.D1_Label_Otwieranie_lub_dzwonienie->text(), QStringLiteral("Otwieranie"));
}

void tst_siatki::optionChangeReachesImage()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    activate(w.Combo(SettingsTab::Opcja(6)), 1);
    // Picking option 6 gives 0x25 in the parameter word. Option 5 leaves it at 0x25 until another
    // combo, here extra number 2 set to 512, brings it in, and the word becomes 0x35.
    QCOMPARE(w.Dane().Parametry_Centrali(), 0x01 | 0x04 | 0x20);
    // Option 5 waits for the next gathering.
    activate(w.Combo(SettingsTab::Opcja(5)), 1);
    QCOMPARE(w.Dane().Parametry_Centrali(), 0x01 | 0x04 | 0x20);
    activate(w.Combo(SettingsTab::Numer_dodatkowy(2)), 512);
    QCOMPARE(w.Dane().Numer_Dodatkowy(2), 512);
    QCOMPARE(w.Dane().Parametry_Centrali(), 0x01 | 0x04 | 0x10 | 0x20);
}

void tst_siatki::ringingClick()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    QTableView *v = w.D1_StringGrid_Ustawienia_Dzwonienia;
    // Row 2 column 5 selects apartment 11 and greys the three cells 4 to 6 that belong to it, but
    // not columns 3 and 7. Columns 1 to 3 of row 1 and column 16 of row 7 belong to no apartment.
    v->setCurrentIndex(v->model()->index(2, 5));
    QCOMPARE(w.D1_Label_Numer_Lokalu_Dzwonki->text(), QStringLiteral("11"));
    for (int c : {4, 5, 6})
        QCOMPARE(fillOf(v, c, 2), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(fillOf(v, 3, 2) != QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(fillOf(v, 7, 2) != QColor(0xC0, 0xC0, 0xC0));
    for (int c : {1, 2, 3}) {
        v->setCurrentIndex(v->model()->index(1, c));
        QCOMPARE(w.D1_Label_Numer_Lokalu_Dzwonki->text(), QStringLiteral("none"));
    }
    v->setCurrentIndex(v->model()->index(7, 16));
    QCOMPARE(w.D1_Label_Numer_Lokalu_Dzwonki->text(), QStringLiteral("none"));
}

void tst_siatki::ringingArrows_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("columns");
    // Rows give the start column, the key and each column reached after successive presses. From
    // 2, right arrow lands on 5, 8 and so on up to 29, then 30, where it stays. From 30, left
    // lands on 27 and 24; from 3 it steps to 2 and 1; from 27, right goes to 28.
    QTest::newRow("right from 2") << 2 << int(Qt::Key_Right)
                                  << QList<int>{5, 8, 11, 14, 17, 20, 23, 26, 29, 30, 30};
    QTest::newRow("left from 30") << 30 << int(Qt::Key_Left) << QList<int>{27, 24};
    QTest::newRow("left from 3") << 3 << int(Qt::Key_Left) << QList<int>{2, 1};
    QTest::newRow("right from 27") << 27 << int(Qt::Key_Right) << QList<int>{28};
}

void tst_siatki::ringingArrows()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QList<int>, columns);
    MainWindowFixture f;
    QTableView *v = f.window->D1_StringGrid_Ustawienia_Dzwonienia;
    v->setCurrentIndex(v->model()->index(3, start));
    for (int expected : columns) {
        QTest::keyClick(v, static_cast<Qt::Key>(key));
        QCOMPARE(v->currentIndex().column(), expected);
        QCOMPARE(v->currentIndex().row(), 3);
    }
    // The label must follow the key moves and name the apartment that Lokal_Komorki_Dzwonka gives
    // for the last column reached in row 3.
    QCOMPARE(f.window->D1_Label_Numer_Lokalu_Dzwonki->text(),
             QString::number(SettingsTab::Lokal_Komorki_Dzwonka(columns.last(), 3)));
}

QTEST_MAIN(tst_siatki)
#include "tst_siatki.moc"
