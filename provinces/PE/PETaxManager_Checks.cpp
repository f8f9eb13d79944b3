// The Prince Edward Island manager's checks across the federal and Prince
// Edward Island forms, the warnings before filing and the spouse exchanges into
// PE(S2) and line 63360.
#include "PETaxManager.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"

using namespace ProvChecks;
using ProvSpouseExchange::partnerAmount;

void PETaxManager::checkBeforeClaims(std::list<CString>& messages, const Checked& in)
{
    TaxData_T1New& t1 = in.t1;
    const TaxData_PE_Tax* f = in.f;
    if (f && t1.getMainTaxProvince() == PROV_PE) {
        // The firefighter credit goes with the federal volunteer amount, and not
        // with the emergency services volunteer exemption.
        const bool firefighter = nonZero(f->fld_6351);
        const bool volunteerAmount = nonZero(t1.fld_31220) || nonZero(t1.fld_31240);
        if (firefighter != volunteerAmount)
            messages.push_back(CString("Amount must be claimed at field 31220 or 31240 of T1 when Volunteer "
                                       "FireFighter Amount at field 63510 in PE tax form is claimed."));
        if (nonZero(t1.fld_10105) && firefighter)
            messages.push_back(
                CString("T1 Field 10105 and Field 63510 of PE Tax cannot be claimed at the same time."));
    }
    // Of a couple, the one with the lower net income claims the young children amount.
    if (f && t1.HasSpouse() && nonZero(f->fld_YoungChild_Amount) && nonZero(t1.fld_236)
        && exceeds(t1.fld_236, t1.m_wsSpouseInc.fld_SpouseIncomeLine236))
        messages.push_back(CString("Line 5823 on page 1 of PE Tax must be claimed by the one who has lower net "
                                   "income if the tax payer has a spouse."));
}

// The spouse's amounts for PE(S2). A spouse in the province hands over their
// own PE428 lines 58080, 58360 and 58440; for a spouse elsewhere the schedule
// keeps the federal amounts. Without the spouse's manager nothing moves.
void PETaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner)
{
    TaxData_PE_Sch2* s2 = peSch2();
    if (!partner || !s2 || !m_t1)
        return;
    using ProvSpouseExchange::PartnerCreditAmounts;
    const PartnerCreditAmounts amounts = PartnerCreditAmounts::readFor(*partner, *m_t1, returnFacts());
    int isPrinceEdwardIsland = 0;
    if (partner->getProvAmountClaimed(580000, isPrinceEdwardIsland)) {
        s2->fld_bSpouseNotResidentInPEI = isPrinceEdwardIsland == 0;
        if (isPrinceEdwardIsland != 0) {
            s2->fld_1 = amounts.age;
            s2->fld_2 = amounts.pension;
            s2->fld_5907 = amounts.disability;
        }
    } else {
        s2->fld_bSpouseNotResidentInPEI = true;
    }
    s2->fld_SpF58040 = amounts.basicPersonal;
    // Line 24 of the spouse's PE428: the CPP, QPP and employment insurance amounts.
    s2->fld_SpLine24 = partnerAmount(*partner, 5824) + partnerAmount(*partner, 5824269)
                       + partnerAmount(*partner, 5828) + partnerAmount(*partner, 5832)
                       + partnerAmount(*partner, 5829);
    s2->fld_SpF58560 = amounts.tuition;
}
