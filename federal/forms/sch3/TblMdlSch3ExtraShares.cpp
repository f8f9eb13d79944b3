#include "TblMdlSch3ExtraShares.h"
#include "DoubleLineEdit.h"
#include "schedules/TaxData_Sch3.h"
#include <QCoreApplication>
#include <cmath>

void toAmountString(double value, QString& out)
{
    out = QString::number(value, 'f', 2);
}

namespace {
// A plain number with a point, or nothing for 0; false for other text
// ("12,5" and "1 000" too, which could be read more than one way) and for
// a number beyond the largest amount.
bool cellAmount(const QString& typed, double& amount, QString& why)
{
    const QString text = typed.trimmed();
    amount = 0.0;
    if (text.isEmpty())
        return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v) && IsAmountInRange(v)) {
        amount = v;
        return true;
    }
    if (readAmountText(text, nullptr) == AmountText::OutOfRange)
        why = QCoreApplication::translate("TblMdlSch3ExtraShares", "%1 is beyond the largest amount, %2.")
                  .arg(text.left(40), DoubleLineEdit::format(kMaxAmount, 2));
    else
        why = QCoreApplication::translate("TblMdlSch3ExtraShares",
                                          "\"%1\" is not an amount: type a number with a point for the cents "
                                          "and no spaces or commas, as 1234.50.")
                  .arg(text.left(40));
    return false;
}

QVariant amountText(double value)
{
    QString text;
    toAmountString(value, text);
    return text;
}
} // namespace

TblMdlSch3ExtraShares::TblMdlSch3ExtraShares(TaxData_Sch3* data, QObject* parent)
    : QAbstractTableModel(parent), m_data(data)
{
}

int TblMdlSch3ExtraShares::rowCount(const QModelIndex&) const
{
    return m_data ? std::max(0, m_data->moreEquityEntryCount()) : 0;
}

int TblMdlSch3ExtraShares::columnCount(const QModelIndex&) const
{
    return kColumns;
}

QVariant TblMdlSch3ExtraShares::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !m_data)
        return QVariant();
    const Type_MoreEquityEntryStruct* e = m_data->moreEquityEntry(index.row());
    if (!e)
        return QVariant();
    switch (index.column()) {
    case kPosition: return QString::number(index.row() + 1);
    case kNumShares: return amountText(e->fld_num);
    case kName: return QString(e->fld_name.str());
    case kYear: return QString(e->fld_year.str());
    case kDisposition: return amountText(e->fld_disposition);
    case kCostbase: return amountText(e->fld_costbase);
    case kExpenses: return amountText(e->fld_expenses);
    case kGain: return amountText(e->fld_gain);
    default: return QVariant();
    }
}

bool TblMdlSch3ExtraShares::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() <= kPosition || index.column() >= kGain || !m_data)
        return false;
    Type_MoreEquityEntryStruct* e = m_data->moreEquityEntry(index.row());
    if (!e)
        return false;
    double amount = 0.0;
    if (index.column() != kName && index.column() != kYear) {
        QString why;
        if (!cellAmount(value.toString(), amount, why)) {
            emit refused(why + QLatin1Char(' ') + tr("The cell keeps %1.").arg(data(index).toString()));
            return false;
        }
    }
    switch (index.column()) {
    case kNumShares: e->fld_num = amount; break;
    case kName: e->fld_name = value.toString(); break;
    case kYear: e->fld_year = value.toString(); break;
    case kDisposition: e->fld_disposition = amount; break;
    case kCostbase: e->fld_costbase = amount; break;
    case kExpenses: e->fld_expenses = amount; break;
    }
    m_data->CalculateBeforeLine193();
    emit dataChanged(index, index, {});
    return true;
}

QVariant TblMdlSch3ExtraShares::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    static const char* const headers[kColumns] = {
        "", QT_TR_NOOP("Num. Shares"), QT_TR_NOOP("Name"), QT_TR_NOOP("Acq. Year"),
        QT_TR_NOOP("Disposition (Selling Price)"), QT_TR_NOOP("Costbase (buying price)"),
        QT_TR_NOOP("Expenses"), QT_TR_NOOP("Net Gain (Loss)")};
    if (section < 0 || section >= kColumns)
        return QVariant();
    return tr(headers[section]);
}

Qt::ItemFlags TblMdlSch3ExtraShares::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() > kPosition && index.column() < kGain)
        f |= Qt::ItemIsEditable;
    return f;
}
