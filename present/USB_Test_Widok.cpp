/*
 * Formats USB test traffic for the log. A byte array is rendered three ways (characters, decimal,
 * hex), and Linia_Danych_USB joins them into one data line. Linie_Wpisu_USB_Test adds a
 * timestamped heading above it. The character view looks each byte up in a 256-entry table built
 * once from the Windows-1250 decoder; bytes with no entry are escaped.
 */
#include "present/USB_Test_Widok.h"
#include "lang/Teksty_WJ.h"
#include "model/Strona_Kodowa.h"

#include <array>

namespace {
const QString Odstep = QStringLiteral("    ");

// What each byte value shows as; empty where it must be escaped.
const std::array<QString, 256> &Znaki_Strony()
{
    // The lambda runs once, on the first call, and later calls reuse the table.
    static const std::array<QString, 256> znaki = [] {
        std::array<QString, 256> z;
        for (int b = 1; b < 256; ++b) {
            // Each byte is decoded on its own, so only single-byte characters of the code page can
            // get an entry.
            const QString t = Z_Windows_1250(QByteArray(1, char(b)));
            // Undefined in the code page, a control, or a character without a mark of its
            // own (the no-break space, the soft hyphen) would mislead the reader.
            if (t.size() != 1 || t.at(0) == QChar::ReplacementCharacter || !t.at(0).isPrint()
                || (t.at(0).isSpace() && b != ' '))
                continue;
            z[size_t(b)] = t;
        }
        // Byte 0 is set after the loop, so it shows as a blank rather than an escape.
        z[0] = QStringLiteral(" ");
        return z;
    }();
    return znaki;
}

QString Escape(quint8 b)
{
    switch (b) {
    case '\t': return QStringLiteral("<TAB>");
    case '\n': return QStringLiteral("<LF>");
    case '\r': return QStringLiteral("<CR>");
    default: break;
    }
    // toUpper applies only to the formatted digits, so the prefix keeps its lowercase x. Example:
    // byte 8 gives "<0x08>", and 255 gives "<0xFF>".
    return QStringLiteral("<0x") + QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper() + QLatin1Char('>');
}
} // namespace

QString Znaki_Bajtow_USB(const QByteArray &bajty)
{
    const auto &znaki = Znaki_Strony();
    QString t;
    for (char c : bajty) {
        const quint8 b = quint8(c);
        const QString &z = znaki[b];
        // An empty table entry means the byte must be escaped.
        t += z.isEmpty() ? Escape(b) : z;
    }
    return t;
}

QString Dziesietnie_USB(const QByteArray &bajty)
{
    QString t;
    for (char c : bajty)
        t += QString::number(quint8(c)) + QLatin1Char(' ');
    return t;
}

QString Szesnastkowo_USB(const QByteArray &bajty)
{
    QString t;
    for (char c : bajty)
        t += QStringLiteral("%1 ").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    return t;
}

QString Linia_Danych_USB(const QByteArray &bajty)
{
    return QStringLiteral("Char: ") + Znaki_Bajtow_USB(bajty) + Odstep + QStringLiteral("Int.: ")
           + Dziesietnie_USB(bajty) + QStringLiteral("   Hex: ") + Szesnastkowo_USB(bajty);
}

QStringList Linie_Wpisu_USB_Test(const Wpis_USB_Test &wpis, const QTime &czas)
{
    QString naglowek = czas.toString(QStringLiteral("hh:mm:ss.zzz")) + QStringLiteral("  ");
    switch (wpis.naglowek) {
    case Wpis_USB_Test::Naglowek::Ramka:
        naglowek += WJ(415) + QString::number(wpis.rozkaz) + WJ(416) + QString::number(wpis.argument);
        break;
    case Wpis_USB_Test::Naglowek::Potwierdzenie: naglowek += WJ(422); break;
    case Wpis_USB_Test::Naglowek::Odebrane: naglowek += WJ(413); break;
    }
    // The sent bytes are appended only when the entry sent something; a listening echo has none.
    if (!wpis.wyslane.isEmpty())
        naglowek += Odstep + WJ(1170) + QLatin1Char(' ') + Dziesietnie_USB(wpis.wyslane) + QStringLiteral("   Hex: ")
                    + Szesnastkowo_USB(wpis.wyslane);
    // The third, empty line separates consecutive entries in the log.
    return {naglowek, Linia_Danych_USB(wpis.bajty), QString()};
}

QString Tekst_Bledu_USB_Test(Blad_USB_Test blad)
{
    const QString CRLF = QStringLiteral("\r\n");
    switch (blad) {
    // No error yields an empty text.
    case Blad_USB_Test::Brak: break;
    case Blad_USB_Test::Brak_Urzadzenia: return WJ(418);
    case Blad_USB_Test::Nie_Otwarto: return WJ(417);
    case Blad_USB_Test::Brak_Potwierdzenia_Ramki: return WJ(419) + CRLF + WJ(420);
    case Blad_USB_Test::Brak_Potwierdzenia_Danych: return WJ(419) + CRLF + WJ(421);
    }
    return QString();
}
