#pragma once
#include "t1163/TaxData_T1163New.h"

// A sole proprietor on the cash method with this statement only:
//   Total A: "010" 70,000 + "060" 5,000 = 75,000
//   class 8: UCC 10,000 + additions 4,000 = 14,000; half of the additions
//            (2,000) out: base 12,000 x 20 % = claim 2,400, closing UCC 11,600
//   class 10: UCC 8,000 - proceeds 9,000 = -1,000: recapture 1,000, no claim
//   Total B: 9540 2,000 + recapture 1,000 = 3,000; 9959 = 78,000
//   Total C: purchase row 2 1,500; Total D: 9662 12,000 + 9764 4,000 = 16,000
//   Total E: 9805 2,000 + 9810 1,000 + 9811 3,000 + 9936 2,400 = 8,400
//   9968 = 1,500 + 16,000 + 8,400 = 25,900; 9969 = 78,000 - 25,900 = 52,100
//   amounts A = C = D = F = 9944 = 52,100; 9934 0; 9946 52,100
inline void fillT1163Scenario(TaxData_T1163New& s)
{
    s.fld_soleowner = 0;
    s.fld_accountmethod = 1;
    s.m_sales[0].description = "Wheat";
    s.m_sales[0].code = "010";
    s.m_sales[0].amount = 70000.0;
    s.m_sales[1].description = "Canola";
    s.m_sales[1].code = "060";
    s.m_sales[1].amount = 5000.0;
    s.fld_9540 = 2000.0;
    s.m_purchases[1].description = "Seed wheat";
    s.m_purchases[1].code = "010";
    s.m_purchases[1].amount = 1500.0;
    s.fld_9662 = 12000.0;
    s.fld_9764 = 4000.0;
    s.fld_9805 = 2000.0;
    s.fld_9810 = 1000.0;
    s.fld_9811 = 3000.0;
    s.m_areaA[0].classNumber = 8.0;
    s.m_areaA[0].uccStart = 10000.0;
    s.m_areaA[0].additions = 4000.0;
    s.m_areaA[1].classNumber = 10.0;
    s.m_areaA[1].uccStart = 8000.0;
    s.m_areaA[1].dispositions = 9000.0;
}
