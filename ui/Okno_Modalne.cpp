#include "ui/Okno_Modalne.h"
#include "ui/Okno_Dialogu.h"
#include <QLayout>

namespace {
DialogRunner g_runner;
}

void setDialogRunner(DialogRunner runner)
{
    g_runner = std::move(runner);
}

int Pokaz_Okno_Informacyjne(QDialog &okno, QWidget *nad)
{
    // Measured as it will be shown: styled, with its layout in force.
    okno.ensurePolished();
    if (QLayout *l = okno.layout())
        l->activate();
    Wysrodkuj_Nad(okno, nad);
    return Pokaz_Modalnie(okno, g_runner ? std::function<void()>([&okno] { g_runner(okno); })
                                         : std::function<void()>());
}
