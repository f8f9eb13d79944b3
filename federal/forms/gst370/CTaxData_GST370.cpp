#include "CTaxData_GST370.h"
#include "PageTabs.h"
#include "Netfile.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"
#include <algorithm>

using namespace GST370Charts;

namespace {
// The tax a tax-included amount holds, at the 2024 rates: GST 5 %; HST 13 %
// in Ontario and 15 % in New Brunswick, Newfoundland and Labrador, Nova Scotia
// and Prince Edward Island. Nova Scotia's 14 % applies only from 1 April 2025
// (CRA GST/HST Notice 342).
constexpr double kGstFraction = 5.0 / 105.0;
constexpr double kHst13Fraction = 13.0 / 113.0;
constexpr double kHst15Fraction = 15.0 / 115.0;

double atLeastZero(double v) { return std::max(0.0, v); }

// Column (3) is column (1) less column (2); a non-eligible portion above the
// expense leaves nothing eligible, never a negative amount.
void workEligible(CTaxData_GST370::ChartRow& row)
{
    for (int rate = 0; rate < kRates; ++rate)
        row.eligible[rate] = atLeastZero(row.total[rate] - row.nonEligible[rate].value());
}
} // namespace

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("GST370"));
    addFields({QL_FIELD(fld_lasname), QL_FIELD(fld_firstname), QL_FIELD(fld_SIN), QL_FIELD(fld_workforfin),
               QL_FIELD(fld_nameemployer), QL_FIELD(fld_businessnum), QL_FIELD(fld_taxyear)});
    addFields({QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_6485), QL_FIELD(fld_6485_credit),
               QL_FIELD(fld_hst13_5), QL_FIELD(fld_hst15_5), QL_FIELD(fld_hst13_6), QL_FIELD(fld_hst15_6),
               QL_FIELD(fld_hst13_7), QL_FIELD(fld_hst15_7), QL_FIELD(fld_6487), QL_FIELD(fld_hst13_b4credit),
               QL_FIELD(fld_hst15_b4credit), QL_FIELD(fld_6487_credit), QL_FIELD(fld_64860),
               QL_FIELD(fld_64860_credit), QL_FIELD(fld_457)});
    addFields({QL_FIELD(fld_AmtRcvd), QL_FIELD(fld_Reason1), QL_FIELD(fld_Reason2), QL_FIELD(fld_Reason3),
               QL_FIELD(fld_EmpName), QL_FIELD(fld_PositionName), QL_FIELD(fld_DeclareDate),
               QL_FIELD(fld_CertDate)});
    for (int r = 0; r < kExpenseRows; ++r)
        registerChartRow(chart1[r], kChart1Rows[r].key);
    addFields({QL_FIELD(fld_gst_exp_sum), QL_FIELD(fld_exp_sum_hst13), QL_FIELD(fld_exp_sum_hst15)});
    registerChartRow(chart2, "cca");
    for (int c = 0; c < kProvincialParts; ++c)
        addField(pstLine1[c], chart3Name(c, "_13"));
    for (int c = 0; c < kProvincialParts; ++c)
        addField(pstLine2[c], chart3Name(c, "_14"));
    for (int c = 0; c < kProvincialParts; ++c)
        addField(pstLine3[c], chart3Name(c, "_15"));
    addFields({QL_FIELD(fld_6486)});
    for (int c = 0; c < kProvincialParts; ++c)
        addField(pstRebate[c], chart3Name(c, "_b4credit"));
    addFields({QL_FIELD(fld_6486_credit)});
}

// The nine amounts of a chart row, column by column, each by rate.
void CTaxData_GST370::registerChartRow(ChartRow& row, const char* key)
{
    for (int column = 0; column < kColumns; ++column)
        for (int rate = 0; rate < kRates; ++rate)
            addField(row.amount(Column(column), Rate(rate)), chartName(key, Column(column), Rate(rate)));
}

void CTaxData_GST370::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_GST370_tab1>(1, this);
    tabs.add<TaxForm_GST370_tab2>(2, this);
    tabs.add<TaxForm_GST370_tab3>(3, this);
}

int CTaxData_GST370::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

// The writers leave out a zero amount.
void CTaxData_GST370::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(64850, fld_6485);
    w.D(64857, fld_6487);
    w.D(64860, fld_6486);
}

long CTaxData_GST370::Calculate01()
{
    // Chart 1
    for (ChartRow& row : chart1)
        workEligible(row);
    CFloatField* const chart1Totals[kRates] = {&fld_gst_exp_sum, &fld_exp_sum_hst13, &fld_exp_sum_hst15};
    for (int rate = 0; rate < kRates; ++rate) {
        double total = 0.0;
        for (const ChartRow& row : chart1)
            total += row.eligible[rate].value();
        *chart1Totals[rate] = total;
    }
    // Chart 2
    workEligible(chart2);
    // Chart 3; an amount entered below zero counts as nothing paid.
    double line4 = 0.0;
    double line9 = 0.0;
    for (int c = 0; c < kProvincialParts; ++c) {
        pstLine3[c] = atLeastZero(pstLine1[c].value()) + atLeastZero(pstLine2[c].value());  // line 3
        line4 += pstLine3[c].value();
        const double percent = kProvincialPercent[c];
        pstRebate[c] = pstLine3[c] * (percent / (100.0 + percent));                        // lines 5 to 8
        line9 += pstRebate[c].value();
    }
    fld_6486 = line4;                                                            // line 4
    fld_6486_credit = line9;                                                     // line 9

    // Part B
    fld_1 = fld_gst_exp_sum.value();                                             // line 1
    fld_2 = chart2.eligible[Gst5].value();                                       // line 2
    fld_6485 = fld_1 + fld_2.value();                                            // line 3
    fld_6485_credit = fld_6485 * kGstFraction;                                   // line 4
    fld_hst13_5 = fld_exp_sum_hst13.value();                                     // line 5
    fld_hst15_5 = fld_exp_sum_hst15.value();
    fld_hst13_6 = chart2.eligible[Hst13].value();                                // line 6
    fld_hst15_6 = chart2.eligible[Hst15].value();
    fld_hst13_7 = fld_hst13_5 + fld_hst13_6.value();                             // line 7
    fld_hst15_7 = fld_hst15_5 + fld_hst15_6.value();
    fld_6487 = fld_hst13_7 + fld_hst15_7.value();                                // line 8
    fld_hst13_b4credit = fld_hst13_7 * kHst13Fraction;                           // line 9
    fld_hst15_b4credit = fld_hst15_7 * kHst15Fraction;                           // line 11
    fld_6487_credit = fld_hst13_b4credit + fld_hst15_b4credit.value();           // line 12
    fld_64860 = fld_6486.value();                                                // line 13
    fld_64860_credit = fld_6486_credit.value();                                  // line 14
    fld_457 = fld_6485_credit + fld_6487_credit + fld_64860_credit.value();      // line 15
    return 0;
}
