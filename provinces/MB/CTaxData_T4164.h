#pragma once
#include "TaxDataForm.h"
#include <array>
#include <memory>

// Form T4164, Manitoba odour-control tax credit: kept only so
// that a return holding it reads and writes unchanged. It has no page, no
// calculation and no filing lines, and it is not carried into the next year.
class CTaxData_T4164 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB_T4164;
    static constexpr int kFields = 21;
    CTaxData_T4164();
    CFloatField& amount(int index) { return *m_fields[size_t(index)]; }

private:
    std::array<std::unique_ptr<CFloatField>, kFields> m_fields;
};
