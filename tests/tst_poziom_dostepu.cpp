// The access levels: which password gives which level, and what each level offers.
#include "model/Poziom_Dostepu.h"
#include <QtTest>

class tst_poziom_dostepu : public QObject
{
    Q_OBJECT
private slots:
    void passwords_data();
    void passwords();
};

void tst_poziom_dostepu::passwords_data()
{
    // Each row gives a password, the levels it should give, whether it is accepted, whether the
    // code generator shows, the last visible tab's index, and whether the installer password is
    // skipped.
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("kody");
    QTest::addColumn<bool>("poprawne");
    QTest::addColumn<bool>("generator");
    QTest::addColumn<int>("ostatniaZakladka");
    QTest::addColumn<bool>("bezHasla");

    // Only this row reaches the administrator level, tab index 1 and skipping the installer
    // password.
    QTest::newRow("administrator") << "r871" << true << false << true << true << 1 << true;
    // This row and the next give the code-tables level with only tab 0.
    QTest::newRow("code tables, word") << "Tory82" << false << true << true << true << 0 << false;
    QTest::newRow("code tables, master prefix") << "2846" << false << true << true << true << 0 << false;
    // Compared whole, exactly and case-sensitively: no trimming, no prefix.
    QTest::newRow("capital R") << "R871" << false << false << false << false << 0 << false;
    QTest::newRow("trailing blank") << "r871 " << false << false << false << false << 0 << false;
    QTest::newRow("leading blank") << " r871" << false << false << false << false << 0 << false;
    QTest::newRow("lower-case word") << "tory82" << false << false << false << false << 0 << false;
    // A longer string that starts with an accepted one is rejected.
    QTest::newRow("installer password") << "28460000" << false << false << false << false << 0 << false;
    QTest::newRow("prefix cut short") << "284" << false << false << false << false << 0 << false;
    // Empty input gives no level and every flag false.
    QTest::newRow("empty") << "" << false << false << false << false << 0 << false;
}

void tst_poziom_dostepu::passwords()
{
    QFETCH(QString, haslo);
    QFETCH(bool, admin);
    QFETCH(bool, kody);
    QFETCH(bool, poprawne);
    QFETCH(bool, generator);
    QFETCH(int, ostatniaZakladka);
    QFETCH(bool, bezHasla);

    // The helpers below take the derived level; only Haslo_Poprawne takes the password itself.
    const Poziom_Dostepu p = Poziom_z_Hasla(haslo);
    QCOMPARE(p.Tryb_Admin, admin);
    QCOMPARE(p.Tryb_Kody, kody);
    QCOMPARE(Haslo_Poprawne(haslo), poprawne);
    QCOMPARE(Widac_Generator_Kodow(p), generator);
    QCOMPARE(Ostatnia_Widoczna_Zakladka(p), ostatniaZakladka);
    QCOMPARE(Bez_Hasla_Instalatora(p), bezHasla);
}

QTEST_APPLESS_MAIN(tst_poziom_dostepu)
#include "tst_poziom_dostepu.moc"
