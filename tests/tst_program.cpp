// The desktop program as it starts: options that only print need no display, a trace
// file that cannot be created is said as such, and the window fits every language.
#include "lang/Teksty_WJ.h"
#include "link/LinkOptions.h"
#include "model/PlikIni.h"
#include "support/MainWindowFixture.h"
#include "support/MessageRecorder.h"
#include "ui/Powiazanie_Kabla.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QtTest>

class tst_program : public QObject
{
    Q_OBJECT
private slots:
    void printsWithoutDisplay_data();
    void printsWithoutDisplay();
    void traceFileThatCannotBeCreated();
    void captionsFitEveryLanguage_data();
    void captionsFitEveryLanguage();
};

void tst_program::printsWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: unset
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");  // on stdout for status 0, else the whole of stderr

    // The usage line follows every error message on stderr.
    const QString usage = QStringLiteral("\nUsage: vezo [options] [FILE.qor]\n");
    // clang-format off
    QTest::newRow("--help") << QStringList{"--help"} << "xcb" << 0 << "--link <auto|d2xx|serial|sim>";
    // -h still prints help when it comes after another valid option.
    QTest::newRow("-h with other options") << QStringList{"--link=sim", "-h"} << "xcb" << 0 << "--trace <FILE>";
    QTest::newRow("--version") << QStringList{"--version"} << "xcb" << 0 << "vezo 2.3";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "xcb" << 2 << "vezo: Unknown option 'bogus'." + usage;
    QTest::newRow("unknown option, no platform") << QStringList{"--bogus"} << "" << 2 << "vezo: Unknown option 'bogus'." + usage;
    QTest::newRow("option without its value") << QStringList{"--port"} << "" << 2 << "vezo: Missing value after '--port'." + usage;
    QTest::newRow("wrong value") << QStringList{"--link=usb"} << "" << 2 << "vezo: --link: usb is none of auto, d2xx, serial, sim" + usage;
    QTest::newRow("two files") << QStringList{"a.qor", "b.qor"} << "" << 2 << "vezo: one settings file at a time" + usage;
    // The toolkit's -platform and its value are passed over, so only --bogus is reported.
    QTest::newRow("toolkit's option, then a wrong one") << QStringList{"-platform", "xcb", "--bogus"} << "" << 2 << "vezo: Unknown option 'bogus'." + usage;
    // clang-format on
}

// No display at all, and the platform plugin that needs one or none named: the program
// prints and ends with 0, or with 2 for a wrong option, instead of aborting.
void tst_program::printsWithoutDisplay()
{
    QFETCH(QStringList, args);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QProcess p;
    // Display variables are removed so that no display server is reachable. With xcb named, the
    // program has to print before it needs a display, or it would abort.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.isEmpty())
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VEZO_APP_PATH), args);
    // The 30-second limit catches a program that hangs instead of ending.
    QVERIFY(p.waitForFinished(30000));
    // An abort would show as CrashExit, not as a wrong exit code.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitCode(), status);
    // Success only needs the text somewhere in stdout. An error must match the whole of stderr
    // exactly and leave stdout empty.
    if (status == 0) {
        QVERIFY2(out.contains(printed), qPrintable(err));
    } else {
        QCOMPARE(err, printed);
        QVERIFY(out.isEmpty());
    }
}

// The window names the file and the reason, not the driver, and does not start.
void tst_program::traceFileThatCannotBeCreated()
{
    QTemporaryDir dir;
    // The INI folder points into the temporary directory, and it is reset at the end so later
    // tests do not use a folder that is gone.
    Ustaw_Folder_INI(dir.path());
    MessageRecorder messages;
    LinkOptions options;
    options.kind = LinkKind::Sim;
    // The folder does not exist, so the trace file cannot be created.
    options.trace = dir.filePath(QStringLiteral("no-such-folder/trace.txt"));
    std::unique_ptr<LinkBackend> backend;
    // The window binds the cable through this factory, and the backend it makes lives in this
    // function.
    TForm_Main w([&] { return Powiaz_Kabel(options, backend); });
    // A failed start-up must also leave the USB timer stopped.
    QVERIFY(!w.startedUp());
    QVERIFY(!w.Timer_USB->isActive());
    QCOMPARE(messages.messages().size(), 1);
    const MessageRecorder::Message &m = messages.messages().first();
    QVERIFY2(m.text.contains(options.trace), qPrintable(m.text));
    QVERIFY(m.text.startsWith(QStringLiteral("The trace file cannot be created: ")));
    QVERIFY(!m.text.contains(WJ(751)));
    QCOMPARE(m.flags, 0x10);
    Ustaw_Folder_INI(QString());
}

void tst_program::captionsFitEveryLanguage_data()
{
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("switchTo"); // -1: no switch
    // The slot numbers go by the row names: 1 English, 0 Polish, 5 Slovak.
    QTest::newRow("English, then Polish") << 1 << 0;
    QTest::newRow("Polish, then English") << 0 << 1;
    QTest::newRow("Polish") << 0 << -1;
    QTest::newRow("Slovak from the INI file") << 5 << -1;
}

// Every caption of the window gets the width its text needs.
void tst_program::captionsFitEveryLanguage()
{
    QFETCH(int, startSlot);
    QFETCH(int, switchTo);
    // The starting language comes from the INI text given to the fixture.
    MainWindowFixture f(QByteArray("[VEZO]\nJezyk=") + QByteArray::number(startSlot) + '\n');
    TForm_Main &w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (switchTo >= 0)
        w.Jezyk[switchTo]->trigger();
    QCOMPARE(Nr_Jezyka, switchTo >= 0 ? switchTo : startSlot);
    // Lets the layout settle after a language switch before widths are measured.
    QCoreApplication::processEvents();

    QStringList cut;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        // Hidden widgets are skipped, since their width says nothing about what is shown.
        if (!c->isVisibleTo(&w))
            continue;
        QString text;
        // Word-wrapping labels are skipped because their text can fold onto more lines instead of
        // needing width.
        if (auto *l = qobject_cast<QLabel *>(c); l && !l->wordWrap())
            text = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            text = g->title();
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            text = b->text();
        if (text.trimmed().isEmpty())
            continue;
        // A widget narrower than its minimum size hint counts as cut and is recorded as name,
        // text, width and hint, e.g. "…: 80 < 95".
        if (c->width() < c->minimumSizeHint().width())
            cut << QStringLiteral("%1 \"%2\": %3 < %4")
                       .arg(c->objectName(), text)
                       .arg(c->width())
                       .arg(c->minimumSizeHint().width());
    }
    // Every cut caption is printed on failure, not just the first.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_program)
#include "tst_program.moc"
