#pragma once
#include "t777/TaxData_T777New.h"
#include "tl2/TaxData_TL2_New.h"
#include <QDate>

// The employee of the worked example, with T4 box 14 of 72,000.00.
//
// T777 by hand:
//   line 7 supplies 640.00; line 4 = 1,250.00 x 50 % = 625.00
//   Area A class 10: UCC 14,000, no additions -> column 9 0, base 14,000,
//     CCA 14,000 x 30 % = 4,200.00, closing UCC 9,800.00
//   line 20 = 9,000 / 14,000 = 0.642857142857...
//   line 25 4,200.00; line 29 = 2,800 + 700 + 1,900 + 120 + 4,200 = 9,720.00
//   line 30 = 9,720.00 x 0.642857142857 = 6,248.5714 -> 6,248.57 (a ratio cut
//     to 0.64 would give 6,220.80); line 32 = line 3 = 6,248.57
//   line 15 = 640.00 + 625.00 + 6,248.57 = 7,513.57
//   work space 3,500 at 12 % -> line 48 420.00, line 50 420.00
//   line 51 72,000.00; line 53 = 72,000.00 - 7,513.57 = 64,486.43
//   line 54 = lesser of 420.00 and 64,486.43 = 420.00 = line 16
//   line 17 = 7,513.57 + 420.00 = 7,933.57
// TL2 by hand:
//   Part 2A meals 575.00 + 345.00 = 920.00 (i), lodging 190.00 (ii);
//   Part 2B meals 690.00 (iii)
//   line 3 = (920.00 - 120.00) x 50 % = 400.00; line 6 = 690.00 x 80 % = 552.00
//   line 11 = 190.00; line 12 = 400.00 + 552.00 + 190.00 = 1,142.00
// Line 22900 = 7,933.57 + 1,142.00 = 9,075.57.
namespace EmploymentExpenseScenario {

constexpr double kT4Box14 = 72000.0;
constexpr double kT777Line17 = 7933.57;
constexpr double kTl2Claim = 1142.0;
constexpr double kLine22900 = 9075.57;

inline void fillT777(TaxData_T777New& f)
{
    f.fld_7 = 640.0;
    f.fld_4a = 1250.0;
    f.fld_motor_1 = 9000.0;
    f.fld_motor_2 = 14000.0;
    f.fld_motor_3 = 2800.0;
    f.fld_motor_4 = 700.0;
    f.fld_motor_5 = 1900.0;
    f.fld_motor_6 = 120.0;
    f.m_areaA[1].uccStart = 14000.0;
    f.fld_home_1 = 3500.0;
    f.fld_ws_busi_pcnt = 12.0;
}

inline void fillTl2(TaxData_TL2_New& f)
{
    f.part2A(1).meals = 25;
    f.part2A(1).mealCost = 575.0;
    f.part2A(36).meals = 15;
    f.part2A(36).mealCost = 345.0;
    f.part2A(36).lodgings = 2;
    f.part2A(36).lodgingCost = 190.0;
    f.part2A(36).homeTerminal = "Winnipeg";
    f.part2B(1).mealCost = 690.0;
    f.fld_after_8523 = 120.0;
}

} // namespace EmploymentExpenseScenario
