#pragma once
#include "SlipPage.h"

// The T4 slip, "Statement of Remuneration Paid". Boxes the slip's calculation
// fills or clears follow the slip's stored values on every refill: the Quebec
// boxes only for employment in Quebec, the insurable earnings only with their
// "overwrite" ticked, the gross incomes only for the employment code chosen.
class NATIONFORMS_EXPORT TaxForm_Slip_T4_tab1 : public SlipPage
{
    Q_OBJECT
public:
    TaxForm_Slip_T4_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Slip_T4_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);

    void GetDataFromDoc() override;
};
