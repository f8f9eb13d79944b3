#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "TaxDataForm.h"

// Form T1279, the Saskatchewan mineral exploration tax credit:
// 30% of the eligible amounts of the slips, with the unused credit of earlier
// years, claimed up to the Saskatchewan tax left (SK428 line 78); what is left
// may be carried back to the three years before.
class TaxData_T1279 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_SK_T1279;
    TaxData_T1279();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Plain<> fld_unused_credit;          // from last year's notice of assessment
    ProvField::Plain<> fld_ElgbleAmt;              // eligible amounts of the slips
    ProvField::Calc<63600, 0> fld_63600;           // credit of the year
    ProvField::Calc<0, 0> fld_CreditAvail;
    ProvField::Calc<0, 0> fld_TaxFromSK428;        // SK428 line 77
    ProvField::Calc<0, 0> fld_CurClaim;            // claimed this year (SK428 line 78)
    ProvField::Calc<0, 0> fld_CreditAvail_1;
    ProvField::Calc<0, 0> fld_CurClaim_1;
    ProvField::Calc<0, 0> fld_total_unused_credit;
    ProvField::Plain<63601> fld_63601;             // carried back to 2023 (allowed from the request)
    ProvField::Plain<63602> fld_63602;             // to 2022
    ProvField::Plain<63603> fld_63603;             // to 2021
    CDateField fld_CertDate{0, 0};
    // The amounts typed for the three years back.
    ProvRequest fld_63601_request{fld_63601, kCarryBackAndAdvanceRequestVersion};
    ProvRequest fld_63602_request{fld_63602, kCarryBackAndAdvanceRequestVersion};
    ProvRequest fld_63603_request{fld_63603, kCarryBackAndAdvanceRequestVersion};
};
