// The main window's Info menu: cable instructions, help, About and the update check.
#include "ui/Okno_Modalne.h"
#include "ui/UAbout.h"
#include "ui/Unit_Help.h"
#include "ui/Unit_Main.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Unit_ousb.h"

#include <QAction>

// The three windows are made once, with the main window as their Qt parent, which deletes them.
// The Info handlers below dereference m_oUsb, m_formHelp and m_about, so this must run before
// those actions can fire.
void TForm_Main::Utworz_Okna_Informacyjne()
{
    m_formHelp = new TForm_Help(this);
    m_about = new TAbout(this);
    m_oUsb = new TO_USB(this);
    connect(OUSB1, &QAction::triggered, this, &TForm_Main::OUSB1Click);
    connect(Dodatkowe1, &QAction::triggered, this, &TForm_Main::Dodatkowe1Click);
    connect(About1, &QAction::triggered, this, &TForm_Main::About1Click);
    connect(Sprwersj2, &QAction::triggered, this, &TForm_Main::Sprwersj2Click);
}

void TForm_Main::OUSB1Click()
{
    Pokaz_Okno_Informacyjne(*m_oUsb, this);
}

void TForm_Main::Dodatkowe1Click()
{
    Pokaz_Okno_Informacyjne(*m_formHelp, this);
}

void TForm_Main::About1Click()
{
    m_about->Wybierz_Obraz();
    Pokaz_Okno_Informacyjne(*m_about, this);
}

void TForm_Main::Sprwersj2Click()
{
    // The version check has no window of its own: the edit panel is set up with 5 and then shown
    // modally.
    m_formPanelEdycji->Ustaw_Formatke_Panelow_Edycji(5);
    m_formPanelEdycji->Pokaz_Modalnie();
}
