#pragma once
#include <QUrl>
#include <functional>

// Opens a web or e-mail address with the desktop's default handler. The result is
// not looked at: the desktop tells the user itself when it cannot open something.
void Otworz_Adres(const QUrl &adres);

// Tests record the addresses instead of opening them; an empty opener restores the desktop.
using AddressOpener = std::function<void(const QUrl &)>;
void setAddressOpener(AddressOpener opener);
