#pragma once
#include <QAbstractListModel>

// The items "0" to count - 1 of a drop-down list, made when shown rather than stored:
// the code table list has 10 000 of them.
class NumberListModel : public QAbstractListModel
{
public:
    NumberListModel(int count, QObject *parent) : QAbstractListModel(parent), m_count(count) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= m_count)
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
            return QString::number(index.row());
        return {};
    }

private:
    int m_count;
};
