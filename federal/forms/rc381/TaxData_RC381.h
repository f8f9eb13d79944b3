#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// RC381: CPP and QPP contributions of a person whose T4 slips carry Quebec
// employment (QPP), with or without CPP employment beside it. Part 2 prorates
// the year's maxima by the months under each plan, Part 3 splits the T4
// pensionable earnings between the plans and compares what was deducted with
// what was required (3a overpaid, 3b not), Part 4 adds the contributions on
// self-employment and other earnings of a resident outside Quebec. The driver
// sets the plain members and stores lines 1, 2, 19, 25, 39 and 45.
class NATIONFORMS_EXPORT TaxData_RC381 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC381();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Lines A to J and the months of self-employment contributions; resets
    // answers that do not apply.
    long mockCPPQPPMonthIfNeeded();
    // Parts 3, 3a or 3b, and 4.
    long Calculate01();
    // Line 69 positive: more was deducted than both plans required.
    bool usePart3aOtherwisePart3b() const;
    // Neither line 61 nor line 70 of Part 4 is positive: the T1 takes Part 3a or 3b.
    bool usePart3OtherwisePart4() const;
    // The shortfall of the employment contributions (minus line 69), 0 when overpaid.
    double getUnderDeduction() const;
    bool isF372Allowed() const;
    bool isF374Allowed() const;
    void getCPPRelatedAmounts(double& line30800, double& line44800, double& line22200,
                              double& line22215, double& line31000, double& line42100) const;

    // Answers of fld_iCPT30Filed and fld_iSch8Filed.
    enum { kCpt30Stopped = 0, kCpt30Revoked = 1, kCpt30None = 2, kCpt30StoppedBefore = 3 };
    enum { kNoElection = 0, kElectionInEffect = 1 };

    // Part 1: the CPT30 answer and the self-employment election
    CIntField fld_iCPT30Filed{-1, 0};
    CNumberField fld_CPT30_Month{0.0, 0};  // CPT30 stop: effective month
    CNumberField fld_CPT30_Month2{0.0, 0};  // CPT30 revocation: effective month
    CIntField fld_iSch8Filed{-1, 0};
    CNumberField fld_372{true, 0.0, 50372, false, 0, 1, 65536};  // box 50372: month of the election to stop
    CNumberField fld_374{true, 0.0, 50374, false, 0, 1, 65536};  // box 50374: month of the revocation

    // Part 2: months under the CPP (A) and the QPP (B), and the maxima of those months
    CBoolField fld_overwrite_A{0, 0};  // line A "overwrite" flag
    CNumberField fld_A{0.0, 0};  // line A
    CBoolField fld_overwrite_B{0, 0};  // line B "overwrite" flag
    CNumberField fld_B{0.0, 0};  // line B
    CFloatField fld_YAMPE{false, 0.0, 0, true, 0, 0, 65536};  // line C
    CFloatField fld_YMPE{false, 0.0, 0, true, 0, 0, 65536};  // line D
    CFloatField fld_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line E
    CFloatField fld_Max2ndAdnCntr{false, 0.0, 0, true, 0, 0, 65536};  // line F
    CFloatField fld_YAMPE_QPP{false, 0.0, 0, true, 0, 0, 65536};  // line G
    CFloatField fld_YMPE_QPP{false, 0.0, 0, true, 0, 0, 65536};  // line H
    CFloatField fld_BasicExemption_QPP{false, 0.0, 0, true, 0, 0, 65536};  // line I
    CFloatField fld_Max2ndAdnCntr_QPP{false, 0.0, 0, true, 0, 0, 65536};  // line J

    // Part 3, CPP: lines 1 to 26
    CFloatField fld_50339{false, 0.0, 50339, true, 0, 1, 65536};  // line 1
    CFloatField fld_50329{false, 0.0, 50329, true, 0, 1, 65536};  // line 2
    CFloatField fld_TotalPensionInc{false, 0.0, 0, true, 0, 0, 65536};  // line 3
    CFloatField fld_50339_1{false, 0.0, 0, true, 0, 0, 65536};  // line 4
    CFloatField fld_TotalPensionInc_1{false, 0.0, 0, true, 0, 0, 65536};  // line 5
    CNumberField fld_CPPRate{false, 0.0, 0, true, 0, 0, 65536};  // line 6
    CFloatField fld_CPPPart_YAMPE{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_CPPPart_YMPE{false, 0.0, 0, true, 0, 0, 65536};  // line 8
    CFloatField fld_CPPPart_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_CPPPart_Max2ndAdnCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 10
    CFloatField fld_IncSubjCPP{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_IncSubjCPP_1{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_CPPPart_YMPE_1{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_IncCouldSubjCPP2ndCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 14
    CFloatField fld_IncSubjCPP2ndCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 15
    CFloatField fld_IncCouldSubj1stCPP{false, 0.0, 0, true, 0, 0, 65536};  // line 16
    CFloatField fld_CPPIncExmp{false, 0.0, 0, true, 0, 0, 65536};  // line 17
    CFloatField fld_NetCPPInc{false, 0.0, 0, true, 0, 0, 65536};  // line 18
    CFloatField fld_Part3_CPPPaid{false, 0.0, 50340, true, 0, 3, 65536};  // line 19
    CFloatField fld_Part3_CPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 20 factor (amount of line 19)
    CFloatField fld_Part3_BaseCPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 20
    CFloatField fld_EnhCPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 21
    CFloatField fld_NetCPPInc_1{false, 0.0, 0, true, 0, 0, 65536};  // line 22 factor (amount of line 18)
    CFloatField fld_BaseCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 22
    CFloatField fld_NetCPPInc_2{false, 0.0, 0, true, 0, 0, 65536};  // line 23 factor (amount of line 18)
    CFloatField fld_EnhCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 23
    CFloatField fld_1stCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 24
    CFloatField fld_50341{false, 0.0, 50341, true, 0, 3, 65536};  // line 25
    CFloatField fld_IncSubjCPP2ndCntr_1{false, 0.0, 0, true, 0, 0, 65536};  // line 26 factor (amount of line 15)
    CFloatField fld_2ndCPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 26

    // Part 3, QPP: lines 27 to 46
    CFloatField fld_QPPPart_YAMPE{false, 0.0, 0, true, 0, 0, 65536};  // line 27
    CFloatField fld_QPPPart_YMPE{false, 0.0, 0, true, 0, 0, 65536};  // line 28
    CFloatField fld_QPPPart_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line 29
    CFloatField fld_QPPPart_Max2ndAdnCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 30
    CFloatField fld_IncSubjQPP{false, 0.0, 0, true, 0, 0, 65536};  // line 31
    CFloatField fld_IncSubjQPP_1{false, 0.0, 0, true, 0, 0, 65536};  // line 32
    CFloatField fld_QPPPart_YMPE_1{false, 0.0, 0, true, 0, 0, 65536};  // line 33
    CFloatField fld_IncCouldSubjQPP2ndCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 34
    CFloatField fld_IncSubjQPP2ndCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 35
    CFloatField fld_IncCouldSubj1stQPP{false, 0.0, 0, true, 0, 0, 65536};  // line 36
    CFloatField fld_QPPIncExmp{false, 0.0, 0, true, 0, 0, 65536};  // line 37
    CFloatField fld_NetQPPInc{false, 0.0, 0, true, 0, 0, 65536};  // line 38
    CFloatField fld_QPPPaid{false, 0.0, 50330, true, 0, 3, 65536};  // line 39
    CFloatField fld_QPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 40 factor (amount of line 39)
    CFloatField fld_BaseQPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 40
    CFloatField fld_EnhQPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 41
    CFloatField fld_NetQPPInc_1{false, 0.0, 0, true, 0, 0, 65536};  // line 42 factor (amount of line 38)
    CFloatField fld_BaseQPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 42
    CFloatField fld_NetQPPInc_2{false, 0.0, 0, true, 0, 0, 65536};  // line 43 factor (amount of line 38)
    CFloatField fld_EnhQPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 43
    CFloatField fld_1stQPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 44
    CFloatField fld_50331{false, 0.0, 50331, true, 0, 3, 65536};  // line 45
    CFloatField fld_IncSubjQPP2ndCntr_1{false, 0.0, 0, true, 0, 0, 65536};  // line 46 factor (amount of line 35)
    CFloatField fld_2ndQPPPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 46

    // Part 3, both plans: lines 47 to 69
    CFloatField fld_BaseCPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 47
    CFloatField fld_BaseQPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 48
    CFloatField fld_TotalBasePaid{false, 0.0, 0, true, 0, 0, 65536};  // line 49
    CFloatField fld_BaseCPPPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 50
    CFloatField fld_BaseQPPPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 51
    CFloatField fld_TotalBasePayable{false, 0.0, 0, true, 0, 0, 65536};  // line 52
    CFloatField fld_ExtraBasePaid{false, 0.0, 0, true, 0, 0, 65536};  // line 53
    CFloatField fld_EnhCPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 54
    CFloatField fld_EnhQPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 55
    CFloatField fld_TotalEnhPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 56
    CFloatField fld_EnhCPPPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 57
    CFloatField fld_EnhQPPPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 58
    CFloatField fld_TotalEnhPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 59
    CFloatField fld_ExtraEnhPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 60
    CFloatField fld_Extra1stPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 61
    CFloatField fld_2ndCPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 62
    CFloatField fld_2ndQPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 63
    CFloatField fld_Total2ndPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 64
    CFloatField fld_2ndCPPPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 65
    CFloatField fld_2ndQPPPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 66
    CFloatField fld_Total2ndPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 67
    CFloatField fld_Extra2ndPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 68
    CFloatField fld_EmpPaidExtra{false, 0.0, 0, true, 0, 0, 65536};  // line 69

    // Part 3a (line 69 positive): lines 70 to 74
    CFloatField fld_F30800_Part3a{false, 0.0, 0, true, 0, 0, 65536};  // line 70
    CFloatField fld_From59{false, 0.0, 0, true, 0, 0, 65536};  // line 71
    CFloatField fld_From67{false, 0.0, 0, true, 0, 0, 65536};  // line 72
    CFloatField fld_F22215_Part3a{false, 0.0, 0, true, 0, 0, 65536};  // line 73
    CFloatField fld_F44800_Part3a{false, 0.0, 0, true, 0, 0, 65536};  // line 74

    // Part 3b (line 69 not positive): lines 75 to 98
    CFloatField fld_Part3b_line75{false, 0.0, 0, true, 0, 0, 65536};  // line 75
    CFloatField fld_Part3b_line76{false, 0.0, 0, true, 0, 0, 65536};  // line 76
    CFloatField fld_Part3b_line77{false, 0.0, 0, true, 0, 0, 65536};  // line 77
    CFloatField fld_Part3b_line78{false, 0.0, 0, true, 0, 0, 65536};  // line 78
    CFloatField fld_Part3b_line79{false, 0.0, 0, true, 0, 0, 65536};  // line 79
    CFloatField fld_Part3b_line80{false, 0.0, 0, true, 0, 0, 65536};  // line 80
    CFloatField fld_Part3b_line81{false, 0.0, 0, true, 0, 0, 65536};  // line 81
    CFloatField fld_Part3b_line82{false, 0.0, 0, true, 0, 0, 65536};  // line 82
    CFloatField fld_Part3b_line83{false, 0.0, 0, true, 0, 0, 65536};  // line 83
    CFloatField fld_Part3b_line84{false, 0.0, 0, true, 0, 0, 65536};  // line 84
    CFloatField fld_Part3b_line85{false, 0.0, 0, true, 0, 0, 65536};  // line 85
    CFloatField fld_F30800_Part3b{false, 0.0, 0, true, 0, 0, 65536};  // line 86
    CFloatField fld_Part3b_line87{false, 0.0, 0, true, 0, 0, 65536};  // line 87
    CFloatField fld_From60Negative{false, 0.0, 0, true, 0, 0, 65536};  // line 88
    CFloatField fld_Part3b_line89{false, 0.0, 0, true, 0, 0, 65536};  // line 89
    CFloatField fld_Part3b_line90{false, 0.0, 0, true, 0, 0, 65536};  // line 90
    CFloatField fld_Part3b_line91{false, 0.0, 0, true, 0, 0, 65536};  // line 91
    CFloatField fld_Part3b_line92{false, 0.0, 0, true, 0, 0, 65536};  // line 92
    CFloatField fld_Part3b_line93{false, 0.0, 0, true, 0, 0, 65536};  // line 93
    CFloatField fld_Part3b_line94{false, 0.0, 0, true, 0, 0, 65536};  // line 94
    CFloatField fld_Part3b_line95{false, 0.0, 0, true, 0, 0, 65536};  // line 95
    CFloatField fld_Part3b_line96{false, 0.0, 0, true, 0, 0, 65536};  // line 96
    CFloatField fld_Part3b_line97{false, 0.0, 0, true, 0, 0, 65536};  // line 97
    CFloatField fld_F22215_Part3b{false, 0.0, 0, true, 0, 0, 65536};  // line 98

    // A T4 slip carries employment code 11, 12 or 13 (stored by the driver)
    CBoolField fld_HasPlacementAgencyIncome{0, 0};

    // Part 4: self-employment and other earnings, lines 1 to 28
    CFloatField fld_PensionSelfInc{true, 0.0, 50371, false, 0, 1, 65536};  // line 1
    CFloatField fld_373{true, 0.0, 50373, false, 0, 1, 65536};  // line 2
    CFloatField fld_399{true, 0.0, 50399, false, 0, 1, 65536};  // line 3
    CFloatField fld_Part4_TotalSelfInc{false, 0.0, 0, true, 0, 0, 65536};  // line 4
    CFloatField fld_Part4_1stCPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 5
    CFloatField fld_Part4_line6{false, 0.0, 0, true, 0, 0, 65536};  // line 6
    CFloatField fld_Part4_line7{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_Part4_line8{false, 0.0, 0, true, 0, 0, 65536};  // line 8
    CFloatField fld_Part4_line9{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_Part4_line10{false, 0.0, 0, true, 0, 0, 65536};  // line 10
    CFloatField fld_Part4_line11{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_Part4_line12{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_Part4_line12_1{false, 0.0, 0, true, 0, 0, 65536};  // line 13 factor (amount of line 12)
    CFloatField fld_Part4_line13{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_1stQPPPaid_1{false, 0.0, 0, true, 0, 0, 65536};  // line 14
    CFloatField fld_Part4_line15{false, 0.0, 0, true, 0, 0, 65536};  // line 15
    CFloatField fld_Part4_line16{false, 0.0, 0, true, 0, 0, 65536};  // line 16
    CFloatField fld_Part4_line17{false, 0.0, 0, true, 0, 0, 65536};  // line 17
    CFloatField fld_Part4_line18{false, 0.0, 0, true, 0, 0, 65536};  // line 18
    CFloatField fld_Part4_line19{false, 0.0, 0, true, 0, 0, 65536};  // line 19
    CFloatField fld_Part4_line20{false, 0.0, 0, true, 0, 0, 65536};  // line 20
    CFloatField fld_Part4_line21{false, 0.0, 0, true, 0, 0, 65536};  // line 21
    CFloatField fld_Part4_line22{false, 0.0, 0, true, 0, 0, 65536};  // line 22
    CFloatField fld_Part4_line23{false, 0.0, 0, true, 0, 0, 65536};  // line 23
    CFloatField fld_Part4_line24{false, 0.0, 0, true, 0, 0, 65536};  // line 24
    CFloatField fld_Part4_line25{false, 0.0, 0, true, 0, 0, 65536};  // line 25
    CFloatField fld_Part4_line26{false, 0.0, 0, true, 0, 0, 65536};  // line 26
    CFloatField fld_Part4_Line26_1{false, 0.0, 0, true, 0, 0, 65536};  // line 27 factor (amount of line 26)
    CFloatField fld_Part4_line27{false, 0.0, 0, true, 0, 0, 65536};  // line 27
    CFloatField fld_Part4_PensionIncCalc{false, 0.0, 0, true, 0, 0, 65536};  // line 28

    // Part 4, lines 29 to 52
    CFloatField fld_Part4_2ndCPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 29
    CFloatField fld_Part4_line30{false, 0.0, 0, true, 0, 0, 65536};  // line 30
    CFloatField fld_Part4_line31{false, 0.0, 0, true, 0, 0, 65536};  // line 31
    CFloatField fld_Part4_line32{false, 0.0, 0, true, 0, 0, 65536};  // line 32
    CFloatField fld_Part4_2ndQPPPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 33
    CFloatField fld_Part4_line34{false, 0.0, 0, true, 0, 0, 65536};  // line 34
    CFloatField fld_Part4_line35{false, 0.0, 0, true, 0, 0, 65536};  // line 35
    CFloatField fld_Part4_line36{false, 0.0, 0, true, 0, 0, 65536};  // line 36
    CFloatField fld_Part4_line37{false, 0.0, 0, true, 0, 0, 65536};  // line 37
    CFloatField fld_Part4_line38{false, 0.0, 0, true, 0, 0, 65536};  // line 38
    CFloatField fld_Part4_line39{false, 0.0, 0, true, 0, 0, 65536};  // line 39
    CFloatField fld_Part4_line40{false, 0.0, 0, true, 0, 0, 65536};  // line 40
    CFloatField fld_Part4_line41{false, 0.0, 0, true, 0, 0, 65536};  // line 41
    CFloatField fld_Part4_line41_1{false, 0.0, 0, true, 0, 0, 65536};  // line 42 factor (amount of line 41)
    CFloatField fld_Part4_line42{false, 0.0, 0, true, 0, 0, 65536};  // line 42
    CFloatField fld_Part4_From4{false, 0.0, 0, true, 0, 0, 65536};  // line 43
    CFloatField fld_Part4_11Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 44
    CFloatField fld_Part4_31Part3{false, 0.0, 0, true, 0, 0, 65536};  // line 45
    CFloatField fld_Part4_line46{false, 0.0, 0, true, 0, 0, 65536};  // line 46
    CFloatField fld_Part4_DPart2{false, 0.0, 0, true, 0, 0, 65536};  // line 47
    CFloatField fld_Part4_EPart2{false, 0.0, 0, true, 0, 0, 65536};  // line 48
    CFloatField fld_Part4_MaxCPPIncAllowed{false, 0.0, 0, true, 0, 0, 65536};  // line 49
    CFloatField fld_Part4_PensionIncCalc_2{false, 0.0, 0, true, 0, 0, 65536};  // line 50
    CFloatField fld_Part4_CPPIncRoom{false, 0.0, 0, true, 0, 0, 65536};  // line 51
    CFloatField fld_Part4_SelfIncCovered{false, 0.0, 0, true, 0, 0, 65536};  // line 52

    // Part 4, lines 53 to 78
    CFloatField fld_Part4_SelfIncCovered_1{false, 0.0, 0, true, 0, 0, 65536};  // line 53
    CFloatField fld_Part4_BasicExemption{false, 0.0, 0, true, 0, 0, 65536};  // line 54
    CFloatField fld_Part4_TotalEmpInc{false, 0.0, 0, true, 0, 0, 65536};  // line 55
    CFloatField fld_Part4_line56{false, 0.0, 0, true, 0, 0, 65536};  // line 56
    CFloatField fld_Part4_TotalSelfInc_2{false, 0.0, 0, true, 0, 0, 65536};  // line 57
    CFloatField fld_Part4_line58{false, 0.0, 0, true, 0, 0, 65536};  // line 58
    CFloatField fld_Part4_line59{false, 0.0, 0, true, 0, 0, 65536};  // line 59
    CFloatField fld_Part4_line60{false, 0.0, 0, true, 0, 0, 65536};  // line 60
    CFloatField fld_Part4_SelfIncSubj1stCPP{false, 0.0, 0, true, 0, 0, 65536};  // line 61
    CFloatField fld_Part4_Max2ndAdnCntr{false, 0.0, 0, true, 0, 0, 65536};  // line 62
    CFloatField fld_Part4_line63{false, 0.0, 0, true, 0, 0, 65536};  // line 63
    CFloatField fld_Part4_line64{false, 0.0, 0, true, 0, 0, 65536};  // line 64
    CFloatField fld_Part4_TotalSelfInc_3{false, 0.0, 0, true, 0, 0, 65536};  // line 65
    CFloatField fld_Part4_line66{false, 0.0, 0, true, 0, 0, 65536};  // line 66
    CFloatField fld_Part4_line67{false, 0.0, 0, true, 0, 0, 65536};  // line 67
    CFloatField fld_Part4_line68{false, 0.0, 0, true, 0, 0, 65536};  // line 68
    CFloatField fld_Part4_line69{false, 0.0, 0, true, 0, 0, 65536};  // line 69
    CFloatField fld_Part4_SelfIncSubj2ndCPP{false, 0.0, 0, true, 0, 0, 65536};  // line 70
    CFloatField fld_Part4_line61_1{false, 0.0, 0, true, 0, 0, 65536};  // line 71 factor (amount of line 61)
    CFloatField fld_Part4_BaseCntrPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 71
    CFloatField fld_Part4_line61_2{false, 0.0, 0, true, 0, 0, 65536};  // line 72 factor (amount of line 61)
    CFloatField fld_Part4_EnhCntrPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 72
    CFloatField fld_Part4_66_1{false, 0.0, 0, true, 0, 0, 65536};  // line 73 factor (amount of line 70)
    CFloatField fld_Part4_2ndCntrPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 73
    CFloatField fld_Part4_AdnCntrPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 74
    CFloatField fld_Part4_TotalCntrPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 75
    CFloatField fld_Part4_CntrExtraIfPositive{false, 0.0, 0, true, 0, 0, 65536};  // line 76 factor (line 69 of Part 3 if positive)
    CFloatField fld_Part4_IncCovered{false, 0.0, 0, true, 0, 0, 65536};  // line 76
    CFloatField fld_Part4_ExtraCntrNeeded{false, 0.0, 0, true, 0, 0, 65536};  // line 77
    CFloatField fld_Part4_From77{false, 0.0, 0, true, 0, 0, 65536};  // line 78 factor (line 77 as a positive amount)
    CFloatField fld_Part4_F44800{false, 0.0, 0, true, 0, 0, 65536};  // line 78

    // Part 4, lines 79 to 112
    CFloatField fld_Part4_BasePaid{false, 0.0, 0, true, 0, 0, 65536};  // line 79
    CFloatField fld_Part4_BasePayable{false, 0.0, 0, true, 0, 0, 65536};  // line 80
    CFloatField fld_Part4_BaseCntrExtr{false, 0.0, 0, true, 0, 0, 65536};  // line 81
    CFloatField fld_Part4_line82{false, 0.0, 0, true, 0, 0, 65536};  // line 82
    CFloatField fld_Part4_line83{false, 0.0, 0, true, 0, 0, 65536};  // line 83
    CFloatField fld_Part4_line84{false, 0.0, 0, true, 0, 0, 65536};  // line 84
    CFloatField fld_Part4_line85{false, 0.0, 0, true, 0, 0, 65536};  // line 85
    CFloatField fld_Part4_line86{false, 0.0, 0, true, 0, 0, 65536};  // line 86
    CFloatField fld_Part4_line87{false, 0.0, 0, true, 0, 0, 65536};  // line 87
    CFloatField fld_Part4_line88{false, 0.0, 0, true, 0, 0, 65536};  // line 88
    CFloatField fld_Part4_line89{false, 0.0, 0, true, 0, 0, 65536};  // line 89
    CFloatField fld_Part4_line90{false, 0.0, 0, true, 0, 0, 65536};  // line 90
    CFloatField fld_Part4_line91{false, 0.0, 0, true, 0, 0, 65536};  // line 91
    CFloatField fld_Part4_line92{false, 0.0, 0, true, 0, 0, 65536};  // line 92
    CFloatField fld_Part4_F30800{false, 0.0, 0, true, 0, 0, 65536};  // line 93
    CFloatField fld_Part4_EnhPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 94
    CFloatField fld_Part4_EnhPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 95
    CFloatField fld_Part4_EnhCntrExtr{false, 0.0, 0, true, 0, 0, 65536};  // line 96
    CFloatField fld_Part4_EnhClaim1{false, 0.0, 0, true, 0, 0, 65536};  // line 97
    CFloatField fld_Part4_From96Positive{false, 0.0, 0, true, 0, 0, 65536};  // line 98
    CFloatField fld_Part4_line99{false, 0.0, 0, true, 0, 0, 65536};  // line 99
    CFloatField fld_Part4_line100{false, 0.0, 0, true, 0, 0, 65536};  // line 100
    CFloatField fld_Part4_EnhClaim2{false, 0.0, 0, true, 0, 0, 65536};  // line 101
    CFloatField fld_Part4_line102{false, 0.0, 0, true, 0, 0, 65536};  // line 102
    CFloatField fld_Part4_line103{false, 0.0, 0, true, 0, 0, 65536};  // line 103
    CFloatField fld_Part4_2ndPaid{false, 0.0, 0, true, 0, 0, 65536};  // line 104
    CFloatField fld_Part4_2ndPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 105
    CFloatField fld_Part4_2ndCntrExtr{false, 0.0, 0, true, 0, 0, 65536};  // line 106
    CFloatField fld_Part4_line107{false, 0.0, 0, true, 0, 0, 65536};  // line 107
    CFloatField fld_Part4_106Positive{false, 0.0, 0, true, 0, 0, 65536};  // line 108
    CFloatField fld_Part4_line109{false, 0.0, 0, true, 0, 0, 65536};  // line 109
    CFloatField fld_Part4_line110{false, 0.0, 0, true, 0, 0, 65536};  // line 110
    CFloatField fld_Part4_line111{false, 0.0, 0, true, 0, 0, 65536};  // line 111
    CFloatField fld_Part4_F22215{false, 0.0, 0, true, 0, 0, 65536};  // line 112

    // Part 4, lines 113 to 132
    CFloatField fld_Part4_BaseCntrPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 113 factor (amount of line 71)
    CFloatField fld_Part4_F31000{false, 0.0, 0, true, 0, 0, 65536};  // line 113
    CFloatField fld_Part4_EnhCntrPayable_1{false, 0.0, 0, true, 0, 0, 65536};  // line 114 factor (amount of line 72)
    CFloatField fld_Part4_SelfIncEnhCPPCntrHalf{false, 0.0, 0, true, 0, 0, 65536};  // line 114
    CFloatField fld_Part4_SelfIncFirstCPPCntrHalf{false, 0.0, 0, true, 0, 0, 65536};  // line 115
    CFloatField fld_Part4_EmpPaidExtraIfGT0{false, 0.0, 0, true, 0, 0, 65536};  // line 116
    CFloatField fld_Part4_SelfInc1stPayable{false, 0.0, 0, true, 0, 0, 65536};  // line 117
    CFloatField fld_Part4_Max9899{false, 0.0, 0, true, 0, 0, 65536};  // amount A
    CFloatField fld_Part4_line118{false, 0.0, 0, true, 0, 0, 65536};  // line 118
    CFloatField fld_Part4_line119{false, 0.0, 0, true, 0, 0, 65536};  // line 119
    CFloatField fld_Part4_line120{false, 0.0, 0, true, 0, 0, 65536};  // line 120
    CFloatField fld_Part4_line121{false, 0.0, 0, true, 0, 0, 65536};  // line 121
    CFloatField fld_Part4_line122{false, 0.0, 0, true, 0, 0, 65536};  // line 122
    CFloatField fld_Part4_line123{false, 0.0, 0, true, 0, 0, 65536};  // line 123
    CFloatField fld_Part4_line124{false, 0.0, 0, true, 0, 0, 65536};  // line 124
    CFloatField fld_Part4_line125{false, 0.0, 0, true, 0, 0, 65536};  // line 125
    CFloatField fld_Part4_line126{false, 0.0, 0, true, 0, 0, 65536};  // line 126
    CFloatField fld_Part4_line127{false, 0.0, 0, true, 0, 0, 65536};  // line 127
    CFloatField fld_Part4_From73{false, 0.0, 0, true, 0, 0, 65536};  // line 128 factor (amount of line 73)
    CFloatField fld_Part4_line128{false, 0.0, 0, true, 0, 0, 65536};  // line 128
    CFloatField fld_Part4_line129{false, 0.0, 0, true, 0, 0, 65536};  // line 129
    CFloatField fld_Part4_line130{false, 0.0, 0, true, 0, 0, 65536};  // line 130
    CFloatField fld_Part4_line131{false, 0.0, 0, true, 0, 0, 65536};  // line 131
    CFloatField fld_Part4_F22200{false, 0.0, 0, true, 0, 0, 65536};  // line 132


    // ---- set by the driver before each calculation, never stored ----
    int m_age = 0;
    bool m_deceased = false;
    double m_selfEmpIncomeForCPP = 0.0;
    double m_otherEarningsForCPP = 0.0;
    double m_cpt20Line50373 = 0.0;
    double m_cpt20Line50399 = 0.0;
    int m_nonQPPT4Count = 0;   // CPP slips: outside Quebec, or Quebec with box 16
    int m_qppT4Count = 0;      // Quebec slips without box 16
    bool m_cppExemptT4 = false;
    bool m_cppExemptQuebecT4 = false;
    bool m_hasEmploymentIncome = false;  // line 10100
    int m_cppMonths = 12;      // the CPT30 answers may lower it
    int m_qppMonths = 12;
    bool m_cpt30AnswerNeeded = false;
    bool m_field372Allowed = false;
    bool m_field374Allowed = false;
    // Months of the year after the person turned 70 or died.
    int m_monthsAfter70OrDeath = 0;
    // Set by mockCPPQPPMonthIfNeeded: months of contributions on self-employment earnings.
    int m_selfEmpCPPMonths = 12;

private:
    void calculatePart3Cpp();
    void calculatePart3Qpp();
    void calculatePart3Totals();
    void calculatePart3aOr3b();
    void calculatePart4Earnings();
    void calculatePart4Contributions();
    void calculatePart4Employment();
    void calculatePart4Halves();
};
