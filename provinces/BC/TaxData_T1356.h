#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// T1356, British Columbia clean buildings tax credit: 5% of a
// qualifying retrofit's expenditures less assistance, and the person's share of
// a partnership's; lines 6 and 14 go to BC479 lines 60545 and 60546.
class TaxData_T1356 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_BC_T1356;
    static constexpr int kRows = 7;
    TaxData_T1356();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    CStringField fld_RetrofitCert{0, "", 20};
    CStringField fld_RetrofitAddr{0, "", 120};
    struct ExpenseRow
    {
        CDateField date{0};
        CStringField description{0, "", 120};
        ProvField::Plain<> amount;
    };
    ExpenseRow fld_Exp[kRows];                      // fld_ExpDate_1 ... fld_ExpAmount_7
    ProvField::Work<> fld_ExpAmountTotal;           // line 1
    ProvField::Work<> fld_ExpAmountTotal_1;         // line 2
    ProvField::Plain<> fld_Assistance;              // line 3
    ProvField::Work<> fld_AfterAssistance;          // line 4
    ProvField::Calc<60545, 0> fld_60545;            // line 6
    ProvField::Plain<> fld_ExpPartnership;          // line 7
    ProvField::Work<> fld_ExpPartnership_1;         // line 8
    ProvField::Plain<> fld_AssistancePartner;       // line 9
    ProvField::Work<> fld_AfterAssistancePartner;   // line 10
    ProvField::Work<> fld_PartnerTotalCredit;       // line 12
    CPercentField fld_PcntPartner{0.0, 0, false, 65536};  // line 13, the person's interest
    ProvField::Calc<60546, 0> fld_60546;            // line 14
};
