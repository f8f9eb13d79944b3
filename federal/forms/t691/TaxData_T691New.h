#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// T691's record, in stream order (the kinds are those of CompanionFields.h).
// Part 1 runs over pages 1 to 5, Part 2 is on page 5, Parts 3 and 4 on page 6,
// Parts 5 and 6 on page 7, Parts 7 to 9 on page 8.
#define QL_T691_FIELDS(X)                                                                                       \
    /* Part 1, lines 1 to 12: taxable income, film, rental and tax-shelter amounts */                         \
    X(A, fld_1, 1) X(A, fld_2, 2) X(A, fld_3, 3) X(AL, fld_6782, 67820) X(A, fld_5, 5) X(A, fld_6, 6)          \
    X(A, fld_6783, 67830) X(A, fld_8, 8) X(A, fld_9, 9) X(A, fld_10, 10) X(A, fld_6784, 67840)                \
    X(AL, fld_page1_result, 0)                                                                                \
    /* lines 13 to 25: capital gains */                                                                       \
    X(AL, fld_page1_result_1, 0) X(AL, fld_ResPropFlowthru, 0) X(B, fld_CapGain_overwrite, 0)                 \
    X(A, fld_CapGain, 0) X(A, fld_MtgForeClse, 0) X(AC, fld_67880, 67880) X(AC, fld_67870, 67870)             \
    X(AL, fld_AfterF67870, 0) X(AL, fld_B4F12700, 0) X(A, fld_F12700, 0) X(AL, fld_AfF12700, 0)               \
    X(AL, fld_CapGainPart, 0) X(A, fld_FromT1170, 0) X(AL, fld_ResultT1170, 0)                                \
    X(AL, fld_ResultB4SecOption, 0)                                                                           \
    /* lines 26 to 40: security options */                                                                    \
    X(A, fld_T4Box39_91, 0) X(A, fld_B4F67910, 0) X(AC, fld_67910, 67910) X(AC, fld_67911, 67911)             \
    X(AL, fld_67911_a, 0) X(AL, fld_B4F67914, 0) X(AC, fld_67914, 67914) X(AL, fld_67914_a, 0)                \
    X(AL, fld_Line32, 0) X(AL, fld_Line33, 0) X(AL, fld_Line33_1, 0) X(A, fld_Line35, 0) X(A, fld_Line36, 0)  \
    X(A, fld_Line37, 0) X(AF, fld_67918, 67918) X(A, fld_AfF67918, 0) X(AL, fld_ResultSecOption2, 0)          \
    /* lines 41 to 55: losses of other years, dues and child care */                                          \
    X(A, fld_B4F67920, 0) X(AC, fld_67920, 67920) X(A, fld_AfF67920, 0) X(AC, fld_67922, 67922)               \
    X(AL, fld_AfF67922, 0) X(AL, fld_ResultLine46, 0) X(A, fld_F25100, 0) X(A, fld_AfF25100, 0)               \
    X(AL, fld_Line49, 0) X(A, fld_F25200, 0) X(A, fld_AfF25200, 0) X(AL, fld_Line52, 0) X(A, fld_F21200, 0)   \
    X(A, fld_F21400, 0) X(AL, fld_CreditLine55, 0)                                                            \
    /* lines 56 to 84: deductions added back */                                                               \
    X(AL, fld_CreditLine55_1, 0) X(AL, fld_F21500, 0) X(AL, fld_F21900, 0) X(AL, fld_F22200, 0)               \
    X(AL, fld_F22215, 0) X(AL, fld_F22300, 0) X(AL, fld_F23100, 0) X(AL, fld_F24400, 0)                       \
    X(AL, fld_F25500, 0) X(AL, fld_CreditLine65, 0) X(A, fld_InterstF22100, 0) X(A, fld_PremiumF22100, 0)     \
    X(A, fld_FinExpF22100, 0) X(AF, fld_67924, 67924) X(AL, fld_F22900, 0) X(A, fld_CommExp, 0)               \
    X(A, fld_LegalExp, 0) X(A, fld_RepayExp, 0) X(A, fld_ExcessEPSP, 0) X(A, fld_FrfeitEPSP, 0)               \
    X(A, fld_RepayWageLoss, 0) X(AF, fld_67926, 67926) X(AL, fld_OfceEmpyExp, 0) X(AL, fld_CreditLine79, 0)   \
    X(AL, fld_ResultTopup, 0) X(AL, fld_ResultBefore, 0) X(AL, fld_ResultTotal, 0)                            \
    X(AL, fld_ResultTotal_1, 0)                                                                               \
    /* lines 85 to 108: dividends, deductions, exemption and the minimum amount */                            \
    X(A, fld_from_F120, 0) X(A, fld_from_F180, 0) X(AL, fld_44_e, 0) X(AL, fld_F120MinusF180, 0)              \
    X(AL, fld_44_f, 0) X(AL, fld_DvndCredit, 0) X(A, fld_F25400, 0) X(AL, fld_CapGainReductionCredit, 0)      \
    X(AL, fld_Credit89, 0) X(A, fld_F25395, 0) X(AL, fld_Credit90, 0) X(AL, fld_Line91, 0)                    \
    X(A, fld_Credit92, 0) X(AL, fld_B4AdjTaxInc, 0) X(AL, fld_AdjTaxInc, 0) X(AL, fld_NetAdjTaxInc, 0)        \
    X(AL, fld_GrossMiniAmt, 0) X(AL, fld_GrossMiniAmt_1, 0) X(AL, fld_35000_1, 0) X(A, fld_F34900, 0)         \
    X(AL, fld_AfterF34900, 0) X(AL, fld_L107_a, 0) X(AL, fld_L107, 0) X(AL, fld_L108_a, 0) X(AL, fld_L108, 0) \
    X(A, fld_LoggingCredit, 0) X(A, fld_Sec119Credit, 0) X(AL, fld_B4MinAmt, 0) X(AL, fld_MinAmt, 0)          \
    /* Part 2: basic federal tax */                                                                           \
    X(A, fld_60, 60) X(A, fld_35000_2, 0) X(A, fld_40425, 40425) X(AL, fld_64, 64)                            \
    X(AL, fld_TaxB4MTCarryOver, 0) X(A, fld_MTCarryOver, 0) X(AL, fld_BasicFedTax, 0)                         \
    /* Part 3: regular net federal tax */                                                                     \
    X(AL, fld_BasicFedTax_1, 0) X(AL, fld_NonResiSurtax, 0) X(AL, fld_FromT2203, 0) X(A, fld_part3_4, 0)      \
    X(AL, fld_RecaptureInvTaxCredit, 0) X(AL, fld_69, 69) X(AL, fld_FedFrgnTC, 0)                             \
    X(AL, fld_fed_loggingcredit, 0) X(AL, fld_72, 72) X(AL, fld_FedTaxPayable, 0) X(A, fld_FedPolTC, 0)       \
    X(A, fld_ITCFromT2038, 0) X(A, fld_41400, 41400) X(AL, fld_B4RegFedTaxPayable, 0)                         \
    X(AL, fld_RegFedTaxPayable, 0)                                                                            \
    /* Part 4: special foreign tax credit */                                                                  \
    X(A, fld_79, 79) X(A, fld_80, 80) X(A, fld_67940, 67940) X(AL, fld_81, 81) X(AL, fld_83, 83)              \
    X(A, fld_84_a, 0) X(AL, fld_84, 84) X(A, fld_85, 85) X(AL, fld_86, 86) X(AL, fld_87, 87)                  \
    X(AL, fld_SpclFrgnTC, 0)                                                                                  \
    /* Part 5: whether the minimum tax applies */                                                             \
    X(AL, fld_MinAmt_1, 0) X(AL, fld_SpclFrgnTC_1, 0) X(AL, fld_NetMinTaxPayable, 0)                          \
    X(AL, fld_RegFedTaxPayable_1, 0) X(AL, fld_93, 93) X(AL, fld_94, 94) X(AL, fld_part5_AfSurTax, 0)         \
    X(AL, fld_part5_8, 0) X(AL, fld_part5_9, 0) X(AL, fld_part5_10, 0) X(A, fld_part5_10_1, 0)                \
    X(AL, fld_95, 95)                                                                                         \
    /* Part 6: federal tax under the minimum tax */                                                           \
    X(AL, fld_96, 96) X(A, fld_Line20T1206, 0) X(AL, fld_98, 98) X(A, fld_99, 99) X(AL, fld_100, 100)         \
    X(A, fld_Line20T1206_1, 0) X(AL, fld_102, 102) X(AL, fld_103, 103) X(A, fld_part6_9, 0)                   \
    X(A, fld_part6_10, 0) X(AL, fld_part6_11, 0) X(AL, fld_part6_12, 0) X(A, fld_Line24T1206, 0)              \
    X(AF, fld_67930, 67930)                                                                                   \
    /* Part 7: additional taxes for the carryover */                                                          \
    X(AL, fld_MinAmt_2, 0) X(AL, fld_BasicFedTax_2, 0) X(AL, fld_part7_RecapITC, 0) X(AL, fld_part7_4, 0)     \
    X(AL, fld_part7_LoggingTC, 0) X(AL, fld_F41600, 0) X(AL, fld_part7_7, 0) X(AL, fld_part7_8, 0)            \
    X(AL, fld_part7_9, 0) X(AL, fld_part7_10, 0) X(AL, fld_part7_AfFTC, 0) X(A, fld_taxForSpecialFTC, 0)      \
    X(A, fld_115, 115) X(A, fld_taxAllForeign, 0) X(AL, fld_116, 116) X(AL, fld_CarryOverAdd, 0)              \
    /* Part 8: carryover applied and carried forward */                                                       \
    X(A, fld_CarryOverLastY, 0) X(AL, fld_119, 119) X(AL, fld_part8_3, 0) X(AL, fld_part8_4, 0)               \
    X(AL, fld_FedTaxT1206_1, 0) X(AL, fld_part8_6, 0) X(AL, fld_part8_7, 0) X(AL, fld_part8_8, 0)             \
    X(AL, fld_121, 121) X(AL, fld_122, 122) X(AL, fld_MaxCarryOver, 0)                                        \
    X(B, fld_ws_overwrite_CarryOverApplied, 0) X(A, fld_CarryOverApplied, 0) X(AL, fld_125, 125)              \
    X(A, fld_126, 126) X(AL, fld_127, 127) X(A, fld_128, 128) X(AL, fld_CarryOverNextY, 0)                    \
    /* Part 9: resource property and flow-through shares */                                                   \
    X(A, fld_12, 12) X(A, fld_IncGas, 0) X(A, fld_IncFrgnRes, 0) X(A, fld_IncCls43, 0) X(AL, fld_15, 15)      \
    X(AL, fld_67860, 67860)                                                                                   \
    /* the amounts filed for codes 67820 to 67860 */                                                          \
    X(AF, fld_t1con_6782, 67820) X(AF, fld_t1con_6783, 67830) X(AF, fld_t1con_6784, 67840)                    \
    X(AF, fld_t1con_6786, 67860)

// T691, alternative minimum tax. The calculation runs in three stages with the
// driver's fills between them (CalculateToLine65andMinitaxCarryOverAndLine102,
// CalculateToLine95, CalculateToEnd); the provinces read getProvAMTAmount and
// line 95.
class NATIONFORMS_EXPORT TaxData_T691New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T691New();
    void getPageTabs(PageTabs& tabs) override;
    // The figures the pages' captions and tooltips state (PageFigures.h).
    static void fillFigures(QWidget* page);
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Part 9 (line 6).
    void calcF67860();
    // Part 1, Part 2, Part 8 lines 2 to 12 and Part 6 lines 1 to 7.
    long CalculateToLine65andMinitaxCarryOverAndLine102();
    // Parts 3, 4 and 5.
    long CalculateToLine95();
    // Part 6 lines 8 to 14, Part 7, Part 8 lines 13 to 17 and the filed supporting amounts.
    long CalculateToEnd();
    // The base of the provinces' additional tax: Part 7 line 1 minus line 2, not below 0.
    double getProvAMTAmount() const;
    // Whether the minimum tax applies (Part 5 line 11 not zero).
    bool minimumTaxApplies() const;

    QL_T691_FIELDS(QL_DECLARE_FIELD)
    // Kept in the record; nothing reads or writes it.
    CStringField fld_t1con_6790{67900, "", 10, kFirstFileVersion};

    // Amounts of the return the driver copies in before each calculation (not stored).
    double t1F12200 = 0.0;           // line 12200
    double t1F22100 = 0.0;           // line 22100
    double t1F23200 = 0.0;           // line 23200
    double sch3CapGainAmount = 0.0;  // Schedule 3 lines 19699 + 19700
    // Set by the driver for a person without a province of residence (a
    // non-resident or deemed resident): the surtax lines are not worked out here.
    bool m_surtaxNotWorkedOut = false;
};
