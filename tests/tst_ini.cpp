/*
 * Checks the INI handling: the language number read from and written to the [VEZO] section,
 * PlikIni's integer and string reads and writes, the code page each line is kept in, writes that
 * cannot succeed, and the choice of folder for the file. Before each test, init makes a new
 * temporary folder and points Ustaw_Folder_INI at it. After each test, cleanup clears the folder
 * setting and deletes the folder, so every test starts with no file and sees only what it wrote.
 * Most checks compare the file's raw bytes, so line ends, order and untouched lines are part of
 * what is tested.
 */
#include <QtTest>

#include "model/Jezyk_INI.h"
#include "lang/Teksty_WJ.h"
#include "model/PlikIni.h"

#include <memory>

using namespace Qt::StringLiterals;

class TstIni : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageSlot_data();
    void languageSlot();
    void rewriteKeepsEveryOtherLine();
    void readInt_data();
    void readInt();
    void writeStringReadsBack_data();
    void writeStringReadsBack();
    void codePage_data();
    void codePage();
    void unwritable_data();
    void unwritable();
    void folderChoice_data();
    void folderChoice();

private:
    // The path the code under test uses while Ustaw_Folder_INI points at m_dir.
    QString iniPath() const { return m_dir->path() + u"/vezo.ini"_s; }
    void putFile(const QByteArray &bytes) const;
    QByteArray fileBytes() const;

    // Recreated in init and destroyed in cleanup, taking every file a test wrote with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstIni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Ustaw_Folder_INI(m_dir->path());
}

void TstIni::cleanup()
{
    // The folder setting is cleared before the temporary folder is deleted.
    Ustaw_Folder_INI(QString());
    m_dir.reset();
}

void TstIni::putFile(const QByteArray &bytes) const
{
    QFile f(iniPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A failing check here returns from putFile only; the test is marked failed, but the caller
    // carries on.
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray TstIni::fileBytes() const
{
    QFile f(iniPath());
    // A missing or unreadable file gives an empty array, so this alone cannot tell no file from an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstIni::languageSlot_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("after");

    const QByteArray en = "[VEZO]\nJezyk=1\n";
    QTest::newRow("no file") << QByteArray() << 1 << en;
    QTest::newRow("empty file") << QByteArray("") << 1 << en;
    QTest::newRow("0 Polish") << QByteArray("[VEZO]\nJezyk=0\n") << 0 << QByteArray("[VEZO]\nJezyk=0\n");
    QTest::newRow("2 German") << QByteArray("[VEZO]\nJezyk=2\n") << 2 << QByteArray("[VEZO]\nJezyk=2\n");
    QTest::newRow("5 Slovak") << QByteArray("[VEZO]\nJezyk=5\n") << 5 << QByteArray("[VEZO]\nJezyk=5\n");
    // Numbers out of range and text fall back to slot 1 and rewrite the key as Jezyk=1. 0x1 gives
    // 1 whether parsed or fallen back, while 0x5 is read as hexadecimal 5 and rewritten in
    // decimal.
    QTest::newRow("7 out of range") << QByteArray("[VEZO]\nJezyk=7\n") << 1 << en;
    QTest::newRow("-1 out of range") << QByteArray("[VEZO]\nJezyk=-1\n") << 1 << en;
    QTest::newRow("abc") << QByteArray("[VEZO]\nJezyk=abc\n") << 1 << en;
    QTest::newRow("0x1") << QByteArray("[VEZO]\nJezyk=0x1\n") << 1 << en;
    QTest::newRow("0x5 hexadecimal") << QByteArray("[VEZO]\nJezyk=0x5\n") << 5 << QByteArray("[VEZO]\nJezyk=5\n");
    // Section and key match regardless of case and surrounding blanks. The section line is kept as
    // written, the key line is rewritten without blanks in its own spelling, and CRLF stays.
    QTest::newRow("case, blanks, CRLF kept")
        << QByteArray("[ vezo ]\r\n  jezyk =  0  \r\n") << 0 << QByteArray("[ vezo ]\r\njezyk=0\r\n");
    // A Jezyk key in another section is not taken. The unterminated last line gets its newline,
    // and then a new [VEZO] section is appended.
    QTest::newRow("key of another section")
        << QByteArray("[Inne]\nJezyk=0") << 1 << QByteArray("[Inne]\nJezyk=0\n[VEZO]\nJezyk=1\n");
    // Bytes that form no section are kept as they are, and the new section goes after them.
    QTest::newRow("garbage kept, section added")
        << QByteArrayLiteral("\x00\xff\x01[VEZO\x00=]") << 1
        << QByteArrayLiteral("\x00\xff\x01[VEZO\x00=]\n[VEZO]\nJezyk=1\n");
}

void TstIni::languageSlot()
{
    QFETCH(QByteArray, before);
    QFETCH(int, slot);
    QFETCH(QByteArray, after);

    if (!before.isNull())
        putFile(before);
    // Both are set to 3, which no row expects, so the comparisons show that the read set both.
    Nr_Jezyka = Nr_Jezyka_Poprzedni = 3;

    Odczytaj_Nr_Jezyka_z_INI();
    QCOMPARE(Nr_Jezyka, slot);
    QCOMPARE(Nr_Jezyka_Poprzedni, slot);
    // An empty string means the write succeeded.
    QCOMPARE(Zapisz_Nr_Jezyka_do_INI(), QString());
    QCOMPARE(fileBytes(), after);
}

void TstIni::rewriteKeepsEveryOtherLine()
{
    // The head has a UTF-8 byte order mark, CRLF ends, a comment, another section's Jezyk and a
    // blank-padded line, all of which must survive. Jezyk=0 goes right after Inny=x, the last key
    // of [VEZO], and before the blank line.
    const QByteArray head = "\xEF\xBB\xBF; written by hand\r\n"
                            "[Inne]\r\n"
                            "Jezyk=4\r\n"
                            "  odstep = z blankami  \r\n"
                            "\r\n"
                            "[VEZO]\r\n"
                            "Inny=x\r\n";
    const QByteArray tail = "\r\n"
                            "[USB Test]\r\n"
                            "8r_1=3\r\n"
                            "8c_1=Wyślij\r\n"
                            "8c_2=Test\r\n"
                            "bez_rownosci\r\n";
    putFile(head + tail);

    Nr_Jezyka = 0;
    QCOMPARE(Zapisz_Nr_Jezyka_do_INI(), QString());
    QCOMPARE(fileBytes(), head + "Jezyk=0\r\n" + tail);

    PlikIni ini(iniPath());
    // Section and key names match without regard to case.
    QCOMPARE(ini.readInt(u"usb test"_s, u"8R_1"_s, 0), 3);
    QCOMPARE(ini.readString(u"USB Test"_s, u"8c_1"_s, u"?"_s), u"Wyślij"_s);
    // Blanks around the key and around the value are dropped on read.
    QCOMPARE(ini.readString(u"Inne"_s, u"odstep"_s, u"?"_s), u"z blankami"_s);
    // A missing key gives the default.
    QCOMPARE(ini.readString(u"USB Test"_s, u"8c_3"_s, u"Wyślij"_s), u"Wyślij"_s);
    // Changing one key rewrites only its line; the line without an equals sign stays too.
    QCOMPARE(ini.writeString(u"USB Test"_s, u"8c_2"_s, u"Nowa"_s), QString());
    QCOMPARE(fileBytes(), head + "Jezyk=0\r\n" + QByteArray(tail).replace("8c_2=Test", "8c_2=Nowa"));
}

void TstIni::readInt_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("result"); // the default is -7

    QTest::newRow("decimal") << QByteArray("12") << 12;
    QTest::newRow("blanks around") << QByteArray("  12\t") << 12;
    QTest::newRow("plus") << QByteArray("+12") << 12;
    QTest::newRow("negative") << QByteArray("-3") << -3;
    QTest::newRow("hex") << QByteArray("0x1A") << 26;
    QTest::newRow("hex upper prefix") << QByteArray("0X1f") << 31;
    QTest::newRow("negative hex") << QByteArray("-0x10") << -16;
    // Results must fit in int: 2147483648 and 0xFFFFFFFF give the default rather than wrapping to
    // a negative number.
    QTest::newRow("int max") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("int min") << QByteArray("-2147483648") << int(-2147483647 - 1);
    QTest::newRow("too big") << QByteArray("2147483648") << -7;
    QTest::newRow("hex too big") << QByteArray("0xFFFFFFFF") << -7;
    QTest::newRow("long digits") << QByteArray("99999999999999999999999") << -7;
    QTest::newRow("letters") << QByteArray("abc") << -7;
    // The whole trimmed value must parse, so a trailing or inner non-digit gives the default.
    QTest::newRow("digits then letters") << QByteArray("12abc") << -7;
    QTest::newRow("inner blank") << QByteArray("1 2") << -7;
    QTest::newRow("prefix only") << QByteArray("0x") << -7;
    QTest::newRow("empty") << QByteArray("") << -7;
}

void TstIni::readInt()
{
    QFETCH(QByteArray, value);
    QFETCH(int, result);
    // A one-key section S, so that only the value varies between rows.
    putFile("[S]\nk=" + value + "\n");
    QCOMPARE(PlikIni(iniPath()).readInt(u"S"_s, u"k"_s, -7), result);
}

void TstIni::writeStringReadsBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("plain") << u"Wyślij"_s << u"Wyślij"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks at ends") << u"  Start "_s << u"  Start "_s;
    // Quotes are stored and read back as part of the value, not stripped.
    QTest::newRow("enclosing quotes") << u"\"A\""_s << u"\"A\""_s;
    // Line breaks become blanks on write, so a value cannot add lines. The check of VEZO/Jezyk
    // gives the default -1, and the file has just two lines.
    QTest::newRow("line break adds no line") << u"a\n[VEZO]\nJezyk=3"_s << u"a [VEZO] Jezyk=3"_s;
}

void TstIni::writeStringReadsBack()
{
    QFETCH(QString, value);
    QFETCH(QString, readBack);
    QCOMPARE(PlikIni(iniPath()).writeString(u"USB Test"_s, u"8c_1"_s, value), QString());

    const PlikIni ini(iniPath());
    QCOMPARE(ini.readString(u"USB Test"_s, u"8c_1"_s, u"default"_s), readBack);
    QCOMPARE(ini.readInt(u"VEZO"_s, u"Jezyk"_s, -1), -1);
    // Two newlines: one ends the section line and one ends the key line.
    QCOMPARE(fileBytes().count('\n'), 2);
}

void TstIni::codePage_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("read");    // 8c_1 as read
    QTest::addColumn<QString>("written"); // 8c_2 written
    QTest::addColumn<QByteArray>("after");

    // A file that is not valid UTF-8 is read as Windows-1250, and a new value is written in that
    // same code page, as the expected bytes show.
    QTest::newRow("Windows-1250 lines read and kept in their code page")
        << QByteArray("; \xbf\xf3\xb3w\r\n[USB Test]\r\n8c_1=\xb9\xe6" "cp\r\n8c_2=x\r\n") << u"ąćcp"_s << u"Śluza"_s
        << QByteArray("; \xbf\xf3\xb3w\r\n[USB Test]\r\n8c_1=\xb9\xe6" "cp\r\n8c_2=\x8cluza\r\n");
    QTest::newRow("a UTF-8 file stays UTF-8")
        << QByteArray("[USB Test]\n8c_1=Wy\xc5\x9blij\n") << u"Wyślij"_s << u"Śluza"_s
        << QByteArray("[USB Test]\n8c_1=Wy\xc5\x9blij\n8c_2=\xc5\x9aluza\n");
    // A character Windows-1250 cannot hold is written as UTF-8 even in a Windows-1250 file, so one
    // file can hold lines in both encodings.
    QTest::newRow("a character the code page lacks goes as UTF-8")
        << QByteArray("[USB Test]\n8c_1=\xb9\n") << u"ą"_s << u"Жук"_s
        << QByteArray("[USB Test]\n8c_1=\xb9\n8c_2=\xd0\x96\xd1\x83\xd0\xba\n");
    // When a value's Windows-1250 bytes would themselves be valid UTF-8, they would read back as
    // other text, so the value is written as UTF-8 instead.
    QTest::newRow("Windows-1250 bytes that would read as UTF-8 go as UTF-8")
        << QByteArray("[USB Test]\n8c_1=\xb9\n") << u"ą"_s << u"Ă©"_s
        << QByteArray("[USB Test]\n8c_1=\xb9\n8c_2=\xc4\x82\xc2\xa9\n");
    // A byte order mark makes writes UTF-8, even though the earlier line reads as Windows-1250.
    QTest::newRow("a file marked UTF-8 is written in UTF-8")
        << QByteArray("\xef\xbb\xbf[USB Test]\n8c_1=\xb9\n") << u"ą"_s << u"Ś"_s
        << QByteArray("\xef\xbb\xbf[USB Test]\n8c_1=\xb9\n8c_2=\xc5\x9a\n");
}

void TstIni::codePage()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, read);
    QFETCH(QString, written);
    QFETCH(QByteArray, after);
    putFile(before);
    // Each read and write uses a fresh PlikIni, so the reads after the write see only what is in
    // the file. Each line must keep its own decoding.
    QCOMPARE(PlikIni(iniPath()).readString(u"USB Test"_s, u"8c_1"_s, QString()), read);
    QCOMPARE(PlikIni(iniPath()).writeString(u"USB Test"_s, u"8c_2"_s, written), QString());
    QCOMPARE(fileBytes(), after);
    const PlikIni ini(iniPath());
    QCOMPARE(ini.readString(u"USB Test"_s, u"8c_1"_s, QString()), read);
    QCOMPARE(ini.readString(u"USB Test"_s, u"8c_2"_s, QString()), written);
}

void TstIni::unwritable_data()
{
    QTest::addColumn<bool>("pathIsDirectory");
    // Tests may run as root, for whom permissions do not stop a write; these paths
    // cannot be written by anyone.
    QTest::newRow("parent is a regular file") << false;
    QTest::newRow("path is a directory") << true;
}

void TstIni::unwritable()
{
    QFETCH(bool, pathIsDirectory);
    if (pathIsDirectory) {
        // A folder named vezo.ini stands where the file should be.
        QVERIFY(QDir(m_dir->path()).mkdir(u"vezo.ini"_s));
    } else {
        const QString file = m_dir->path() + u"/plik"_s;
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The INI folder is a regular file, so the INI path lies under a file.
        Ustaw_Folder_INI(file);
    }

    Nr_Jezyka = Nr_Jezyka_Poprzedni = 3;
    // A path that cannot be read falls back to slot 1, as with no file.
    Odczytaj_Nr_Jezyka_z_INI();
    QCOMPARE(Nr_Jezyka, 1);

    Nr_Jezyka = 0;
    // The error names the full path. Nr_Jezyka keeps the value asked for even though the write
    // failed.
    QCOMPARE(Zapisz_Nr_Jezyka_do_INI(), u"Unable to write to "_s + Sciezka_Pliku_INI());
    QCOMPARE(Nr_Jezyka, 0);
    // The failed write leaves the path as it was: still a folder in one case, still nothing in the
    // other.
    QCOMPARE(QFileInfo(Sciezka_Pliku_INI()).isDir(), pathIsDirectory);
}

void TstIni::folderChoice_data()
{
    QTest::addColumn<QString>("program"); // relative to the temporary folder
    QTest::addColumn<bool>("programChosen");

    QTest::newRow("writable program folder") << u"prog"_s << true;
    QTest::newRow("missing program folder") << u"brak/prog"_s << false;
    QTest::newRow("program folder is a file") << u"plik"_s << false;
}

// The program folder is chosen only where it exists as a folder and can be written. Otherwise the
// configuration folder is chosen and created, even though its parent config did not exist
// beforehand.
void TstIni::folderChoice()
{
    QFETCH(QString, program);
    QFETCH(bool, programChosen);
    const QString base = m_dir->path() + u'/';
    QVERIFY(QDir(base).mkdir(u"prog"_s));
    QFile file(base + u"plik"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));

    const QString config = base + u"config/vezo"_s;
    const QString chosen = Wybierz_Folder_INI(base + program, config);
    QCOMPARE(chosen, programChosen ? base + program : config);
    // The configuration folder is created only when it is the one chosen.
    QCOMPARE(QFileInfo(config).isDir(), !programChosen);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstIni)
#include "tst_ini.moc"
