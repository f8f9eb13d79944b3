#pragma once
#include "Fields.h"
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The New Brunswick interview record (wizard type 6): the low-income tax
// reduction claim and the amounts the interview asks for, mirrored to and from
// NB428. Nothing of it is stored; NB428 holds the amounts.
class CWizData_NB : public ProvInterviewTable<CWizData_NB>
{
public:
    CWizData_NB();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_NB>>& answers();
    // Negative answers count as none.
    long Calculate02() override;

    CFloatField fld_wizSpouseUnusedReduction{0.0, 0};  // NB428 line 61560
    CBoolField fld_wizClaimLowIncomeReduction{0};      // NB428 claim of the reduction
    CFloatField fld_wizPoliticalContributions{0.0, 0};  // NB428 line 61550
    CFloatField fld_wizLabourSponsoredCredit{0.0, 0};  // NB428 line 61670
};
