#pragma once
#include "ProvFieldKinds.h"
#include "ProvReceiptRows.h"
#include "TaxDataForm.h"

// NB Schedule 12, New Brunswick seniors' home renovation tax credit (form type
// 153): 10% of up to 10,000 of eligible expenses listed receipt by receipt, less
// the assistance and the part other eligible individuals claim. The credit is
// refundable: the manager adds it to T1 line 47900.
class TaxData_NB_Sch12 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NB_SCH12;
    static constexpr int kRows = 17;
    TaxData_NB_Sch12();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    ProvReceiptRow fld_Rows[kRows];             // fld_date_1 ... fld_Amount_17
    ProvField::Plain<> fld_TotalAmount;         // line 1
    ProvField::Plain<> fld_AmtGovAssistant;     // line 2
    ProvField::Plain<3> fld_3;                  // line 3
    ProvField::Plain<4> fld_4;                  // line 4, claimed by other eligible individuals
    ProvField::Plain<60360> fld_RenoExpense;    // line 5
    ProvField::Plain<> fld_FinalCredit;         // line 7
    CBoolField fld_6089{6089, 0, 0, 0, 65537};  // spouses apart for medical reasons
    CStringField fld_AddrF6089_1{0, "", 80};    // the spouse's address
    CStringField fld_AddrF6089_2{0, "", 80};
    CStringField fld_AddrF6089_3{0, "", 80};
    ProvField::Check fld_AddrSameAsT1;          // the residence at the address of the return
    CStringField fld_addr1{0, "", 128};         // otherwise the renovated residence's address
    CStringField fld_addr2{0, "", 128};
    CStringField fld_addr3{0, "", 128};
};
