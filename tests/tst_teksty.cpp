/*
 * Checks the language text table that Wczytaj_WJ_do_tablicy fills and Teksty_WJ(slot, index)
 * reads. The row names give the slots as 0 PL, 1 EN, 2 DE, 3 RU, 4 CZ and 5 SK. An entry may hold
 * its own text, an empty string, or a "?index" text, and blanks and unusual spellings are kept
 * exactly. Jest_Wpis_WJ tells indexes that have an entry from gaps, and every slot of a gap must
 * read empty. initTestCase must load the table before any test function reads it.
 */
#include <QtTest>

#include "lang/Teksty_WJ.h"

using namespace Qt::StringLiterals;

class TstTeksty : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }

    void slotRules_data();
    void slotRules();
    void statusTextsTrailingBlanks_data();
    void statusTextsTrailingBlanks();
    void entriesAndGaps();
};

void TstTeksty::slotRules_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("PL entry with blanks at both ends") << 0 << 30 << u" Operacje na plikach "_s;
    QTest::newRow("EN entry with blanks at both ends") << 1 << 30 << u" Operations on files "_s;
    QTest::newRow("PL double blank") << 0 << 27 << u"O  USB"_s;
    QTest::newRow("PL own spelling") << 0 << 504 << u"od adresiu unifonu nr:"_s;
    QTest::newRow("EN own spelling") << 1 << 736 << u"Data were not readed from VEZO."_s;
    QTest::newRow("PL 65 empty") << 0 << 65 << QString();
    QTest::newRow("EN 65 empty") << 1 << 65 << QString();
    QTest::newRow("SK 65 empty") << 5 << 65 << QString();
    // For the same index 65, slots 0, 1 and 5 must be empty while slot 2 must read "?65", so the
    // expectation is set per slot rather than per index.
    QTest::newRow("DE 65 placeholder") << 2 << 65 << u"?65"_s;
    QTest::newRow("PL 105 empty") << 0 << 105 << QString();
    QTest::newRow("DE 105 empty") << 2 << 105 << QString();
    QTest::newRow("CZ 105 empty") << 4 << 105 << QString();
    // Slot 1 at index 472 must give the Polish "Anuluj".
    QTest::newRow("EN 472 stays Polish") << 1 << 472 << u"Anuluj"_s;
    QTest::newRow("EN 510 empty") << 1 << 510 << QString();
    QTest::newRow("PL 510") << 0 << 510 << u"tabela kodów lokali."_s;
    QTest::newRow("SK 510 empty") << 5 << 510 << QString();
    QTest::newRow("EN 642 placeholder") << 1 << 642 << u"?642"_s;
    QTest::newRow("PL 642") << 0 << 642 << u"Przerwa między dzwon"_s;
    QTest::newRow("SK placeholder") << 5 << 18 << u"?18"_s;
    QTest::newRow("SK 642 placeholder") << 5 << 642 << u"?642"_s;
    QTest::newRow("SK translated message") << 5 << 417 << u"Nedá sa otvoriť prenos!"_s;
    QTest::newRow("SK message, no blank before quote")
        << 5 << 461
        << u"Nie je vytvorená žiadna tabuľka kódov. Ak chcete nastaviť celú tabuľku kódov v súlade "
           "s vybranými číslami tabuľky kódov, najprv musíte stlačiť tlačidlo\"Vytvorenie tabuľky "
           "kódov\"."_s;
    QTest::newRow("DE 85") << 2 << 85 << u"Softwareversion der Station"_s;
    QTest::newRow("DE 181") << 2 << 181 << u"Resetmöglichkeit"_s;
    QTest::newRow("DE other entry placeholder") << 2 << 20 << u"?20"_s;
    QTest::newRow("RU placeholder") << 3 << 20 << u"?20"_s;
    QTest::newRow("RU 85 placeholder") << 3 << 85 << u"?85"_s;
    QTest::newRow("no entry PL") << 0 << 6 << QString();
    QTest::newRow("no entry SK") << 5 << 800 << QString();
    QTest::newRow("EN own addition") << 1 << 775
                                      << u"The file %1 is too short to be a VEZO settings file; "
                                         "it was not opened."_s;
    QTest::newRow("RU own addition placeholder") << 3 << 776 << u"?776"_s;
    // A slot past the last one, and an index one past the end (Liczba_Tekstow), both read as
    // empty.
    QTest::newRow("slot out of range") << 6 << 0 << QString();
    QTest::newRow("index out of range") << 1 << Liczba_Tekstow << QString();
}

void TstTeksty::slotRules()
{
    QFETCH(int, slot);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(Teksty_WJ(slot, index), text);
}

// The monitor paints these over older text, so the blank runs are part of them.
void TstTeksty::statusTextsTrailingBlanks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("blanksPl");
    QTest::addColumn<int>("blanksEn");
    QTest::newRow("770") << 770 << 9 << 7;
    QTest::newRow("771") << 771 << 2 << 6;
    QTest::newRow("772") << 772 << 1 << 1;
    QTest::newRow("773") << 773 << 15 << 11;
}

void TstTeksty::statusTextsTrailingBlanks()
{
    QFETCH(int, index);
    QFETCH(int, blanksPl);
    QFETCH(int, blanksEn);
    // Counts blanks from the end and stops at the first other character or at the start; "ab   "
    // gives 3 and an all-blank string gives its length.
    const auto trailing = [](const QString &s) {
        qsizetype n = 0;
        while (n < s.size() && s.at(s.size() - 1 - n) == QLatin1Char(' '))
            ++n;
        return n;
    };
    QCOMPARE(trailing(Teksty_WJ(0, index)), blanksPl);
    QCOMPARE(trailing(Teksty_WJ(1, index)), blanksEn);
    // The text must hold more than blanks.
    QVERIFY(!Teksty_WJ(0, index).trimmed().isEmpty());
}

// The expected 317 below is 296 listed indexes, plus 20 for 775 to 794, plus 1 for 799.
void TstTeksty::entriesAndGaps()
{
    // 296 listed indexes and the program's own 775 to 794 and 799; later additions start
    // at 1000 and carry a Polish and an English text.
    int entries = 0;
    for (int i = 0; i < Liczba_Tekstow; ++i) {
        if (Jest_Wpis_WJ(i)) {
            // Entries at 1000 and above are not counted; instead both their Polish and their
            // English text must be non-empty.
            if (i < 1000) {
                ++entries;
            } else {
                QVERIFY2(!Teksty_WJ(0, i).isEmpty(), qPrintable(QString::number(i)));
                QVERIFY2(!Teksty_WJ(1, i).isEmpty(), qPrintable(QString::number(i)));
            }
            continue;
        }
        // An index without an entry must read empty in every slot from 0 to Liczba_Jezykow - 1.
        for (int slot = 0; slot < Liczba_Jezykow; ++slot)
            QVERIFY2(Teksty_WJ(slot, i).isEmpty(), qPrintable(QString::number(i)));
    }
    QCOMPARE(entries, 317);
    // These four checks pin both ends of the program's own range: 794 and 799 have entries, while
    // 795 and 800 do not.
    QVERIFY(Jest_Wpis_WJ(794));
    QVERIFY(!Jest_Wpis_WJ(795));
    QVERIFY(Jest_Wpis_WJ(799));
    QVERIFY(!Jest_Wpis_WJ(800));
}

QTEST_GUILESS_MAIN(TstTeksty)
#include "tst_teksty.moc"
