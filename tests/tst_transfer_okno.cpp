// Reading and writing the unit from the real window against the in-process simulated
// unit: messages, image, editors and the orderly end of every path.
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "support/MainWindowFixture.h"

#include "model/Plik_Ustawien.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {
enum Fault { None, Silent, NeedsRts, NoCable, OpenFails, SilentFromBlock, UnplugAtFrame };

const QString CRLF = QStringLiteral("\r\n");

QString msg(std::initializer_list<int> parts)
{
    QStringList t;
    for (int p : parts)
        t << WJ(p);
    return t.join(CRLF);
}

// The frames the unit gets: the read of block n (a read, a backup pass, the check after a
// write), and the header of its write.
QByteArray frame3(int a, int b, int c)
{
    QByteArray f;
    f.append(char(a)).append(char(b)).append(char(c));
    return f;
}
QByteArray readFrame(int n) { return frame3(0x55, n, 0x56 + n); }
QByteArray writeHeader(int n) { return frame3(0x56, n, 0x57 + n); }

int countFrames(const SimulatedUnit &unit, const QByteArray &frame)
{
    int n = 0;
    for (const QByteArray &f : unit.frames())
        n += f == frame;
    return n;
}

Dane_Podstawowe unitImage(const SimulatedUnit &unit)
{
    Dane_Podstawowe d;
    for (int i = 0; i < 256; ++i)
        d[i + 1] = unit.image()[size_t(i)];
    return d;
}

QByteArray seededImage()
{
    QByteArray img(256, 0);
    for (int i = 0; i < 256; ++i)
        img[i] = char((i * 37 + 11) % 100); // valid digit pairs everywhere
    return img;
}
} // namespace

class tst_transfer_okno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void scenarios_data();
    void scenarios();
    void failedReadKeepsEditorsAndWriteGathersThem();
    void writeFailureShowsGaugeThenZero();
    void cableRemovedMidRunThenPluggedAgain_data();
    void cableRemovedMidRunThenPluggedAgain();
    void noToTheQuestionWritesNothing();
    void writeBackupAndReadBack_data();
    void writeBackupAndReadBack();
    void backupsMenuItemOpensTheBackupsFolder();
    void lockDisablesEveryListedControl_data();
    void lockDisablesEveryListedControl();
    void clicksDuringAReadChangeNothing_data();
    void clicksDuringAReadChangeNothing();
    void cancelEndsAReadOrABackupPass_data();
    void cancelEndsAReadOrABackupPass();
    void cancelIsDisabledOnceWritingStarts_data();
    void cancelIsDisabledOnceWritingStarts();
    void closingDuringARun_data();
    void closingDuringARun();
};

void tst_transfer_okno::scenarios_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("moved"); // all 32 blocks went through

    const QStringList none;
    const QString question = msg({725, 726});
    QTest::newRow("v3.9 read, empty field") << false << 0x27 << "" << false << int(None) << none << true;
    QTest::newRow("v3.9 write, empty field") << true << 0x27 << "" << false << int(None) << QStringList{question} << true;
    QTest::newRow("v4.0 read, right password") << false << 0x28 << "28461227" << false << int(None) << none << true;
    QTest::newRow("v4.0 write, right password")
        << true << 0x28 << "28461227" << false << int(None) << QStringList{question} << true;
    QTest::newRow("v4.0 read, wrong prefix") << false << 0x28 << "12341227" << false << int(None)
                                             << QStringList{WJ(737)} << false;
    QTest::newRow("v4.0 read, wrong password") << false << 0x28 << "28461228" << false << int(None)
                                               << QStringList{WJ(737)} << false;
    QTest::newRow("v4.0 read, seven characters") << false << 0x28 << "2846122" << false << int(None)
                                                 << QStringList{WJ(737)} << false;
    QTest::newRow("v4.0 write, wrong password") << true << 0x28 << "28460000" << false << int(None)
                                                << QStringList{WJ(730)} << false;
    QTest::newRow("v4.0 read, administrator") << false << 0x28 << "" << true << int(None) << none << true;
    QTest::newRow("v4.0 write, administrator") << true << 0x28 << "1" << true << int(None)
                                               << QStringList{question} << true;
    QTest::newRow("answers after RTS") << false << 0x28 << "28461227" << false << int(NeedsRts) << none << true;
    QTest::newRow("silent, read") << false << 0x28 << "28461227" << false << int(Silent)
                                  << QStringList{WJ(731) + CRLF + CRLF + WJ(742)} << false;
    QTest::newRow("silent, write") << true << 0x28 << "28461227" << false << int(Silent)
                                   << QStringList{WJ(731) + CRLF} << false;
    QTest::newRow("no cable") << false << 0x28 << "28461227" << false << int(NoCable) << QStringList{WJ(733)}
                              << false;
    QTest::newRow("open fails") << true << 0x28 << "28461227" << false << int(OpenFails) << QStringList{WJ(732)}
                                << false;
}

void tst_transfer_okno::scenarios()
{
    QFETCH(bool, write);
    QFETCH(int, version);
    QFETCH(QString, password);
    QFETCH(bool, admin);
    QFETCH(int, fault);
    QFETCH(QStringList, messages);
    QFETCH(bool, moved);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(static_cast<quint8>(version));
    f.unit.setImage(seededImage());
    // The unit's installer password is part of its image.
    QVERIFY(f.unit.setInstallerPassword(QStringLiteral("1227")));
    if (fault == NeedsRts)
        f.unit.faults().needsRtsToggle = true;
    if (fault == NoCable)
        f.unit.unplug();
    f.endSplash();
    if (fault == Silent)
        f.unit.faults().silent = true;
    if (fault == OpenFails)
        f.unit.unplug(); // after a tick that found the cable
    w.Edit_Haslo_Instalatora->setText(password);
    w.Tryb_Admin = admin;
    Ustaw_Kod_Tekstem(w.Zakladka(), 40, QStringLiteral("0404"));
    const bool rtsBefore = w.Stan_Linii_RTS() == Stan_RTS::Ustawiony;

    w.findChild<QAbstractButton *>(write ? "Button_Zapisz_Dane_Podstawowe" : "Button_Odczytaj_Dane_Podstawowe")
        ->click();
    QVERIFY(f.waitForEnd());

    QCOMPARE(f.messages.texts(), messages);
    for (const auto &m : f.messages.messages())
        QCOMPARE(m.caption, QStringLiteral("VEZO v2.3"));

    if (write) {
        // The unit now holds the editors, apartment 40's hand-made code included.
        Dane_Podstawowe sent;
        for (int i = 0; i < 256; ++i)
            sent[i + 1] = f.unit.image()[size_t(i)];
        QCOMPARE(sent.Kod_Lokalu(40) == QStringLiteral("0404"), moved);
    } else {
        const QString expected = Dane_Podstawowe::Para_Cyfr_Tekst(quint8(seededImage()[80]), quint8(seededImage()[81]));
        QCOMPARE(Kod_Tekst(w.Zakladka(), 40) == expected, moved);
    }
    if (fault == NeedsRts)
        QVERIFY((w.Stan_Linii_RTS() == Stan_RTS::Ustawiony) != rtsBefore);

    // The common end, whatever happened.
    QVERIFY(!w.Blokada_Wlaczona);
    QVERIFY(w.Timer_USB->isActive());
    QVERIFY(w.findChild<QGroupBox *>("GroupBox_Zapisz_Odczyt_VORU")->isEnabled());
    QVERIFY(w.findChild<QToolBar *>("ToolBar")->isEnabled());
    QVERIFY(w.Action_Plik_Nowe_ustawienia->isEnabled());
    QCOMPARE(w.Gauge_VORU->value(), 0);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!f.api.isOpen());
}

void tst_transfer_okno::failedReadKeepsEditorsAndWriteGathersThem()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x27);
    f.unit.setImage(seededImage());
    f.endSplash();
    f.unit.faults().silentFromBlock = 17;
    const QString before = Kod_Tekst(w.Zakladka(), 2);
    w.Action_VORU_odczytaj_ustawienia->trigger();
    QVERIFY(f.waitForEnd());
    QCOMPARE(f.messages.texts(), QStringList{msg({735, 736})});
    QCOMPARE(f.messages.messages().first().flags, 0x10);
    for (int i = 1; i <= 136; ++i)
        QCOMPARE(w.Dane()[i], quint8(seededImage()[i - 1]));
    QCOMPARE(w.Dane()[137], quint8(0));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 2), before); // the editors are untouched

    // The following write gathers the editors: what was read is not written back.
    f.unit.faults().silentFromBlock = -1;
    f.messages.clear();
    w.Action_VORU_zapisz_ustawienia->trigger();
    QVERIFY(f.waitForEnd());
    QCOMPARE(f.messages.texts(), QStringList{msg({725, 726})});
    Dane_Podstawowe unit;
    for (int i = 0; i < 256; ++i)
        unit[i + 1] = f.unit.image()[size_t(i)];
    QCOMPARE(unit.Kod_Lokalu(2), before);
    QVERIFY(!w.Blokada_Wlaczona);
}

void tst_transfer_okno::writeFailureShowsGaugeThenZero()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x27);
    f.endSplash();
    f.unit.faults().headersSilentFromBlock = 5;
    QList<int> gauge;
    QList<bool> locked;
    f.messages.onMessage([&] {
        gauge << w.Gauge_VORU->value() << w.Gauge_VORU->maximum();
        locked << w.Blokada_Wlaczona;
    });
    w.Action_VORU_zapisz_ustawienia->trigger();
    QVERIFY(f.waitForEnd());
    QCOMPARE(f.messages.texts(), (QStringList{msg({725, 726}), msg({727, 728, 729})}));
    QCOMPARE(f.messages.messages()[0].flags, 0x34);
    QCOMPARE(f.messages.messages()[1].flags, 0x10);
    QCOMPARE(gauge.mid(2), (QList<int>{4, 32}));
    QCOMPARE(locked, (QList<bool>{true, true}));
    QCOMPARE(w.Gauge_VORU->value(), 0);
    // The closing command went out after the failed block.
    const auto frames = f.unit.frames();
    QCOMPARE(frames.back(), QByteArray("\x22\x01\x24", 3));
}

void tst_transfer_okno::cableRemovedMidRunThenPluggedAgain_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void tst_transfer_okno::cableRemovedMidRunThenPluggedAgain()
{
    QFETCH(bool, write);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x27);
    f.endSplash();
    f.unit.clearRecord();
    // Frame 1 of the run is the version query; block n is frame n + 2 of a read, and its
    // header frame n + 34 of a write, after the 32 frames of the backup.
    f.unit.faults().unplugAtFrame = write ? 44 : 12;
    (write ? w.Action_VORU_zapisz_ustawienia : w.Action_VORU_odczytaj_ustawienia)->trigger();
    QVERIFY(f.waitForEnd());
    const QStringList expected = write ? QStringList{msg({725, 726}), msg({727, 728, 729})}
                                       : QStringList{msg({735, 736})};
    QCOMPARE(f.messages.texts(), expected);
    QVERIFY(!w.Blokada_Wlaczona);
    QVERIFY(w.Timer_USB->isActive());
    f.tick();
    QVERIFY(!w.Monitor()->Polaczenie_USB());

    f.unit.plugIn();
    f.tick();
    QVERIFY(w.Monitor()->Polaczenie_USB());
    f.messages.clear();
    (write ? w.Action_VORU_zapisz_ustawienia : w.Action_VORU_odczytaj_ustawienia)->trigger();
    QVERIFY(f.waitForEnd());
    QCOMPARE(f.messages.texts(), write ? QStringList{msg({725, 726})} : QStringList{});
}

// The question comes after the password and the read of the unit's image: No then
// sends nothing more, and writes nothing.
void tst_transfer_okno::noToTheQuestionWritesNothing()
{
    MainWindowFixture f;
    f.unit.setVersion(0x28);
    f.unit.setImage(seededImage());
    QVERIFY(f.unit.setInstallerPassword(QStringLiteral("1227")));
    const QByteArray before = f.unit.imageBytes();
    f.endSplash();
    f.window->Edit_Haslo_Instalatora->setText(QStringLiteral("28461227"));
    f.unit.clearRecord();
    f.messages.answerQuestions(7);
    f.window->Action_VORU_zapisz_ustawienia->trigger();
    QVERIFY(f.waitForEnd());
    QCOMPARE(f.messages.texts(), QStringList{msg({725, 726})});
    const auto frames = f.unit.frames();
    QCOMPARE(int(frames.size()), 1 + 1 + 32);
    QCOMPARE(frames.front(), QByteArray("\x1F\x01\x21", 3));
    QCOMPARE(frames[1], QByteArray("\x55\x7D\xD3", 3)); // the installer password
    for (int n = 0; n < 32; ++n)
        QCOMPARE(frames[size_t(2 + n)], readFrame(n));
    QCOMPARE(f.unit.imageBytes(), before);
    QVERIFY(!f.window->Blokada_Wlaczona);
}

void tst_transfer_okno::writeBackupAndReadBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("box");   // the box after the question, in English; %1 the backup
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("line");  // under the gauge
    QTest::newRow("checked") << "" << "" << 0 << "Written and checked. Backup: %1";
    QTest::newRow("block 3 stored otherwise")
        << "store3" << "The settings read back from VEZO differ from those sent in blocks: 3. The write failed.\r\n"
                       "The previous settings of VEZO are in the backup file: %1" << 0x10 << "Backup: %1";
    QTest::newRow("cable pulled during the read-back")
        << "unplug" << "The settings could not be read back from VEZO to check the write. The write is not "
                       "confirmed.\r\nThe previous settings of VEZO are in the backup file: %1" << 0x10 << "Backup: %1";
    QTest::newRow("backups folder cannot be made")
        << "nofolder" << "The backup of the VEZO settings could not be saved (%2: the folder cannot be created). "
                         "Nothing was written to VEZO." << 0x30 << "";
}

// A write saves the unit's settings first, reads its blocks back after, and says so.
void tst_transfer_okno::writeBackupAndReadBack()
{
    QFETCH(QString, fault);
    QFETCH(QString, box);
    QFETCH(int, flags);
    QFETCH(QString, line);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x27);
    f.unit.setImage(seededImage());
    f.endSplash();
    if (fault == QLatin1String("store3"))
        f.unit.faults().storeWrongBlock = 3;
    if (fault == QLatin1String("unplug"))
        f.unit.faults().unplugAtFrame = f.unit.frames().size() + 1 + 32 + 32 + 1;
    if (fault == QLatin1String("nofolder")) {
        QFile blocker(f.dataDir.filePath(QStringLiteral("vezo")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    }
    Ustaw_Kod_Tekstem(w.Zakladka(), 40, QStringLiteral("0404"));

    w.findChild<QAbstractButton *>("Button_Zapisz_Dane_Podstawowe")->click();
    QVERIFY(f.waitForEnd());

    const QStringList backups = QDir(f.backupsDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), fault == QLatin1String("nofolder") ? 0 : 1);
    const QString backup = backups.isEmpty() ? QString() : QDir(f.backupsDir()).filePath(backups.first());
    // The backup comes before the question: a backup that cannot be saved ends the write
    // before it asks.
    QStringList expected;
    if (fault != QLatin1String("nofolder"))
        expected << msg({725, 726});
    if (!box.isEmpty()) {
        QString b = box;
        b.replace(QLatin1String("%2"), f.backupsDir());
        expected << (b.contains(QLatin1String("%1")) ? b.arg(backup) : b);
    }
    QCOMPARE(f.messages.texts(), expected);
    if (!box.isEmpty())
        QCOMPARE(f.messages.messages().last().flags, flags);
    QCOMPARE(w.Label_Wynik_Zapisu->text(), line.isEmpty() ? QString() : line.arg(backup));
    if (!backup.isEmpty()) {
        // The unit's settings as they were before the write, byte for byte.
        const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(backup);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(k.dane.data()), 256), seededImage());
    } else {
        QCOMPARE(f.unit.imageBytes(), seededImage()); // nothing was written
    }
    QVERIFY(!w.Blokada_Wlaczona);
    QVERIFY(!f.api.isOpen());

    // The line follows the language.
    if (!line.isEmpty()) {
        w.Jezyk[0]->trigger();
        QVERIFY(w.Label_Wynik_Zapisu->text().startsWith(fault.isEmpty() ? WJ(791) : WJ(792).left(5)));
        w.Jezyk[1]->trigger();
    }
}

// File > Backups... opens the open dialog in the backups folder; the chosen backup is
// shown as any settings file, but does not become the current file.
void tst_transfer_okno::backupsMenuItemOpensTheBackupsFolder()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x27);
    f.unit.setImage(seededImage());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.endSplash();
    w.Action_VORU_zapisz_ustawienia->trigger();
    QVERIFY(f.waitForEnd());
    const QStringList backups = QDir(f.backupsDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    const QString backup = QDir(f.backupsDir()).filePath(backups.first());

    QString folder;
    TForm_Main::setFileDialogAnswerer([&](bool save, const QString &, const QString &, const QString &start) {
        folder = start;
        return save ? QString() : backup;
    });
    QMenuBar *bar = w.menuBar();
    QMenu *plik = w.findChild<QMenu *>(QStringLiteral("Plik"));
    QVERIFY(plik);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(plik->menuAction()).center());
    QTRY_VERIFY(plik->isVisible());
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(plik);
    QVERIFY(menu);
    const int item = plik->actions().indexOf(w.Action_Plik_Kopie_zapasowe);
    QCOMPARE(menu->child(item)->text(QAccessible::Name), QStringLiteral("Backups..."));
    QTest::mouseClick(plik, Qt::LeftButton, {}, plik->actionGeometry(w.Action_Plik_Kopie_zapasowe).center());
    TForm_Main::setFileDialogAnswerer({});

    QCOMPARE(folder, f.backupsDir());
    // Shown, never made the file a save writes to.
    QVERIFY(w.Nazwa_Pliku_Ustawien.isEmpty());
    QCOMPARE(w.windowTitle(), Tytul_Programu);
    const QString expected = Dane_Podstawowe::Para_Cyfr_Tekst(quint8(seededImage()[80]), quint8(seededImage()[81]));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 40), expected);
}

void tst_transfer_okno::lockDisablesEveryListedControl_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");  // to the overwrite question
    QTest::addColumn<int>("atLeast"); // times the window was looked at during the run
    // Looked at while the question shows and at every step of the gauge: 31 steps in a
    // read, 31 in each of a write's three passes.
    QTest::newRow("write, No to the question") << "Button_Zapisz_Dane_Podstawowe" << 7 << 1;
    QTest::newRow("read") << "Button_Odczytaj_Dane_Podstawowe" << 6 << 31;
    QTest::newRow("write") << "Button_Zapisz_Dane_Podstawowe" << 6 << 1 + 3 * 31;
}

// Every control the lock holds, held by pointer: a renamed or dropped control fails here
// instead of staying unlocked. The File menu and the monitor's timer are held too.
void tst_transfer_okno::lockDisablesEveryListedControl()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(int, atLeast);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x27);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.endSplash();
    QStringList names;
    for (QWidget *c : w.Kontrolki_Blokady())
        names << c->objectName();
    names.sort();
    const QStringList expected{
        "Button_Odczytaj_Dane_Podstawowe", "Button_Zapisz_Dane_Podstawowe", "D1_BitBtn_Generuj_tabele_kodow",
        "D1_BitBtn_Przygotuj_wizytowki", "D1_GroupBox_Krotki_opis", "D1_GroupBox_Modul_we_wy_1",
        "D1_GroupBox_Modul_we_wy_2", "D1_GroupBox_Numery_dodatkowe_1", "D1_GroupBox_Numery_dodatkowe_2",
        "D1_GroupBox_Numery_dodatkowe_3", "D1_GroupBox_Numery_dodatkowe_4", "D1_GroupBox_Parametry_centrali_1",
        "D1_GroupBox_USB_Test_Nasluchiwanie", "D1_GroupBox_USB_Test_Ogolny", "D1_GroupBox_USB_Test_Wysylanie_8_bajtow",
        "D1_GroupBox_USB_Test_Wysylanie_tekstu", "D1_GroupBox_Wejscie_dodatkowe", "D1_StringGrid_Kody_Lokali",
        "D1_StringGrid_Parametry", "D1_StringGrid_Ustawienia_Dzwonienia", "GroupBox_Operacje_Na_Plikach",
        "GroupBox_Zapisz_Odczyt_VORU", "Panel_RTS", "ToolBar"};
    QCOMPARE(names, expected);
    QMenu *plik = w.findChild<QMenu *>(QStringLiteral("Plik"));
    QVERIFY(plik);
    for (QWidget *c : w.Kontrolki_Blokady())
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(plik->menuAction()->isEnabled());

    int seen = 0;
    QStringList unlocked; // what was found running or enabled while the run held the window
    auto look = [&] {
        ++seen;
        QStringList now;
        if (w.Timer_USB->isActive())
            now << QStringLiteral("Timer_USB");
        for (QWidget *c : w.Kontrolki_Blokady())
            if (c->isEnabled())
                now << c->objectName();
        if (plik->menuAction()->isEnabled())
            now << plik->objectName();
        for (const QString &n : now)
            if (!unlocked.contains(n))
                unlocked << n;
    };
    f.messages.onMessage(look);
    connect(w.Gauge_VORU, &QProgressBar::valueChanged, this, look);
    f.messages.answerQuestions(answer);
    auto *start = w.findChild<QAbstractButton *>(button);
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(f.waitForEnd());
    disconnect(w.Gauge_VORU, nullptr, this, nullptr);
    QVERIFY2(seen >= atLeast, qPrintable(QString::number(seen)));
    QCOMPARE(unlocked.join(QLatin1Char(' ')), QString());
    QVERIFY(f.messages.texts().size() <= 1); // the question alone: the run went through

    QVERIFY(w.Timer_USB->isActive());
    for (QWidget *c : w.Kontrolki_Blokady())
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(plik->menuAction()->isEnabled());
    // And the installer can open it again.
    QMenuBar *bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(plik->menuAction()).center());
    QTRY_VERIFY(plik->isVisible());
    QTest::keyClick(plik, Qt::Key_Escape);
    QTRY_VERIFY(!plik->isVisible());
}

namespace {
// The window shown, a v3.9 unit holding the seeded image, apartment 40's code changed by
// hand in the editors.
void prepareHeldRun(MainWindowFixture &f)
{
    f.unit.setVersion(0x27);
    f.unit.setImage(seededImage());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.endSplash();
    Ustaw_Kod_Tekstem(f.window->Zakladka(), 40, QStringLiteral("0404"));
}

// A read or a write started with a click on its button, and held just before the
// `occurrence`-th `frame` goes to the unit.
void startHeldRun(MainWindowFixture &f, bool write, const QByteArray &frame, int occurrence)
{
    f.gate.zatrzymajPrzed(frame, occurrence);
    QTest::mouseClick(f.window->findChild<QPushButton *>(write ? "Button_Zapisz_Dane_Podstawowe"
                                                               : "Button_Odczytaj_Dane_Podstawowe"),
                      Qt::LeftButton);
    QTRY_VERIFY(f.gate.czeka());
}
} // namespace

// The window answers while a run goes on; what the installer clicks on it then is
// dropped, not carried out once the run has ended.
void tst_transfer_okno::clicksDuringAReadChangeNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("an option") << "option";
    QTest::newRow("VODU39") << "VODU39";
    QTest::newRow("Globalne") << "Globalne";
}

void tst_transfer_okno::clicksDuringAReadChangeNothing()
{
    QFETCH(QString, control);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    f.unit.setVersion(0x28);
    f.unit.setImage(seededImage());
    // The unit's installer password is part of its image.
    QVERIFY(f.unit.setInstallerPassword(QStringLiteral("1227")));
    const QByteArray held = f.unit.imageBytes();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.endSplash();
    w.Edit_Haslo_Instalatora->setText(QStringLiteral("28461227"));
    int panels = 0;
    TForm_Panel_Edycji::setModalRunner([&](TForm_Panel_Edycji &) { ++panels; });

    f.gate.zatrzymajPrzed(readFrame(5));
    QTest::mouseClick(w.findChild<QPushButton *>("Button_Odczytaj_Dane_Podstawowe"), Qt::LeftButton);
    QTRY_VERIFY(f.gate.czeka());
    QVERIFY(w.Blokada_Wlaczona);
    QComboBox *option = w.Combo(SettingsTab::Opcja(3));
    if (control == QLatin1String("option")) {
        QTest::mouseClick(option, Qt::LeftButton);
        QTest::keyClick(option, Qt::Key_Down);
        QTest::keyClick(option, Qt::Key_Return);
    } else if (control == QLatin1String("VODU39")) {
        QTest::mouseClick(w.RadioGroup_wersja_modulu->button(0), Qt::LeftButton);
    } else {
        QTest::mouseClick(w.D1_BitBtn_Ustawienia_Dzwonienia_Globalne, Qt::LeftButton);
    }
    f.gate.pusc();
    QVERIFY(f.waitForEnd());
    TForm_Panel_Edycji::setModalRunner({});

    // What the read showed, and nothing else: the unit's image in the editors, v4.0's
    // module version, no dialog, no message.
    Dane_Podstawowe image;
    for (int i = 0; i < 256; ++i)
        image[i + 1] = quint8(held[i]);
    SettingsTab shown;
    shown.D1_Dane_Podstawowe_z_Tablicy_do_StringGridow(image);
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(w.Zakladka().ItemIndex(SettingsTab::Opcja(k)), shown.ItemIndex(SettingsTab::Opcja(k)));
    QCOMPARE(option->currentIndex(), shown.ItemIndex(SettingsTab::Opcja(3)));
    QCOMPARE(w.RadioGroup_wersja_modulu->checkedId(), 1);
    QCOMPARE(panels, 0);
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(f.unit.imageBytes(), held);
    QVERIFY(!w.Blokada_Wlaczona);
    QVERIFY(option->isEnabled());
    QVERIFY(w.RadioGroup_wersja_modulu_Box->isEnabled());
}

void tst_transfer_okno::cancelEndsAReadOrABackupPass_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("line"); // under the gauge, in English
    QTest::newRow("read") << false << "Read cancelled. Nothing was changed.";
    QTest::newRow("backup pass of a write") << true << "Write cancelled before writing. Nothing was written to VEZO.";
}

void tst_transfer_okno::cancelEndsAReadOrABackupPass()
{
    QFETCH(bool, write);
    QFETCH(QString, line);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    prepareHeldRun(f);
    QVERIFY(!w.Button_Przerwij->isEnabled()); // nothing to cancel
    QStringList codes;
    for (int n = 1; n <= 64; ++n)
        codes << Kod_Tekst(w.Zakladka(), n);
    const Dane_Podstawowe before = w.Dane();

    startHeldRun(f, write, readFrame(5), 1);
    QVERIFY(w.Button_Przerwij->isEnabled());
    QTest::mouseClick(w.Button_Przerwij, Qt::LeftButton);
    QVERIFY(!w.Button_Przerwij->isEnabled());
    f.gate.pusc();
    QVERIFY(f.waitForEnd());

    // The block under way was the last: nothing more asked, nothing written, no backup.
    QCOMPARE(countFrames(f.unit, readFrame(6)), 0);
    for (int n = 0; n < 32; ++n)
        QCOMPARE(countFrames(f.unit, writeHeader(n)), 0);
    QCOMPARE(countFrames(f.unit, QByteArray("\x22\x01\x24", 3)), 0);
    QCOMPARE(f.unit.imageBytes(), seededImage());
    QVERIFY(QDir(f.backupsDir()).entryList(QDir::Files).isEmpty());
    QVERIFY(w.Dane() == before);
    QStringList after;
    for (int n = 1; n <= 64; ++n)
        after << Kod_Tekst(w.Zakladka(), n);
    QCOMPARE(after, codes);
    // A write asks its question only after the backup pass.
    QCOMPARE(f.messages.texts(), QStringList());
    QCOMPARE(w.Label_Wynik_Zapisu->text(), line);

    QVERIFY(!w.Blokada_Wlaczona);
    QVERIFY(w.Timer_USB->isActive());
    for (QWidget *c : w.Kontrolki_Blokady())
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QCOMPARE(w.Gauge_VORU->value(), 0);
    QVERIFY(!w.Button_Przerwij->isEnabled());
    QVERIFY(!f.api.isOpen());
}

// The write pass and the check after it always run to their end.
void tst_transfer_okno::cancelIsDisabledOnceWritingStarts_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("occurrence");
    QTest::newRow("write pass") << writeHeader(5) << 1;
    QTest::newRow("check") << readFrame(5) << 2; // the first was the backup's
}

void tst_transfer_okno::cancelIsDisabledOnceWritingStarts()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, occurrence);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    prepareHeldRun(f);

    startHeldRun(f, true, frame, occurrence);
    QTRY_VERIFY(!w.Button_Przerwij->isEnabled());
    QTest::mouseClick(w.Button_Przerwij, Qt::LeftButton);
    f.gate.pusc();
    QVERIFY(f.waitForEnd());

    QCOMPARE(unitImage(f.unit).Kod_Lokalu(40), QStringLiteral("0404"));
    QCOMPARE(countFrames(f.unit, readFrame(31)), 2); // backup and check, both whole
    QCOMPARE(f.unit.frames().back(), QByteArray("\x22\x01\x24", 3));
    QVERIFY(w.Label_Wynik_Zapisu->text().startsWith(QStringLiteral("Written and checked.")));
    QVERIFY(!w.Blokada_Wlaczona);
}

void tst_transfer_okno::closingDuringARun_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<bool>("written"); // the window closed after a whole, checked write
    QTest::newRow("read: ends at once") << false << readFrame(5) << 1 << false;
    QTest::newRow("backup pass: ends at once") << true << readFrame(5) << 1 << false;
    QTest::newRow("write pass: waits for the check") << true << writeHeader(5) << 1 << true;
    QTest::newRow("check: waits for its end") << true << readFrame(5) << 2 << true;
}

void tst_transfer_okno::closingDuringARun()
{
    QFETCH(bool, write);
    QFETCH(QByteArray, frame);
    QFETCH(int, occurrence);
    QFETCH(bool, written);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    prepareHeldRun(f);

    startHeldRun(f, write, frame, occurrence);
    f.messages.clear();
    QVERIFY(!w.close()); // the window manager's close: asked, then it waits
    QCOMPARE(f.messages.texts(), QStringList{WJ(752)});
    QVERIFY(w.isVisible());
    if (written)
        QTRY_COMPARE(w.Label_Wynik_Zapisu->text(), WJ(1022));
    f.gate.pusc();
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(f.messages.texts(), QStringList{WJ(752)}); // not asked again

    QCOMPARE(f.unit.frames().back() == QByteArray("\x22\x01\x24", 3), written);
    QCOMPARE(countFrames(f.unit, readFrame(31)), written ? 2 : 0);
    if (!written)
        QCOMPARE(f.unit.imageBytes(), seededImage());
    QCOMPARE(unitImage(f.unit).Kod_Lokalu(40) == QStringLiteral("0404"), written);
    QVERIFY(!f.api.isOpen());
}

QTEST_MAIN(tst_transfer_okno)
#include "tst_transfer_okno.moc"
