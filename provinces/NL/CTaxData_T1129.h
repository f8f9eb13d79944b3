#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1129, Newfoundland and Labrador research and development tax credit:
// 15% of the year's eligible expenditures plus the credits
// allocated from a partnership or a trust. Line 6 goes to line 8 of the
// Newfoundland and Labrador credits form. Nothing of it is filed.
class CTaxData_T1129 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NL_T1129;
    static constexpr int kRows = 16;
    CTaxData_T1129();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    struct ExpenditureRow
    {
        CStringField detail{0, "", 40};
        ProvField::Plain<> amount;
    };
    CStringField fld_year{0, "2024", 10};
    ExpenditureRow fld_Rows[kRows];                  // fld_expdetail_1 ... fld_expamt_16
    ProvField::Work<> fld_totalexp;                  // line 1
    ProvField::Work<> fld_totalexpafterrate;         // line 2
    ProvField::Plain<> fld_credit_from_partnership;  // line 3
    ProvField::Plain<> fld_credit_from_trust;        // line 4
    ProvField::Work<> fld_line5;                     // line 5
    ProvField::Work<> fld_totalcredit;               // line 6
};
