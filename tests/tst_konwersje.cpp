// The image shown in the settings tab's editors and gathered back, without a window.
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/Kody_Tabeli.h"
#include "model/Obraz_Fabryczny.h"
#include "model/SettingsTab.h"
#include <QRandomGenerator>
#include <QtTest>

namespace {
// A tab holding the factory defaults, as a fresh window shows it.
void defaults(SettingsTab &t)
{
    // The version is set before the tab is cleared and the table number chosen. Every code is then
    // set to "0000", since a tab left with an empty code cell fails to gather.
    t.Ustaw_Wersje_Modulu(1);
    t.Wyczysc_Ustawienia();
    t.Ustaw_Numer_Tabeli_kodow_lokali(0);
    for (int n = 1; n <= 64; ++n)
        Ustaw_Kod_Tekstem(t, n, QStringLiteral("0000"));
}

// A failed gathering aborts the whole run with qFatal, because QVERIFY returns from its function
// and cannot be used in one that returns a value.
Dane_Podstawowe gathered(const SettingsTab &t)
{
    Dane_Podstawowe d;
    if (!t.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(d))
        qFatal("gathering failed");
    return d;
}
} // namespace

class tst_konwersje : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before every test: the text table is loaded and language 1 put in force. Shown
        // texts such as "none" are checked in that language.
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void gatherCases_data();
    void gatherCases();
    void adminCodeRoundTrip_data();
    void adminCodeRoundTrip();
    void roundTripOfAGatheredImage();
    void anyImageComesBackNormalised();
    void showsWithoutSelectionAndStores255();
    void bytes521To528AreKept();
    void cellThatIsNotANumberFailsAndKeepsTheImage_data();
    void cellThatIsNotANumberFailsAndKeepsTheImage();
    void numbersOutsideTheirRangeAreRefused();
    void factoryImageIsTheClearedTab();
};

void tst_konwersje::gatherCases_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");

    // Apartment n's code sits at bytes 2n+1 and 2n+2, here 15 and 16 for apartment 7. The low
    // seven bits of 0x87 hold 7, the code's first two digits, and the second byte holds 12, its
    // last two.
    QTest::newRow("code 0712, Zez 0: first byte") << "code7" << "0712" << 15 << 0x87;
    QTest::newRow("code 0712, Pod 1: second byte") << "code7" << "0712" << 16 << 12;
    QTest::newRow("admin none") << "row7" << "none" << 233 << 0x7F;
    QTest::newRow("admin none, last") << "row7" << "none" << 235 << 0x7F;
    // The administrator code is stored as packed decimal digits, two per byte: 123456 gives 0x12
    // 0x34 0x56 at bytes 233 to 235.
    QTest::newRow("admin 123456") << "row7" << "123456" << 233 << 0x12;
    QTest::newRow("admin 123456, last") << "row7" << "123456" << 235 << 0x56;
    QTest::newRow("lock 10, delay 20") << "lock10delay20" << "" << 250 << 20;
    QTest::newRow("lock 4, delay 250") << "lock4delay250" << "" << 250 << 254;
    // Option k maps to bit k-1 of byte 249, so options 1 and 6 set bits 0 and 5: 0x01 | 0x20 =
    // 0x21.
    QTest::newRow("options 1 and 6") << "options16" << "" << 249 << 0x21;
    // Module 1's index goes in the low half-byte and module 2's in the high one, so 3 and 1 give
    // 0x13.
    QTest::newRow("modules 3 and 1") << "modules31" << "" << 229 << 0x13;
    // Setting apartment 1's bell column 1 to 0 clears bit 0 of byte 209, and the other bits stay
    // set, giving 0xFE.
    QTest::newRow("G-c 0 clears its bit") << "gc0" << "" << 209 << 0xFE;
    // The value is split into two bytes, high first: 300 = 1 * 256 + 44, so byte 253 holds 1 and
    // byte 254 holds 44.
    QTest::newRow("shift 300, high") << "shift300" << "" << 253 << 1;
    QTest::newRow("shift 300, low") << "shift300" << "" << 254 << 44;
}

void tst_konwersje::gatherCases()
{
    QFETCH(QString, what);
    QFETCH(QString, value);
    QFETCH(int, byte);
    QFETCH(int, expected);
    SettingsTab t;
    defaults(t);
    // Each set-up name changes only the editors its rows name, and an unknown name fails at once.
    if (what == "code7") {
        Ustaw_Kod_Tekstem(t, 7, value);
        Ustaw_Dzwonek_Tekstem(t, 7, 0, QStringLiteral("  0"));
        Ustaw_Dzwonek_Tekstem(t, 7, 2, QStringLiteral("  1"));
    } else if (what == "row7") {
        Ustaw_Parametr_Tekstem(t, 7, value);
    } else if (what == "lock10delay20") {
        Ustaw_Parametr_Tekstem(t, 4, QStringLiteral("10"));
        Ustaw_Parametr_Tekstem(t, 5, QStringLiteral("20"));
    } else if (what == "lock4delay250") {
        Ustaw_Parametr_Tekstem(t, 4, QStringLiteral("4"));
        Ustaw_Parametr_Tekstem(t, 5, QStringLiteral("250"));
    } else if (what == "options16") {
        for (int k = 1; k <= 8; ++k)
            t.setItemIndex(SettingsTab::Opcja(k), k == 1 || k == 6 ? 1 : 0);
    } else if (what == "modules31") {
        t.setItemIndex(SettingsTab::Modul_we_wy_1, 3);
        t.setItemIndex(SettingsTab::Modul_we_wy_2, 1);
    } else if (what == "gc0") {
        Ustaw_Dzwonek_Tekstem(t, 1, 1, QStringLiteral("  0"));
    } else if (what == "shift300") {
        Ustaw_Parametr_Tekstem(t, 3, QStringLiteral("300"));
    } else {
        QFAIL(qPrintable("unknown set-up " + what));
    }
    QCOMPARE(int(gathered(t)[byte]), expected);
}

// Bytes 233-235 of an image, the administrator code the editor shows for them, and the
// bytes that editor stores when gathered. Between them the codes hold every digit in
// every place; 7F 7F 7F and any half-byte above 9 mean no code.
void tst_konwersje::adminCodeRoundTrip_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");

    auto b = [](int b233, int b234, int b235) {
        const char bajty[3] = {char(b233), char(b234), char(b235)};
        return QByteArray(bajty, 3);
    };
    QTest::newRow("012345") << b(0x01, 0x23, 0x45) << "012345" << b(0x01, 0x23, 0x45);
    QTest::newRow("123456") << b(0x12, 0x34, 0x56) << "123456" << b(0x12, 0x34, 0x56);
    QTest::newRow("234567") << b(0x23, 0x45, 0x67) << "234567" << b(0x23, 0x45, 0x67);
    QTest::newRow("345678") << b(0x34, 0x56, 0x78) << "345678" << b(0x34, 0x56, 0x78);
    QTest::newRow("456789") << b(0x45, 0x67, 0x89) << "456789" << b(0x45, 0x67, 0x89);
    QTest::newRow("567890") << b(0x56, 0x78, 0x90) << "567890" << b(0x56, 0x78, 0x90);
    QTest::newRow("678901") << b(0x67, 0x89, 0x01) << "678901" << b(0x67, 0x89, 0x01);
    QTest::newRow("789012") << b(0x78, 0x90, 0x12) << "789012" << b(0x78, 0x90, 0x12);
    QTest::newRow("890123") << b(0x89, 0x01, 0x23) << "890123" << b(0x89, 0x01, 0x23);
    QTest::newRow("901234") << b(0x90, 0x12, 0x34) << "901234" << b(0x90, 0x12, 0x34);
    const QByteArray none = b(0x7F, 0x7F, 0x7F);
    QTest::newRow("no code: 7F 7F 7F") << none << "none" << none;
    QTest::newRow("no code: A2 34 56") << b(0xA2, 0x34, 0x56) << "none" << none;
    QTest::newRow("no code: 1A 34 56") << b(0x1A, 0x34, 0x56) << "none" << none;
    QTest::newRow("no code: 12 A4 56") << b(0x12, 0xA4, 0x56) << "none" << none;
    QTest::newRow("no code: 12 3A 56") << b(0x12, 0x3A, 0x56) << "none" << none;
    QTest::newRow("no code: 12 34 A6") << b(0x12, 0x34, 0xA6) << "none" << none;
    QTest::newRow("no code: 12 34 5A") << b(0x12, 0x34, 0x5A) << "none" << none;
    QTest::newRow("no code: FF FF FF") << b(0xFF, 0xFF, 0xFF) << "none" << none;
}

void tst_konwersje::adminCodeRoundTrip()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);

    // Only bytes 233 to 235 are filled; the rest keep what the default-constructed image holds.
    Dane_Podstawowe d;
    for (int k = 0; k < 3; ++k)
        d[233 + k] = quint8(image[k]);
    SettingsTab t;
    defaults(t);
    t.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(d);
    QCOMPARE(Parametr_Tekst(t, 7), shown);
    const Dane_Podstawowe back = gathered(t);
    // operator[] counts from 1, so byte 233 is at data() + 232. The bytes are compared as hex text
    // so that a failure prints them readably.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(back.data() + 232), 3).toHex(' '), stored.toHex(' '));
}

void tst_konwersje::roundTripOfAGatheredImage()
{
    // Every editor away from its default, then gathered, shown and gathered again.
    SettingsTab t;
    defaults(t);
    // Fixed seeds keep the random images the same on every run.
    QRandomGenerator rng(7);
    for (int n = 1; n <= 64; ++n) {
        // bounded(10000) gives 0 to 9999, padded to four digits so that codes with leading zeros
        // are covered.
        Ustaw_Kod_Tekstem(t, n, QStringLiteral("%1").arg(rng.bounded(10000), 4, 10, QLatin1Char('0')));
        for (int a = 0; a < 3; ++a)
            Ustaw_Dzwonek_Tekstem(t, n, a, rng.bounded(2) ? QStringLiteral("  1") : QStringLiteral("  0"));
    }
    // Row 6 keeps a leading zero and row 7 is an administrator code, and both must be shown back
    // exactly as typed.
    const QStringList rows = {"3", "40", "612", "10", "130", "0417", "901234", "4", "9", "20"};
    for (int r = 1; r <= 10; ++r)
        Ustaw_Parametr_Tekstem(t, r, rows[r - 1]);
    // Every list gets a random index within its own item count.
    for (int l = 0; l < SettingsTab::Liczba_List; ++l) {
        const auto lista = SettingsTab::Lista(l);
        t.setItemIndex(lista, rng.bounded(SettingsTab::Liczba_Pozycji(lista)));
    }
    t.Ustaw_Numer_Tabeli_kodow_lokali(4711);
    const Dane_Podstawowe first = gathered(t);

    SettingsTab u;
    defaults(u);
    u.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(first);
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(Parametr_Tekst(u, r), rows[r - 1]);
    QCOMPARE(Ustawienia::Cztery_Cyfry(u.Numer_Tabeli_kodow_lokali()), QStringLiteral("4711"));
    const Dane_Podstawowe second = gathered(u);
    // Only bytes 1 to 256 are compared between the two gatherings.
    for (int i = 1; i <= 256; ++i)
        QVERIFY2(first[i] == second[i], qPrintable(QString::number(i)));
}

void tst_konwersje::anyImageComesBackNormalised()
{
    Dane_Podstawowe raw;
    QRandomGenerator rng(11);
    for (int i = 1; i <= 256; ++i)
        raw[i] = quint8(rng.bounded(256));
    // 0x1A has a half-byte above 9, so the administrator code must show as none and gather as 7F
    // 7F 7F, whatever the random bytes around it.
    raw[233] = 0x1A; // not valid BCD
    SettingsTab t;
    defaults(t);
    t.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(raw);
    QCOMPARE(Parametr_Tekst(t, 7), QStringLiteral("none"));
    const Dane_Podstawowe back = gathered(t);
    QCOMPARE(int(back[233]), 0x7F);
    QCOMPARE(int(back[234]), 0x7F);
    QCOMPARE(int(back[235]), 0x7F);
    // Bytes without a setting come back as 0.
    for (int i : {224, 230, 237, 244, 248, 251, 252})
        QCOMPARE(int(back[i]), 0);
}

void tst_konwersje::showsWithoutSelectionAndStores255()
{
    Dane_Podstawowe d;
    d[241] = 0xE8; // additional number 1 = 1000: no such item
    d[242] = 0x03;
    d[243] = 70;   // an address above 64
    SettingsTab t;
    defaults(t);
    t.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(d);
    // Values with no matching item leave the list with no selection, index -1.
    QCOMPARE(t.ItemIndex(SettingsTab::Numer_dodatkowy(1)), -1);
    QCOMPARE(t.ItemIndex(SettingsTab::Adres_dodatkowy(1)), -1);
    const Dane_Podstawowe back = gathered(t);
    // A list with no selection gathers as 255, and the high byte of the two-byte number 1 becomes
    // 0. The loaded value was 0xE8 + 0x03 * 256 = 1000.
    QCOMPARE(int(back[241]), 255);
    QCOMPARE(int(back[242]), 0);
    QCOMPARE(int(back[243]), 255);
}

void tst_konwersje::bytes521To528AreKept()
{
    SettingsTab t;
    defaults(t);
    Dane_Podstawowe d;
    // quint8(i) keeps the low byte, so byte 521 holds 521 & 0xFF = 9, on up to byte 528 with 16.
    for (int i = 257; i <= 528; ++i)
        d[i] = quint8(i);
    // Gathering writes into an image that already holds data. Byte 520 must come back 0, while
    // bytes 521 to 528 must keep what they held.
    QVERIFY(t.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(d));
    QCOMPARE(int(d[520]), 0);
    for (int i = 521; i <= 528; ++i)
        QCOMPARE(int(d[i]), i & 0xFF);
}

void tst_konwersje::cellThatIsNotANumberFailsAndKeepsTheImage_data()
{
    QTest::addColumn<QString>("cell");
    QTest::newRow("empty code") << "code";
    QTest::newRow("table label") << "label";
}

void tst_konwersje::cellThatIsNotANumberFailsAndKeepsTheImage()
{
    QFETCH(QString, cell);
    SettingsTab t;
    defaults(t);
    // Either an empty code for apartment 12 or the table number set to Brak leaves a cell that
    // gathering cannot read.
    if (cell == "code")
        Ustaw_Kod_Tekstem(t, 12, QString());
    else if (cell == "label")
        QVERIFY(t.Ustaw_Numer_Tabeli_kodow_lokali(Ustawienia::Brak));
    else
        QFAIL(qPrintable("unknown cell " + cell));
    Dane_Podstawowe d;
    // Marker bytes show whether a failed gathering wrote anything, and the image must match its
    // earlier copy in full.
    d[1] = 42;
    d[100] = 42;
    const Dane_Podstawowe before = d;
    QVERIFY(!t.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(d));
    QVERIFY(d == before);
}

// What is not a code or a table number never reaches the working copy.
void tst_konwersje::numbersOutsideTheirRangeAreRefused()
{
    SettingsTab t;
    defaults(t);
    // A copy of the working values before the refused calls.
    const Ustawienia przed = t.Wartosci();
    // Codes above 9999 or below 0, apartment 65 and table 10000 are all refused, and the values
    // stay unchanged.
    QVERIFY(!t.Ustaw_Kod_Lokalu(12, 10000));
    QVERIFY(!t.Ustaw_Kod_Lokalu(12, -2));
    QVERIFY(!t.Ustaw_Kod_Lokalu(65, 1));
    QVERIFY(!t.Ustaw_Numer_Tabeli_kodow_lokali(10000));
    QVERIFY(t.Wartosci() == przed);
    // 9999 is the highest accepted code, and the low seven bits of apartment 12's first byte then
    // hold 99, its first two digits.
    QVERIFY(t.Ustaw_Kod_Lokalu(12, 9999));
    QCOMPARE(int(gathered(t)[Dane_Podstawowe::Bajt_Lokalu(12)] & 0x7F), 99);
}

// The factory image is built without a tab; a cleared tab with code table 0 must
// gather to the same bytes.
void tst_konwersje::factoryImageIsTheClearedTab()
{
    const Dane_Podstawowe f = Obraz_Fabryczny();
    // Bytes of the factory image fixed to known values, checked one by one before the whole image
    // is compared.
    const QList<QPair<int, int>> pinned{{1, 0}, {2, 0}, {231, 2}, {232, 15}, {233, 0x7F}, {234, 0x7F}, {235, 0x7F},
                                        {236, 3}, {238, 0}, {239, 0}, {249, 0x05}, {250, 4}, {255, 1}, {256, 32}};
    for (const auto &[nr, v] : pinned)
        QCOMPARE(int(f[nr]), v);
    SettingsTab t;
    t.Ustaw_Wersje_Modulu(1);
    t.Wyczysc_Ustawienia();
    // The tab gets table 0's generated codes, not the "0000" codes the defaults helper sets, and
    // must then gather to exactly the factory image.
    t.Ustaw_Tabele_Kodow(0, Generuj_Kody_Tabeli(0));
    QVERIFY(gathered(t) == f);
}

QTEST_MAIN(tst_konwersje)
#include "tst_konwersje.moc"
