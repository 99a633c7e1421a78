/*
 * A fixed-size table model whose cell texts and tooltips come from callbacks. It stores no cells:
 * Odswiez announces a change of the whole grid, and views then ask data again, which calls the
 * callback.
 */
#include "model/StringGrid.h"

StringGrid::StringGrid(int colCount, int rowCount, Tekst_Komorki tekst, Tekst_Komorki podpowiedz, QObject *parent)
    : QAbstractTableModel(parent), m_cols(colCount), m_rows(rowCount), m_tekst(std::move(tekst)),
      m_podpowiedz(std::move(podpowiedz))
{
}

QString StringGrid::Cells(int col, int row) const
{
    // Out-of-range positions return empty text, so the callback only sees cells inside the grid.
    if (col < 0 || col >= m_cols || row < 0 || row >= m_rows)
        return QString();
    return m_tekst(col, row);
}

void StringGrid::Odswiez()
{
    emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole});
}

int StringGrid::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int StringGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant StringGrid::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // A tooltip is offered only when a callback exists; empty text becomes an invalid QVariant, so
    // no tooltip is shown.
    if (role == Qt::ToolTipRole && m_podpowiedz) {
        const QString t = m_podpowiedz(index.column(), index.row());
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    if (role != Qt::DisplayRole)
        return {};
    return Cells(index.column(), index.row());
}

Qt::ItemFlags StringGrid::flags(const QModelIndex &index) const
{
    // Row 0 and column 0 are captions and get no flags. Other cells can be selected but not
    // edited.
    if (!index.isValid() || index.row() == 0 || index.column() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
