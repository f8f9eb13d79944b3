#include "TaxData_PE_Sch2.h"
#include "PrinceEdwardIslandFigures.h"
#include "schedules/TaxData_Sch2.h"

using namespace PrinceEdwardIslandFigures;

TaxData_PE_Sch2::TaxData_PE_Sch2()
    : ProvSchedule2(kType, {PROV_PE, kCredits.pensionMax, kSpouseDisabilityMax, kSpouseUnder18DisabilityMax,
                            kTuitionTransferMax, false, false, true})
{
    addFields({QL_FIELD(fld_bSpouseNotResidentInPEI), QL_FIELD(fld_bclaimageamount_notused),
               QL_FIELD(fld_overwrite_5902), QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_5907), QL_FIELD(fld_4),
               QL_FIELD(fld_5), QL_FIELD(fld_SpF26000), QL_FIELD(fld_6), QL_FIELD(fld_SpF58040),
               QL_FIELD(fld_SpLine24), QL_FIELD(fld_SpF58560), QL_FIELD(fld_b4F59120), QL_FIELD(fld_59120),
               QL_FIELD(fld_result)});
}

void TaxData_PE_Sch2::takeFacts(const ProvSpouseExchange::Schedule2Facts& facts, const TaxData_Sch2* sch2)
{
    m_facts = facts;
    fedAgeAmount = sch2 ? sch2->fld_35200.value() : 0.0;
    fedDisabilityAmount = sch2 ? sch2->fld_357.value() : 0.0;
    fld_6 = facts.line6;
    fld_SpF26000 = facts.spouseTax;
}

// A spouse outside the province transfers the federal Schedule 2 amounts as
// they stand; a spouse in the province the amounts of their PE428, within the
// province's limits, the federal pension amount replacing an entered one.
void TaxData_PE_Sch2::workSpouseAmounts()
{
    if (fld_bSpouseNotResidentInPEI.isChecked()) {
        fld_1 = fedAgeAmount;                                                       // line 1
        fld_1.floorAtZero();
        fld_2 = ProvField::atLeastZero(fedPensionAmount);                           // line 2
        fld_5907 = fedDisabilityAmount;                                             // line 3
        fld_5907.floorAtZero();
        return;
    }
    if (fedPensionAmount >= ProvChecks::kMargin)
        fld_2 = fedPensionAmount;
    ProvSchedule2::workSpouseAmounts();                                             // lines 1 to 3
    fld_1.floorAtZero();
}
