/*
 * Builds the maker's web, mail and update-check addresses from fixed host and mail strings. Slot 0
 * selects the Polish host or language and any other slot the alternative.
 * Ustaw_Serwer_Aktualizacji stores a base URL in g_serwerAktualizacji, and Sprawdzenie_Wersji
 * reads it.
 */
#include "model/Adresy_Producenta.h"
#include <QUrlQuery>

namespace Adresy_Producenta {
namespace {
const QString Host_WWW = QStringLiteral("www.example.com");
const QString Host_Wsparcia_PL = QStringLiteral("wsparcie.example.com");
const QString Host_Wsparcia_EN = QStringLiteral("support.example.com");
const QString Poczta_Eksport = QStringLiteral("export@example.com");
const QString Poczta_Obsluga = QStringLiteral("service@example.com");
const QString Temat_Wiadomosci = QStringLiteral("Dot. programu ZYR QOR");
const QString Sciezka_Aktualizacji = QStringLiteral("/update/chkupdate.php");
const QString Wersja_Programu = QStringLiteral("23"); // 2.3 without its point
const QString Nazwa_Programu = QStringLiteral("VEZO");

// Stays empty until Ustaw_Serwer_Aktualizacji is called; while it is empty, the default web host
// is used.
QUrl g_serwerAktualizacji;

// Builds a plain http URL with only a host and a path; no port and no query.
QUrl Adres_HTTP(const QString &host, const QString &sciezka)
{
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(host);
    u.setPath(sciezka);
    return u;
}
} // namespace

QString Strona_WWW()
{
    return Host_WWW;
}

QUrl Strona_Domowa()
{
    return Adres_HTTP(Host_WWW, QStringLiteral("/"));
}

QUrl Strona_Wsparcia(int slot)
{
    // Every slot other than 0, including negative ones, gets the English host.
    return Adres_HTTP(slot == 0 ? Host_Wsparcia_PL : Host_Wsparcia_EN, QStringLiteral("/"));
}

QString Adres_Poczty()
{
    return Poczta_Obsluga;
}

QUrl Nowa_Wiadomosc(int slot)
{
    QUrl u;
    u.setScheme(QStringLiteral("mailto"));
    // The mail address goes in the path and the subject is added as a query item, which QUrlQuery
    // encodes.
    u.setPath(slot == 0 ? Poczta_Eksport : Poczta_Obsluga);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("Subject"), Temat_Wiadomosci);
    u.setQuery(q);
    return u;
}

QUrl Strona_Logowania()
{
    return Adres_HTTP(Host_WWW, QStringLiteral("/logowanie"));
}

QUrl Sprawdzenie_Wersji(int slot)
{
    // Whatever path and query a configured server URL carries are replaced, so only its scheme,
    // host and port are kept.
    QUrl u = g_serwerAktualizacji.isEmpty() ? Adres_HTTP(Host_WWW, QString()) : g_serwerAktualizacji;
    u.setPath(Sciezka_Aktualizacji);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("ver_nmb"), Wersja_Programu);
    q.addQueryItem(QStringLiteral("prog"), Nazwa_Programu);
    // The language is "pl" only for slot 0.
    q.addQueryItem(QStringLiteral("lang"), slot == 0 ? QStringLiteral("pl") : QStringLiteral("en"));
    u.setQuery(q);
    return u;
}

void Ustaw_Serwer_Aktualizacji(const QUrl &serwer)
{
    g_serwerAktualizacji = serwer;
}

QString Adres_Pocztowy()
{
    return QStringLiteral("ul. Przykładowa 1, 00-000 Przykładowo");
}

QString Telefon()
{
    return QStringLiteral("+48 00 000 00 00");
}

QString Strona_Licencji_Sterownikow()
{
    return QStringLiteral("www.example.net");
}

} // namespace Adresy_Producenta
