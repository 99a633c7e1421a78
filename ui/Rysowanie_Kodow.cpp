/*
 * Paints codes-grid cells: the fixed headers in grey, the code cells on a striped fill, with the
 * text inset by two pixels.
 */
#include "ui/Rysowanie_Kodow.h"
#include <QPainter>

QColor Tlo_Komorki_Kodu(int c, int r)
{
    // For example, row 1 gets the lighter colour in columns 0, 2, 4 and the darker one in columns
    // 1, 3, 5, while rows 2, 4 and so on share one shade.
    if (r % 2 == 1)
        return c % 2 == 0 ? QColor(0xFF, 0xFB, 0xF0) : QColor(0xFF, 0xF1, 0xCE);
    return QColor(0xF7, 0xF5, 0xDB);
}

void Pisz_w_Komorce(QPainter *p, const QRect &rect, const QString &text, const QColor &kolor)
{
    p->setPen(kolor);
    p->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void Rysuj_Komorke_Kodu(QPainter *p, const QRect &rect, int c, int r, const QString &text, bool niezgodny)
{
    if (c == 0 || r == 0) {
        p->fillRect(rect, Kolor_Staly);
        // The headers get a leading blank and are drawn in black.
        Pisz_w_Komorce(p, rect, QLatin1Char(' ') + text);
        return;
    }
    p->fillRect(rect, Tlo_Komorki_Kodu(c, r));
    Pisz_w_Komorce(p, rect, text, niezgodny ? Kolor_Kodu_Niezgodnego : QColor(Qt::black));
}
