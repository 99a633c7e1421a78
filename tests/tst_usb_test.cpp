// The USB test page: its rules without a window, then the real page driven by clicks
// and keys against the in-process simulated unit.
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "model/PlikIni.h"
#include "model/Strona_Kodowa.h"
#include "model/USB_Test.h"
#include "support/MainWindowFixture.h"
#include "ui/Unit_Admin.h"
#include "ui/Unit_USB_Test.h"
#include "ui/Unit_Zmiana_nazwy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {
// Chooses which send button a sends() row drives: a single command row, the eight-byte block or
// the text.
enum Akcja { Wiersz, Osiem, Tekst };
// Selects the fault sends() sets up before the click. Brak is a unit that answers every step.
// Bez_Urzadzenia builds the window with no unit at all.
enum Usterka { Brak, Milczy, Bez_Urzadzenia, Nie_Otwiera, Dane_Bez_Potwierdzenia, Wersja_Zero, Bajty_Czekaja };

const QString CRLF = QStringLiteral("\r\n");
// The time the page stamps its entries with in these tests, as it shows it.
const QTime Czas_Testu(14, 5, 9, 27);
// Czas_Testu as the log writes it: milliseconds padded to three digits, then two blanks before the
// entry's text.
const QString Czas_Wpisow = QStringLiteral("14:05:09.027  ");

// QByteArray::fromHex skips characters that are not hex digits, so an expectation may be split
// into adjacent literals.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// Reads a whole file as UTF-8. A file that cannot be opened, a missing one included, gives an
// empty string, so checks made with contains() on it simply fail.
QString iniText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class tst_usb_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Loads the text table once for the whole run; the WJ() lookups in the expectations depend
        // on it.
        Wczytaj_WJ_do_tablicy();
    }
    // Every test starts at language number 1, whose texts the English expectations are written in.
    // Without this, a test that switches language would pass it on to the next test.
    void init() { Nr_Jezyka = Nr_Jezyka_Poprzedni = 1; }
    // These hooks live in static members of the page and dialogs, so each test clears them. A test
    // that failed half way would otherwise leave its runner, clock or answerer to the next one.
    void cleanup()
    {
        TForm_Zmiana_Nazwy_Przycisku::setModalRunner({});
        TTabSheet_USB_Test::setZegarWpisow({});
        TTabSheet_USB_Test::setLogDialogAnswerer({});
        TForm_Admin::setModalRunner({});
    }

    void textSlots_data();
    void textSlots();
    void windows1250_data();
    void windows1250();
    void iniRows_data();
    void iniRows();
    void iniWriteKeepsOtherLines();

    void sends_data();
    void sends();
    void rename_data();
    void rename();
    void unwritableIniReportedOnceAndSendEndsUnlocked();
    void listening();
    void entries_data();
    void entries();
    void listeningStopsWithThePage_data();
    void listeningStopsWithThePage();
    void saveLog_data();
    void saveLog();
    void windows1250CaptionsKept();
    void rtsButtons();
    void languageKeepsSelectionsAndResetsCaptions();

private:
    // The window at the administrator level with the test tab shown, after the splash.
    static TTabSheet_USB_Test &otworzStrone(MainWindowFixture &f);
    // Picks the item whose value is wartosc by typing its digits into the combo, as a user would.
    static void wybierz(QComboBox *c, int wartosc);
    static void kliknij(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Typed key by key, letters outside ASCII included.
    static void wpisz(QWidget *w, const QString &tekst);
    // Checks the state that every finished send must leave behind, whatever its outcome.
    static void sprawdzKoniec(MainWindowFixture &f);
    // Options > Login with the mouse, the password typed and Enter pressed.
    static void zaloguj(MainWindowFixture &f, const QString &haslo);
    // The send button's caption changed through its menu and the rename dialog.
    static void zmienNazwe(TTabSheet_USB_Test &s, QPushButton *b, const QString &nazwa);
};

// ---- rules without a window ---------------------------------------------------------

void tst_usb_test::textSlots_data()
{
    // jezyk picks the standard (0) or the additional (1) list. The expected slot is 128 × jezyk +
    // numer, plus 22 from number 42 upwards: additional 50 gives 128 + 50 + 22 = 200, while
    // standard 41 stays 41.
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<int>("numer");
    QTest::addColumn<int>("slot");
    QTest::newRow("standard 0") << 0 << 0 << 0;
    QTest::newRow("standard 41") << 0 << 41 << 41;
    QTest::newRow("standard 42") << 0 << 42 << 64;
    QTest::newRow("standard 83") << 0 << 83 << 105;
    QTest::newRow("additional 0") << 1 << 0 << 128;
    QTest::newRow("additional 41") << 1 << 41 << 169;
    QTest::newRow("additional 42") << 1 << 42 << 192;
    QTest::newRow("additional 50") << 1 << 50 << 200;
    QTest::newRow("additional 83") << 1 << 83 << 233;
}

void tst_usb_test::textSlots()
{
    QFETCH(int, jezyk);
    QFETCH(int, numer);
    QFETCH(int, slot);
    // The slot is the address byte of the text frame: the sends rows agree, with 50 → 200, 42 → 64
    // and 83 → 105.
    QCOMPARE(USB_Test::Slot_Tekstu(jezyk, numer), slot);
}

void tst_usb_test::windows1250_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<int>("pierwszyZly");
    // pierwszyZly is the index of the first character the code page refuses, or -1 when all fit.
    // Each refused character becomes one '?'.
    QTest::newRow("ASCII") << u"AB 1"_qs << QByteArray("AB 1") << -1;
    QTest::newRow("Polish letters") << u"ąćęłńóśźżĄŁŚŹŻ"_qs << hex("b9e6eab3f1f39c9fbfa5a38c8faf") << -1;
    QTest::newRow("euro sign") << u"€"_qs << hex("80") << -1;
    QTest::newRow("Cyrillic refused") << u"AЖB"_qs << QByteArray("A?B") << 1;
    // The emoji takes two UTF-16 units, yet it yields a single '?' and the first bad index is
    // still 1.
    QTest::newRow("outside the BMP refused") << u"x😀y"_qs << QByteArray("x?y") << 1;
    QTest::newRow("empty") << QString() << QByteArray() << -1;
}

void tst_usb_test::windows1250()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    QFETCH(int, pierwszyZly);
    // Starts at -2, a value the function never reports, so the comparison proves that the function
    // wrote the index.
    qsizetype zly = -2;
    QCOMPARE(Na_Windows_1250(tekst, &zly), bajty);
    QCOMPARE(int(zly), pierwszyZly);
    // Only lossless conversions are read back, because the '?' put in for a refused character
    // cannot return to the original.
    if (pierwszyZly < 0)
        QCOMPARE(Z_Windows_1250(bajty), tekst);
}

void tst_usb_test::iniRows_data()
{
    // Each row holds a file's content (empty: no file is made) and the expected command, address
    // and captions of rows 1 and 10.
    QTest::addColumn<QByteArray>("plik");
    QTest::addColumn<int>("rozkaz1");
    QTest::addColumn<int>("adres1");
    QTest::addColumn<QString>("podpis1");
    QTest::addColumn<QString>("podpis10");
    const QString wyslij = u"Wyślij"_qs;
    // With no file, every row falls back to 0, 0 and the default caption.
    QTest::newRow("no file") << QByteArray() << 0 << 0 << wyslij << wyslij;
    QTest::newRow("stored values") << QByteArray("[USB Test]\n8r_1=31\n8a_1=1\n8c_1=Wersja\n8c_10=Brama\n") << 31 << 1
                                   << u"Wersja"_qs << u"Brama"_qs;
    // An empty value keeps an empty caption, unlike a missing key, which gives the default. CRLF
    // line ends are read as well.
    QTest::newRow("empty caption stays empty") << QByteArray("[USB Test]\r\n8c_1=\r\n") << 0 << 0 << QString() << wyslij;
    // Values outside 0 to 255 fall back to 0, both above (256) and below (-1).
    QTest::newRow("outside 0 to 255") << QByteArray("[USB Test]\n8r_1=256\n8a_1=-1\n") << 0 << 0 << wyslij << wyslij;
    // A value must be a whole number; trailing characters, as in 12x, reject it.
    QTest::newRow("not a number") << QByteArray("[USB Test]\n8r_1=abc\n8a_1=12x\n") << 0 << 0 << wyslij << wyslij;
    // 255 is still in range. A 0x prefix is read as hex, so 0x10 gives 16.
    QTest::newRow("bounds and hex") << QByteArray("[USB Test]\n8r_1=255\n8a_1=0x10\n") << 255 << 16 << wyslij << wyslij;
    // The section is found only under its exact name, blank included.
    QTest::newRow("section name needs its blank") << QByteArray("[USBTest]\n8r_1=5\n") << 0 << 0 << wyslij << wyslij;
}

void tst_usb_test::iniRows()
{
    QFETCH(QByteArray, plik);
    QFETCH(int, rozkaz1);
    QFETCH(int, adres1);
    QFETCH(QString, podpis1);
    QFETCH(QString, podpis10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vezo.ini"));
    // An empty plik writes no file, so the read sees a missing path.
    if (!plik.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plik);
    }
    const USB_Test::Wiersze w = USB_Test::Odczytaj(PlikIni(path));
    QCOMPARE(w[0].rozkaz, rozkaz1);
    QCOMPARE(w[0].adres, adres1);
    QCOMPARE(w[0].podpis, podpis1);
    QCOMPARE(w[9].podpis, podpis10);
    // Row 6 appears in no file, so it must equal a default-constructed Wiersz.
    QCOMPARE(w[5], USB_Test::Wiersz());
}

void tst_usb_test::iniWriteKeepsOtherLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vezo.ini"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file mixes a comment, a section before, a key the rows do not use and a section
        // after, to show what a write must leave alone.
        f.write("; notes\r\n[VEZO]\r\nJezyk=0\r\n\r\n[USB Test]\r\n8r_3=7\r\nExtra=keep me\r\n[Other]\r\nA=1\r\n");
    }
    USB_Test::Wiersze w;
    // Row 1 gets an empty caption and row 3 a caption with blanks around it. Both must survive the
    // round trip at the end unchanged.
    w[0] = {31, 1, QString()};
    w[2] = {200, 100, u"  Brama  "_qs};
    {
        PlikIni ini(path);
        USB_Test::Zapisz(ini, w);
        // save() returns an empty string on success.
        QVERIFY(ini.save().isEmpty());
    }
    const QString text = iniText(path);
    // The existing 8r_3 is rewritten in place, Extra stays, and the keys not yet present follow
    // the section's existing lines. Only the first 60 characters are compared.
    QVERIFY(text.startsWith(u"; notes\r\n[VEZO]\r\nJezyk=0\r\n\r\n[USB Test]\r\n8r_3=200\r\nExtra=keep me\r\n8r_1=31\r\n8a_1=1\r\n8c_1=\r\n8c_1"_qs.left(60)));
    QVERIFY(text.endsWith(u"[Other]\r\nA=1\r\n"_qs));
    // The existing section is reused, never added a second time.
    QCOMPARE(text.count(QStringLiteral("[USB Test]")), 1);
    // Thirty keys, written row by row.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("^8[rac]_\\d+="), QRegularExpression::MultilineOption)), 30);
    // Within a row the order is r, a, c, and row 1 comes before row 2.
    QVERIFY(text.indexOf(QStringLiteral("8r_1=")) < text.indexOf(QStringLiteral("8a_1=")));
    QVERIFY(text.indexOf(QStringLiteral("8a_1=")) < text.indexOf(QStringLiteral("8c_1=")));
    QVERIFY(text.indexOf(QStringLiteral("8c_1=")) < text.indexOf(QStringLiteral("8r_2=")));
    // The whole set reads back equal, including the blanks around a caption.
    QCOMPARE(USB_Test::Odczytaj(PlikIni(path)), w);
}

// ---- the page -----------------------------------------------------------------------

TTabSheet_USB_Test &tst_usb_test::otworzStrone(MainWindowFixture &f)
{
    TForm_Main &w = *f.window;
    // Set before the device choice so that the choice runs at the administrator level, which reads
    // the stored rows and shows the test tab.
    w.Tryb_Admin = true;
    w.Wybor_Urzadzenia(1, false);
    // The page is driven only after the splash has ended.
    f.endSplash();
    // Every entry is stamped with Czas_Testu, so log lines can be compared as fixed strings.
    TTabSheet_USB_Test::setZegarWpisow([] { return Czas_Testu; });
    w.show();
    QTabBar *tabs = w.PageControl->tabBar();
    // Tab index 1 is the USB test page; it is reached by a click on the tab bar.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    return *w.Zakladka_USB_Test();
}

void tst_usb_test::wybierz(QComboBox *c, int wartosc)
{
    // Typing the number picks the item, as the user would.
    c->setFocus();
    // Relies on the item at index n showing the number n; the comparison right after fails
    // otherwise.
    QTest::keyClicks(c, QString::number(wartosc));
    QCOMPARE(c->currentIndex(), wartosc);
}

void tst_usb_test::wpisz(QWidget *w, const QString &tekst)
{
    for (const QChar c : tekst) {
        // ASCII goes through keyClick, which maps a char to its key. Other characters have no key
        // code, so they are sent as Key_unknown carrying the text.
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void tst_usb_test::sprawdzKoniec(MainWindowFixture &f)
{
    TForm_Main &w = *f.window;
    QVERIFY(!w.Blokada_Wlaczona);
    // The USB timer must be running again after the send.
    QVERIFY(w.Timer_USB->isActive());
    QVERIFY(!QApplication::overrideCursor());
    // The cable must be closed once the send is over.
    QVERIFY(!f.api.isOpen());
    QVERIFY(w.Zakladka_USB_Test()->D1_GroupBox_USB_Test_Ogolny->isEnabled());
    QVERIFY(w.findChild<QWidget *>(QStringLiteral("GroupBox_Zapisz_Odczyt_VORU"))->isEnabled());
}

void tst_usb_test::zaloguj(MainWindowFixture &f, const QString &haslo)
{
    TForm_Main &w = *f.window;
    bool otwarty = false;
    // The runner replaces the dialog's modal loop. otwarty records that the dialog was already
    // shown when the runner ran.
    TForm_Admin::setModalRunner([&](TForm_Admin &d) {
        otwarty = d.isVisible();
        QTest::keyClicks(d.Edit_Haslo_Administratora, haslo);
        QTest::keyClick(d.Edit_Haslo_Administratora, Qt::Key_Return);
    });
    QMenu *opcje = w.findChild<QMenu *>(QStringLiteral("Opcje1"));
    // The menu is opened so that actionGeometry gives the item's real place for the click.
    opcje->popup(w.mapToGlobal(QPoint(0, 0)));
    QTest::mouseClick(opcje, Qt::LeftButton, {}, opcje->actionGeometry(w.ActionOpcjeAdmin1).center());
    // Hidden in case the click left it open, so it cannot take later events.
    opcje->hide();
    // Cleared at once so no later dialog is answered with this password.
    TForm_Admin::setModalRunner({});
    QVERIFY(otwarty);
}

void tst_usb_test::zmienNazwe(TTabSheet_USB_Test &s, QPushButton *b, const QString &nazwa)
{
    TForm_Zmiana_Nazwy_Przycisku::setModalRunner([&](TForm_Zmiana_Nazwy_Przycisku &d) {
        QLineEdit *e = d.D1_Edit_Nazwa_Przycisku;
        e->setFocus();
        // Ctrl+A then Delete empties the field, which opens holding the current caption.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        wpisz(e, nazwa);
        QTest::mouseClick(d.D1_Button_Zatwierdz_zmiane_nazwy_przycisku, Qt::LeftButton);
    });
    // A context menu event is delivered straight to the button, standing in for a right click.
    QContextMenuEvent prawy(QContextMenuEvent::Mouse, b->rect().center(), b->mapToGlobal(b->rect().center()));
    QApplication::sendEvent(b, &prawy);
    // Waits for the menu, which may appear only after the event loop runs.
    QTRY_VERIFY(s.PopupMenu_USB_Test->isVisible());
    QTest::mouseClick(s.PopupMenu_USB_Test, Qt::LeftButton, {},
                      s.PopupMenu_USB_Test->actionGeometry(s.Zmien_nazwe).center());
    TForm_Zmiana_Nazwy_Przycisku::setModalRunner({});
}

void tst_usb_test::sends_data()
{
    // Each row gives which button, which fault, the values chosen, the text typed, the bytes the
    // unit received, the log lines, the message texts and when the first message came.
    QTest::addColumn<int>("akcja");
    QTest::addColumn<int>("usterka");
    QTest::addColumn<QList<int>>("wartosci"); // row: r, C, A; block: A, eight values; text: L, N
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("naDrucie");
    QTest::addColumn<QStringList>("pamiec");
    QTest::addColumn<QStringList>("komunikaty");
    QTest::addColumn<int>("msDoKomunikatu"); // virtual ms from the click to the first box; -1: not asked

    // The unit's acknowledgement byte 0xFD (253) as the log shows it.
    const QString ack = u"Char: ý    Int.: 253    Hex: FD "_qs;
    const QString T = Czas_Wpisow; // every entry's time stamp
    // Starts the log entry for the second exchange of an eight-byte or text send, which is logged
    // after the frame was acknowledged.
    const QString potw = T + u"Confirmation of receipt of data by VEZO"_qs;
    const QString brakRamki = u"Transmission error occurred!\r\nNo confirmation of the start of the writing VEZO."_qs;
    const QString brakDanych = u"Transmission error occurred!\r\nFailure to confirm receipt of data by VEZO"_qs;

    // Every frame is command, address and a check byte equal to command + address + 1 modulo 256.
    // Here 31 + 1 + 1 = 33; in the next row 255 + 255 + 1 = 511 wraps to 255.
    QTest::newRow("command 31 address 1: version query answered 40")
        << int(Wiersz) << int(Brak) << QList<int>{1, 31, 1} << QString() << hex("1f0121")
        << QStringList{T + u"Order: 31, Address: 1    Sent: 31 1 33    Hex: 1F 01 21 "_qs,
                       u"Char: (    Int.: 40    Hex: 28 "_qs, QString()}
        << QStringList() << -1;
    // With no answer, the answer line is logged empty.
    QTest::newRow("command 255 address 255: check byte 255, no answer")
        << int(Wiersz) << int(Brak) << QList<int>{10, 255, 255} << QString() << hex("ffffff")
        << QStringList{T + u"Order: 255, Address: 255    Sent: 255 255 255    Hex: FF FF FF "_qs,
                       u"Char:     Int.:    Hex: "_qs, QString()}
        << QStringList() << -1;
    // Byte 0 shows as a blank in the Char part but as 0 in the Int and Hex parts.
    QTest::newRow("a received 0 shows as a blank and 0")
        << int(Wiersz) << int(Wersja_Zero) << QList<int>{4, 31, 1} << QString() << hex("1f0121")
        << QStringList{T + u"Order: 31, Address: 1    Sent: 31 1 33    Hex: 1F 01 21 "_qs,
                       u"Char:      Int.: 0    Hex: 00 "_qs, QString()}
        << QStringList() << -1;
    // Without a unit nothing reaches the wire and the message comes at once.
    QTest::newRow("command without a connected unit")
        << int(Wiersz) << int(Bez_Urzadzenia) << QList<int>{2, 5, 6} << QString() << QByteArray() << QStringList()
        << QStringList{u"There is no connected device VEZO"_qs} << 0;
    QTest::newRow("command, cable does not open")
        << int(Wiersz) << int(Nie_Otwiera) << QList<int>{3, 7, 8} << QString() << QByteArray() << QStringList()
        << QStringList{u"Can not open the transmission!"_qs} << 0;

    // Frame 86 carries the block's address, then the eight values follow. Each of the two
    // exchanges logs its line, the acknowledgement and a blank line.
    QTest::newRow("8 bytes acknowledged")
        << int(Osiem) << int(Brak) << QList<int>{3, 1, 2, 3, 4, 5, 6, 7, 255} << QString()
        << hex("56035a01020304050607ff")
        << QStringList{T + u"Order: 86, Address: 3    Sent: 86 3 90    Hex: 56 03 5A "_qs, ack, QString(),
                       potw + u"    Sent: 1 2 3 4 5 6 7 255    Hex: 01 02 03 04 05 06 07 FF "_qs, ack, QString()}
        << QStringList() << -1;
    // The CR LF sent before the click gets an entry of its own before the frame, and the
    // acknowledgement after it is still found.
    QTest::newRow("8 bytes with bytes waiting: logged first, never taken for the acknowledgement")
        << int(Osiem) << int(Bajty_Czekaja) << QList<int>{3, 1, 2, 3, 4, 5, 6, 7, 255} << QString()
        << hex("56035a01020304050607ff")
        << QStringList{T + u"Received from the device:"_qs, u"Char: <CR><LF>    Int.: 13 10    Hex: 0D 0A "_qs, QString(),
                       T + u"Order: 86, Address: 3    Sent: 86 3 90    Hex: 56 03 5A "_qs, ack, QString(),
                       potw + u"    Sent: 1 2 3 4 5 6 7 255    Hex: 01 02 03 04 05 06 07 FF "_qs, ack, QString()}
        << QStringList() << -1;
    // The frame is never answered, so the values are not sent. The wait ends in one logged 0 byte
    // and the error message.
    QTest::newRow("8 bytes to a silent unit: no data sent")
        << int(Osiem) << int(Milczy) << QList<int>{3, 9, 9, 9, 9, 9, 9, 9, 9} << QString() << hex("56035a")
        << QStringList{T + u"Order: 86, Address: 3    Sent: 86 3 90    Hex: 56 03 5A "_qs,
                       u"Char:      Int.: 0    Hex: 00 "_qs, QString()}
        << QStringList{brakRamki} << 503;
    // Address 200 gives the check byte 86 + 200 + 1 = 287, which wraps to 31 (0x1F).
    QTest::newRow("8 bytes, data never confirmed")
        << int(Osiem) << int(Dane_Bez_Potwierdzenia) << QList<int>{200, 1, 2, 3, 4, 5, 6, 7, 8} << QString()
        << hex("56c81f0102030405060708")
        << QStringList{T + u"Order: 86, Address: 200    Sent: 86 200 31    Hex: 56 C8 1F "_qs, ack, QString()}
        << QStringList{brakDanych} << 1006;
    QTest::newRow("8 bytes without a connected unit")
        << int(Osiem) << int(Bez_Urzadzenia) << QList<int>{3, 1, 2, 3, 4, 5, 6, 7, 8} << QString() << QByteArray()
        << QStringList() << QStringList{u"There is no connected device VEZO"_qs} << 0;

    // Text goes out as frame 88, whose address is the slot (additional 50 gives 200). Six bytes
    // follow: the text right-aligned and padded on the left with blanks.
    QTest::newRow("text AB to the additional list, number 50")
        << int(Tekst) << int(Brak) << QList<int>{1, 50} << u"AB"_qs << hex("58c821202020204142")
        << QStringList{T + u"Order: 88, Address: 200    Sent: 88 200 33    Hex: 58 C8 21 "_qs, ack, QString(),
                       potw + u"    Sent: 32 32 32 32 65 66    Hex: 20 20 20 20 41 42 "_qs, ack, QString()}
        << QStringList() << -1;
    // Empty text still sends six blanks.
    QTest::newRow("empty text: six blanks to slot 0")
        << int(Tekst) << int(Brak) << QList<int>{0, 0} << QString() << hex("580059202020202020")
        << QStringList{T + u"Order: 88, Address: 0    Sent: 88 0 89    Hex: 58 00 59 "_qs, ack, QString(),
                       potw + u"    Sent: 32 32 32 32 32 32    Hex: 20 20 20 20 20 20 "_qs, ack, QString()}
        << QStringList() << -1;
    QTest::newRow("Polish letters as Windows-1250 bytes")
        << int(Tekst) << int(Brak) << QList<int>{0, 42} << u"Łódź"_qs << hex("5840992020a3f3649f")
        << QStringList{T + u"Order: 88, Address: 64    Sent: 88 64 153    Hex: 58 40 99 "_qs, ack, QString(),
                       potw + u"    Sent: 32 32 163 243 100 159    Hex: 20 20 A3 F3 64 9F "_qs, ack, QString()}
        << QStringList() << -1;
    // A refused character stops the send before the cable is used, and message 799 names the
    // character.
    QTest::newRow("a character the code page lacks: nothing sent")
        << int(Tekst) << int(Brak) << QList<int>{0, 1} << u"AЖ"_qs << QByteArray() << QStringList()
        << QStringList{WJ(799).arg(u"Ж"_qs)} << 0;
    // Standard 83 maps to slot 105.
    QTest::newRow("text to a silent unit")
        << int(Tekst) << int(Milczy) << QList<int>{0, 83} << u"X"_qs << hex("5869c2")
        << QStringList{T + u"Order: 88, Address: 105    Sent: 88 105 194    Hex: 58 69 C2 "_qs,
                       u"Char:      Int.: 0    Hex: 00 "_qs, QString()}
        << QStringList{brakRamki} << 503;
}

void tst_usb_test::sends()
{
    QFETCH(int, akcja);
    QFETCH(int, usterka);
    QFETCH(QList<int>, wartosci);
    QFETCH(QString, tekst);
    QFETCH(QByteArray, naDrucie);
    QFETCH(QStringList, pamiec);
    QFETCH(QStringList, komunikaty);
    QFETCH(int, msDoKomunikatu);

    // The second argument says whether the simulated unit is present; only Bez_Urzadzenia builds
    // the window without it.
    MainWindowFixture f(QByteArray(), usterka != Bez_Urzadzenia);
    TTabSheet_USB_Test &s = otworzStrone(f);
    TForm_Main &w = *f.window;
    // The faults are set after the page opened, so start-up found a healthy unit.
    if (usterka == Milczy)
        f.unit.faults().silent = true;
    if (usterka == Nie_Otwiera)
        f.unit.unplug(); // after a tick that found the unit
    if (usterka == Dane_Bez_Potwierdzenia)
        f.unit.faults().dataAckAfterBytes = -1;
    if (usterka == Wersja_Zero)
        f.unit.setVersion(0);
    if (usterka == Bajty_Czekaja) {
        f.unit.sendUnsolicited(hex("0d0a"), f.clock.nowMs());
        f.clock.advanceMs(2 * SimFtdi::ByteMs); // both have crossed the line
    }

    QPushButton *przycisk = nullptr;
    if (akcja == Wiersz) {
        // Row numbers in wartosci count from 1; the button arrays count from 0.
        const size_t r = size_t(wartosci[0] - 1);
        wybierz(s.D1_ComboBox_USB_Test_Rozkaz[r], wartosci[1]);
        wybierz(s.D1_ComboBox_USB_Test_Adres[r], wartosci[2]);
        przycisk = s.D1_Button_USB_Test_Wyslij[r];
    } else if (akcja == Osiem) {
        wybierz(s.D1_ComboBox_USB_Test_Adres_dla_8_bajtow, wartosci[0]);
        for (size_t v = 0; v < 8; ++v)
            wybierz(s.D1_ComboBox_USB_Test_Wartosc[v], wartosci[int(v) + 1]);
        przycisk = s.D1_Button_USB_Test_Wyslij_8_bajtow;
    } else {
        s.D1_ComboBox_USB_Test_Wybor_Jezyka->setFocus();
        // The language combo starts at its first item; one Down moves it to the additional list.
        if (wartosci[0] == 1)
            QTest::keyClick(s.D1_ComboBox_USB_Test_Wybor_Jezyka, Qt::Key_Down);
        QCOMPARE(s.D1_ComboBox_USB_Test_Wybor_Jezyka->currentIndex(), wartosci[0]);
        wybierz(s.D1_ComboBox_USB_Test_Nr_tekstu, wartosci[1]);
        wpisz(s.D1_ComboBox_USB_Test_Tekst, tekst);
        // The field must hold every character typed, including those outside ASCII.
        QCOMPARE(s.D1_ComboBox_USB_Test_Tekst->text(), tekst);
        przycisk = s.D1_Button_USB_Test_Wyslij_Tekst;
    }

    // While a box is up the window is locked and the page's sends with it.
    const qint64 t0 = f.clock.nowMs();
    // Virtual milliseconds from the click to the first message; stays -1 when no message appears.
    qint64 msPierwszego = -1;
    bool zablokowane = true;
    f.messages.onMessage([&] {
        if (msPierwszego < 0)
            msPierwszego = f.clock.nowMs() - t0;
        // The code-page refusal is left out of the lock check. Every other message must come while
        // the window is locked, the page's group is disabled and the wait cursor is shown.
        if (f.messages.texts().last() != WJ(799).arg(u"Ж"_qs))
            zablokowane = zablokowane && w.Blokada_Wlaczona && !s.D1_GroupBox_USB_Test_Ogolny->isEnabled()
                          && w.cursor().shape() == Qt::WaitCursor;
    });
    // Clears the record so that only bytes sent by this click are compared.
    f.unit.clearRecord();
    kliknij(przycisk);
    QVERIFY(f.waitForEnd());

    // Compared as spaced hex so a failure shows readable bytes.
    QCOMPARE(f.unit.receivedData().toHex(' '), naDrucie.toHex(' '));
    QCOMPARE(s.Linie_Pamieci(), pamiec);
    QCOMPARE(f.messages.texts(), komunikaty);
    for (const auto &m : f.messages.messages()) {
        QCOMPARE(m.caption, QStringLiteral("VEZO v2.3"));
        // Messages that start with string 419 carry flags 0x10; all others carry 0x30.
        QCOMPARE(m.flags, m.text.startsWith(WJ(419)) ? 0x10 : 0x30);
    }
    QVERIFY(zablokowane);
    if (msDoKomunikatu >= 0)
        QVERIFY2(qAbs(msPierwszego - msDoKomunikatu) <= 5, qPrintable(QString::number(msPierwszego)));
    sprawdzKoniec(f);

    // On success the unit's memory holds the eight values at offset 8 × address, equal to the wire
    // bytes after the three of the frame.
    if (akcja == Osiem && komunikaty.isEmpty())
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(f.unit.image().data()) + 8 * wartosci[0], 8),
                 naDrucie.mid(3));
    // On success the unit holds the six bytes sent in the text's slot.
    if (akcja == Tekst && komunikaty.isEmpty())
        QCOMPARE(f.unit.texts().at(USB_Test::Slot_Tekstu(wartosci[0], wartosci[1])), naDrucie.mid(3));
    if (akcja == Wiersz) {
        // Every single-command click stores the rows, also one that could not send.
        const USB_Test::Wiersze zapisane = USB_Test::Odczytaj(PlikIni(Sciezka_Pliku_INI()));
        const USB_Test::Wiersz &x = zapisane[size_t(wartosci[0] - 1)];
        QCOMPARE(x.rozkaz, wartosci[1]);
        QCOMPARE(x.adres, wartosci[2]);
        QCOMPARE(x.podpis, u"Wyślij"_qs); // the default caption the administrator level read
    } else {
        // Eight-byte and text sends never write the rows section.
        QVERIFY(!iniText(Sciezka_Pliku_INI()).contains(QStringLiteral("[USB Test]")));
    }
}

void tst_usb_test::rename_data()
{
    QTest::addColumn<QString>("wpisane");
    QTest::addColumn<bool>("zatwierdz"); // click Accept; false: press Enter
    QTest::addColumn<QString>("podpis");
    QTest::newRow("a name of the user's own") << u"Brama główna"_qs << true << u"Brama główna"_qs;
    QTest::newRow("empty name: a button without caption") << QString() << true << QString();
    // Captions hold at most 30 characters; the 31st is dropped.
    QTest::newRow("31 characters: 30 kept") << QString(31, QLatin1Char('x')) << true << QString(30, QLatin1Char('x'));
    // Enter leaves both the caption and the file untouched.
    QTest::newRow("Enter cancels") << u"Brama"_qs << false << u"Wyślij"_qs;
}

void tst_usb_test::rename()
{
    QFETCH(QString, wpisane);
    QFETCH(bool, zatwierdz);
    QFETCH(QString, podpis);

    MainWindowFixture f;
    TTabSheet_USB_Test &s = otworzStrone(f);
    TForm_Main &w = *f.window;
    // The fourth row's button, index 3.
    QPushButton *b = s.D1_Button_USB_Test_Wyslij[3];

    QString naPoczatku;
    bool wysrodkowany = false;
    TForm_Zmiana_Nazwy_Przycisku::setModalRunner([&](TForm_Zmiana_Nazwy_Przycisku &d) {
        naPoczatku = d.D1_Edit_Nazwa_Przycisku->text();
        // Centred means within 8 px, measured as a Manhattan distance, of the main window's
        // centre.
        wysrodkowany = (d.frameGeometry().center() - w.frameGeometry().center()).manhattanLength() <= 8;
        QCOMPARE(d.windowTitle(), QStringLiteral("VEZO v2.3"));
        QCOMPARE(d.Label1->text(), WJ(491));
        QLineEdit *e = d.D1_Edit_Nazwa_Przycisku;
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        wpisz(e, wpisane);
        if (zatwierdz)
            QTest::mouseClick(d.D1_Button_Zatwierdz_zmiane_nazwy_przycisku, Qt::LeftButton);
        else
            QTest::keyClick(e, Qt::Key_Return);
    });

    // A right click on the fourth send button, then the menu's one item.
    QContextMenuEvent prawy(QContextMenuEvent::Mouse, b->rect().center(), b->mapToGlobal(b->rect().center()));
    QApplication::sendEvent(b, &prawy);
    // The page numbers the clicked button from 1, so index 3 gives 4.
    QCOMPARE(s.Nr_Przycisku, 4);
    QTRY_VERIFY(s.PopupMenu_USB_Test->isVisible());
    QCOMPARE(s.Zmien_nazwe->text(), u"Change name"_qs);
    QTest::mouseClick(s.PopupMenu_USB_Test, Qt::LeftButton, {},
                      s.PopupMenu_USB_Test->actionGeometry(s.Zmien_nazwe).center());

    QCOMPARE(naPoczatku, u"Wyślij"_qs); // the stored default, as the administrator level read it
    QVERIFY(wysrodkowany);
    QCOMPARE(b->text(), podpis);
    const QString ini = iniText(Sciezka_Pliku_INI());
    // Only an accepted name writes the section; a cancelled one leaves the file without it.
    QCOMPARE(ini.contains(QStringLiteral("[USB Test]")), zatwierdz);

    // A language change puts string 385 back; taking the administrator level again
    // brings the stored caption back, an empty one included.
    w.Jezyk[0]->trigger();
    QCOMPARE(b->text(), u"Wyślij"_qs);
    w.Wybor_Urzadzenia(1, false);
    QCOMPARE(b->text(), zatwierdz ? podpis : u"Wyślij"_qs);
}

void tst_usb_test::unwritableIniReportedOnceAndSendEndsUnlocked()
{
    MainWindowFixture f;
    TTabSheet_USB_Test &s = otworzStrone(f);
    // The file turns into something that cannot be written after start-up.
    const QString path = Sciezka_Pliku_INI();
    // The ini file is replaced with a folder of the same name, so writing to that path fails.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));

    kliknij(s.D1_Button_USB_Test_Wyslij[0]);
    QVERIFY(f.waitForEnd());
    // The first failed write shows one message naming the path.
    QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("Unable to write to ") + path});
    QCOMPARE(f.messages.messages().first().flags, 0x10);
    // The file failure does not stop the send: one exchange logs three lines.
    QCOMPARE(s.Linie_Pamieci().size(), 3); // the send itself went through
    sprawdzKoniec(f);

    kliknij(s.D1_Button_USB_Test_Wyslij[1]);
    QVERIFY(f.waitForEnd());
    // A second failed write adds no message, so the failure is reported once.
    QCOMPARE(f.messages.texts().size(), 1);
    QCOMPARE(s.Linie_Pamieci().size(), 6);
    sprawdzKoniec(f);
}

void tst_usb_test::listening()
{
    MainWindowFixture f;
    TTabSheet_USB_Test &s = otworzStrone(f);
    // The panel's background shows the state: red when off, green when on.
    auto kolor = [&] { return s.D1_Panel_USB_Test_Nasluchiwanie_USB->palette().color(QPalette::Window); };
    QCOMPARE(kolor(), QColor(255, 0, 0));
    QVERIFY(s.D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB->isEnabled());
    QVERIFY(!s.D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB->isEnabled());

    // Off: bytes the unit sends are not shown.
    f.unit.sendUnsolicited(QByteArray("Z"), f.clock.nowMs());
    f.tick();
    QCOMPARE(s.Linie_Pamieci(), QStringList());

    kliknij(s.D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB);
    QCOMPARE(kolor(), QColor(0, 128, 0));
    QVERIFY(!s.D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB->isEnabled());
    QVERIFY(s.D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB->isEnabled());
    QVERIFY(f.window->Monitor()->Nasluchiwanie_USB());
    // The first tick after switching on reads the waiting Z. The three bytes sent next form a
    // second entry.
    f.tick(); // the Z still waiting
    f.unit.sendUnsolicited(QByteArray("\0AB", 3), f.clock.nowMs());
    f.tick();
    const QStringList dwaWpisy{Czas_Wpisow + u"Received from the device:"_qs, u"Char: Z    Int.: 90    Hex: 5A "_qs,
                               QString(), Czas_Wpisow + u"Received from the device:"_qs,
                               u"Char:  AB    Int.: 0 65 66    Hex: 00 41 42 "_qs, QString()};
    QCOMPARE(s.Linie_Pamieci(), dwaWpisy);
    f.tick(); // a silent unit adds nothing
    QCOMPARE(s.Linie_Pamieci(), dwaWpisy);

    // A flood: one tick shows at most one read of 33 bytes.
    s.D1_Memo_USB_Test_1->clear();
    f.unit.sendUnsolicited(QByteArray(100, 'x'), f.clock.nowMs());
    // 100 bytes wait, yet one tick shows a single entry of 33; the rest stay unread at this tick.
    f.tick();
    QCOMPARE(s.Linie_Pamieci().size(), 3);
    QCOMPARE(s.Linie_Pamieci().at(1).section(u"    Int.: "_qs, 0, 0), u"Char: "_qs + QString(33, QLatin1Char('x')));
    // The log is capped at Maks_Linii_Pamieci blocks.
    QCOMPARE(s.D1_Memo_USB_Test_1->maximumBlockCount(), TTabSheet_USB_Test::Maks_Linii_Pamieci);

    kliknij(s.D1_Button_USB_Test_Wyczysc);
    QCOMPARE(s.Linie_Pamieci(), QStringList());
    kliknij(s.D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB);
    QCOMPARE(kolor(), QColor(255, 0, 0));
    QVERIFY(!f.window->Monitor()->Nasluchiwanie_USB());
    // With listening off again, a tick adds nothing.
    f.tick();
    QCOMPARE(s.Linie_Pamieci(), QStringList());
}

void tst_usb_test::entries_data()
{
    // The czekaly bytes cross the line before the click; odpowiedz is what the unit answers to the
    // unknown command 100.
    QTest::addColumn<QByteArray>("czekaly");   // bytes the unit sent before the click
    QTest::addColumn<QByteArray>("odpowiedz"); // its answer to command 100, address 7
    QTest::addColumn<int>("odstepMs");         // between the answer's bytes (0: all at once)
    QTest::addColumn<QStringList>("pamiec");

    const QString T = Czas_Wpisow;
    const QString ramka = T + u"Order: 100, Address: 7    Sent: 100 7 108    Hex: 64 07 6C "_qs;
    const QByteArray wzor("0123456789ABCDEF");
    const QString dzies = u"48 49 50 51 52 53 54 55 56 57 65 66 67 68 69 70 "_qs;
    const QString szesn = u"30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46 "_qs;

    // Named control bytes show by their name; other control bytes show as <0xNN>. All bytes of one
    // answer form one entry.
    QTest::newRow("a block with TAB, backspace and CR stays one entry")
        << QByteArray() << hex("22094708350d3938fd") << 0
        << QStringList{ramka, u"Char: \"<TAB>G<0x08>5<CR>98ý    Int.: 34 9 71 8 53 13 57 56 253    Hex: 22 09 47 08 35 0D 39 38 FD "_qs, QString()};
    QTest::newRow("line feed, escape, delete")
        << QByteArray() << hex("0a1b7f41") << 0
        << QStringList{ramka, u"Char: <LF><0x1B><0x7F>A    Int.: 10 27 127 65    Hex: 0A 1B 7F 41 "_qs, QString()};
    // Each zero shows as a blank in the Char part.
    QTest::newRow("byte 0 stays a blank")
        << QByteArray() << hex("004100") << 0
        << QStringList{ramka, u"Char:  A     Int.: 0 65 0    Hex: 00 41 00 "_qs, QString()};
    // Bytes the code page has a letter for show as that letter; those without one are escaped like
    // control bytes.
    QTest::newRow("Windows-1250 letters; bytes without a mark escaped")
        << QByteArray() << hex("9cb9a380" "81a0ad") << 0
        << QStringList{ramka, u"Char: śąŁ€<0x81><0xA0><0xAD>    Int.: 156 185 163 128 129 160 173    Hex: 9C B9 A3 80 81 A0 AD "_qs, QString()};
    // The Int part ends without its trailing blank, while the Hex part keeps it.
    QTest::newRow("33 bytes: one entry")
        << QByteArray() << wzor.repeated(2) + '0' << 0
        << QStringList{ramka, u"Char: "_qs + QString::fromLatin1(wzor.repeated(2) + '0') + u"    Int.: "_qs + dzies.repeated(2)
                                  + u"48    Hex: "_qs + szesn.repeated(2) + u"30 "_qs, QString()};
    // With the bytes arriving 1 ms apart, the page still reads the answer to its end as one entry.
    // chopped(1) drops the Int part's final blank.
    QTest::newRow("256 bytes as the line brings them: read to the end, one entry")
        << QByteArray() << wzor.repeated(16) << 1
        << QStringList{ramka, u"Char: "_qs + QString::fromLatin1(wzor.repeated(16)) + u"    Int.: "_qs + dzies.repeated(16).chopped(1)
                                  + u"    Hex: "_qs + szesn.repeated(16), QString()};
    // Bytes waiting before the send are logged first, apart from the answer.
    QTest::newRow("bytes waiting before the send: an entry of their own")
        << QByteArray("AB(") << QByteArray("OK") << 0
        << QStringList{T + u"Received from the device:"_qs, u"Char: AB(    Int.: 65 66 40    Hex: 41 42 28 "_qs, QString(),
                       ramka, u"Char: OK    Int.: 79 75    Hex: 4F 4B "_qs, QString()};
    QTest::newRow("a waiting line break stays in its entry")
        << hex("0d0a") << hex("fd") << 0
        << QStringList{T + u"Received from the device:"_qs, u"Char: <CR><LF>    Int.: 13 10    Hex: 0D 0A "_qs, QString(),
                       ramka, u"Char: ý    Int.: 253    Hex: FD "_qs, QString()};
}

void tst_usb_test::entries()
{
    QFETCH(QByteArray, czekaly);
    QFETCH(QByteArray, odpowiedz);
    QFETCH(int, odstepMs);
    QFETCH(QStringList, pamiec);

    MainWindowFixture f;
    TTabSheet_USB_Test &s = otworzStrone(f);
    wybierz(s.D1_ComboBox_USB_Test_Rozkaz[0], 100);
    wybierz(s.D1_ComboBox_USB_Test_Adres[0], 7);
    f.unit.faults().unknownFrameAnswer = odpowiedz;
    // Only a positive spacing changes delivery; the other rows get their answer at once.
    if (odstepMs > 0)
        f.api.setDelivery(SimFtdi::Delivery::Split, odstepMs);
    if (!czekaly.isEmpty()) {
        f.unit.sendUnsolicited(czekaly, f.clock.nowMs());
        // Advances the clock by the bytes' transfer time so all of them are in the line at the
        // click.
        f.clock.advanceMs(czekaly.size() * SimFtdi::ByteMs); // all have crossed the line
    }
    f.unit.clearRecord();

    kliknij(s.D1_Button_USB_Test_Wyslij[0]);
    QVERIFY(f.waitForEnd());
    // Command 100 to address 7, with check byte 100 + 7 + 1 = 108 (0x6C).
    QCOMPARE(f.unit.receivedData().toHex(' '), QByteArray("64 07 6c"));
    QCOMPARE(s.Linie_Pamieci(), pamiec);
    QVERIFY(f.messages.texts().isEmpty());
    sprawdzKoniec(f);

    // Nothing of the answer is left to join the next one.
    f.unit.faults().unknownFrameAnswer.clear();
    kliknij(s.D1_Button_USB_Test_Wyslij[0]);
    QVERIFY(f.waitForEnd());
    const QStringList pusty{Czas_Wpisow + u"Order: 100, Address: 7    Sent: 100 7 108    Hex: 64 07 6C "_qs,
                            u"Char:     Int.:    Hex: "_qs, QString()};
    QCOMPARE(s.Linie_Pamieci(), pamiec + pusty);
}

void tst_usb_test::listeningStopsWithThePage_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QStringList>("komunikaty");
    // The wrong password gives its message; the other row logs in at a lower level without one.
    QTest::newRow("wrong password") << u"r872"_qs << QStringList{u"Wrong password!"_qs};
    QTest::newRow("code-table level") << u"2846"_qs << QStringList();
}

void tst_usb_test::listeningStopsWithThePage()
{
    QFETCH(QString, haslo);
    QFETCH(QStringList, komunikaty);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    // Starts with login enabled; the test tab is checked visible only after the administrator
    // login below.
    w.Wlacz_Logowanie();
    f.endSplash();
    w.show();
    zaloguj(f, u"r871"_qs);
    QVERIFY(w.PageControl->isTabVisible(1));
    QTabBar *tabs = w.PageControl->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    TTabSheet_USB_Test &s = *w.Zakladka_USB_Test();
    auto kolor = [&] { return s.D1_Panel_USB_Test_Nasluchiwanie_USB->palette().color(QPalette::Window); };
    kliknij(s.D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB);
    QCOMPARE(kolor(), QColor(0, 128, 0));
    QVERIFY(w.Monitor()->Nasluchiwanie_USB());

    // Leaving the administrator level, by a failed or a lower login, hides the tab, stops
    // listening and resets the panel and buttons to off.
    zaloguj(f, haslo);
    QCOMPARE(f.messages.texts(), komunikaty);
    QVERIFY(!w.PageControl->isTabVisible(1));
    QVERIFY(!w.Monitor()->Nasluchiwanie_USB());
    QCOMPARE(kolor(), QColor(255, 0, 0));
    QVERIFY(s.D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB->isEnabled());
    QVERIFY(!s.D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB->isEnabled());

    // The monitor neither reads for the hidden log nor waits for it.
    f.unit.sendUnsolicited(QByteArray("Z"), f.clock.nowMs());
    const qint64 przed = f.clock.nowMs();
    f.tick();
    QCOMPARE(f.clock.nowMs(), przed);
    QCOMPARE(s.Linie_Pamieci(), QStringList());

    // Back at the administrator level listening stays off until switched on.
    zaloguj(f, u"r871"_qs);
    QVERIFY(w.PageControl->isTabVisible(1));
    // Logging back in does not restore listening.
    QVERIFY(!w.Monitor()->Nasluchiwanie_USB());
    QCOMPARE(kolor(), QColor(255, 0, 0));
}

void tst_usb_test::saveLog_data()
{
    // The file name is relative to the test's folder.
    QTest::addColumn<QString>("plik"); // in the test's folder; empty: the dialog cancelled
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<bool>("blad");
    // The log is written as UTF-8 with \n line ends; the letter read from the answer appears in
    // its UTF-8 form.
    QTest::newRow("saved as UTF-8")
        << u"log.txt"_qs
        << QByteArray("14:05:09.027  Order: 100, Address: 7    Sent: 100 7 108    Hex: 64 07 6C \n"
                      "Char: \xc5\x9b<CR>    Int.: 156 13    Hex: 9C 0D \n"
                      "\n")
        << false;
    QTest::newRow("cancelled: no file") << QString() << QByteArray() << false;
    // A missing folder makes the save fail with a message.
    QTest::newRow("a folder that does not exist") << u"brak/log.txt"_qs << QByteArray() << true;
}

void tst_usb_test::saveLog()
{
    QFETCH(QString, plik);
    QFETCH(QByteArray, zawartosc);
    QFETCH(bool, blad);

    MainWindowFixture f;
    TTabSheet_USB_Test &s = otworzStrone(f);
    QTemporaryDir dir;
    // The answerer returns an empty path to cancel.
    const QString sciezka = plik.isEmpty() ? QString() : dir.filePath(plik);
    wybierz(s.D1_ComboBox_USB_Test_Rozkaz[0], 100);
    wybierz(s.D1_ComboBox_USB_Test_Adres[0], 7);
    // Gives the log content for the save: one answer of two bytes, 0x9C and CR.
    f.unit.faults().unknownFrameAnswer = hex("9c0d");
    kliknij(s.D1_Button_USB_Test_Wyslij[0]);
    QVERIFY(f.waitForEnd());

    QStringList zapytano;
    // Replaces the file dialog: it records the title and filter asked for, then answers with
    // sciezka.
    TTabSheet_USB_Test::setLogDialogAnswerer([&](const QString &tytul, const QString &filtr, const QString &) {
        zapytano << tytul << filtr;
        return sciezka;
    });
    QCOMPARE(s.D1_Button_USB_Test_Zapisz_Log->text(), u"Save log..."_qs);
    QCOMPARE(s.D1_Button_USB_Test_Zapisz_Log->accessibleName(), u"Save the USB test log"_qs);
    kliknij(s.D1_Button_USB_Test_Zapisz_Log);

    QCOMPARE(zapytano, (QStringList{u"Save the USB test log"_qs, u"Text file (*.txt)"_qs}));
    // Only a successful save leaves a file in the folder; cancelling or failing leaves it empty.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), zawartosc.isEmpty() ? QStringList() : QStringList{plik});
    if (!zawartosc.isEmpty()) {
        QFile f2(sciezka);
        QVERIFY(f2.open(QIODevice::ReadOnly));
        QCOMPARE(f2.readAll(), zawartosc);
    }
    QCOMPARE(f.messages.texts(),
             blad ? QStringList{u"The log cannot be saved to the file "_qs + QDir::toNativeSeparators(sciezka) + u"."_qs}
                  : QStringList());
    for (const auto &m : f.messages.messages())
        QCOMPARE(m.flags, 0x10);
}

void tst_usb_test::windows1250CaptionsKept()
{
    // Captions written on a Windows machine, in its code page, with a comment in it too.
    const QByteArray przed("[VEZO]\r\nJezyk=1\r\n[USB Test]\r\n8c_1=\xb9\xe6" "cp\r\n8c_2=Brama \x8cluza\r\n"
                           "; uwaga: \xbf\xf3\xb3w\r\n");
    MainWindowFixture f(przed);
    TTabSheet_USB_Test &s = otworzStrone(f);
    // The stored bytes are read through Windows-1250, not UTF-8.
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[0]->text(), u"ąćcp"_qs);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[1]->text(), u"Brama Śluza"_qs);

    zmienNazwe(s, s.D1_Button_USB_Test_Wyslij[2], u"Żuraw"_qs);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[2]->text(), u"Żuraw"_qs);

    // The lines that were there stay byte for byte; the keys added follow them, row by
    // row, in the file's own code page.
    QByteArray po = przed;
    // The expected file is the original bytes unchanged, then r and a keys for each row. Captions
    // follow for rows 3 to 10, since rows 1 and 2 already have theirs.
    for (int r = 1; r <= 10; ++r) {
        const QByteArray n = QByteArray::number(r);
        po += "8r_" + n + "=0\r\n8a_" + n + "=0\r\n";
        // Row 3's new caption and the default caption of rows 4 to 10 are written as Windows-1250
        // bytes.
        if (r == 3)
            po += "8c_3=\xafuraw\r\n";
        else if (r > 3)
            po += "8c_" + n + "=Wy\x9clij\r\n";
    }
    QFile plik(Sciezka_Pliku_INI());
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), po);
    plik.close();

    // Read back at the next administrator login: the same captions.
    f.window->Wybor_Urzadzenia(1, false);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[0]->text(), u"ąćcp"_qs);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[2]->text(), u"Żuraw"_qs);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[3]->text(), u"Wyślij"_qs);
}

void tst_usb_test::rtsButtons()
{
    MainWindowFixture f;
    TTabSheet_USB_Test &s = otworzStrone(f);
    TForm_Main &w = *f.window;
    w.Jezyk[1]->trigger(); // fixed Polish captions in English too
    QCOMPARE(s.Button_wlaczRTS->text(), u"Ustaw RTS"_qs);
    QCOMPARE(s.Button_wylaczRTS->text(), u"Wyłącz RTS"_qs);
    // The fixture starts with RTS not set.
    QVERIFY(w.Stan_Linii_RTS() != Stan_RTS::Ustawiony);

    kliknij(s.Button_wlaczRTS);
    QVERIFY(f.waitForEnd());
    QVERIFY(f.unit.rts());
    // After setting RTS, the captions show the new state and only the other button is enabled.
    QCOMPARE(s.Button_wlaczRTS->text(), u"RTS ustawiony"_qs);
    QCOMPARE(s.Button_wylaczRTS->text(), u"Kasuj RTS"_qs);
    QVERIFY(!s.Button_wlaczRTS->isEnabled());
    QVERIFY(s.Button_wylaczRTS->isEnabled());
    QCOMPARE(w.Stan_Linii_RTS(), Stan_RTS::Ustawiony);

    kliknij(s.Button_wylaczRTS);
    QVERIFY(f.waitForEnd());
    QVERIFY(!f.unit.rts());
    QCOMPARE(s.Button_wlaczRTS->text(), u"Ustaw RTS"_qs);
    QCOMPARE(s.Button_wylaczRTS->text(), u"RTS skasowany"_qs);
    QVERIFY(s.Button_wlaczRTS->isEnabled());
    QVERIFY(!s.Button_wylaczRTS->isEnabled());
    QVERIFY(w.Stan_Linii_RTS() != Stan_RTS::Ustawiony);

    // Without the unit nothing happens.
    f.unit.unplug();
    // The tick runs with the unit already gone, before the click.
    f.tick();
    const int zmiany = f.unit.rtsChanges();
    kliknij(s.Button_wlaczRTS);
    QVERIFY(f.waitForEnd());
    // Nothing reaches the line, the caption stays and no message appears.
    QCOMPARE(f.unit.rtsChanges(), zmiany);
    QCOMPARE(s.Button_wlaczRTS->text(), u"Ustaw RTS"_qs);
    QVERIFY(f.messages.texts().isEmpty());

    // A send's lock keeps the buttons' own states.
    w.D1_Blokada(true, false);
    QVERIFY(!s.Button_wlaczRTS->isEnabled());
    w.D1_Blokada(false, false);
    QVERIFY(s.Button_wlaczRTS->isEnabled());
    QVERIFY(!s.Button_wylaczRTS->isEnabled());
}

void tst_usb_test::languageKeepsSelectionsAndResetsCaptions()
{
    // The file picks language 0 and gives row 2 a caption and command 31.
    MainWindowFixture f(QByteArray("[VEZO]\nJezyk=0\n[USB Test]\n8c_2=Brama\n8r_2=31\n"));
    TTabSheet_USB_Test &s = otworzStrone(f);
    TForm_Main &w = *f.window;
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[0]->text(), u"Wyślij"_qs);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij[1]->text(), u"Brama"_qs);
    QCOMPARE(s.D1_ComboBox_USB_Test_Rozkaz[1]->currentIndex(), 31);
    QCOMPARE(w.PageControl->tabText(1), u"USB Test"_qs);
    QCOMPARE(s.D1_GroupBox_USB_Test_Ogolny->title(), u" Krótkie rozkazy "_qs);
    QCOMPARE(s.D1_ComboBox_USB_Test_Wybor_Jezyka->itemText(1), u"Dodatkowy"_qs);
    s.D1_ComboBox_USB_Test_Wybor_Jezyka->setFocus();
    QTest::keyClick(s.D1_ComboBox_USB_Test_Wybor_Jezyka, Qt::Key_Down);

    // Switching language keeps every combo's selection but sets every send caption back to the
    // language's default, stored captions included.
    w.Jezyk[1]->trigger();
    for (QPushButton *b : s.D1_Button_USB_Test_Wyslij)
        QCOMPARE(b->text(), u"Send"_qs);
    QCOMPARE(s.D1_ComboBox_USB_Test_Rozkaz[1]->currentIndex(), 31);
    QCOMPARE(s.D1_ComboBox_USB_Test_Wybor_Jezyka->currentIndex(), 1);
    QCOMPARE(s.D1_ComboBox_USB_Test_Wybor_Jezyka->itemText(1), u"Additional"_qs);
    QCOMPARE(s.D1_GroupBox_USB_Test_Nasluchiwanie->title(), u" VEZO listening "_qs);
    QCOMPARE(s.D1_Button_USB_Test_Wyslij_Tekst->text(), u"Send"_qs);

    // Below the administrator level the tab is hidden.
    w.Tryb_Admin = false;
    w.Wybor_Urzadzenia(1, false);
    QVERIFY(!w.PageControl->isTabVisible(1));
}

// QTEST_MAIN creates the QApplication that the widget tests need and runs every private slot in
// order.
QTEST_MAIN(tst_usb_test)
#include "tst_usb_test.moc"
