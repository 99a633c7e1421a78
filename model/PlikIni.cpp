/*
 * Reads and edits INI files kept as a list of raw byte lines, each with its own line end, so the
 * lines that are not changed are saved back byte for byte. The constructor splits the file and
 * decides whether written texts go in Windows-1250. findKey scans the sections and keys without
 * regard to case, and value unquotes the text. setRaw replaces a key's line, or inserts it at the
 * end of its section or in a new section. save writes every line through a QSaveFile. The free
 * functions choose the folder of vezo.ini.
 */
#include "model/PlikIni.h"
#include "model/Strona_Kodowa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <limits>
#include <utility>

namespace {

bool jestUtf8(const QByteArray &bajty)
{
    // The stateless decoder reads the whole array in one call and reports any invalid sequence
    // through hasError; the decoded text itself is not needed.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = d.decode(bajty);
    Q_UNUSED(t);
    return !d.hasError();
}

// The text of bytes of a line: UTF-8 when they are, else Windows-1250.
QString tekst(const QByteArray &bajty)
{
    return jestUtf8(bajty) ? QString::fromUtf8(bajty) : Z_Windows_1250(bajty);
}

QByteArray bezKoncaLinii(QByteArray line)
{
    // Strips any run of CR and LF at the end, so "a=1\r\n" becomes "a=1".
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

QByteArray koniecLinii(const QByteArray &line)
{
    // A lone "\r" at the end counts as no line end.
    if (line.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (line.endsWith('\n'))
        return QByteArrayLiteral("\n");
    return {};
}

// The name of a "[section]" line, or a null text for any other line.
QString nazwaSekcji(const QByteArray &trimmed)
{
    if (!trimmed.startsWith('['))
        return {};
    // The first ']' closes the name and anything after it is ignored, so "[Main] ;x" gives "Main".
    const int koniec = trimmed.indexOf(']');
    if (koniec < 0)
        return {};
    QString nazwa = tekst(trimmed.mid(1, koniec - 1).trimmed());
    // An empty name, "[]", is turned into a non-null empty text, so it still marks a section line.
    if (nazwa.isNull())
        nazwa = QLatin1String("");
    return nazwa;
}

bool takieSame(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool parsujLiczbe(QString text, int &wynik)
{
    // One sign, then an optional "0x", then at least one digit. "-0x10" gives -16, while "0x" or
    // "+" alone fail.
    text = text.trimmed();
    bool ujemna = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        ujemna = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    int podstawa = 10;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        podstawa = 16;
        text.remove(0, 2);
    }
    if (text.isEmpty())
        return false;
    qint64 wartosc = 0;
    for (const QChar c : text) {
        int cyfra;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cyfra = c.unicode() - '0';
        else if (podstawa == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
            cyfra = c.toLower().unicode() - 'a' + 10;
        else
            return false;
        wartosc = wartosc * podstawa + cyfra;
        // Stops once the value passes INT_MAX+1, the largest magnitude that can still be valid (as
        // INT_MIN); this also keeps a long string from overflowing the qint64.
        if (wartosc > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (ujemna)
        wartosc = -wartosc;
    // Checked after the sign is applied: "2147483648" fails here, while "-2147483648" is accepted.
    if (wartosc > std::numeric_limits<int>::max() || wartosc < std::numeric_limits<int>::min())
        return false;
    wynik = int(wartosc);
    return true;
}

bool wCudzyslowie(const QString &s)
{
    // The same quote mark at both ends, single or double; a lone quote mark does not count.
    return s.size() >= 2 && s.front() == s.back()
           && (s.front() == QLatin1Char('"') || s.front() == QLatin1Char('\''));
}

// The folder set by Ustaw_Folder_INI; empty means the normal choice.
QString g_folderUstawiony;

} // namespace

PlikIni::PlikIni(const QString &path)
    : m_path(path)
{
    QFile f(path);
    // A missing file leaves m_lines empty and m_unreadable false, so save() may create the file.
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        // Marked so that save() will not overwrite a file it could not read.
        m_unreadable = true;
        return;
    }
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        m_unreadable = true;
        return;
    }
    qsizetype od = 0;
    // Splits after each '\n' and keeps it on its line, so "a\r\nb" gives "a\r\n" and "b".
    while (od < all.size()) {
        const qsizetype nl = all.indexOf('\n', od);
        const qsizetype do_ = nl < 0 ? all.size() : nl + 1;
        m_lines.append(all.mid(od, do_ - od));
        od = do_;
    }
    // With a UTF-8 byte-order mark the file stays UTF-8. Without one, any invalid byte anywhere in
    // the file switches written texts to Windows-1250.
    if (!all.startsWith("\xEF\xBB\xBF"))
        m_windows1250 = !jestUtf8(all);
}

QByteArray PlikIni::content(int i) const
{
    QByteArray line = bezKoncaLinii(m_lines.at(i));
    // The byte-order mark can only be on the first line.
    if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    return line.trimmed();
}

int PlikIni::findKey(const QString &section, const QString &key) const
{
    bool wSekcji = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QByteArray line = content(i);
        const QString sekcja = nazwaSekcji(line);
        if (!sekcja.isNull()) {
            wSekcji = takieSame(sekcja, section);
            continue;
        }
        // Lines before the first section header never match, and lines starting with ';' are
        // comments.
        if (!wSekcji || line.startsWith(';'))
            continue;
        const int rowna = line.indexOf('=');
        // Requiring rowna > 0 skips a line that starts with '=', which has no key; the first
        // matching line wins.
        if (rowna > 0 && takieSame(tekst(line.left(rowna).trimmed()), key))
            return i;
    }
    return -1;
}

QString PlikIni::value(int i) const
{
    const QByteArray line = content(i);
    // Everything after the first '=', so a value may itself hold '='. For example, k = "a=b" reads
    // as a=b.
    QString v = tekst(line.mid(line.indexOf('=') + 1).trimmed());
    if (wCudzyslowie(v))
        v = v.mid(1, v.size() - 2);
    return v;
}

QString PlikIni::readString(const QString &section, const QString &key, const QString &def) const
{
    const int i = findKey(section, key);
    return i < 0 ? def : value(i);
}

int PlikIni::readInt(const QString &section, const QString &key, int def) const
{
    const int i = findKey(section, key);
    int wynik = def;
    // If parsing fails, wynik may be changed, so def is returned explicitly.
    return i >= 0 && parsujLiczbe(value(i), wynik) ? wynik : def;
}

QByteArray PlikIni::lineEnd() const
{
    // Appended lines copy the first line end found in the file; a file with none gets "\n".
    for (const QByteArray &line : m_lines) {
        const QByteArray k = koniecLinii(line);
        if (!k.isEmpty())
            return k;
    }
    return QByteArrayLiteral("\n");
}

void PlikIni::setRaw(const QString &section, const QString &key, const QByteArray &value)
{
    const int i = findKey(section, key);
    if (i >= 0) {
        // Keep the key as the file spells it, and the line's own end.
        const QByteArray line = content(i);
        // Spacing around '=' is not kept: "  Port = 3\r\n" set to 5 becomes "Port=5\r\n".
        m_lines[i] = line.left(line.indexOf('=')).trimmed() + '=' + value + koniecLinii(m_lines.at(i));
        return;
    }

    const QByteArray eol = lineEnd();
    const QByteArray nowa = key.toUtf8() + '=' + value + eol;
    // The end of the section: after its last line that is neither blank nor the next header.
    int naglowek = -1;
    int po = -1;
    // po ends up just after the section's last non-blank line, so blank lines before the next
    // header stay after the new key. The loop stops at the next header, so only the first section
    // of that name is extended.
    for (int j = 0; j < m_lines.size(); ++j) {
        const QByteArray line = content(j);
        const QString sekcja = nazwaSekcji(line);
        if (!sekcja.isNull()) {
            if (naglowek >= 0)
                break;
            if (takieSame(sekcja, section))
                naglowek = po = j + 1;
            continue;
        }
        if (naglowek >= 0 && !line.isEmpty())
            po = j + 1;
    }
    if (naglowek >= 0) {
        // A last line without a line end, at the end of the file, gets one before the new line is
        // inserted after it.
        if (koniecLinii(m_lines.at(po - 1)).isEmpty())
            m_lines[po - 1] += eol;
        m_lines.insert(po, nowa);
        return;
    }
    // If the section is missing, it is added at the end of the file, after an unterminated last
    // line is given its end.
    if (!m_lines.isEmpty() && koniecLinii(m_lines.last()).isEmpty())
        m_lines.last() += eol;
    m_lines.append('[' + section.toUtf8() + ']' + eol);
    m_lines.append(nowa);
}

void PlikIni::setInt(const QString &section, const QString &key, int value)
{
    setRaw(section, key, QByteArray::number(value));
}

void PlikIni::setString(const QString &section, const QString &key, const QString &value)
{
    // A line break would end the line early and could start a section of its own.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Blanks at the ends, or enclosing quotes, would be lost on reading: quote them.
    if (!v.isEmpty() && (v.front().isSpace() || v.back().isSpace() || wCudzyslowie(v)))
        v = QLatin1Char('"') + v + QLatin1Char('"');
    QByteArray bajty = v.toUtf8();
    if (m_windows1250) {
        // Only where it reads back as written: a few Windows-1250 texts are valid UTF-8.
        qsizetype zly = -1;
        // zly marks a character the code page cannot hold. In that case, or when the Windows-1250
        // bytes would read back as a different text, the UTF-8 bytes are kept.
        const QByteArray w = Na_Windows_1250(v, &zly);
        if (zly < 0 && tekst(w) == v)
            bajty = w;
    }
    setRaw(section, key, bajty);
}

QString PlikIni::save()
{
    const QString blad = QStringLiteral("Unable to write to ") + m_path;
    // Saving a file that could not be read would replace it with only the keys set since.
    if (m_unreadable)
        return blad;
    QSaveFile f(m_path);
    // A writable file in a folder we may not create files in is still written, in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly))
        return blad;
    for (const QByteArray &line : std::as_const(m_lines)) {
        // A short write cancels, which leaves the old file untouched.
        if (f.write(line) != line.size()) {
            f.cancelWriting();
            return blad;
        }
    }
    return f.commit() ? QString() : blad;
}

QString PlikIni::writeInt(const QString &section, const QString &key, int value)
{
    setInt(section, key, value);
    return save();
}

QString PlikIni::writeString(const QString &section, const QString &key, const QString &value)
{
    setString(section, key, value);
    return save();
}

QString Wybierz_Folder_INI(const QString &folderProgramu, const QString &folderKonfiguracji)
{
    // An empty program folder goes straight to the configuration folder.
    if (!folderProgramu.isEmpty()) {
        const QFileInfo folder(folderProgramu);
        // An existing vezo.ini keeps the program folder, even when the folder itself cannot be
        // written to.
        if (QFileInfo::exists(folderProgramu + QStringLiteral("/vezo.ini"))
            || (folder.isDir() && folder.isWritable()))
            return folderProgramu;
    }
    // The result of mkpath is not checked; the folder is returned either way.
    QDir().mkpath(folderKonfiguracji);
    return folderKonfiguracji;
}

void Ustaw_Folder_INI(const QString &folder) { g_folderUstawiony = folder; }

QString Folder_Pliku_INI()
{
    if (!g_folderUstawiony.isEmpty())
        return g_folderUstawiony;
    const QString zSrodowiska = qEnvironmentVariable("VEZO_INI_DIR");
    if (!zSrodowiska.isEmpty())
        return zSrodowiska;
    QString programu =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
#ifdef VEZO_INSTALL_BINDIR
    // Installed with the system's programs: never beside them, not even when run as root.
    if (programu == QStringLiteral(VEZO_INSTALL_BINDIR))
        programu.clear();
#endif
    const QString konfiguracji =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/vezo");
    return Wybierz_Folder_INI(programu, konfiguracji);
}

QString Sciezka_Pliku_INI() { return Folder_Pliku_INI() + QStringLiteral("/vezo.ini"); }
