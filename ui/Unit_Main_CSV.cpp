// Apartments in and out of a spreadsheet from the File menu.
#include "lang/Teksty_WJ.h"
#include "model/CSV_Lokali.h"
#include "ui/Unit_Import_CSV.h"
#include "ui/Unit_Main.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

void TForm_Main::Action_Plik_Eksport_CSVExecute()
{
    const QString plik = Pokaz_Dialog_CSV(true);
    if (plik.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file at that path as it was.
    QSaveFile f(plik);
    // A failed open, write or commit ends in one stop box naming the path with the file's error
    // text; the language flag passed is true only while language number 0 is selected.
    if (!f.open(QIODevice::WriteOnly) || f.write(Zapisz_CSV(Lokale_z_Ustawien(m_tab.Wartosci()), Nr_Jezyka == 0)) < 0
        || !f.commit())
        MessageBox(QDir::toNativeSeparators(plik) + QStringLiteral(": ") + f.errorString(), QString(), Przyciski_OK | Ikona_Stop);
}

void TForm_Main::Action_Plik_Import_CSVExecute()
{
    const QString plik = Pokaz_Dialog_CSV(false);
    if (plik.isEmpty())
        return;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        MessageBox(QDir::toNativeSeparators(plik) + QStringLiteral(": ") + f.errorString(), QString(), Przyciski_OK | Ikona_Stop);
        return;
    }
    // Nothing changes here: the preview is checked against the current apartments and the first
    // and last served ones.
    const Podglad_Importu p = Przejrzyj_Import(f.readAll(), Lokale_z_Ustawien(m_tab.Wartosci()),
                                               Pierwszy_Obslugiwany(m_tab.Wartosci()), Ostatni_Obslugiwany(m_tab.Wartosci()));
    if (!p.ok) {
        MessageBox(WJ(1140), QString(), Przyciski_OK | Ikona_Uwaga);
        return;
    }
    TForm_Import_CSV podglad(this, p, plik);
    // The working copy changes only when the preview is confirmed.
    if (podglad.Pokaz())
        Zastosuj_Import_CSV(p);
}

void TForm_Main::Zastosuj_Import_CSV(const Podglad_Importu &p)
{
    // One change of the working copy: the codes, the ringing and the residents together.
    Ustawienia u = m_tab.Wartosci();
    Zastosuj_Import(p, u);
    m_tab.Ustaw(u);
}
