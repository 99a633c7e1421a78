// Backups from the real window against the in-process simulated unit: File > Restore
// backup... writes a backup's bytes exactly, and a backup opened is never saved over.
#include "support/MainWindowFixture.h"
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include "ui/Okno_Modalne.h"
#include "ui/Unit_Przywracanie_Kopii.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTableWidget>
#include <QtTest>
#include "support/Pliki_Testowe.h"

namespace {
// 256 bytes of two-digit values (so every code shows), none of them 0: also the bytes
// that carry no setting.
QByteArray image(int mnoznik, int dodatek)
{
    QByteArray b(256, 0);
    for (int i = 0; i < 256; ++i)
        b[i] = char((i * mnoznik + dodatek) % 99 + 1);
    return b;
}

Dane_Podstawowe dane(const QByteArray &b)
{
    Dane_Podstawowe d;
    for (int i = 0; i < 256; ++i)
        d[i + 1] = quint8(b[i]);
    return d;
}

// The File menu opened with the mouse and one of its items clicked.
void clickFileMenu(TForm_Main &w, QAction *item)
{
    QMenuBar *bar = w.menuBar();
    QMenu *plik = w.findChild<QMenu *>(QStringLiteral("Plik"));
    QVERIFY(plik);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(plik->menuAction()).center());
    QTRY_VERIFY(plik->isVisible());
    QVERIFY(plik->actions().contains(item));
    QTest::mouseClick(plik, Qt::LeftButton, {}, plik->actionGeometry(item).center());
}

QStringList rowTexts(const QTableWidget *t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return out;
}

// Answers the open and save dialogs from a list; records what was asked and where.
struct FileDialogs
{
    FileDialogs()
    {
        TForm_Main::setFileDialogAnswerer([this](bool save, const QString &, const QString &, const QString &folder) {
            asked << (save ? QStringLiteral("save") : QStringLiteral("open"));
            folders << folder;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~FileDialogs() { TForm_Main::setFileDialogAnswerer({}); }
    QStringList answers, asked, folders;
};

struct RestoreDialog
{
    explicit RestoreDialog(std::function<void(TForm_Przywracanie_Kopii &)> f)
    {
        setDialogRunner([f, this](QDialog &d) {
            ++shown;
            auto *k = qobject_cast<TForm_Przywracanie_Kopii *>(&d);
            QVERIFY(k);
            f(*k);
        });
    }
    ~RestoreDialog() { setDialogRunner({}); }
    int shown = 0;
};
} // namespace

class tst_kopie_okno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void restoreWritesTheBackupExactly_data();
    void restoreWritesTheBackupExactly();
    void backupOpenedThenSavedIsLeftAlone_data();
    void backupOpenedThenSavedIsLeftAlone();
    void writeNamesItsBackup_data();
    void writeNamesItsBackup();
};

void tst_kopie_okno::restoreWritesTheBackupExactly_data()
{
    QTest::addColumn<int>("backups"); // in the folder, older one first
    QTest::addColumn<QString>("how"); // "click": a row, then Restore; "double": a double click; "enter"; "cancel"
    QTest::addColumn<int>("row");     // the row chosen; -1 none

    QTest::newRow("the newest") << 2 << "click" << 0;
    QTest::newRow("an older one") << 2 << "click" << 1;
    QTest::newRow("double click on a row") << 2 << "double" << 1;
    QTest::newRow("Enter on a row") << 2 << "enter" << 0;
    QTest::newRow("cancelled") << 2 << "cancel" << -1;
    QTest::newRow("no backups") << 0 << "cancel" << -1;
}

// The chosen backup's 256 bytes go to the unit exactly, also those without a setting,
// through the write's backup and read-back; the editors show them; the file worked on
// stays the current one.
void tst_kopie_okno::restoreWritesTheBackupExactly()
{
    QFETCH(int, backups);
    QFETCH(QString, how);
    QFETCH(int, row);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    const QByteArray unitBefore = image(13, 5);
    f.unit.setVersion(0x27);
    f.unit.setImage(unitBefore);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.endSplash();

    // The installer's own file is open.
    const QString own = f.dataDir.filePath(QStringLiteral("block7.qor"));
    QVERIFY(Plik_Ustawien::Zapisz(own, dane(image(3, 1)), QStringLiteral("Blok 7")).ok);
    w.Otworz_Plik_Ustawien(own);
    QCOMPARE(w.Nazwa_Pliku_Ustawien, own);

    // Backup images: byte 131 (no apartment 65) and byte 237 (between the ring tone and
    // the password) carry no setting.
    const QList<QByteArray> images{image(11, 7), image(37, 11)};
    const QStringList names{QStringLiteral("block7_2026-12-12_09-00-00.qor"), QStringLiteral("block7_2026-12-13_10-41-05.qor")};
    const QList<QDateTime> times{QDateTime(QDate(2026, 12, 12), QTime(9, 0, 0)), QDateTime(QDate(2026, 12, 13), QTime(10, 41, 5))};
    for (int i = 0; i < backups; ++i) {
        QVERIFY(images[i][130] != 0 && images[i][236] != 0);
        const Kopie_Ustawien::Wynik k =
            Kopie_Ustawien::Zapisz(dane(images[i]), {QStringLiteral("/x/block7.qor"), QString(), false}, f.backupsDir(), times[i]);
        QCOMPARE(k.sciezka, f.backupsDir() + QLatin1Char('/') + names[i]);
    }
    const QStringList before = QDir(f.backupsDir()).entryList(QDir::Files);

    RestoreDialog runner([&](TForm_Przywracanie_Kopii &d) {
        QTableWidget *t = d.D1_Lista_Kopii;
        QCOMPARE(t->accessibleName(), QStringLiteral("Backups"));
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Date and time"));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Taken before"));
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Description"));
        QCOMPARE(t->rowCount(), backups);
        if (backups) {
            // Newest first.
            QCOMPARE(rowTexts(t, 0), (QStringList{"2026-12-13 10:41:05", "block7", "Before writing block7.qor"}));
            QCOMPARE(rowTexts(t, 1), (QStringList{"2026-12-12 09:00:00", "block7", "Before writing block7.qor"}));
            QCOMPARE(d.Label_Folder->text(), QStringLiteral("Backups folder: %1").arg(f.backupsDir()));
        } else {
            QCOMPARE(d.Label_Folder->text(), QStringLiteral("There are no backups in the folder %1.").arg(f.backupsDir()));
        }
        // Nothing is restored before a backup is chosen.
        QVERIFY(!d.Button_Przywroc->isEnabled());
        if (row < 0) {
            QTest::mouseClick(d.Button_Anuluj, Qt::LeftButton);
            return;
        }
        const QPoint at = t->visualItemRect(t->item(row, 2)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(d.Button_Przywroc->isEnabled());
        if (how == QLatin1String("click"))
            QTest::mouseClick(d.Button_Przywroc, Qt::LeftButton);
        else if (how == QLatin1String("double"))
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(!d.isVisible());
    });
    clickFileMenu(w, w.Action_Plik_Przywroc_kopie);
    QCOMPARE(runner.shown, 1);
    QVERIFY(f.waitForEnd());

    QCOMPARE(w.Nazwa_Pliku_Ustawien, own);
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("block7.qor")));
    if (row < 0) {
        QCOMPARE(f.unit.imageBytes(), unitBefore);
        QCOMPARE(QDir(f.backupsDir()).entryList(QDir::Files), before);
        QVERIFY(f.messages.texts().isEmpty());
        QCOMPARE(Kod_Tekst(w.Zakladka(), 40), Dane_Podstawowe::Para_Cyfr_Tekst(quint8(image(3, 1)[80]), quint8(image(3, 1)[81])));
        return;
    }
    const QByteArray restored = images[backups - 1 - row];
    // The write's one question previews the restore: bytes without a setting change too.
    QCOMPARE(f.messages.previews().size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^Bytes without a setting that will change: \\d+ \\(bytes .*\\b131\\b.*\\b237\\b"))
                 .match(f.messages.previews().first().bytes)
                 .hasMatch(),
             qPrintable(f.messages.previews().first().bytes));
    QCOMPARE(f.unit.imageBytes(), restored);
    QCOMPARE(w.Label_Wynik_Zapisu->text().left(20), QStringLiteral("Written and checked."));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 40), Dane_Podstawowe::Para_Cyfr_Tekst(quint8(restored[80]), quint8(restored[81])));

    // The unit's settings before the restore, in a backup named after the one restored.
    QStringList after = QDir(f.backupsDir()).entryList(QDir::Files);
    for (const QString &b : before)
        after.removeOne(b);
    QCOMPARE(after.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^block7_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(_\\d+)?\\.qor$"))
                 .match(after.first())
                 .hasMatch(),
             qPrintable(after.first()));
    const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(f.backupsDir() + QLatin1Char('/') + after.first());
    QCOMPARE(k.opis, QStringLiteral("Before restoring ") + names[backups - 1 - row]);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(k.dane.data()), 256), unitBefore);

    // The unit holds what the editors show, so nothing is unsaved; the restore is one step
    // and undoing it brings the file's settings back, unsaved then.
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3  ::  block7.qor"));
    QCOMPARE(w.Action_Edycja_Cofnij->text(), QStringLiteral("&Undo: backup restored"));
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Kod_Tekst(w.Zakladka(), 40), Dane_Podstawowe::Para_Cyfr_Tekst(quint8(image(3, 1)[80]), quint8(image(3, 1)[81])));
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3  ::  *block7.qor"));
}

void tst_kopie_okno::backupOpenedThenSavedIsLeftAlone_data()
{
    QTest::addColumn<QString>("menu");   // the item the backup is opened with
    QTest::addColumn<bool>("ownFile");   // a file of the installer's was open before
    QTest::addColumn<bool>("saveAs");    // the save dialog is answered (else cancelled)

    QTest::newRow("Backups..., then saved as a new file") << "backups" << false << true;
    QTest::newRow("Backups... over an open file, then saved") << "backups" << true << true;
    QTest::newRow("Open, then saved as a new file") << "open" << false << true;
    QTest::newRow("Open over an open file, save cancelled") << "open" << true << false;
}

// A backup opened is shown without becoming the current file: Save asks for a new file,
// the backup's bytes stay as they were, and so do the file open before.
void tst_kopie_okno::backupOpenedThenSavedIsLeftAlone()
{
    QFETCH(QString, menu);
    QFETCH(bool, ownFile);
    QFETCH(bool, saveAs);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.endSplash();

    const QString own = f.dataDir.filePath(QStringLiteral("block7.qor"));
    QVERIFY(Plik_Ustawien::Zapisz(own, dane(image(3, 1)), QStringLiteral("Blok 7")).ok);
    const QByteArray ownBytes = Bajty_Pliku(own);
    if (ownFile)
        w.Otworz_Plik_Ustawien(own);
    const QByteArray backupImage = image(37, 11);
    const Kopie_Ustawien::Wynik k = Kopie_Ustawien::Zapisz(dane(backupImage), {own, QString(), false}, f.backupsDir(),
                                                           QDateTime(QDate(2026, 12, 13), QTime(10, 41, 5)));
    QVERIFY(k.ok);
    const QByteArray backupBytes = Bajty_Pliku(k.sciezka);

    FileDialogs dialogs;
    const QString mine = f.dataDir.filePath(QStringLiteral("block7-nowy.qor"));
    dialogs.answers << k.sciezka << (saveAs ? mine : QString());
    clickFileMenu(w, menu == QLatin1String("backups") ? w.Action_Plik_Kopie_zapasowe : w.Action_Plik_Otworz_ustawienia);
    QCOMPARE(dialogs.asked, QStringList{"open"});
    // Shown, yet no file is current.
    QCOMPARE(Kod_Tekst(w.Zakladka(), 40), Dane_Podstawowe::Para_Cyfr_Tekst(quint8(backupImage[80]), quint8(backupImage[81])));
    QCOMPARE(w.D1_Edit_Krotki_Opis->text(), QStringLiteral("Before writing block7.qor"));
    QVERIFY(w.Nazwa_Pliku_Ustawien.isEmpty());
    QCOMPARE(w.windowTitle(), Tytul_Programu);

    auto *save = w.findChild<QToolButton *>(QStringLiteral("ToolButton_Plik_Zapisz_ustawienia_do_pliku"));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    // Save asks for a file, away from the backups folder, and asks no overwrite question.
    QCOMPARE(dialogs.asked, (QStringList{"open", "save"}));
    QVERIFY(dialogs.folders.last() != f.backupsDir());
    QVERIFY(f.messages.texts().isEmpty());

    QCOMPARE(Bajty_Pliku(k.sciezka), backupBytes);
    QCOMPARE(Bajty_Pliku(own), ownBytes);
    QCOMPARE(QFileInfo::exists(mine), saveAs);
    QCOMPARE(w.Nazwa_Pliku_Ustawien, saveAs ? mine : QString());
    if (saveAs)
        QCOMPARE(Plik_Ustawien::Odczytaj(mine).dane.Kod_Lokalu(40),
                 Dane_Podstawowe::Para_Cyfr_Tekst(quint8(backupImage[80]), quint8(backupImage[81])));
}

void tst_kopie_okno::writeNamesItsBackup_data()
{
    QTest::addColumn<bool>("file");        // block7.qor is the current file
    QTest::addColumn<QString>("typed");    // typed into the short description
    QTest::addColumn<QString>("name");     // the backup's name before its date and time
    QTest::addColumn<QString>("described"); // its description

    QTest::newRow("the current file") << true << "" << "block7_" << "Before writing block7.qor";
    QTest::newRow("only a description") << false << "Blok 7" << "Blok 7_" << "Before writing Blok 7";
    QTest::newRow("neither") << false << "" << "" << "Before writing settings without a file";
}

// A write from the window names its backup by the current file, else by the short
// description, and says what it was taken before.
void tst_kopie_okno::writeNamesItsBackup()
{
    QFETCH(bool, file);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, described);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    const QByteArray unitImage = image(13, 5);
    f.unit.setVersion(0x27);
    f.unit.setImage(unitImage);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    f.endSplash();
    if (file) {
        const QString own = f.dataDir.filePath(QStringLiteral("block7.qor"));
        QVERIFY(Plik_Ustawien::Zapisz(own, dane(image(3, 1)), QStringLiteral("Blok 7")).ok);
        w.Otworz_Plik_Ustawien(own);
    }
    if (!typed.isEmpty()) {
        QTest::mouseClick(w.D1_Edit_Krotki_Opis, Qt::LeftButton);
        QTest::keyClicks(w.D1_Edit_Krotki_Opis, typed);
    }
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("Button_Zapisz_Dane_Podstawowe")), Qt::LeftButton);
    QVERIFY(f.waitForEnd());

    const QStringList backups = QDir(f.backupsDir()).entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^%1\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.qor$")
                                    .arg(QRegularExpression::escape(name)))
                 .match(backups.first())
                 .hasMatch(),
             qPrintable(backups.first()));
    const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(QDir(f.backupsDir()).filePath(backups.first()));
    QCOMPARE(k.opis, described);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(k.dane.data()), 256), unitImage);
}

QTEST_MAIN(tst_kopie_okno)
#include "tst_kopie_okno.moc"
