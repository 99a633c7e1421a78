#pragma once
#include "model/Dane_Podstawowe.h"
#include <QDateTime>
#include <QString>

// Backups of the unit's settings, taken before every write: settings files in the
// user's data folder, named by the moment they were taken.
namespace Kopie_Ustawien {

// The backups folder, e.g. ~/.local/share/vezo/backups.
QString Folder();

struct Wynik
{
    bool ok = false;
    QString sciezka;   // the file, when ok
    QString komunikat; // when not ok: what failed, naming the folder or the file
};

// Saves image bytes 1 to 256 exactly as given (the bytes that exist only in files are
// 0) as a settings file "yyyy-MM-dd_HH-mm-ss.qor" in `folder`, which is created when
// missing; a second backup of the same second gets "_2", "_3", ... The file appears
// only once complete.
Wynik Zapisz(const Dane_Podstawowe &obraz, const QString &folder = Folder(),
             const QDateTime &kiedy = QDateTime::currentDateTime());

} // namespace Kopie_Ustawien
