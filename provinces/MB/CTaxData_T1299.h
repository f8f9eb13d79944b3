#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1299, Manitoba book publishing tax credit: 40% of the
// eligible book publishing labour costs (at most 100,000) and a 15% printing
// bonus; line 17 is MB479 line 61430. The identification rows come from the T1
// at every calculation; only the business name is typed.
class CTaxData_T1299 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB_T1299;
    CTaxData_T1299();
    void getPageTabs(PageTabs& tabs) override;

    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    long Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    CStringField fld_name{0, "", 80, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    CStringField fld_businame{0, "", 80, 65536};
    CStringField fld_addr{0, "", 160, 65536};
    ProvField::Plain<> fld_salary;              // line 1
    ProvField::Plain<> fld_feepaid;             // line 2, contracted Manitoba labour
    CNumberField fld_feerate{0.0, 0};           // line 3
    ProvField::Plain<> fld_allowable_amount;    // line 4
    ProvField::Plain<> fld_allowable_amount_1;  // line 4, carried to the outer column
    ProvField::Plain<> fld_total_cost;          // line 5
    CNumberField fld_pages1{0.0, 0};            // line 6, pages of the eligible books
    CNumberField fld_pages2{0.0, 0};            // line 7, pages of all books
    ProvField::Rate<> fld_line8;                // line 8, the share of eligible pages (at most 1)
    CNumberField fld_line8_1{0.0, 0};           // line 8, carried to the outer column
    ProvField::Plain<> fld_line9;               // line 9, eligible labour costs
    ProvField::Plain<> fld_money_inadv;         // line 10, advances to authors
    ProvField::Work<> fld_b4_rate;              // line 11
    ProvField::Work<> fld_after_rate;           // line 13
    ProvField::Plain<> fld_print_cost2;         // line 14, eligible printing costs
    ProvField::Work<> fld_print_bonus;          // line 16
    ProvField::Plain<> fld_print_bonus_1;       // line 16, carried to the outer column
    ProvField::Work<> fld_credit;               // line 17, the credit
};
