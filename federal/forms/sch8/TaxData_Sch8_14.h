#pragma once
#include "Nationforms.h"
#include "FederalFigures.h"
#include "TaxDataForm.h"

// Schedule 8: CPP contributions and overpayment of a person who lives outside
// Quebec (box A and lines B to E, Part 3 on employment income with 3a or 3b,
// Part 4 on self-employment earnings alone, Part 5 on both). The driver sets
// the plain members and stores lines 1, 8 and 14 before each calculation and
// takes lines 30800, 44800, 22200, 22215, 31000 and 42100 from it.
class NATIONFORMS_EXPORT TaxData_Sch8_14 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch8_14();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Box A, lines B to E and the months of self-employment contributions from
    // the members and the Part 1 answers; resets answers that do not apply.
    long mockCPPQPPMonthIfNeeded();
    // Parts 3, 4 and 5.
    long Calculate01();
    // Part 3 lines 2 to 26, then Part 3a or 3b; Part 5 line 1 as this pass
    // gives it feeds the first-retirement-year exemption.
    void calculatePart3(double part5Line1);
    // The person has T4 contributions or pensionable earnings: Part 3 or 5, not 4.
    bool doWeUsePart3or5() const;
    bool doUsePart5WithSelfInc() const;
    bool isF372Allowed() const;
    bool isF374Allowed() const;
    // 1 when less was deducted from pay than required (line 13 above line 8), else 0.
    double getEmpUnderDeduction() const;
    void getCPPRelatedAmounts(double& line30800, double& line44800, double& line22200,
                              double& line22215, double& line31000, double& line42100) const;
    // This pass's self-employment and other earnings, prorated by the months of
    // contribution (in full for a person who died in the year).
    double selfEmploymentEarnings() const;

    // Answers of fld_iCPT30Filed and fld_iSch8Filed.
    enum { kCpt30Stopped = 0, kCpt30Revoked = 1, kCpt30None = 2, kCpt30StoppedBefore = 3 };
    enum { kNoElection = 0, kElectionInEffect = 1 };

    // Part 1: the CPT30 answer and the self-employment election
    CIntField fld_iCPT30Filed{-1, 0};  // CPT30 question
    CNumberField fld_CPT30_Month{0.0, 0};  // CPT30 question
    CNumberField fld_CPT30_Month2{0.0, 0};  // CPT30 question
    CIntField fld_iSch8Filed{-1, 0};  // Part 1
    CNumberField fld_372{true, 0.0, 50372, false, 0, 1, 65536};  // 50372
    CNumberField fld_374{true, 0.0, 50374, false, 0, 1, 65536};  // 50374

    // Part 2: months and the year's maxima
    CBoolField fld_bCPT16E{0, 0};  // Part 2
    CBoolField fld_overwrite_A{0, 0};  // Part 2
    CNumberField fld_A{0.0, 0};  // box A
    CFloatField fld_YAMPE{false, 0.0, 0, true, 0, 0, 65536};  // line B
    CFloatField fld_YMPE{false, 0.0, 0, true, 0, 0, 65536};  // line C
    CFloatField fld_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line D
    CFloatField fld_Max2ndAdnCntr{false, 0.0, 0, true, 0, 0, 65536};  // line E

    // Part 3: employment income
    CFloatField fld_50339{false, 0.0, 50339, true, 0, 1, 65536};  // line 1 (50339)
    CFloatField fld_EmpPensionInc{false, 0.0, 0, true, 0, 0, 65536};  // line 2
    CFloatField fld_RegMaxCppInc{false, 0.0, 0, true, 0, 0, 65536};  // line 3
    CFloatField fld_2ndCPPInc{false, 0.0, 0, true, 0, 0, 65536};  // line 4
    CFloatField fld_1stCPPInc{false, 0.0, 0, true, 0, 0, 65536};  // line 5
    CFloatField fld_BasicExmp{false, 0.0, 0, true, 0, 0, 65536};  // line 6
    CFloatField fld_NetCPPInc{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_50340{false, 0.0, 50340, true, 0, 0, 65536};  // line 8 (50340)
    CFloatField fld_ws_50340_2dprint{true, 0.0, 50340, false, 0, 3, 65536};  // 50340 as the 2D barcode prints it
    CFloatField fld_BaseCPPPaid_a{false, 0.0, 0, true, 0, 0, 65536};  // line 9 (the amount it multiplies)
    CFloatField fld_BaseCPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_EnhCPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 10
    CFloatField fld_BaseCPPPayable_a{false, 0.0, 0, true, 0, 0, 65536};  // line 11 (the amount it multiplies)
    CFloatField fld_BaseCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_EnhCPPPayable_a{false, 0.0, 0, true, 0, 0, 65536};  // line 12 (the amount it multiplies)
    CFloatField fld_EnhCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_1stCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_50341{false, 0.0, 50341, true, 0, 0, 65536};  // line 14 (50341)
    CFloatField fld_ws_50341_2dprint{true, 0.0, 50341, false, 0, 3, 65536};  // 50341 as the 2D barcode prints it
    CFloatField fld_2ndCPPPayable_a{false, 0.0, 0, true, 0, 0, 65536};  // line 15 (the amount it multiplies)
    CFloatField fld_2ndCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 15
    CFloatField fld_part3_from9{0.0, 0};  // line 16
    CFloatField fld_part3_from11{0.0, 0};  // line 17
    CFloatField fld_part3_BaseExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 18
    CFloatField fld_part3_from10{0.0, 0};  // line 19
    CFloatField fld_part3_from12{0.0, 0};  // line 20
    CFloatField fld_part3_EnhExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 21
    CFloatField fld_part3_1stExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 22
    CFloatField fld_part3_from14{0.0, 0};  // line 23
    CFloatField fld_part3_from15{0.0, 0};  // line 24
    CFloatField fld_part3_2ndExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 25
    CFloatField fld_part3_ExtraPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 26

    // Part 3a (line 26 positive) and Part 3b
    CFloatField fld_part3a_F30800{false, 0.0, 0, true, 0, 0, 65536};  // line 27
    CFloatField fld_part3a_from20{false, 0.0, 0, true, 0, 0, 65536};  // line 28
    CFloatField fld_part3a_from24{false, 0.0, 0, true, 0, 0, 65536};  // line 29
    CFloatField fld_part3a_F22215{false, 0.0, 0, true, 0, 0, 65536};  // line 30
    CFloatField fld_part3a_ovrpmt{false, 0.0, 0, true, 0, 0, 65536};  // line 31
    CFloatField fld_part3b_line32{false, 0.0, 0, true, 0, 0, 65536};  // line 32
    CFloatField fld_part3b_line33{false, 0.0, 0, true, 0, 0, 65536};  // line 33
    CFloatField fld_part3b_line34{false, 0.0, 0, true, 0, 0, 65536};  // line 34
    CFloatField fld_part3b_line35{false, 0.0, 0, true, 0, 0, 65536};  // line 35
    CFloatField fld_part3b_line36{false, 0.0, 0, true, 0, 0, 65536};  // line 36
    CFloatField fld_part3b_line37{false, 0.0, 0, true, 0, 0, 65536};  // line 37
    CFloatField fld_part3b_F30800{false, 0.0, 0, true, 0, 0, 65536};  // line 38
    CFloatField fld_part3b_line39{false, 0.0, 0, true, 0, 0, 65536};  // line 39
    CFloatField fld_part3b_line40{false, 0.0, 0, true, 0, 0, 65536};  // line 40
    CFloatField fld_part3b_line41{false, 0.0, 0, true, 0, 0, 65536};  // line 41
    CFloatField fld_part3b_line42{false, 0.0, 0, true, 0, 0, 65536};  // line 42
    CFloatField fld_part3b_line43{false, 0.0, 0, true, 0, 0, 65536};  // line 43
    CFloatField fld_part3b_line44{false, 0.0, 0, true, 0, 0, 65536};  // line 44
    CFloatField fld_part3b_line45{false, 0.0, 0, true, 0, 0, 65536};  // line 45
    CFloatField fld_part3b_line46{false, 0.0, 0, true, 0, 0, 65536};  // line 46
    CFloatField fld_part3b_line47{false, 0.0, 0, true, 0, 0, 65536};  // line 47
    CFloatField fld_part3b_line48{false, 0.0, 0, true, 0, 0, 65536};  // line 48
    CFloatField fld_part3b_line49{false, 0.0, 0, true, 0, 0, 65536};  // line 49
    CFloatField fld_part3b_F22215{false, 0.0, 0, true, 0, 0, 65536};  // line 50

    // A T4 slip carries employment code 11, 12 or 13 (stored by the driver)
    CBoolField fld_HasPlacementAgencyIncome{0, 0};

    // Part 4: self-employment and other earnings only
    CFloatField fld_Part4_PensionSelfInc{0.0, 50371};  // line 1 (50371)
    CFloatField fld_Part4_50373{true, 0.0, 50373, false, 0, 1, 65536};  // line 2 (50373)
    CFloatField fld_Part4_3{false, 0.0, 0, true, 0, 0, 65536};  // line 3
    CFloatField fld_Part4_4{false, 0.0, 0, true, 0, 0, 65536};  // line 4
    CFloatField fld_Part4_YMPE{false, 0.0, 0, true, 0, 0, 65536};  // line 5
    CFloatField fld_Part4_2ndCPPCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 6
    CFloatField fld_Part4_7{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_Part4_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line 8
    CFloatField fld_Part4_1stCPPCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_Part4_BaseCPPPayble_a{false, 0.0, 0, true, 0, 0, 65536};  // line 10 (the amount it multiplies)
    CFloatField fld_Part4_BaseCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 10
    CFloatField fld_Part4_EnhCPPPayble_a{false, 0.0, 0, true, 0, 0, 65536};  // line 11 (the amount it multiplies)
    CFloatField fld_Part4_EnhCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_Part4_2ndCPPPayble_a{false, 0.0, 0, true, 0, 0, 65536};  // line 12 (the amount it multiplies)
    CFloatField fld_Part4_2ndCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_Part4_AdnCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_Part4_F42100{false, 0.0, 0, true, 0, 0, 65536};  // line 14
    CFloatField fld_Part4_From10{false, 0.0, 0, true, 0, 0, 65536};  // line 15 (the amount it halves)
    CFloatField fld_Part4_F31000{false, 0.0, 0, true, 0, 0, 65536};  // line 15
    CFloatField fld_Part4_From13{false, 0.0, 0, true, 0, 0, 65536};  // line 16
    CFloatField fld_Part4_F22200{false, 0.0, 0, true, 0, 0, 65536};  // line 17

    // Part 5: self-employment and other earnings with employment income
    CFloatField fld_PensionSelfInc{0.0, 50371};  // line 1 (50371)
    CFloatField fld_Part5_50373{true, 0.0, 50373, false, 0, 1, 65536};  // line 2 (50373)
    CFloatField fld_Part5_50399{true, 0.0, 50399, false, 0, 1, 65536};  // line 3 (50399)
    CFloatField fld_Part5_4{false, 0.0, 0, true, 0, 0, 65536};  // line 4
    CFloatField fld_Part5_from8Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 5
    CFloatField fld_Part5_line6{false, 0.0, 0, true, 0, 0, 65536};  // line 6
    CFloatField fld_Part5_line7{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_Part5_line8{false, 0.0, 0, true, 0, 0, 65536};  // line 8
    CFloatField fld_Part5_line9{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_Part5_line10{false, 0.0, 0, true, 0, 0, 65536};  // line 10
    CFloatField fld_Part5_from10{0.0, 0};  // line 11 (the amount it multiplies)
    CFloatField fld_Part5_line11{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_Part5_from14Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_Part5_line13{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_Part5_line14{false, 0.0, 0, true, 0, 0, 65536};  // line 14
    CFloatField fld_Part5_line15{false, 0.0, 0, true, 0, 0, 65536};  // line 15
    CFloatField fld_Part5_line16{false, 0.0, 0, true, 0, 0, 65536};  // line 16
    CFloatField fld_Part5_line17{false, 0.0, 0, true, 0, 0, 65536};  // line 17
    CFloatField fld_Part5_from17{0.0, 0};  // line 18 (the amount it divides)
    CFloatField fld_Part5_line18{false, 0.0, 0, true, 0, 0, 65536};  // line 18
    CFloatField fld_Part5_line19{false, 0.0, 0, true, 0, 0, 65536};  // line 19
    CFloatField fld_Part5_from2Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 20
    CFloatField fld_Part5_line21{false, 0.0, 0, true, 0, 0, 65536};  // line 21
    CFloatField fld_Part5_YMPE{false, 0.0, 0, true, 0, 0, 65536};  // line 22
    CFloatField fld_Part5_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line 23
    CFloatField fld_Part5_1stCPPInc{false, 0.0, 0, true, 0, 0, 65536};  // line 24
    CFloatField fld_Part5_1stCPPIncCovered{false, 0.0, 0, true, 0, 0, 65536};  // line 25
    CFloatField fld_Part5_1stCPPIncNotCovered{false, 0.0, 0, true, 0, 0, 65536};  // line 26
    CFloatField fld_Part5_line27{false, 0.0, 0, true, 0, 0, 65536};  // line 27
    CFloatField fld_Part5_from23{false, 0.0, 0, true, 0, 0, 65536};  // line 28
    CFloatField fld_Part5_from1Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 29
    CFloatField fld_Part5_line30{false, 0.0, 0, true, 0, 0, 65536};  // line 30
    CFloatField fld_Part5_TotalSelfInc{false, 0.0, 0, true, 0, 0, 65536};  // line 31
    CFloatField fld_Part5_from24{false, 0.0, 0, true, 0, 0, 65536};  // line 32
    CFloatField fld_Part5_line33{false, 0.0, 0, true, 0, 0, 65536};  // line 33
    CFloatField fld_Part5_line34{false, 0.0, 0, true, 0, 0, 65536};  // line 34
    CFloatField fld_ErnSubj1stCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 35
    CFloatField fld_Part5_2ndMaxAdnCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 36
    CFloatField fld_Part5_from18{false, 0.0, 0, true, 0, 0, 65536};  // line 37
    CFloatField fld_Part5_line38{false, 0.0, 0, true, 0, 0, 65536};  // line 38
    CFloatField fld_Part5_TotalSelfInc2{false, 0.0, 0, true, 0, 0, 65536};  // line 39
    CFloatField fld_Part5_from30{false, 0.0, 0, true, 0, 0, 65536};  // line 40
    CFloatField fld_Part5_line41{false, 0.0, 0, true, 0, 0, 65536};  // line 41
    CFloatField fld_Part5_from35{false, 0.0, 0, true, 0, 0, 65536};  // line 42
    CFloatField fld_Part5_line43{false, 0.0, 0, true, 0, 0, 65536};  // line 43
    CFloatField fld_ErnSubj2ndCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 44
    CFloatField fld_Part5_BaseCPPPayble_a{false, 0.0, 0, true, 0, 0, 65536};  // line 45 (the amount it multiplies)
    CFloatField fld_Part5_BaseCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 45
    CFloatField fld_Part5_EnhCPPPayble_a{false, 0.0, 0, true, 0, 0, 65536};  // line 46 (the amount it multiplies)
    CFloatField fld_Part5_EnhCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 46
    CFloatField fld_Part5_2ndCPPPayble_a{false, 0.0, 0, true, 0, 0, 65536};  // line 47 (the amount it multiplies)
    CFloatField fld_Part5_2ndCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 47
    CFloatField fld_Part5_AdnCPPPayble{false, 0.0, 0, true, 0, 0, 65536};  // line 48
    CFloatField fld_Part5_53{false, 0.0, 0, true, 0, 0, 65536};  // line 49
    CFloatField fld_Part5_ExtraPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 50 (the amount it doubles)
    CFloatField fld_Part5_54{false, 0.0, 0, true, 0, 0, 65536};  // line 50
    CFloatField fld_Part5_F42100{false, 0.0, 0, true, 0, 0, 65536};  // line 51
    CFloatField fld_Part5_44800_a{false, 0.0, 0, true, 0, 0, 65536};  // line 52
    CFloatField fld_Part5_44800{false, 0.0, 0, true, 0, 0, 65536};  // line 52
    CFloatField fld_Part5_BasePaid{false, 0.0, 0, true, 0, 0, 65536};  // line 53
    CFloatField fld_Part5_BasePayable{false, 0.0, 0, true, 0, 0, 65536};  // line 54
    CFloatField fld_Part5_BaseExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 55
    CFloatField fld_Part5_line56{false, 0.0, 0, true, 0, 0, 65536};  // line 56
    CFloatField fld_Part5_line57{false, 0.0, 0, true, 0, 0, 65536};  // line 57
    CFloatField fld_Part5_line58{false, 0.0, 0, true, 0, 0, 65536};  // line 58
    CFloatField fld_Part5_line59{false, 0.0, 0, true, 0, 0, 65536};  // line 59
    CFloatField fld_Part5_line60{false, 0.0, 0, true, 0, 0, 65536};  // line 60
    CFloatField fld_Part5_line61{false, 0.0, 0, true, 0, 0, 65536};  // line 61
    CFloatField fld_Part5_30800{false, 0.0, 0, true, 0, 0, 65536};  // line 62
    CFloatField fld_Part5_EnhPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 63
    CFloatField fld_Part5_EnhPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 64
    CFloatField fld_Part5_EnhExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 65
    CFloatField fld_Part5_line66{false, 0.0, 0, true, 0, 0, 65536};  // line 66
    CFloatField fld_Part5_line67{false, 0.0, 0, true, 0, 0, 65536};  // line 67
    CFloatField fld_Part5_line68{false, 0.0, 0, true, 0, 0, 65536};  // line 68
    CFloatField fld_Part5_line69{false, 0.0, 0, true, 0, 0, 65536};  // line 69
    CFloatField fld_Part5_line70{false, 0.0, 0, true, 0, 0, 65536};  // line 70
    CFloatField fld_Part5_line71{false, 0.0, 0, true, 0, 0, 65536};  // line 71
    CFloatField fld_Part5_line72{false, 0.0, 0, true, 0, 0, 65536};  // line 72
    CFloatField fld_Part5_2ndPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 73
    CFloatField fld_Part5_2ndPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 74
    CFloatField fld_Part5_2ndExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 75
    CFloatField fld_Part5_line76{false, 0.0, 0, true, 0, 0, 65536};  // line 76
    CFloatField fld_Part5_line77{false, 0.0, 0, true, 0, 0, 65536};  // line 77
    CFloatField fld_Part5_line78{false, 0.0, 0, true, 0, 0, 65536};  // line 78
    CFloatField fld_Part5_line79{false, 0.0, 0, true, 0, 0, 65536};  // line 79
    CFloatField fld_Part5_line80{false, 0.0, 0, true, 0, 0, 65536};  // line 80
    CFloatField fld_Part5_F22215{false, 0.0, 0, true, 0, 0, 65536};  // line 81
    CFloatField fld_Part5_from45{false, 0.0, 0, true, 0, 0, 65536};  // line 82 (the amount it halves)
    CFloatField fld_Part5_31000{false, 0.0, 0, true, 0, 0, 65536};  // line 82
    CFloatField fld_Part5_from46{false, 0.0, 0, true, 0, 0, 65536};  // line 83 (the amount it halves)
    CFloatField fld_Part5_79{false, 0.0, 0, true, 0, 0, 65536};  // line 83
    CFloatField fld_Part5_80{false, 0.0, 0, true, 0, 0, 65536};  // line 84
    CFloatField fld_Part5_26Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 85
    CFloatField fld_Part5_82{false, 0.0, 0, true, 0, 0, 65536};  // line 86
    CFloatField fld_Part5_83a{false, 0.0, 0, true, 0, 0, 65536};  // line 87
    CFloatField fld_Part5_83{false, 0.0, 0, true, 0, 0, 65536};  // line 87
    CFloatField fld_Part5_from83{false, 0.0, 0, true, 0, 0, 65536};  // line 88
    CFloatField fld_Part5_85{false, 0.0, 0, true, 0, 0, 65536};  // line 89
    CFloatField fld_Part5_86{false, 0.0, 0, true, 0, 0, 65536};  // line 90
    CFloatField fld_Part5_87{false, 0.0, 0, true, 0, 0, 65536};  // line 91
    CFloatField fld_Part5_88{false, 0.0, 0, true, 0, 0, 65536};  // line 92
    CFloatField fld_Part5_89{false, 0.0, 0, true, 0, 0, 65536};  // line 93
    CFloatField fld_Part5_90{false, 0.0, 0, true, 0, 0, 65536};  // line 94
    CFloatField fld_Part5_91{false, 0.0, 0, true, 0, 0, 65536};  // line 95
    CFloatField fld_Part5_92{false, 0.0, 0, true, 0, 0, 65536};  // line 96
    CFloatField fld_Part5_93a{false, 0.0, 0, true, 0, 0, 65536};  // line 97 (the amount it halves)
    CFloatField fld_Part5_93{false, 0.0, 0, true, 0, 0, 65536};  // line 97
    CFloatField fld_Part5_94{false, 0.0, 0, true, 0, 0, 65536};  // line 98
    CFloatField fld_Part5_95{false, 0.0, 0, true, 0, 0, 65536};  // line 99
    CFloatField fld_Part5_96{false, 0.0, 0, true, 0, 0, 65536};  // line 100
    CFloatField fld_Part5_22200{false, 0.0, 0, true, 0, 0, 65536};  // line 101


    // ---- set by the driver before each calculation, never stored ----
    bool bDeceased = false;
    double dSelfEmpEarnings = 0.0;      // full-year, from lines 13500 to 14300
    double dOtherEarnings = 0.0;
    double dCPT20Line50373 = 0.0;
    double dCPT20Line50399 = 0.0;
    bool bT4CPPExempt = false;
    bool bHasEmploymentIncome = false;  // line 10100
    int iCPPMonths = 12;                // before the CPT30 answers reduce it
    bool bCPT30AnswerNeeded = false;
    bool bF372Allowed = false;
    bool bF374Allowed = false;
    // Months of the year after the person turned 70 or died.
    int iMonthsAfter70OrDeath = 0;
    // A first-year CPP retirement benefit, and what the exemption of that year needs.
    bool bFirstYearRetirement = false;
    int iMonthsBeforeRetirement = 0;
    int iDisabilityMonths = 0;
    double dT4EmploymentIncome = 0.0;
    double dFullYearYMPE = FederalFigures::CppEi::kYmpe;
    // Set by mockCPPQPPMonthIfNeeded: months of contributions on self-employment earnings.
    int iSelfEmpMonths = 12;

private:
    void calculatePart4();
    void calculatePart5();
    double firstRetirementYearExemption(double part5Line1) const;
};
