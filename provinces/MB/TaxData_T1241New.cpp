#include "TaxData_T1241New.h"
#include "ManitobaFigures.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace ManitobaFigures;
using ProvField::atLeastZero;

TaxData_T1241New::TaxData_T1241New() : ProvCarriedCreditForm(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_carryforward), QL_FIELD(fld_box144), QL_FIELD(fld_creditrate), QL_FIELD(fld_68850),
               QL_FIELD(fld_creditavailable), QL_FIELD(fld_line69from428), QL_FIELD(fld_maxclaim),
               QL_FIELD(fld_ovewrite_claim), QL_FIELD(fld_currentclaim), QL_FIELD(fld_unused),
               QL_FIELD(fld_SignDate)});
}

int TaxData_T1241New::Calculate01()
{
    fld_creditrate = kMineralExplorationRate;                                       // line 3
    fld_68850 = fld_creditrate * fld_box144;                                        // line 4
    fld_creditavailable = fld_carryforward + fld_68850;                             // line 5
    fld_maxclaim = std::min(fld_creditavailable.value(), fld_line69from428.value());  // line 7
    // Line 8: the most that may be claimed, or less when the user enters less;
    // never below 0, so that no entry raises the Manitoba tax.
    if (!fld_ovewrite_claim.isChecked() || ProvChecks::exceeds(fld_currentclaim, fld_maxclaim))
        fld_currentclaim = fld_maxclaim.value();
    fld_currentclaim.floorAtZero();
    fld_unused = atLeastZero(fld_creditavailable - fld_currentclaim);               // line 11
    return 0;
}

void TaxData_T1241New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLARCENT_VALUE_Func(68850, fld_68850, block);
}
