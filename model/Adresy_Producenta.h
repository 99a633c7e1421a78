#pragma once
#include <QString>
#include <QUrl>

// The maker's addresses, all in this one place. They are placeholders under the
// reserved example domains until the maker's own are known.
namespace Adresy_Producenta {

// The web site as the pictures and the About window show it.
QString Strona_WWW();
// Home page, path "/".
QUrl Strona_Domowa();
// Support site: the Polish one for slot 0, the English one for every other slot.
QUrl Strona_Wsparcia(int slot);
// The e-mail address About shows: customer service.
QString Adres_Poczty();
// A new e-mail with the subject "Dot. programu ZYR QOR": to the export department for
// slot 0, to customer service for every other slot.
QUrl Nowa_Wiadomosc(int slot);
// The page the help window's "Instrukcja:" link opens.
QUrl Strona_Logowania();
// The update check: plain HTTP, "/update/chkupdate.php", version 23 of VEZO, "lang=pl"
// for slot 0 and "lang=en" otherwise.
QUrl Sprawdzenie_Wersji(int slot);
// The server of the update check (scheme, host and port); tests point it at their own.
// An empty address restores the maker's.
void Ustaw_Serwer_Aktualizacji(const QUrl &serwer);
// The maker's postal address and telephone, as the About pictures show them.
QString Adres_Pocztowy();
QString Telefon();
// The chip maker's page where the driver licence is published.
QString Strona_Licencji_Sterownikow();

} // namespace Adresy_Producenta
