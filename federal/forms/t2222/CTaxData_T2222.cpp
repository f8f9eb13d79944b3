#include "CTaxData_T2222.h"
#include "PageTabs.h"
#include "Netfile.h"
#include "TaxForm_T2222New_tab1.h"
#include "TaxForm_T2222New_tab2.h"
#include <QByteArray>

namespace {
QByteArray numbered(const char* stem, int n)
{
    return QByteArray(stem) + QByteArray::number(n);
}
} // namespace

CTaxData_T2222::CTaxData_T2222() : CTaxData_Form(FORM_T2222)
{
    setStandardName("T2222");
    // The record's order: residences, Chart A, Step 2, Chart B, Steps 3 and 4.
    for (int r = 1; r <= kResidences; ++r) {
        Residence& row = residences[r - 1];
        addField(row.zone, numbered("fld_AorB_", r).constData());
        addField(row.address, numbered("fld_residence_", r).constData());
        addField(row.province, numbered("fld_iprov_", r).constData());
        addField(row.from, numbered("fld_fromdate_", r).constData());
        addField(row.to, numbered("fld_todate_", r).constData());
        addField(row.notUsedADays, numbered("fld_notused_ADays_", r).constData());
        addField(row.notUsedBDays, numbered("fld_notused_BDays_", r).constData());
    }
    for (int j = 1; j <= kIndividuals; ++j)
        addField(individuals[j - 1].name, numbered("fld_Indv_name_", j).constData());
    for (int k = 1; k <= kClaimants; ++k) {
        for (int j = 1; j <= kIndividuals; ++j)
            addField(individuals[j - 1].claimant[k - 1],
                     (numbered("fld_indv", j) + "_name_" + QByteArray::number(k)).constData());
        for (int j = 1; j <= kIndividuals; ++j)
            addField(individuals[j - 1].amount[k - 1],
                     (numbered("fld_indv", j) + "_amt_" + QByteArray::number(k)).constData());
    }
    for (int j = 1; j <= kIndividuals; ++j)
        addField(individuals[j - 1].total, numbered("fld_indv1_total_", j).constData());
    addFields({QL_FIELD(fld_ZoneA_Days), QL_FIELD(fld_ZoneA_BasicAmt), QL_FIELD(fld_ZoneA_AddDays),
               QL_FIELD(fld_ZoneA_AddAmt), QL_FIELD(fld_6749), QL_FIELD(fld_6757), QL_FIELD(fld_ZoneA_Final),
               QL_FIELD(fld_ZoneA_Final1), QL_FIELD(fld_ZoneB_Days), QL_FIELD(fld_ZoneB_BasicAmt),
               QL_FIELD(fld_ZoneB_AddDays), QL_FIELD(fld_ZoneB_AddAmt), QL_FIELD(fld_6752), QL_FIELD(fld_6759),
               QL_FIELD(fld_ZoneB_Final), QL_FIELD(fld_Zone_total), QL_FIELD(fld_Line236),
               QL_FIELD(fld_Line236_Partial), QL_FIELD(fld_Residency_Deduction)});
    for (int n = 1; n <= kTrips; ++n) {
        Trip& trip = trips[n - 1];
        addField(trip.zone, numbered("fld_OtherTravel_AorB_", n).constData());
        addField(trip.person, numbered("fld_Other_Col1_", n).constData());
        addField(trip.purpose, numbered("fld_Other_Col2_", n).constData());
        addField(trip.col3, numbered("fld_Other_Col3_", n).constData());
        addField(trip.col4, numbered("fld_Other_Col4_", n).constData());
        addField(trip.col5, numbered("fld_Other_Col5_", n).constData());
        addField(trip.col6, numbered("fld_Other_Col6_", n).constData());
        addField(trip.col7, numbered("fld_Other_Col7_", n).constData());
    }
    addFields({QL_FIELD(fld_A_total), QL_FIELD(fld_B_total), QL_FIELD(fld_6754), QL_FIELD(fld_6756),
               QL_FIELD(fld_6756_after), QL_FIELD(fld_Travel_Deduction), QL_FIELD(fld_Residency_Deduction_1),
               QL_FIELD(fld_Travel_Deduction_1), QL_FIELD(fld_Total_Deduction)});
}

void CTaxData_T2222::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T2222New_tab1>(1, this);
    tabs.add<TaxForm_T2222New_tab2>(2, this);
}

void CTaxData_T2222::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(67490, fld_6749);
    w.D(67507, fld_6757);
    w.D(67520, fld_6752);
    w.D(67529, fld_6759);
    w.D(67540, fld_6754);
    w.D(67560, fld_6756);
}
