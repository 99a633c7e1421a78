#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace Kopie_Ustawien {

QString Folder()
{
    // One folder for the program and vezo-cli, whatever each calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vezo/backups");
}

Wynik Zapisz(const Dane_Podstawowe &obraz, const QString &folder, const QDateTime &kiedy)
{
    Wynik w;
    if (!QDir().mkpath(folder)) {
        w.komunikat = QStringLiteral("%1: the folder cannot be created").arg(QDir::toNativeSeparators(folder));
        return w;
    }
    const QString nazwa = kiedy.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString sciezka = QDir(folder).filePath(nazwa + QStringLiteral(".qor"));
    for (int n = 2; QFileInfo::exists(sciezka); ++n)
        sciezka = QDir(folder).filePath(QStringLiteral("%1_%2.qor").arg(nazwa).arg(n));

    Dane_Podstawowe kopia;
    std::copy_n(obraz.data(), Dane_Podstawowe::Rozmiar_Obrazu, kopia.data());
    const Plik_Ustawien::Wynik_Zapisu z =
        Plik_Ustawien::Zapisz(sciezka, kopia, kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    w.ok = z.ok;
    if (z.ok)
        w.sciezka = sciezka;
    else
        w.komunikat = z.komunikat;
    return w;
}

} // namespace Kopie_Ustawien
