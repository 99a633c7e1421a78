// Restoring a backup from the window: written exactly, through the write's own run.
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Przywracanie_Kopii.h"

void TForm_Main::Action_Plik_Przywroc_kopieExecute()
{
    if (Numer_Urzadzenia != Plik_Ustawien::Numer_Urzadzenia || Blokada_Wlaczona)
        return;
    if (!m_formPrzywracanie)
        m_formPrzywracanie = new TForm_Przywracanie_Kopii(this);
    const QString kopia = m_formPrzywracanie->Wybierz(Kopie_Ustawien::Folder(), this);
    if (kopia.isEmpty())
        return;
    const Plik_Ustawien::Wynik_Odczytu w = Odczytaj_Plik_Ustawien(kopia);
    if (w.stan != Plik_Ustawien::Wynik_Odczytu::Wczytany)
        return;
    // The backup itself never becomes the current file.
    Zapisz_Do_Centrali(&w.dane, {kopia, QString(), true});
}
