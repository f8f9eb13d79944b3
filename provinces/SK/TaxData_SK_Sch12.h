#pragma once
#include "ProvFieldKinds.h"
#include "ProvReceiptRows.h"
#include "TaxDataForm.h"

// Saskatchewan Schedule 12, home renovation expenses, of the
// home renovation tax credit for renovations of 2021 and 2022. The credit does
// not apply to 2024: a stored schedule is kept and shown, not offered, and its
// lines go nowhere.
class TaxData_SK_Sch12 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_SK_SCH12;
    static constexpr int kRows = 24;
    TaxData_SK_Sch12();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // Nothing of the schedule carries into a new year.
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    int Calculate01();

    ProvReceiptRow fld_row[kRows];  // fld_date_1 ... fld_Amount_24
    CFloatField fld_TotalAmount{true, 0.0, 0, true, 0, 0, 65536};  // line 1
    CFloatField fld_3{true, 0.0, 3, true, 0, 0, 65536};            // line 3
    ProvField::Plain<4> fld_4;                                     // line 4, claimed by others
    CFloatField fld_RenoExpense{true, 0.0, 0, true, 0, 0, 65536};  // line 5
    ProvField::Check fld_AddrSameAsT1;
    CStringField fld_addr1{0, "", 128, 65536};
    CStringField fld_addr2{0, "", 128, 65536};
    CStringField fld_addr3{0, "", 128, 65536};
};
