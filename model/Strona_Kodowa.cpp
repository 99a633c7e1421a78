#include "model/Strona_Kodowa.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char *Strona_Kodowa = "windows-1250";
}

QByteArray Na_Windows_1250(const QString &tekst, qsizetype *pierwszyZly)
{
    if (pierwszyZly)
        *pierwszyZly = -1;
    const bool znana = QStringEncoder(Strona_Kodowa).isValid();
    QByteArray bajty;
    bajty.reserve(tekst.size());
    // Character by character, so that we know which one the code page lacks.
    for (qsizetype i = 0; i < tekst.size();) {
        const qsizetype dlugosc = tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() ? 2 : 1;
        const QStringView znak = QStringView(tekst).mid(i, dlugosc);
        QByteArray b;
        bool ok;
        if (znana) {
            // A fresh encoder each time: its error flag stays set once raised.
            QStringEncoder koder(Strona_Kodowa);
            b = koder.encode(znak);
            ok = !koder.hasError() && b.size() == 1;
        } else {
            // Qt without ICU knows no code pages: only 7-bit ASCII is certain.
            ok = znak.size() == 1 && znak.at(0).unicode() < 0x80;
            b = QByteArray(1, char(znak.at(0).unicode()));
        }
        if (!ok) {
            b = QByteArray(1, '?');
            if (pierwszyZly && *pierwszyZly < 0)
                *pierwszyZly = i;
        }
        bajty += b;
        i += dlugosc;
    }
    return bajty;
}

QString Z_Windows_1250(const QByteArray &bajty)
{
    QStringDecoder dekoder(Strona_Kodowa);
    if (!dekoder.isValid())
        return QString::fromLatin1(bajty);
    return dekoder.decode(bajty);
}
