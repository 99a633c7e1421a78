/*
 * Keeps residents' names and notes in a CSV file beside a settings file and reads them back.
 * Plik_Mieszkancow derives that file's path. Odczytaj_Mieszkancow passes the file to
 * Przejrzyj_Import together with a list of every apartment, then copies the accepted rows into the
 * arrays. Zapisz_Mieszkancow turns the apartments that have a name or a note into rows for
 * Zapisz_CSV and writes them through a QSaveFile, or removes the file when there are no such
 * apartments. Both report a failure through ok and a komunikat built by blad.
 */
#include "model/Mieszkancy.h"
#include "model/CSV_Lokali.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QList<Kolumna_CSV> Kolumny_Mieszkancow = {Kolumna_CSV::Lokal, Kolumna_CSV::Mieszkaniec, Kolumna_CSV::Uwagi};

// The error text: the path with the platform's separators, then the file device's own description
// of the failure.
QString blad(const QString &sciezka, const QFileDevice &f)
{
    return QDir::toNativeSeparators(sciezka) + QStringLiteral(": ") + f.errorString();
}
} // namespace

bool Mieszkancy::puste() const
{
    // Entry 0 is skipped, so only apartments 1 to 64 decide whether the list is empty.
    for (std::size_t n = 1; n < Nazwisko.size(); ++n)
        if (!Nazwisko[n].isEmpty() || !Uwagi[n].isEmpty())
            return false;
    return true;
}

QString Plik_Mieszkancow(const QString &plikUstawien)
{
    const QFileInfo f(plikUstawien);
    // Only a ".qor" extension, in any case, is dropped. "blok.QOR" becomes "blok.mieszkancy.csv",
    // but "blok.txt" becomes "blok.txt.mieszkancy.csv".
    const QString baza = f.suffix().compare(QLatin1String("qor"), Qt::CaseInsensitive) == 0 ? f.completeBaseName() : f.fileName();
    return f.dir().filePath(baza + QStringLiteral(".mieszkancy.csv"));
}

Wynik_Mieszkancow Odczytaj_Mieszkancow(const QString &plikUstawien)
{
    Wynik_Mieszkancow w;
    const QString sciezka = Plik_Mieszkancow(plikUstawien);
    QFile f(sciezka);
    // A missing file is not an error: the result keeps ok true and empty arrays.
    if (!f.exists())
        return w;
    if (!f.open(QIODevice::ReadOnly)) {
        w.ok = false;
        w.komunikat = blad(sciezka, f);
        return w;
    }
    // Every apartment of the file counts: the served range may have changed since.
    QList<Lokal_CSV> wszystkie;
    // Apartments 1 to 64 (the array size less one), each with its other fields empty, so a row for
    // any of these numbers can be matched.
    for (int n = 1; n < int(w.mieszkancy.Nazwisko.size()); ++n)
        wszystkie.append(Lokal_CSV{n, QString(), {}, QString(), QString()});
    const Podglad_Importu p = Przejrzyj_Import(f.readAll(), wszystkie, 1, int(w.mieszkancy.Nazwisko.size()) - 1);
    // Only the rows Przejrzyj_Import puts in p.po are copied; each row's lokal indexes both arrays
    // directly.
    for (const Lokal_CSV &l : p.po) {
        w.mieszkancy.Nazwisko[l.lokal] = l.mieszkaniec;
        w.mieszkancy.Uwagi[l.lokal] = l.uwagi;
    }
    return w;
}

Wynik_Mieszkancow Zapisz_Mieszkancow(const QString &plikUstawien, const Mieszkancy &m)
{
    Wynik_Mieszkancow w;
    const QString sciezka = Plik_Mieszkancow(plikUstawien);
    // With no names and no notes, the file is deleted rather than written empty. A file that is
    // already missing counts as success.
    if (m.puste()) {
        QFile f(sciezka);
        if (f.exists() && !f.remove()) {
            w.ok = false;
            w.komunikat = blad(sciezka, f);
        }
        return w;
    }
    QList<Lokal_CSV> lokale;
    // Only apartments with a name or a note become rows.
    for (int n = 1; n < int(m.Nazwisko.size()); ++n)
        if (!m.Nazwisko[n].isEmpty() || !m.Uwagi[n].isEmpty())
            lokale.append(Lokal_CSV{n, QString(), {}, m.Nazwisko[n], m.Uwagi[n]});
    QSaveFile f(sciezka);
    // If the open, the write or the commit fails, QSaveFile leaves the old file as it was, and the
    // error is reported.
    if (!f.open(QIODevice::WriteOnly) || f.write(Zapisz_CSV(lokale, true, Kolumny_Mieszkancow)) < 0 || !f.commit()) {
        w.ok = false;
        w.komunikat = blad(sciezka, f);
    }
    return w;
}
