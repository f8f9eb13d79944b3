#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One row of the recent-returns list.
class ReturnFileEntry
{
public:
    ReturnFileEntry(int id, const QString& name, const QString& time, const QString& filePath)
        : m_id(id), m_name(name), m_time(time), m_filePath(filePath)
    {
    }
    int getId() const { return m_id; }
    QString getName() const { return m_name; }
    QString getTime() const { return m_time; }
    QString getFilepath() const { return m_filePath; }

private:
    int m_id;
    QString m_name;
    QString m_time;
    QString m_filePath;
};

// The recent-returns table: name, last open time, file path. Owns its entries.
class ReturnFileEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReturnFileEntriesModel(QObject* parent = nullptr);
    ~ReturnFileEntriesModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int count() const { return m_entries.size(); }
    ReturnFileEntry* getElementData(int row) const;
    QString getFilePath(int row) const;
    QString getFilePath(const QModelIndex& index) const { return getFilePath(index.row()); }
    void append(ReturnFileEntry* entry);
    int remove(QModelIndex index);
    void clear();

private:
    QList<ReturnFileEntry*> m_entries;
};
