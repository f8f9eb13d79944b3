#include "TaxData_AB_Sch2.h"
#include "AlbertaFigures.h"
#include "pages/TaxForm_AB_Sch2_tab1.h"

using namespace AlbertaFigures;

TaxData_AB_Sch2::TaxData_AB_Sch2()
    : ProvSchedule2(kType, {PROV_AB, kCredits.pensionMax, kCredits.disabilityBase, kSpouseUnder18DisabilityMax, 0.0,
                            false, false, true})
{
    addFields({QL_FIELD(fld_bclaimageamount_notused), QL_FIELD(fld_overwrite_5902), QL_FIELD(fld_1), QL_FIELD(fld_2),
               QL_FIELD(fld_3), QL_FIELD(fld_5), QL_FIELD(fld_SpF26000), QL_FIELD(fld_SpTaxInc),
               QL_FIELD(fld_SpF58040), QL_FIELD(fld_SpLine24), QL_FIELD(fld_SpF58560), QL_FIELD(fld_b4F59120),
               QL_FIELD(fld_59120), QL_FIELD(fld_result)});
}

int TaxData_AB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_AB_Sch2_tab1(1, this, parent));
    return 1;
}
