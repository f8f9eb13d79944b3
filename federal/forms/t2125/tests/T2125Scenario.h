#pragma once
#include "t2125/TaxData_T2125_New.h"

// The business statement of the acceptance scenario: worksheet total 50,000,
// 3B 2,000, advertising 1,000, office 500, one vehicle (10,000 of 20,000 km,
// fuel 3,000, insurance 1,000) and a class 8 row with UCC 10,000. Worked by
// hand: gross 48,000, vehicle 2,000, CCA 2,000, expenses 5,500, net 42,500.
inline void fillT2125Scenario(TaxData_T2125_New& f)
{
    f.fld_IsBusiOrProf = 0;
    f.m_wsBusiness.fld_ws_a = 50000.0;
    f.fld_busi_gst = 2000.0;
    f.fld_exp_8521 = 1000.0;
    f.fld_exp_8810 = 500.0;
    f.m_vehicles[0].businessKm = 10000.0;
    f.m_vehicles[0].totalKm = 20000.0;
    f.m_vehicles[0].fuel = 3000.0;
    f.m_vehicles[0].insurance = 1000.0;
    f.m_areaA[0].classNumber = 8.0;
    f.m_areaA[0].uccStart = 10000.0;
}
