#pragma once
#include "Nationforms.h"
#include <QAbstractTableModel>

class TaxData_Sch3;

// Fixed notation, two decimals, a point and no grouping whatever the locale
// (1234.5 gives "1234.50").
NATIONFORMS_EXPORT void toAmountString(double value, QString& out);

// The extra share rows of one Schedule 3 as a table: the row's position, the
// entered columns and the gain. Edits go straight into the rows and the
// schedule is calculated again, so its totals follow at once. An amount
// cell takes a plain number with a point ("1234.50"), or nothing for 0;
// other text, or an amount beyond the largest, is refused with a word why
// (refused) and the cell keeps its value.
class NATIONFORMS_EXPORT TblMdlSch3ExtraShares : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { kPosition, kNumShares, kName, kYear, kDisposition, kCostbase, kExpenses, kGain, kColumns };

    TblMdlSch3ExtraShares(TaxData_Sch3* data, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Why a typed cell was not taken.
    void refused(const QString& message);

private:
    TaxData_Sch3* m_data;
};
