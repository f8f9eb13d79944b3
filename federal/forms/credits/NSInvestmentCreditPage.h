#pragma once
#include "DesignerPage.h"
#include "TaxData_NSInvestmentCredit.h"
#include <QCoreApplication>

// The page of T224 or T225: line 4, the Nova Scotia tax the credit may reduce,
// is typed unless the Nova Scotia plug-in filled it, and then only shown.
template <typename Ui>
class NSInvestmentCreditPage : public DesignerPage<Ui>
{
public:
    using DesignerPage<Ui>::DesignerPage;

    void GetDataFromDoc() override
    {
        BaseTaxPage::GetDataFromDoc();
        const auto* form = this->template formAs<TaxData_NSInvestmentCredit>();
        const bool fromProvince = form && form->m_taxFromProvince;
        this->ui.fld_line2->setReadOnly(fromProvince);
        this->ui.fld_line2->setToolTip(
            fromProvince ? QCoreApplication::translate("NSInvestmentCreditPage",
                                                       "Calculated from your Nova Scotia tax on Form NS428.")
                         : QString());
    }
};
