/*
 * Tests how the main window tracks unsaved changes: the star in the title, the question asked
 * before settings are replaced or the window closes, saving and overwriting .qor files, the undo
 * history shown in the Edit menu, and which events count as a change at all. Stanowisko gives each
 * test a shown, active English main window whose file dialogs are answered from a list. Every edit
 * goes through the mouse and keys on the real controls, and edit panels and the code table dialog
 * are driven by modal-runner hooks. gathered snapshots the image plus the description, so undo and
 * redo can be compared byte for byte.
 */
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/Plik_Ustawien.h"
#include "support/MainWindowFixture.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Unit_Tabela_Kodow.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include "support/Pliki_Testowe.h"

namespace {
// A settings file the writer makes, with apartment 12's code and a description.
QByteArray fileWithCode12(int code, const QString &description, qint32 device = 1, qint32 version = 39)
{
    // Apartments 1 to 64 get codes equal to their own number before apartment 12 gets the code
    // asked for.
    Dane_Podstawowe d;
    for (int n = 1; n <= 64; ++n)
        d.Ustaw_Kod_Lokalu(n, n);
    d.Ustaw_Kod_Lokalu(12, code);
    QByteArray b = Plik_Ustawien::Zbuduj(d, description);
    // The built file's bytes 4 to 7 and 8 to 11 are overwritten with device and version, lowest
    // byte first, so version 39 writes 27 00 00 00; the defaults give a file the open tests load,
    // and refusedFileStaysOut changes one of them.
    for (int k = 0; k < 4; ++k) {
        b[4 + k] = char((device >> (8 * k)) & 0xFF);
        b[8 + k] = char((version >> (8 * k)) & 0xFF);
    }
    return b;
}

// The main window shown and active, in English, with its file dialogs answered from a
// list (empty: cancel) and every input made with the mouse and keys.
struct Stanowisko
{
    // w refers into f, so f must stay declared before it.
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    QTemporaryDir dir;
    // answers is used up in order by the file-dialog hook; asked records each dialog's kind, save
    // or open, so tests can tell whether a dialog appeared.
    QStringList answers, asked;

    Stanowisko()
    {
        TForm_Main::setFileDialogAnswerer([this](bool save, const QString &, const QString &, const QString &) {
            asked << (save ? QStringLiteral("save") : QStringLiteral("open"));
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        // Jezyk[1] switches the texts to English before the window is shown, which every expected
        // string below relies on.
        w.Jezyk[1]->trigger();
        w.show();
        w.activateWindow();
        // Undo and redo are sent as keys to the main window, so it must be active before any test
        // starts.
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    ~Stanowisko()
    {
        // Every hook is cleared so that no lambda capturing this station can be called after it is
        // gone.
        TForm_Main::setFileDialogAnswerer({});
        TForm_Panel_Edycji::setModalRunner({});
        TForm_Tabela_Kodow::setModalRunner({});
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    void click(const char *button) { QTest::mouseClick(w.findChild<QAbstractButton *>(button), Qt::LeftButton); }

    // A double-click on a data cell of a grid.
    static void doubleClick(QTableView *v, int col, int row)
    {
        // The target is the centre of the cell's visual rectangle, so both the click and the
        // double click land on that cell; col and row are model indexes.
        const QPoint at = v->visualRect(v->model()->index(row, col)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
    }

    // Apartment n's code typed on the edit panel's code page and confirmed.
    void typeCode(int n, const QString &code)
    {
        TForm_Panel_Edycji::setModalRunner([code](TForm_Panel_Edycji &p) {
            QLineEdit *e = p.D1_Edit_Ustawienia_Kodow_kod_lokalu;
            // Up to six backspaces from the end clear the previous code before the new one is
            // typed.
            QTest::keyClick(e, Qt::Key_End);
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, code);
            QTest::mouseClick(p.D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokalu, Qt::LeftButton);
        });
        doubleClick(w.D1_StringGrid_Kody_Lokali, SettingsTab::Kolumna_Kodu(n), SettingsTab::Wiersz_Lokalu(n));
        // Cleared at once, so a later double-click on a grid cannot run this code edit again.
        TForm_Panel_Edycji::setModalRunner({});
        // Without a window manager the hidden panel stays the active window; the main
        // window gets the keys that follow back, as a window manager gives them.
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
    }

    // Typed at the end of the description as the installer does: a click into the field,
    // the text, then a click on the codes grid, which leaves the field.
    void typeDescription(const QString &text)
    {
        QLineEdit *e = w.D1_Edit_Krotki_Opis;
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, text);
        QTest::mouseClick(w.D1_StringGrid_Kody_Lokali->viewport(), Qt::LeftButton);
    }

    // The image the editors gather, and the description the file carries with it.
    QByteArray gathered()
    {
        // Empty when the editors cannot be gathered into the image; callers check for that.
        if (!w.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy())
            return QByteArray();
        // The description bytes follow the image, so a change to the description alone also
        // changes the result.
        return QByteArray(reinterpret_cast<const char *>(w.Dane().data()), Dane_Podstawowe::Rozmiar)
               + w.D1_Edit_Krotki_Opis->text().toUtf8();
    }
    int imageByte(int nr)
    {
        // The gather's result is ignored; nr indexes the image as Dane() does, so nr 25 holds the
        // 07 of apartment 12's code 0712.
        w.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
        return w.Dane()[nr];
    }

    // Ctrl+Z; redo is either Ctrl+Y or Ctrl+Shift+Z, and both are tested.
    void undo() { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); }
    void redo(bool withY)
    {
        if (withY)
            QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

// The save question expected when a.qor holds unsaved changes.
const QString Pytanie_A = QStringLiteral(
    "The settings in the file a.qor have been changed. Do you want to save the changes?");
} // namespace

class tst_zmiany : public QObject
{
    Q_OBJECT
private slots:
    void titleFollowsChanges();
    void editMenu();
    void questionBeforeReplacing_data();
    void questionBeforeReplacing();
    void saveWithoutFileSavesAs();
    void noQuestionWithoutChanges_data();
    void noQuestionWithoutChanges();
    void refusedFileStaysOut_data();
    void refusedFileStaysOut();
    void saveAsOntoExistingFile_data();
    void saveAsOntoExistingFile();
    void undoRedo_data();
    void undoRedo();
    void longHistory();
    void unitVersionIsNoChange();
    void writeIsTheBaseline_data();
    void writeIsTheBaseline();
};

void tst_zmiany::titleFollowsChanges()
{
    Stanowisko s;
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));
    // Typing in the description adds the star; undoing it removes the star without any save.
    QTest::keyClicks(s.w.D1_Edit_Krotki_Opis, QStringLiteral("B"));
    QCOMPARE(s.w.windowTitle(), QStringLiteral("*VEZO v2.3"));
    s.undo();
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));

    // Given as a and saved as a.qor, whose name then follows the title's separator.
    s.answers << s.path("a");
    s.click("Button_Zapisz_Jako_Ustawienia");
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  a.qor"));
    s.typeCode(12, QStringLiteral("0712"));
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  *a.qor"));
    // Saving onto the existing a.qor asks first, as refusedFileStaysOut shows; every question is
    // answered yes here.
    s.f.messages.answerQuestions(Odpowiedz_Tak);
    s.click("Button_Zapisz_Ustawienia");
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  a.qor"));
    // Back past the saved state is a change again, and forward to it is clean.
    s.undo();
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  *a.qor"));
    s.redo(false);
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  a.qor"));
}

void tst_zmiany::editMenu()
{
    Stanowisko s;
    const QList<QAction *> menus = s.w.menuBar()->actions();
    // Five top-level menus; only the first three are checked by name.
    QCOMPARE(menus.size(), 5);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Options"));
    QCOMPARE(s.w.Action_Edycja_Cofnij->text(), QStringLiteral("&Undo"));
    QVERIFY(!s.w.Action_Edycja_Cofnij->isEnabled());
    QVERIFY(!s.w.Action_Edycja_Ponow->isEnabled());

    // Undo names the step it takes back, and its text drops the name once nothing is left to undo.
    s.typeCode(12, QStringLiteral("0712"));
    QCOMPARE(s.w.Action_Edycja_Cofnij->text(), QStringLiteral("&Undo: apartment 12 code"));
    QVERIFY(s.w.Action_Edycja_Cofnij->isEnabled());
    s.undo();
    QCOMPARE(s.w.Action_Edycja_Cofnij->text(), QStringLiteral("&Undo"));
    QCOMPARE(s.w.Action_Edycja_Ponow->text(), QStringLiteral("&Redo: apartment 12 code"));
    // The names follow the language.
    s.w.Jezyk[0]->trigger();
    QCOMPARE(s.w.Action_Edycja_Ponow->text(), QStringLiteral("&Ponów: kod lokalu 12"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edycja"));
}

void tst_zmiany::questionBeforeReplacing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    // Each way of replacing the settings or closing, with each of the three answers: 12 rows.
    for (const char *a : {"new", "open", "read", "close"}) {
        QTest::addRow("%s, cancel", a) << QString::fromLatin1(a) << Odpowiedz_Anuluj;
        QTest::addRow("%s, discard", a) << QString::fromLatin1(a) << Odpowiedz_Nie;
        QTest::addRow("%s, save", a) << QString::fromLatin1(a) << Odpowiedz_Tak;
    }
}

void tst_zmiany::questionBeforeReplacing()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    Stanowisko s;
    // The unit's version and installer password are set up, and the password field filled, before
    // the read row talks to the unit.
    s.f.unit.setVersion(0x28);
    QVERIFY(s.f.unit.setInstallerPassword(QStringLiteral("1227")));
    // The unit holds 1111 for apartment 12 (bytes 25 and 26).
    s.f.unit.image()[24] = 11;
    s.f.unit.image()[25] = 11;
    s.f.endSplash();
    s.w.Edit_Haslo_Instalatora->setText(QStringLiteral("28461227"));
    Zapisz_Plik(s.path("b.qor"), fileWithCode12(4321, QStringLiteral("b")));

    s.answers << s.path("a.qor");
    s.click("Button_Zapisz_Jako_Ustawienia");
    // a.qor as saved before the change: 591 bytes, the baseline the save answer is compared
    // against.
    const QByteArray saved = Bajty_Pliku(s.path("a.qor"));
    QCOMPARE(saved.size(), 591);
    // Apartment 12's code as the fresh window holds it, which New must bring back.
    const QString clearedCode = Kod_Tekst(s.w.Zakladka(), 12);
    s.typeCode(12, QStringLiteral("0712"));
    // Earlier messages are dropped so the question is the only message counted, and the queued
    // answer goes to it.
    s.f.messages.clear();
    s.f.messages.queueAnswers({answer});

    if (action == "new")
        s.click("Button_Nowe_Ustawienia");
    else if (action == "open") {
        s.answers << s.path("b.qor");
        s.click("Button_Otworz_Ustawienia");
    } else if (action == "read") {
        s.click("Button_Odczytaj_Dane_Podstawowe");
        QVERIFY(s.f.waitForEnd());
    } else
        s.w.close();

    // Exactly one message, the question naming a.qor, with its flags checked too.
    QCOMPARE(s.f.messages.texts(), QStringList{Pytanie_A});
    QCOMPARE(s.f.messages.messages().first().flags, Ikona_Pytanie | Przyciski_Zapisz_Odrzuc_Anuluj);

    // Save writes the code typed (apartment 12: bytes 25 and 26 of the image), nothing else.
    QByteArray expected = saved;
    if (answer == Odpowiedz_Tak) {
        // File byte 63 + i holds image byte i: the code 0712 is stored as 7 and 12 in the low
        // seven bits of image bytes 24 and 25, and each byte's top bit is kept.
        expected[63 + 24] = char((saved[63 + 24] & 0x80) | 7);
        expected[63 + 25] = char((saved[63 + 25] & 0x80) | 12);
    }
    QCOMPARE(Bajty_Pliku(s.path("a.qor")), expected);

    // Cancel keeps everything, and asked holds only the first Save As, so for open the file dialog
    // never appeared: the question comes before it.
    if (answer == Odpowiedz_Anuluj) {
        QCOMPARE(Kod_Tekst(s.w.Zakladka(), 12), QStringLiteral("0712"));
        QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  *a.qor"));
        QCOMPARE(s.w.Nazwa_Pliku_Ustawien, s.path("a.qor"));
        QVERIFY(s.w.isVisible());
        QVERIFY(s.asked.size() == 1); // only the first save as
        QVERIFY(s.w.Action_Edycja_Cofnij->isEnabled());
        return;
    }
    // With discard or save, close hides the window.
    if (action == "close") {
        QVERIFY(!s.w.isVisible());
        return;
    }
    // New gives the fresh window's code, open gives b.qor's 4321, and read gives the unit's 1111.
    const QString code = action == "new" ? clearedCode : action == "open" ? QStringLiteral("4321") : QStringLiteral("1111");
    QCOMPARE(Kod_Tekst(s.w.Zakladka(), 12), code);
    // Reading from the unit keeps a.qor as the file name, New drops the name and open takes b.qor.
    const QString title = action == "new"    ? QStringLiteral("VEZO v2.3")
                          : action == "open" ? QStringLiteral("VEZO v2.3  ::  b.qor")
                                             : QStringLiteral("VEZO v2.3  ::  a.qor");
    QCOMPARE(s.w.windowTitle(), title);
    // A new history.
    QVERIFY(!s.w.Action_Edycja_Cofnij->isEnabled());
    QVERIFY(!s.w.Action_Edycja_Ponow->isEnabled());
}

void tst_zmiany::saveWithoutFileSavesAs()
{
    // No file: Save is Save As, and a cancelled dialog keeps everything.
    Stanowisko s;
    s.typeCode(12, QStringLiteral("0712"));
    // Yes leads to Save As; answers is empty, so that dialog is cancelled and the change stays,
    // unsaved.
    s.f.messages.queueAnswers({Odpowiedz_Tak});
    s.click("Button_Nowe_Ustawienia");
    QCOMPARE(s.f.messages.texts(),
             QStringList{QStringLiteral("The settings have been changed and are not saved in a file. Do you want to "
                                        "save the changes?")});
    QCOMPARE(s.asked, QStringList{"save"});
    QCOMPARE(Kod_Tekst(s.w.Zakladka(), 12), QStringLiteral("0712"));
    QCOMPARE(s.w.windowTitle(), QStringLiteral("*VEZO v2.3"));

    // This time the Save As dialog gets c, written as c.qor, and then New goes ahead.
    s.f.messages.queueAnswers({Odpowiedz_Tak});
    s.answers << s.path("c");
    s.click("Button_Nowe_Ustawienia");
    const QByteArray c = Bajty_Pliku(s.path("c.qor"));
    QCOMPARE(c.size(), 591);
    // The file holds 0712 as 7 and 12 at image bytes 24 and 25, with their top bits ignored.
    QCOMPARE(quint8(c[63 + 24] & 0x7F), quint8(7));
    QCOMPARE(quint8(c[63 + 25] & 0x7F), quint8(12));
    // Saved, then cleared: no file, no change.
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));
    QVERIFY(Kod_Tekst(s.w.Zakladka(), 12) != QStringLiteral("0712"));
}

void tst_zmiany::noQuestionWithoutChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("new") << "new" << QStringList{};
    QTest::newRow("open") << "open" << QStringList{};
    QTest::newRow("read") << "read" << QStringList{};
    // Only close shows a message, WJ(752), and it is not the save question.
    QTest::newRow("close") << "close" << QStringList{WJ(752)};
}

void tst_zmiany::noQuestionWithoutChanges()
{
    QFETCH(QString, action);
    QFETCH(QStringList, messages);
    Stanowisko s;
    s.f.unit.setVersion(0x28);
    QVERIFY(s.f.unit.setInstallerPassword(QStringLiteral("1227")));
    s.f.endSplash();
    s.w.Edit_Haslo_Instalatora->setText(QStringLiteral("28461227"));
    Zapisz_Plik(s.path("b.qor"), fileWithCode12(4321, QStringLiteral("b")));
    // A change undone is no change.
    s.typeCode(12, QStringLiteral("0712"));
    s.undo();
    // Messages from the setup are dropped so that only the action's messages are compared.
    s.f.messages.clear();
    if (action == "new")
        s.click("Button_Nowe_Ustawienia");
    else if (action == "open") {
        s.answers << s.path("b.qor");
        s.click("Button_Otworz_Ustawienia");
        // The open goes ahead without a question and loads b.qor's code.
        QCOMPARE(Kod_Tekst(s.w.Zakladka(), 12), QStringLiteral("4321"));
    } else if (action == "read") {
        s.click("Button_Odczytaj_Dane_Podstawowe");
        QVERIFY(s.f.waitForEnd());
    } else
        s.w.close();
    QCOMPARE(s.f.messages.texts(), messages);
}

void tst_zmiany::refusedFileStaysOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row differs from a file that opens in one way only: device 2, version 40, or cut down
    // to its first 300 bytes.
    QTest::newRow("another device") << fileWithCode12(4321, QStringLiteral("x"), 2, 39);
    QTest::newRow("version 40") << fileWithCode12(4321, QStringLiteral("x"), 1, 40);
    QTest::newRow("too short") << fileWithCode12(4321, QStringLiteral("x")).left(300);
}

void tst_zmiany::refusedFileStaysOut()
{
    QFETCH(QByteArray, bytes);
    Stanowisko s;
    Zapisz_Plik(s.path("obcy.qor"), bytes);
    s.answers << s.path("a.qor");
    s.click("Button_Zapisz_Jako_Ustawienia");

    s.answers << s.path("obcy.qor");
    s.click("Button_Otworz_Ustawienia");
    // The refusal gives one message and leaves a.qor as the current file, with the title clean.
    QCOMPARE(s.f.messages.messages().size(), 1);
    QCOMPARE(s.w.Nazwa_Pliku_Ustawien, s.path("a.qor"));
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  a.qor"));

    s.typeCode(12, QStringLiteral("0712"));
    s.f.messages.clear();
    // Save then asks about a.qor and writes there, and the refused file stays as it was, byte for
    // byte.
    s.click("Button_Zapisz_Ustawienia");
    QCOMPARE(s.f.messages.texts(), QStringList{WJ(720) + QStringLiteral("a.qor?")});
    QCOMPARE(Bajty_Pliku(s.path("obcy.qor")), bytes);
    const QByteArray a = Bajty_Pliku(s.path("a.qor"));
    QCOMPARE(quint8(a[63 + 24] & 0x7F), quint8(7));
    QCOMPARE(quint8(a[63 + 25] & 0x7F), quint8(12));
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  a.qor"));
}

void tst_zmiany::saveAsOntoExistingFile_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << Odpowiedz_Tak;
    QTest::newRow("no") << Odpowiedz_Nie;
}

void tst_zmiany::saveAsOntoExistingFile()
{
    QFETCH(int, answer);
    Stanowisko s;
    const QByteArray old = fileWithCode12(4321, QStringLiteral("old"));
    Zapisz_Plik(s.path("x.qor"), old);
    s.answers << s.path("a.qor");
    s.click("Button_Zapisz_Jako_Ustawienia");
    s.typeCode(12, QStringLiteral("0712"));
    s.f.messages.clear();
    s.f.messages.answerQuestions(answer);
    s.answers << s.path("x"); // the dialog adds ".qor"
    s.click("Button_Zapisz_Jako_Ustawienia");
    // Saving onto an existing file asks about it by name, with the flags checked too.
    QCOMPARE(s.f.messages.texts(), QStringList{WJ(720) + QStringLiteral("x.qor?")});
    QCOMPARE(s.f.messages.messages().first().flags, Ikona_Pytanie | Przyciski_Tak_Nie);
    const QByteArray x = Bajty_Pliku(s.path("x.qor"));
    // No leaves x.qor as it was and keeps a.qor as the current file, still changed.
    if (answer == Odpowiedz_Nie) {
        QCOMPARE(x, old);
        QCOMPARE(s.w.Nazwa_Pliku_Ustawien, s.path("a.qor"));
        QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  *a.qor"));
    } else {
        // Yes writes the full 591-byte file holding the code and makes x.qor the current, saved
        // file.
        QCOMPARE(x.size(), 591);
        QCOMPARE(quint8(x[63 + 24] & 0x7F), quint8(7));
        QCOMPARE(quint8(x[63 + 25] & 0x7F), quint8(12));
        QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3  ::  x.qor"));
    }
}

void tst_zmiany::undoRedo_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<int>("byte"); // a byte of the image the change sets; 0: none
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("redoWithY");
    // For the code row, typing 0712 for apartment 12 must make image byte 25 & 0x7F equal 7; a
    // byte of 0, as in the description row, means no image byte is checked.
    QTest::newRow("panel: code") << "code" << "&Undo: apartment 12 code" << 25 << 0x7F << 7 << false;
    QTest::newRow("panel: parameters") << "parameters" << "&Undo: parameters" << 236 << 0xFF << 4 << true;
    QTest::newRow("panel: ringing") << "ringing" << "&Undo: apartment 5 ringing" << 11 << 0x80 << 0x80 << false;
    QTest::newRow("Globalne") << "global" << "&Undo: ringing of the apartments" << 129 << 0x80 << 0x80 << true;
    QTest::newRow("list choice") << "list" << "&Undo: option 2" << 249 << 0x02 << 0x02 << false;
    // The module version row clears bit 0x04 of byte 249, hence mask 0x04 and value 0.
    QTest::newRow("module version") << "version" << "&Undo: module version" << 249 << 0x04 << 0x00 << true;
    QTest::newRow("code table") << "table" << "&Undo: code table" << 1 << 0xFF << 12 << false;
    QTest::newRow("description") << "description" << "&Undo: description" << 0 << 0 << 0 << true;
}

void tst_zmiany::undoRedo()
{
    QFETCH(QString, change);
    QFETCH(QString, undoText);
    QFETCH(int, byte);
    QFETCH(int, mask);
    QFETCH(int, value);
    QFETCH(bool, redoWithY);
    Stanowisko s;
    s.w.Tryb_Kody = true; // the generator button
    s.w.Wybor_Urzadzenia(1, false);
    // Something before, so that undo must stop at the change's own step.
    s.typeDescription(QStringLiteral("Klatka A"));
    // The state after the first description edit, where undo must come back to.
    const QByteArray before = s.gathered();
    QVERIFY(!before.isEmpty());
    // The byte must not already hold the value, or the check after the change would prove nothing.
    if (byte)
        QVERIFY((s.imageByte(byte) & mask) != value);

    if (change == "code") {
        s.typeCode(12, QStringLiteral("0712"));
    } else if (change == "parameters") {
        TForm_Panel_Edycji::setModalRunner([](TForm_Panel_Edycji &p) {
            QTest::keyClick(p.D1_ComboBox_Ton_dzw, Qt::Key_Down);
            QTest::mouseClick(p.D1_Button_Zatwierdz_zmiane_Parametrow, Qt::LeftButton);
        });
        Stanowisko::doubleClick(s.w.D1_StringGrid_Parametry, 1, SettingsTab::Wiersz_Ton_Dzwonka);
    } else if (change == "ringing" || change == "global") {
        TForm_Panel_Edycji::setModalRunner([](TForm_Panel_Edycji &p) {
            QTest::keyClick(p.D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow, Qt::Key_Up);
            QTest::mouseClick(p.D1_Button_Zatwierdz_zmiane_ustawien_dzwonkow, Qt::LeftButton);
        });
        if (change == "ringing")
            Stanowisko::doubleClick(s.w.D1_StringGrid_Ustawienia_Dzwonienia, SettingsTab::Kolumna_Dzwonka(5, 0),
                                    SettingsTab::Wiersz_Lokalu(5));
        else
            QTest::mouseClick(s.w.D1_BitBtn_Ustawienia_Dzwonienia_Globalne, Qt::LeftButton);
    } else if (change == "list") {
        QTest::keyClick(s.w.Combo(SettingsTab::Opcja(2)), Qt::Key_Down);
    } else if (change == "version") {
        QTest::mouseClick(s.w.RadioGroup_wersja_modulu->button(0), Qt::LeftButton);
    } else if (change == "table") {
        TForm_Tabela_Kodow::setModalRunner([](TForm_Tabela_Kodow &d) {
            QTest::keyClicks(d.D1_ComboBox_Nr_Tabeli_Kodow, QStringLiteral("1234"));
            QTest::mouseClick(d.D1_Button_Generuj_tabele_kodow, Qt::LeftButton);
            QTest::mouseClick(d.D1_Button_Zatwierdz_zmiane_Parametrow, Qt::LeftButton);
        });
        QTest::mouseClick(s.w.D1_BitBtn_Generuj_tabele_kodow, Qt::LeftButton);
    } else if (change == "description") {
        s.typeDescription(QStringLiteral(", klatka B"));
    }
    TForm_Panel_Edycji::setModalRunner({});
    TForm_Tabela_Kodow::setModalRunner({});

    const QByteArray after = s.gathered();
    QVERIFY(after != before);
    if (byte)
        QCOMPARE(s.imageByte(byte) & mask, value);
    QCOMPARE(s.w.Action_Edycja_Cofnij->text(), undoText);

    s.undo();
    QCOMPARE(s.gathered(), before);
    QCOMPARE(s.w.D1_Edit_Krotki_Opis->text(), QStringLiteral("Klatka A"));
    // undoText.mid(5) drops "&Undo", so "&Undo: code table" becomes "&Redo: code table".
    QCOMPARE(s.w.Action_Edycja_Ponow->text(), QStringLiteral("&Redo") + undoText.mid(5));
    s.redo(redoWithY);
    QCOMPARE(s.gathered(), after);
    // Two undos take back the change and the first description edit, leaving no unsaved change.
    s.undo();
    s.undo();
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));
}

void tst_zmiany::longHistory()
{
    // Every one of 150 list choices is a step, and undoing all of them gets back to the start.
    Stanowisko s;
    const QByteArray start = s.gathered();
    QComboBox *c = s.w.Combo(SettingsTab::Opcja(5));
    // Alternating Down and Up keeps the choice between two values, yet each key press must still
    // be recorded as its own step.
    for (int i = 0; i < 150; ++i)
        QTest::keyClick(c, i % 2 ? Qt::Key_Up : Qt::Key_Down);
    for (int i = 0; i < 150; ++i) {
        QVERIFY(s.w.Action_Edycja_Cofnij->isEnabled());
        s.undo();
    }
    // Exactly 150 steps were kept: after 150 undos none is left, and the image is back at the
    // start.
    QVERIFY(!s.w.Action_Edycja_Cofnij->isEnabled());
    QCOMPARE(s.gathered(), start);
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));
}

void tst_zmiany::unitVersionIsNoChange()
{
    // The module version the unit answers with is the program's setting (option 3 goes
    // with it, byte 249 bit 2): no unsaved change and no step, before or after a change.
    Stanowisko s;
    s.f.unit.setVersion(0x27);
    // Before the splash ends, bit 0x04 of byte 249 is set; version 0x27 from the unit then selects
    // radio 0 and clears the bit, with no star and no undo step.
    QCOMPARE(s.imageByte(249) & 0x04, 0x04);
    s.f.endSplash();
    QCOMPARE(s.w.RadioGroup_wersja_modulu->checkedId(), 0);
    QCOMPARE(s.imageByte(249) & 0x04, 0);
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));
    QVERIFY(!s.w.Action_Edycja_Cofnij->isEnabled());

    s.typeCode(12, QStringLiteral("0712"));
    // Unplugging and plugging in a unit with version 0x28, each followed by a tick, switches to
    // radio 1 and sets the bit again; the code typed before stays the only change.
    s.f.unit.unplug();
    s.f.tick();
    s.f.unit.setVersion(0x28);
    s.f.unit.plugIn();
    s.f.tick();
    QCOMPARE(s.w.RadioGroup_wersja_modulu->checkedId(), 1);
    QCOMPARE(s.imageByte(249) & 0x04, 0x04);
    QCOMPARE(Kod_Tekst(s.w.Zakladka(), 12), QStringLiteral("0712"));
    QCOMPARE(s.w.windowTitle(), QStringLiteral("*VEZO v2.3"));
    QCOMPARE(s.w.Action_Edycja_Cofnij->text(), QStringLiteral("&Undo: apartment 12 code"));

    // Undo takes back the code only.
    s.undo();
    QVERIFY(Kod_Tekst(s.w.Zakladka(), 12) != QStringLiteral("0712"));
    QCOMPARE(s.w.RadioGroup_wersja_modulu->checkedId(), 1);
    QCOMPARE(s.imageByte(249) & 0x04, 0x04);
    QCOMPARE(s.w.windowTitle(), QStringLiteral("VEZO v2.3"));
    QVERIFY(!s.w.Action_Edycja_Cofnij->isEnabled());
    // Ctrl+Y brings the code back, and the version bit is untouched either way.
    s.redo(true);
    QCOMPARE(Kod_Tekst(s.w.Zakladka(), 12), QStringLiteral("0712"));
    QCOMPARE(s.imageByte(249) & 0x04, 0x04);
}

void tst_zmiany::writeIsTheBaseline_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("written and checked") << false;
    QTest::newRow("unit stops answering") << true;
}

void tst_zmiany::writeIsTheBaseline()
{
    // What the unit holds after a checked write is saved work; a failed write saved nothing.
    QFETCH(bool, fails);
    Stanowisko s;
    s.f.unit.setVersion(0x28);
    QVERIFY(s.f.unit.setInstallerPassword(QStringLiteral("1227")));
    s.f.endSplash();
    s.w.Edit_Haslo_Instalatora->setText(QStringLiteral("28461227"));
    s.typeCode(12, QStringLiteral("0712"));
    // With headersSilentFromBlock at 0 the unit answers no write header, so the code never reaches
    // it and its bytes for apartment 12 stay 0.
    if (fails)
        s.f.unit.faults().headersSilentFromBlock = 0;
    s.click("Button_Zapisz_Dane_Podstawowe");
    QVERIFY(s.f.waitForEnd());
    // A checked write leaves 7 and 12, the code 0712, in the unit's bytes 24 and 25.
    QCOMPARE(s.f.unit.image()[24] & 0x7F, fails ? 0 : 7);
    QCOMPARE(s.f.unit.image()[25] & 0x7F, fails ? 0 : 12);
    // Only the successful write clears the star.
    QCOMPARE(s.w.windowTitle(), fails ? QStringLiteral("*VEZO v2.3") : QStringLiteral("VEZO v2.3"));
    // The history goes on: the step before the write can still be undone.
    QVERIFY(s.w.Action_Edycja_Cofnij->isEnabled());
    // After a successful write there is nothing unsaved, so New asks nothing.
    if (!fails) {
        s.f.messages.clear();
        s.click("Button_Nowe_Ustawienia");
        QCOMPARE(s.f.messages.texts(), QStringList());
    }
}

QTEST_MAIN(tst_zmiany)
#include "tst_zmiany.moc"
