/*
 * Tests the information windows reached from the main window's Info menu (splash, About, help and
 * the cable instructions) across language slots 0 to 5. Each test builds a main window from a
 * settings text that names the slot. It then routes address opening, dialog showing and the print
 * dialog through lambdas that record what the windows ask for, and triggers a menu action. The
 * dialog runner receives the shown dialog and runs the test's checks on it while it is on screen,
 * so most assertions live inside action lambdas and their outcome is read once trigger returns.
 * Printing is observed through the hidden text field's changes and a PDF written to a temporary
 * folder.
 */
#include "lang/Teksty_WJ.h"
#include "support/MainWindowFixture.h"
#include "ui/Drukowanie_Tekstu.h"
#include "ui/Etykieta_Linku.h"
#include "ui/Obrazy.h"
#include "ui/Okno_Modalne.h"
#include "ui/Otworz_Adres.h"
#include "ui/UAbout.h"
#include "ui/Unit_Help.h"
#include "ui/Unit_Splash.h"
#include "ui/Unit_ousb.h"

#include <QScreen>
#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {
// Builds the settings text handed to MainWindowFixture: a [VEZO] section whose Jezyk key holds the
// slot. For example, Ini(2) gives "[VEZO]\nJezyk=2\n".
QByteArray Ini(int slot)
{
    return QByteArrayLiteral("[VEZO]\nJezyk=") + QByteArray::number(slot) + '\n';
}

// The main window of one language slot, with the information windows' seams answered.
struct Stanowisko
{
    // pokaz: the main window is on screen too (it then gets its final size and place).
    explicit Stanowisko(int slot, bool pokaz = true) : f(Ini(slot))
    {
        // Every address a link asks to open is appended to otwarte instead of being opened, so
        // tests can compare the URLs and their order afterwards.
        setAddressOpener([this](const QUrl &u) { otwarte << u; });
        if (pokaz)
            w.show();
    }
    ~Stanowisko()
    {
        // The three seams are global. They are emptied here, so a later test's window never calls
        // a lambda that captures this destroyed object.
        setAddressOpener({});
        setDialogRunner({});
        setPrintDialogAnswerer({});
    }
    // Opens a window from the Info menu; the action runs on the shown window.
    void otworz(QAction *pozycja, std::function<void(QDialog &)> akcja)
    {
        // The runner takes the place of the modal loop. It counts the showing, waits until the
        // window is exposed so that geometry and childAt hit tests see the real layout, then runs
        // akcja. A failing QVERIFY only returns from this lambda, so callers also check pokazane.
        setDialogRunner([this, akcja](QDialog &d) {
            ++pokazane;
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            akcja(d);
        });
        // The menu handler runs synchronously and hands the dialog to the runner before trigger
        // returns; the tests rely on this when they read results right after otworz.
        pozycja->trigger();
    }
    MainWindowFixture f;
    // Binds to the fixture's window. f is declared first, so it is constructed before this
    // reference is taken and outlives every use of it.
    TForm_Main &w = *f.window;
    QList<QUrl> otwarte;
    int pokazane = 0;
};

// Which of the three pictures is seen at a point of their common parent.
QString Widoczny(QWidget *rodzic, QPoint p)
{
    // childAt returns the topmost child under p, so for overlapping pictures this names the one on
    // top. An empty string means no child lies at that point.
    QWidget *w = rodzic->childAt(p);
    return w ? w->objectName() : QString();
}

// The picture per slot: which are visible, which one is seen. Slots 3 to 5 change
// nothing, so all three stay visible and the top one of the window is seen.
void Tabela_Obrazow(const char *gorny)
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("widoczne");
    QTest::addColumn<QString>("widac");
    QTest::newRow("Polish") << 0 << QStringList{"Image1"} << "Image1";
    QTest::newRow("English") << 1 << QStringList{"Image2"} << "Image2";
    QTest::newRow("German") << 2 << QStringList{"Image3"} << "Image3";
    // Slots 3, 4 and 5 get rows named after their number. Which picture lies on top differs
    // between the splash and About windows, so the caller passes it in gorny.
    for (int s : {3, 4, 5})
        QTest::newRow(qPrintable(QStringLiteral("slot %1").arg(s)))
            << s << QStringList{"Image1", "Image2", "Image3"} << QString::fromLatin1(gorny);
}

// Centred on the main window, give or take the window frames the platform adds at the first show.
// Centred over the main window; where that would leave the screen (a main window wider
// than a small screen), kept whole on the screen instead.
bool Wysrodkowane(const QWidget &okno, const QWidget &nad)
{
    // Places a rectangle of the window's own frame size on the main window's frame centre: this is
    // where a centred window would lie.
    QRect srodek = okno.frameGeometry();
    srodek.moveCenter(nad.frameGeometry().center());
    const QRect ekran = okno.screen()->availableGeometry();
    // If that rectangle would leave the available screen area, the window passes as long as its
    // real frame is wholly on the screen.
    if (!ekran.contains(srodek))
        return ekran.contains(okno.frameGeometry());
    // Otherwise the two centres may differ by at most 4 pixels in Manhattan distance; 3 right and
    // 1 down still passes, 3 right and 2 down does not.
    return (okno.frameGeometry().center() - nad.frameGeometry().center()).manhattanLength() <= 4;
}

// What a print job sent: the text the hidden field held while printing.
struct Wydruk
{
    explicit Wydruk(QTextEdit *RichEdit1, bool drukuj = true)
    {
        // Each non-empty text put into the field counts as one job. Its text goes to teksty and
        // the printer's document name at that moment goes to tytuly. Clearing the field afterwards
        // produces an empty text and is not counted. The connection uses RichEdit1 as its context,
        // so it ends with that widget.
        QObject::connect(RichEdit1, &QTextEdit::textChanged, RichEdit1, [this, RichEdit1] {
            if (!RichEdit1->toPlainText().isEmpty()) {
                teksty << RichEdit1->toPlainText();
                tytuly << (printer ? printer->docName() : QStringLiteral("<none>"));
            }
        });
        // The print dialog is answered here. The lambda counts calls, records the page range
        // offered and sets a document name that printing later expects to find replaced by an
        // empty title. It also sends output to a PDF in katalog. Returning drukuj false cancels
        // the job.
        setPrintDialogAnswerer([this, drukuj](QPrinter &p) {
            ++dialogi;
            zakres = {p.fromPage(), p.toPage()};
            // Points at the caller's printer, which is only valid while that job runs; tytuly
            // reads it from inside the textChanged handler during the job.
            printer = &p;
            p.setDocName(QStringLiteral("from the dialog"));
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(katalog.filePath(QStringLiteral("wydruk.pdf")));
            return drukuj;
        });
    }
    int strony() const
    {
        QFile f(katalog.filePath(QStringLiteral("wydruk.pdf")));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        // Counts page objects by the marker with its trailing newline, so the pages-tree marker,
        // which continues with "s", is not matched. A missing file, as after a cancel, gives 0.
        return f.readAll().count("/Type /Page\n");
    }
    // The temporary folder and the PDF in it are removed when the Wydruk is destroyed.
    QTemporaryDir katalog;
    QPrinter *printer = nullptr;
    QStringList teksty;
    QStringList tytuly;
    std::pair<int, int> zakres;
    int dialogi = 0;
};
} // namespace

class tst_okna_informacyjne : public QObject
{
    Q_OBJECT
private slots:
    void splashPicture_data();
    void splashPicture();
    void aboutPicture_data();
    void aboutPicture();
    void aboutPictureFollowsLanguageAtEachOpening();
    void aboutLinks_data();
    void aboutLinks();
    void aboutHover();
    void aboutOkBoxCloses_data();
    void aboutOkBoxCloses();
    void helpText_data();
    void helpText();
    void printing_data();
    void printing();
    void printingCancelled();
    void helpLinkAndOk();
    void cableTextInEverySlot();
};

void tst_okna_informacyjne::splashPicture_data()
{
    // The other slots keep all three; the German one lies on top.
    Tabela_Obrazow("Image3");
}

void tst_okna_informacyjne::splashPicture()
{
    QFETCH(int, slot);
    QFETCH(QStringList, widoczne);
    QFETCH(QString, widac);
    // Only the fixture is needed here: the splash is constructed directly rather than through a
    // menu. The Nr_Jezyka comparison confirms the slot from the settings text was taken up.
    MainWindowFixture f(Ini(slot));
    QCOMPARE(Nr_Jezyka, slot);
    TForm_Splash splash;
    QStringList jest;
    // isVisibleTo asks whether each picture would show along with the splash, because the splash
    // itself is never shown in this test.
    for (QWidget *i : {static_cast<QWidget *>(splash.Image1), static_cast<QWidget *>(splash.Image2),
                       static_cast<QWidget *>(splash.Image3)})
        if (i->isVisibleTo(&splash))
            jest << i->objectName();
    QCOMPARE(jest, widoczne);
    QCOMPARE(Widoczny(&splash, splash.rect().center()), widac);
    QCOMPARE(splash.Image1->Jezyk(), Jezyk_Obrazu::Polski);
    QCOMPARE(splash.Image2->Jezyk(), Jezyk_Obrazu::Angielski);
    QCOMPARE(splash.Image3->Jezyk(), Jezyk_Obrazu::Niemiecki);
    // The splash is the picture plus a one-pixel border on every side; a 300x200 picture would
    // give a 302x202 window.
    QCOMPARE(splash.size(), splash.Image1->size() + QSize(2, 2));
}

void tst_okna_informacyjne::aboutPicture_data()
{
    // The other slots keep all three; the Polish one lies on top.
    Tabela_Obrazow("Image1");
}

void tst_okna_informacyjne::aboutPicture()
{
    QFETCH(int, slot);
    QFETCH(QStringList, widoczne);
    QFETCH(QString, widac);
    Stanowisko s(slot);
    s.otworz(s.w.About1, [&](QDialog &d) {
        auto &about = static_cast<TAbout &>(d);
        QStringList jest;
        for (QWidget *i : {static_cast<QWidget *>(about.Image1), static_cast<QWidget *>(about.Image2),
                           static_cast<QWidget *>(about.Image3)})
            if (i->isVisible())
                jest << i->objectName();
        QCOMPARE(jest, widoczne);
        // Right of the links, left of the door panels: only the picture is there.
        QCOMPARE(Widoczny(about.Panel1, QPoint(200, 20)), widac);
        QCOMPARE(about.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QVERIFY(Wysrodkowane(about, s.w));
    });
    QCOMPARE(s.pokazane, 1);
}

void tst_okna_informacyjne::aboutPictureFollowsLanguageAtEachOpening()
{
    Stanowisko s(0);
    QString widac;
    auto zobacz = [&](QDialog &d) { widac = Widoczny(static_cast<TAbout &>(d).Panel1, QPoint(200, 20)); };
    s.otworz(s.w.About1, zobacz);
    QCOMPARE(widac, QStringLiteral("Image1"));
    // Jezyk[1] is the language action of slot 1. The second opening must then show that slot's
    // picture, so the picture choice is checked at each opening and not only at the first.
    s.w.Jezyk[1]->trigger();
    s.otworz(s.w.About1, zobacz);
    QCOMPARE(widac, QStringLiteral("Image2"));
}

void tst_okna_informacyjne::aboutLinks_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("wsparcie");
    QTest::addColumn<QString>("poczta");
    QTest::newRow("Polish") << 0 << "http://wsparcie.example.com/"
                            << "mailto:export@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
    QTest::newRow("English") << 1 << "http://support.example.com/"
                             << "mailto:service@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
    QTest::newRow("Slovak") << 5 << "http://support.example.com/"
                            << "mailto:service@example.com?Subject=Dot.%20programu%20ZYR%20QOR";
}

void tst_okna_informacyjne::aboutLinks()
{
    QFETCH(int, slot);
    QFETCH(QString, wsparcie);
    QFETCH(QString, poczta);
    Stanowisko s(slot);
    s.otworz(s.w.About1, [&](QDialog &d) {
        auto &about = static_cast<TAbout &>(d);
        QCOMPARE(about.Label6->text(), QStringLiteral("www.example.com"));
        QCOMPARE(about.Label3->text(), QStringLiteral("service@example.com"));
        // The label shows only the host part of the slot's support address.
        QCOMPARE(about.Label_wsparcie->text(), QUrl(wsparcie).host());
        // The labels are clicked in this order, which fixes the order of the URLs in otwarte
        // checked below.
        for (QLabel *l : {about.Label6, about.Label_wsparcie, about.Label3})
            QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
        QVERIFY(about.isVisible()); // the links leave the window open
    });
    QCOMPARE(s.otwarte.size(), 3);
    QCOMPARE(s.otwarte[0].toString(), QStringLiteral("http://www.example.com/"));
    // FullyEncoded keeps the %20 escapes of the mail subject, so the comparison is made with the
    // encoded form from the data row.
    QCOMPARE(s.otwarte[1].toString(QUrl::FullyEncoded), wsparcie);
    QCOMPARE(s.otwarte[2].toString(QUrl::FullyEncoded), poczta);
}

void tst_okna_informacyjne::aboutHover()
{
    // Only the About window on screen, so that the mouse meets nothing else.
    Stanowisko s(1, false);
    const QColor wskazany(180, 220, 70);
    const QColor szary(128, 128, 128);
    s.otworz(s.w.About1, [&](QDialog &d) {
        auto &about = static_cast<TAbout &>(d);
        // The palette's Mid colour is the group box's resting colour; the box must return to it
        // after the hover ends.
        const QColor pasek = about.palette().color(QPalette::Mid);
        QCOMPARE(about.GroupBox1->palette().color(QPalette::Window), pasek);
        for (QLabel *l : {about.Label6, about.Label_wsparcie, about.Label3}) {
            QCOMPARE(l->palette().color(QPalette::WindowText), szary);
            QVERIFY(l->font().underline());
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseMove(l, l->rect().center());
            // Enter and leave events reach the labels asynchronously, so QTRY_COMPARE polls until
            // the colour changes or the timeout passes.
            QTRY_COMPARE(l->palette().color(QPalette::WindowText), wskazany);
            // Moving to the picture point leaves the label, and its colour must return to grey
            // before the next label is tried.
            QTest::mouseMove(about.Panel1, QPoint(200, 20));
            QTRY_COMPARE(l->palette().color(QPalette::WindowText), szary);
        }
        // Hovering Label1 highlights the whole GroupBox1, not the label's own text colour.
        QTest::mouseMove(about.Label1, about.Label1->rect().center());
        QTRY_COMPARE(about.GroupBox1->palette().color(QPalette::Window), wskazany);
        QTest::mouseMove(about.Panel1, QPoint(200, 20));
        QTRY_COMPARE(about.GroupBox1->palette().color(QPalette::Window), pasek);
        QCOMPARE(about.Label1->palette().color(QPalette::WindowText), about.palette().color(QPalette::Base));
        QVERIFY(about.Label1->font().bold());
    });
}

void tst_okna_informacyjne::aboutOkBoxCloses_data()
{
    QTest::addColumn<bool>("naEtykiecie");
    QTest::newRow("Label1") << true;
    QTest::newRow("GroupBox1 edge") << false;
}

void tst_okna_informacyjne::aboutOkBoxCloses()
{
    QFETCH(bool, naEtykiecie);
    Stanowisko s(0);
    bool zamkniete = false;
    s.otworz(s.w.About1, [&](QDialog &d) {
        auto &about = static_cast<TAbout &>(d);
        // The two data rows close the window in two ways: a click on the label's centre, or a
        // click on the group box's top-left corner.
        if (naEtykiecie)
            QTest::mouseClick(about.Label1, Qt::LeftButton, {}, about.Label1->rect().center());
        else
            QTest::mouseClick(about.GroupBox1, Qt::LeftButton, {}, QPoint(0, 0));
        // Visibility is read inside the runner, while the dialog object still exists.
        zamkniete = !about.isVisible();
    });
    QVERIFY(zamkniete);
    // Closing the window must not open any address.
    QVERIFY(s.otwarte.isEmpty());
}

void tst_okna_informacyjne::helpText_data()
{
    QTest::addColumn<int>("slot");
    for (int s = 0; s < 6; ++s)
        QTest::newRow(qPrintable(QStringLiteral("slot %1").arg(s))) << s;
}

void tst_okna_informacyjne::helpText()
{
    QFETCH(int, slot);
    Stanowisko s(slot);
    s.otworz(s.w.Dodatkowe1, [&](QDialog &d) {
        auto &help = static_cast<TForm_Help &>(d);
        QCOMPARE(help.windowTitle(), QStringLiteral("QORAv1_0"));
        QCOMPARE(help.Label1->text(), QStringLiteral("Info"));
        // Only slot 0 shows Memo1. Every other slot shows Memo2's single line. Memo1 is still
        // filled in every slot, since the line checks below run for each of them.
        QCOMPARE(help.Memo1->isVisible(), slot == 0);
        QCOMPARE(help.Memo2->isVisible(), slot != 0);
        QVERIFY(help.Memo1->isReadOnly());
        QCOMPARE(help.Memo2->toPlainText(), QStringLiteral("Function\n"));
        const QStringList linie = Linie(help.Memo1);
        QCOMPARE(linie.size(), 33);
        QCOMPARE(linie[0], QStringLiteral("  QORAv1_0"));
        QCOMPARE(linie[1], QString());
        QCOMPARE(linie[2], QStringLiteral("  PROGRAMOWANIE CENTRALI Z KLAWIATURY"));
        QCOMPARE(linie[6], QStringLiteral("P- 02 ZMIANA FUNKCJI WEJŚCIA DODATKOWEGO \"INPUT\""));
        QVERIFY(linie[18].startsWith(QStringLiteral("Bit8.- Praca z obsługą modułu do nazwisk z przyciskami (")));
        QVERIFY(linie[18].endsWith(QStringLiteral(").")));
        QCOMPARE(linie[19], QStringLiteral("P- 07 WPISYWANIE I USUWANIE KART DO MODUŁU  VUZUZE"));
        QVERIFY(linie[22].startsWith(QStringLiteral("1.- Obsługa elektronicznego modułu do nazwisk ")));
        QCOMPARE(linie[23], QStringLiteral("2.- Obsługa modułu do nazwisk z przyciskami ") + linie[18].section(
                                                                                           QLatin1Char('('), 1)
                                                                                           .prepend(QLatin1Char('(')));
        QCOMPARE(linie[32], QStringLiteral("P- 9 PRZESUNIĘCIE ZAKRESU NUMERÓW LINII DZWONIEŃ"));
        QVERIFY(Wysrodkowane(help, s.w));
    });
    QCOMPARE(s.pokazane, 1);
}

void tst_okna_informacyjne::printing_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("pomoc");
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<int>("linie");
    QTest::newRow("help, Polish") << 0 << true << "  QORAv1_0" << 33;
    QTest::newRow("help, English") << 1 << true << "Function" << 2;
    QTest::newRow("help, Slovak") << 5 << true << "Function" << 2;
    QTest::newRow("cable, Polish") << 0 << false << " INSTRUKCJA INSTALACJI I PODŁĄCZENIA KABLA QOR - USB v2.0" << 24;
    // linie is the number of parts after splitting the sent text at '\n', so a text ending in a
    // newline counts one extra part: "Function\n" gives 2. The English cable text starts with an
    // empty line, hence its empty first part.
    QTest::newRow("cable, English") << 1 << false << "" << 25;
}

void tst_okna_informacyjne::printing()
{
    QFETCH(int, slot);
    QFETCH(bool, pomoc);
    QFETCH(QString, pierwsza);
    QFETCH(int, linie);
    Stanowisko s(slot);
    std::unique_ptr<Wydruk> wydruk;
    QString poWydruku = QStringLiteral("<not printed>");
    s.otworz(pomoc ? s.w.Dodatkowe1 : s.w.OUSB1, [&](QDialog &d) {
        // Both the help window and the cable window are handled through Okno_Tekstu, so one cast
        // covers both data groups.
        auto &okno = static_cast<Okno_Tekstu &>(d);
        // The Wydruk is created inside the runner because the field is reached through the shown
        // dialog. The unique_ptr lives outside the lambda, so its records can be read after the
        // dialog closes.
        wydruk = std::make_unique<Wydruk>(okno.RichEdit1);
        QVERIFY(!okno.RichEdit1->isVisible());
        QTest::mouseClick(okno.Button_drukuj, Qt::LeftButton);
        // After the job the field must be empty again, and the window stays open.
        poWydruku = okno.RichEdit1->toPlainText();
        QVERIFY(okno.isVisible());
    });
    QCOMPARE(wydruk->dialogi, 1);
    // The dialog must be offered pages 1 to 1.
    QCOMPARE(wydruk->zakres, std::make_pair(1, 1));
    QCOMPARE(wydruk->teksty.size(), 1); // one job
    const QStringList wyslane = wydruk->teksty[0].split(QLatin1Char('\n'));
    QCOMPARE(wyslane.size(), linie);
    QCOMPARE(wyslane[0], pierwsza);
    if (pomoc && slot != 0)
        QCOMPARE(wydruk->teksty[0], QStringLiteral("Function\n"));
    QCOMPARE(wydruk->tytuly[0], QString()); // an empty job title
    QCOMPARE(poWydruku, QString());
    QCOMPARE(wydruk->strony(), 1);
}

void tst_okna_informacyjne::printingCancelled()
{
    Stanowisko s(0);
    std::unique_ptr<Wydruk> wydruk;
    s.otworz(s.w.Dodatkowe1, [&](QDialog &d) {
        auto &okno = static_cast<Okno_Tekstu &>(d);
        // drukuj false makes the dialog lambda report a cancel.
        wydruk = std::make_unique<Wydruk>(okno.RichEdit1, false);
        QTest::mouseClick(okno.Button_drukuj, Qt::LeftButton);
        QVERIFY(okno.isVisible());
    });
    QCOMPARE(wydruk->dialogi, 1);
    // A cancelled print puts no text into the field and writes no PDF.
    QVERIFY(wydruk->teksty.isEmpty());
    QCOMPARE(wydruk->strony(), 0);
}

void tst_okna_informacyjne::helpLinkAndOk()
{
    Stanowisko s(1);
    bool zamkniete = false;
    s.otworz(s.w.Dodatkowe1, [&](QDialog &d) {
        auto &help = static_cast<TForm_Help &>(d);
        QCOMPARE(help.Label2->text(), QStringLiteral("Instrukcja:"));
        QCOMPARE(help.Label15->text(), QStringLiteral("http://www.example.com/logowanie"));
        QTest::mouseClick(help.Label15, Qt::LeftButton, {}, help.Label15->rect().center());
        QVERIFY(help.isVisible());
        QTest::mouseClick(help.Button1, Qt::LeftButton);
        // Button1 closes the window, whereas clicking the link above left it open.
        zamkniete = !help.isVisible();
    });
    QVERIFY(zamkniete);
    QCOMPARE(s.otwarte, QList<QUrl>{QUrl(QStringLiteral("http://www.example.com/logowanie"))});
}

void tst_okna_informacyjne::cableTextInEverySlot()
{
    QString pierwszy;
    // A fresh Stanowisko is created in each iteration, and its destructor clears the seams before
    // the next slot is built.
    for (int slot = 0; slot < 6; ++slot) {
        Stanowisko s(slot);
        bool zamkniete = false;
        s.otworz(s.w.OUSB1, [&](QDialog &d) {
            auto &o = static_cast<TO_USB &>(d);
            QCOMPARE(o.windowTitle(), QStringLiteral("O_USB"));
            QVERIFY(o.Memo2->isVisible());
            QVERIFY(!o.Memo1->isVisible());
            const QStringList m1 = Linie(o.Memo1);
            const QStringList m2 = Linie(o.Memo2);
            QCOMPARE(m1.size(), 24);
            QCOMPARE(m2.size(), 25);
            QCOMPARE(m2[0], QString());
            QCOMPARE(m2[1], QStringLiteral("INSTRUKCJA INSTALACJI I PODŁĄCZENIA KABLA QOR - USB v2.0"));
            // Memo1 is Memo2 without its leading empty line and with a space before the title:
            // m1[0] is " " + m2[1], then m1 from index 1 equals m2 from index 2, which is why
            // there are 24 lines against 25.
            QCOMPARE(m1[0], QLatin1Char(' ') + m2[1]);
            QCOMPARE(m1.mid(1), m2.mid(2));
            QCOMPARE(m2[3], QStringLiteral(
                                "Uwaga !!! Nie należy podłączać przewodu QOR -USB przed zainstalowaniem sterowników !"));
            QCOMPARE(m2[17], QStringLiteral("podłączamy do komputera. Ostatnią czynnością jest włączenie zasilania "
                                            "urządzenia ZYR, jeżeli jest ono wymagane "));
            QCOMPARE(m2[23], QStringLiteral(
                                 "Instalowane sterowniki są własnością Future Technology Devices International Ltd. (FTDI)."));
            QVERIFY(m2[24].startsWith(QStringLiteral("Licencja dostępna jest na stronie: ")));
            // Slot 0's text is kept, and every later slot must show exactly the same cable text.
            if (slot == 0)
                pierwszy = o.Memo2->toPlainText();
            QCOMPARE(o.Memo2->toPlainText(), pierwszy);
            QTest::mouseClick(o.Button1, Qt::LeftButton);
            zamkniete = !o.isVisible();
        });
        QVERIFY(zamkniete);
    }
}

QTEST_MAIN(tst_okna_informacyjne)
#include "tst_okna_informacyjne.moc"
