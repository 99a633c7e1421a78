/*
 * Keeps timestamped backup copies of the settings image as .qor files. Folder picks where backups
 * go. Zapisz builds a file name from a stem (Czlon_Nazwy), the time and, when a name is taken, a
 * "_N" suffix, then writes the file through Plik_Ustawien with the description from Opis. Lista
 * reads back every readable .qor in a folder, takes time and stem from each name, and sorts the
 * copies newest first. Jest_Kopia tells whether a path lies in either backups folder.
 */
#include "model/Kopie_Ustawien.h"
#include "lang/Teksty_WJ.h"
#include "model/PlikIni.h"
#include "model/Plik_Ustawien.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace Kopie_Ustawien {

namespace {
// Used both to write the time into names and to parse it back; the regex in Rozbierz_Nazwe expects
// the same shape.
const QString Format_Czasu = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString Rozszerzenie = QStringLiteral(".qor");
constexpr int Najdluzszy_Czlon = 60;

// Strings of the descriptions: before writing a file or described settings, before
// restoring a backup, before writing settings with neither.
constexpr int Tekst_Przed_Zapisem = 1085;
constexpr int Tekst_Przed_Przywroceniem = 1086;
constexpr int Tekst_Przed_Zapisem_Bez_Pliku = 1087;

QString Folder_Danych()
{
    // One folder for the program and vezo-cli, whatever each calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// canonicalFilePath resolves links but is empty for a path that does not exist, so the cleaned
// absolute path is used instead; folders not yet created still compare.
QString Kanoniczny(const QString &folder)
{
    const QString k = QFileInfo(folder).canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : k;
}

// A backup's name taken apart: its first part, when it was taken and its "_N".
struct Nazwa
{
    bool ok = false;
    QString czlon;
    QDateTime kiedy;
    int numer = 1;
};

// The stem is optional and may hold underscores, since the greedy group takes everything before
// the last "_" ahead of the time; e.g. stem Blok_A, a time and "_3" parse to stem Blok_A and
// number 3. Without "_N" the number is 1, and a time that does not parse, such as month 13, leaves
// ok false.
Nazwa Rozbierz_Nazwe(const QString &plik)
{
    static const QRegularExpression wzor(
        QStringLiteral("^(?:(.*)_)?(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:_(\\d+))?\\.qor$"),
        QRegularExpression::CaseInsensitiveOption);
    Nazwa n;
    const QRegularExpressionMatch m = wzor.match(plik);
    if (!m.hasMatch())
        return n;
    n.kiedy = QDateTime::fromString(m.captured(2), Format_Czasu);
    if (!n.kiedy.isValid())
        return n;
    n.ok = true;
    n.czlon = m.captured(1);
    if (m.hasCaptured(3))
        n.numer = m.captured(3).toInt();
    return n;
}

// Characters no common file system takes become "_"; blanks are kept, single, and
// blanks and dots at the ends go.
QString Do_Nazwy_Pliku(const QString &tekst)
{
    QString t = tekst.simplified();
    for (QChar &c : t) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    t = t.left(Najdluzszy_Czlon);
    while (!t.isEmpty() && (t.front() == QLatin1Char('.') || t.front() == QLatin1Char(' ')))
        t.remove(0, 1);
    while (!t.isEmpty() && (t.back() == QLatin1Char('.') || t.back() == QLatin1Char(' ')))
        t.chop(1);
    return t;
}
} // namespace

// Backups go beside the program only when vezo.ini exists there and the INI folder in use is that
// same folder; otherwise they go to vezo/backups under the data location.
QString Wybierz_Folder(const QString &folderProgramu, const QString &folderIni, const QString &folderDanych)
{
    // Asked about vezo.ini beside the program first: that alone never creates a folder.
    if (!folderProgramu.isEmpty() && QFileInfo::exists(folderProgramu + QStringLiteral("/vezo.ini"))
        && Kanoniczny(folderProgramu) == Kanoniczny(folderIni))
        return QDir(folderProgramu).filePath(QStringLiteral("backups"));
    return folderDanych + QStringLiteral("/vezo/backups");
}

// With no application object, or no vezo.ini beside the program, the data location is used
// directly.
QString Folder()
{
    const QString programu = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (programu.isEmpty() || !QFileInfo::exists(programu + QStringLiteral("/vezo.ini")))
        return Wybierz_Folder(QString(), QString(), Folder_Danych());
    return Wybierz_Folder(programu, Folder_Pliku_INI(), Folder_Danych());
}

// When restoring from a backup whose name parses, that backup's stem is reused instead of its
// whole base name; other files give their base name, and without a file the description is used.
// The result may be empty.
QString Czlon_Nazwy(const Przed &przed)
{
    if (!przed.plik.isEmpty()) {
        const QFileInfo plik(przed.plik);
        const Nazwa n = przed.przywracanie ? Rozbierz_Nazwe(plik.fileName()) : Nazwa();
        return Do_Nazwy_Pliku(n.ok ? n.czlon : plik.completeBaseName());
    }
    return Do_Nazwy_Pliku(przed.opis);
}

QString Opis(const Przed &przed)
{
    if (!przed.plik.isEmpty())
        return WJ(przed.przywracanie ? Tekst_Przed_Przywroceniem : Tekst_Przed_Zapisem).arg(QFileInfo(przed.plik).fileName());
    if (!przed.opis.trimmed().isEmpty())
        return WJ(Tekst_Przed_Zapisem).arg(przed.opis.simplified());
    return WJ(Tekst_Przed_Zapisem_Bez_Pliku);
}

// Fails only when the folder cannot be made or Plik_Ustawien reports failure. The name is
// stem_time, or the time alone when the stem is empty; a name already taken gets _2, _3 and so on.
// The image is copied into a fresh Dane_Podstawowe, Rozmiar_Obrazu bytes, before it is written.
Wynik Zapisz(const Dane_Podstawowe &obraz, const Przed &przed, const QString &folder, const QDateTime &kiedy)
{
    Wynik w;
    if (!QDir().mkpath(folder)) {
        w.komunikat = QStringLiteral("%1: the folder cannot be created").arg(QDir::toNativeSeparators(folder));
        return w;
    }
    const QString czlon = Czlon_Nazwy(przed);
    const QString nazwa = (czlon.isEmpty() ? QString() : czlon + QLatin1Char('_')) + kiedy.toString(Format_Czasu);
    QString sciezka = QDir(folder).filePath(nazwa + Rozszerzenie);
    for (int n = 2; QFileInfo::exists(sciezka); ++n)
        sciezka = QDir(folder).filePath(QStringLiteral("%1_%2").arg(nazwa).arg(n) + Rozszerzenie);

    Dane_Podstawowe kopia;
    std::copy_n(obraz.data(), Dane_Podstawowe::Rozmiar_Obrazu, kopia.data());
    const Plik_Ustawien::Wynik_Zapisu z = Plik_Ustawien::Zapisz(sciezka, kopia, Opis(przed));
    w.ok = z.ok;
    if (z.ok)
        w.sciezka = sciezka;
    else
        w.komunikat = z.komunikat;
    return w;
}

Wynik Zapisz(const Dane_Podstawowe &obraz, const QString &folder, const QDateTime &kiedy)
{
    return Zapisz(obraz, Przed(), folder, kiedy);
}

// Files that Plik_Ustawien cannot read as settings are skipped. A name that does not parse falls
// back to the file's modification time and base name. The order is newer first, then the higher
// _N, then the path descending, so equal times still sort the same way each time.
QList<Kopia> Lista(const QString &folder)
{
    struct Pozycja
    {
        Kopia k;
        int numer;
    };
    QList<Pozycja> p;
    const QFileInfoList pliki = QDir(folder).entryInfoList({QStringLiteral("*.qor"), QStringLiteral("*.QOR")},
                                                           QDir::Files | QDir::Readable);
    for (const QFileInfo &f : pliki) {
        const Plik_Ustawien::Wynik_Odczytu w = Plik_Ustawien::Odczytaj(f.absoluteFilePath());
        if (w.stan != Plik_Ustawien::Wynik_Odczytu::Wczytany)
            continue;
        const Nazwa n = Rozbierz_Nazwe(f.fileName());
        p.append({{f.absoluteFilePath(), n.ok ? n.kiedy : f.lastModified(), n.ok ? n.czlon : f.completeBaseName(), w.opis},
                  n.numer});
    }
    std::sort(p.begin(), p.end(), [](const Pozycja &a, const Pozycja &b) {
        if (a.k.kiedy != b.k.kiedy)
            return a.k.kiedy > b.k.kiedy;
        if (a.numer != b.numer)
            return a.numer > b.numer;
        return a.k.sciezka > b.k.sciezka;
    });
    QList<Kopia> out;
    for (const Pozycja &x : p)
        out << x.k;
    return out;
}

// The file's folder is compared with both the current backups folder and the one under the data
// location.
bool Jest_Kopia(const QString &sciezka)
{
    const QString folder = Kanoniczny(QFileInfo(sciezka).absolutePath());
    // Also a backup taken before the install became portable, or before it stopped being so.
    return folder == Kanoniczny(Folder()) || folder == Kanoniczny(Wybierz_Folder(QString(), QString(), Folder_Danych()));
}

} // namespace Kopie_Ustawien
