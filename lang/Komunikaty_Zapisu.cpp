/*
 * Builds the backup and read-back messages from the translation texts of the current slot. The two
 * read-back failure texts add, after CR LF, a line naming the backup to restore, or a different
 * text when the backup path is empty.
 */
#include "lang/Komunikaty_Zapisu.h"
#include "lang/Teksty_WJ.h"
#include <QDir>
#include <QStringList>

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString przywroc(const QString &kopia)
{
    return kopia.isEmpty() ? WJ(783) : WJ(782).arg(QDir::toNativeSeparators(kopia));
}
} // namespace

QString Tekst_Kopia_Nieodczytana() { return WJ(778); }

QString Tekst_Kopia_Niezapisana(const QString &powod) { return WJ(779).arg(powod); }

QString Tekst_Niezgodny_Odczyt(const QList<int> &bloki, const QString &kopia)
{
    QStringList n;
    for (int b : bloki)
        n << QString::number(b);
    return WJ(780).arg(n.join(QStringLiteral(", "))) + CRLF + przywroc(kopia);
}

QString Tekst_Brak_Sprawdzenia(const QString &kopia) { return WJ(781) + CRLF + przywroc(kopia); }

QString Tekst_Kopii(const QString &kopia)
{
    return kopia.isEmpty() ? QString() : WJ(785).arg(QDir::toNativeSeparators(kopia));
}

QString Tekst_Zapisano_Sprawdzono(const QString &kopia)
{
    const QString k = Tekst_Kopii(kopia);
    // With no backup made, only the confirmation text is returned, so no trailing space is added.
    return k.isEmpty() ? WJ(784) : WJ(784) + QLatin1Char(' ') + k;
}
