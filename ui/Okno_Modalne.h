#pragma once
#include <functional>

class QDialog;
class QWidget;

// Shows an information window modally, centred on the main window. Tests replace the
// modal loop: the dialog is shown (not modally) and the runner acts on it.
int Pokaz_Okno_Informacyjne(QDialog &okno, QWidget *nad);
using DialogRunner = std::function<void(QDialog &)>;
void setDialogRunner(DialogRunner runner);
