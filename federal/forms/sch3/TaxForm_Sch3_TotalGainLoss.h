#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

class Ui_TaxForm_Sch3_TotalGainLoss;

// Schedule 3, Parts 4 and 5: both periods' totals side by side (lines 11 to
// 20) and the taxable capital gain or net capital loss of line 19900. The
// calculated lines are read-only; lines 14, 15 and 19 take typing but are
// filled again from the slips and Form T2017 by the calculation.
class NATIONFORMS_EXPORT TaxForm_Sch3_TotalGainLoss : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_Sch3_TotalGainLoss(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Sch3_TotalGainLoss(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    ~TaxForm_Sch3_TotalGainLoss() override;

    void AssociateFormData() override;

private:
    Ui_TaxForm_Sch3_TotalGainLoss* ui;
};
