#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <vector>

// One stored download listed in the download dialog: a row of the auto-fill
// data or of the notices, with its taxpayer's S.I.N.
class TDDDataEntry
{
public:
    TDDDataEntry(int id, const QString& sin, const QString& time, int taxYear)
        : m_id(id), m_sin(sin), m_time(time), m_taxYear(taxYear)
    {
    }
    int getId() const { return m_id; }
    const QString& getName() const { return m_sin; }
    const QString& getTime() const { return m_time; }
    int getTaxyear() const { return m_taxYear; }

private:
    int m_id;
    QString m_sin;
    QString m_time;
    int m_taxYear;
};

// The stored downloads as a table: S.I.N., update time and tax year.
class TDDDataEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void append(std::unique_ptr<TDDDataEntry> entry);
    // False, changing nothing, when the index names no row.
    bool remove(const QModelIndex& index);
    void clear();
    // Null for a row outside the list.
    TDDDataEntry* getElementData(int row) const;

private:
    std::vector<std::unique_ptr<TDDDataEntry>> m_entries;
};
