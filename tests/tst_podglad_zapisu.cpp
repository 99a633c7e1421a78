// What a write would change, worked out from the unit's image and the image to be
// written: the settings in the words of a comparison, the bytes that change without a
// setting telling of it, and the unit that looks like another building's.
#include "lang/Teksty_WJ.h"
#include "model/Podglad_Zapisu.h"
#include <QtTest>

// Registering the type lets obca_centrala_data use whole images as a QTest column and
// obca_centrala QFETCH them; without it neither compiles.
Q_DECLARE_METATYPE(Dane_Podstawowe)

namespace {
using Bajty = QList<QPair<int, int>>; // byte number, value

// Sets only the listed bytes over a default-constructed image. The numbers are byte numbers as the
// preview reports them: the window test sets byte 131 and reads it back at offset 130 of the raw
// image.
Dane_Podstawowe Obraz(const Bajty &bajty)
{
    Dane_Podstawowe d;
    // A later pair for the same byte overrides an earlier one, which zmiany_data relies on when it
    // appends a row's bytes to the factory ones.
    for (const auto &[nr, v] : bajty)
        d[nr] = quint8(v);
    return d;
}

// Table number nr, apartment n's code (n * 101) % 10000 + roznica for the apartments in
// inne, the handset range od..do.
Dane_Podstawowe Budynek(int tabela, const QList<int> &inne, int od, int do_)
{
    Dane_Podstawowe d;
    d.Ustaw_Numer_Tabeli_Kodow(tabela);
    // Apartment 12 gets 1212 and apartment 3 gets 303. An apartment listed in inne gets one more,
    // e.g. 1213, and that one-off is what makes its code differ between two buildings.
    for (int n = 1; n <= Dane_Podstawowe::Liczba_Lokali; ++n)
        d.Ustaw_Kod_Lokalu(n, (n * 101 + (inne.contains(n) ? 1 : 0)) % 10000);
    // The range od..do_ decides which apartments the unit serves, and only those count in the
    // foreign-unit check.
    d.Ustaw_Zacisk_Od(od);
    d.Ustaw_Zacisk_Do(do_);
    return d;
}

QList<int> Od_Do(int od, int do_)
{
    // Both ends are included, so Od_Do(1, 41) gives 41 numbers; od greater than do_ gives an empty
    // list.
    QList<int> l;
    for (int n = od; n <= do_; ++n)
        l << n;
    return l;
}
} // namespace

class tst_podglad_zapisu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Wczytaj_WJ_do_tablicy();
        // Slot 1 is the English texts, which the expected strings below are written in.
        Nr_Jezyka = 1;
    }

    void bajty_bez_ustawienia_data()
    {
        QTest::addColumn<Bajty>("w_centrali");
        QTest::addColumn<Bajty>("do_zapisu");
        // The expected byte numbers are in ascending order, as the comparison needs them.
        QTest::addColumn<QList<int>>("bajty");

        QTest::newRow("identical")                        << Bajty{{131, 7}} << Bajty{{131, 7}} << QList<int>{};
        QTest::newRow("byte no setting uses")             << Bajty{} << Bajty{{131, 0x5A}} << QList<int>{131};
        // Each of these bytes lies between two settings, so every one of them is expected in the
        // list.
        QTest::newRow("every gap between settings")
            << Bajty{} << Bajty{{208, 1}, {220, 2}, {224, 3}, {230, 4}, {237, 5}, {244, 6}, {248, 7}, {251, 8}, {252, 9}}
            << QList<int>{208, 220, 224, 230, 237, 244, 248, 251, 252};
        // Code bytes belong to a setting, so a code that changes is reported as a setting and not
        // as a byte.
        QTest::newRow("a code changes")                   << Bajty{{3, 0x12}} << Bajty{{3, 0x13}} << QList<int>{};
        // The code shows the same text for 0 and for 0x64, so the byte changes while no setting
        // text does, and byte 3 is listed.
        QTest::newRow("code byte 100 reads as 00")        << Bajty{} << Bajty{{3, 0x64}} << QList<int>{3};
        QTest::newRow("code byte 100 back to 0")          << Bajty{{4, 0x64}} << Bajty{} << QList<int>{4};
        // The 0x80 bit is the ringing flag (the next row changes only that bit and lists nothing).
        // The rest of the byte going from 0x64 to 0 still changes nothing visible, so byte 3 is
        // listed.
        QTest::newRow("ringing flag and a silent code")   << Bajty{{3, 0x64}} << Bajty{{3, 0x80}} << QList<int>{3};
        QTest::newRow("ringing flag alone")               << Bajty{{3, 0x00}} << Bajty{{3, 0x80}} << QList<int>{};
        QTest::newRow("administrator code set")
            << Bajty{{233, 0x7F}, {234, 0x7F}, {235, 0x7F}} << Bajty{{233, 0x12}, {234, 0x34}, {235, 0x56}} << QList<int>{};
        // With only byte 235 differing and no administrator code on either side, no setting
        // explains it.
        QTest::newRow("no administrator code, other bytes")
            << Bajty{{233, 0x7F}, {234, 0x7F}, {235, 0x7F}} << Bajty{{233, 0x7F}, {234, 0x7F}, {235, 0x7E}} << QList<int>{235};
        // Byte 229 from 0x05 to 0x06 changes a used bit, so the whole byte counts as a setting
        // change even though bit 0x04 stays set.
        QTest::newRow("module function, unused bit kept") << Bajty{{229, 0x05}} << Bajty{{229, 0x06}} << QList<int>{};
        // Here only bit 0x04 flips, and no setting reads it.
        QTest::newRow("module function's unused bit")     << Bajty{{229, 0x01}} << Bajty{{229, 0x05}} << QList<int>{229};
        QTest::newRow("shift's high byte")                << Bajty{{253, 0}} << Bajty{{253, 1}} << QList<int>{};
        QTest::newRow("option bits and lock byte")        << Bajty{{249, 0x01}, {250, 0x14}} << Bajty{{249, 0xA0}, {250, 0x05}} << QList<int>{};
        // Bytes past the unit's image are left out unless a size is passed, as
        // bajty_pliku_na_zadanie does.
        QTest::newRow("file bytes beyond the unit's")     << Bajty{} << Bajty{{257, 1}, {528, 2}} << QList<int>{};
        QTest::newRow("last byte of the unit's image")    << Bajty{{256, 32}} << Bajty{{256, 64}} << QList<int>{};
    }

    void bajty_bez_ustawienia()
    {
        QFETCH(Bajty, w_centrali);
        QFETCH(Bajty, do_zapisu);
        QFETCH(QList<int>, bajty);
        QCOMPARE(Bajty_Bez_Ustawienia(Obraz(w_centrali), Obraz(do_zapisu)), bajty);
        // The same bytes whichever way round.
        QCOMPARE(Bajty_Bez_Ustawienia(Obraz(do_zapisu), Obraz(w_centrali)), bajty);
    }

    void bajty_pliku_na_zadanie()
    {
        // Passing the file size widens the comparison, so bytes 300 and 528 join byte 131.
        QCOMPARE(Bajty_Bez_Ustawienia(Obraz({}), Obraz({{131, 1}, {300, 1}, {528, 1}}), Dane_Podstawowe::Rozmiar),
                 (QList<int>{131, 300, 528}));
    }

    void zmiany_data()
    {
        QTest::addColumn<Bajty>("do_zapisu");
        QTest::addColumn<QStringList>("zmiany");
        QTest::addColumn<QString>("bajty");

        // This must stay equal to the copy in zmiany(), which is the unit's side of every row. For
        // example, its 231 = 2 against a row's 231 = 5 gives "Number of rings: 2 → 5".
        const Bajty fabryczne{{255, 1}, {256, 32}, {249, 0x01}, {250, 4}, {231, 2}, {232, 15}, {236, 3}};
        auto z = [&](const Bajty &b) { return fabryczne + b; };
        const QString zadnego = QStringLiteral("No byte without a setting will change.");
        QTest::newRow("nothing")   << z({}) << QStringList{} << zadnego;
        // Apartment n's code sits at bytes 2n+1 and 2n+2, so apartment 12 uses 25 and 26; 12 and
        // 34 read as 1234.
        QTest::newRow("code")      << z({{25, 12}, {26, 34}}) << QStringList{"Local no 12: 0000 → 1234"} << zadnego;
        QTest::newRow("table")     << z({{1, 47}, {2, 11}}) << QStringList{"Table of codes no: 0000 → 4711"} << zadnego;
        // Byte 249 going from 0x01 to 0x05 sets bit 0x04, which is this option.
        QTest::newRow("option")    << z({{249, 0x05}}) << QStringList{"Central parameters, Communication with module / Reset possibility: No → Yes"} << zadnego;
        QTest::newRow("parameter") << z({{231, 5}}) << QStringList{"Parameters, Number of rings: 2 → 5"} << zadnego;
        // Byte 7 is apartment 3's first code byte (2 × 3 + 1), and setting 0x80 in it turns Per
        // from 1 to 0.
        QTest::newRow("ringing")   << z({{7, 0x80}}) << QStringList{"Rings settings, Local no 3, Per: 1 → 0"} << zadnego;
        QTest::newRow("bytes only") << z({{140, 1}, {200, 0xFF}}) << QStringList{}
                                    << QStringLiteral("Bytes without a setting that will change: 2 (bytes 140, 200).");
        QTest::newRow("both")      << z({{231, 5}, {131, 9}}) << QStringList{"Parameters, Number of rings: 2 → 5"}
                                   << QStringLiteral("Bytes without a setting that will change: 1 (bytes 131).");
    }

    void zmiany()
    {
        QFETCH(Bajty, do_zapisu);
        QFETCH(QStringList, zmiany);
        QFETCH(QString, bajty);
        const Bajty fabryczne{{255, 1}, {256, 32}, {249, 0x01}, {250, 4}, {231, 2}, {232, 15}, {236, 3}};
        const Podglad_Zapisu p = Podgladaj_Zapis(Obraz(fabryczne), Obraz(do_zapisu));
        QCOMPARE(p.Zmiany, zmiany);
        QCOMPARE(Tekst_Bajtow_Bez_Ustawienia(p.Bajty_Bez_Ustawienia), bajty);
        // Only the "nothing" row expects Nic_Sie_Nie_Zmieni to be true.
        QCOMPARE(p.Nic_Sie_Nie_Zmieni(), zmiany.isEmpty() && bajty.startsWith(QLatin1String("No byte")));
    }

    void obca_centrala_data()
    {
        QTest::addColumn<Dane_Podstawowe>("w_centrali");
        QTest::addColumn<Dane_Podstawowe>("do_zapisu");
        QTest::addColumn<bool>("obca");
        QTest::addColumn<int>("zmienione");
        QTest::addColumn<int>("obslugiwane");

        QTest::newRow("other table, 41 of 64 codes")  << Budynek(12, {}, 1, 64) << Budynek(345, Od_Do(1, 41), 1, 64) << true << 41 << 64;
        QTest::newRow("other table, 3 codes")         << Budynek(12, {}, 1, 64) << Budynek(345, {5, 6, 7}, 1, 64) << false << 3 << 64;
        QTest::newRow("same table, every code")       << Budynek(12, {}, 1, 64) << Budynek(12, Od_Do(1, 64), 1, 64) << false << 64 << 64;
        // Exactly half is not enough and 33 of 64 is, so the unit counts as another building's
        // only when more than half of the served codes change and the table differs; the
        // same-table row stays false even with all 64.
        QTest::newRow("other table, 32 of 64: half")  << Budynek(12, {}, 1, 64) << Budynek(345, Od_Do(1, 32), 1, 64) << false << 32 << 64;
        QTest::newRow("other table, 33 of 64")        << Budynek(12, {}, 1, 64) << Budynek(345, Od_Do(1, 33), 1, 64) << true << 33 << 64;
        // Only the unit's served apartments count: its range 1 to 10, 6 of them change.
        QTest::newRow("range 1-10, 6 served change")  << Budynek(12, {}, 1, 10) << Budynek(345, Od_Do(5, 64), 1, 64) << true << 6 << 10;
        QTest::newRow("range 1-10, outside changes")  << Budynek(12, {}, 1, 10) << Budynek(345, Od_Do(11, 64), 1, 64) << false << 0 << 10;
        // The range is cut at 64, so apartments 60 to 64 are served (5). Three of them change,
        // which is more than half.
        QTest::newRow("range beyond 64")              << Budynek(12, {}, 60, 200) << Budynek(345, Od_Do(62, 64), 1, 64) << true << 3 << 5;
        // Since od is above do_, nothing is served, and 0 of 0 is never another building.
        QTest::newRow("empty range")                  << Budynek(12, {}, 40, 30) << Budynek(345, Od_Do(1, 64), 1, 64) << false << 0 << 0;
    }

    void obca_centrala()
    {
        QFETCH(Dane_Podstawowe, w_centrali);
        QFETCH(Dane_Podstawowe, do_zapisu);
        QFETCH(bool, obca);
        QFETCH(int, zmienione);
        QFETCH(int, obslugiwane);
        const Podglad_Zapisu p = Podgladaj_Zapis(w_centrali, do_zapisu);
        QCOMPARE(p.Obca_Centrala(), obca);
        QCOMPARE(p.Zmienione_Kody, zmienione);
        QCOMPARE(p.Obslugiwane, obslugiwane);
    }

    void ostrzezenie()
    {
        const Podglad_Zapisu p = Podgladaj_Zapis(Budynek(12, {}, 1, 64), Budynek(345, Od_Do(1, 41), 1, 64));
        // The warning puts Zmienione_Kody and Obslugiwane into the text: 41 of 64.
        QCOMPARE(Ostrzezenie_Obcej_Centrali(p),
                 QStringLiteral("The unit's settings look like another building's: 41 of 64 apartment codes would change."));
    }
};

// No widgets are used, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_podglad_zapisu)
#include "tst_podglad_zapisu.moc"
