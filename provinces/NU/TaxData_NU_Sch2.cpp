#include "TaxData_NU_Sch2.h"
#include "NunavutFigures.h"
#include "pages/TaxForm_NU_Sch2_tab1.h"

using namespace NunavutFigures;
using ProvField::atLeastZero;

TaxData_NU_Sch2::TaxData_NU_Sch2()
    : ProvSchedule2(kType, {PROV_NU, kCredits.pensionMax, kCredits.disabilityBase, kSpouseUnder18DisabilityMax,
                            kTuitionTransferMax, false, true})
{
    addFields({QL_FIELD(fld_5900), QL_FIELD(fld_bclaimageamount_notused), QL_FIELD(fld_overwrite_5902),
               QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_3), QL_FIELD(fld_4), QL_FIELD(fld_5),
               QL_FIELD(fld_SpF26000), QL_FIELD(fld_SpTaxInc), QL_FIELD(fld_SpF58040), QL_FIELD(fld_SpLine24),
               QL_FIELD(fld_SpF58560), QL_FIELD(fld_b4F59120), QL_FIELD(fld_59120), QL_FIELD(fld_result)});
}

int TaxData_NU_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NU_Sch2_tab1(1, this, parent));
    return 1;
}

void TaxData_NU_Sch2::workSpouseAmounts()
{
    ProvSchedule2::workSpouseAmounts();  // lines 2 to 4
    if (!keepsLine1())
        fld_1.floorAtZero();
}

// Line 1: not below 0, and in a couple's return no more than the spouse claims.
double TaxData_NU_Sch2::furtherAmounts()
{
    fld_5900 = isCoupledReturn() ? std::clamp(fld_5900.value(), 0.0, atLeastZero(m_dSpouseYoungChildAmount))
                                 : atLeastZero(fld_5900);
    return fld_5900;
}

void TaxData_NU_Sch2::writeAmounts(NetfileLines& out)
{
    out.D(59000, fld_5900);
    ProvSchedule2::writeAmounts(out);
}
