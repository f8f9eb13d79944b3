/*
 * Holds the list of stored downloads as a read-only table of three columns, one row per owned
 * entry. Rows are added at the end and keep that order; sorting is left to a proxy. Each change is
 * wrapped in the begin and end calls that keep attached views and proxies in step.
 */
#include "TDDDataEntriesModel.h"

int TDDDataEntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int TDDDataEntriesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TDDDataEntriesModel::data(const QModelIndex& index, int role) const
{
    // An invalid index and a row outside the list both end as a null entry and give an empty
    // value.
    const TDDDataEntry* entry = index.isValid() ? getElementData(index.row()) : nullptr;
    if (!entry || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    switch (index.column()) {
    case 0: return entry->getName();
    case 1: return entry->getTime();
    case 2: return entry->getTaxyear();
    default: return QVariant();
    }
}

QVariant TDDDataEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return tr("S.I.N.");
    case 1: return tr("Update Time");
    case 2: return tr("Tax Year");
    default: return QVariant();
    }
}

void TDDDataEntriesModel::append(std::unique_ptr<TDDDataEntry> entry)
{
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back(std::move(entry));
    endInsertRows();
}

bool TDDDataEntriesModel::remove(const QModelIndex& index)
{
    // An index of a proxy or another model can carry a row number that also exists here, so its
    // model is compared first.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= int(m_entries.size()))
        return false;
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    m_entries.erase(m_entries.begin() + index.row());
    endRemoveRows();
    return true;
}

void TDDDataEntriesModel::clear()
{
    // With no entries the range would be 0 to -1, which beginRemoveRows does not accept.
    if (m_entries.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

TDDDataEntry* TDDDataEntriesModel::getElementData(int row) const
{
    return row >= 0 && row < int(m_entries.size()) ? m_entries[size_t(row)].get() : nullptr;
}
