#include "Sch3ExtraShareCommands.h"
#include "BaseTaxPage.h"
#include "CsvFile.h"
#include "DialogRunner.h"
#include "DlgSch3ExtraShares.h"
#include "DlgSch3ImportF13200.h"
#include "DoubleLineEdit.h"
#include "Money.h"
#include "Prompt.h"
#include "schedules/TaxData_Sch3.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("Sch3ExtraShareCommands", source);
}

void showError(const QString& message, QWidget* parent)
{
    PromptService::instance().ask(PromptService::Warning, text("Error"), message, parent);
}

void tooManyRows(QWidget* parent)
{
    showError(text("A Schedule 3 holds at most %1 extra share entries.").arg(TaxData_Sch3::kMaxMoreEquityEntries),
              parent);
}

// The page's schedule changed: the return is calculated again and the page
// shows the result (also when no return view hosts it).
void recalculate(BaseTaxPage& page)
{
    page.CalcFormData(nullptr);
    page.GetDataFromDoc();
}

class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A column number counted from 1; anything that is not a whole number is 0.
int columnNumber(const QString& entry)
{
    bool ok = false;
    const int n = entry.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

// The cell of a column counted from 1, when the row has it.
const QString* cell(const QStringList& row, int column)
{
    return column >= 1 && column <= row.size() ? &row.at(column - 1) : nullptr;
}

double amountIn(const QStringList& row, int column)
{
    const QString* c = cell(row, column);
    return c ? myStringToDouble(*c) : 0.0;
}

// The first row (counted from 1) holding, in one of the amount columns, a
// number beyond the largest amount; 0 when none does. Text that is no number
// (a heading) reads as 0 and is no reason to refuse the file.
int rowBeyondLargestAmount(const QList<QStringList>& rows, std::initializer_list<int> columns)
{
    for (int i = 0; i < rows.size(); ++i)
        for (const int column : columns)
            if (const QString* c = cell(rows.at(i), column); c && readAmountText(*c, nullptr) == AmountText::OutOfRange)
                return i + 1;
    return 0;
}

QString csvMessage(CsvFile::Status status)
{
    switch (status) {
    case CsvFile::Status::Missing: return text("Selected import file doesn't exist!");
    case CsvFile::Status::Unreadable: return text("Selected import file CANNOT be read!");
    case CsvFile::Status::TooLarge:
        return text("Selected import file is larger than %1 MB; it was not imported.")
            .arg(CsvFile::kMaxBytes / (1024 * 1024));
    case CsvFile::Status::NotCsv:
        return text("Selected import file is not a comma-separated values (.csv) file; it was not imported.");
    case CsvFile::Status::Ok: break;
    }
    return QString();
}

} // namespace

void Sch3ExtraShareCommands::viewExtraShares(BaseTaxPage& page, TaxData_Sch3& sch3)
{
    QWidget* parent = page.window();
    const double asked = sch3.fld_ws_moreentry_num.value();
    int wanted = std::isfinite(asked) && std::fabs(asked) < 1e9 ? int(std::trunc(asked)) : 0;
    const int present = std::max(0, sch3.moreEquityEntryCount());
    if (wanted < 0) {
        sch3.fld_ws_moreentry_num = 0.0;
        wanted = 0;
    }
    if (wanted > TaxData_Sch3::kMaxMoreEquityEntries) {
        tooManyRows(parent);
        sch3.fld_ws_moreentry_num = present;
        page.GetDataFromDoc();
        return;
    }
    if (wanted < present
        && PromptService::instance().ask(PromptService::Question, text("Extra Shares"),
                                         text("Please click 'Yes' to confirm deleting some extra share entries?"),
                                         parent)
               != PromptService::Yes) {
        sch3.fld_ws_moreentry_num = present;
        page.GetDataFromDoc();
        return;
    }
    if (wanted == 0) {
        sch3.FreeMoreEquityEntries();
        recalculate(page);
        return;
    }
    sch3.AllocateMoreEquityEntries(wanted);
    {
        DlgSch3ExtraShares dialog(&sch3, parent);
        DialogRunner::run(dialog);
    }
    recalculate(page);
}

void Sch3ExtraShareCommands::importShares(BaseTaxPage& page, TaxData_Sch3& sch3)
{
    QWidget* parent = page.window();
    DlgSch3ImportF13200 options(parent);
    if (DialogRunner::run(options) != QDialog::Accepted)
        return;

    QList<QStringList> rows;
    CsvFile::Status status;
    {
        WaitCursor wait;
        status = CsvFile::read(options.m_strFileName, rows, kMaxImportRows);
    }
    if (status != CsvFile::Status::Ok) {
        showError(csvMessage(status), parent);
        return;
    }
    // An empty file would leave "Clear all" with no rows at all.
    if (rows.isEmpty()) {
        showError(text("Selected import file holds no entries; nothing was imported."), parent);
        return;
    }
    const int numShares = columnNumber(options.m_strColNumShares);
    const int name = columnNumber(options.m_strColName);
    const int disposition = columnNumber(options.m_strColDisposition);
    const int costbase = columnNumber(options.m_strColCostbase);
    const int expenses = columnNumber(options.m_strColExpense);
    if (const int row = rowBeyondLargestAmount(rows, {numShares, disposition, costbase, expenses})) {
        showError(text("Row %1 of the import file holds an amount beyond %2; the file was not imported.")
                      .arg(row)
                      .arg(DoubleLineEdit::format(kMaxAmount, 2)),
                  parent);
        return;
    }
    const int present = std::max(0, sch3.moreEquityEntryCount());
    const int first = options.m_bAppend ? present : 0;
    const int total = first + rows.size();
    if (total > TaxData_Sch3::kMaxMoreEquityEntries) {
        tooManyRows(parent);
        return;
    }

    WaitCursor wait;
    // Replacing starts from empty rows: nothing of the old rows stays behind.
    if (!options.m_bAppend)
        sch3.FreeMoreEquityEntries();
    sch3.AllocateMoreEquityEntries(total);
    sch3.fld_ws_moreentry_num = total;
    for (int i = 0; i < rows.size(); ++i) {
        Type_MoreEquityEntryStruct* e = sch3.moreEquityEntry(first + i);
        if (!e)
            break;
        const QStringList& row = rows.at(i);
        e->fld_num = amountIn(row, numShares);
        const QString* nameCell = cell(row, name);
        e->fld_name = nameCell ? *nameCell : QString();
        e->fld_disposition = amountIn(row, disposition);
        e->fld_costbase = amountIn(row, costbase);
        e->fld_expenses = amountIn(row, expenses);
    }
    recalculate(page);
}
