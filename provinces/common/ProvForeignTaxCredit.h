#pragma once
#include <list>

class TaxData_T2209_2036;

// The provincial foreign tax credit of form 428: the T2036 part of each of the
// person's T2209 forms, worked with the province's basic tax.
namespace ProvForeignTaxCredit {

// Sets T2036 line 4c of every form to basicProvincialTax, works out lines 3 to
// 5 and returns the total of their lines 5.
double total(const std::list<TaxData_T2209_2036*>& t2209, double basicProvincialTax);

} // namespace ProvForeignTaxCredit
