#pragma once
#include "model/Dane_Podstawowe.h"
#include <QDateTime>
#include <QList>
#include <QString>

// Backups of the unit's settings, taken before every write: settings files named by
// what was written and when, e.g. "block7_2026-12-13_10-41-05.qor", whose description
// says what they were taken before.
namespace Kopie_Ustawien {

// The backups folder: "backups" beside the program in a portable install (its vezo.ini
// beside it), else the user's data folder, e.g. ~/.local/share/vezo/backups.
QString Folder();

// The choice of Folder() over the program's folder, the folder vezo.ini is kept in and
// the user's data folder (which "/vezo/backups" is added to).
QString Wybierz_Folder(const QString &folderProgramu, const QString &folderIni, const QString &folderDanych);

// What a backup is taken before.
struct Przed
{
    QString plik;              // the settings file written (or restored); empty: none
    QString opis;              // the settings' short description, when there is no file
    bool przywracanie = false; // plik is a backup written back exactly
};

// The name's first part: the settings file's name without its extension (a restored
// backup's without its date and time), else the description, made fit for a file
// name; empty when there is neither.
QString Czlon_Nazwy(const Przed &przed);
// The backup's description, in the current language: what it was taken before.
QString Opis(const Przed &przed);

struct Wynik
{
    bool ok = false;
    QString sciezka;   // the file, when ok
    QString komunikat; // when not ok: what failed, naming the folder or the file
};

// Saves image bytes 1 to 256 exactly as given (the bytes that exist only in files are
// 0) as a settings file "<Czlon_Nazwy>_yyyy-MM-dd_HH-mm-ss.qor" (without a first part:
// "yyyy-MM-dd_HH-mm-ss.qor") in `folder`, which is created when missing, described by
// Opis; a second backup of the same name gets "_2", "_3", ... The file appears only once
// complete.
Wynik Zapisz(const Dane_Podstawowe &obraz, const Przed &przed, const QString &folder = Folder(),
             const QDateTime &kiedy = QDateTime::currentDateTime());
// The same before settings that have neither a file nor a description.
Wynik Zapisz(const Dane_Podstawowe &obraz, const QString &folder = Folder(),
             const QDateTime &kiedy = QDateTime::currentDateTime());

// A backup as the restore lists it.
struct Kopia
{
    QString sciezka;
    QDateTime kiedy; // from its name; a file named otherwise: when it was last written
    QString przed;   // its name's first part: the file or description it was taken before
    QString opis;    // its description
};

// The settings files in `folder`, newest first (of one second, the later "_N" first).
// Files the program would refuse to open are left out.
QList<Kopia> Lista(const QString &folder = Folder());

// True for a file in the backups folder.
bool Jest_Kopia(const QString &sciezka);

} // namespace Kopie_Ustawien
