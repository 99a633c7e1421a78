// The main window and the edit panel from the keyboard, and the toolkit's own texts in
// the program's language.
#include "lang/Teksty_WJ.h"
#include "support/MainWindowFixture.h"
#include "support/Zakladka_Tekstem.h"
#include "ui/Klawisze_Dostepu.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// The main window shown and active, so that its shortcuts work.
void Pokaz(TForm_Main &w)
{
    // Shortcuts and key clicks sent to the window reach its actions only once it is the active
    // window, so the helper waits for activation rather than only showing it.
    w.show();
    w.activateWindow();
    // A failing QVERIFY here returns from this helper only. The failure is still recorded, but the
    // calling test goes on with a window that is not active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A click on a grid cell, as the user makes it.
void Kliknij(QTableView *v, int row, int col)
{
    // The index comes from the view's own model, so row and col are model coordinates. The click
    // lands on the centre of the cell's visual rectangle in the viewport, which is where the view
    // takes mouse events.
    const QModelIndex i = v->model()->index(row, col);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
}

// Maps a data-row name to its grid. Any name other than "codes" or "parameters", such as
// "ringing", falls through to the ringing grid.
QTableView *Siatka(TForm_Main &w, const QString &nazwa)
{
    return nazwa == QLatin1String("codes")        ? w.D1_StringGrid_Kody_Lokali
           : nazwa == QLatin1String("parameters") ? w.D1_StringGrid_Parametry
                                                   : w.D1_StringGrid_Ustawienia_Dzwonienia;
}

// The texts of a box's buttons as they read, in the box's order of standard buttons.
QStringList Przyciski(const QMessageBox &box)
{
    // Buttons are read in the fixed order Yes, No, Ok, not in their on-screen order, and absent
    // ones are skipped. A question box therefore gives two entries and an OK box one, each text
    // passed through Bez_Znacznika.
    QStringList t;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
        if (QAbstractButton *p = box.button(b))
            t << Klawisze_Dostepu::Bez_Znacznika(p->text());
    return t;
}
} // namespace

// Every test builds its own MainWindowFixture, so no window or settings state is carried from one
// test or data row to the next.
class tst_klawiatura : public QObject
{
    Q_OBJECT
private slots:
    void gridKeyOpensPanel_data();
    void gridKeyOpensPanel();
    void escapeClosesPanel();
    void ringingPageTabOrder();
    void enterInCodeField_data();
    void enterInCodeField();
    void shortcuts_data();
    void shortcuts();
    void shortcutsLockedDuringTransfer();
    void menusHaveMnemonics_data();
    void menusHaveMnemonics();
    void messageBoxButtonsFollowLanguage_data();
    void messageBoxButtonsFollowLanguage();
};

void tst_klawiatura::gridKeyOpensPanel_data()
{
    QTest::addColumn<QString>("siatka");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<int>("strzalka"); // a key pressed before, 0 for none
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("strona"); // 0: the panel stays closed
    QTest::addColumn<QString>("lokal");
    // Row and column of apartment 12's code cell. From there the rows expect Right to reach
    // apartment 13 and Down apartment 22. The arrow key must therefore move the current cell
    // before the second key opens the panel for it.
    const int kody = SettingsTab::Wiersz_Lokalu(12), kolumna12 = SettingsTab::Kolumna_Kodu(12);
    QTest::newRow("codes, Return") << "codes" << kody << kolumna12 << 0 << int(Qt::Key_Return) << 1 << "12";
    QTest::newRow("codes, keypad Enter") << "codes" << kody << kolumna12 << 0 << int(Qt::Key_Enter) << 1 << "12";
    QTest::newRow("codes, F2") << "codes" << kody << kolumna12 << 0 << int(Qt::Key_F2) << 1 << "12";
    QTest::newRow("codes, moved right, Return")
        << "codes" << kody << kolumna12 << int(Qt::Key_Right) << int(Qt::Key_Return) << 1 << "13";
    QTest::newRow("codes, moved down, F2")
        << "codes" << kody << kolumna12 << int(Qt::Key_Down) << int(Qt::Key_F2) << 1 << "22";
    // A cell that belongs to no apartment. Return must not open the panel, so the page stays 0 and
    // no number is read.
    QTest::newRow("codes, cell of no apartment")
        << "codes" << SettingsTab::Wiersz_Lokalu(0) << SettingsTab::Kolumna_Kodu(0) << 0 << int(Qt::Key_Return) << 0
        << "";
    // Ringing cells open page 4. The second argument of Kolumna_Dzwonka picks one of the
    // apartment's bell columns, here 1 and 2, showing that either column opens the same panel.
    QTest::newRow("ringing, F2") << "ringing" << SettingsTab::Wiersz_Lokalu(40) << SettingsTab::Kolumna_Dzwonka(40, 1)
                                 << 0 << int(Qt::Key_F2) << 4 << "40";
    QTest::newRow("ringing, Return") << "ringing" << SettingsTab::Wiersz_Lokalu(64)
                                     << SettingsTab::Kolumna_Dzwonka(64, 2) << 0 << int(Qt::Key_Return) << 4 << "64";
    // Row 4, column 1 of the parameters grid opens page 3. The runner reads an apartment label
    // only on pages 1 and 4, so the expected number is empty.
    QTest::newRow("parameters, Return") << "parameters" << 4 << 1 << 0 << int(Qt::Key_Return) << 3 << "";
}

void tst_klawiatura::gridKeyOpensPanel()
{
    QFETCH(QString, siatka);
    QFETCH(int, wiersz);
    QFETCH(int, kolumna);
    QFETCH(int, strzalka);
    QFETCH(int, klawisz);
    QFETCH(int, strona);
    QFETCH(QString, lokal);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Pokaz(w);
    int otwarta = 0;
    QString numer;
    // The runner is called with the panel in place of its modal run, so the key click below
    // returns. It records the panel's Tag, which is the page, and that page's apartment label.
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        otwarta = p.Tag();
        numer = p.Tag() == 1 ? p.D1_Label_Ustawienia_Kodow_Nr_Lokalu->text()
                : p.Tag() == 4 ? p.D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu->text()
                               : QString();
    });
    QTableView *v = Siatka(w, siatka);
    // The click must focus the grid without opening the panel, so that only the key below can open
    // it.
    Kliknij(v, wiersz, kolumna);
    QVERIFY(v->hasFocus());
    QCOMPARE(otwarta, 0);
    if (strzalka)
        QTest::keyClick(v, Qt::Key(strzalka));
    // Key_Enter is the keypad key, which a real keyboard sends with KeypadModifier. Return and F2
    // go without modifiers.
    const Qt::KeyboardModifiers mod = klawisz == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(v, Qt::Key(klawisz), mod);
    // The runner's lambda holds references to this function's locals, so it is cleared before the
    // final comparisons.
    TForm_Panel_Edycji::setModalRunner({});
    QCOMPARE(otwarta, strona);
    QCOMPARE(numer, lokal);
}

void tst_klawiatura::escapeClosesPanel()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Pokaz(w);
    // Apartment 7's code text before the edit, compared at the end to show that Escape drops the
    // digits typed into the field.
    const QString przed = Kod_Tekst(w.Zakladka(), 7);
    bool zamknieta = false;
    // Inside the runner the panel is live. The typed 4321 replaces the selected code, and Escape
    // must close the panel before the runner returns, which isVisible records.
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        QLineEdit *e = p.D1_Edit_Ustawienia_Kodow_kod_lokalu;
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("4321"));
        QTest::keyClick(e, Qt::Key_Escape);
        zamknieta = !p.isVisible();
    });
    Kliknij(w.D1_StringGrid_Kody_Lokali, SettingsTab::Wiersz_Lokalu(7), SettingsTab::Kolumna_Kodu(7));
    QTest::keyClick(w.D1_StringGrid_Kody_Lokali, Qt::Key_F2);
    TForm_Panel_Edycji::setModalRunner({});
    QVERIFY(zamknieta);
    // Escape leaves the panel with the Rejected result.
    QCOMPARE(w.Form_Panel_Edycji()->result(), int(QDialog::Rejected));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 7), przed);
}

// For all apartments, Tab goes row by row: each box, then the list it unlocks.
void tst_klawiatura::ringingPageTabOrder()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Pokaz(w);
    QList<QWidget *> przejscia;
    QList<QWidget *> oczekiwane;
    // The expected order is each check box followed by the list it unlocks, then the confirm
    // button: seven widgets in all.
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        oczekiwane = {p.CheckBox_LDzw, p.D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow, p.CheckBox_GlCi,
                      p.D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho, p.CheckBox_Podzw,
                      p.D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie, p.D1_Button_Zatwierdz_zmiane_ustawien_dzwonkow};
        // Every list takes the focus, as with every box ticked.
        for (QCheckBox *b : {p.CheckBox_LDzw, p.CheckBox_GlCi, p.CheckBox_Podzw})
            if (!b->isChecked())
                QTest::mouseClick(b, Qt::LeftButton);
        // Focus starts on the first box with TabFocusReason, as if tabbed into, and that widget is
        // recorded as the first entry.
        p.CheckBox_LDzw->setFocus(Qt::TabFocusReason);
        przejscia << p.focusWidget();
        // The loop starts from 1 because the first widget is already recorded, so six Tab presses
        // give seven entries to compare with the seven expected.
        for (int i = 1; i < oczekiwane.size(); ++i) {
            QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
            przejscia << p.focusWidget();
        }
    });
    // This panel is opened by a mouse click on the global ringing button, not by a grid key.
    QTest::mouseClick(w.D1_BitBtn_Ustawienia_Dzwonienia_Globalne, Qt::LeftButton);
    TForm_Panel_Edycji::setModalRunner({});
    QCOMPARE(przejscia, oczekiwane);
}

void tst_klawiatura::enterInCodeField_data()
{
    QTest::addColumn<QString>("wpisane"); // typed over the whole field; null: left as loaded
    QTest::addColumn<bool>("zatwierdzony");
    QTest::addColumn<QString>("kod"); // the apartment's code afterwards; null: as before
    QTest::newRow("whole new code") << "9876" << true << "9876";
    QTest::newRow("new code with leading zeros") << "0042" << true << "0042";
    // A null text leaves the loaded code untouched. Return alone must still confirm and keep the
    // code as it was.
    QTest::newRow("code as loaded") << QString() << true << QString();
    // A two-digit code is not accepted: Return leaves the panel open and the stored code
    // unchanged.
    QTest::newRow("two digits: kept open") << "98" << false << QString();
    // An empty "" is not null, so this row still clears the field, types nothing and presses
    // Return on an empty field.
    QTest::newRow("empty field: kept open") << "" << false << QString();
}

void tst_klawiatura::enterInCodeField()
{
    QFETCH(QString, wpisane);
    QFETCH(bool, zatwierdzony);
    QFETCH(QString, kod);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Pokaz(w);
    const QString przed = Kod_Tekst(w.Zakladka(), 33);
    // A copy of the window's image, compared at the end to show that a confirmed new code rebuilt
    // it.
    const Dane_Podstawowe obraz = w.Dane();
    bool otwartaPoEnter = false;
    QString pole;
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &p) {
        QLineEdit *e = p.D1_Edit_Ustawienia_Kodow_kod_lokalu;
        // The panel must open with focus in the code field, since the keys below go to it without
        // a click.
        QCOMPARE(p.focusWidget(), e);
        if (!wpisane.isNull()) {
            e->selectAll();
            // Backspace on the full selection empties the field first, so the typed text replaces
            // the loaded code instead of being inserted into it.
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, wpisane);
        }
        QTest::keyClick(e, Qt::Key_Return);
        // Read inside the runner: a confirming Return has closed the panel by now, while a refused
        // one leaves it visible.
        otwartaPoEnter = p.isVisible();
        pole = e->text();
    });
    Kliknij(w.D1_StringGrid_Kody_Lokali, SettingsTab::Wiersz_Lokalu(33), SettingsTab::Kolumna_Kodu(33));
    QTest::keyClick(w.D1_StringGrid_Kody_Lokali, Qt::Key_Return);
    TForm_Panel_Edycji::setModalRunner({});
    QCOMPARE(otwartaPoEnter, !zatwierdzony);
    // What was typed is still there when Enter did not confirm.
    QCOMPARE(pole, wpisane.isNull() ? przed : wpisane);
    QCOMPARE(w.Form_Panel_Edycji()->result(), int(zatwierdzony ? QDialog::Accepted : QDialog::Rejected));
    // A null expected code means the stored code must still read as before, which holds for the
    // refused rows and for the row that typed nothing.
    QCOMPARE(Kod_Tekst(w.Zakladka(), 33), kod.isNull() ? przed : kod);
    if (!kod.isNull()) {
        // The confirmation rebuilt the image, as the confirm button's does.
        QVERIFY(!(w.Dane() == obraz));
    }
}

void tst_klawiatura::shortcuts_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("modyfikatory");
    QTest::addColumn<QString>("plik"); // the settings file in force before
    QTest::addColumn<int>("dialog"); // 0 none, 1 open, 2 save
    QTest::addColumn<int>("pytanie"); // string index the first box starts with, -1 none
    const int ctrl = Qt::ControlModifier;
    // The last column is an index into the WJ texts, and the first message shown must start with
    // that text. Ctrl+S asks when a file name is set and goes straight to the save dialog without
    // one.
    QTest::newRow("Ctrl+N asks before dropping the file") << int(Qt::Key_N) << ctrl << "a.qor" << 0 << 753;
    QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << ctrl << "" << 1 << -1;
    QTest::newRow("Ctrl+S asks before overwriting") << int(Qt::Key_S) << ctrl << "a.qor" << 0 << 720;
    QTest::newRow("Ctrl+S without a file saves as") << int(Qt::Key_S) << ctrl << "" << 2 << -1;
    // Ctrl+Shift+S goes to the save dialog even with a file in force, and asks nothing.
    QTest::newRow("Ctrl+Shift+S saves as") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << "a.qor" << 2 << -1;
    QTest::newRow("Ctrl+Q asks before closing") << int(Qt::Key_Q) << ctrl << "" << 0 << 752;
    QTest::newRow("Ctrl+W writes after asking") << int(Qt::Key_W) << ctrl << "" << 0 << 725;
}

void tst_klawiatura::shortcuts()
{
    QFETCH(int, klawisz);
    QFETCH(int, modyfikatory);
    QFETCH(QString, plik);
    QFETCH(int, dialog);
    QFETCH(int, pytanie);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.endSplash();
    Pokaz(w);
    // The file name is set directly, choosing between the asking branch and the save-as branch for
    // the row.
    w.Nazwa_Pliku_Ustawien = plik;
    f.messages.answerQuestions(7);
    int pokazany = 0;
    // The answerer stands in for both file dialogs. It records which one was asked for, 2 for a
    // save and 1 for an open, and returns an empty name.
    TForm_Main::setFileDialogAnswerer([&](bool zapis, const QString &, const QString &, const QString &) {
        pokazany = zapis ? 2 : 1;
        return QString();
    });
    // The unit's image before the key, compared at the end to show that nothing reached the unit.
    const QByteArray przed = f.unit.imageBytes();
    QTest::keyClick(&w, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
    // A write asks from its run.
    QVERIFY(f.waitForEnd());
    TForm_Main::setFileDialogAnswerer({});
    QCOMPARE(pokazany, dialog);
    if (pytanie < 0) {
        QVERIFY(f.messages.messages().isEmpty());
    } else {
        QVERIFY(!f.messages.messages().isEmpty());
        QVERIFY2(f.messages.messages().first().text.startsWith(WJ(pytanie)),
                 qPrintable(f.messages.messages().first().text));
        // Only the low four bits of the message flags are compared, and they must equal
        // Przyciski_Tak_Nie.
        QCOMPARE(f.messages.messages().first().flags & 0x0F, Przyciski_Tak_Nie);
    }
    // Answered No: the window stays, the unit keeps its settings.
    QVERIFY(w.isVisible());
    QCOMPARE(f.unit.imageBytes(), przed);
}

void tst_klawiatura::shortcutsLockedDuringTransfer()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.endSplash();
    Pokaz(w);
    int pokazany = 0;
    TForm_Main::setFileDialogAnswerer([&](bool, const QString &, const QString &, const QString &) {
        ++pokazany;
        return QString();
    });
    // Ctrl+R reads; keys pressed while the read holds the window start nothing.
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    // The lock flag is already set right after Ctrl+R, so the keys that follow arrive while the
    // read is still running.
    QVERIFY(w.Blokada_Wlaczona);
    for (Qt::Key k : {Qt::Key_O, Qt::Key_S, Qt::Key_N})
        QTest::keyClick(&w, k, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // None of the four shortcuts showed a file dialog or a message during the lock.
    QCOMPARE(pokazany, 0);
    QVERIFY(f.messages.messages().isEmpty());
    QVERIFY(f.waitForEnd());
    TForm_Main::setFileDialogAnswerer({});
    // Once the read has ended, the lock is released.
    QVERIFY(!w.Blokada_Wlaczona);
    // Unlocked again, the shortcut works.
    TForm_Main::setFileDialogAnswerer([&](bool, const QString &, const QString &, const QString &) {
        ++pokazany;
        return QString();
    });
    // pokazany is still 0 here, so a count of 1 shows that exactly this Ctrl+O showed one dialog.
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    TForm_Main::setFileDialogAnswerer({});
    QCOMPARE(pokazany, 1);
}

void tst_klawiatura::menusHaveMnemonics_data()
{
    QTest::addColumn<QByteArray>("jezyk");
    // The value is written as Jezyk into the settings text the fixture starts from.
    QTest::newRow("Polish") << QByteArray("0");
    QTest::newRow("English") << QByteArray("1");
}

void tst_klawiatura::menusHaveMnemonics()
{
    QFETCH(QByteArray, jezyk);
    MainWindowFixture f("[VEZO]\nJezyk=" + jezyk + "\n");
    TForm_Main &w = *f.window;
    // Every visible title of the menu bar, and every visible item of each menu, has its
    // own letter; the caption reads as the translation table has it.
    QStringList tytuly;
    // Menu items need a letter after the first &, unique in lower case within their menu, so "&a"
    // and "&A" clash. A "&&" fails because the next character is not a letter. Titles are then
    // checked against each other across the whole bar and need only some character after the &.
    for (QAction *a : w.menuBar()->actions()) {
        if (!a->isVisible())
            continue;
        tytuly << a->text();
        QString litery;
        for (QAction *p : a->menu()->actions()) {
            if (!p->isVisible() || p->isSeparator())
                continue;
            const QString t = p->text();
            const int i = int(t.indexOf(QLatin1Char('&')));
            QVERIFY2(i >= 0 && i + 1 < t.size() && t.at(i + 1).isLetter(), qPrintable(t));
            QVERIFY2(!litery.contains(t.at(i + 1).toLower()), qPrintable(t));
            litery += t.at(i + 1).toLower();
        }
    }
    QString litery;
    for (const QString &t : tytuly) {
        const int i = int(t.indexOf(QLatin1Char('&')));
        QVERIFY2(i >= 0 && i + 1 < t.size(), qPrintable(t));
        QVERIFY2(!litery.contains(t.at(i + 1).toLower()), qPrintable(t));
        litery += t.at(i + 1).toLower();
    }
    // Without its marker, the caption must read as WJ(4) in the starting language.
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(w.Action_Plik_Zapisz_jako_ustawienia->text()), WJ(4));
    // Switching the language gives the new captions their letters.
    w.Jezyk[jezyk == "0" ? 1 : 0]->trigger();
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(w.Action_Plik_Zapisz_jako_ustawienia->text()), WJ(4));
    QVERIFY(w.Action_Plik_Zapisz_jako_ustawienia->text().contains(QLatin1Char('&')));
    // Alt and the letter of the file menu opens it.
    Pokaz(w);
    const QString plik = w.menuBar()->actions().first()->text();
    const QChar litera = plik.at(plik.indexOf(QLatin1Char('&')) + 1);
    // Qt::Key values for letters equal the code of the upper-case character, so
    // toUpper().unicode() yields the key for the menu's letter.
    QTest::keyClick(&w, Qt::Key(litera.toUpper().unicode()), Qt::AltModifier);
    QMenu *menu = w.menuBar()->actions().first()->menu();
    // QTRY_VERIFY keeps processing events until the menu opens, since Alt and a letter open it
    // through the event loop.
    QTRY_VERIFY(menu->isVisible());
    // Closing the popup keeps it from staying open while the fixture destroys the window.
    menu->close();
}

void tst_klawiatura::messageBoxButtonsFollowLanguage_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("zmiana"); // the slot chosen in the menu, -1 none
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<QStringList>("przyciski");
    // Ctrl+Q asks a Yes/No question, while Ctrl+R, with no cable, ends its read with a single OK
    // box. The last two rows switch the language from the menu before the key, and the buttons
    // must follow the new language.
    QTest::newRow("Polish question") << QByteArray("0") << -1 << int(Qt::Key_Q) << QStringList{"Tak", "Nie"};
    QTest::newRow("Polish OK") << QByteArray("0") << -1 << int(Qt::Key_R) << QStringList{"OK"};
    QTest::newRow("English question") << QByteArray("1") << -1 << int(Qt::Key_Q) << QStringList{"Yes", "No"};
    QTest::newRow("Polish, then English") << QByteArray("0") << 1 << int(Qt::Key_Q) << QStringList{"Yes", "No"};
    QTest::newRow("English, then Polish") << QByteArray("1") << 0 << int(Qt::Key_Q) << QStringList{"Tak", "Nie"};
}

void tst_klawiatura::messageBoxButtonsFollowLanguage()
{
    QFETCH(QByteArray, start);
    QFETCH(int, zmiana);
    QFETCH(int, klawisz);
    QFETCH(QStringList, przyciski);
    // No cable: a read ends with an OK box.
    MainWindowFixture f("[VEZO]\nJezyk=" + start + "\n", false);
    TForm_Main &w = *f.window;
    f.endSplash();
    Pokaz(w);
    if (zmiana >= 0)
        w.Jezyk[zmiana]->trigger();
    // The real box, answered by a click on its last button (No, or OK).
    TForm_Main::setMessageAnswerer({});
    QStringList przeczytane;
    int pokazane = 0;
    TForm_Main::setMessageBoxRunner([&](QMessageBox &box) {
        ++pokazane;
        QVERIFY(box.isVisible());
        przeczytane = Przyciski(box);
        // No is clicked when present and Ok otherwise, so a question is declined and an
        // information box dismissed.
        QAbstractButton *b = box.button(QMessageBox::No) ? box.button(QMessageBox::No) : box.button(QMessageBox::Ok);
        QTest::mouseClick(b, Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key(klawisz), Qt::ControlModifier);
    // A read tells its end from its run.
    QVERIFY(f.waitForEnd());
    TForm_Main::setMessageBoxRunner({});
    // Exactly one box must have appeared for the shortcut.
    QCOMPARE(pokazane, 1);
    QCOMPARE(przeczytane, przyciski);
    // No keeps the window open.
    QVERIFY(w.isVisible());
}

// QTEST_MAIN builds a full application object, which the shown windows and menus need.
QTEST_MAIN(tst_klawiatura)
#include "tst_klawiatura.moc"
