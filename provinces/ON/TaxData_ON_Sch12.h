#pragma once
#include "ProvFieldKinds.h"
#include "ProvReceiptRows.h"
#include "TaxDataForm.h"

// Ontario Schedule 12, healthy homes renovation expenses. The
// credit ended with 2016: a stored form still loads and adds up its invoices,
// but gives no credit for this year and is not offered in Add form.
class TaxData_ON_Sch12 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_ON_SCH12;
    static constexpr int kInvoices = 10;
    TaxData_ON_Sch12();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    long Calculate() override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    ProvReceiptRow invoices[kInvoices];       // fld_date_1 ... fld_Amount_10
    CFloatField fld_TotalAmount{0.0, 0};      // line 1
    CFloatField fld_AmtGovAssistant{0.0, 0};  // line 2
    CFloatField fld_3{0.0, 3};                // line 3, at most 10,000
    CFloatField fld_4{0.0, 4};                // line 4, claimed by others
    CFloatField fld_RenoExpense{0.0, 0};      // line 5
    CBoolField fld_6089{60890, 0, 0, 1, 65537};  // spouses apart for medical reasons
    CStringField fld_AddrF6089{"", 200};
    CBoolField fld_AddrSameAsT1{0, 0};
    CStringField fld_addr{"", 128};
};
