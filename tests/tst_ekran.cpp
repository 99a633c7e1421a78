// The windows on small and scaled screens: each screen below is one of the offscreen
// platform's screens, in logical pixels with its scale.
#include "support/MainWindowFixture.h"
#include "support/Okna_Dialogow.h"
#include "ui/Okno_Modalne.h"
#include "ui/StatusBarUSB.h"
#include "ui/Unit_Admin.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "ui/Unit_USB_Test.h"
#include "ui/Unit_Wizytowki.h"
#include "ui/Unit_Zmiana_nazwy.h"

#include <QTableView>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QToolBar>
#include <QtTest>

namespace {
// One screen for the offscreen platform: the name the rows are keyed by, the size of its available
// area and its device pixel ratio.
struct Ekran
{
    const char *nazwa;
    int szerokosc, wysokosc; // logical pixels
    // screensAreAsConfigured compares this exactly with QScreen::devicePixelRatio.
    double skala;
};
// A laptop at 100 % and 125 %, a full-HD screen at 100 % and 150 %, 2560 x 1600 at 200 %.
const Ekran Ekrany[] = {
    {"1366x768", 1366, 768, 1.0},
    {"1366x768 at 125%", 1093, 614, 1.25},
    {"1920x1080 at 150%", 1280, 720, 1.5},
    {"2560x1600 at 200%", 1280, 800, 2.0},
    {"1920x1080", 1920, 1080, 1.0},
};

// Builds the JSON the offscreen platform reads from its config file, with one object per entry of
// Ekrany placed side by side so none overlaps. For the table above, the x offsets come out as 0,
// 1366, 2459, 3739 and 5019. windowFrameMargins asks for frame margins on windows, so a window's
// frameGeometry is larger than its client area.
QByteArray Konfiguracja_Ekranow()
{
    QByteArray json = "{ \"windowFrameMargins\": true, \"screens\": [";
    int x = 0;
    for (const Ekran &e : Ekrany) {
        // A comma goes before every screen but the first; x stays 0 only on the first pass because
        // every width is positive.
        if (x > 0)
            json += ',';
        // QString::arg on a double writes the shortest form, so a scale of 1.0 appears as 1 and
        // 1.25 as 1.25, both valid JSON numbers.
        json += QStringLiteral("{ \"name\": \"%1\", \"x\": %2, \"y\": 0, \"width\": %3, \"height\": %4, "
                               "\"logicalDpi\": 96, \"dpr\": %5 }")
                    .arg(QLatin1String(e.nazwa))
                    .arg(x)
                    .arg(e.szerokosc)
                    .arg(e.wysokosc)
                    .arg(e.skala)
                    .toUtf8();
        x += e.szerokosc;
    }
    return json + "] }";
}

// Returns null when no screen has the name.
QScreen *Ekran_Nazwany(const QString &nazwa)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == nazwa)
            return s;
    return nullptr;
}

// The main window shown on the screen, as the program shows it.
void Pokaz_Na(TForm_Main &w, QScreen *s)
{
    // The screen is set before show so the window is laid out for it. The move puts the window at
    // the corner of the available area, so whether it fits depends on its size.
    w.setScreen(s);
    w.move(s->availableGeometry().topLeft());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// The widget lies whole inside the window's client area.
bool W_Oknie(const QWidget *w, const QWidget *okno)
{
    // The widget's own rectangle is mapped into the window's coordinates; a hidden widget fails
    // even when it would fit.
    const QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
    return w->isVisible() && okno->rect().contains(r);
}

// frameGeometry includes the frame, so the borders and title must fit in the available area as
// well as the client rectangle.
bool Na_Ekranie(const QWidget &okno, const QScreen *s)
{
    return s->availableGeometry().contains(okno.frameGeometry());
}

// Adds one row per screen, with miesci true only where the available height is at least 1000. In
// this table that is only the 1920x1080 screen.
void Dodaj_Wiersze_Ekranow()
{
    QTest::addColumn<QString>("ekran");
    QTest::addColumn<bool>("miesci");
    for (const Ekran &e : Ekrany)
        QTest::newRow(e.nazwa) << QString::fromLatin1(e.nazwa) << (e.wysokosc >= 1000);
}
} // namespace

class tst_ekran : public QObject
{
    Q_OBJECT
private slots:
    void screensAreAsConfigured();
    // The main-window rows are the shared screen rows.
    void mainWindowFits_data() { Dodaj_Wiersze_Ekranow(); }
    void mainWindowFits();
    void dialogsFit_data();
    void dialogsFit();
};

// Makes sure the platform took the configuration, so that the other tests really run on the
// screens they name.
void tst_ekran::screensAreAsConfigured()
{
    for (const Ekran &e : Ekrany) {
        QScreen *s = Ekran_Nazwany(QString::fromLatin1(e.nazwa));
        QVERIFY2(s, e.nazwa);
        QCOMPARE(s->availableGeometry().size(), QSize(e.szerokosc, e.wysokosc));
        QCOMPARE(s->devicePixelRatio(), e.skala);
    }
}

void tst_ekran::mainWindowFits()
{
    QFETCH(QString, ekran);
    QFETCH(bool, miesci);
    // Runs once for language setting 0 and once for 1, each time with a new fixture, so the window
    // is built afresh with that language's texts.
    for (const QByteArray &jezyk : {QByteArray("0"), QByteArray("1")}) {
        MainWindowFixture f("[VEZO]\nJezyk=" + jezyk + "\n");
        TForm_Main &w = *f.window;
        QScreen *s = Ekran_Nazwany(ekran);
        Pokaz_Na(w, s);
        QVERIFY2(Na_Ekranie(w, s), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                  .arg(w.frameGeometry().x())
                                                  .arg(w.frameGeometry().y())
                                                  .arg(w.frameGeometry().width())
                                                  .arg(w.frameGeometry().height())));
        // Fixed size, whatever it is.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // Menu, tool bar, the read/write group and the status bar stay in view.
        QVERIFY(W_Oknie(w.menuBar(), &w));
        QVERIFY(W_Oknie(w.findChild<QToolBar *>(QStringLiteral("ToolBar")), &w));
        QVERIFY(W_Oknie(w.findChild<QGroupBox *>(QStringLiteral("GroupBox_Zapisz_Odczyt_VORU")), &w));
        QVERIFY(W_Oknie(w.StatusBar, &w));

        // The first page must be wrapped in a scroll area whose content is the settings sheet.
        auto *przewijanie = qobject_cast<QScrollArea *>(w.PageControl->currentWidget());
        QVERIFY(przewijanie);
        QCOMPARE(przewijanie->widget(), w.D1_TabSheet_Ustawienia_1);
        // Where the window fits, the page shows whole; elsewhere it scrolls to every part.
        QCOMPARE(!przewijanie->verticalScrollBar()->isVisible(), miesci);
        // No row allows a horizontal scroll bar: the page must fit in width on every screen.
        QVERIFY(!przewijanie->horizontalScrollBar()->isVisible());
        // After ensureWidgetVisible, this group must lie whole in the viewport, which holds only
        // if the scroll range reaches it.
        auto *ostatni = w.findChild<QGroupBox *>(QStringLiteral("D1_GroupBox_Modul_we_wy_2"));
        przewijanie->ensureWidgetVisible(ostatni);
        QVERIFY(przewijanie->viewport()->rect().contains(
            QRect(ostatni->mapTo(przewijanie->viewport(), QPoint(0, 0)), ostatni->size())));
    }
}

void tst_ekran::dialogsFit_data()
{
    QTest::addColumn<QString>("ekran");
    QTest::addColumn<QString>("okno");
    const char *okna[] = {"code page", "parameters page", "ringing page", "code table", "name cards",
                          "login", "rename", "help", "cable", "about", "write preview", "restore backup",
                          "import preview"};
    // The 1920x1080 screen is skipped, so every dialog row runs on a screen that is short of
    // height.
    for (const Ekran &e : Ekrany) {
        if (e.wysokosc >= 1000)
            continue;
        for (const char *o : okna)
            QTest::addRow("%s, %s", o, e.nazwa) << QString::fromLatin1(e.nazwa) << QString::fromLatin1(o);
    }
}

// Przechwycone_Dialogi hands each dialog shown to sprawdz while it is open; the count then proves
// exactly one was shown and checked.
void tst_ekran::dialogsFit()
{
    QFETCH(QString, ekran);
    QFETCH(QString, okno);
    MainWindowFixture f("[VEZO]\nJezyk=0\n");
    TForm_Main &w = *f.window;
    QScreen *s = Ekran_Nazwany(ekran);
    Pokaz_Na(w, s);
    int pokazane = 0;
    auto sprawdz = [&](QWidget &d) {
        ++pokazane;
        // Checked while the dialog is up: it is visible and its frame lies within the available
        // area of the main window's screen.
        QVERIFY(d.isVisible());
        QVERIFY2(Na_Ekranie(d, s), qPrintable(QStringLiteral("%1x%2").arg(d.width()).arg(d.height())));
    };
    const Przechwycone_Dialogi dialogi(sprawdz);

    auto *panel = w.Form_Panel_Edycji();
    if (okno == QLatin1String("code page")) {
        w.D1_StringGrid_Kody_Lokali->setCurrentIndex(w.D1_StringGrid_Kody_Lokali->model()->index(SettingsTab::Wiersz_Lokalu(12), SettingsTab::Kolumna_Kodu(12)));
        QVERIFY(panel->Wczytaj_Strone_Kodu());
        panel->Ustaw_Formatke_Panelow_Edycji(1);
        panel->Pokaz_Modalnie();
    } else if (okno == QLatin1String("parameters page")) {
        panel->Wczytaj_Strone_Parametrow();
        panel->Ustaw_Formatke_Panelow_Edycji(3);
        panel->Pokaz_Modalnie();
    } else if (okno == QLatin1String("ringing page")) {
        // Only the all-apartments form of the ringing page is opened here.
        panel->Wczytaj_Strone_Dzwonkow_Globalnie();
        panel->Ustaw_Formatke_Panelow_Edycji(4);
        panel->Pokaz_Modalnie();
    } else {
        QVERIFY2(Otworz_Dialog(w, okno), qPrintable(okno));
    }
    QCOMPARE(pokazane, 1);
}

// A main of its own instead of QTEST_MAIN, so that QT_QPA_PLATFORM can be set before QApplication
// is built.
int main(int argc, char **argv)
{
    // The screens must be there before the application starts.
    QTemporaryFile konfiguracja;
    // Without the file there would be no screens to test on, so the run fails with 1 before any
    // test starts.
    if (!konfiguracja.open())
        return 1;
    konfiguracja.write(Konfiguracja_Ekranow());
    // The bytes are flushed so the platform finds them when it opens the file by name; the
    // temporary file lives until main returns.
    konfiguracja.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + konfiguracja.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    tst_ekran t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ekran.moc"
