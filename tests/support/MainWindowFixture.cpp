#include "support/MainWindowFixture.h"
#include "link/Pracownik_Kabla.h"
#include "model/PlikIni.h"
#include <QFile>
#include <QPointer>
#include <atomic>
#include <memory>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

MainWindowFixture::MainWindowFixture(const QByteArray &iniText, bool cableIn)
{
    Ustaw_Folder_INI(iniDir.path());
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    if (!iniText.isEmpty()) {
        QFile f(iniDir.filePath(QStringLiteral("vezo.ini")));
        if (f.open(QIODevice::WriteOnly))
            f.write(iniText);
    }
    unit.setVersion(0x28);
    if (!cableIn)
        unit.unplug();
    window = std::make_unique<TForm_Main>([this] {
        return TForm_Main::Kabel{&gate, &clock, [this] { return cableReason; }, {}, {}};
    });
    // The monitor's timer stays on as the window sets it, but never comes due in a test.
    window->Timer_USB->setInterval(24 * 3600 * 1000);
}

MainWindowFixture::~MainWindowFixture()
{
    // The closing question is not part of tearing a test down.
    messages.answerQuestions(6);
    window.reset();
    Ustaw_Folder_INI(QString());
    qunsetenv("XDG_DATA_HOME");
}

namespace {
bool waitForTick(TForm_Main &w)
{
    return QTest::qWaitFor([&] { return !w.Tik_Trwa(); }, 30000);
}
} // namespace

void MainWindowFixture::endSplash()
{
    window->Timer_SplashTimer();
    QVERIFY(waitForTick(*window));
}

void MainWindowFixture::tick()
{
    QVERIFY(waitForTick(*window));
    window->Timer_USBTimer();
    QVERIFY(waitForTick(*window));
}

bool MainWindowFixture::waitForEnd()
{
    if (window->Blokada_Wlaczona) {
        QSignalSpy end(window.get(), &TForm_Main::Bieg_Zakonczony);
        if (!end.wait(30000) && window->Blokada_Wlaczona)
            return false;
    }
    // Then whatever else was asked of the cable (an RTS button) has been done and shown:
    // the cable's thread takes its work in order, and so does the window its signals.
    Pracownik_Kabla *kabel = window->Pracownik();
    if (!kabel)
        return true;
    auto done = std::make_shared<std::atomic<bool>>(false);
    QPointer<TForm_Main> w(window.get());
    kabel->Zlec([w, done] {
        QMetaObject::invokeMethod(w, [done] { *done = true; }, Qt::QueuedConnection);
    });
    return QTest::qWaitFor([&] { return done->load(); }, 30000);
}
