#pragma once
#include <QHostAddress>
#include <QString>

// Whether a host of an address is this computer or its local network: loopback
// (127.0.0.0/8, ::1, "localhost"), the private ranges 10/8, 172.16/12 and 192.168/16,
// link-local (169.254/16, fe80::/10), IPv6 unique-local (fc00::/7) and 0.0.0.0/8, which
// reaches this computer too; an IPv4 address written as IPv6 counts as itself. A host
// name other than localhost is not resolved here: it counts as outside.
inline bool Siec_Lokalna(const QString &host)
{
    QString h = host.toLower();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h.endsWith(QLatin1Char('.')))
        h.chop(1);
    if (h == QLatin1String("localhost") || h.endsWith(QLatin1String(".localhost")))
        return true;
    QHostAddress a;
    if (!a.setAddress(h))
        return false;
    bool v4 = false;
    const quint32 ip = a.toIPv4Address(&v4);
    if (v4) {
        const auto w = [ip](quint32 siec, int bity) { return (ip >> (32 - bity)) == (siec >> (32 - bity)); };
        return w(0x7F000000, 8) || w(0x0A000000, 8) || w(0xAC100000, 12) || w(0xC0A80000, 16)
               || w(0xA9FE0000, 16) || w(0x00000000, 8);
    }
    return a.isLoopback() || a.isLinkLocal() || a.isUniqueLocalUnicast() || a.isSiteLocal()
           || a == QHostAddress(QHostAddress::AnyIPv6);
}
