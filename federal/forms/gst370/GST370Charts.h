#pragma once
#include <QByteArray>
#include <cstring>

// The rows and columns of form GST370's charts, shared by the data class (the
// fields' persistent names) and the pages (their captions).
namespace GST370Charts {

// Columns A, B and C of Charts 1 and 2, by the rate of tax paid.
enum Rate { Gst5, Hst13, Hst15, kRates };

// The three columns of a chart row: (1) total expenses, (2) the non-eligible
// portion, (3) the eligible expenses (column 1 less column 2).
enum Column { Total, NonEligible, Eligible, kColumns };

// Chart 1's expense rows in the form's order. The key is the part of the
// fields' names that tells the row; keys 13 and 18 are not used.
struct ExpenseRow
{
    const char* key;
    const char* caption;
    const char* heading;  // the sub-heading that starts a group of rows; null: none
};

constexpr int kExpenseRows = 20;
constexpr ExpenseRow kChart1Rows[kExpenseRows] = {
    {"1", "Accounting and legal fees", nullptr},
    {"2", "Advertising and promotion", nullptr},
    {"3", "Food, beverages and entertainment", nullptr},
    {"4", "Lodging", nullptr},
    {"5", "Parking", nullptr},
    {"6", "Supplies", nullptr},
    {"tools", "Tradesperson's tools expenses (for employees)", nullptr},
    {"apprentice", "Apprentice mechanic tools expenses (for employees)", nullptr},
    {"LabourMobi", "Labour mobility deduction (for employees)", nullptr},
    {"7", "Musical instrument expenses other than CCA", nullptr},
    {"8", "Artists' employment expenses", nullptr},
    {"9", "Union, professional, or similar dues", nullptr},
    {"10", "Other expenses", nullptr},
    {"11", "Fuel", "Motor vehicle expenses:"},
    {"12", "Maintenance and repairs", nullptr},
    {"14", "Leasing", nullptr},
    {"15", "Other expenses", nullptr},
    {"16", "Electricity, heat, and water", "Work space in home:"},
    {"17", "Maintenance", nullptr},
    {"19", "Other expenses", nullptr},
};

// Chart 3's columns: the provincial part of the HST paid separately. The
// rebate of a column is percent / (100 + percent) of its line 3.
constexpr int kProvincialParts = 4;
constexpr int kProvincialPercent[kProvincialParts] = {1, 2, 8, 10};

// The persistent name of an amount of a Chart 1 row (its key) or of Chart 2
// (key "cca", whose GST total and eligible amounts are named apart).
inline QByteArray chartName(const char* key, Column column, Rate rate)
{
    static const char* const stems[kColumns][kRates] = {{"fld_gst_totalexp_", "fld_totalexp_", "fld_totalexp_"},
                                                        {"fld_gst_nonexp_", "fld_nonexp_", "fld_nonexp_"},
                                                        {"fld_gst_exp_", "fld_exp_", "fld_exp_"}};
    static const char* const suffixes[kRates] = {"", "_hst13", "_hst15"};
    if (std::strcmp(key, "cca") == 0 && rate == Gst5 && column != NonEligible)
        return column == Total ? "fld_gst_total_cca" : "fld_gst_cca";
    return QByteArray(stems[column][rate]) + key + suffixes[rate];
}

// The persistent name of a Chart 3 amount: "fld_pst8_13" is line 1 ("_13")
// of the 8 % column.
inline QByteArray chart3Name(int column, const char* line)
{
    return "fld_pst" + QByteArray::number(kProvincialPercent[column]) + line;
}

} // namespace GST370Charts
