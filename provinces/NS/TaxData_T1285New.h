#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "TaxDataForm.h"

// Form T1285, Nova Scotia equity tax credit: the year's credit
// and the unused credit of earlier years, claimed up to the yearly maximum and
// the Nova Scotia tax left at NS428 line 87; of the rest, what the person
// applies to the three previous years, and what is carried forward.
class TaxData_T1285New : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NS_T1285;
    TaxData_T1285New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Plain<62200> fld_6220;            // the year's credit (entered)
    ProvField::Plain<> fld_unused_equity_credit;  // unused credit of earlier years (entered)
    ProvField::Calc<0, 0> fld_total_credit;
    ProvField::Calc<0, 0> fld_allowable_credit;   // at most the yearly maximum
    ProvField::Calc<0, 0> fld_line76_fromNS428;   // Nova Scotia tax available (NS428 line 87)
    ProvField::Calc<0, 0> fld_cur_claim;          // claimed (NS428 line 88)
    ProvField::Plain<7> fld_7;
    ProvField::Plain<8> fld_8;
    ProvField::Calc<0, 0> fld_total_unused_credit;
    ProvField::Plain<62201> fld_6225;  // applied to the first previous year (allowed from the request)
    ProvField::Plain<62202> fld_6226;  // to the second
    ProvField::Plain<62203> fld_6227;  // to the third
    ProvField::Calc<0, 0> fld_total_applied_previous;
    ProvField::Calc<0, 0> fld_carryforward_credit;
    // The amounts typed for the previous years.
    ProvRequest fld_6225_request{fld_6225};
    ProvRequest fld_6226_request{fld_6226};
    ProvRequest fld_6227_request{fld_6227};
};
