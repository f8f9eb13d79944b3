#pragma once
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "TaxDataForm.h"
#include <array>

// T2209, the federal foreign tax credit of one foreign country, with T2036,
// the provincial or territorial credit on the same country's non-business
// income. A return holds one per country.
//
// The calculation driver calls, on every copy in the person's order:
// Adjust15Percent in the net-income step; Calculate01 in the federal-tax step
// (after setting creditLimit, fld_2b, fld_2c, fld_5b and fld_5c); and, in the
// provincial-tax step, it copies the federal lines into the T2036 inputs, after
// which the province plug-in sets fld_t2036_4c and calls CalculateT2036Part.
class NATIONFORMS_EXPORT TaxData_T2209_2036 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T2209;
    // The filing codes leave room for three copies.
    static constexpr int kFiledCopies = 3;

    TaxData_T2209_2036();
    void getPageTabs(PageTabs& tabs) override;
    // The country, so that the copies of a return can be told apart.
    void GetDisplayName(CString& name) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    void Adjust15Percent();
    long Calculate01();
    long CalculateT2036Part();
    long CalculateForeignNonBusinessTaxByWorkSheet();
    long CalculateForeignNonBusinessIncomeByWorkSheet();
    long CalculateForeignBusinessByWorkSheet();

    // ---- registered fields and worksheets, in stream order ----
    CStringField fld_Country{0, "", 40, 65536};
    CBoolField fld_bFromNonRealProperty{0, 0, 0, 0, 65712};
    CFloatField fld_1{0.0, 1};
    DataWST2209F431 m_ws431;
    CFloatField fld_2a{0.0, 0};
    DataWST2209F433 m_ws433;
    CFloatField fld_2c{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2{false, 0.0, 2, true, 0, 0, 65536};
    CFloatField fld_2b{0.0, 0};
    CBoolField fld_overwrite_2b{0, 0};
    CFloatField fld_3{false, 0.0, 3, true, 0, 0, 65536};
    CFloatField fld_4{0.0, 4};
    DataWST2209F434 m_ws434;
    CFloatField fld_5a{0.0, 0};
    DataWST2209F439 m_ws439;
    CFloatField fld_5c{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};
    CFloatField fld_5b{0.0, 0};
    CFloatField fld_6{0.0, 6};
    CFloatField fld_7{false, 0.0, 7, true, 0, 0, 65536};
    CFloatField fld_8a{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_8{false, 0.0, 8, true, 0, 0, 65536};
    CFloatField fld_line10{false, 0.0, 0, true, 0, 0, 66004};
    CFloatField fld_ForeignBusiTC{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ForeignTC{false, 0.0, 0, true, 0, 0, 65536};
    CStringField fld_t2036_Country{0, "", 80, 65536};
    CFloatField fld_t2036_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_t2036_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_t2036_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_t2036_4{0.0, 0};
    CFloatField fld_t2036_4a{0.0, 0};
    CFloatField fld_t2036_4b{0.0, 0};
    CFloatField fld_t2036_4c{0.0, 0};
    CFloatField fld_t2036_5{false, 0.0, 0, true, 0, 0, 65536};

    // ---- set by the calculation, never stored ----
    // The part of the non-business tax above 15% of the income (foreign
    // property other than real property): a deduction on line 23200.
    double excessOver15Percent = 0.0;
    // The ceiling of this country's federal credit (line 42900).
    double creditLimit = 0.0;
    // This copy's place among the person's T2209 forms (0 the first).
    int m_copyIndex = 0;
    // With several copies, every copy but the first carries the slip amounts
    // the user gave it; the first takes what the slips report beyond those.
    bool m_slipAmountsEntered = false;
    // The first copy: the slip amounts given to the other copies exceed what
    // the slips report.
    bool m_slipAmountsOverclaimed = false;

    // The worksheets' four amounts from slips: non-business tax and income,
    // business tax and income.
    std::array<CFloatField*, 4> slipAmounts();
};
