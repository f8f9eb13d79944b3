#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1256-1, Manitoba small business venture capital tax credit (form type
// 130): last year's unused credit and this year's slips, claimed against the
// Manitoba tax left (MB428 line 60850), at most 120,000 a year.
class TaxData_T1256_1 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB_T1256_1;
    TaxData_T1256_1();
    void getPageTabs(PageTabs& tabs) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Plain<> fld_unusedlastyear;   // line 1
    ProvField::Plain<60855> fld_60855;       // line 2, shares issued before April 7, 2021
    ProvField::Plain<60856> fld_60856;       // line 2A, shares issued after April 6, 2021
    ProvField::Work<> fld_totalcredit;       // line 3
    ProvField::Plain<> fld_maxallowance;     // line 4
    ProvField::Plain<> fld_LineFrom428;      // line 5, Manitoba tax left before MB428 line 60850
    ProvField::Work<> fld_CurClaim;          // line 6, claimed (MB428 line 60850)
    ProvField::Work<> fld_unused;            // line 9, carried forward
    CDateField fld_SignDate{0, 0};
};
