#include "TaxData_YT_Sch2.h"
#include "YukonFigures.h"
#include "schedules/TaxData_Sch2.h"

using namespace YukonFigures;

TaxData_YT_Sch2::TaxData_YT_Sch2()
    : ProvSchedule2(kType, {PROV_YT, kCredits.pensionMax, kCredits.disabilityBase, kSch2DisabilityUnder18Max,
                            kTuitionTransferMax, false, false, false, true})
{
    addFields({QL_FIELD(fld_overwrite_5902), QL_FIELD(fld_5902), QL_FIELD(fld_5904), QL_FIELD(fld_5905),
               QL_FIELD(fld_5907), QL_FIELD(fld_5909), QL_FIELD(fld_SubTotal), QL_FIELD(fld_SpF26000),
               QL_FIELD(fld_SpTaxInc), QL_FIELD(fld_SpF58040), QL_FIELD(fld_SpLine24), QL_FIELD(fld_SpF58560),
               QL_FIELD(fld_b4F59120), QL_FIELD(fld_59120), QL_FIELD(fld_result)});
}

void TaxData_YT_Sch2::takeFacts(const ProvSpouseExchange::Schedule2Facts& facts, const TaxData_Sch2*)
{
    m_facts = facts;
    fld_SpTaxInc = facts.line6;
    fld_SpF26000 = facts.spouseTax;
}

void TaxData_YT_Sch2::takeAfterExchange(const TaxData_Sch2* sch2)
{
    fld_5904 = sch2 ? sch2->fld_35300.value() : 0.0;
    fld_5905 = sch2 ? sch2->fld_355.value() : 0.0;
}

void TaxData_YT_Sch2::writeAmounts(NetfileLines& out)
{
    out.D(59020, fld_5902);
    out.D(59040, fld_5904);
    out.D(59050, fld_5905);
    out.D(59070, fld_5907);
    out.D(59090, fld_5909);
}
