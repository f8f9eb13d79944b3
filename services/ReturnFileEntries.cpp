#include "ReturnFileEntries.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject* parent) : QAbstractTableModel(parent) {}

ReturnFileEntriesModel::~ReturnFileEntriesModel() { qDeleteAll(m_entries); }

int ReturnFileEntriesModel::rowCount(const QModelIndex&) const { return m_entries.size(); }

int ReturnFileEntriesModel::columnCount(const QModelIndex&) const { return 3; }

QVariant ReturnFileEntriesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const ReturnFileEntry* entry = getElementData(index.row());
    if (!entry)
        return {};
    switch (index.column()) {
    case 0: return entry->getName();
    case 1: return entry->getTime();
    case 2: return entry->getFilepath();
    default: return {};
    }
}

QVariant ReturnFileEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return QStringLiteral("Tax Payer's Name");
    case 1: return QStringLiteral("Last Open Time");
    case 2: return QStringLiteral("Return File Path");
    default: return {};
    }
}

ReturnFileEntry* ReturnFileEntriesModel::getElementData(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}

QString ReturnFileEntriesModel::getFilePath(int row) const
{
    const ReturnFileEntry* entry = getElementData(row);
    return entry ? entry->getFilepath() : QString();
}

void ReturnFileEntriesModel::append(ReturnFileEntry* entry)
{
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

int ReturnFileEntriesModel::remove(QModelIndex index)
{
    const int row = index.row();
    if (row < 0 || row >= m_entries.size())
        return 0;
    beginRemoveRows(QModelIndex(), row, row);
    delete m_entries.takeAt(row);
    endRemoveRows();
    return 1;
}

void ReturnFileEntriesModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    qDeleteAll(m_entries);
    m_entries.clear();
    endRemoveRows();
}
