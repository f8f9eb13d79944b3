/*
 * Builds a short HTML overview of a person's tax slips, one table for each of four slip kinds, for
 * checking a return. IndividualTaxData::getSlipSummary drives it: it prepares the combined totals
 * once, then asks for a table for each kind that has slips and writes it to the stream. Some rows
 * come from those prepared totals, others are summed straight from the slips through slipTotal, so
 * the totals must be prepared before the T3, T4 and T4A tables are made. Every table passes
 * through one helper, which replaces the caller's string.
 */
#include "SlipSummary.h"
#include "Money.h"
#include "IndividualTaxData.h"
#include "SlipTotals.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T5.h"
#include <QLocale>
#include <QTextStream>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The part of the T3 box 35 share total above this is income.
constexpr double kT3Box35Exemption = 10000.0;
constexpr double kMargin = 0.009;

using Row = std::pair<double, const char*>;

// Rows appear in the order given. The previous content of `out` is replaced, not extended, so
// callers can reuse one string for several tables.
void table(const std::vector<Row>& rows, CString& out)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    auto row = [&html](const QString& a, const QString& b) {
        // The two-argument arg() fills both places in one pass, so a percent sign in the first
        // text cannot be mistaken for the second marker. The third cell stays empty.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td></td></tr>\n").arg(a, b);
    };
    row(QStringLiteral("Amounts"), QStringLiteral("Totalled into"));
    // Labels are escaped for HTML here, so callers pass them as plain text.
    for (const Row& r : rows)
        row(SlipSummary::amountText(r.first), QString::fromUtf8(r.second).toHtmlEscaped());
    html += QStringLiteral("</table>\n");
    out = html;
}

// `share` picks one amount from a slip. It is a plain function pointer, so the lambdas passed in
// cannot capture anything.
double t3(const IndividualTaxData& p, double (*share)(const TaxData_Slip_T3&))
{
    return slipTotal<TaxData_Slip_T3>(p, SLIP_T3, share);
}

double t5(const IndividualTaxData& p, double (*share)(const TaxData_Slip_T5&))
{
    return slipTotal<TaxData_Slip_T5>(p, SLIP_T5, share);
}

} // namespace

// Two decimals in the program's locale, so the separators follow that setting.
QString SlipSummary::amountText(double amount)
{
    return programLocale().toString(amount, 'f', 2);
}

// Uses two sources: the income row comes from the prepared totals in `s`, the dividend rows from
// the slips of `p`.
int SlipSummary::getSlipSummary_T3(const STRUCT_SLIPDATA_CALCULATION& s, const IndividualTaxData& p, CString& out)
{
    double income = s.t3_26_income + s.t3_22 + s.t3_31;
    const double box35Excess = s.t3_35 - kT3Box35Exemption;
    // Only the part above the exemption is added, and it applies once to the total: 12,000 adds
    // 2,000, while 9,000 adds nothing.
    if (box35Excess >= kMargin)
        income += box35Excess;
    table({{t3(p, [](const TaxData_Slip_T3& x) { return x.box_23_percent.value(); }), "Actual non-eligible dividend"},
           {t3(p, [](const TaxData_Slip_T3& x) { return x.box_32_percent.value(); }), "Taxable non-eligible dividend"},
           {t3(p, [](const TaxData_Slip_T3& x) { return x.box_39_percent.value(); }),
            "Tax credit of non-eligible dividend"},
           {income, "Total Income"},
           {t3(p, [](const TaxData_Slip_T3& x) { return x.box_49_percent.value(); }), "Actual eligible dividend"},
           {t3(p, [](const TaxData_Slip_T3& x) { return x.box_50_percent.value(); }), "Taxable eligible dividend"},
           {t3(p, [](const TaxData_Slip_T3& x) { return x.box_51_percent.value(); }),
            "Tax credit of eligible dividend"}},
          out);
    return 0;
}

// Takes every row from the prepared totals, so it needs no access to the person.
int SlipSummary::getSlipSummary_T4(const STRUCT_SLIPDATA_CALCULATION& s, CString& out)
{
    table({{s.t4_14, "Total Income"},
           {s.t4_16, "CPP Payment"},
           {s.t4_17, "QPP Payment"},
           {s.t4_18, "EI Payment"},
           {s.t4_22, "Income Tax Withheld"}},
          out);
    return 0;
}

int SlipSummary::getSlipSummary_T4A(const STRUCT_SLIPDATA_CALCULATION& s, CString& out)
{
    // Several boxes feed a single return line, so the table shows two sums instead of one row per
    // box.
    const double line10400 = s.t4a_107 + s.t4a_104_net + s.t4a_118 + s.t4a_119 + s.t4a_127 + s.t4a_132
                             + s.t4a_152 + s.t4a_156;
    const double line11500 = s.t4a_16 + s.t4a_24_pension + s.t4a_133_pension + s.t4a_194_pension;
    table({{line10400, "Field 10400"}, {line11500, "Field 11500"}}, out);
    return 0;
}

// The counterpart of the T4 table: every row is summed from the slips themselves and no prepared
// totals are needed.
int SlipSummary::getSlipSummary_T5(const IndividualTaxData& p, CString& out)
{
    table({{t5(p, [](const TaxData_Slip_T5& x) { return x.box_10_percent.value(); }), "Actual non-eligible dividend"},
           {t5(p, [](const TaxData_Slip_T5& x) { return x.box_11_percent.value(); }), "Taxable non-eligible dividend"},
           {t5(p, [](const TaxData_Slip_T5& x) { return x.box_12_percent.value(); }),
            "Tax credit of non-eligible dividend"},
           {t5(p, [](const TaxData_Slip_T5& x) { return x.box_13_percent.value(); }), "Interest income"},
           {t5(p, [](const TaxData_Slip_T5& x) { return x.box_24_percent.value(); }), "Actual eligible dividend"},
           {t5(p, [](const TaxData_Slip_T5& x) { return x.box_25_percent.value(); }), "Taxable eligible dividend"},
           {t5(p, [](const TaxData_Slip_T5& x) { return x.box_26_percent.value(); }),
            "Tax credit of eligible dividend"}},
          out);
    return 0;
}

int IndividualTaxData::getSlipSummary(QTextStream& out)
{
    out << "*this summary is only for purpose of return preparation check, not accurate/full*<br><br>\n";
    // Counts slips of all kinds, so it can exceed the sum of the four sections below.
    out << "<b>There are totally " << int(slips.size()) << " tax slip(s)</b><br><br>\n";
    STRUCT_SLIPDATA_CALCULATION totals;
    // Must run before the sections, which read their figures from `totals`.
    PrepareSlipsBeforeCalculate(totals);
    // Shared by the sections, as each call overwrites it. Inside this method the name hides the
    // helper function `table`.
    CString table;
    // The count is both condition and heading: with no slip of a kind its section is left out
    // entirely.
    if (const int n = GetCountOfSlip(SLIP_T3)) {
        SlipSummary::getSlipSummary_T3(totals, *this, table);
        out << "<br><br>T3 tax slip: " << n << " <br>" << table;
    }
    if (const int n = GetCountOfSlip(SLIP_T4)) {
        SlipSummary::getSlipSummary_T4(totals, table);
        out << "<br><br>T4 tax slip: " << n << " <br>\n" << table;
    }
    if (const int n = GetCountOfSlip(SLIP_T4A)) {
        SlipSummary::getSlipSummary_T4A(totals, table);
        out << "<br><br>T4A tax slip: " << n << " <br>" << table;
    }
    if (const int n = GetCountOfSlip(SLIP_T5)) {
        SlipSummary::getSlipSummary_T5(*this, table);
        out << "<br><br>T5 tax slip: " << n << " <br>\n" << table;
    }
    return 0;
}
