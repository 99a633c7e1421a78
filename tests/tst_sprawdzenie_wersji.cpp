/*
 * Tests the panel page that shows the update page in a web view loaded from a separate module.
 * Serwer plays the update server on a loopback port and records each request head. Stanowisko
 * builds the main window, records every address handed to the opener, and runs a callback on page
 * 5 while the panel is open. The checks cover: the engine loads only when the page is opened; root
 * with the sandbox on, or a missing module, gives a one-line message with the address; the request
 * carries nothing of the program; and the page can neither reach the local network nor leave
 * without a click. initTestCase points HOME at an empty folder so the last test can check that
 * nothing was written there.
 */
#include "model/Adresy_Producenta.h"
#include "support/MainWindowFixture.h"
#include "ui/Otworz_Adres.h"
#include "ui/Sprawdzenie_Wersji.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Widok_WWW.h"
#include "ui/widok_www/Siec_Lokalna.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QDirIterator>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The web engine is a system library built without the sanitizer: its own sized deletes
// and what it keeps until the process ends are not ours to report.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
extern "C" const char *__lsan_default_suppressions()
{
    // Suppressions are matched against the libraries in each leak's stack, one pattern per line.
    return "leak:libQt6WebEngineCore\nleak:libQt6Quick\nleak:libQt6Qml\n";
}
#endif

namespace {
QByteArray Ini(int slot)
{
    // The slot becomes Jezyk, which sets the language of the request: slot 0 gives lang=pl, slots
    // 1 and 5 give en.
    return QByteArrayLiteral("[VEZO]\nJezyk=") + QByteArray::number(slot) + '\n';
}

// The maker's update server, played on a local port: it records every request head and
// answers with the page given (or not at all).
class Serwer : public QObject
{
public:
    explicit Serwer(QByteArray strona) : m_strona(std::move(strona))
    {
        // Listening on a free loopback port avoids clashes; the port chosen is read back below to
        // build the update address.
        QVERIFY(m_serwer.listen(QHostAddress::LocalHost));
        connect(&m_serwer, &QTcpServer::newConnection, this, [this] {
            // Takes every waiting connection, since one newConnection signal may stand for
            // several.
            while (QTcpSocket *s = m_serwer.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // Buffers each socket's bytes until the blank line that ends a head, so a head
                    // split over several reads is joined; bytes after it stay for the next request
                    // on that socket.
                    m_bufory[s] += s->readAll();
                    const int koniec = m_bufory[s].indexOf("\r\n\r\n");
                    if (koniec < 0)
                        return;
                    zadania << m_bufory[s].left(koniec);
                    m_bufory[s].remove(0, koniec + 4);
                    // The request is recorded, but the socket is left open without an answer, so
                    // the client keeps waiting.
                    if (m_strona.isEmpty())
                        return; // a page that never comes
                    // Content-Length and Connection: close tell the client where the page ends,
                    // and the socket is closed once the page has been written.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                             + QByteArray::number(m_strona.size()) + "\r\nConnection: close\r\n\r\n" + m_strona);
                    s->disconnectFromHost();
                });
            }
        });
        // Points the update address at this server; the destructor sets an empty URL so no later
        // test is sent here after the server is gone.
        Adresy_Producenta::Ustaw_Serwer_Aktualizacji(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_serwer.serverPort())));
    }
    ~Serwer() override { Adresy_Producenta::Ustaw_Serwer_Aktualizacji(QUrl()); }
    QList<QByteArray> zadania;

    // How many requests asked for a path starting with this one.
    int Ile(const QByteArray &sciezka) const
    {
        // Matches GET followed by the path as a prefix, so queries still count: Ile("/tick")
        // counts /tick?0, /tick?1 and so on.
        return int(std::count_if(zadania.begin(), zadania.end(),
                                 [&](const QByteArray &z) { return z.startsWith("GET " + sciezka); }));
    }

private:
    QTcpServer m_serwer;
    QByteArray m_strona;
    QHash<QTcpSocket *, QByteArray> m_bufory;
};

// Whether this process holds the web engine, and whether it runs its helper processes.
bool Silnik_Zaladowany()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The engine's core library shows in the memory map only once it has been loaded; where the
    // file cannot be opened, the answer is false.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}
int Procesy_Silnika()
{
    // In /proc/<pid>/stat the name is in parentheses, and after the last ')' the fields are state
    // and then parent pid. Field 1 is therefore compared with this process's id, which counts only
    // helper processes started by this test. Folders that are not processes have no stat file and
    // are skipped.
    int n = 0;
    const QByteArray ja = QByteArray::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> pola = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (s.contains("(QtWebEngineProc") && pola.size() > 1 && pola[1] == ja)
            ++n;
    }
    return n;
}

// The main window; page 5 is opened from the Info menu and the runner acts on it.
struct Stanowisko
{
    // The fixture is built from the slot's ini, then the opener is replaced so every URL the
    // program would open in the browser is recorded in otwarte.
    explicit Stanowisko(int slot) : f(Ini(slot))
    {
        setAddressOpener([this](const QUrl &u) { otwarte << u; });
    }
    ~Stanowisko()
    {
        // Both hooks capture objects of this test, so they are cleared in the destructor body,
        // which runs before the members are destroyed.
        setAddressOpener({});
        TForm_Panel_Edycji::setModalRunner({});
    }
    void otworzStrone5(std::function<void(TForm_Panel_Edycji &, Strona_Sprawdzenia_Wersji &)> akcja)
    {
        // The runner hands page 5 of the opened panel to the callback, so all of the callback's
        // checks run while the panel is open.
        TForm_Panel_Edycji::setModalRunner([akcja](TForm_Panel_Edycji &p) { akcja(p, *p.Strona_5()); });
        w.Sprwersj2->trigger();
    }
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    QList<QUrl> otwarte;
};
} // namespace

class tst_sprawdzenie_wersji : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noWebEngineAfterStartUp();
    void obstacle_data();
    void obstacle();
    void withoutTheModuleThePageNamesTheAddress();
    void rootWithoutSandboxSaysSoInOneLine();
    void requestCarriesOnlyPathAndQuery_data();
    void requestCarriesOnlyPathAndQuery();
    void okBlanksTheViewBeforeClosing();
    void localNetwork_data();
    void localNetwork();
    void pageCannotReachTheLocalNetwork();
    void pageLeavingGoesToTheBrowserOnAClick_data();
    void pageLeavingGoesToTheBrowserOnAClick();
    void nothingWrittenUnderHome();

private:
    // Temporary home for the whole run; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dom;
};

void tst_sprawdzenie_wersji::initTestCase()
{
    Strona_Sprawdzenia_Wersji::setModuleFile(QStringLiteral(VEZO_WWW_MODULE));
    // The user's home and folders as the engine would find them, empty, to see what it
    // leaves there.
    QVERIFY(m_dom.isValid());
    // The engine takes its cache and profile folders from HOME and the XDG variables. With the XDG
    // ones removed, those folders fall back under this empty home.
    qputenv("HOME", m_dom.path().toLocal8Bit());
    for (const char *z : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        qunsetenv(z);
}

void tst_sprawdzenie_wersji::noWebEngineAfterStartUp()
{
    Stanowisko s(1);
    // Starts as a user would, splash ended and window shown. Then neither the engine library, a
    // helper process nor a web view may exist yet.
    s.f.endSplash();
    s.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.w));
    QVERIFY(!Silnik_Zaladowany());
    QCOMPARE(Procesy_Silnika(), 0);
    QVERIFY(!s.w.findChild<QWidget *>(QStringLiteral("WebBrowser1")));
    QVERIFY(!s.w.Form_Panel_Edycji()->Strona_5()->WebBrowser1());
}

void tst_sprawdzenie_wersji::obstacle_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("disable");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("przeszkoda");
    // Rows give root, the sandbox variable, the flags string and whether there is an obstacle.
    // Only root with the sandbox on is one: the value 1 or a whole --no-sandbox flag removes it,
    // while 0 or a flag that merely begins with --no-sandbox does not.
    QTest::newRow("user") << false << QByteArray() << QByteArray() << false;
    QTest::newRow("root") << true << QByteArray() << QByteArray() << true;
    QTest::newRow("root, sandbox off") << true << QByteArray("1") << QByteArray() << false;
    QTest::newRow("root, sandbox 0") << true << QByteArray("0") << QByteArray() << true;
    QTest::newRow("root, --no-sandbox") << true << QByteArray() << QByteArray("--foo --no-sandbox") << false;
    QTest::newRow("root, other flag") << true << QByteArray() << QByteArray("--no-sandboxes") << true;
}

void tst_sprawdzenie_wersji::obstacle()
{
    QFETCH(bool, root);
    QFETCH(QByteArray, disable);
    QFETCH(QByteArray, flags);
    QFETCH(bool, przeszkoda);
    using P = Strona_Sprawdzenia_Wersji::Przeszkoda;
    QCOMPARE(Strona_Sprawdzenia_Wersji::Przeszkoda_Uzytkownika(root, disable, flags),
             przeszkoda ? P::Root_Bez_Piaskownicy : P::Brak);
}

void tst_sprawdzenie_wersji::rootWithoutSandboxSaysSoInOneLine()
{
    // The obstacle exists only as root with the sandbox on, so the test skips in any other
    // setting; the page then shows one label instead of a view, and the engine is never loaded.
    if (geteuid() != 0)
        QSKIP("runs only as root");
    if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        QSKIP("the sandbox is turned off in this environment");
    Stanowisko s(0);
    s.otworzStrone5([&](TForm_Panel_Edycji &, Strona_Sprawdzenia_Wersji &strona) {
        QVERIFY(!strona.WebBrowser1());
        QVERIFY(strona.Label_Bez_Strony->isVisible());
        QVERIFY(strona.Label_Bez_Strony->text().contains(QStringLiteral("root")));
        // The label holds rich text, so each & of the address appears as &amp;.
        QVERIFY(strona.Label_Bez_Strony->text().contains(
            QStringLiteral("/update/chkupdate.php?ver_nmb=23&amp;prog=VEZO&amp;lang=pl")));
    });
    QVERIFY(!Silnik_Zaladowany());
}

void tst_sprawdzenie_wersji::requestCarriesOnlyPathAndQuery_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("lang");
    QTest::newRow("Polish") << 0 << QByteArray("pl");
    QTest::newRow("English") << 1 << QByteArray("en");
    // A language with no page of its own falls back to en, as the Slovak row shows.
    QTest::newRow("Slovak") << 5 << QByteArray("en");
}

void tst_sprawdzenie_wersji::requestCarriesOnlyPathAndQuery()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, lang);
    // As root the engine runs only with its sandbox turned off by the user; this test does so.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The server answers with a small page. Under root, the lines above have already turned the
    // sandbox off so that the page is requested at all.
    Serwer serwer("<html><head><title>Update</title></head><body>VEZO 2.3 is current.</body></html>");
    Stanowisko s(slot);
    s.otworzStrone5([&](TForm_Panel_Edycji &panel, Strona_Sprawdzenia_Wersji &strona) {
        QVERIFY(strona.WebBrowser1());
        QVERIFY(panel.GroupBox5->isVisible());
        QVERIFY(!panel.GroupBox1->isVisible());
        // The wait runs inside the callback, up to 30 s, because the panel is open only while the
        // callback runs.
        QTRY_VERIFY_WITH_TIMEOUT(!serwer.zadania.isEmpty(), 30000);
    });
    // Exactly one request may reach the server while the page is shown.
    QCOMPARE(serwer.zadania.size(), 1);
    const QList<QByteArray> linie = serwer.zadania[0].split('\n');
    // The request line carries only the path and a query of ver_nmb, prog and the language taken
    // from the slot.
    QCOMPARE(linie[0].trimmed(), "GET /update/chkupdate.php?ver_nmb=23&prog=VEZO&lang=" + lang + " HTTP/1.1");
    // Nothing of the program's own in the headers: no cookie, no referrer, no name of ours.
    for (const QByteArray &l : linie.mid(1)) {
        const QByteArray naglowek = l.trimmed().toLower();
        QVERIFY2(!naglowek.startsWith("cookie") && !naglowek.startsWith("referer"), naglowek.constData());
        // Header lines were lowered first, so any spelling of these words is caught.
        QVERIFY2(!naglowek.contains("vezo") && !naglowek.contains("zyr"), naglowek.constData());
    }
    // Loading the page by itself must not pass any address to the opener.
    QVERIFY(s.otwarte.isEmpty());
}

void tst_sprawdzenie_wersji::okBlanksTheViewBeforeClosing()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The request arrives but is never answered, so the view is still loading when the button is
    // clicked.
    Serwer serwer{QByteArray()}; // a slow page: the answer never comes
    Stanowisko s(1);
    QUrl przyZamknieciu;
    bool zamkniete = false;
    s.otworzStrone5([&](TForm_Panel_Edycji &panel, Strona_Sprawdzenia_Wersji &strona) {
        QTRY_VERIFY_WITH_TIMEOUT(!serwer.zadania.isEmpty(), 30000);
        QVERIFY(strona.WebBrowser1());
        // finished is emitted as the dialog closes, so the address read there is the view's state
        // at that moment, and it must already be about:blank.
        QObject::connect(&panel, &QDialog::finished, &panel,
                         [&] { przyZamknieciu = strona.WebBrowser1()->Adres(); });
        QTest::mouseClick(strona.Button_sprawdz_wersje, Qt::LeftButton);
        // The panel must be hidden right after the click on Button_sprawdz_wersje, even though the
        // page never finished loading.
        zamkniete = !panel.isVisible();
    });
    QVERIFY(zamkniete);
    QCOMPARE(przyZamknieciu, QUrl(QStringLiteral("about:blank")));
}

void tst_sprawdzenie_wersji::withoutTheModuleThePageNamesTheAddress()
{
    // The package vezo alone, without vezo-www: the page offers the address as a link.
    Strona_Sprawdzenia_Wersji::setModuleFile(m_dom.filePath(QStringLiteral("no-such-folder/vezo_www.so")));
    // A module path under a folder that does not exist makes loading it fail. The sandbox variable
    // is set only if it was unset, and removed only in that case, so the environment the test was
    // given is left as it was. The real module path is restored before any check below can end the
    // slot early.
    const bool bezPiaskownicy = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    if (geteuid() == 0 && !bezPiaskownicy)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // so that the missing module is what shows
    Stanowisko s(1);
    QString linia;
    bool widoczna = false;
    s.otworzStrone5([&](TForm_Panel_Edycji &, Strona_Sprawdzenia_Wersji &strona) {
        QVERIFY(!strona.WebBrowser1());
        widoczna = strona.Label_Bez_Strony->isVisible();
        linia = strona.Label_Bez_Strony->text();
    });
    Strona_Sprawdzenia_Wersji::setModuleFile(QStringLiteral(VEZO_WWW_MODULE));
    if (!bezPiaskownicy)
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    QVERIFY(widoczna);
    // Slot 1 gives lang=en; the text is compared whole, with the escaped address both in href and
    // as the visible link.
    const QString adres = QStringLiteral("http://www.example.com/update/chkupdate.php?ver_nmb=23&amp;prog=VEZO&amp;lang=en");
    QCOMPARE(linia, QStringLiteral("The update page cannot be shown here: the web view component (package vezo-www) is not "
                                   "installed. Open it in your browser: <a href=\"%1\">%1</a>").arg(adres));
    // A failed module load must not leave the engine library loaded either.
    QVERIFY(!Silnik_Zaladowany());
}

void tst_sprawdzenie_wersji::localNetwork_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("lokalny");
    // clang-format off
    QTest::newRow("loopback")              << "127.0.0.1" << true;
    QTest::newRow("loopback, end of /8")   << "127.255.255.254" << true;
    QTest::newRow("localhost")             << "localhost" << true;
    QTest::newRow("localhost, dot at end") << "LOCALHOST." << true;
    QTest::newRow("a name under localhost") << "printer.localhost" << true;
    QTest::newRow("IPv6 loopback")         << "[::1]" << true;
    QTest::newRow("0.0.0.0")               << "0.0.0.0" << true;
    QTest::newRow("10/8")                  << "10.20.30.40" << true;
    QTest::newRow("172.16/12, first")      << "172.16.0.1" << true;
    QTest::newRow("172.16/12, last")       << "172.31.255.255" << true;
    QTest::newRow("172.32, outside")       << "172.32.0.1" << false;
    QTest::newRow("172.15, outside")       << "172.15.255.255" << false;
    QTest::newRow("192.168/16")            << "192.168.1.1" << true;
    QTest::newRow("192.169, outside")      << "192.169.0.1" << false;
    QTest::newRow("link-local")            << "169.254.169.254" << true;
    QTest::newRow("IPv6 link-local")       << "fe80::1" << true;
    QTest::newRow("IPv6 unique-local")     << "fd12:3456::1" << true;
    QTest::newRow("IPv4 in IPv6")          << "::ffff:192.168.0.1" << true;
    QTest::newRow("public IPv4")           << "93.184.216.34" << false;
    QTest::newRow("public IPv6")           << "2001:db8::1" << false;
    QTest::newRow("a name")                << "www.example.com" << false;
    // A name is not read as an address even when it begins like one, while upper case or a final
    // dot still counts as localhost.
    QTest::newRow("a name like an address") << "10.0.0.1.example.com" << false;
    // clang-format on
}

// Which hosts the update page may not reach.
void tst_sprawdzenie_wersji::localNetwork()
{
    QFETCH(QString, host);
    QFETCH(bool, lokalny);
    QCOMPARE(Siec_Lokalna(host), lokalny);
}

// The page's script asks this computer for another port and another loopback address: no
// connection comes, while its own server answers.
void tst_sprawdzenie_wersji::pageCannotReachTheLocalNetwork()
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A second loopback server plays a local service. It counts connections and answers with a
    // permissive CORS header, so any request that got through would be counted.
    QTcpServer usluga; // a local service the page must not reach
    QVERIFY(usluga.listen(QHostAddress::LocalHost));
    int polaczenia = 0;
    connect(&usluga, &QTcpServer::newConnection, &usluga, [&] {
        while (QTcpSocket *k = usluga.nextPendingConnection()) {
            ++polaczenia;
            k->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nAccess-Control-Allow-Origin: *\r\n\r\nok");
            k->disconnectFromHost();
        }
    });
    const QByteArray port = QByteArray::number(usluga.serverPort());
    Serwer serwer("<html><body><script>"
                  "const proby = ['http://127.0.0.1:" + port + "/a', 'http://localhost:" + port + "/b',"
                  "               'http://127.0.0.2:" + port + "/c'];"
                  "Promise.allSettled(proby.map(a => fetch(a, {mode: 'no-cors'})))"
                  "  .then(() => fetch('/done', {mode: 'no-cors'}));"
                  "</script><img src='http://127.0.0.1:" + port + "/img'></body></html>");
    Stanowisko s(1);
    s.otworzStrone5([&](TForm_Panel_Edycji &, Strona_Sprawdzenia_Wersji &) {
        QTRY_VERIFY_WITH_TIMEOUT(serwer.Ile("/done") > 0, 30000);
    });
    // No attempt may have reached the service, and nothing may have been passed to the opener.
    QCOMPARE(polaczenia, 0);
    QVERIFY(s.otwarte.isEmpty());
}

void tst_sprawdzenie_wersji::pageLeavingGoesToTheBrowserOnAClick_data()
{
    QTest::addColumn<QByteArray>("strona");
    QTest::addColumn<bool>("klik");
    QTest::addColumn<QList<QUrl>>("otwarte");

    // A link over the whole page; its click also starts a script that tries two more.
    const QByteArray link = "<html><body style='margin:0'>"
                            "<a id='l' href='http://www.example.org/download' style='display:block;height:100vh'"
                            " onclick=\"fetch('/clicked'); setTimeout(function(){ location.href = 'http://www.example.org/second';"
                            " window.open('http://www.example.org/third');"
                            " setTimeout(function(){ fetch('/after'); }, 300); }, 0);\">Download</a>"
                            "<script>onload = function(){ fetch('/loaded'); };</script></body></html>";
    // A script that sends the page elsewhere, again and again, with no click.
    const QByteArray skrypt = "<html><body><script>"
                              "var n = 0; setInterval(function(){"
                              " location.href = (n % 2) ? 'file:///etc/hostname' : 'http://www.example.org/elsewhere';"
                              " window.open('http://www.example.org/popup');"
                              " fetch('/tick?' + n++); }, 20);"
                              "onload = function(){ fetch('/loaded'); };"
                              "</script></body></html>";
    // The script row moves the page every 20 ms, between a file URL and another site, and opens
    // pop-ups, all without a user gesture; none of it may reach the opener. The link row expects
    // only the clicked link, though its handler also tries a second navigation and a pop-up.
    QTest::newRow("a script, no click") << skrypt << false << QList<QUrl>{};
    QTest::newRow("a link clicked") << link << true << QList<QUrl>{QUrl(QStringLiteral("http://www.example.org/download"))};
}

// An address other than the update page goes to the system's browser only on a click of
// the user's, once for each click; the view stays on the update page.
void tst_sprawdzenie_wersji::pageLeavingGoesToTheBrowserOnAClick()
{
    QFETCH(QByteArray, strona);
    QFETCH(bool, klik);
    QFETCH(QList<QUrl>, otwarte);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Serwer serwer(strona);
    Stanowisko s(0);
    s.otworzStrone5([&](TForm_Panel_Edycji &, Strona_Sprawdzenia_Wersji &strona) {
        QTRY_VERIFY_WITH_TIMEOUT(serwer.Ile("/loaded") > 0, 30000);
        QWidget *widok = strona.WebBrowser1()->Widget();
        if (klik) {
            // The engine takes input only once it has drawn the page: a click that comes
            // before that never reaches the page, which then says nothing of it.
            QWidget *cel = widok->focusProxy() ? widok->focusProxy() : widok;
            // Clicks are repeated, up to ten, each followed by up to 3 s of waiting for /clicked;
            // the count of 1 below then shows that only one click reached the page.
            bool doszedl = false;
            for (int i = 0; i < 10 && !doszedl; ++i) {
                QTest::mouseClick(cel, Qt::LeftButton, {}, cel->rect().center());
                doszedl = QTest::qWaitFor([&] { return serwer.Ile("/clicked") > 0; }, 3000);
            }
            QCOMPARE(serwer.Ile("/clicked"), 1);
            // The page fetches /after 300 ms after its own navigation and window.open, so when
            // /after arrives, both attempts have already been made.
            QTRY_VERIFY_WITH_TIMEOUT(serwer.Ile("/after") > 0, 30000);
        } else {
            // Ten ticks mean ten rounds of navigation and pop-up attempts have run.
            QTRY_VERIFY_WITH_TIMEOUT(serwer.Ile("/tick") >= 10, 30000);
        }
        // Whatever the page tried, the view must still show a path under /update/.
        QVERIFY(strona.WebBrowser1()->Adres().path().startsWith(QStringLiteral("/update/")));
    });
    // Only the clicked link reaches the opener, and only once; the script's other addresses do
    // not.
    QCOMPARE(s.otwarte, otwarte);
    // One request for the update page means the view never loaded it again.
    QCOMPARE(serwer.Ile("/update/"), 1);
}

// Every showing above ran with an empty home: the engine left nothing there (no cache, no
// shader cache, no profile).
void tst_sprawdzenie_wersji::nothingWrittenUnderHome()
{
    // QtTest runs slots in the order they are declared, so this one follows every test that showed
    // the page; hidden entries are included, so dot folders are listed too.
    QStringList pliki;
    for (QDirIterator it(m_dom.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        pliki << it.next();
    QVERIFY2(pliki.isEmpty(), qPrintable(pliki.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_sprawdzenie_wersji)
#include "tst_sprawdzenie_wersji.moc"
