#include "TaxData_T2209_2036.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_T2209_2036_tab1.h"
#include "TaxForm_T2209_2036_tab2.h"
#include <algorithm>

namespace {
// Tax on income from foreign property other than real property counts up to
// 15% of that income; the rest is deducted on line 23200.
constexpr double kPropertyIncomeTaxRate = 0.15;

// Filing codes of copy k (0 to 2).
constexpr int kNonBusinessTaxCode = 52770;
constexpr int kNonBusinessIncomeCode = 52730;
constexpr int kBusinessTaxCodes[TaxData_T2209_2036::kFiledCopies] = {52760, 52830, 52840};
constexpr int kBusinessIncomeCode = 52800;
constexpr int kCodeStep = 10;

// An income below one dollar is filed as 1 beside its tax.
double atLeastOneDollar(double income)
{
    return income < 1.0 && 1.0 - income >= kMoneyMargin ? 1.0 : income;
}
} // namespace

TaxData_T2209_2036::TaxData_T2209_2036() : CTaxData_Form(ENUMTYPE_FORM(FORM_T2209))
{
    addField(fld_Country, "fld_Country");
    addField(fld_bFromNonRealProperty, "fld_bFromNonRealProperty");
    addField(fld_1, "fld_1");
    addWorksheet(m_ws431, "fld_ws431");
    addField(fld_2a, "fld_2a");
    addWorksheet(m_ws433, "fld_ws433");
    addField(fld_2c, "fld_2c");
    addField(fld_2, "fld_2");
    addField(fld_2b, "fld_2b");
    addField(fld_overwrite_2b, "fld_overwrite_2b");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addWorksheet(m_ws434, "fld_ws_434");
    addField(fld_5a, "fld_5a");
    addWorksheet(m_ws439, "fld_ws_439");
    addField(fld_5c, "fld_5c");
    addField(fld_5, "fld_5");
    addField(fld_5b, "fld_5b");
    addField(fld_6, "fld_6");
    addField(fld_7, "fld_7");
    addField(fld_8a, "fld_8a");
    addField(fld_8, "fld_8");
    addField(fld_line10, "fld_line10");
    addField(fld_ForeignBusiTC, "fld_ForeignBusiTC");
    addField(fld_ForeignTC, "fld_ForeignTC");
    addField(fld_t2036_Country, "fld_t2036_Country");
    addField(fld_t2036_1, "fld_t2036_1");
    addField(fld_t2036_2, "fld_t2036_2");
    addField(fld_t2036_3, "fld_t2036_3");
    addField(fld_t2036_4, "fld_t2036_4");
    addField(fld_t2036_4a, "fld_t2036_4a");
    addField(fld_t2036_4b, "fld_t2036_4b");
    addField(fld_t2036_4c, "fld_t2036_4c");
    addField(fld_t2036_5, "fld_t2036_5");
    // Older files named the worksheets' entered amounts without "ws".
    m_ws431.registry().addOldName("fld_ws_1_other", "fld_1_other");
    m_ws433.registry().addOldName("fld_ws_nbincome_other", "fld_nbincome_other");
    m_ws434.registry().addOldName("fld_ws_4_other", "fld_4_other");
    setStandardName("T2209");
}

void TaxData_T2209_2036::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T2209_2036_tab1>(1, this);
    tabs.add<TaxForm_T2209_2036_tab2>(2, this);
}

void TaxData_T2209_2036::GetDisplayName(CString& name)
{
    name = fld_Country.IsEmptyIfRemoveBlank() ? CString("T2209") : fld_Country.GetTrimedString();
}

std::array<CFloatField*, 4> TaxData_T2209_2036::slipAmounts()
{
    return {&m_ws431.fld_ws_1_fromslip, &m_ws433.fld_ws_nbincome_fromslip, &m_ws434.fld_ws_4_fromslip,
            &m_ws439.fld_ws_bsincome_fromslip};
}

long TaxData_T2209_2036::CalculateForeignNonBusinessTaxByWorkSheet()
{
    m_ws431.Calculate();
    fld_1 = m_ws431.fld_nbtax_total.value();
    return 0;
}

long TaxData_T2209_2036::CalculateForeignNonBusinessIncomeByWorkSheet()
{
    m_ws433.Calculate();
    fld_2a = m_ws433.fld_nbincome_total.value();
    return 0;
}

long TaxData_T2209_2036::CalculateForeignBusinessByWorkSheet()
{
    m_ws434.Calculate();
    fld_4 = m_ws434.fld_ws_434.value();
    fld_4.floorAtZero();
    m_ws439.Calculate();
    fld_5a = m_ws439.fld_ws_439.value();
    fld_5a.floorAtZero();
    return 0;
}

void TaxData_T2209_2036::Adjust15Percent()
{
    CalculateForeignNonBusinessTaxByWorkSheet();       // line 1
    CalculateForeignNonBusinessIncomeByWorkSheet();    // line 2, income
    excessOver15Percent = 0.0;
    if (!fld_bFromNonRealProperty.isChecked() || IsZeroAmount(fld_1))
        return;
    const double limit = RoundToCents(kPropertyIncomeTaxRate * fld_2a);
    if (fld_1 <= limit)
        return;
    excessOver15Percent = fld_1 - limit;
    fld_1 = limit;
    fld_2a = fld_2a - excessOver15Percent;
    fld_2a.floorAtZero();
}

long TaxData_T2209_2036::Calculate01()
{
    // Non-business income
    fld_2c.floorAtZero();
    fld_2 = div(fld_2a, fld_2b) * fld_2c;                                     // line 2
    fld_2.floorAtZero();
    fld_3 = std::min({fld_1.value(), fld_2.value(), creditLimit});            // line 3
    // Business income
    CalculateForeignBusinessByWorkSheet();                                   // lines 4 and 5, income
    fld_5c.floorAtZero();
    fld_5 = div(fld_5a, fld_5b) * fld_5c;                                     // line 5
    fld_5.floorAtZero();
    fld_7 = fld_5 + fld_6;                                                    // line 7
    fld_7.floorAtZero();  // a negative surtax entry takes no credit away
    if (IsZeroAmount(fld_4) && IsZeroAmount(fld_7)) {
        fld_8a = 0.0;
        fld_8 = 0.0;
        fld_line10 = 0.0;
        fld_ForeignBusiTC = 0.0;
    } else {
        fld_8a = fld_5c + fld_6;                                              // line 8
        fld_8 = fld_3.value();                                                // line 9
        fld_line10 = fld_8a - fld_8;                                          // line 10
        fld_line10.floorAtZero();
        fld_ForeignBusiTC = std::min({fld_4.value(), fld_7.value(), fld_line10.value()});  // line 11
    }
    fld_ForeignTC = fld_3 + fld_ForeignBusiTC;                                // line 12
    fld_ForeignTC.capAt(creditLimit);
    return 0;
}

long TaxData_T2209_2036::CalculateT2036Part()
{
    fld_t2036_Country = fld_Country.str();
    fld_t2036_3 = fld_t2036_1 - fld_t2036_2;                                  // line 3
    fld_t2036_3.floorAtZero();
    fld_t2036_4c.floorAtZero();
    fld_t2036_4 = div(fld_t2036_4a, fld_t2036_4b) * fld_t2036_4c;             // line 4
    fld_t2036_4.floorAtZero();
    fld_t2036_5 = std::min(fld_t2036_4.value(), fld_t2036_3.value());         // line 5
    return 0;
}

int TaxData_T2209_2036::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsNonZeroAmount(fld_1) != IsNonZeroAmount(fld_2a + excessOver15Percent))
        messages.push_back("Please enter both foreign non-business income and its tax paid.");
    if (IsNonZeroAmount(fld_4) != IsNonZeroAmount(fld_5a))
        messages.push_back("Please enter both foreign business income and its tax paid.");
    if (m_slipAmountsOverclaimed)
        messages.push_back("The amounts from slips entered on the other T2209 forms are more than the slips "
                           "report. Please correct them.");
    return int(messages.size() - before);
}

void TaxData_T2209_2036::Warning(std::list<CString>& warnings)
{
    if (m_copyIndex < kFiledCopies)
        return;
    CString name;
    GetDisplayName(name);
    warnings.push_back(QStringLiteral("Form T2209 (%1) is the fourth or a later T2209 of this return. Electronic "
                                      "filing takes three T2209 forms at most, so this return cannot be filed "
                                      "electronically, and the barcode of the paper return leaves this form's lines "
                                      "out.\n\nDo you want to continue?")
                           .arg(name));
}

void TaxData_T2209_2036::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    const int k = block.nextCopyIndex(kType);
    // A fourth copy's codes would be those of the earlier copies: nothing is written.
    if (k >= kFiledCopies)
        return;
    NETFILE_DOLLARCENT_VALUE_Func(kNonBusinessTaxCode + kCodeStep * k, fld_1, block);
    if (fld_1 >= kMoneyMargin)
        NETFILE_DOLLAR_VALUE_Func(kNonBusinessIncomeCode + kCodeStep * k, atLeastOneDollar(fld_2a), block);
    NETFILE_DOLLARCENT_VALUE_Func(kBusinessTaxCodes[k], fld_4, block);
    if (fld_4 >= kMoneyMargin)
        NETFILE_DOLLAR_VALUE_Func(kBusinessIncomeCode + kCodeStep * k, atLeastOneDollar(fld_5a), block);
}
