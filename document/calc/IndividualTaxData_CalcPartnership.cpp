// Step 1: the partnership summaries, first among the statements, into the
// self-employment lines of the T1; then the restricted farm loss of line 14100.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "TaxData_T1New.h"
#include "t5013/TaxData_T5013.h"

namespace {
// Restricted farm loss (section 31): the first 2,500 of the loss and half of
// the next 30,000, at most 17,500 (Income Tax Act s. 31(1), tax years ending
// after March 20, 2013; canada.ca "Restricted farm loss").
constexpr double kRflFullPart = 2500.0;
constexpr double kRflHalfPartEnd = 32500.0;
constexpr double kRflLimit = 17500.0;
} // namespace

void IndividualTaxData::calcPartnershipStatements(TaxData_T1New& t1)
{
    for (CTaxData_T5013* f : findForms<CTaxData_T5013>(ENUMTYPE_FORM(CTaxData_T5013::kType))) {
        f->m_SinNum = calcWorking.sin;
        CalcTrace::note("T5013.Calculate01");
        f->Calculate01();
        t1.m_rentalCount += f->HaveRentalIncome();
        t1.m_businessCount += f->HaveBusinessIncome();
        t1.m_professionalCount += f->HaveProfessionalIncome();
        t1.m_farmingCount += f->HaveFarmIncome();
        t1.m_commissionCount += f->HaveCommissionIncome();
        t1.m_fishingCount += f->HaveFishIncome();
        for (int i = 0; i < CTaxData_T5013::kUsed; ++i) {
            const CTaxData_T5013::Partnership& p = f->entry(i);
            if (p.businesstype.value() == CTaxData_T5013::NotSet)
                continue;
            const DataWST5013NetInc& ws = p.worksheet;
            t1.m_t5013NetIncome += p.netincome.value();
            t1.m_amount67650 += ws.fld_ws_6765.value();
            t1.m_amount68080 += ws.fld_ws_6808.value();
            t1.m_amount68100 += ws.fld_ws_6810.value();
            t1.m_amount55070 += ws.fld_ws_5507.value();
            t1.m_lpLossCarryForward += ws.fld_ws_5354.value();   // 53540
            t1.m_amount53450 += ws.fld_ws_5345.value();
        }
        t1.fld_160 += f->m_rentalGross;        // 12599
        t1.fld_126 += f->m_rentalNet;          // 12600
        t1.fld_162 += f->m_businessGross;      // 13499
        t1.fld_135 += f->m_businessNet;        // 13500
        t1.fld_164 += f->m_professionalGross;  // 13699
        t1.fld_137 += f->m_professionalNet;    // 13700
        t1.fld_166 += f->m_commissionGross;    // 13899
        t1.fld_139 += f->m_commissionNet;      // 13900
        t1.fld_168 += f->m_farmingGross;       // 14099
        t1.m_farmIncome += f->m_farmingNet;
        t1.fld_170 += f->m_fishingGross;       // 14299
        t1.fld_143 += f->m_fishingNet;         // 14300
    }
}

void IndividualTaxData::calcRestrictedFarmLoss(TaxData_T1New& t1)
{
    const double net = t1.m_farmIncome;
    t1.m_actualFarmLoss = net;
    if (ExceedsAmount(-kRflFullPart, net) && t1.fld_ws141_farmincome_section31.isChecked()) {
        t1.fld_141 = net <= -kRflHalfPartEnd ? -kRflLimit : -(kRflFullPart + (-net - kRflFullPart) * 0.5);
        return;
    }
    t1.fld_ws141_farmincome_section31 = 0;
    t1.fld_141 = net;                        // 14100
}
