#pragma once
// The main window's dialogs that need nothing prepared, opened by the name a test's table
// row gives them. False for a name it does not know.
#include "lang/Teksty_WJ.h"
#include "model/CSV_Lokali.h"
#include "ui/Okno_Modalne.h"
#include "ui/Unit_Admin.h"
#include "ui/Unit_Import_CSV.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Unit_Podglad_Zapisu.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "ui/Unit_USB_Test.h"
#include "ui/Unit_Wizytowki.h"
#include "ui/Unit_Zmiana_nazwy.h"
#include <QAction>
#include <functional>

// While it lives, every dialog the window would run modally is shown and handed to
// `pokaz` instead; the modal loops come back when it goes, even after a failed check.
class Przechwycone_Dialogi
{
public:
    explicit Przechwycone_Dialogi(const std::function<void(QWidget &)> &pokaz) { ustaw(pokaz); }
    ~Przechwycone_Dialogi() { ustaw({}); }
    Przechwycone_Dialogi(const Przechwycone_Dialogi &) = delete;
    Przechwycone_Dialogi &operator=(const Przechwycone_Dialogi &) = delete;

private:
    template<class T, class Ustaw>
    static void jeden(Ustaw ustawRunner, const std::function<void(QWidget &)> &pokaz)
    {
        if (pokaz)
            ustawRunner([pokaz](T &d) { pokaz(d); });
        else
            ustawRunner({});
    }
    static void ustaw(const std::function<void(QWidget &)> &pokaz)
    {
        jeden<TForm_Panel_Edycji>(&TForm_Panel_Edycji::setModalRunner, pokaz);
        jeden<TForm_Tabela_Kodow>(&TForm_Tabela_Kodow::setModalRunner, pokaz);
        jeden<TForm_Wizytowki>(&TForm_Wizytowki::setModalRunner, pokaz);
        jeden<TForm_Admin>(&TForm_Admin::setModalRunner, pokaz);
        jeden<TForm_Zmiana_Nazwy_Przycisku>(&TForm_Zmiana_Nazwy_Przycisku::setModalRunner, pokaz);
        jeden<TForm_Import_CSV>(&TForm_Import_CSV::setModalRunner, pokaz);
        jeden<TForm_Podglad_Zapisu>(&TForm_Podglad_Zapisu::setModalRunner, pokaz);
        jeden<QDialog>(&setDialogRunner, pokaz);
    }
};

// The write's question at its fullest: another building's unit, every code and bytes
// without a setting changing.
inline void Otworz_Podglad_Zapisu(TForm_Main &w)
{
    Dane_Podstawowe jest, bedzie;
    jest.Ustaw_Numer_Tabeli_Kodow(12);
    bedzie.Ustaw_Numer_Tabeli_Kodow(4711);
    for (int n = 1; n <= Dane_Podstawowe::Liczba_Lokali; ++n) {
        jest.Ustaw_Kod_Lokalu(n, n * 101);
        bedzie.Ustaw_Kod_Lokalu(n, n * 37);
    }
    jest.Ustaw_Zacisk_Od(1);
    jest.Ustaw_Zacisk_Do(64);
    for (int nr = 131; nr <= 208; ++nr)
        bedzie[nr] = quint8(nr);
    TForm_Podglad_Zapisu d(&w, WJ(725) + QStringLiteral("\r\n") + WJ(726), Podgladaj_Zapis(jest, bedzie));
    d.Zapytaj();
}

inline bool Otworz_Dialog(TForm_Main &w, const QString &okno)
{
    if (okno == QLatin1String("code table"))
        w.Form_Tabela_Kodow()->Otworz();
    else if (okno == QLatin1String("name cards"))
        w.Form_Wizytowki()->Pokaz_Modalnie();
    else if (okno == QLatin1String("login"))
        w.Form_Admin()->Pokaz_Modalnie();
    else if (okno == QLatin1String("rename"))
        w.Zakladka_USB_Test()->Form_Zmiana_Nazwy_Przycisku->Pokaz_Modalnie(&w);
    else if (okno == QLatin1String("help"))
        w.Dodatkowe1Click();
    else if (okno == QLatin1String("cable"))
        w.OUSB1Click();
    else if (okno == QLatin1String("about"))
        w.About1Click();
    else if (okno == QLatin1String("write preview"))
        Otworz_Podglad_Zapisu(w);
    else if (okno == QLatin1String("restore backup"))
        w.Action_Plik_Przywroc_kopie->trigger();
    else if (okno == QLatin1String("import preview")) {
        // A change and a refused row, so that both lists have an entry.
        const Podglad_Importu p = Przejrzyj_Import("Lokal;Mieszkaniec\r\n1;Nowak\r\n99;X\r\n",
                                                   Lokale_z_Ustawien(w.Zakladka().Wartosci()), 1, 32);
        TForm_Import_CSV podglad(&w, p, QStringLiteral("lokale.csv"));
        podglad.Pokaz();
    }
    else
        return false;
    return true;
}
