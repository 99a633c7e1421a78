/*
 * Opens addresses through a test-set opener when one is set, and otherwise through the desktop's
 * handler.
 */
#include "ui/Otworz_Adres.h"
#include <QDesktopServices>

namespace {
AddressOpener g_opener;
}

void setAddressOpener(AddressOpener opener)
{
    g_opener = std::move(opener);
}

void Otworz_Adres(const QUrl &adres)
{
    if (g_opener)
        g_opener(adres);
    else
        QDesktopServices::openUrl(adres);
}
