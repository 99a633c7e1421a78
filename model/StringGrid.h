#pragma once
#include <QAbstractTableModel>
#include <functional>

// A fixed-size grid of cell texts, addressed (column, row) as the window's string
// grids are. Row 0 and column 0 hold captions. It stores nothing: each text is made
// from the settings when a view asks for it, so the texts follow the language and the
// settings without being kept anywhere.
class StringGrid : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Tekst_Komorki = std::function<QString(int col, int row)>;
    // podpowiedz: a cell's tooltip, made the same way; none when empty.
    StringGrid(int colCount, int rowCount, Tekst_Komorki tekst, Tekst_Komorki podpowiedz = {}, QObject *parent = nullptr);

    int ColCount() const { return m_cols; }
    int RowCount() const { return m_rows; }

    QString Cells(int col, int row) const;
    // The texts' source changed (a setting, the language): every view repaints.
    void Odswiez();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The caption row and column are never current nor selected: a click, a key or a
    // double-click on them passes them by, as the views skip cells that are not enabled.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_cols;
    int m_rows;
    Tekst_Komorki m_tekst;
    Tekst_Komorki m_podpowiedz;
};
