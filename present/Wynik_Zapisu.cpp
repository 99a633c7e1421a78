/*
 * Turns the outcome of a write into message texts. Komunikat_Konca_Zapisu picks the warning or
 * error for the write's state and adds restore advice with the backup path. Tekst_Wyniku_Zapisu
 * builds the success line. Paths are shown with the platform's separators.
 */
#include "present/Wynik_Zapisu.h"
#include "lang/Teksty_WJ.h"
#include <QDir>
#include <QStringList>

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString przywroc(const QString &kopia)
{
    // With no backup path, a text without a path is chosen.
    return kopia.isEmpty() ? WJ(790) : WJ(789).arg(QDir::toNativeSeparators(kopia));
}

QString bloki(const QList<int> &numery)
{
    QStringList n;
    for (int b : numery)
        n << QString::number(b);
    // Example: blocks 3 and 7 give "3, 7".
    return n.join(QStringLiteral(", "));
}
} // namespace

Komunikat_Zapisu Komunikat_Konca_Zapisu(const Wynik_VORU &w)
{
    switch (w.stan) {
    case Stan_VORU::Blad_Kopii:
        return {WJ(785), Rodzaj_Komunikatu::Ostrzezenie};
    case Stan_VORU::Kopia_Niezapisana:
        return {WJ(786).arg(w.bladKopii), Rodzaj_Komunikatu::Ostrzezenie};
    case Stan_VORU::Brak_Sprawdzenia:
        return {WJ(788) + CRLF + przywroc(w.kopia), Rodzaj_Komunikatu::Blad};
    case Stan_VORU::Niezgodny_Odczyt:
        return {WJ(787).arg(bloki(w.blokiRozne)) + CRLF + przywroc(w.kopia), Rodzaj_Komunikatu::Blad};
    // Any other state gives an empty tekst, meaning there is nothing to report.
    default:
        return {};
    }
}

QString Tekst_Kopii(const QString &kopia)
{
    return kopia.isEmpty() ? QString() : WJ(792).arg(QDir::toNativeSeparators(kopia));
}

QString Tekst_Wyniku_Zapisu(bool sprawdzony, const QString &kopia)
{
    const QString k = Tekst_Kopii(kopia);
    if (!sprawdzony)
        return k;
    // A checked write with a backup joins both texts with a blank; an unchecked one reports only
    // the backup.
    return k.isEmpty() ? WJ(791) : WJ(791) + QLatin1Char(' ') + k;
}
