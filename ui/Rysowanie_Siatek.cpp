/*
 * Builds the fixed-size, read-only table views that the program's string grids are shown in. It
 * also supplies the painting helpers the windows' cell handlers call: a cell's fill, its inset
 * text, and a corner triangle for a code with a note. Zbuduj_Siatke sizes the view once, from the
 * model's row and column counts, so the model must already hold its final size when the view is
 * built. Rysuj_Komorke_Kodu picks the fill from Tlo_Komorki_Kodu and writes through
 * Pisz_w_Komorce.
 */
#include "ui/Rysowanie_Siatek.h"
#include "model/Sila_Kodow.h"
#include "model/StringGrid.h"
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {
// Height of every row; multiplied by the row count, it also gives the view's fixed height.
constexpr int Wysokosc_Wiersza = 17;
}

QTableView *Zbuduj_Siatke(StringGrid *model, const char *name, int col0Width, int colWidth, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setModel(model);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->setTabKeyNavigation(false);
    v->setWordWrap(false);
    QFont f = v->font();
    f.setPointSize(7);
    v->setFont(f);
    int w = 0;
    for (int c = 0; c < model->ColCount(); ++c) {
        const int cw = c == 0 ? col0Width : colWidth;
        v->setColumnWidth(c, cw);
        w += cw;
    }
    for (int r = 0; r < model->RowCount(); ++r)
        v->setRowHeight(r, Wysokosc_Wiersza);
    // Sized exactly to the cells plus the frame on both sides, since both scroll bars are off. For
    // example, 5 columns at 26 and 36 give 26+4*36=170, plus twice the frame width.
    v->setFixedSize(w + 2 * v->frameWidth(), model->RowCount() * Wysokosc_Wiersza + 2 * v->frameWidth());
    // The first data cell is current, as a string grid starts.
    v->setCurrentIndex(model->index(1, 1));
    return v;
}

QColor Tlo_Komorki_Kodu(int c, int r)
{
    // Odd rows alternate: cream in even columns, a warmer tone in odd ones. Even rows take one
    // shade. For example, (c=2,r=1) is cream, (c=3,r=1) is the warmer tone and (c=3,r=2) is the
    // even-row shade.
    if (r % 2 == 1)
        return c % 2 == 0 ? Kolor_Kremowy : QColor(0xFF, 0xF1, 0xCE);
    return QColor(0xF7, 0xF5, 0xDB);
}

void Pisz_w_Komorce(QPainter *p, const QRect &rect, const QString &text, const QColor &kolor)
{
    p->setPen(kolor);
    // Inset 2 pixels at the left and top only; the right and bottom edges stay as given.
    p->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void Rysuj_Komorke_Kodu(QPainter *p, const QRect &rect, int c, int r, const QString &text, bool niezgodny)
{
    // Row 0 and column 0 are the fixed captions: a grey fill, black text and a leading blank as
    // extra indent. `niezgodny` is ignored for them.
    if (c == 0 || r == 0) {
        p->fillRect(rect, Kolor_Staly);
        Pisz_w_Komorce(p, rect, QLatin1Char(' ') + text);
        return;
    }
    p->fillRect(rect, Tlo_Komorki_Kodu(c, r));
    Pisz_w_Komorce(p, rect, text, niezgodny ? Kolor_Kodu_Niezgodnego : QColor(Qt::black));
}

void Rysuj_Znak_Uwagi(QPainter *p, const QRect &rect, const Uwaga_Kodu &u)
{
    if (u.pusta())
        return;
    // Shifted one pixel right because QRect::topRight() lies one pixel inside the right edge. The
    // triangle's legs run Bok_Znaku_Uwagi pixels left and down from that corner.
    const QPoint prawyGorny = rect.topRight() + QPoint(1, 0);
    const QPolygon trojkat{prawyGorny - QPoint(Bok_Znaku_Uwagi, 0), prawyGorny, prawyGorny + QPoint(0, Bok_Znaku_Uwagi)};
    // save/restore keep the caller's pen and brush for whatever it paints next.
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(Kolor_Znaku_Uwagi);
    p->drawPolygon(trojkat);
    p->restore();
}
