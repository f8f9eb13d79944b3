#pragma once
// A Newfoundland and Labrador return for the suites of the plug-in's forms and
// manager: the shared test return with the province's forms at hand.
#include "NLTaxManager.h"
#include "ProvTestReturn.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Tax.h"

namespace NLTest {

// NL428, the credits form, NL(S2), NL(S11), T1129, T1272, T1297.
constexpr int kAllTypes[] = {63, 188, 64, 65, 128, 108, 129};

// A single full-year Newfoundland and Labrador resident born in 1980, with the
// forms of the types given (NL428 and the credits form unless told otherwise).
struct NLReturn : ProvTestReturn<NLTaxManager>
{
    explicit NLReturn(std::initializer_list<int> types = {63, 188}) : ProvTestReturn(types) {}
    // Married on 31 December, the spouse's net income as the T1 holds it.
    void spouse(double netIncome)
    {
        t1.fld_nMaritalStatus = 0;
        t1.m_spouseNetIncome = netIncome;
    }
    TaxData_NL_Tax& nl428() { return *manager.nl428(); }
    TaxData_NL_Credit& credits() { return *manager.nlCredit(); }
};

} // namespace NLTest
