/*
 * Works out the tax on split income in three passes that pass amounts on through the form's own
 * fields. CalculateTOSI takes the split income to the federal tax after dividend credits and also
 * works the provincial tax before credits. CalculateFederal and CalculateProvincial then each take
 * off a foreign tax credit and keep the larger of the result and a second amount. The later passes
 * read lines the earlier ones left behind, so the order is CalculateTOSI, CalculateFederal,
 * CalculateProvincial, and a changed input needs its pass and those after it run again.
 */
#include "TaxData_T1206New.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "PageFigures.h"
#include "SplitIncomeRates.h"
#include "FederalFigures.h"
#include "TaxForm_T1206New_tab1.h"
#include "TaxForm_T1206New_tab2.h"
#include "TaxForm_T1206New_tab3.h"
#include <algorithm>

namespace {
using namespace FederalFigures;
// Split income is taxed at the top federal rate.
constexpr double kSplitIncomeRate = kBrackets[kBracketCount - 1].rate;  // line 8, 33%
// Line 8A turns the tax back into income at the lowest rate; line 14 is the
// disability credit at that rate.
constexpr double kLowestRate = kBrackets[0].rate;                      // 15%

// Stops a credit larger than the tax from carrying a negative amount down the form. A tax of 300
// less a credit of 500 gives 0, and the other 200 is not kept anywhere.
double atLeastZero(double v) { return std::max(0.0, v); }
} // namespace

// Registers each field with the base class under a string that matches its member name. A field
// added to the class needs its own addField call here; declaring it in the header does not
// register it.
TaxData_T1206New::TaxData_T1206New() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1206))
{
    addField(fld_A, "fld_A");
    addField(fld_B, "fld_B");
    addField(fld_C, "fld_C");
    addField(fld_D, "fld_D");
    addField(fld_E, "fld_E");
    addField(fld_F, "fld_F");
    addField(fld_G, "fld_G");
    addField(fld_6835, "fld_6835");
    addField(fld_6834, "fld_6834");
    addField(fld_other_split_income, "fld_other_split_income");
    addField(fld_6836, "fld_6836");
    addField(fld_NetInc, "fld_NetInc");
    addField(fld_TOSIAdjInc, "fld_TOSIAdjInc");
    addField(fld_TotalSplitIncome, "fld_TotalSplitIncome");
    addField(fld_taxonsplitincome, "fld_taxonsplitincome");
    addField(fld_TOSITaxInc, "fld_TOSITaxInc");
    addField(fld_F41500, "fld_F41500");
    addField(fld_AfterF41500, "fld_AfterF41500");
    addField(fld_F316Sch1, "fld_F316Sch1");
    addField(fld_F318Sch1, "fld_F318Sch1");
    addField(fld_Line11, "fld_Line11");
    addField(fld_DisaCredit, "fld_DisaCredit");
    addField(fld_AfterDisaCredit, "fld_AfterDisaCredit");
    addField(fld_6835_1, "fld_6835_1");
    addField(fld_6834_1, "fld_6834_1");
    addField(fld_noneligible_credit, "fld_noneligible_credit");
    addField(fld_eligible_dividend, "fld_eligible_dividend");
    addField(fld_eligible_credit, "fld_eligible_credit");
    addField(fld_total_credit, "fld_total_credit");
    addField(fld_tax_aftercredit, "fld_tax_aftercredit");
    addField(fld_6837, "fld_6837");
    addField(fld_6838, "fld_6838");
    addField(fld_ws_7a, "fld_ws_7a");
    addField(fld_F405Sch1, "fld_F405Sch1");
    addField(fld_foreign_credit, "fld_foreign_credit");
    addField(fld_tax_afterforeigncredit, "fld_tax_afterforeigncredit");
    addField(fld_F406_S1, "fld_F406_S1");
    addField(fld_F416_S1, "fld_F416_S1");
    addField(fld_after_F416_S1, "fld_after_F416_S1");
    addField(fld_F415Sch1, "fld_F415Sch1");
    addField(fld_after_F415Sch1, "fld_after_F415Sch1");
    addField(fld_fed_split_tax, "fld_fed_split_tax");
    addField(fld_6836_1, "fld_6836_1");
    addField(fld_prov_taxrate, "fld_prov_taxrate");
    addField(fld_prov_splittax_b4_credit, "fld_prov_splittax_b4_credit");
    addField(fld_Temp32, "fld_Temp32");
    addField(fld_Temp32Rate, "fld_Temp32Rate");
    addField(fld_ProvTOSITaxInc, "fld_ProvTOSITaxInc");
    addField(fld_F5844, "fld_F5844");
    addField(fld_F5848, "fld_F5848");
    addField(fld_ProvDTCTotal, "fld_ProvDTCTotal");
    addField(fld_ProvDTCRate, "fld_ProvDTCRate");
    addField(fld_ProvDisaCredit, "fld_ProvDisaCredit");
    addField(fld_ProvAfterDisaCredit, "fld_ProvAfterDisaCredit");
    addField(fld_eligible_dividend_1, "fld_eligible_dividend_1");
    addField(fld_eligible_prov_credit_rate, "fld_eligible_prov_credit_rate");
    addField(fld_eligible_prov_credit, "fld_eligible_prov_credit");
    addField(fld_noneligible_dividend_1, "fld_noneligible_dividend_1");
    addField(fld_noneligible_prov_credit_rate, "fld_noneligible_prov_credit_rate");
    addField(fld_noneligible_prov_credit, "fld_noneligible_prov_credit");
    addField(fld_total_prov_credit, "fld_total_prov_credit");
    addField(fld_prov_splitax_aftercredit, "fld_prov_splitax_aftercredit");
    addField(fld_6837_1, "fld_6837_1");
    addField(fld_6837_1_overwrite, "fld_6837_1_overwrite");
    addField(fld_6838_1, "fld_6838_1");
    addField(fld_6838_1_overwrite, "fld_6838_1_overwrite");
    addField(fld_ws_rate46, "fld_ws_rate46");
    addField(fld_20_a, "fld_20_a");
    addField(fld_prov_foreigncredit, "fld_prov_foreigncredit");
    addField(fld_prov_splittax_afterforeigncredit, "fld_prov_splittax_afterforeigncredit");
    addField(fld_linefrom_provtax, "fld_linefrom_provtax");
    addField(fld_prov_splitax, "fld_prov_splitax");
    setStandardName("T1206");
}

void TaxData_T1206New::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1206New_tab1>(1, this);
    tabs.add<TaxForm_T1206New_tab2>(2, this);
    tabs.add<TaxForm_T1206New_tab3>(3, this);
    // The pages get their rates from the same constants the calculation uses, so a printed rate
    // cannot drift from the one applied. The lambda captures nothing because those constants have
    // namespace scope, so it does not depend on this form staying alive.
    setPageFigures(type(), [](QWidget* page) {
        fillPageFigures(page, {{"splitIncomeRate", kSplitIncomeRate},
                               {"lowestRate", kLowestRate},
                               {"dividendCreditOther", kDividendCreditOther},
                               {"dividendCreditEligible", kDividendCreditEligible}});
    });
}

// The return's review compares these lines with the T1; the form adds nothing.
int TaxData_T1206New::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

// Writes the fields as they stand and calculates nothing. The passes must have run first:
// CalculateTOSI caps 68340 and fills 68360, and CalculateFederal may raise 68380.
void TaxData_T1206New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(68330, fld_6835, block);
    NETFILE_DOLLAR_FIELD_Func(68340, fld_6834, block);
    NETFILE_DOLLAR_FIELD_Func(68360, fld_6836, block);
    NETFILE_DOLLAR_FIELD_Func(68370, fld_6837, block);
    NETFILE_DOLLAR_FIELD_Func(68380, fld_6838, block);
}

long TaxData_T1206New::CalculateTOSI()
{
    // Part 1
    fld_6834.capAt(fld_6835);                                                 // line 2
    fld_6836 = fld_6835 + fld_other_split_income;                             // line 4
    fld_TOSIAdjInc = fld_6836 + fld_NetInc;                                   // line 6
    // Part 2
    fld_TotalSplitIncome = fld_6836.value();                                  // line 7
    fld_taxonsplitincome = fld_TotalSplitIncome * kSplitIncomeRate;           // line 8
    // With 33% and 15%, split income of 10,000 gives a tax of 3,300 and 22,000 here, the income
    // that would bear the same tax at the lowest rate.
    fld_TOSITaxInc = fld_taxonsplitincome.value() / kLowestRate;              // line 8A
    fld_AfterF41500 = fld_taxonsplitincome + fld_F41500;                      // line 10
    CalculateProvincialLine15();
    fld_Line11 = fld_F316Sch1 + fld_F318Sch1;                                 // line 13
    fld_DisaCredit = fld_Line11 * kLowestRate;                                // line 14
    fld_AfterDisaCredit = atLeastZero(fld_AfterF41500 - fld_DisaCredit);      // line 15
    fld_6835_1 = fld_6835.value();                                            // line 16
    fld_6834_1 = fld_6834.value();                                            // line 17
    fld_noneligible_credit = fld_6834_1 * kDividendCreditOther;               // line 19
    fld_eligible_dividend = atLeastZero(fld_6835_1 - fld_6834_1);             // line 18
    fld_eligible_credit = fld_eligible_dividend * kDividendCreditEligible;    // line 20
    fld_total_credit = fld_noneligible_credit + fld_eligible_credit;          // line 21
    fld_tax_aftercredit = atLeastZero(fld_AfterDisaCredit - fld_total_credit);  // line 22
    return 0;
}

void TaxData_T1206New::CalculateProvincialLine15()
{
    const ProvinceSplitIncomeRates rates = SplitIncomeRates::forProvince(getMainTaxProvince());
    fld_6836_1 = fld_6836.value();                                            // line 31
    fld_prov_taxrate = rates.splitIncome;                                     // line 32
    fld_prov_splittax_b4_credit = fld_6836_1 * fld_prov_taxrate;              // line 33
    fld_Temp32 = fld_prov_splittax_b4_credit.value();                         // line 33A
    fld_Temp32Rate = rates.lowest;                                            // line 33B
    fld_ProvTOSITaxInc = div(fld_Temp32, fld_Temp32Rate);                     // line 33C
}

long TaxData_T1206New::CalculateFederal()
{
    if (fld_6838 < fld_6837)                                                  // 68380
        fld_6838 = fld_6837.value();
    fld_ws_7a = div(fld_6837, fld_6838);
    fld_foreign_credit = fld_ws_7a * fld_F405Sch1;                            // line 23
    fld_tax_afterforeigncredit = atLeastZero(fld_tax_aftercredit - fld_foreign_credit);  // line 24
    fld_after_F416_S1 = atLeastZero(fld_F406_S1 - fld_F416_S1);               // line 27
    fld_after_F415Sch1 = fld_after_F416_S1 + fld_F415Sch1;                    // line 29
    fld_fed_split_tax = std::max(fld_after_F415Sch1.value(), fld_tax_afterforeigncredit.value());  // line 30
    return 0;
}

long TaxData_T1206New::CalculateProvincial()
{
    const ProvinceSplitIncomeRates rates = SplitIncomeRates::forProvince(getMainTaxProvince());
    fld_ProvDTCTotal = fld_F5844 + fld_F5848;                                 // line 36
    fld_ProvDTCRate = rates.lowest;                                           // line 37
    fld_ProvDisaCredit = fld_ProvDTCTotal * fld_ProvDTCRate;                  // line 38
    fld_ProvAfterDisaCredit = atLeastZero(fld_prov_splittax_b4_credit - fld_ProvDisaCredit);  // line 39
    fld_eligible_dividend_1 = fld_eligible_dividend.value();                  // line 40
    fld_eligible_prov_credit_rate = rates.eligibleDividend;                   // line 41
    fld_eligible_prov_credit = fld_eligible_dividend_1 * fld_eligible_prov_credit_rate;  // line 42
    fld_noneligible_dividend_1 = fld_6834.value();                            // line 43
    fld_noneligible_prov_credit_rate = rates.otherDividend;                   // line 44
    fld_noneligible_prov_credit = fld_noneligible_dividend_1 * fld_noneligible_prov_credit_rate;  // line 45
    // With rates of 0.10 and 0.029863, eligible dividends of 6,000 and others of 4,000 give 600
    // and about 119, together about 719.
    fld_total_prov_credit = fld_eligible_prov_credit + fld_noneligible_prov_credit;  // line 46
    fld_prov_splitax_aftercredit = atLeastZero(fld_ProvAfterDisaCredit - fld_total_prov_credit);  // line 47
    // Lines a and b follow 68370 and 68380 unless overwritten, never above them.
    if (!fld_6837_1_overwrite.isChecked() || fld_6837_1 > fld_6837)           // line a
        fld_6837_1 = fld_6837.value();
    // An overwritten amount survives only while it is no larger than 68380. With 68380 at 500, an
    // entry of 300 stays and one of 800 goes back to 500. The comparison uses 68380 as
    // CalculateFederal may have raised it.
    if (!fld_6838_1_overwrite.isChecked() || fld_6838_1 > fld_6838)           // line b
        fld_6838_1 = fld_6838.value();
    // The share of foreign non-business income that is split income is at
    // most all of it, even when line b is overwritten below line a.
    fld_ws_rate46 = std::min(1.0, div(fld_6837_1, fld_6838_1));
    fld_prov_foreigncredit = fld_ws_rate46 * fld_20_a;                        // line 49
    fld_prov_splittax_afterforeigncredit = fld_prov_splitax_aftercredit - fld_prov_foreigncredit;  // line 50
    fld_prov_splitax = std::max(fld_linefrom_provtax.value(), fld_prov_splittax_afterforeigncredit.value());  // line 52
    return 0;
}
