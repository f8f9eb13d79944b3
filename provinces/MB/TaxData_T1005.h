#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1005, Manitoba tuition fee income tax rebate. The
// rebate ended after 2017: a stored form still loads, works out its rebate
// lines and is checked, but claims nothing for this year (line 13, the tax the
// claim is limited by, is 0) and is not offered in Add form.
class TaxData_T1005 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB_T1005;
    TaxData_T1005();
    void getPageTabs(PageTabs& tabs) override;

    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    long Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    // An amount built with the entry and calculated flags of its line, stored
    // from file version V on.
    template <bool Entered, bool Calculated, unsigned V>
    struct Line : CFloatField
    {
        Line() : CFloatField(Entered, 0.0, 0, Calculated, 0, 0, V) {}
        using CFloatField::operator=;
    };

    CStringField fld_6084{6084, "", 9, 65536};          // year of graduation
    CStringField fld_6084_print{0, "", 4, 65926};       // its last two characters, for printing
    CBoolField fld_6088{6088, 0};                       // graduated outside Manitoba
    Line<true, false, 65896> fld_rebate;                // line 1, cumulative fees from last year
    ProvField::Plain<6087> fld_6087;                    // line 2, eligible fees
    Line<true, true, 65994> fld_6087_after;             // line 3
    CNumberField fld_rate1{0.0, 0};                     // line 4
    Line<true, true, 65536> fld_after_rate1;            // line 5, annual rebate
    CNumberField fld_rate2{true, 0.0, 0, true, 0, 0, 65536};  // line 7
    Line<true, true, 65536> fld_after_rate2;            // line 8, lifetime rebate
    Line<true, false, 65896> fld_unused_rebate_notused;
    Line<true, false, 65896> fld_lifemax_notused;
    Line<true, false, 65896> fld_after_lifemax_notused;
    Line<true, false, 65994> fld_line9;                 // line 9, rebates received
    Line<true, false, 65994> fld_line10;                // line 10, advance rebates received
    Line<true, true, 65896> fld_line11;                 // line 11
    Line<true, false, 65896> fld_b4_totalrebate_avail_notused;
    Line<true, true, 65896> fld_totalrebate_avail;      // line 12
    Line<true, true, 65536> fld_line75_fromMBTax;       // line 13, the tax the claim is limited by
    Line<true, true, 65536> fld_claim;                  // line 14
    CDateField fld_SigDate{0, 0};
};
