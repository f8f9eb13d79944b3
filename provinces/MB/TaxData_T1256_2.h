#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1256-2, Manitoba employee share purchase tax credit:
// this year's credit is refundable up to 27,000 (MB479 line 61490); the rest of
// what is available is claimed against the Manitoba tax left (MB428 line 60860),
// the two together at most 67,500.
class TaxData_T1256_2 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB_T1256_2;
    TaxData_T1256_2();
    void getPageTabs(PageTabs& tabs) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // The refundable part (credit hook) and the claim against tax (tax hook).
    void CalculateRefCredit();
    void CalculateNonRefCredit();

    ProvField::Plain<> fld_UnusedAmount;     // line 1, unused credit from last year
    ProvField::Plain<> fld_Line1;            // line 2, succession and buyout investments
    ProvField::Plain<> fld_Line2;            // line 3, cooperative and participation investments
    ProvField::Calc<6094, 0> fld_6094;       // line 4
    ProvField::Work<> fld_after_6094;        // line 5
    ProvField::Plain<> fld_RefCredit;        // line 6, refundable (MB479 line 61490)
    ProvField::Work<> fld_line5;             // line 7, Manitoba tax left before MB428 line 60860
    ProvField::Work<> fld_line6;             // line 8
    ProvField::Work<> fld_line7;             // line 9
    ProvField::Work<> fld_line8;             // line 10
    ProvField::Work<> fld_line10;            // line 12
    ProvField::Work<> fld_line11;            // line 13
    ProvField::Work<> fld_NonRefCredit;      // line 14, claimed (MB428 line 60860)
    ProvField::Work<> fld_line13;            // line 15
    ProvField::Work<> fld_line14;            // line 16
    ProvField::Work<> fld_line15;            // line 17, carried forward
    CDateField fld_SignDate{0, 0};
};
