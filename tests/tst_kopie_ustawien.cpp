// Backups: their names and descriptions, the list the restore shows, and the folder they
// go to.
#include "lang/Teksty_WJ.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include "support/Pliki_Testowe.h"

namespace {
// A fixed moment, so every expected name ends in the same date-and-time stamp and a repeated save
// falls into the same second.
const QDateTime Kiedy(QDate(2026, 12, 13), QTime(10, 41, 5));

// An image with a value in every byte, also those without a setting.
Dane_Podstawowe pelnyObraz()
{
    // The pattern nr*7+3 wraps in quint8, e.g. nr 1 gives 10 and nr 37 gives 262, stored as 6;
    // nazwaIOpis expects exactly this pattern in the first 256 data bytes of the file.
    Dane_Podstawowe d;
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
        d[nr] = quint8(nr * 7 + 3);
    return d;
}
} // namespace

class tst_kopie_ustawien : public QObject
{
    Q_OBJECT
private slots:
    // Nr_Jezyka is reset before each test because the Polish row of nazwaIOpis sets it to 0, which
    // would otherwise leave later tests reading Polish texts.
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }
    void init() { Nr_Jezyka = 1; }
    void nazwaIOpis_data();
    void nazwaIOpis();
    void tejSamejSekundy();
    void listaOdNajnowszej();
    void folderPrzenosny_data();
    void folderPrzenosny();
};

void tst_kopie_ustawien::nazwaIOpis_data()
{
    QTest::addColumn<int>("jezyk");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<bool>("przywracanie");
    QTest::addColumn<QString>("nazwa");
    // The length byte counts the text bytes, e.g. 0x19 is 25, the length of "Before writing
    // block7.qor".
    QTest::addColumn<QByteArray>("pole"); // the file's description field: length byte, then the bytes

    // clang-format off
    QTest::newRow("settings file")
        << 1 << "/home/jan/obiekty/block7.qor" << "Blok 7" << false
        << "block7_2026-12-13_10-41-05.qor" << QByteArray("\x19" "Before writing block7.qor");
    QTest::newRow("only a description")
        << 1 << "" << "Blok 7, ul. Kwiatowa 3" << false
        << "Blok 7, ul. Kwiatowa 3_2026-12-13_10-41-05.qor" << QByteArray("\x25" "Before writing Blok 7, ul. Kwiatowa 3");
    // The expected name has the slash and colon replaced by underscores, the spaces collapsed, the
    // ends trimmed and the final dot dropped; the description keeps the slash and colon and only
    // collapses and trims the spaces.
    QTest::newRow("description no file system takes")
        << 1 << "" << " Blok 7/8:  Kwiatowa. " << false
        << "Blok 7_8_ Kwiatowa_2026-12-13_10-41-05.qor" << QByteArray("\x22" "Before writing Blok 7/8: Kwiatowa.");
    QTest::newRow("neither")
        << 1 << "" << "" << false
        << "2026-12-13_10-41-05.qor" << QByteArray("\x26" "Before writing settings without a file");
    QTest::newRow("blank description")
        << 1 << "" << "   " << false
        << "2026-12-13_10-41-05.qor" << QByteArray("\x26" "Before writing settings without a file");
    // When restoring, the name keeps only the part before the restored backup's own time stamp and
    // any "_2" suffix; a backup named by time alone leaves no prefix.
    QTest::newRow("restoring a backup")
        << 1 << "/b/block7_2026-12-12_09-00-00.qor" << "" << true
        << "block7_2026-12-13_10-41-05.qor" << QByteArray("\x2F" "Before restoring block7_2026-12-12_09-00-00.qor");
    QTest::newRow("restoring the second backup of a second")
        << 1 << "/b/block7_2026-12-12_09-00-00_2.qor" << "" << true
        << "block7_2026-12-13_10-41-05.qor" << QByteArray("\x31" "Before restoring block7_2026-12-12_09-00-00_2.qor");
    QTest::newRow("restoring a backup named by time only")
        << 1 << "/b/2026-12-12_09-00-00.qor" << "" << true
        << "2026-12-13_10-41-05.qor" << QByteArray("\x28" "Before restoring 2026-12-12_09-00-00.qor");
    // A plain settings file being restored keeps its whole stem as the prefix.
    QTest::newRow("restoring a settings file")
        << 1 << "/x/block7.qor" << "" << true
        << "block7_2026-12-13_10-41-05.qor" << QByteArray("\x1B" "Before restoring block7.qor");
    // 0x32 is 50: the 15 bytes of "Before writing " plus the first 35 characters of the stem,
    // while the file name itself is not shortened.
    QTest::newRow("description cut at 50 bytes")
        << 1 << "/x/ulica_Kwiatowa_12_klatka_B_blok_7_stare.qor" << "" << false
        << "ulica_Kwiatowa_12_klatka_B_blok_7_stare_2026-12-13_10-41-05.qor"
        << QByteArray("\x32" "Before writing ulica_Kwiatowa_12_klatka_B_blok_7_s");
    // Language 0 writes the field in Windows-1250, one byte per character, so the length byte 0x1E
    // counts 30 characters.
    QTest::newRow("Polish, Windows-1250")
        << 0 << "/x/block7.qor" << "" << true
        << "block7_2026-12-13_10-41-05.qor" << QByteArray("\x1E" "Przed przywr\xF3" "ceniem block7.qor");
    // clang-format on
}

// A backup is named by what was written and when, says in its description what it was
// taken before, and holds the unit's 256 bytes exactly (the file-only bytes 0).
void tst_kopie_ustawien::nazwaIOpis()
{
    QFETCH(int, jezyk);
    QFETCH(QString, plik);
    QFETCH(QString, opis);
    QFETCH(bool, przywracanie);
    QFETCH(QString, nazwa);
    QFETCH(QByteArray, pole);

    // Set per row; init puts it back to 1 for the next row.
    Nr_Jezyka = jezyk;
    QTemporaryDir dir;
    // The backups folder does not exist yet, so a successful save shows that Zapisz creates it.
    const QString folder = dir.filePath(QStringLiteral("backups"));
    const Dane_Podstawowe obraz = pelnyObraz();
    const Kopie_Ustawien::Wynik w = Kopie_Ustawien::Zapisz(obraz, {plik, opis, przywracanie}, folder, Kiedy);
    QVERIFY2(w.ok, qPrintable(w.komunikat));
    QCOMPARE(w.sciezka, folder + QLatin1Char('/') + nazwa);

    const QByteArray b = Bajty_Pliku(w.sciezka);
    // 591 bytes is 63 bytes of header and description field plus 528 data bytes, with the data
    // starting at offset 63.
    QCOMPARE(b.size(), 591);
    QCOMPARE(b.mid(12, pole.size()), pole);
    // The field is 51 bytes, the length byte plus up to 50 text bytes, and the rest after the text
    // is padded with zeros.
    QCOMPARE(b.mid(12 + pole.size(), 51 - pole.size()), QByteArray(51 - pole.size(), '\0'));
    // Only the first 256 data bytes carry the image, and the remaining 272 must be zero.
    for (int nr = 1; nr <= 528; ++nr)
        QCOMPARE(quint8(b[62 + nr]), nr <= 256 ? quint8(nr * 7 + 3) : quint8(0));
}

// Backups of one name in one second never replace one another.
void tst_kopie_ustawien::tejSamejSekundy()
{
    QTemporaryDir dir;
    // The fields are the path written, the short description and whether the write is a restore.
    const Kopie_Ustawien::Przed przed{QStringLiteral("/x/block7.qor"), QString(), false};
    QStringList nazwy;
    for (int i = 0; i < 3; ++i) {
        // The same moment each time makes the second and third saves collide, so they get the
        // suffixes "_2" and "_3".
        const Kopie_Ustawien::Wynik w = Kopie_Ustawien::Zapisz(pelnyObraz(), przed, dir.path(), Kiedy);
        QVERIFY(w.ok);
        nazwy << QFileInfo(w.sciezka).fileName();
    }
    QCOMPARE(nazwy, (QStringList{"block7_2026-12-13_10-41-05.qor", "block7_2026-12-13_10-41-05_2.qor",
                                 "block7_2026-12-13_10-41-05_3.qor"}));
}

// The restore's list: newest first, the later of one second first, a file named
// otherwise by when it was written, files that are no settings files left out.
void tst_kopie_ustawien::listaOdNajnowszej()
{
    QTemporaryDir dir;
    const QString f = dir.path();
    const Kopie_Ustawien::Przed block7{QStringLiteral("/x/block7.qor"), QString(), false};
    QVERIFY(Kopie_Ustawien::Zapisz(pelnyObraz(), block7, f, Kiedy).ok);
    QVERIFY(Kopie_Ustawien::Zapisz(pelnyObraz(), block7, f, Kiedy).ok);
    QVERIFY(Kopie_Ustawien::Zapisz(pelnyObraz(), {QString(), QStringLiteral("Blok 8"), false}, f,
                                   QDateTime(QDate(2026, 12, 13), QTime(11, 0, 0))).ok);
    // A file named only by a time stamp, written directly: the list takes its time from the name
    // and leaves the "taken before" column empty.
    QVERIFY(Plik_Ustawien::Zapisz(f + QStringLiteral("/2026-12-12_08-00-00.qor"), Dane_Podstawowe(),
                                  QStringLiteral("2026-12-12 08:00:00")).ok);
    const QString zwykly = f + QStringLiteral("/zwykly.qor");
    QVERIFY(Plik_Ustawien::Zapisz(zwykly, Dane_Podstawowe(), QStringLiteral("Blok 9")).ok);
    {
        QFile z(zwykly);
        QVERIFY(z.open(QIODevice::ReadWrite));
        QVERIFY(z.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(12, 0, 0)), QFileDevice::FileModificationTime));
    }
    // Not a valid settings file, so Lista must leave it out.
    QFile notatka(f + QStringLiteral("/notatka.qor"));
    QVERIFY(notatka.open(QIODevice::WriteOnly));
    notatka.write("not a settings file");
    notatka.close();

    const QList<Kopie_Ustawien::Kopia> lista = Kopie_Ustawien::Lista(f);
    QStringList wiersze;
    for (const Kopie_Ustawien::Kopia &k : lista)
        wiersze << QStringLiteral("%1 | %2 | %3 | %4")
                       .arg(QFileInfo(k.sciezka).fileName(), k.kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            k.przed, k.opis);
    QCOMPARE(wiersze, (QStringList{
                          "Blok 8_2026-12-13_11-00-00.qor | 2026-12-13 11:00:00 | Blok 8 | Before writing Blok 8",
                          "block7_2026-12-13_10-41-05_2.qor | 2026-12-13 10:41:05 | block7 | Before writing block7.qor",
                          "block7_2026-12-13_10-41-05.qor | 2026-12-13 10:41:05 | block7 | Before writing block7.qor",
                          "2026-12-12_08-00-00.qor | 2026-12-12 08:00:00 |  | 2026-12-12 08:00:00",
                          "zwykly.qor | 2026-12-01 12:00:00 | zwykly | Blok 9",
                      }));
    // sciezka holds the full path, not just the file name shown in the rows.
    QCOMPARE(lista.first().sciezka, f + QStringLiteral("/Blok 8_2026-12-13_11-00-00.qor"));
}

void tst_kopie_ustawien::folderPrzenosny_data()
{
    // A backup folder beside the program is chosen only when vezo.ini exists there and the folder
    // in use is that same folder.
    QTest::addColumn<bool>("iniObokProgramu"); // a vezo.ini in the program's folder
    QTest::addColumn<QString>("folderIni");    // "program", "program/." or "config"
    QTest::addColumn<QString>("kopie");        // "program" or "data"

    QTest::newRow("portable: vezo.ini beside the program") << true << "program" << "program";
    // "program/." names the same folder, so the comparison must not depend on how the path is
    // spelt.
    QTest::newRow("portable, the folder spelt otherwise") << true << "program/." << "program";
    QTest::newRow("installed: vezo.ini in the configuration folder") << false << "config" << "data";
    QTest::newRow("no vezo.ini yet beside a writable program") << false << "program" << "data";
    // An ini file beside the program does not count when the configuration folder is the one in
    // use.
    QTest::newRow("vezo.ini beside, another one in use") << true << "config" << "data";
}

// In a portable install the backups go beside the program, else to the user's data.
void tst_kopie_ustawien::folderPrzenosny()
{
    QFETCH(bool, iniObokProgramu);
    QFETCH(QString, folderIni);
    QFETCH(QString, kopie);

    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString dane = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config"))));
    if (iniObokProgramu) {
        QFile ini(program + QStringLiteral("/vezo.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[VEZO]\nJezyk=1\n");
    }
    const QString folder = Kopie_Ustawien::Wybierz_Folder(program, dir.filePath(folderIni), dane);
    // Outside a portable install the folder goes under the data folder as "vezo/backups".
    QCOMPARE(folder, kopie == QLatin1String("program") ? program + QStringLiteral("/backups")
                                                       : dane + QStringLiteral("/vezo/backups"));
    QVERIFY(!QFileInfo::exists(folder)); // chosen, not made
}

QTEST_MAIN(tst_kopie_ustawien)
#include "tst_kopie_ustawien.moc"
