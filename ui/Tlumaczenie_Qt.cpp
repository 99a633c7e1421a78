#include "ui/Tlumaczenie_Qt.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The slot whose translation is installed; -1 for the toolkit's English.
int g_zainstalowany = -1;

QTranslator &Tlumacz()
{
    static QTranslator t;
    return t;
}
} // namespace

void Ustaw_Tlumaczenie_Qt(int Nr_Jezyka)
{
    // The toolkit's translations the system carries; English is the toolkit's own.
    const int slot = Nr_Jezyka == 0 ? 0 : -1;
    if (slot == g_zainstalowany)
        return;
    QCoreApplication::removeTranslator(&Tlumacz());
    g_zainstalowany = -1;
    if (slot == 0 && Tlumacz().load(QStringLiteral("qt_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&Tlumacz());
        g_zainstalowany = slot;
    }
}
