#pragma once
#include "t2121/TaxData_T2121New.h"

// A single Ontario fisher's statement, worked by hand for 2024:
//   Part 3: fish products 60,000; recapture of class 8 (UCC 3,000 less
//     proceeds 5,000 = -2,000) 2,000 on line 9600; 8299 = 62,000.
//   CCA: class 7, 100,000 x 15 % = 15,000 (9936); class 8 claims nothing.
//   Vehicle (leased): list price 60,000, tax 13 %, 360 days, charges 10,200.
//     Chart C: 43,529 x 1.13 = 49,187.77 < 60,000, so 24 = 60,000 x 0.85 = 51,000.00;
//     25 = 1.13 x 1,050 x 360 / 30 = 14,238.00; 27 = 1.13 x 37,000 x 10,200 / 51,000
//     = 8,362.00; 28 = 8,362.00. (The 2022 limits 40,000 / 900 / 34,000 give
//     27 = 1.13 x 34,000 x 10,200 / 51,000 = 7,684.00.)
//     Chart A: fuel 2,638 + leasing 8,362 = 11,000 x 12,000 / 16,000 = 8,250.00 (9281).
//   Part 4: bait 4,750 + fuel 6,000 + repairs (2,000 + 1,000 - 500 = 2,500, 8963)
//     + 8,250 + 15,000 = 36,500 (9368); 9369 = 62,000 - 36,500 = 25,500.
//   Home: heat 1,200 + electricity 800 = 2,000 (9945); 9946 = 25,500 - 2,000 = 23,500.
inline void fillT2121Scenario(TaxData_T2121New& s)
{
    s.fld_inc_1 = 60000.0;
    s.fld_exp_1 = 4750.0;   // 9138 salt, bait and ice
    s.fld_exp_3 = 6000.0;   // 9224 fuel
    s.fld_exp_14_a = 2000.0;
    s.fld_exp_14_b = 1000.0;
    s.fld_exp_14_e = 500.0;
    s.m_areaA[0].classNumber = 7.0;
    s.m_areaA[0].uccStart = 100000.0;
    s.m_areaA[1].classNumber = 8.0;
    s.m_areaA[1].uccStart = 3000.0;
    s.m_areaA[1].dispositions = 5000.0;
    s.fld_usehome_1 = 1200.0;
    s.fld_usehome_2 = 800.0;
    MotorVehicleCharts& v = s.m_vehicles[0];
    v.listPrice = 60000.0;
    v.salesTaxRate = 13.0;
    v.leaseDays = 360.0;
    v.leaseCharges = 10200.0;
    v.fuel = 2638.0;
    v.businessKm = 12000.0;
    v.totalKm = 16000.0;
}

// What passes every check: boat, accounting method, industry code, the review
// box, a 2024 period.
inline void identifyT2121(TaxData_T2121New& s)
{
    s.fld_boatname = "Morning Star";
    s.fld_accountmethod = 0;
    s.fld_industrycode = "114113";
    s.fld_GSTNumber = "123456789RT0001";
    s.fld_bReviewSupportFld = 1;
}
