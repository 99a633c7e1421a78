#pragma once
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QTableView;
class QWidget;
class StringGrid;
struct Uwaga_Kodu;

// The program draws the cells of its string grids itself: the codes grid of the main
// window and of the code table dialog alike, and the other grids' common parts.

// Fill of the fixed cells (row 0 and column 0).
inline const QColor Kolor_Staly(0xD4, 0xD0, 0xC8);
// The cream of data cells and of the code table list.
inline const QColor Kolor_Kremowy(0xFF, 0xFB, 0xF0);
// Text of a code that differs from its table's code.
inline const QColor Kolor_Kodu_Niezgodnego(0xFF, 0x00, 0x00);

// Column widths of the codes grids: the captions' column and the codes' columns.
constexpr int Szerokosc_Kolumny_Opisu_Kodow = 26;
constexpr int Szerokosc_Kolumny_Kodow = 36;

// A view of a string grid as the program's grids look: no headers or scroll bars, not
// editable in place, font size 7, rows of one height, sized to show every cell, the
// first data cell current. The window's DrawCell handler paints the cells.
QTableView *Zbuduj_Siatke(StringGrid *model, const char *name, int col0Width, int colWidth, QWidget *parent);

// Fill of a code cell: odd rows alternate by column, even rows are one colour.
QColor Tlo_Komorki_Kodu(int c, int r);

// The text two pixels in from the cell's top-left corner.
void Pisz_w_Komorce(QPainter *p, const QRect &rect, const QString &text, const QColor &kolor = Qt::black);

// One cell: a fixed cell grey with one blank before its text, a code cell on its fill,
// its text red when `niezgodny`.
void Rysuj_Komorke_Kodu(QPainter *p, const QRect &rect, int c, int r, const QString &text, bool niezgodny);

// Of a weak or shared code: a dark triangle in the cell's top right corner, a shape
// seen without telling colours apart (the four digits fill the cell's width); the
// cell's tooltip says why.
inline const QColor Kolor_Znaku_Uwagi(0x40, 0x20, 0x00);
constexpr int Bok_Znaku_Uwagi = 7;
void Rysuj_Znak_Uwagi(QPainter *p, const QRect &rect, const Uwaga_Kodu &u);
