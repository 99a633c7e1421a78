#pragma once
#include "link/Odczyt_Zapis_Centrali.h"
#include <QString>

// How the backup taken before a write and the read-back after it are told, alike in the
// window and in vezo-cli. Lines are joined with CR LF as in every message box.

// A message beyond the run's own boxes.
struct Komunikat_Zapisu
{
    QString tekst; // empty: nothing to tell
    Rodzaj_Komunikatu rodzaj = Rodzaj_Komunikatu::Ostrzezenie;
};

// What the end of a write calls for: the backup that could not be read or saved (nothing
// was written), or the blocks that read back otherwise than sent or not at all, with the
// backup to restore.
Komunikat_Zapisu Komunikat_Konca_Zapisu(const Wynik_VORU &w);

// "Backup: PATH"; empty when no backup was made.
QString Tekst_Kopii(const QString &kopia);

// After a write: "Written and checked." when its blocks read back as sent, and where its
// backup is.
QString Tekst_Wyniku_Zapisu(bool sprawdzony, const QString &kopia);
