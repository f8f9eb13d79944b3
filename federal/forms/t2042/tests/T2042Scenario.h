#pragma once
#include "t2042/TaxData_T2042New.h"

// A single Saskatchewan farmer's statement, cash method, worked by hand for 2024:
//   Part 3: wheat 90,000 + other income 1,000 = 9659 91,000.
//   CCA: class 8 additions 10,000, half-year rule: (10,000 - 5,000) x 20 % =
//     1,000 (UCC end 9,000); class 10 UCC 20,000 x 30 % = 6,000 (end 14,000);
//     9936 = 7,000.
//   Part 4: fertilizer 12,000 (9662) + machinery fuel 6,000 (9764) + interest
//     3,000 (9805) = 4B 21,000; 9898 = 28,000; 9899 = 91,000 - 28,000 = 63,000.
//   Part 5: all of it the farmer's: 9946 = 63,000.
inline void fillT2042Scenario(TaxData_T2042New& s)
{
    s.fld_farmname = "Prairie Rose Farm";
    s.fld_postcode = "S4P 3Y2";
    s.fld_accountmethod = 1;  // cash
    s.fld_inc_1 = 90000.0;    // 9371 wheat
    s.fld_inc_33 = 1000.0;    // 9600 other income
    s.fld_9662 = 12000.0;
    s.fld_9764 = 6000.0;
    s.fld_9805 = 3000.0;
    s.m_areaA[0].classNumber = 8.0;
    s.m_areaA[0].additions = 10000.0;
    s.m_areaA[1].classNumber = 10.0;
    s.m_areaA[1].uccStart = 20000.0;
}

// What a statement needs besides its amounts to pass the checks before filing.
inline void identifyT2042(TaxData_T2042New& s)
{
    s.fld_farmname = "Prairie Rose Farm";
    s.fld_farmaddr = "Box 12, RR 3";
    s.fld_town = "Regina";
    s.fld_postcode = "S4P 3Y2";
    s.fld_accountmethod = 1;
    s.fld_industrycode = "111140";
    s.fld_GSTNumber = "123456789RT0001";
    s.fld_bReviewSupportFld = 1;
}
