// The USB test page's log entries as plain functions, without a window.
#include "lang/Teksty_WJ.h"
#include "present/USB_Test_Widok.h"
#include <QtTest>

// Checks Linie_Wpisu_USB_Test, which turns one log entry and its time into text lines, against
// literal expected lines in both languages.
class tst_wpis_usb_test : public QObject
{
    Q_OBJECT
private slots:
    // The language table is loaded once, for all rows.
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }
    // Each row sets Nr_Jezyka; resetting it to 1 stops a Polish row from leaking into the next
    // one.
    void cleanup() { Nr_Jezyka = 1; }
    void lines_data();
    void lines();
};

void tst_wpis_usb_test::lines_data()
{
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<int>("naglowek");
    QTest::addColumn<int>("rozkaz");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QByteArray>("wyslane");
    QTest::addColumn<QTime>("czas");
    QTest::addColumn<QStringList>("linie");

    using N = Wpis_USB_Test::Naglowek;
    // Command 31 to address 1 is sent as 1F 01 21 and answered by '(' (byte 40); every entry ends
    // with an empty line.
    QTest::newRow("a frame and its answer")
        << 1 << int(N::Ramka) << 31 << 1 << QByteArray("(") << QByteArray::fromHex("1f0121") << QTime(9, 5, 3, 7)
        << QStringList{QStringLiteral("09:05:03.007  Order: 31, Address: 1    Sent: 31 1 33    Hex: 1F 01 21 "),
                       QStringLiteral("Char: (    Int.: 40    Hex: 28 "), QString()};
    QTest::newRow("the data confirmed, in Polish")
        << 0 << int(N::Potwierdzenie) << 0 << 0 << QByteArray::fromHex("fd") << QByteArray("    AB")
        << QTime(23, 59, 59, 999)
        << QStringList{u"23:59:59.999  Potwierdzenie odebrania danych przez VEZO.    Wysłano: 32 32 32 32 65 66    Hex: 20 20 20 20 41 42 "_qs,
                       u"Char: ý    Int.: 253    Hex: FD "_qs, QString()};
    // Bytes outside the printable range show as <0x..>, while 0x20 and 0x7E print as themselves;
    // with nothing sent, the header line has no Sent part.
    QTest::newRow("heard: nothing sent; the edges of the printable bytes")
        << 1 << int(N::Odebrane) << 0 << 0 << QByteArray::fromHex("1f207e7f") << QByteArray() << QTime(0, 0)
        << QStringList{QStringLiteral("00:00:00.000  Received from the device:"),
                       QStringLiteral("Char: <0x1F> ~<0x7F>    Int.: 31 32 126 127    Hex: 1F 20 7E 7F "), QString()};
    // With no bytes read, the Char, Int. and Hex fields keep their labels and stay empty.
    QTest::newRow("a failed read: no bytes")
        << 1 << int(N::Ramka) << 255 << 255 << QByteArray() << QByteArray::fromHex("ffffff") << QTime(12, 0, 0, 50)
        << QStringList{QStringLiteral("12:00:00.050  Order: 255, Address: 255    Sent: 255 255 255    Hex: FF FF FF "),
                       QStringLiteral("Char:     Int.:    Hex: "), QString()};
}

void tst_wpis_usb_test::lines()
{
    QFETCH(int, jezyk);
    QFETCH(int, naglowek);
    QFETCH(int, rozkaz);
    QFETCH(int, argument);
    QFETCH(QByteArray, bajty);
    QFETCH(QByteArray, wyslane);
    QFETCH(QTime, czas);
    QFETCH(QStringList, linie);
    Nr_Jezyka = jezyk;
    // The header kind arrives as an int column and is cast back to the enum; the command and
    // argument are narrowed to bytes.
    const Wpis_USB_Test wpis{Wpis_USB_Test::Naglowek(naglowek), quint8(rozkaz), quint8(argument), bajty, wyslane};
    QCOMPARE(Linie_Wpisu_USB_Test(wpis, czas), linie);
}

QTEST_GUILESS_MAIN(tst_wpis_usb_test)
#include "tst_wpis_usb_test.moc"
