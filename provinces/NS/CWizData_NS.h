#pragma once
#include "ProvInterview.h"
#include "TaxDataForm.h"
#include <vector>

// The Nova Scotia interview record (interview type 6): the choice to claim the
// low-income tax reduction and the children counted for it, exchanged with
// NS428 both ways. Its fields carry no names: it is not stored.
class CWizData_NS : public ProvInterviewTable<CWizData_NS>
{
public:
    CWizData_NS();
    // The answers the return's forms hold.
    static const std::vector<ProvInterviewAnswer<CWizData_NS>>& answers();
    long Calculate02() override;

    CFloatField fld_amount1{0.0, 0};
    CFloatField fld_amount2{0.0, 0};
    CFloatField fld_amount3{0.0, 0};
    CFloatField fld_amount4{0.0, 0};
    CBoolField fld_claimLowIncomeReduction{0};
    CNumberField fld_children{0.0, 0};  // NS428 line 60999
};
