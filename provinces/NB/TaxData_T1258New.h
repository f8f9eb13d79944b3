#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "ProvCarriedCreditForm.h"

// T1258, New Brunswick small business investor tax credit: the
// credit of this year's certificates and the unused credit carried in, claimed
// against New Brunswick tax up to the year's maximum; what is left may be
// carried back to the three previous years (2023, 2022, 2021), the rest is
// carried forward. The manager hands in line 5 and puts line 6 on NB428 line 96.
class TaxData_T1258New : public ProvCarriedCreditForm<TaxData_T1258New>
{
public:
    static constexpr int kType = FORM_NB_T1258;
    TaxData_T1258New();

    long Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    ProvField::Plain<6169> fld_6169;           // line 1, credit of the certificates
    ProvField::Plain<2> fld_2;                 // line 2, unused credit of earlier years
    ProvField::Plain<3> fld_3;                 // line 3
    ProvField::Plain<4> fld_4;                 // line 4
    ProvField::Plain<5> fld_5;                 // line 5, New Brunswick tax before this credit
    ProvField::Plain<6> fld_6;                 // line 6, claimed this year
    ProvField::Plain<7> fld_7;                 // line 7
    ProvField::Plain<8> fld_8;                 // line 8
    ProvField::Plain<9> fld_9;                 // line 9, unused credit available
    ProvField::Plain<61700> fld_6170;          // line 10, carried back to 2023 (allowed from the request)
    ProvField::Plain<61710> fld_6171;          // line 11, carried back to 2022
    ProvField::Plain<61720> fld_6172;          // line 12, carried back to 2021
    ProvField::Plain<> fld_temp_12;            // line 13, total carried back
    ProvField::Plain<> fld_unused_invcredit;   // line 14, carried forward
    // The carry-backs typed.
    ProvRequest fld_6170_request{fld_6170};
    ProvRequest fld_6171_request{fld_6171};
    ProvRequest fld_6172_request{fld_6172};
    // The unused credit carried to next year's return, and the line there that takes it.
    static constexpr auto kCarriedForward = &TaxData_T1258New::fld_unused_invcredit;
    static constexpr auto kCarriedIn = &TaxData_T1258New::fld_2;
};
