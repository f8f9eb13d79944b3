#pragma once
#include "NunavutFigures.h"
#include "Prov428Form.h"

// The lines NU428 stores as kinds of its own.
struct NU428Kinds : Prov428Kinds
{
    using BasicAmount = ProvField::Calc<58040>;
    using SpouseBase = ProvField::Plain<>;
};

// Form NU428, Nunavut tax and credits: Parts A and B as every
// 428 (Prov428Form) with the young children's amount, Part C Nunavut tax with the dividend
// credit, minimum tax, the foreign tax credit and the volunteer firefighters'
// credit, and the chart of young children.
//
// The manager fills the inputs (the T1's lines and m_facts) and calls the steps
// in this order (TaxData_NU_Tax_Calc.cpp): CalculateBeforeS11 (to line 58480,
// before Nunavut Schedule 11), CalculateBeforeForeignTaxCredit (to line 62), then,
// once the T2036 credits are in fld_foreign_credit, CalculateTax (line 66).
class TaxData_NU_Tax : public Prov428Form<NU428Kinds>
{
public:
    static constexpr int kType = FORM_NU428;
    static constexpr int kDependantWorksheets = 3;
    static constexpr int kChartRows = 5;
    TaxData_NU_Tax();

    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateBeforeForeignTaxCredit();
    // The Nunavut tax each T2036 part takes as its line 4c.
    double getAmountForfld_t2036_4c() const { return fld_minimum_tax_after; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_infirmdep_amount + fld_YoungChild_Amt + fld_caregiver; }
    void CalculateTax();
    // Whether the person's main tax province is Nunavut.
    bool inNunavut() const;

    // ---- Part B, the lines of NU428's own ----
    CWSAgeAmtData& fld_ws_5808 = fld_5808;          // worked at every calculation, not stored
    ProvField::Input<58200> fld_infirmdep_amount;   // line 17
    CWSInfirmDepAmtData fld_5820_dep[kDependantWorksheets];
    CNumberField fld_YoungChild_Num{true, 0.0, 63710, false, 0, 1, 65536};  // line 18, children under 6
    ProvField::Check fld_YoungChild_Num_overwrite;  // the count is the one typed
    ProvField::Calc<58230> fld_YoungChild_Amt;      // line 18
    ProvField::Work<> fld_after_58230;              // line 19
    ProvField::Work<> fld_after_58305;              // line 24
    ProvField::Work<> fld_b4_58360_1;               // line 26
    ProvField::Input<58400> fld_caregiver;          // line 28
    // The caregiver worksheets work as the infirm dependant ones, on their own figures.
    CWSInfirmDepAmtData fld_5840_dep[kDependantWorksheets];
    ProvField::Work<> fld_after_58400;              // line 29
    ProvField::Work<> fld_after_58480;              // line 32

    // ---- Part C, Nunavut tax: lines 53 to 62 are the common ones
    // (Prov428Form), line 54 the split-income tax, 57 the dividend tax credit ----
    ProvField::Work<>& fld_taxableinc_tax = fld_before_6151;  // line 53
    ProvField::Work<>& fld_6151_after = fld_after_6151;       // line 55
    ProvField::Plain<>& fld_line427_S1 = fld_427FromS1;       // federal line 40427
    ProvField::Plain<>& fld_line117_691 = fld_fromT691;       // T691 additional tax
    ProvField::Work<>& fld_minimum_tax_after = fld_after_AMT;  // line 62
    CPercentField fld_t2203_nu_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_nu_49;             // multiple-jurisdiction lines, kept at 0
    CPercentField fld_t2203_not_nu_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_foreign_credit;          // line 63, T2036
    ProvField::Work<> fld_b4_6229;                  // line 64
    ProvField::Check fld_claim_6229;                // claims the volunteer firefighters' credit
    ProvField::Calc<62290> fld_6229;                // line 65
    ProvField::Work<> fld_NU_tax;                   // line 66, to T1 line 42800

    // ---- dependent children for age 6 or younger (page 3); no calculation reads them ----
    struct ChildRow
    {
        CStringField name{0, "", 80};
        CStringField relation{0, "", 40};
        CDateField birthDate{0, 1};
        CStringField sin{0, "", 20};
    };
    ChildRow m_children[kChartRows];

    // ---- set by the manager before each calculation, not stored ----

private:
    void registerFields();
    void calculateYoungChildren();
};
