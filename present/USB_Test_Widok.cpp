#include "present/USB_Test_Widok.h"
#include "lang/Teksty_WJ.h"

QStringList Linie_Wpisu_USB_Test(const Wpis_USB_Test &wpis)
{
    QString naglowek;
    switch (wpis.naglowek) {
    case Wpis_USB_Test::Naglowek::Ramka:
        naglowek = WJ(415) + QString::number(wpis.rozkaz) + WJ(416) + QString::number(wpis.argument);
        break;
    case Wpis_USB_Test::Naglowek::Potwierdzenie: naglowek = WJ(422); break;
    case Wpis_USB_Test::Naglowek::Odebrane: naglowek = WJ(413); break;
    }
    return {naglowek, Linia_Danych_USB(wpis.bajty), QString()};
}

QString Tekst_Bledu_USB_Test(Blad_USB_Test blad)
{
    const QString CRLF = QStringLiteral("\r\n");
    switch (blad) {
    case Blad_USB_Test::Brak: break;
    case Blad_USB_Test::Brak_Urzadzenia: return WJ(418);
    case Blad_USB_Test::Nie_Otwarto: return WJ(417);
    case Blad_USB_Test::Brak_Potwierdzenia_Ramki: return WJ(419) + CRLF + WJ(420);
    case Blad_USB_Test::Brak_Potwierdzenia_Danych: return WJ(419) + CRLF + WJ(421);
    }
    return QString();
}

QString Linia_Danych_USB(const QByteArray &bajty)
{
    QString znaki, liczby;
    for (char c : bajty) {
        const quint8 b = quint8(c);
        znaki += b == 0 ? QChar(u' ') : QChar(char16_t(b));
        liczby += QString::number(b) + QLatin1Char(' ');
    }
    return QStringLiteral("Char: ") + znaki + QStringLiteral("    Int.: ") + liczby;
}
