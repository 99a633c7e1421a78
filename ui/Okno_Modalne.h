#pragma once
#include <functional>

class QDialog;
class QWidget;

// Centres a window on another (the main window).
void Wysrodkuj(QWidget *okno, QWidget *nad);

// Shows an information window modally. Tests replace the modal loop: the dialog is
// shown (not modally) and the runner acts on it; whatever is still open afterwards is
// closed. The result is the dialog's.
int Pokaz_Modalnie(QDialog &okno);
using DialogRunner = std::function<void(QDialog &)>;
void setDialogRunner(DialogRunner runner);
