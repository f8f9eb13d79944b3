// Step 1: the T2125 statements, commission statements first, into the
// self-employment lines of the T1 and the amounts the return files with them;
// then the T776 statements into the rental lines.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "t2125/TaxData_T2125_New.h"
#include "t776/TaxData_T776New.h"

namespace {
constexpr int kBusinessIncome = 0;
constexpr int kProfessionalIncome = 1;

// The name a statement shows: first name, one blank, last name.
const CString& statementName(const TaxData_T1New& t1)
{
    return t1.identityTexts().fullName;
}
} // namespace

void IndividualTaxData::calcBusinessStatements(TaxData_T1New& t1)
{
    const CString fullName = statementName(t1);
    t1.m_t1139 = false;
    t1.m_t1139Amount1 = t1.m_t1139Amount2 = 0.0;
    for (ENUMTYPE_FORM type : {ENUMTYPE_FORM(FORM_T2125_COMMISSION), ENUMTYPE_FORM(FORM_T2125)}) {
        for (TaxData_T2125_New* s : findForms<TaxData_T2125_New>(type)) {
            s->fld_name = fullName;
            s->fld_SIN = calcWorking.sin;
            s->m_postcode = t1.fld_PostCode.str();
            CalcTrace::note(s->isCommission() ? "T2125.Calculate01 commission" : "T2125.Calculate01");
            s->Calculate01();
            const double net = s->netIncomeForReturn();
            const DataWST2125Busi* worksheet = &s->m_wsBusiness;
            if (s->isCommission()) {
                t1.fld_166 += s->fld_8299;                                       // 13899
                t1.fld_139 += net;                                               // 13900
                ++t1.m_commissionCount;
            } else if (s->fld_IsBusiOrProf == kBusinessIncome) {
                t1.fld_162 += s->fld_8299;                                       // 13499
                t1.fld_135 += net;                                               // 13500
                ++t1.m_businessCount;
            } else if (s->fld_IsBusiOrProf == kProfessionalIncome) {
                t1.fld_164 += s->fld_8299;                                       // 13699
                t1.fld_137 += net;                                               // 13700
                ++t1.m_professionalCount;
                worksheet = &s->m_wsProfessional;
            } else {
                continue;
            }
            if (s->fld_bPlacementAgencyIncome.isChecked())
                t1.fld_ws_PlacementAgency_Income += net;
            if (s->fld_bT1139.isChecked()) {
                s->fld_t1139_name = fullName;
                const bool part5 = s->fld_ws_iPart1 != 0;
                t1.m_t1139 = true;
                t1.m_t1139Amount1 += part5 ? s->fld_5_h.value() : s->fld_AddBusiIncome.value();
                t1.m_t1139Amount2 += part5 ? s->fld_5_j.value() : s->fld_4_e.value();
            } else {
                s->fld_t1139_name = "";
            }
            t1.m_amount53450 += worksheet->fld_ws_5345;
            t1.m_amount55070 += worksheet->fld_ws_5507;
            // The professional worksheet files no tax shelter amount.
            if (worksheet == &s->m_wsBusiness)
                t1.m_amount67650 += worksheet->fld_ws_6765;
        }
    }
}

void IndividualTaxData::calcRentalStatements(TaxData_T1New& t1)
{
    const CString fullName = statementName(t1);
    for (TaxData_T776New* s : findForms<TaxData_T776New>(FORM_T776)) {
        s->fld_name = fullName;
        s->fld_SIN = calcWorking.sin;
        CalcTrace::note("T776.Calculate01");
        s->Calculate01();
        t1.fld_160 += s->fld_property_total_income;                              // 12599
        t1.fld_126 += s->fld_9946;                                               // 12600
        t1.m_amount67650 += s->fld_6765;
        t1.m_lpLossCarryForward += s->fld_5354.value();                          // 53540
        t1.fld_ws_6783 += s->fld_6783;                                           // 67830
        ++t1.m_rentalCount;
    }
}
