/*
 * Checks the manufacturer address module: the update-check address for each language slot and its
 * server override, the support page and mail link for each slot, the fixed home, login and mail
 * addresses, and that every host lies under a reserved example domain. Each check compares fully
 * encoded URL text, so escaping counts as well as content.
 */
#include "model/Adresy_Producenta.h"
#include <QtTest>

using namespace Adresy_Producenta;

class tst_adresy_producenta : public QObject
{
    Q_OBJECT
private slots:
    void updateAddress_data();
    void updateAddress();
    void updateServerOverride();
    void linksBySlot_data();
    void linksBySlot();
    void allUnderReservedDomains();
};

// Slot 0 asks for Polish and every other slot for English; the rest of the address is shared.
void tst_adresy_producenta::updateAddress_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("adres");
    const QString pl = QStringLiteral("http://www.example.com/update/chkupdate.php?ver_nmb=23&prog=VEZO&lang=pl");
    const QString en = QStringLiteral("http://www.example.com/update/chkupdate.php?ver_nmb=23&prog=VEZO&lang=en");
    QTest::newRow("Polish") << 0 << pl;
    QTest::newRow("English") << 1 << en;
    QTest::newRow("German") << 2 << en;
    QTest::newRow("Russian") << 3 << en;
    QTest::newRow("Czech") << 4 << en;
    QTest::newRow("Slovak") << 5 << en;
}

void tst_adresy_producenta::updateAddress()
{
    QFETCH(int, slot);
    QFETCH(QString, adres);
    QCOMPARE(Sprawdzenie_Wersji(slot).toString(QUrl::FullyEncoded), adres);
}

// The override replaces scheme, host and port but keeps the path and query. An empty QUrl restores
// the default, which matters because later tests in this class expect the default host.
void tst_adresy_producenta::updateServerOverride()
{
    Ustaw_Serwer_Aktualizacji(QUrl(QStringLiteral("http://127.0.0.1:40123")));
    QCOMPARE(Sprawdzenie_Wersji(5).toString(QUrl::FullyEncoded),
             QStringLiteral("http://127.0.0.1:40123/update/chkupdate.php?ver_nmb=23&prog=VEZO&lang=en"));
    Ustaw_Serwer_Aktualizacji(QUrl());
    QCOMPARE(Sprawdzenie_Wersji(0).host(), QStringLiteral("www.example.com"));
}

// Slot 0 has its own support page and mailbox; slots 1, 2 and 5 share another. The mail subject
// keeps its spaces encoded as %20.
void tst_adresy_producenta::linksBySlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("wsparcie");
    QTest::addColumn<QString>("poczta");
    QTest::newRow("Polish") << 0 << "http://wsparcie.example.com/"
                            << "mailto:export@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
    QTest::newRow("English") << 1 << "http://support.example.com/"
                             << "mailto:service@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
    QTest::newRow("German") << 2 << "http://support.example.com/"
                            << "mailto:service@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
    QTest::newRow("Slovak") << 5 << "http://support.example.com/"
                            << "mailto:service@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
}

void tst_adresy_producenta::linksBySlot()
{
    QFETCH(int, slot);
    QFETCH(QString, wsparcie);
    QFETCH(QString, poczta);
    QCOMPARE(Strona_Wsparcia(slot).toString(QUrl::FullyEncoded), wsparcie);
    QCOMPARE(Nowa_Wiadomosc(slot).toString(QUrl::FullyEncoded), poczta);
    QCOMPARE(Strona_Domowa().toString(), QStringLiteral("http://www.example.com/"));
    QCOMPARE(Strona_Logowania().toString(), QStringLiteral("http://www.example.com/logowanie"));
    // The address the About window shows is customer service in every slot.
    QCOMPARE(Adres_Poczty(), QStringLiteral("service@example.com"));
}

void tst_adresy_producenta::allUnderReservedDomains()
{
    // Anchored at the end and after a dot, so only the reserved names themselves or their
    // subdomains match, not names that merely contain them.
    const QRegularExpression zarezerwowana(QStringLiteral("(^|\\.)example\\.(com|net|org)$"));
    QStringList hosty = {Strona_WWW(), Strona_Domowa().host(), Strona_Logowania().host(),
                         Sprawdzenie_Wersji(0).host(), Strona_Licencji_Sterownikow()};
    // Slots 0 to 5 all checked, not only those in linksBySlot_data.
    for (int slot = 0; slot < 6; ++slot) {
        hosty << Strona_Wsparcia(slot).host();
        // A mailto URL's path is the whole address, so the part after '@' is its host.
        hosty << Nowa_Wiadomosc(slot).path().section(QLatin1Char('@'), 1);
    }
    for (const QString &h : hosty)
        QVERIFY2(zarezerwowana.match(h).hasMatch(), qPrintable(h));
}

QTEST_GUILESS_MAIN(tst_adresy_producenta)
#include "tst_adresy_producenta.moc"
