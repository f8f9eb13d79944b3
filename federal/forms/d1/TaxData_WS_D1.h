#pragma once
#include "companion/CompanionFields.h"
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "TaxDataForm.h"

// Worksheet D1: the working of T1 lines 12000 and 12010 (taxable dividends),
// 12100 (interest and other investment income), 22100 (carrying charges, with
// the minimum-tax amounts that go with them), 23500 (social benefits repayment)
// and 24901. The driver fills the slip amounts and the T1 amounts first; the
// user types what no slip gives. Every province plug-in reads getF12010.
//
// Kinds: AL a line the calculation or the driver fills, A an entry (or a line
// a worksheet below fills), T a description, B the review box.
#define QL_WS_D1_FIELDS(X)                                                                                \
    /* dividends other than eligible, lines 1 to 5 */                                                    \
    X(AL, fld_Box32T3, 0) X(AL, fld_Box25T4PS, 0) X(AL, fld_Box11T5, 0) X(AL, fld_Box130T5013, 0)          \
    X(AL, fld_NonElgDivGrossup, 0)                                                                         \
    /* eligible and other dividends, lines 6 to 10 */                                                    \
    X(AL, fld_FromT3, 0) X(AL, fld_FromT4PS, 0) X(AL, fld_FromT5, 0) X(AL, fld_FromT5013, 0)               \
    X(AL, fld_DivTotal1, 0)                                                                                \
    /* dividends received without a slip, lines 11 to 17 */                                              \
    X(A, fld_OtherElgDiv, 0) X(AL, fld_OtherElgDivGrossup, 0) X(A, fld_OtherNonElgDiv, 0)                  \
    X(AL, fld_OtherNonElgDivGrossup, 0) X(AL, fld_DivTotal2, 0)                                            \
    X(AL, fld_ws_F12010, 0) X(AL, fld_ws_F12000, 0)                                                        \
    /* line 12100, lines 1 to 11 */                                                                      \
    X(AL, fld_12100_T3, 0) X(AL, fld_12100_T5, 0) X(AL, fld_12100_T5013, 0) X(A, fld_12100_Credit, 0)      \
    X(A, fld_12100_FromNOA, 0) X(A, fld_foreign_source, 0) X(A, fld_interest_2, 0)                         \
    X(A, fld_interest_Royalty, 0) X(AL, fld_interest_SubTotal, 0) X(A, fld_interest_LastYear, 0)           \
    X(AL, fld_interest, 0) X(A, fld_interest_jointacct, 0)                                                 \
    /* line 22100 and the minimum-tax amounts that go with it */                                         \
    X(T, fld_charge_specify_1, 80) X(A, fld_charge_1, 0) X(T, fld_charge_specify_2, 80)                    \
    X(A, fld_charge_2, 0) X(T, fld_charge_specify_3, 80) X(A, fld_charge_3, 0) X(AL, fld_22100, 22100)     \
    X(B, fld_review_221, 0) X(A, fld_221_6782, 0) X(A, fld_221_6784, 0) X(A, fld_221_6786, 0)              \
    X(A, fld_221_6765, 0)                                                                                  \
    /* line 23500 chart, lines 1 to 21 */                                                                \
    X(AL, fld_F235_1, 0) X(AL, fld_F235_2, 0) X(AL, fld_F235_3, 0) X(AL, fld_F235_20_T4AOAS, 0)           \
    X(AL, fld_F235_5, 0) X(AL, fld_F235_F23400, 0) X(AL, fld_F235_8_T4E, 0) X(AL, fld_F235_F11700, 0)      \
    X(AL, fld_F235_RDSP_income, 0) X(AL, fld_F235_UUCB_after, 0) X(AL, fld_F235_8, 0)                      \
    X(AL, fld_F235_F21300, 0) X(AL, fld_F235_RDSP_income_repayment, 0)                                     \
    X(AL, fld_F235_RDSP_income_repayment_after, 0) X(AL, fld_F235_after_line213, 0)                        \
    X(AL, fld_F235_baseamt, 0) X(AL, fld_F235_10, 0) X(AL, fld_F235_line18, 0) X(AL, fld_F235_12, 0)       \
    X(AL, fld_F235_line21, 0)                                                                              \
    /* line 24901 chart, lines 1 to 9 */                                                                 \
    X(AL, fld_F24901_FromT4, 0) X(A, fld_65210, 65210) X(AL, fld_F24901_Line2, 0)                          \
    X(AL, fld_F24901_Line3, 0) X(AL, fld_F24901_Line5, 0) X(A, fld_F24901_FromF24900, 0)                   \
    X(AL, fld_F24901_Line6, 0) X(AL, fld_F24901_Line7, 0) X(AL, fld_F24901, 0)

class NATIONFORMS_EXPORT TaxData_WS_D1 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_WS_D1;

    TaxData_WS_D1();
    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Dividends, interest and carrying charges; the driver fills the slip amounts first.
    long Calculate01();
    long CalculateForeignSourceByWorkSheet();
    long CalculateLine121Interest2ByWorkSheet();
    long CalculateLine221CarryingChargeByWorkSheet();
    // The line 23500 chart; the driver fills the T1 amounts and the members below first.
    void CalculateF23500();
    // The line 24901 chart.
    void CalculateF24901();

    // Line 12010: the taxable amount of dividends other than eligible dividends.
    double getF12010() const;
    // Line 12000: the taxable amount of all dividends.
    double getF12000() const;
    // Lines 23500 and 42200.
    double getF23500() const { return fld_F235_line21.value(); }
    // Clears what the slips feed, before the driver adds them up again.
    void resetDivDetailsAmounts();

    QL_WS_D1_FIELDS(QL_DECLARE_FIELD)
    DataWSForeignSource m_wsForeignSource;  // line 6 of the line 12100 chart
    DataWSOtherInterest m_wsOtherInterest;  // line 7
    DataWSF22100 m_wsCarryingCharges;       // carrying charges of line 22100

    // Not stored: the driver sets them before every step that reads them.
    double slipInterest9909 = 0.0;  // T5 boxes 9909 to 9912, the person's share
    double slipInterest9910 = 0.0;
    double slipInterest9911 = 0.0;
    double slipInterest9912 = 0.0;
    double slipT3Interest = 0.0;    // T3 box 25, the person's share
    double rdspRepayment = 0.0;     // RDSP income repaid (line 23200 worksheet)
    double eiBenefits = 0.0;        // EI benefits subject to repayment (T4E slips)
    double eiRepayRate = 0.0;       // in per cent (T4E box 7)
    double splitIncomeDeduction = 0.0;    // amount 68360 (line 23200 worksheet)
    double mortgageForeclosureGain = 0.0; // Schedule 3 foreclosures and repossessions
};
