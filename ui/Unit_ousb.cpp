/*
 * Shows the cable and driver instructions in an Okno_Tekstu window. It is given two lists built
 * from the same Instrukcja text: the first has a space put before its heading, and the second
 * starts with an extra empty line. Memo1 is then hidden and Memo2 raised, so only one copy is
 * visible.
 */
#include "ui/Unit_ousb.h"
#include "model/Adresy_Producenta.h"

#include <QPlainTextEdit>

namespace {
// The instructions from their first line on; the heading's leading blank is Memo1's.
QStringList Instrukcja()
{
    // A new list is built on each call. Its last line joins the licence address from
    // Adresy_Producenta to the fixed sentence.
    return {
        QStringLiteral("INSTRUKCJA INSTALACJI I PODŁĄCZENIA KABLA QOR - USB v2.0"),
        QString(),
        QStringLiteral("Uwaga !!! Nie należy podłączać przewodu QOR -USB przed zainstalowaniem sterowników !"),
        QStringLiteral("Instrukcja instalacji sterowników Przewodu QOR -USB:"),
        QStringLiteral("1. Upewnij się, że  przewód QOR -USB jest odłączony od komputera."),
        QStringLiteral("2. Uruchom plik:"),
        QStringLiteral(" -dla systemu Windows XP/Vista/7 32-bit: QOR_sterownik(x86).exe"),
        QStringLiteral(" -dla systemu Windows XP/Vista/7 64-bit: QOR_sterownik(x64).exe"),
        QStringLiteral("3. Postępuj zgodnie z instrukcjami wyświetlanymi na ekranie (przycisk \"Dalej\")"),
        QStringLiteral("4. Po prawidłowym zainstalowaniu sterowników naciśnij przycisk \"Zakończ\""),
        QString(),
        QStringLiteral("Instrukcja sposobu podłączania urządzenia ZYR do komputera za pomocą kabla QOR-USB."),
        QString(),
        QStringLiteral("Uwaga !!! Ważna jest kolejność podłączenia, aby nie uszkodzić urządzeń."),
        QString(),
        QStringLiteral("W pierwszej kolejności podłączamy sam przewód USB do urządzenia ZYR, następnie kabel USB"),
        QStringLiteral("podłączamy do komputera. Ostatnią czynnością jest włączenie zasilania urządzenia ZYR, "
                       "jeżeli jest ono wymagane "),
        QStringLiteral("(zasilania zewnętrznego wymagają: centrale VEZO, moduły QOR-KRT, QOR-NE1 i VUZUZE)"),
        QStringLiteral("(bez zasilania zewnętrznego pracują: moduły QOR-NP2, QOR-NP4, QOR-NP8 i QOR-IO2)"),
        QStringLiteral("Nowa wersja QOR -USB v2.0 nie wymaga rozróżniania kabla(tzw. zprzeplotemi bez przeplotu)"
                       "dla podłączania central i "),
        QStringLiteral("modułów. Wszystkie urządzenia ZYR obsługiwane są za pomocą jednego kabla połączeniowego."),
        QString(),
        QStringLiteral("Instalowane sterowniki są własnością Future Technology Devices International Ltd. (FTDI)."),
        QStringLiteral("Licencja dostępna jest na stronie: ") + Adresy_Producenta::Strona_Licencji_Sterownikow(),
    };
}

// Takes the list by value and changes only the copy. The list must not be empty, since first() is
// read without a check; Instrukcja always has lines.
QStringList Z_Odstepem(QStringList linie)
{
    linie.first().prepend(QLatin1Char(' '));
    return linie;
}
} // namespace

// A dialog window with a title bar, system menu, close button and minimise/maximise buttons.
TO_USB::TO_USB(QWidget *parent)
    : Okno_Tekstu(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                              | Qt::WindowMinMaxButtonsHint,
                  QStringLiteral("O_USB"), Z_Odstepem(Instrukcja()), QStringList{QString()} + Instrukcja())
{
    // The same name as the one passed to the base.
    setObjectName(QStringLiteral("O_USB"));
    // Memo2 lies on top and is the one seen, in every language.
    Memo1->hide();
    Memo2->raise();
    // Set after the base constructor, so this starting size replaces any size the base chose.
    resize(860, 520);
}
