#pragma once
#include "NSInvestmentCreditPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T224_tab1.h"

// Form T224: the credit available, the current-year claim, the credit left
// for other years and the certification date.
class NATIONFORMS_EXPORT TaxForm_T224_tab1 : public NSInvestmentCreditPage<Ui_TaxForm_T224_tab1>
{
    Q_OBJECT
public:
    using NSInvestmentCreditPage::NSInvestmentCreditPage;
};
