#include "lang/Jezyk_Srodowiska.h"

namespace {
// The first variable that is set and not empty, as the C library picks a category's locale.
QByteArray pierwsza(std::initializer_list<const QByteArray *> zmienne)
{
    for (const QByteArray *z : zmienne)
        if (!z->isEmpty())
            return *z;
    return QByteArray();
}
} // namespace

Srodowisko_Jezyka Srodowisko_Jezyka::Biezace()
{
    return {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LC_CTYPE"), qgetenv("LANG")};
}

int Nr_Jezyka_Wiersza_Polecen(const QString &opcjaLang, const Srodowisko_Jezyka &s)
{
    constexpr int Polski = 0, Angielski = 1;
    if (!opcjaLang.isNull()) {
        if (opcjaLang == QLatin1String("pl"))
            return Polski;
        if (opcjaLang == QLatin1String("en"))
            return Angielski;
        return -1;
    }
    // "pl", "pl_PL", "pl_PL.UTF-8", "pl_PL@euro".
    const QByteArray locale = pierwsza({&s.lcAll, &s.lcMessages, &s.lang});
    const bool polski = locale == "pl" || locale.startsWith("pl_") || locale.startsWith("pl.") || locale.startsWith("pl@");
    return polski ? Polski : Angielski;
}

bool Znaki_Unicode(const Srodowisko_Jezyka &s)
{
    QByteArray locale = pierwsza({&s.lcAll, &s.lcCtype, &s.lang});
    const int at = locale.indexOf('@');
    if (at >= 0)
        locale.truncate(at);
    const int kropka = locale.indexOf('.');
    if (kropka < 0)
        return false; // "C", "POSIX" and a bare "pl_PL" (ISO-8859-2) are single-byte
    const QByteArray zestaw = locale.mid(kropka + 1).toLower();
    return zestaw == "utf-8" || zestaw == "utf8";
}

QString Strzalka(const Srodowisko_Jezyka &s)
{
    return Znaki_Unicode(s) ? QStringLiteral("\u2192") : QStringLiteral("->");
}
