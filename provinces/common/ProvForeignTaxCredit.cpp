#include "ProvForeignTaxCredit.h"
#include "foreigntax/TaxData_T2209_2036.h"

double ProvForeignTaxCredit::total(const std::list<TaxData_T2209_2036*>& t2209, double basicProvincialTax)
{
    double credit = 0.0;
    for (TaxData_T2209_2036* f : t2209) {
        if (!f)
            continue;
        f->fld_t2036_4c = basicProvincialTax;
        f->CalculateT2036Part();
        credit += f->fld_t2036_5;
    }
    return credit;
}
