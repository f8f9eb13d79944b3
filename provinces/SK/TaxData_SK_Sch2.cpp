#include "TaxData_SK_Sch2.h"
#include "SaskatchewanFigures.h"

using namespace SaskatchewanFigures;

TaxData_SK_Sch2::TaxData_SK_Sch2()
    : ProvSchedule2(kType, {PROV_SK, kCredits.pensionMax, kCredits.disabilityBase, kSpouseUnder18DisabilityMax, 0.0})
{
    addFields({QL_FIELD(fld_5901), QL_FIELD(fld_bclaimageamount_notused), QL_FIELD(fld_overwrite_5902),
               QL_FIELD(fld_5902), QL_FIELD(fld_overwrite_5903), QL_FIELD(fld_5903), QL_FIELD(fld_5905),
               QL_FIELD(fld_5907), QL_FIELD(fld_7), QL_FIELD(fld_SpF26000), QL_FIELD(fld_SpTaxInc),
               QL_FIELD(fld_SpF58040), QL_FIELD(fld_SpLine24), QL_FIELD(fld_SpF58560), QL_FIELD(fld_b4F59120),
               QL_FIELD(fld_59120), QL_FIELD(fld_result)});
}

// Neither the age amount nor the senior supplement may be typed.
void TaxData_SK_Sch2::clearTypedAmounts()
{
    fld_overwrite_5902 = false;
    fld_overwrite_5903 = false;
}

// Line 3: a couple's return keeps what the spouse's return gave; otherwise the
// supplement, or the amount typed up to it, for a spouse 65 or older.
double TaxData_SK_Sch2::furtherAmounts()
{
    if (!m_facts.spouse65OrOver)
        fld_5903 = 0.0;
    else if (!isCoupledReturn())
        fld_5903 = fld_overwrite_5903.isChecked() ? std::min(kSeniorSupplement, fld_5903.value()) : kSeniorSupplement;
    return fld_5901 + fld_5903;
}

void TaxData_SK_Sch2::writeAmounts(NetfileLines& out)
{
    out.D(59010, fld_5901);
    out.D(59020, fld_5902);
    out.D(59030, fld_5903);
    out.D(59050, fld_5905);
    out.D(59070, fld_5907);
}
