/*
 * Drives the main window's settings-file actions (new, open, save, save as) from a Qt Test suite
 * and checks what each leaves behind: message texts and flags, window title, current file name and
 * bytes on disk. Dialogs stands in for the file dialogs, recording each request and answering from
 * a queue. fileBytes builds a settings image and patches its device and version fields. Each test
 * makes a fresh MainWindowFixture, queues dialog answers, triggers an action and compares the
 * outcome. A Dialogs must be created before the actions it answers and destroyed before the next
 * test installs its own.
 */
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "model/Plik_Ustawien.h"
#include "support/MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "support/Pliki_Testowe.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// Answers the file dialogs with the next path of a list; empty for cancel.
struct Dialogs
{
    Dialogs()
    {
        // The lambda captures this, so a Dialogs must stay at one address while installed; a copy
        // would leave the answerer writing into the original.
        TForm_Main::setFileDialogAnswerer([this](bool save, const QString &title, const QString &filter,
                                                 const QString &folder) {
            asked << (save ? QStringLiteral("save") : QStringLiteral("open"));
            folders << folder;
            titles << title;
            filters << filter;
            // Answers are consumed in order. With answers {path}, the first dialog gets path and
            // every later one gets an empty string, which the window takes as cancel.
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    // Clears the answerer so that no later dialog calls into this destroyed object.
    ~Dialogs() { TForm_Main::setFileDialogAnswerer({}); }
    QStringList answers, asked, titles, filters, folders;
};

// Starts from a default Dane_Podstawowe described as "x" and overwrites the 32-bit fields at
// offsets 4 and 8. For example, fileBytes(2, 40) sets bytes 4..7 to 02 00 00 00 and bytes 8..11 to
// 28 00 00 00.
QByteArray fileBytes(qint32 device, qint32 version)
{
    Dane_Podstawowe d;
    QByteArray b = Plik_Ustawien::Zbuduj(d, QStringLiteral("x"));
    // Writes the least significant byte first, so v = 40 goes in as 0x28, 0, 0, 0.
    auto put = [&b](int at, qint32 v) {
        for (int k = 0; k < 4; ++k)
            b[at + k] = char((v >> (8 * k)) & 0xFF);
    };
    put(4, device);
    put(8, version);
    return b;
}

} // namespace

class tst_pliki : public QObject
{
    Q_OBJECT
private slots:
    void saveAsThenOpen();
    void refusedOpen_data();
    void refusedOpen();
    void saveAfterRefusedOpenLeavesThatFile();
    void cancelledDialogsChangeNothing();
    void platformFailures();
    void openRefusesANamedPipeAtOnce();
    void newSettings_data();
    void newSettings();
    void openNamedFile();
};

void tst_pliki::saveAsThenOpen()
{
    MainWindowFixture f;
    Dialogs dialogs;
    TForm_Main &w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blok 7"));

    w.D1_Edit_Krotki_Opis->setText(QStringLiteral("Zażółć gęślą jaźń, klatka B"));
    // Puts code "0712" on apartment 17 and bell "  0" on its first bell cell, so the round trip
    // has non-default values to carry.
    Ustaw_Kod_Tekstem(w.Zakladka(), 17, QStringLiteral("0712"));
    Ustaw_Dzwonek_Tekstem(w.Zakladka(), 17, 0, QStringLiteral("  0"));
    dialogs.answers << path;
    w.Action_Plik_Zapisz_jako_ustawienia->trigger();
    QCOMPARE(dialogs.asked, QStringList{"save"});
    QCOMPARE(dialogs.titles.first(), WJ(681));
    QCOMPARE(dialogs.filters.first(), QStringLiteral("Intercom VEZO (*.qor)|*.qor"));
    // The chosen name "blok 7" had no extension; the title and the file on disk both show ".qor"
    // added.
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3  ::  blok 7.qor"));
    const QByteArray saved = Bajty_Pliku(path + ".qor");
    QCOMPARE(saved.size(), 591);
    // Apartment 17's two code bytes sit at 63 + 34 and 63 + 35. "0712" is split into 07 and 12,
    // and 0x87 is 7 with bit 7 also set.
    QCOMPARE(quint8(saved[63 + 34]), quint8(0x87)); // apartment 17: "07" with "Zez" off
    QCOMPARE(quint8(saved[63 + 35]), quint8(12));

    // Bytes 521 to 528 of a file read travel into the next file written.
    QByteArray withTail = saved;
    // Writes k - 500 at index 63 + k - 1. Byte 521 goes to index 583 with value 21, and byte 528
    // to index 590, the last of the 591.
    for (int k = 521; k <= 528; ++k)
        withTail[63 + k - 1] = char(k - 500);
    Zapisz_Plik(path + ".qor", withTail);
    // Clears the window, so the tail can only reach the next save through the file opened below.
    w.Action_Plik_Nowe_ustawienia->trigger(); // asks 753, answered Yes
    QCOMPARE(w.D1_Edit_Krotki_Opis->text(), QString());
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3"));

    // The file now exists under its ".qor" name, so the open dialog is answered with the full
    // name.
    dialogs.answers << path + ".qor";
    w.Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(dialogs.titles.last(), WJ(680));
    QCOMPARE(w.D1_Edit_Krotki_Opis->text(), QStringLiteral("Zażółć gęślą jaźń, klatka B"));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 17), QStringLiteral("0712"));
    QCOMPARE(Dzwonek_Tekst(w.Zakladka(), 17, 0), QStringLiteral("  0"));
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3  ::  blok 7.qor"));

    f.messages.clear();
    w.Action_Plik_Zapisz_ustawienia->trigger();
    // Saving over the current file asks first (text 720 plus its name) and shows no other message.
    QCOMPARE(f.messages.texts(), QStringList{WJ(720) + "blok 7.qor?"});
    QCOMPARE(f.messages.messages().first().flags, 0x24);
    // Indexes 583..590 on disk equal the tail written above, so the save kept the bytes read from
    // the opened file.
    QCOMPARE(Bajty_Pliku(path + ".qor").mid(63 + 520, 8), withTail.mid(63 + 520, 8));
}

void tst_pliki::refusedOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("text");
    // Device 2 is refused with text 721, and device 1 at version 40 with text 774.
    QTest::newRow("device 2, version 40") << fileBytes(2, 40) << 721;
    QTest::newRow("device 1, version 40") << fileBytes(1, 40) << 774;
    // The first 300 of the 591 bytes give text 775, the only one of the three that takes the path
    // as an argument.
    QTest::newRow("short") << fileBytes(1, 39).left(300) << 775;
}

void tst_pliki::refusedOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, text);
    MainWindowFixture f;
    Dialogs dialogs;
    TForm_Main &w = *f.window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obcy.qor"));
    Zapisz_Plik(path, bytes);
    w.D1_Edit_Krotki_Opis->setText(QStringLiteral("mine"));
    const QString code = Kod_Tekst(w.Zakladka(), 5);
    dialogs.answers << path;
    w.Action_Plik_Otworz_ustawienia->trigger();
    // Only 775 is filled with the native form of the path; the other two texts are compared as
    // they stand.
    const QString expected = text == 775 ? WJ(text).arg(QDir::toNativeSeparators(path)) : WJ(text);
    // The description typed is a change: asked about first (Discard), then the refusal.
    QCOMPARE(f.messages.texts(), (QStringList{WJ(1041), expected}));
    QCOMPARE(f.messages.messages().last().flags, 0x30);
    QCOMPARE(w.D1_Edit_Krotki_Opis->text(), QStringLiteral("mine"));
    QCOMPARE(Kod_Tekst(w.Zakladka(), 5), code);
    // Nothing replaced the description typed: it is still an unsaved change.
    QCOMPARE(w.windowTitle(), QStringLiteral("*VEZO v2.3"));
    // The refused file does not become the current one.
    QCOMPARE(w.Nazwa_Pliku_Ustawien, QString());
}

void tst_pliki::saveAfterRefusedOpenLeavesThatFile()
{
    // No file was current before the refused one, so a save is a save as.
    MainWindowFixture f;
    Dialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obcy.qor"));
    // Version 39 with device 2, which the open below refuses.
    Zapisz_Plik(path, fileBytes(2, 39));
    dialogs.answers << path;
    f.window->Action_Plik_Otworz_ustawienia->trigger();
    f.messages.clear();
    // No answer is queued for the save-as dialog it opens, so it is cancelled and the refused file
    // is never written.
    f.window->Action_Plik_Zapisz_ustawienia->trigger();
    QCOMPARE(dialogs.asked, (QStringList{"open", "save"}));
    QVERIFY(f.messages.texts().isEmpty());
    QCOMPARE(Bajty_Pliku(path), fileBytes(2, 39));
}

void tst_pliki::cancelledDialogsChangeNothing()
{
    MainWindowFixture f;
    Dialogs dialogs;
    // No answers are queued, so both dialogs come back empty and are cancelled.
    f.window->Action_Plik_Zapisz_ustawienia->trigger(); // no current file: save as
    f.window->Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(dialogs.asked, (QStringList{"save", "open"}));
    QVERIFY(f.window->Nazwa_Pliku_Ustawien.isEmpty());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("VEZO v2.3"));
    QVERIFY(f.messages.messages().isEmpty());
}

void tst_pliki::platformFailures()
{
    MainWindowFixture f;
    Dialogs dialogs;
    TForm_Main &w = *f.window;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("brak.qor"));
    dialogs.answers << missing;
    // A path that does not exist reaches the platform's open failure: a single 0x10 message that
    // names the file.
    w.Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().flags, 0x10);
    QVERIFY(f.messages.messages().first().text.contains(QStringLiteral("brak.qor")));

    f.messages.clear();
    // The parent folder does not exist, so the file cannot be created.
    const QString uncreatable = dir.filePath(QStringLiteral("no such folder/x.qor"));
    dialogs.answers << uncreatable;
    w.Action_Plik_Zapisz_jako_ustawienia->trigger();
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().flags, 0x10);
    QVERIFY(f.messages.messages().first().text.contains(QStringLiteral("x.qor")));
    // A file not written does not become the current one.
    QCOMPARE(w.Nazwa_Pliku_Ustawien, QString());
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3"));

    // A cell that is not a number: nothing is written, the old file survives.
    const QString good = dir.filePath(QStringLiteral("dobry.qor"));
    Zapisz_Plik(good, fileBytes(1, 39));
    // Set directly so that the save below writes to this file without a dialog.
    w.Nazwa_Pliku_Ustawien = good;
    // An empty code cell for apartment 3 makes the save stop after the overwrite question, with
    // text 777.
    Ustaw_Kod_Tekstem(w.Zakladka(), 3, QString());
    f.messages.clear();
    w.Action_Plik_Zapisz_ustawienia->trigger();
    QCOMPARE(f.messages.texts(), (QStringList{WJ(720) + "dobry.qor?", WJ(777)}));
    QCOMPARE(Bajty_Pliku(good), fileBytes(1, 39));
}

// A named pipe chosen in the open dialog would block the reader forever: it is refused
// at once with a message naming it, and nothing changes.
void tst_pliki::openRefusesANamedPipeAtOnce()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are a POSIX matter");
#else
    MainWindowFixture f;
    Dialogs dialogs;
    TForm_Main &w = *f.window;
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("x.qor"));
    // The pipe is made with the .qor name the dialog would offer.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    dialogs.answers << fifo;
    auto *otworz = w.findChild<QToolButton *>(QStringLiteral("Button_Otworz_Ustawienia"));
    QVERIFY(otworz);
    // Clicks the toolbar button instead of triggering the action, so the button's connection is
    // covered too.
    QTest::mouseClick(otworz, Qt::LeftButton);
    QCOMPARE(dialogs.asked, QStringList{QStringLiteral("open")});
    QCOMPARE(f.messages.texts(), QStringList{WJ(1001).arg(QDir::toNativeSeparators(fifo))});
    QCOMPARE(f.messages.messages().first().flags, 0x10);
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3"));
#endif
}

void tst_pliki::newSettings_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    // With no current file nothing is asked and the window clears. With a file, answer 6 clears it
    // and 7 leaves it as it is.
    QTest::newRow("no file: no question") << false << 0 << true;
    QTest::newRow("file, yes") << true << 6 << true;
    QTest::newRow("file, no") << true << 7 << false;
}

void tst_pliki::newSettings()
{
    QFETCH(bool, current);
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    if (current) {
        // Sets a current file and title without reading a file, so only the question about
        // starting new settings can appear.
        w.Nazwa_Pliku_Ustawien = QStringLiteral("/tmp/a.qor");
        w.setWindowTitle(QStringLiteral("VEZO v2.3  ::  a.qor"));
    }
    Ustaw_Parametr_Tekstem(w.Zakladka(), 1, QStringLiteral("5"));
    Ustaw_Dzwonek_Tekstem(w.Zakladka(), 30, 1, QStringLiteral("  0"));
    w.D1_Edit_Krotki_Opis->setText(QStringLiteral("opis"));
    // As saved: the question about unsaved changes has its own tests.
    w.Historia().Zapisane();
    f.messages.answerQuestions(answer);
    w.Action_Plik_Nowe_ustawienia->trigger();
    QCOMPARE(f.messages.texts(), current ? QStringList{WJ(753)} : QStringList{});
    // After clearing, parameter 1 reads "1" and bell 1 of apartment 30 reads "  1": these are the
    // values new settings start from.
    QCOMPARE(Parametr_Tekst(w.Zakladka(), 1), cleared ? QStringLiteral("1") : QStringLiteral("5"));
    QCOMPARE(Dzwonek_Tekst(w.Zakladka(), 30, 1), cleared ? QStringLiteral("  1") : QStringLiteral("  0"));
    QCOMPARE(w.D1_Edit_Krotki_Opis->text().isEmpty(), cleared);
    QCOMPARE(w.Nazwa_Pliku_Ustawien.isEmpty(), !current || cleared);
    QCOMPARE(w.windowTitle() == QStringLiteral("VEZO v2.3"), !current || cleared);
}

void tst_pliki::openNamedFile()
{
    // A file named on the command line, relative to the current folder, as a file
    // manager or a shell passes it.
    MainWindowFixture f;
    Dialogs dialogs;
    TForm_Main &w = *f.window;
    QTemporaryDir dir;
    Dane_Podstawowe d;
    // Sets the cell at index Rozmiar to a value other than its default, so the load can be seen.
    d[Dane_Podstawowe::Rozmiar] = 0x5A;
    Zapisz_Plik(dir.filePath(QStringLiteral("klatka A.qor")), Plik_Ustawien::Zbuduj(d, QStringLiteral("Klatka A")));
    const QString before = QDir::currentPath();
    // The relative name is resolved against the current folder, which is changed just for the
    // call.
    QVERIFY(QDir::setCurrent(dir.path()));
    w.Otworz_Plik_Ustawien(QStringLiteral("klatka A.qor"));
    // Restored before the checks, since a failing QCOMPARE returns at once and would otherwise
    // leave the folder changed.
    QDir::setCurrent(before);

    QCOMPARE(f.messages.texts(), QStringList{});
    // The stored name is absolute even though a relative one was given.
    QCOMPARE(w.Nazwa_Pliku_Ustawien, QDir(dir.path()).absoluteFilePath(QStringLiteral("klatka A.qor")));
    QCOMPARE(w.D1_Edit_Krotki_Opis->text(), QStringLiteral("Klatka A"));
    QCOMPARE(w.Dane()[Dane_Podstawowe::Rozmiar], quint8(0x5A));
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3  ::  klatka A.qor"));
    // The next open dialog starts where that file is.
    w.Action_Plik_Otworz_ustawienia->trigger();
    // The dialog is offered the opened file's folder, not the process's current folder.
    QCOMPARE(dialogs.folders, QStringList{QDir(dir.path()).absolutePath()});

    // A file that is not there: the platform's message naming it, nothing loaded.
    w.Otworz_Plik_Ustawien(dir.filePath(QStringLiteral("brak.qor")));
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages().first().flags, 0x10);
    QVERIFY(f.messages.texts().first().contains(QStringLiteral("brak.qor")));
    QCOMPARE(w.D1_Edit_Krotki_Opis->text(), QStringLiteral("Klatka A"));
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3  ::  klatka A.qor"));
}

QTEST_MAIN(tst_pliki)
#include "tst_pliki.moc"
