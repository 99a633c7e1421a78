// Real mouse and keyboard input on the settings tab: the captions of the apartment
// grids are never current, and the digit fields keep Tab, Delete and the arrows.
#include "support/Zakladka_Tekstem.h"
#include "support/MainWindowFixture.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// These select the two apartment grids and travel through the test data as ints.
enum Siatka { Kody = 0, Dzwonki = 1 };

QTableView *siatka(TForm_Main &w, int s)
{
    // Any value other than Kody picks the ringing grid.
    return s == Kody ? w.D1_StringGrid_Kody_Lokali : w.D1_StringGrid_Ustawienia_Dzwonienia;
}

// Each grid's label shows the apartment of its current cell.
QLabel *etykieta(TForm_Main &w, int s)
{
    return s == Kody ? w.D1_Label_Numer_Lokalu_Kody : w.D1_Label_Numer_Lokalu_Dzwonki;
}

QPoint srodek(QTableView *v, int col, int row)
{
    // The point is in viewport coordinates, which is where QTableView receives mouse events.
    return v->visualRect(v->model()->index(row, col)).center();
}

void kliknij(QTableView *v, int col, int row)
{
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, srodek(v, col, row));
}

// What the system sends for a double-click: a click, then the second press.
void dwuklik(QTableView *v, int col, int row)
{
    const QPoint p = srodek(v, col, row);
    // mouseDClick alone sends no preceding click, so the press and release come first, matching
    // the sequence the system delivers.
    QTest::mousePress(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

QPoint komorka(QTableView *v)
{
    // x is the column and y is the row, in the same order as the QPoint(column, row) values in the
    // test data.
    return {v->currentIndex().column(), v->currentIndex().row()};
}
} // namespace

class tst_wejscie : public QObject
{
    Q_OBJECT
private slots:
    void captionClickKeepsSelection_data();
    void captionClickKeepsSelection();
    void keysStayOffCaptions_data();
    void keysStayOffCaptions();
    void confirmedCodeGoesToThePanelsApartment();
    void digitFieldsKeepNavigation_data();
    void digitFieldsKeepNavigation();
};

void tst_wejscie::captionClickKeepsSelection_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    // Row 0 and column 0 are captions. Cell (c, r) holds apartment 10(r - 1) + c - 1, so row 2 is
    // captioned 10 and column 10 is captioned 9.
    QTest::newRow("codes: row caption 10") << int(Kody) << 0 << 2;
    QTest::newRow("codes: row caption 60") << int(Kody) << 0 << 7;
    QTest::newRow("codes: column caption 0") << int(Kody) << 1 << 0;
    QTest::newRow("codes: column caption 9") << int(Kody) << 10 << 0;
    QTest::newRow("codes: corner") << int(Kody) << 0 << 0;
    // The ringing grid has three columns per apartment, so cell (c, r) holds apartment 10(r - 1) +
    // (c - 1) / 3. Column 30 is (30 - 1) / 3 = 9.
    QTest::newRow("ringing: row caption 20") << int(Dzwonki) << 0 << 3;
    QTest::newRow("ringing: row caption 60") << int(Dzwonki) << 0 << 7;
    QTest::newRow("ringing: caption Zez") << int(Dzwonki) << 1 << 0;
    QTest::newRow("ringing: caption Pod of 9") << int(Dzwonki) << 30 << 0;
    QTest::newRow("ringing: corner") << int(Dzwonki) << 0 << 0;
}

// A click on a caption selects nothing, and a double-click there opens nothing.
void tst_wejscie::captionClickKeepsSelection()
{
    QFETCH(int, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.show();
    QTableView *v = siatka(w, grid);
    QList<int> otwarte;
    // The runner replaces the modal display of the editing panel and records each panel's Tag, so
    // the test sees which page would open without blocking.
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) { otwarte << p.Tag(); });

    // Apartment 34: codes column 5, row 4; ringing columns 13 to 15, row 4.
    const QPoint wybrana = grid == Kody ? QPoint(5, 4) : QPoint(14, 4);
    // Selecting apartment 34 first gives a caption click a selection it could disturb.
    kliknij(v, wybrana.x(), wybrana.y());
    QCOMPARE(etykieta(w, grid)->text(), QStringLiteral("34"));

    kliknij(v, col, row);
    QCOMPARE(komorka(v), wybrana);
    QCOMPARE(etykieta(w, grid)->text(), QStringLiteral("34"));
    dwuklik(v, col, row);
    QCOMPARE(komorka(v), wybrana);
    QCOMPARE(etykieta(w, grid)->text(), QStringLiteral("34"));
    QCOMPARE(otwarte, QList<int>{});

    // The same double-click on the apartment opens its page.
    dwuklik(v, wybrana.x(), wybrana.y());
    // The runner is cleared before the comparison, so later panels are shown the normal way.
    TForm_Panel_Edycji::setModalRunner({});
    // A double-click opens page Tag 1 from the codes grid and Tag 4 from the ringing grid.
    QCOMPARE(otwarte, QList<int>{grid == Kody ? 1 : 4});
}

void tst_wejscie::keysStayOffCaptions_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QString>("label");
    const int none = int(Qt::NoModifier);
    const int ctrl = int(Qt::ControlModifier);
    // Up from row 1 stays put because row 0 holds captions. Cell (3, 1) is apartment 2 by the
    // codes formula.
    QTest::newRow("codes: Up from row 1") << int(Kody) << QPoint(3, 1) << int(Qt::Key_Up) << none << QPoint(3, 1) << "2";
    QTest::newRow("codes: Left from column 1") << int(Kody) << QPoint(1, 4) << int(Qt::Key_Left) << none << QPoint(1, 4) << "30";
    // Home goes to column 1, not to the caption column 0.
    QTest::newRow("codes: Home") << int(Kody) << QPoint(6, 3) << int(Qt::Key_Home) << none << QPoint(1, 3) << "20";
    QTest::newRow("codes: PageUp") << int(Kody) << QPoint(5, 5) << int(Qt::Key_PageUp) << none << QPoint(5, 1) << "4";
    // Ctrl+Home reaches cell (1, 1), apartment 0 by the formula, and the label then reads "none".
    QTest::newRow("codes: Ctrl+Home") << int(Kody) << QPoint(5, 5) << int(Qt::Key_Home) << ctrl << QPoint(1, 1) << "none";
    QTest::newRow("codes: Down from row 7") << int(Kody) << QPoint(2, 7) << int(Qt::Key_Down) << none << QPoint(2, 7) << "61";
    QTest::newRow("codes: Right from column 10") << int(Kody) << QPoint(10, 2) << int(Qt::Key_Right) << none << QPoint(10, 2) << "19";
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier.
    QTest::newRow("codes: Shift+Tab from the first cell") << int(Kody) << QPoint(1, 1) << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QPoint(1, 1) << "none";
    QTest::newRow("ringing: Up from row 1") << int(Dzwonki) << QPoint(4, 1) << int(Qt::Key_Up) << none << QPoint(4, 1) << "1";
    QTest::newRow("ringing: Left from column 1") << int(Dzwonki) << QPoint(1, 2) << int(Qt::Key_Left) << none << QPoint(1, 2) << "10";
    QTest::newRow("ringing: Home") << int(Dzwonki) << QPoint(20, 3) << int(Qt::Key_Home) << none << QPoint(1, 3) << "20";
    QTest::newRow("ringing: PageUp") << int(Dzwonki) << QPoint(8, 6) << int(Qt::Key_PageUp) << none << QPoint(8, 1) << "2";
    QTest::newRow("ringing: Ctrl+Home") << int(Dzwonki) << QPoint(8, 6) << int(Qt::Key_Home) << ctrl << QPoint(1, 1) << "none";
    // Row 7 is the last row. Column 30 there is apartment 60 + 9 = 69 by the ringing formula, so
    // the label reads "none".
    QTest::newRow("ringing: Down from row 7") << int(Dzwonki) << QPoint(30, 7) << int(Qt::Key_Down) << none << QPoint(30, 7) << "none";
}

// Keys move the current cell only over the data cells.
void tst_wejscie::keysStayOffCaptions()
{
    QFETCH(int, grid);
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, end);
    QFETCH(QString, label);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.show();
    QTableView *v = siatka(w, grid);
    // The click makes the start cell current and sets the label before the key is pressed.
    kliknij(v, start.x(), start.y());
    QCOMPARE(komorka(v), start);
    QTest::keyClick(v, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(komorka(v), end);
    QCOMPARE(etykieta(w, grid)->text(), label);
    // A second press at the edge stays there too.
    QTest::keyClick(v, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    // The second press is checked only for staying off the captions, not for an exact cell.
    QVERIFY(v->currentIndex().row() >= 1 && v->currentIndex().column() >= 1);
}

// The code confirmed on page 1 lands in the apartment the page names, even when the
// grid's current cell has moved meanwhile.
void tst_wejscie::confirmedCodeGoesToThePanelsApartment()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.show();
    QTableView *v = w.D1_StringGrid_Kody_Lokali;
    // Captured before the panel opens, so the final comparison shows that apartment 40's code is
    // untouched.
    const QString kod40 = Kod_Tekst(w.Zakladka(), 40);
    QString strona;
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        strona = p.D1_Label_Ustawienia_Kodow_Nr_Lokalu->text();
        // Moving the current cell while the panel is open checks that the confirmed code follows
        // the panel's apartment, not the grid.
        v->setCurrentIndex(v->model()->index(5, 1)); // apartment 40
        QLineEdit *e = p.D1_Edit_Ustawienia_Kodow_kod_lokalu;
        e->selectAll();
        // selectAll makes the typed digits replace the old code, so "12" is stored as 0012.
        QTest::keyClicks(e, QStringLiteral("12"));
        QTest::mouseClick(p.D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokalu, Qt::LeftButton);
    });
    // Apartment 9: column 10, row 1.
    dwuklik(v, 10, 1);
    TForm_Panel_Edycji::setModalRunner({});
    QCOMPARE(strona, QStringLiteral("9"));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 9), QStringLiteral("0012"));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 40), kod40);
    // Apartment i's code is the digit pair of bytes 2i + 1 and 2i + 2.
    QCOMPARE(int(w.Dane()[19]), 0);
    QCOMPARE(int(w.Dane()[20]), 12);
}

void tst_wejscie::digitFieldsKeepNavigation_data()
{
    QTest::addColumn<int>("field"); // 0 installer password, 1 panel code, 2 panel password
    QTest::newRow("installer password of the window") << 0;
    QTest::newRow("apartment code of the panel") << 1;
    QTest::newRow("installer password of the panel") << 2;
}

namespace {
// Typing into a digit field: other characters are dropped, the editing keys work, and
// Tab leaves the field.
void piszWPolu(QLineEdit *e)
{
    // The window is shown, exposed and activated so that keyboard focus and Tab behave as they do
    // with real input.
    QWidget *okno = e->window();
    okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno));
    okno->activateWindow();
    e->setFocus();
    // setText leaves the cursor at the end, so typed characters are appended.
    e->setText(QStringLiteral("123"));

    // Of "a-4 ", only the 4 is accepted.
    QTest::keyClicks(e, QStringLiteral("a-4 "));
    QCOMPARE(e->text(), QStringLiteral("1234"));
    // Home then Delete removes the leading 1.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Delete);
    QCOMPARE(e->text(), QStringLiteral("234"));
    // Right moves past the 2, and Backspace then removes it.
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("34"));
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_9);
    QCOMPARE(e->text(), QStringLiteral("349"));

    QCOMPARE(QApplication::focusWidget(), e);
    // Tab must move focus out of the field and leave its text unchanged.
    QTest::keyClick(e, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != e);
    QCOMPARE(e->text(), QStringLiteral("349"));
}
} // namespace

void tst_wejscie::digitFieldsKeepNavigation()
{
    QFETCH(int, field);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (field == 0) {
        // Field 0 lives on the main window, so no panel has to be opened.
        piszWPolu(w.Edit_Haslo_Instalatora);
        return;
    }
    // The panel's fields as its pages show them, opened by a double-click.
    bool sprawdzone = false;
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        // The checks run inside the runner while the panel stands in for its modal display; hiding
        // it afterwards ends that display.
        piszWPolu(field == 1 ? p.D1_Edit_Ustawienia_Kodow_kod_lokalu : p.D1_Edit_Parametry_Haslo_Instalatora);
        p.hide();
        sprawdzone = true;
    });
    // Cell (5, 4) of the codes grid is apartment 34, which opens the code page. Cell (1, 6) of the
    // parameters grid opens the page holding the installer password.
    if (field == 1)
        dwuklik(w.D1_StringGrid_Kody_Lokali, 5, 4);
    else
        dwuklik(w.D1_StringGrid_Parametry, 1, 6);
    TForm_Panel_Edycji::setModalRunner({});
    // This proves the runner actually ran, that is, the double-click opened a panel.
    QVERIFY(sprawdzone);
}

QTEST_MAIN(tst_wejscie)
#include "tst_wejscie.moc"
