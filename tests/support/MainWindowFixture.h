#pragma once
#include "link/SimFtdi.h"
#include "link/SimulatedUnit.h"
#include "support/BramkaFtdi.h"
#include "support/MessageRecorder.h"
#include "ui/Unit_Main.h"
#include <QTemporaryDir>
#include <memory>

// The real main window against the in-process simulated unit, with its INI file in a
// folder of its own and every message box answered by the recorder. The monitor ticks
// only when the test says (tick, endSplash), so that the unit sees no other traffic.
struct MainWindowFixture
{
    // iniText: the contents of vezo.ini before start-up; empty for no file.
    explicit MainWindowFixture(const QByteArray &iniText = QByteArray(), bool cableIn = true);
    ~MainWindowFixture();

    // Runs the end of the splash: Timer_USB starts and ticks once; returns once the
    // tick has been shown.
    void endSplash();
    // One monitor tick, shown.
    void tick();
    // Waits until the run or send under way has ended and the window is unlocked (on
    // the window's own signal, the event loop running), and until all else asked of the
    // cable has been shown; false when that did not happen in 30 s.
    [[nodiscard]] bool waitForEnd();

    QTemporaryDir iniDir;
    // The user's data folder (XDG_DATA_HOME): backups go to backupsDir().
    QTemporaryDir dataDir;
    QString backupsDir() const { return dataDir.filePath(QStringLiteral("vezo/backups")); }
    SimulatedUnit unit;
    VirtualClock clock;
    SimFtdi api{unit, clock};
    // The window's cable goes through this gate to `api`.
    BramkaFtdi gate{api};
    MessageRecorder messages;
    // What the cable says when it cannot be opened (a port the user may not open).
    QString cableReason;
    std::unique_ptr<TForm_Main> window;
};
