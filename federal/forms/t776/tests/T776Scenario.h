#pragma once
#include "t776/TaxData_T776New.h"

// The rental statement of the acceptance scenario, for a sole proprietor:
// property 1 rents 24,000 of which 6,000 short-term; insurance 1,200,
// interest 6,000, property taxes 3,000 and utilities 1,800, with short-term
// portions 400, 2,000, 1,000 and 600; Chart A 4,000 x 30 / 120 days; a class 1
// building with UCC 200,000; Chart B 2,000 x 30 / 120 days.
inline void fillT776Scenario(TaxData_T776New& f)
{
    f.fld_ownership = TaxData_T776New::SoleProprietor;
    f.m_properties[0].address = "12 Elm Street";
    f.m_properties[0].units = 2.0;
    f.m_properties[0].rents = 24000.0;
    f.m_properties[0].shortTermRents = 6000.0;
    const struct { int line; double total, shortTerm; } expenses[] = {
        {2, 1200.0, 400.0},   // 8690 insurance
        {3, 6000.0, 2000.0},  // 8710 interest and bank charges
        {9, 3000.0, 1000.0},  // 9180 property taxes
        {11, 1800.0, 600.0},  // 9220 utilities
    };
    for (const auto& e : expenses) {
        f.m_expenses[e.line - 1].total = e.total;
        f.m_expenses[e.line - 1].shortTerm = e.shortTerm;
    }
    TaxData_T776New::ChartRow& a = f.m_chartA.rows[0];
    a.related = 4000.0;
    a.nonCompliantDays = 30.0;
    a.shortTermDays = 120.0;
    f.m_areaA[0].classNumber = 1.0;
    f.m_areaA[0].uccStart = 200000.0;
    TaxData_T776New::ChartRow& b = f.m_chartB.rows[0];
    b.related = 2000.0;
    b.nonCompliantDays = 30.0;
    b.shortTermDays = 120.0;
}

// What passes every check: identification, the review box, a 2024 period.
inline void identifyT776(TaxData_T776New& f)
{
    f.fld_addr = "12 Elm Street";
    f.fld_cityprov = "Kingston";
    f.fld_postcode = "K7L 3N6";
    f.fld_GSTNumber = "123456789RT0001";
    f.fld_bReviewSupportFld = 1;
}
