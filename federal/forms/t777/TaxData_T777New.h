#pragma once
#include "FilingStatement.h"
#include "DateUtil.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// The mileage ratio of line 20: a fraction, kept at full precision.
#define QL_FIELD_R(name, arg) CNumberField name{false, 0.0, arg, true, 0, 0, kFirstFileVersion};

// Page 1, lines 1 to 17: the expense lines and the form's total.
#define QL_T777_EXPENSES(X)                                                                                  \
    X(A, fld_1, 8862) X(A, fld_2, 8520) X(A, fld_3, 9281) X(A, fld_4a, 0) X(AL, fld_4, 8523)                 \
    X(A, fld_5, 9200) X(A, fld_6, 8910) X(A, fld_7, 8810) X(T, fld_9270_spec, 40) X(A, fld_8, 9270)          \
    X(A, fld_1770, 1770) X(A, fld_9, 9131) X(A, fld_1771, 1771) X(A, fld_1776, 1776) X(A, fld_1777, 1777)   \
    X(A, fld_9973, 9973) X(AL, fld_after_9973, 0) X(A, fld_9945, 9945) X(AL, fld_9368, 9368)

// Motor vehicle expenses, lines 18 to 32.
#define QL_T777_MOTOR(X)                                                                                     \
    X(T, fld_motor_desc, 80) X(A, fld_motor_1, 0) X(A, fld_motor_2, 0) X(R, fld_mileageRatio, 0)             \
    X(A, fld_motor_3, 0) X(A, fld_motor_4, 0) X(A, fld_motor_5, 0) X(A, fld_motor_6, 0) X(A, fld_motor_7, 0) \
    X(A, fld_motor_8, 0) X(A, fld_motor_9, 0) X(T, fld_motor_10spec, 30) X(A, fld_motor_10, 0)               \
    X(AL, fld_motor_11, 0) X(AL, fld_MotorEmpPortion, 0) X(A, fld_motor_13, 0) X(AL, fld_AllowableMotorExp, 0)

// Labour mobility deduction, lines 33 to 41.
#define QL_T777_LABOUR(X)                                                                                    \
    X(A, fld_labour_reloc, 0) X(A, fld_labour_trans, 0) X(A, fld_labour_meal, 0) X(A, fld_labour_lodge, 0)   \
    X(AL, fld_labour_elgbexp, 0) X(A, fld_labour_EmpInc, 0) X(AL, fld_labour_HalfInc, 0)                     \
    X(AL, fld_labour_Deduction, 0) X(AL, fld_labour_unused, 0) X(AL, fld_labour_claim, 0)

// Work-space-in-the-home expenses, lines 42 to 55.
#define QL_T777_HOME(X)                                                                                      \
    X(A, fld_home_1, 0) X(A, fld_home_2, 0) X(A, fld_home_3, 0) X(A, fld_home_4, 0)                          \
    X(T, fld_home_otherspec, 50) X(A, fld_home_5, 0) X(A, fld_home_6, 0) X(P, fld_ws_busi_pcnt, 0)           \
    X(AL, fld_home_8, 0) X(A, fld_home_9, 0) X(AL, fld_home_10, 0) X(B, fld_ws_overwrite_11, 0)              \
    X(A, fld_home_11, 0) X(A, fld_home_12, 0) X(AL, fld_home_13, 0) X(AL, fld_homeExpense, 0)                \
    X(AL, fld_homeUnused, 0)

// T777, the statement of employment expenses: the expense lines
// with the motor vehicle, labour mobility and work-space charts, and the
// capital cost allowance of classes 8, 10, 54 and 55 (Area A) and of up to
// three class 10.1 vehicles (Area B). A return may hold several; each one's
// line 17 goes to line 22900 of the return.
class NATIONFORMS_EXPORT TaxData_T777New : public CTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kAreaARows = 4;
    static constexpr int kVehicles = 3;
    // The tax year: a vehicle acquired later is a typing error.
    static constexpr int kTaxYear = ::kTaxYear;

    TaxData_T777New();

    void getPageTabs(PageTabs& tabs) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // Asked before filing: a recapture is income the preparer reports elsewhere.
    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    long Calculate01();
    void WriteXmlFileHeader(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteFreeData(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, NetfileGenObjParamStru& block);

    QL_T777_EXPENSES(QL_DECLARE_FIELD)
    QL_T777_MOTOR(QL_DECLARE_FIELD)
    QL_T777_LABOUR(QL_DECLARE_FIELD)
    QL_T777_HOME(QL_DECLARE_FIELD)

    // Area A: one row per class (8, 10, 54, 55), columns 1 to 13.
    struct ClassRow
    {
        CStringField classText{0, "", 12, kFirstFileVersion};    // column 1
        CFloatField uccStart{0.0, 0};                            // column 2
        CFloatField additions{0.0, 0};                           // column 3
        CFloatField additionsAiip{0.0, 0};                       // column 4
        CFloatField proceeds{0.0, 0};                            // column 5
        CFloatField uccAfterChanges{0.0, 0};                     // column 6
        CFloatField proceedsReducingAiip{0.0, 0};                // column 7
        CFloatField aiipAdjustment{0.0, 0};                      // column 8
        CBoolField noHalfYear{0, 0};                             // column 9 left at 0
        CFloatField halfYearAdjustment{0.0, 0};                  // column 9
        CFloatField baseAmount{0.0, 0};                          // column 10
        CPercentField rate{0.0, 0, false, kFirstFileVersion};    // column 11
        CBoolField claimEntered{0, 0};                           // column 12 as typed, up to the maximum
        CFloatField claim{0.0, 0};                               // column 12
        CFloatField uccEnd{0.0, 0};                              // column 13
        // Not stored: a negative column 6 is recaptured into employment income.
        double recapture = 0.0;
    };
    ClassRow m_areaA[kAreaARows];

    // Area B: one class 10.1 vehicle, columns 1 to 8.
    struct Vehicle
    {
        CDateField acquired{0, 0};
        CFloatField cost{0.0, 0};                                // carried to the next year
        CStringField classText{0, "", 12, kFirstFileVersion};    // column 1
        CFloatField uccStart{0.0, 0};                            // column 2
        CFloatField addition{0.0, 0};                            // column 3
        CFloatField proceeds{0.0, 0};                            // column 4
        CFloatField baseAmount{0.0, 0};                          // column 5
        CBoolField aiip{0, 0};
        CFloatField rate{0.0, 0};                                // column 6
        CFloatField claim{0.0, 0};                               // column 7
        CFloatField uccEnd{0.0, 0};                              // column 8
    };
    Vehicle m_areaB[kVehicles];
    CFloatField fld_partB_9_4{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // total of column 7

    // The total of box 14 of the person's T4 slips, set by the return before
    // each calculation; line 51 unless typed. Not stored.
    double m_employmentIncome = 0.0;

private:
    // Line 15 as the last calculation raised line 52 to it; not stored.
    double m_line52RaisedTo = 0.0;

    void registerFields();
    void calcAreaA();
    void calcAreaB();
    void calcMotorVehicle();
    void calcLabourMobility();
    void calcWorkSpace();
};
