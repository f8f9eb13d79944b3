#pragma once
#include "ProvChecks.h"
#include "TaxDataForm.h"

// A credit form whose unused credit goes to next year's return: the form is
// carried into the new year only when a cent or more is left to carry, and
// there its unused credit becomes the line of credit carried in, the other
// lines cleared as on any form. Self names the two lines after declaring them:
//     static constexpr auto kCarriedForward = &Self::fld_...;  // this year's unused credit
//     static constexpr auto kCarriedIn = &Self::fld_...;       // next year's line that takes it
template <class Self>
class ProvCarriedCreditForm : public CTaxData_Form
{
public:
    using CTaxData_Form::CTaxData_Form;

    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override
    {
        return self().*Self::kCarriedForward >= ProvChecks::kMargin;
    }

    void ChangeToNewYearData(bool keepAll) override
    {
        const double carriedForward = self().*Self::kCarriedForward;
        CTaxData_Form::ChangeToNewYearData(keepAll);
        if (!keepAll)
            self().*Self::kCarriedIn = carriedForward;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};
