#include "ui/Okno_Modalne.h"
#include <QDialog>
#include <QLayout>

namespace {
DialogRunner g_runner;
}

void setDialogRunner(DialogRunner runner)
{
    g_runner = std::move(runner);
}

void Wysrodkuj(QWidget *okno, QWidget *nad)
{
    if (!nad)
        return;
    // Measured as it will be shown: styled, with its layout in force.
    okno->ensurePolished();
    if (QLayout *l = okno->layout())
        l->activate();
    QRect ramka = okno->frameGeometry();
    ramka.moveCenter(nad->frameGeometry().center());
    okno->move(ramka.topLeft());
}

int Pokaz_Modalnie(QDialog &okno)
{
    okno.setResult(QDialog::Rejected);
    if (!g_runner)
        return okno.exec();
    okno.show();
    g_runner(okno);
    if (okno.isVisible())
        okno.reject();
    return okno.result();
}
