/*
 * Checks the settings rules from Reguly_Ustawien without creating any window. Each _data slot
 * declares columns and rows, and its paired slot fetches one row and compares a rule's result with
 * the expected column. The lock-time and delay slot also feeds each limit a rule offers back into
 * the fit check.
 */
#include <QtTest>

#include "model/Reguly_Ustawien.h"

// The editors' rules without a window.
class tst_reguly_ustawien : public QObject
{
    Q_OBJECT
private slots:
    void zaciskDo_data();
    void zaciskDo();
    void klawiatura_data();
    void klawiatura();
    void czasZamka_data();
    void czasZamka();
    void zamekIOpoznienie_data();
    void zamekIOpoznienie();
    void kodAdministratora_data();
    void kodAdministratora();
};

void tst_reguly_ustawien::zaciskDo_data()
{
    QTest::addColumn<int>("zaciskDo");
    QTest::addColumn<bool>("opcja6");
    QTest::addColumn<int>("wynik");
    // The rows show the cap at 32 when option 6 is off (64 gives 32, 1 stays 1) and values passed
    // through up to 64 when it is on.
    QTest::newRow("32 without option 6") << 32 << false << 32;
    QTest::newRow("33 without option 6") << 33 << false << 32;
    QTest::newRow("64 without option 6") << 64 << false << 32;
    QTest::newRow("1 without option 6") << 1 << false << 1;
    QTest::newRow("64 with option 6") << 64 << true << 64;
    QTest::newRow("33 with option 6") << 33 << true << 33;
}

void tst_reguly_ustawien::zaciskDo()
{
    QFETCH(int, zaciskDo);
    QFETCH(bool, opcja6);
    QFETCH(int, wynik);
    QCOMPARE(Ogranicz_Zacisk_Do(zaciskDo, opcja6), wynik);
}

void tst_reguly_ustawien::klawiatura_data()
{
    QTest::addColumn<int>("przesuniecie");
    QTest::addColumn<int>("wynik");
    // The expected value is 999 minus the shift: 950 gives 49, 998 gives 1, 999 gives 0.
    QTest::newRow("no shift") << 0 << 999;
    QTest::newRow("shift 950") << 950 << 49;
    QTest::newRow("shift 998") << 998 << 1;
    QTest::newRow("shift 999") << 999 << 0;
}

void tst_reguly_ustawien::klawiatura()
{
    QFETCH(int, przesuniecie);
    QFETCH(int, wynik);
    QCOMPARE(Najwyzszy_Lokal_Klawiatury(przesuniecie), wynik);
}

void tst_reguly_ustawien::czasZamka_data()
{
    QTest::addColumn<int>("cyfra");
    QTest::addColumn<int>("czas");
    // Digit 0 means 10 s and any other digit that many seconds; the slot checks both directions,
    // so 10 s must give back digit 0.
    QTest::newRow("0 is 10 s") << 0 << 10;
    QTest::newRow("1 s") << 1 << 1;
    QTest::newRow("5 s") << 5 << 5;
    QTest::newRow("9 s") << 9 << 9;
}

// The list position (units digit) and the lock time, both ways.
void tst_reguly_ustawien::czasZamka()
{
    QFETCH(int, cyfra);
    QFETCH(int, czas);
    QCOMPARE(Czas_Zamka_z_Cyfry(cyfra), czas);
    QCOMPARE(Cyfra_Czasu_Zamka(czas), cyfra);
}

void tst_reguly_ustawien::zamekIOpoznienie_data()
{
    QTest::addColumn<int>("czas");
    QTest::addColumn<int>("opoznienie");
    QTest::addColumn<bool>("miesci");
    QTest::addColumn<int>("najdluzszeOpoznienie"); // beside the lock time
    QTest::addColumn<int>("najdluzszyCzas");       // beside the delay, under 10 s
    // By these rows, a lock time of 5 s or less, or 10 s, allows a delay of 250, while 6 to 9 s
    // allows only 240. A delay of 250 allows at most 5 s under 10 s, and a delay of 240 or 0
    // allows 9 s.
    QTest::newRow("10 s, 250") << 10 << 250 << true << 250 << 5;
    QTest::newRow("5 s, 250") << 5 << 250 << true << 250 << 5;
    QTest::newRow("6 s, 250") << 6 << 250 << false << 240 << 5;
    QTest::newRow("9 s, 250") << 9 << 250 << false << 240 << 5;
    QTest::newRow("9 s, 240") << 9 << 240 << true << 240 << 9;
    QTest::newRow("1 s, 0") << 1 << 0 << true << 250 << 9;
}

void tst_reguly_ustawien::zamekIOpoznienie()
{
    QFETCH(int, czas);
    QFETCH(int, opoznienie);
    QFETCH(bool, miesci);
    QFETCH(int, najdluzszeOpoznienie);
    QFETCH(int, najdluzszyCzas);
    QCOMPARE(Zamek_i_Opoznienie_Mieszcza_Sie(czas, opoznienie), miesci);
    QCOMPARE(Najdluzsze_Opoznienie_Przy(czas), najdluzszeOpoznienie);
    QCOMPARE(Najdluzszy_Czas_Zamka_Przy(opoznienie), najdluzszyCzas);
    // What the rules offer always fits.
    QVERIFY(Zamek_i_Opoznienie_Mieszcza_Sie(czas, najdluzszeOpoznienie));
    QVERIFY(Zamek_i_Opoznienie_Mieszcza_Sie(najdluzszyCzas, opoznienie));
}

void tst_reguly_ustawien::kodAdministratora_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("dozwolony");
    // Codes that begin with 2846 are refused, whether six or four digits long; 284 is shorter than
    // that prefix, and 128460 holds those digits later, so both are allowed.
    QTest::newRow("284612") << "284612" << false;
    QTest::newRow("2846") << "2846" << false;
    QTest::newRow("284") << "284" << true;
    QTest::newRow("128460") << "128460" << true;
    QTest::newRow("000000") << "000000" << true;
}

void tst_reguly_ustawien::kodAdministratora()
{
    QFETCH(QString, kod);
    QFETCH(bool, dozwolony);
    QCOMPARE(Kod_Administratora_Dozwolony(kod), dozwolony);
}

QTEST_APPLESS_MAIN(tst_reguly_ustawien)
#include "tst_reguly_ustawien.moc"
