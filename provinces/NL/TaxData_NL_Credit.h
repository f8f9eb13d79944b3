#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Newfoundland and Labrador credits: the physical activity tax
// credit on a family's eligible expenses, receipt by receipt, and the research
// and development tax credit of form T1129. Line 9 goes to T1 line 47900.
class TaxData_NL_Credit : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NL479;
    static constexpr int kRows = 14;
    TaxData_NL_Credit();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    struct ReceiptRow
    {
        CDateField date{0};
        CStringField description{0, "", 80};
        CStringField familyMember{0, "", 20};
        CStringField program{0, "", 80};
        ProvField::Plain<> amount;  // paid, tax included
    };
    ReceiptRow fld_Rows[kRows];                 // fld_date_1 ... fld_amount_14
    ProvField::Work<> fld_TotalAmount;          // line 1
    ProvField::Plain<> fld_assistance;          // line 2, assistance included in line 1
    ProvField::Work<> fld_after_assistance;     // line 3
    ProvField::Plain<> fld_AmtByOther;          // line 4, claimed by other eligible individuals
    ProvField::Calc<62000> fld_62000;           // line 5, physical activity expenses
    ProvField::Work<> fld_PACredit;             // line 7
    ProvField::Plain<> fld_T1129Credit;         // line 8, from T1129 (entered without one)
    ProvField::Work<> fld_TotalCredit;          // line 9

    // Set by the manager before each calculation, not stored: the return holds
    // a T1129, which gives line 8.
    bool m_bFromT1129 = false;
};
