#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// The RRSP contributions interview: the contributions of both periods, for the
// person and the spouse's plan, and the limit and unused contributions of the
// last notice of assessment. The return document carries them into Schedule 7
// and the T1's last-year amounts.
class NATIONFORMS_EXPORT TaxData_RRSPContrib : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RRSPContrib();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Line 5, the total of lines 1 to 4.
    long Calculate02() override;

    CFloatField fld_2{0.0, 2};        // line 1: own, March 1 to December 31
    CFloatField fld_spouse_2{0.0, 0}; // line 2: spouse's plan, same period
    CFloatField fld_3{0.0, 3};        // line 3: own, January 1 to March 3 of next year
    CFloatField fld_spouse_3{0.0, 0}; // line 4: spouse's plan, same period
    CFloatField fld_245{false, 0.0, 245, true, 0, 0, 65536};  // line 5, total
    CFloatField fld_RRSP_limit{0.0, 0};   // amount A of the notice of assessment
    CFloatField fld_RRSP_Unused{0.0, 0};  // amount B of the notice of assessment
};
