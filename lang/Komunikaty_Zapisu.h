#pragma once
#include <QList>
#include <QString>

// Texts about the backup taken before a write and the read-back after it, in the
// current language, for the window's boxes and vezo-cli's lines alike. Lines are
// joined with CR LF as in every message box.

// The unit's blocks could not be read for the backup: nothing was written.
QString Tekst_Kopia_Nieodczytana();
// The backup could not be saved, for the reason given: nothing was written.
QString Tekst_Kopia_Niezapisana(const QString &powod);
// The blocks (0 to 31) that read back otherwise than sent, and the backup to restore
// (empty: none was made).
QString Tekst_Niezgodny_Odczyt(const QList<int> &bloki, const QString &kopia);
// The blocks written could not be read back, and the backup to restore.
QString Tekst_Brak_Sprawdzenia(const QString &kopia);
// Where the backup is (empty text when none was made).
QString Tekst_Kopii(const QString &kopia);
// A write whose read-back matched, and where its backup is.
QString Tekst_Zapisano_Sprawdzono(const QString &kopia);
