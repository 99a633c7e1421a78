/*
 * Tests the two printed sheets, the apartment cards and the code table, by drawing them on a
 * RecordingDevice and comparing the recorded texts and shapes with their expected places in
 * millimetres. dane() builds the sheet data from a SettingsTab filled through grid texts, karty()
 * and tabela() wrap it in an Arkusz, and rysuj() paints it after Ustaw_Milimetry maps the painter
 * to millimetres. Lookups match trimmed text inside an area, because the same digits appear on
 * many cards and in many cells.
 */
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/SettingsTab.h"
#include "model/Wizytowki.h"
#include "print/Arkusze.h"
#include "support/RecordingDevice.h"
#include <QPainter>
#include <QtTest>

// The two sheets held against their places: what is drawn is recorded, not rasterised,
// and every position is in millimetres from the paper's top-left corner.
class tst_arkusze : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void elements_data();
    void elements();
    void shapes();
    void sheets_data();
    void sheets();
    void addressOutsideTheFonts();
    void printedPageAndFoldLine();
    void pdfUnwritableLeavesNoFile();
};

namespace {
// Position tolerance in millimetres.
constexpr double Tol = 0.1;

// The apartment codes of the tests: apartment a has code 1000 + a.
QString kod(int a) { return QString::number(1000 + a); }

// F, L and S fill parameter rows 1 to 3 (first and last terminal and shift); the defaults serve
// apartments 1 to 32 with no shift.
struct Ustawienia_Arkusza
{
    int F = 1, L = 32, S = 0, opcja6 = 1;
    QString tabela = QStringLiteral("0000");
};

// Apartments 1 to 64 get codes 1001 to 1064; the sheets test expects no code digits above 64.
Dane_Wizytowek dane(const Ustawienia_Arkusza &u)
{
    SettingsTab tab;
    Ustaw_Parametr_Tekstem(tab, 1, QString::number(u.F));
    Ustaw_Parametr_Tekstem(tab, 2, QString::number(u.L));
    Ustaw_Parametr_Tekstem(tab, 3, QString::number(u.S));
    tab.setItemIndex(SettingsTab::Parametry_centrali_bit_6, u.opcja6);
    tab.Ustaw_Numer_Tabeli_kodow_lokali(u.tabela.toInt());
    for (int a = 1; a <= 64; ++a)
        Ustaw_Kod_Tekstem(tab, a, kod(a));
    return Dane_Wizytowek_z_Zakladki(tab.Wartosci());
}

// The painter is mapped from the page's device units to millimetres before drawing, so the
// recorded boxes come out in millimetres from the corner.
RecordingDevice &rysuj(RecordingDevice &dev, const Arkusz &a)
{
    QPainter p(&dev);
    Ustaw_Milimetry(p, QRectF(0, 0, dev.width(), dev.height()));
    Rysuj_Arkusz(p, a);
    return dev;
}

// Ten cards starting at address pierwszy, with the shift from the settings.
Arkusz karty(const Ustawienia_Arkusza &u, int pierwszy, const QString &adres)
{
    const Dane_Wizytowek d = dane(u);
    Arkusz a;
    a.wizytowki = Przygotuj_Wizytowki(d, pierwszy, d.S, adres);
    return a;
}

Arkusz tabela(const Ustawienia_Arkusza &u, const QString &adres)
{
    Arkusz a;
    a.tryb = Arkusz_Tabela_Kodow;
    a.tabela = Przygotuj_Tabele_Kodow(dane(u), adres);
    return a;
}

// Top-left corner of card k (1 to 10) on the page.
QPointF karta(int k) { return QPointF(10 + 95 * ((k - 1) % 2), 10 + 55 * ((k - 1) / 2)); }
// Card 4's number frame, for example, spans 184.1 to 196.3 mm across, so its centre is 190.2, as
// the elements data expects.
QRectF ramkaNumeru(int k) { return QRectF(karta(k) + QPointF(79.1, 14.0), QSizeF(12.2, 9.0)); }
QRectF ramkaCyfry(int k, int c)
{
    const double x[4] = {56.9, 65.6, 74.3, 83.1};
    return QRectF(karta(k) + QPointF(x[c], 25.1), QSizeF(8.2, 10.1));
}
// A cell of the code table: column 0 to 9 (-1 the row headings), row -1 (the column
// headings) to 25.
QRectF komorka(int kolumna, int wiersz)
{
    // Cell (c, r) holds the code of apartment 10 r + c: the code of 64 sits at column 4, row 6, x
    // = 70.4 + 4 * 12.2 = 119.2, y = 24.9 + 6 * 4.76 = 53.46.
    const double x = kolumna < 0 ? 56.7 : 70.4 + 12.2 * kolumna;
    const double y = wiersz < 0 ? 20.1 : 24.9 + 4.76 * wiersz;
    return QRectF(x, y, kolumna < 0 ? 13.7 : 12.2, wiersz < 0 ? 4.8 : 4.76);
}

// Returns the first match; trimming makes padding blanks irrelevant.
const RecordingDevice::Text *tekst(const RecordingDevice &d, const QString &t, const QRectF &gdzie)
{
    for (const RecordingDevice::Text &x : d.texts) {
        if (x.text.trimmed() == t && gdzie.contains(x.center()))
            return &x;
    }
    return nullptr;
}
} // namespace

void tst_arkusze::initTestCase()
{
    Wczytaj_WJ_do_tablicy();
    Nr_Jezyka = 1;
}

// Every element: its place (top-left, or the centre of its frame when centred), family,
// size in points and style.
void tst_arkusze::elements_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QString>("text");
    // The place compared depends on how the element is aligned in its frame.
    QTest::addColumn<int>("align"); // 0 top-left, 1 centre, 2 top and horizontal centre
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pt");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    const QString carlito = QStringLiteral("Carlito"), sans = QStringLiteral("Liberation Sans"),
                  narrow = QStringLiteral("Liberation Sans Narrow");
    // Cards for addresses 25 to 34, 1 to 32 served. Card 1 stands at 10, 10; card 4
    // (address 28) at 105, 65; card 9 (address 33, not served) at 10, 230.
    QTest::newRow("heading 1") << 1 << "DOOR OPENING INSTRUCTION" << 0 << QPointF(13.2, 11.3) << carlito << 14.0 << true << true;
    QTest::newRow("heading 2") << 1 << "ACCESS CODE" << 0 << QPointF(13.2, 16.6) << carlito << 14.0 << true << true;
    QTest::newRow("device") << 1 << "VORU" << 0 << QPointF(86.5, 12.1) << narrow << 18.0 << true << false;
    QTest::newRow("step 1") << 1 << "1. Select on keyboard local number" << 0 << QPointF(13.2, 26.4) << narrow << 10.0 << true << false;
    QTest::newRow("step 2") << 1 << "2. Press button" << 0 << QPointF(13.2, 32.8) << narrow << 10.0 << true << false;
    QTest::newRow("step 3") << 1 << "3. Select four digits of access code" << 0 << QPointF(13.2, 39.1) << narrow << 10.0 << true << false;
    QTest::newRow("step 4") << 1 << "4. Door will be unlocked" << 0 << QPointF(13.2, 45.5) << narrow << 10.0 << true << false;
    QTest::newRow("note") << 1 << "If you make a mistake, press button" << 0 << QPointF(13.2, 51.8) << narrow << 10.0 << true << false;
    QTest::newRow("address") << 1 << "Address: Long Street 5" << 0 << QPointF(13.2, 58.2) << narrow << 12.0 << false << false;
    // "28" is centred in card 4's number frame: 79.1 + 12.2 / 2 = 85.2 mm from the card's left
    // edge.
    QTest::newRow("number card 4") << 1 << "28" << 1 << QPointF(105 + 79.1 + 6.1, 65 + 14.0 + 4.5) << sans << 18.0 << true << false;
    QTest::newRow("digit 4 of card 4") << 1 << "8" << 1 << QPointF(105 + 83.1 + 4.1, 65 + 25.1 + 5.05) << sans << 24.0 << true << false;
    QTest::newRow("digit 1 of card 4") << 1 << "1" << 1 << QPointF(105 + 56.9 + 4.1, 65 + 25.1 + 5.05) << sans << 24.0 << true << false;
    // Card 9 shows address 33, beyond L = 32, so it carries the not-served notice instead.
    QTest::newRow("notice") << 1 << "Uniphone address 33" << 0 << QPointF(10 + 2.9, 230 + 1.3) << carlito << 14.0 << true << true;

    // The code table: left margin 8, top 10; the table band starts 10.1 lower.
    QTest::newRow("title") << 2 << "Table of codes no" << 0 << QPointF(58.8, 10.5) << sans << 8.0 << false << false;
    // Table "0007" prints as 7, without the leading zeros.
    QTest::newRow("table number") << 2 << "7" << 0 << QPointF(82.1, 11.6) << sans << 16.0 << true << true;
    QTest::newRow("header address") << 2 << "Long Street 5" << 2 << QPointF(101.1 + 42.45, 11.9) << sans << 12.0 << true << false;
    QTest::newRow("device on table") << 2 << "VORU" << 0 << QPointF(58.8, 14.8) << sans << 8.0 << false << false;
    QTest::newRow("column heading 0") << 2 << "0" << 1 << komorka(0, -1).center() << sans << 8.0 << true << false;
    QTest::newRow("column heading 9") << 2 << "9" << 1 << komorka(9, -1).center() << sans << 8.0 << true << false;
    QTest::newRow("row heading 250") << 2 << "250" << 1 << komorka(-1, 25).center() << sans << 8.0 << true << false;
    QTest::newRow("code of 1") << 2 << "1001" << 1 << komorka(1, 0).center() << sans << 10.0 << false << false;
    QTest::newRow("code of 64") << 2 << "1064" << 1 << komorka(4, 6).center() << sans << 10.0 << false << false;
}

void tst_arkusze::elements()
{
    QFETCH(int, sheet);
    QFETCH(QString, text);
    QFETCH(int, align);
    QFETCH(QPointF, at);
    QFETCH(QString, family);
    QFETCH(double, pt);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    Ustawienia_Arkusza u;
    u.tabela = QStringLiteral("0007");
    const QString adres = QStringLiteral("Long Street 5");
    RecordingDevice dev;
    rysuj(dev, sheet == 1 ? karty(u, 25, adres) : tabela(u, adres));
    // Picks the point that the align value says is compared.
    const auto miejsce = [&](const RecordingDevice::Text &x) {
        switch (align) {
        case 1: return x.center();
        case 2: return QPointF(x.center().x(), x.box.top());
        default: return x.box.topLeft();
        }
    };
    // Near the place: within 3 mm, so equal texts elsewhere on the sheet do not count.
    const RecordingDevice::Text *t = nullptr;
    // The last match inside the 6 mm square around the expected place wins.
    for (const RecordingDevice::Text &x : dev.texts) {
        if (x.text.trimmed() == text && QRectF(at - QPointF(3, 3), QSizeF(6, 6)).contains(miejsce(x)))
            t = &x;
    }
    QVERIFY2(t, qPrintable(text));
    QVERIFY2(qAbs(miejsce(*t).x() - at.x()) < Tol, qPrintable(QString::number(miejsce(*t).x())));
    QVERIFY2(qAbs(miejsce(*t).y() - at.y()) < Tol, qPrintable(QString::number(miejsce(*t).y())));
    QCOMPARE(t->family, family);
    QVERIFY2(qAbs(t->pt - pt) < 0.05, qPrintable(QString::number(t->pt)));
    QCOMPARE(t->bold, bold);
    QCOMPARE(t->italic, italic);
    // Only the not-served notice is red.
    QCOMPARE(t->color, text.startsWith(QLatin1String("Uniphone")) ? QColor(Qt::red) : QColor(Qt::black));
}

void tst_arkusze::shapes()
{
    Ustawienia_Arkusza u;
    RecordingDevice c;
    // Starting at 30 with 32 served puts address 33 on card 4; card 3 (address 32) must get no
    // cover.
    rysuj(c, karty(u, 30, QString()));
    const auto ma = [](const RecordingDevice &d, RecordingDevice::Shape::Kind k, const QRectF &r) {
        for (const RecordingDevice::Shape &s : d.shapes) {
            if (s.kind == k && qAbs(s.box.left() - r.left()) < 0.01 && qAbs(s.box.top() - r.top()) < 0.01
                && qAbs(s.box.width() - r.width()) < 0.01 && qAbs(s.box.height() - r.height()) < 0.01)
                return &s;
        }
        return static_cast<const RecordingDevice::Shape *>(nullptr);
    };
    using S = RecordingDevice::Shape;
    for (int k = 1; k <= 10; ++k)
        QVERIFY(ma(c, S::Rect, QRectF(karta(k), QSizeF(95, 55))));
    QVERIFY(ma(c, S::Rect, ramkaNumeru(1)));
    QVERIFY(ma(c, S::Rect, ramkaCyfry(1, 3)));
    // Two images at fixed places on card 1, each 9.3 x 7.1 mm.
    QVERIFY(ma(c, S::Image, QRectF(44.4, 31.2, 9.3, 7.1)));
    QVERIFY(ma(c, S::Image, QRectF(69.8, 49.2, 9.3, 7.1)));
    // Card 4 (address 33) is not served: an opaque white box over it.
    const S *biale = ma(c, S::Rect, QRectF(karta(4) + QPointF(2.9, 1.3), QSizeF(90.0, 52.9)));
    QVERIFY(biale);
    QCOMPARE(biale->brush, QColor(Qt::white));
    QVERIFY(!ma(c, S::Rect, QRectF(karta(3) + QPointF(2.9, 1.3), QSizeF(90.0, 52.9))));
    QCOMPARE(Obrazek_Kluczyk().size(), QSize(91, 68));
    QCOMPARE(Obrazek_Chasz().format(), QImage::Format_Mono);

    RecordingDevice t;
    rysuj(t, tabela(u, QString()));
    // The table's heading band and its frame, whose pen is wider than 0.5 mm; the two circles
    // stand in the left margin.
    QVERIFY(ma(t, S::Rect, QRectF(56.7, 10.0, 135.7, 8.7)));
    const S *ramka = ma(t, S::Rect, QRectF(56.7, 20.1, 135.7, 129.6));
    QVERIFY(ramka);
    QVERIFY(ramka->penMm > 0.5);
    QVERIFY(ma(t, S::Ellipse, QRectF(10.1, 33.6, 6.6, 6.6)));
    QVERIFY(ma(t, S::Ellipse, QRectF(10.1, 126.7, 6.6, 6.6)));
    // The strip's note stands inside the strip right of the table.
    const RecordingDevice::Text *nota = t.find(QStringLiteral("Access codes - keep in a safe place"));
    QVERIFY(nota);
    QVERIFY(QRectF(192.7, 58.7, 4.8, 90.8).contains(nota->center()));
}

// An empty entry in numbers means the card carries the not-served notice.
void tst_arkusze::sheets_data()
{
    QTest::addColumn<int>("F");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("S");
    QTest::addColumn<int>("option6");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("numbers"); // empty: the not-served notice
    QTest::addColumn<QString>("addressLine");

    const QString bez = QStringLiteral("Address:");
    QTest::newRow("served 1-32, from 30") << 1 << 32 << 0 << 1 << 30 << "" << QStringList{"30", "31", "32", "", "", "", "", "", "", ""} << bez;
    QTest::newRow("shift 0") << 1 << 64 << 0 << 1 << 1 << "" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << bez;
    // The shift is added when option 6 is No (11 to 20) and subtracted when it is Yes (-9 to 0).
    QTest::newRow("shift 10, option 6 No") << 1 << 64 << 10 << 0 << 1 << "Elm 2"
                                          << QStringList{"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"} << "Address: Elm 2";
    QTest::newRow("shift 10, option 6 Yes") << 1 << 64 << 10 << 1 << 1 << ""
                                           << QStringList{"-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0"} << bez;
    // Numbers above 64 are printed, but those cards have no code digits.
    QTest::newRow("from 246 to 255") << 1 << 255 << 0 << 1 << 246 << ""
                                    << QStringList{"246", "247", "248", "249", "250", "251", "252", "253", "254", "255"} << bez;
    // With F = 5, addresses 1 to 4 lie below the range and get the notice.
    QTest::newRow("below the range") << 5 << 64 << 0 << 1 << 1 << "" << QStringList{"", "", "", "", "5", "6", "7", "8", "9", "10"} << bez;
}

void tst_arkusze::sheets()
{
    QFETCH(int, F);
    QFETCH(int, L);
    QFETCH(int, S);
    QFETCH(int, option6);
    QFETCH(int, first);
    QFETCH(QString, address);
    QFETCH(QStringList, numbers);
    QFETCH(QString, addressLine);

    // tabela keeps its default "0000".
    Ustawienia_Arkusza u{F, L, S, option6};
    RecordingDevice dev;
    rysuj(dev, karty(u, first, address));
    for (int k = 1; k <= 10; ++k) {
        const int a = first + k - 1;
        const QRectF obszar(karta(k), QSizeF(95, 55));
        const QString nr = numbers.at(k - 1);
        const QString jak = QStringLiteral("card %1, address %2").arg(k).arg(a);
        if (nr.isEmpty()) {
            const RecordingDevice::Text *n = tekst(dev, QStringLiteral("Uniphone address %1").arg(a), obszar);
            QVERIFY2(n, qPrintable(jak));
            QCOMPARE(n->color, QColor(Qt::red));
            // Nothing of the card beneath the notice is drawn.
            for (const RecordingDevice::Text &t : dev.textsIn(obszar))
                QVERIFY2(t.color == QColor(Qt::red), qPrintable(jak + QStringLiteral(": ") + t.text));
            continue;
        }
        const auto wNumerze = dev.textsIn(ramkaNumeru(k));
        // Exactly one text in the number frame, centred horizontally within Tol.
        QCOMPARE(int(wNumerze.size()), 1);
        QCOMPARE(wNumerze.front().text, nr);
        QVERIFY(qAbs(wNumerze.front().center().x() - ramkaNumeru(k).center().x()) < Tol);
        for (int c = 0; c < 4; ++c) {
            const auto cyfra = dev.textsIn(ramkaCyfry(k, c));
            // Apartments above 64 have no code, so their digit frames stay empty.
            if (a > 64) {
                QVERIFY2(cyfra.empty(), qPrintable(jak));
                continue;
            }
            QCOMPARE(int(cyfra.size()), 1);
            QCOMPARE(cyfra.front().text, kod(a).mid(c, 1));
        }
        QVERIFY2(!tekst(dev, QStringLiteral("Uniphone address %1").arg(a), obszar), qPrintable(jak));
        QVERIFY2(tekst(dev, addressLine, obszar), qPrintable(jak));
    }
}

// Only checks that drawing text the fonts cannot show still records texts for both sheets.
void tst_arkusze::addressOutsideTheFonts()
{
    // Characters the fonts do not hold, a control character and a broken surrogate.
    const QString adres = QStringLiteral("ul. ") + QChar(0x4E2D) + QChar(0x6587) + QChar(0x0007) + QChar(0xD800)
                          + QStringLiteral(" \U0001F600 5");
    for (const Arkusz &a : {karty(Ustawienia_Arkusza{}, 1, adres), tabela(Ustawienia_Arkusza{}, adres)}) {
        RecordingDevice dev;
        rysuj(dev, a);
        QVERIFY(!dev.texts.empty());
    }
}

void tst_arkusze::printedPageAndFoldLine()
{
    // A printable area of 2000 x 2900 device units: the page goes from 10, 10 to
    // 1980, 2880, and the code table's fold line runs at 1460 from 0 to 1980.
    RecordingDevice dev;
    {
        QPainter p(&dev);
        Drukuj_Arkusz(p, 2000, 2900, tabela(Ustawienia_Arkusza{}, QString()));
    }
    // Each device unit is 0.1 mm.
    const double mmNaJednostke = 25.4 / RecordingDevice::Dpi;
    // The page is scaled to 1970 x 2870 units: VORU at 58.8 mm lands at 10 + 58.8 * 1970 / 210 =
    // 561.6 units, i.e. 56.16 mm on the recording.
    const double sx = (1970.0 / 210) * mmNaJednostke, sy = (2870.0 / 297) * mmNaJednostke;
    const RecordingDevice::Text *vor = dev.find(QStringLiteral("VORU"));
    QVERIFY(vor);
    QVERIFY(qAbs(vor->box.left() - (10 * mmNaJednostke + 58.8 * sx)) < Tol);
    QVERIFY(qAbs(vor->box.top() - (10 * mmNaJednostke + 14.8 * sy)) < Tol);
    // The fold line is horizontal at 1460 units (146 mm) and spans 0 to 1980 units.
    bool zgiecie = false;
    for (const RecordingDevice::Shape &s : dev.shapes) {
        if (s.kind == RecordingDevice::Shape::Line && qAbs(s.box.top() - 1460 * mmNaJednostke) < 0.01
            && qAbs(s.box.bottom() - 1460 * mmNaJednostke) < 0.01 && qAbs(s.box.left()) < 0.01
            && qAbs(s.box.right() - 1980 * mmNaJednostke) < 0.01)
            zgiecie = true;
    }
    QVERIFY(zgiecie);

    RecordingDevice karty1;
    {
        QPainter p(&karty1);
        Drukuj_Arkusz(p, 2000, 2900, karty(Ustawienia_Arkusza{}, 1, QString()));
    }
    // The card sheet has no fold line at that height.
    for (const RecordingDevice::Shape &s : karty1.shapes)
        QVERIFY(!(s.kind == RecordingDevice::Shape::Line && qAbs(s.box.top() - 1460 * mmNaJednostke) < 0.01));
}

void tst_arkusze::pdfUnwritableLeavesNoFile()
{
    QTemporaryDir dir;
    const QString brak = dir.filePath(QStringLiteral("no/such/folder/cards.pdf"));
    // An unwritable path returns the native path, ": " and a non-empty reason, and leaves nothing
    // in the folder.
    const QString blad = Zapisz_PDF(brak, karty(Ustawienia_Arkusza{}, 1, QString()));
    QVERIFY(blad.startsWith(QDir::toNativeSeparators(brak) + QStringLiteral(": ")));
    QVERIFY(blad.size() > brak.size() + 2);
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    const QString dobry = dir.filePath(QStringLiteral("cards.pdf"));
    // Success returns an empty string and leaves a single file that starts with the PDF signature.
    QCOMPARE(Zapisz_PDF(dobry, karty(Ustawienia_Arkusza{}, 1, QString())), QString());
    QFile f(dobry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cards.pdf")});
}

QTEST_MAIN(tst_arkusze)
#include "tst_arkusze.moc"
