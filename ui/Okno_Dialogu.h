#pragma once
#include <QDialog>
#include <functional>

// What every dialog of the program shares: a fixed frame without maximise or resize,
// centring over the main window, and the modal show that tests replace.

// The frame of a fixed-size dialog.
Qt::WindowFlags Flagi_Dialogu();

// Fixes the dialog at the size its contents ask for.
void Ustal_Rozmiar(QDialog &okno);

// Moves the dialog so that its frame is centred over the main window's.
void Wysrodkuj_Nad(QWidget &okno, const QWidget *glowne);

// Shows the dialog modally and returns its result. With a runner (tests), the dialog is
// shown without a modal loop and the runner acts on it; whatever is still open then is
// cancelled.
int Pokaz_Modalnie(QDialog &okno, const std::function<void()> &runner);

// The same for a dialog class whose test runner takes the dialog itself.
template <class Dialog>
int Pokaz_Modalnie(Dialog &okno, const std::function<void(Dialog &)> &runner)
{
    return Pokaz_Modalnie(static_cast<QDialog &>(okno),
                          runner ? std::function<void()>([&] { runner(okno); }) : std::function<void()>());
}
