#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// T1206, tax on split income. Part 1 (lines 1 to 6) gives the split income
// that T1 line 23200 deducts and the TOSI-adjusted net income the credits use;
// Part 2 (lines 7 to 30) the federal tax on split income; Part 3 (lines 31 to
// 52) the provincial or territorial one, worked for the form's main tax province.
//
// Three calls, each from its place in the return's calculation:
//  - CalculateTOSI, net and taxable income: Part 1, Part 2 to line 22 and
//    lines 31 to 33C (the driver has set lines 5, 11 and 12);
//  - CalculateFederal, federal tax: lines 68370 to 30 (the driver has set
//    lines 9, 25, 26, 28 and the T1's line 40500);
//  - CalculateProvincial, provincial tax, by the province plug-in: lines 34 to
//    52 (the plug-in has set lines 34, 35, 51 and the T2036 credit) and writes
//    line 52 back into its tax line.
class NATIONFORMS_EXPORT TaxData_T1206New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1206New();
    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long CalculateTOSI();
    long CalculateFederal();
    long CalculateProvincial();

    // Stored only: no page shows them and nothing works with them.
    CFloatField fld_A{0.0, 0};
    CFloatField fld_B{0.0, 0};
    CFloatField fld_C{0.0, 0};
    CFloatField fld_D{0.0, 0};
    CFloatField fld_E{0.0, 0};
    CFloatField fld_F{0.0, 0};
    CFloatField fld_G{0.0, 0};

    // Part 1
    CFloatField fld_6835{true, 0.0, 68330, false, 0, 1, 65536};               // line 1
    CFloatField fld_6834{true, 0.0, 68340, false, 0, 1, 65536};               // line 2
    CFloatField fld_other_split_income{0.0, 0};                                // line 3
    CFloatField fld_6836{false, 0.0, 68360, true, 0, 1, 65536};               // line 4
    CFloatField fld_NetInc{0.0, 0};                                            // line 5
    CFloatField fld_TOSIAdjInc{false, 0.0, 0, true, 0, 0, 65536};             // line 6

    // Part 2
    CFloatField fld_TotalSplitIncome{false, 0.0, 0, true, 0, 0, 65536};       // line 7
    CFloatField fld_taxonsplitincome{false, 0.0, 0, true, 0, 0, 65536};       // line 8
    CFloatField fld_TOSITaxInc{false, 0.0, 0, true, 0, 0, 65536};             // line 8A
    CFloatField fld_F41500{false, 0.0, 0, true, 0, 0, 65536};                 // line 9
    CFloatField fld_AfterF41500{false, 0.0, 0, true, 0, 0, 65536};            // line 10
    CFloatField fld_F316Sch1{false, 0.0, 0, true, 0, 0, 65536};               // line 11
    CFloatField fld_F318Sch1{false, 0.0, 0, true, 0, 0, 65536};               // line 12
    CFloatField fld_Line11{false, 0.0, 0, true, 0, 0, 65536};                 // line 13
    CFloatField fld_DisaCredit{false, 0.0, 0, true, 0, 0, 65536};             // line 14
    CFloatField fld_AfterDisaCredit{false, 0.0, 0, true, 0, 0, 65536};        // line 15
    CFloatField fld_6835_1{false, 0.0, 0, true, 0, 0, 65536};                 // line 16
    CFloatField fld_6834_1{false, 0.0, 0, true, 0, 0, 65536};                 // line 17
    CFloatField fld_noneligible_credit{false, 0.0, 0, true, 0, 0, 65536};     // line 19
    CFloatField fld_eligible_dividend{false, 0.0, 0, true, 0, 0, 65536};      // line 18
    CFloatField fld_eligible_credit{false, 0.0, 0, true, 0, 0, 65536};        // line 20
    CFloatField fld_total_credit{false, 0.0, 0, true, 0, 0, 65536};           // line 21
    CFloatField fld_tax_aftercredit{false, 0.0, 0, true, 0, 0, 65536};        // line 22
    CFloatField fld_6837{true, 0.0, 68370, false, 0, 1, 65536};               // 68370
    CFloatField fld_6838{true, 0.0, 68380, false, 0, 1, 65536};               // 68380
    CNumberField fld_ws_7a{false, 0.0, 0, true, 0, 0, 65536};                 // 68370 / 68380
    CFloatField fld_F405Sch1{false, 0.0, 0, true, 0, 0, 65536};               // T1 line 40500
    CFloatField fld_foreign_credit{false, 0.0, 0, true, 0, 0, 65536};         // line 23
    CFloatField fld_tax_afterforeigncredit{false, 0.0, 0, true, 0, 0, 65536}; // line 24
    CFloatField fld_F406_S1{false, 0.0, 0, true, 0, 0, 65536};                // line 25
    CFloatField fld_F416_S1{false, 0.0, 0, true, 0, 0, 65536};                // line 26
    CFloatField fld_after_F416_S1{false, 0.0, 0, true, 0, 0, 65536};          // line 27
    CFloatField fld_F415Sch1{false, 0.0, 0, true, 0, 0, 65536};               // line 28
    CFloatField fld_after_F415Sch1{false, 0.0, 0, true, 0, 0, 65536};         // line 29
    CFloatField fld_fed_split_tax{false, 0.0, 0, true, 0, 0, 65536};          // line 30

    // Part 3
    CFloatField fld_6836_1{false, 0.0, 0, true, 0, 0, 65536};                           // line 31
    CNumberField fld_prov_taxrate{false, 0.0, 0, true, 0, 0, 65536};                    // line 32
    CFloatField fld_prov_splittax_b4_credit{false, 0.0, 0, true, 0, 0, 65536};          // line 33
    CFloatField fld_Temp32{false, 0.0, 0, true, 0, 0, 65536};                           // line 33A
    CNumberField fld_Temp32Rate{false, 0.0, 0, true, 0, 0, 65536};                      // line 33B
    CFloatField fld_ProvTOSITaxInc{false, 0.0, 0, true, 0, 0, 65536};                   // line 33C
    CFloatField fld_F5844{false, 0.0, 0, true, 0, 0, 65536};                            // line 34
    CFloatField fld_F5848{false, 0.0, 0, true, 0, 0, 65536};                            // line 35
    CFloatField fld_ProvDTCTotal{false, 0.0, 0, true, 0, 0, 65536};                     // line 36
    CNumberField fld_ProvDTCRate{false, 0.0, 0, true, 0, 0, 65536};                     // line 37
    CFloatField fld_ProvDisaCredit{false, 0.0, 0, true, 0, 0, 65536};                   // line 38
    CFloatField fld_ProvAfterDisaCredit{false, 0.0, 0, true, 0, 0, 65536};              // line 39
    CFloatField fld_eligible_dividend_1{false, 0.0, 0, true, 0, 0, 65536};              // line 40
    CNumberField fld_eligible_prov_credit_rate{false, 0.0, 0, true, 0, 0, 65536};       // line 41
    CFloatField fld_eligible_prov_credit{false, 0.0, 0, true, 0, 0, 65536};             // line 42
    CFloatField fld_noneligible_dividend_1{false, 0.0, 0, true, 0, 0, 65536};           // line 43
    CNumberField fld_noneligible_prov_credit_rate{false, 0.0, 0, true, 0, 0, 65536};    // line 44
    CFloatField fld_noneligible_prov_credit{false, 0.0, 0, true, 0, 0, 65536};          // line 45
    CFloatField fld_total_prov_credit{false, 0.0, 0, true, 0, 0, 65536};                // line 46
    CFloatField fld_prov_splitax_aftercredit{false, 0.0, 0, true, 0, 0, 65536};         // line 47
    CFloatField fld_6837_1{0.0, 0};                                                      // line a
    CBoolField fld_6837_1_overwrite{0, 0};
    CFloatField fld_6838_1{0.0, 0};                                                      // line b
    CBoolField fld_6838_1_overwrite{0, 0};
    CNumberField fld_ws_rate46{false, 0.0, 0, true, 0, 0, 65536};                       // line a / line b
    CFloatField fld_20_a{false, 0.0, 0, true, 0, 0, 65536};                             // T2036 credit
    CFloatField fld_prov_foreigncredit{false, 0.0, 0, true, 0, 0, 65536};               // line 49
    CFloatField fld_prov_splittax_afterforeigncredit{false, 0.0, 0, true, 0, 0, 65536}; // line 50
    CFloatField fld_linefrom_provtax{false, 0.0, 0, true, 0, 0, 65536};                 // line 51
    CFloatField fld_prov_splitax{false, 0.0, 0, true, 0, 0, 65536};                     // line 52

private:
    void CalculateProvincialLine15();
};
