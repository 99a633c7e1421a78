#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The cells of an apartment codes grid as the program draws them, in the main window
// and in the code table dialog alike.

// Fill of the fixed cells (row 0 and column 0).
inline const QColor Kolor_Staly(0xD4, 0xD0, 0xC8);
// Text of a code that differs from its table's code.
inline const QColor Kolor_Kodu_Niezgodnego(0xFF, 0x00, 0x00);

// Fill of a code cell: odd rows alternate by column, even rows are one colour.
QColor Tlo_Komorki_Kodu(int c, int r);

// The text two pixels in from the cell's top-left corner.
void Pisz_w_Komorce(QPainter *p, const QRect &rect, const QString &text, const QColor &kolor = Qt::black);

// One cell: a fixed cell grey with one blank before its text, a code cell on its fill,
// its text red when `niezgodny`.
void Rysuj_Komorke_Kodu(QPainter *p, const QRect &rect, int c, int r, const QString &text, bool niezgodny);
