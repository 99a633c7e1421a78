// What screen readers find in the main window and the edit panel: each list and field
// named by its caption, the grids and the gauge by a name of their own.
#include "lang/Teksty_WJ.h"
#include "ui/Nazwy_Dostepne.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Panel_Edycji.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>

namespace {
// Names of the controls that have no caption beside them, by string index.
constexpr int Nazwa_Siatki_Kodow = 1100;
// The parameters grid's name is string 200; these indexes all go through WJ, which is looked up
// each time Ustaw_Nazwy_Dostepne runs.
constexpr int Nazwa_Siatki_Parametrow = 200;
// String 281 is also the caption of Label171 above the ringing grid in Zbuduj_Dzwonki, so the grid
// is announced by the words shown over it.
constexpr int Nazwa_Siatki_Dzwonkow = 281;
constexpr int Nazwa_Postepu = 1101;
constexpr int Nazwa_Kodu_Administratora = 639;
} // namespace

// Each pair gives the object name of a caption and of the control it names, both as set with
// setObjectName when the tab and the panel are built. A widget renamed there must be renamed here
// as well, or its pair no longer matches. The first argument is the widget the pairs belong to.
void TForm_Main::Polacz_Etykiety()
{
    // These names come from Zbuduj_Opcje and Zbuduj_Dolny_Rzad: the eight option lists, the four
    // extra number and address pairs, and the two input/output port groups.
    Nazwy_Dostepne::Polacz(D1_TabSheet_Ustawienia_1,
                           {{"Label9", "D1_ComboBox_Parametry_centrali_bit_1"},
                            {"Label7", "D1_ComboBox_Parametry_centrali_bit_2"},
                            {"Label8", "D1_ComboBox_Parametry_centrali_bit_3"},
                            {"Label10", "D1_ComboBox_Parametry_centrali_bit_4"},
                            {"Label11", "D1_ComboBox_Parametry_centrali_bit_5"},
                            {"Label12", "D1_ComboBox_Parametry_centrali_bit_6"},
                            {"Label13", "D1_ComboBox_Parametry_centrali_bit_7"},
                            {"Label14", "D1_ComboBox_Parametry_centrali_bit_8"},
                            {"Label232", "D1_ComboBox_Numery_dodatkowe_1_Numer"},
                            {"Label4", "D1_ComboBox_Numery_dodatkowe_1_Adres"},
                            {"Label241", "D1_ComboBox_Numery_dodatkowe_2_Numer"},
                            {"Label242", "D1_ComboBox_Numery_dodatkowe_2_Adres"},
                            {"Label244", "D1_ComboBox_Numery_dodatkowe_3_Numer"},
                            {"Label16", "D1_ComboBox_Numery_dodatkowe_3_Adres"},
                            {"Label23", "D1_ComboBox_Numery_dodatkowe_4_Numer"},
                            {"Label24", "D1_ComboBox_Numery_dodatkowe_4_Adres"},
                            {"Label46", "D1_ComboBox_Modul_we_wy_1"},
                            {"D1_Label_Wartosc_we_portu_P1", "D1_ComboBox_Wartosc_we_portu_P1"},
                            {"D1_Label_Wyjscie_portu_P1", "D1_ComboBox_Wyjscie_portu_P1"},
                            {"Label2", "D1_ComboBox_Modul_we_wy_2"},
                            {"D1_Label_Wartosc_we_portu_P2", "D1_ComboBox_Wartosc_we_portu_P2"},
                            {"D1_Label_Wyjscie_portu_P2", "D1_ComboBox_Wyjscie_portu_P2"}});
    // The extra input's list is named by its group's title, the only caption it has.
    Nazwy_Dostepne::Polacz(Edit_Haslo_Instalatora->parentWidget(), {{"Label17", "Edit_Haslo_Instalatora"}});
    // Label4 and Label2 also name labels on the settings tab. Here they are passed with the edit
    // panel as the first argument, beside that panel's own lists.
    Nazwy_Dostepne::Polacz(m_formPanelEdycji,
                           {{"D1_Label_Ustawienia_Kodow_Napis", "D1_Edit_Ustawienia_Kodow_kod_lokalu"},
                            {"Label3", "D1_ComboBox_Parametry_Zakres_Od"},
                            {"Label4", "D1_ComboBox_Parametry_Zakres_Do"},
                            {"Label236", "D1_ComboBox_Parametry_Przesuniecie"},
                            {"Label237", "D1_ComboBox_Parametry_Czas_zamka"},
                            {"Label238", "D1_ComboBox_Parametry_Opoznienie"},
                            {"Label239", "D1_Edit_Parametry_Haslo_Instalatora"},
                            {"Label1", "D1_ComboBox_Ton_dzw"},
                            {"Label2", "D1_ComboBox_Liczba_dzw"},
                            {"Label5", "D1_ComboBox_Przerwa_mdzw"},
                            {"Label22", "D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow"},
                            {"Label35", "D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho"},
                            {"Label36", "D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie"}});
}

// These names are set directly from WJ because the three grids and the gauge have no caption label
// that Polacz_Etykiety could pair them with.
void TForm_Main::Ustaw_Nazwy_Dostepne()
{
    D1_StringGrid_Kody_Lokali->setAccessibleName(WJ(Nazwa_Siatki_Kodow));
    D1_StringGrid_Parametry->setAccessibleName(WJ(Nazwa_Siatki_Parametrow));
    D1_StringGrid_Ustawienia_Dzwonienia->setAccessibleName(WJ(Nazwa_Siatki_Dzwonkow));
    Gauge_VORU->setAccessibleName(WJ(Nazwa_Postepu));
    // Without a panel, only its administrator code field goes unnamed; the rest is still set.
    if (m_formPanelEdycji) {
        // Its caption is the check box that shows it.
        m_formPanelEdycji->D1_Edit_Parametry_Kod_Administratora->setAccessibleName(WJ(Nazwa_Kodu_Administratora));
    }
}
