#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <array>

// A free-form note kept with a person's return: a name, fifteen rows of a
// description and an amount, and their total. Feeds no line and is not filed.
class NATIONFORMS_EXPORT TaxData_TaxNote : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kRows = 15;

    TaxData_TaxNote();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    long Calculate02() override;

    CBoolField box_ForNextYear{0, 0};
    CStringField box_name{0, "", 80, 65536};
    std::array<CStringField, kRows> box_spec;
    std::array<CFloatField, kRows> box_amount;
    CFloatField box_16{true, 0.0, 0, true, 0, 0, 65536};
};
