#pragma once
#include "ProvFieldKinds.h"
#include "ProvReceiptRows.h"
#include "TaxDataForm.h"

// BC Schedule 12, home renovation expenses for seniors and persons with
// disabilities: up to 24 receipts, less the assistance and
// the part other eligible individuals claim; line 5 goes to BC479 line 60480.
class TaxData_BC_Sch12 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_BC_SCH12;
    static constexpr int kRows = 24;
    TaxData_BC_Sch12();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    ProvReceiptRow fld_Rows[kRows];                 // fld_date_1 ... fld_Amount_24
    ProvField::Calc<0, 0> fld_TotalAmount;      // line 1
    ProvField::Plain<> fld_AmtGovAssistant;     // line 2
    ProvField::Calc<3, 0> fld_3;                // line 3
    ProvField::Plain<4> fld_4;                  // line 4, claimed by other eligible individuals
    ProvField::Calc<0, 0> fld_RenoExpense;      // line 5
    ProvField::Check fld_AddrSameAsT1;
    CStringField fld_addr1{0, "", 128};
    CStringField fld_addr2{0, "", 128};
    CStringField fld_addr3{0, "", 128};
};
