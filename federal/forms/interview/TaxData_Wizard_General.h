#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// The general interview: the identification questions of the T1 and the few
// amounts most people have, asked in plain words. The return document copies
// the answers into the T1 and Schedule 9 and back after every calculation.
class NATIONFORMS_EXPORT TaxData_Wizard_General : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Wizard_General();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Amounts that cannot be negative are floored at 0.
    long Calculate02() override;

    // 0 = first choice (English / yes), 1 = second (French / no), -1 = not answered.
    CIntField fld_language{-1, 0};
    CIntField fld_citizen{-1, 0};
    CIntField fld_elector{-1, 0};
    CIntField fld_foreignprop{-1, 0};
    CIntField fld_samename{-1, 0};
    CFloatField fld_otherdonation{0.0, 0};
    CFloatField fld_342{0.0, 342};
    CFloatField fld_uniondue{0.0, 0};
    CFloatField fld_taxinstalment{0.0, 0};
    CFloatField fld_StudentLoanInterest{0.0, 0};
    CBoolField fld_bFireFighter{0, 0};
    CBoolField fld_bRescueVol{0, 0};
};
