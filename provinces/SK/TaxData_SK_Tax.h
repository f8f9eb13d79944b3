#pragma once
#include "FileVersions.h"
#include "Prov428Form.h"

// The lines SK428 stores as kinds of its own.
struct SK428Kinds : Prov428Kinds
{
    using SpouseBase = ProvField::Work<kNeverStoredVersion>;
    using CppRc269 = ProvField::Input<0, 0, 65922>;
    using MedicalThreshold = ProvField::Work<>;
    using CreditBase = ProvField::Input<58800>;
    using TaxAgain = ProvField::Plain<>;
    using T691Amount = ProvField::Work<>;
    using MinimumTax = ProvField::Plain<>;
};

struct _OneDependantInfoStru;

// Form SK428, Saskatchewan tax and credits: Parts A and B as
// every 428 (Prov428Form) with the amounts of its own, Part C Saskatchewan tax, and
// the chart of dependent children.
//
// The manager fills the inputs (the T1's lines, m_facts and the spouse's
// taxable income) and calls the steps in this order, working the other
// Saskatchewan forms between them (TaxData_SK_Tax_Calc.cpp):
//   CalculateBeforeS11                  lines 1 to 38
//   (Schedules SK(S11) and SK(S2), T1237, T1206, T691: lines 39, 40, 42, 48, 58, 60)
//   CalculateBeforeForeignTaxCredit     lines 41 to 68
//   (T2036 of each T2209: line 69)
//   CalculateBeforeF6356                lines 70 to 77
//   (T1279: line 78)
//   CalculateBeforeF6364                line 79
//   (RC360: line 80)
//   CalculateTax                        line 81
class TaxData_SK_Tax : public Prov428Form<SK428Kinds>
{
public:
    static constexpr int kType = FORM_SK428;
    static constexpr int kChartRows = 4;
    TaxData_SK_Tax();
    void getPageTabs(PageTabs& tabs) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation steps ----
    void CalculateBeforeS11();
    void CalculateBeforeForeignTaxCredit();
    // Line 68, the Saskatchewan tax that limits each provincial foreign tax credit.
    double getAmountForfld_t2036_4c() const { return fld_after_t691; }
    // The credits of its own Part B before the tuition line, besides the common ones.
    double ownCreditsBeforeTuition() const { return fld_infirmdep_amount + fld_5821 + fld_5822 + fld_caregiver; }
    void CalculateBeforeF6356();
    void CalculateBeforeF6364();
    void CalculateTax();
    // The dependants born in 2006 or later, less the eligible dependant when that is one of them.
    int CalculateMaxF6370() const;
    // Fills the children chart from the dependants aged 18 or younger: each
    // child keeps the social insurance number typed for it, and the rows past
    // the last child are emptied.
    void syncDepToF5821(const DependantInfoStruct* dependants);

    // ---- Part B, the lines of SK428's own ----
    SK428Kinds::SpouseBase& fld_spouseamt_a = fld_spouse_baseamt;  // line 11, not stored
    ProvField::Input<58200> fld_infirmdep_amount;  // line 17
    CWSInfirmDepAmtData fld_5820_dep[3];
    ProvField::Input<58209> fld_6370;         // line 18, number of dependent children
    ProvField::Check fld_6370_overwrite;      //   entered, not counted
    ProvField::Calc<58210> fld_5821;          // line 18, amount for dependent children
    ProvField::Input<58220> fld_5822;         // line 19, senior supplementary amount
    ProvField::Work<> fld_after_58220;        // line 20
    ProvField::Work<> fld_b4_58240;           // line 21
    ProvField::Check fld_ws_b58315;
    ProvField::Input<58315> fld_58315;        // line 26, volunteer firefighters
    ProvField::Check fld_ws_b58316;
    ProvField::Input<58316> fld_58316;        // line 27, search and rescue volunteers
    ProvField::Check fld_ws_b58317;
    ProvField::Input<58317> fld_58317;        // line 28, emergency medical first responders
    ProvField::Input<58357> fld_58357;        // line 29, first-time home buyers
    ProvField::Work<> fld_after_58357;        // line 30
    ProvField::Input<58400> fld_caregiver;    // line 33
    CWSInfirmDepAmtData fld_5840_dep[3];
    ProvField::Plain<> fld_b4_58440;          // line 34
    ProvField::Plain<> fld_after_58480;       // line 37

    // ---- Part C, Saskatchewan tax ----
    ProvField::Plain<> fld_before_6355;       // line 57
    ProvField::Input<61499, 3> fld_6355;      // line 58, T1237
    // Lines 59 to 68 are the common ones (Prov428Form), line 60 the
    // split-income tax, 63 the dividend tax credit, 64 the minimum tax carryover.
    ProvField::Work<>& fld_after_t691 = fld_after_AMT;  // line 68
    CPercentField fld_t2203_sk_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_t2203_sk_53;
    CPercentField fld_t2203_not_sk_percent{0.0, 0, false, 65536};
    ProvField::Plain<> fld_foreign_tax_credit;  // line 69, T2036
    ProvField::Work<> fld_after_T2036;        // line 70
    ProvField::Input<63554> fld_6368;         // line 71, political contributions
    ProvField::Plain<> fld_polcredit;         // line 72
    ProvField::Work<> fld_after_polcredit;    // line 73
    ProvField::Plain<> fld_vc_sk;             // line 74, venture capital (Saskatchewan corporations)
    ProvField::Plain<> fld_vc_fed;            // line 75, venture capital (federal corporations)
    ProvField::Calc<63557, 3> fld_6374;       // line 76
    ProvField::Work<> fld_after_6374;         // line 77
    ProvField::Plain<> fld_mineralcredit;     // line 78, T1279
    ProvField::Work<> fld_after_mineralcredit;  // line 79
    ProvField::Input<63640, 3> fld_gradtuition_credit;  // line 80, RC360
    ProvField::Work<> fld_SK_tax;             // line 81

    // ---- dependent children chart ----
    struct ChartRow
    {
        CStringField name{0, "", 120, 65536};
        CStringField relation{0, "", 40, 65536};
        CDateField date{0, 1};
        CStringField sin{0, "", 20, 65536};
    };
    ChartRow fld_chart[kChartRows];

    // ---- set by the manager before each calculation, not stored ----
    double m_spouseTaxableIncome = 0.0;  // the spouse's line 26000
    // The spouse has the lower taxable income and claims the children's amount:
    // a counted number of children is 0 for this calculation.
    bool m_spouseClaimsChildren = false;

private:
    void registerFields();
    bool inSaskatchewan() const;
    int checkDependantRows(std::list<CString>& messages, const int* ids, const char* text,
                           bool (*qualifies)(const _OneDependantInfoStru&)) const;
};
