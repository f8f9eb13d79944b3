#include "TaxData_T1New.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "identification/TaxForm_T1New_tab1.h"

QString TaxData_T1New::pageTitle(Page page)
{
    static const char* const titles[PageCount] = {"Identification",          "Total Income",
                                                  "Net/Taxable Income",      "Federal Tax and Credits",
                                                  "Credits and Net Tax",     "Refund/Due"};
    return page >= 0 && page < PageCount ? QString::fromLatin1(titles[page]) : QString();
}

// The pages of the T1 return in tab order; the caller owns them. The
// identification page (chosen by identificationPage()) goes first.
int TaxData_T1New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    const auto title = [](Page page) { return pageTitle(page).toLatin1(); };
    pages.push_back(newIdentificationPage(title(IdentificationTab).constData(), *this, parent));
    pages.push_back(new TaxForm_T1New_tab2(title(TotalIncomeTab).constData(), this, parent));
    pages.push_back(new TaxForm_T1New_tab3(title(NetIncomeTab).constData(), this, parent));
    pages.push_back(new TaxForm_T1New_Sch1_NonRefCredit(title(FederalTaxTab).constData(), this, parent));
    pages.push_back(new TaxForm_T1New_Sch1_FedTax(title(NetTaxTab).constData(), this, parent));
    pages.push_back(new TaxForm_T1New_tab4(title(RefundTab).constData(), this, parent));
    return 1;
}
