#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Schedule 10 (EI and PPIP premiums) of earlier returns: it keeps and shows its
// amounts; T2204 and Schedule 13 do the work, so nothing calculates it.
class NATIONFORMS_EXPORT TaxData_Sch10 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch10();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Part A
    CFloatField fld_54375{0.0, 54375};
    CFloatField fld_EmpInc{0.0, 0};
    CFloatField fld_AfterEmpInc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_PartALine5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_PartALine7{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_PartALine9{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F31215{false, 0.0, 0, true, 0, 0, 65536};
    // Part B
    CFloatField fld_54377{0.0, 54377};
    CFloatField fld_54388{0.0, 54388};
    CFloatField fld_After54388{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_PartBLine15{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F31210{false, 0.0, 0, true, 0, 0, 65536};
    // Part C
    CFloatField fld_EIEarning{0.0, 0};                               // line 18
    CFloatField fld_PartCLine20{false, 0.0, 0, true, 0, 0, 65536};   // line 20
    CFloatField fld_EIPremium{0.0, 0};                               // line 21
    CFloatField fld_PartCLine22{false, 0.0, 0, true, 0, 0, 65536};   // line 22
    CFloatField fld_F45000{false, 0.0, 0, true, 0, 0, 65536};        // line 23
    CFloatField fld_F31200{false, 0.0, 0, true, 0, 0, 65536};        // line 24
};
