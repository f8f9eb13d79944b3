#pragma once
#include "FilingStatement.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <memory>
#include <vector>

// File versions of the TL2's later parts.
constexpr unsigned kTl2LongHaulVersion = 65859;   // Part 2B, rows 1 to 19, and claim lines 4 to 6, 9 and 10
constexpr unsigned kTl2ThirtySixRowsVersion = 66036;  // rows 20 to 36 of both trip logs

// TL2, the claim for meals and lodging expenses of transport employees:
// the employee, two trip logs of 36 rows (Part 2A, and Part 2B for
// the eligible travel periods of long-haul truck drivers), the claim and the
// employer's part. A return may hold several; each one's claim goes to line
// 22900 of the return.
class NATIONFORMS_EXPORT TaxData_TL2_New : public CTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kTripRows = 36;
    // fld_method
    enum Method { NoMethodChosen = -1, Simplified = 0, Detailed = 1, Batching = 2 };
    // The simplified method's flat rate for 2024, per meal (up to three a day).
    static constexpr double kSimplifiedMealRate = 23.0;

    // One row of a trip log: counts, terminals and class of service, meals and lodging.
    struct TripRow
    {
        explicit TripRow(unsigned version);
        CNumberField days;
        CNumberField trips;
        CNumberField averageHours;
        CStringField homeTerminal;
        CStringField awayTerminal;
        CStringField serviceClass;
        CNumberField meals;
        CFloatField mealCost;
        CNumberField lodgings;
        CFloatField lodgingCost;
    };
    using TripLog = std::vector<std::unique_ptr<TripRow>>;

    TaxData_TL2_New();

    void getPageTabs(PageTabs& tabs) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // Asked before filing: a meal above the simplified method's rate.
    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    long Calculate01();
    void WriteXmlFileHeader(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteFreeData(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, NetfileGenObjParamStru& block);

    // Row n (1 to 36) of Part 2A or Part 2B.
    TripRow& part2A(int n) { return *m_part2A[n - 1]; }
    TripRow& part2B(int n) { return *m_part2B[n - 1]; }

    // ---- Part 1, the employee (names and SIN copied from the return) ----
    CStringField fld_lastname{0, "", 40, kFirstFileVersion};
    CStringField fld_firstname{0, "", 40, kFirstFileVersion};
    CStringField fld_SIN{0, "000000000", 10, kFirstFileVersion};
    CStringField fld_year{0, "2024", 5, kFirstFileVersion};
    CDateField fld_from{0, 0};
    CDateField fld_to{0, 0};
    CIntField fld_method{-1, 0};

    // ---- trip logs and their totals (i) to (iv) ----
    TripLog m_part2A;
    CFloatField fld_meal_exp{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_lodge_exp{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    TripLog m_part2B;
    CFloatField fld_part2B_meal_exp{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_part2B_lodge_exp{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

    // ---- the claim, lines 1 to 12 ----
    CFloatField fld_8523{false, 0.0, 8523, true, 0, 0, kFirstFileVersion};                 // line 1
    CFloatField fld_after_8523{0.0, 0};                                                    // line 2
    CFloatField fld_3{false, 0.0, 3, true, 0, 0, kFirstFileVersion};                       // line 3 before 50 %
    CFloatField fld_meal1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};                   // line 3
    CFloatField fld_8528{false, 0.0, 8528, true, 0, 0, kTl2LongHaulVersion};               // line 4
    CFloatField fld_after_8528{true, 0.0, 0, false, 0, 0, kTl2LongHaulVersion};            // line 5
    CFloatField fld_6{false, 0.0, 6, true, 0, 0, kTl2LongHaulVersion};                     // line 6 before 80 %
    CFloatField fld_meal2{false, 0.0, 0, true, 0, 0, kTl2LongHaulVersion};                 // line 6
    CFloatField fld_7{false, 0.0, 7, true, 0, 0, kFirstFileVersion};                       // line 7
    CFloatField fld_8{false, 0.0, 8, true, 0, 0, kFirstFileVersion};                       // line 8
    CFloatField fld_9{false, 0.0, 9, true, 0, 0, kTl2LongHaulVersion};                     // line 9
    CFloatField fld_before_9200{true, 0.0, 0, false, 0, 0, kTl2LongHaulVersion};           // line 10
    CFloatField fld_9200{false, 0.0, 9200, true, 0, 0, kFirstFileVersion};                 // line 11
    CFloatField fld_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};                   // line 12
    CDateField fld_SigDate{0, 0};

    // ---- Part 3, the employer (answers: -1 unanswered, 0 yes, 1 no) ----
    CIntField fld_bGoods{-1, 0};
    CIntField fld_bPassengers{-1, 0};
    CStringField fld_EmploymentName{0, "", 120, kFirstFileVersion};
    CIntField fld_bQuestion3{-1, 0};
    CIntField fld_bQuestion4a{-1, 0};
    CIntField fld_bQuestion4b{-1, 0};
    CIntField fld_bQuestion5{-1, 0};
    CFloatField fld_EmployeeCost{0.0, 0};
    CIntField fld_bQ6Meals{-1, 0};
    CFloatField fld_Q6aMealAmount{0.0, 0};
    CIntField fld_bQ6Lodge{-1, 0};
    CFloatField fld_Q6aLodgeAmount{0.0, 0};
    CFloatField fld_Q6bAmount{0.0, 0};
    CStringField fld_EmployerName{0, "", 120, kFirstFileVersion};
    CStringField fld_AuthPersonName{0, "", 120, kFirstFileVersion};
    CDateField fld_EmployerDate{0, 0};
    CStringField fld_EmployerPhone{0, "", 20, kFirstFileVersion};
    CStringField fld_EmployerPhoneExt{0, "", 10, kFirstFileVersion};

private:
    void registerTripLog(TripLog& log, const char* prefix);
};
