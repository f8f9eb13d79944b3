#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// CPT20: the election to pay CPP contributions on employment earnings not on a
// T4 slip (line 16, 50373) or on T4 earnings (line 17, 50399). The driver fills
// the Part A rows from the first six T4 slips, copies the identification and
// the basic exemption of Schedule 8 or RC381, and carries lines 16 and 17 back.
class NATIONFORMS_EXPORT TaxData_CPT20_New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kEmploymentRows = 6;
    static constexpr int kReserveRows = 4;

    TaxData_CPT20_New();
    void getPageTabs(PageTabs& tabs) override;
    long Calculate() override;

    // Empties the four slip-fed columns of the employment rows.
    int clearEntry();
    // Row n (1 to 6) from a T4 slip; another n changes nothing.
    void setEntryN(int n, double t4Earnings, double cpp, double secondCpp, double qpp);
    bool hadElectedIncomeToPayCPP() const;
    bool hadElectedF399IncomeToPayCPP() const;

    // One employer of Part A.
    struct EmploymentRow
    {
        CStringField detail{0, "", 80, 65536};  // name and address of the employer
        CStringField type{0, "", 1, 65536};     // employment type letter
        CFloatField t4Earning{0.0, 0};          // pensionable earnings on the T4 slip
        CFloatField otherEarning{0.0, 0};       // other employment earnings
        CFloatField cpp{0.0, 0};
        CFloatField secondCpp{0.0, 0};
        CFloatField qpp{0.0, 0};
        CFloatField secondQpp{0.0, 0};
    };
    // One reserve of Part B.
    struct ReserveRow
    {
        CStringField detail{0, "", 80, 65536};
        CFloatField earning{0.0, 0};  // tax-exempt self-employment earnings
    };

    CStringField fld_name{0, "", 160, 65536};
    CStringField fld_firstname{0, "", 80, 65536};
    CStringField fld_addr{0, "", 160, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    CStringField fld_postcode{0, "", 20, 65536};
    EmploymentRow employment[kEmploymentRows];
    CFloatField fld_t4_earning_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_emp_earning_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_emp_CPP_deduct_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2nd_CPP_deduct_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_emp_QPP_deduct_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2nd_QPP_deduct_total{false, 0.0, 0, true, 0, 0, 65536};
    ReserveRow reserve[kReserveRows];
    CFloatField fld_reserve_earning_total{false, 0.0, 0, true, 0, 0, 65536};
    // Part C
    CFloatField fld_1{0.0, 1};                                // line 1: T4 earnings
    CFloatField fld_2{0.0, 2};                                // line 2: other employment earnings
    CFloatField fld_3{0.0, 3};                                // line 3: reserve earnings
    CFloatField fld_4{false, 0.0, 4, true, 0, 0, 65536};      // line 4
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};      // line 5
    CFloatField fld_line6{false, 0.0, 0, true, 0, 0, 65536};  // line 6: basic exemption
    CFloatField fld_line7{false, 0.0, 0, true, 0, 0, 65536};  // line 7
    CFloatField fld_7{false, 0.0, 7, true, 0, 0, 65536};      // line 8
    CFloatField fld_8_a{0.0, 0};                              // line 9: CPP deducted
    CFloatField fld_8{false, 0.0, 8, true, 0, 0, 65536};      // line 9
    CFloatField fld_2ndCPP_a{0.0, 0};                         // line 10: second CPP deducted
    CFloatField fld_2ndCPP{false, 0.0, 0, true, 0, 0, 65536};  // line 10
    CFloatField fld_qpp_9_a{0.0, 0};                          // line 11: QPP deducted
    CFloatField fld_qpp_9{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_2ndQPP_a{0.0, 0};                         // line 12: second QPP deducted
    CFloatField fld_2ndQPP{false, 0.0, 0, true, 0, 0, 65536};  // line 12
    CFloatField fld_Line13{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_max_earning{false, 0.0, 0, true, 0, 0, 65536};  // line 14: earnings open to election
    CFloatField fld_LesserAmt{false, 0.0, 0, true, 0, 0, 65536};    // line 15
    CFloatField fld_F50373{0.0, 0};                           // line 16: elected, not on a T4
    CBoolField fld_ws_earning_elect_overwrite{0, 0};          // line 17 keeps the amount entered
    CFloatField fld_F50399{0.0, 0};                           // line 17: elected, on T4 slips
    // Part D
    CDateField fld_SignDate{0, 0};
    CStringField fld_SignPhone{0, "(000)-0000000", 20, 65536};

    // ---- set by the driver before each calculation, never stored ----
    double m_dBasicExemption = 0.0;  // line 6, from Schedule 8 or RC381
};
