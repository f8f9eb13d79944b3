/*
 * Supplies the tabs of the return: their titles, the pages behind them and a key for the current
 * layout. getPageTabs takes its captions from pageTitle, while pageLayoutKey reflects the choice
 * of identification page and the re-file tick.
 */
#include "TaxData_T1New.h"
#include "PageTabs.h"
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
    // A page outside the table yields an empty title instead of reading past its end.
    return page >= 0 && page < PageCount ? QString::fromLatin1(titles[page]) : QString();
}

// The tabs of the T1 return in tab order. The identification page (chosen by
// identificationPage() when it is built) goes first.
void TaxData_T1New::getPageTabs(PageTabs& tabs)
{
    const auto title = [](Page page) { return pageTitle(page).toLatin1(); };
    // The lambda keeps its own copy of the title, so the pointer from constData is valid whenever
    // the page is built.
    tabs.add(pageTitle(IdentificationTab), [this, text = title(IdentificationTab)](QWidget* parent) {
        return newIdentificationPage(text.constData(), *this, parent);
    });
    tabs.add<TaxForm_T1New_tab2>(title(TotalIncomeTab).constData(), this);
    tabs.add<TaxForm_T1New_tab3>(title(NetIncomeTab).constData(), this);
    tabs.add<TaxForm_T1New_Sch1_NonRefCredit>(title(FederalTaxTab).constData(), this);
    tabs.add<TaxForm_T1New_Sch1_FedTax>(title(NetTaxTab).constData(), this);
    tabs.add<TaxForm_T1New_tab4>(title(RefundTab).constData(), this);
}

QString TaxData_T1New::pageLayoutKey() const
{
    // With 1 for the identification page, a ticked re-file gives "1:re-filed" and an unticked one
    // gives "1".
    return QString::number(int(identificationPage())) + (fld_ReFile.isChecked() ? QStringLiteral(":re-filed") : QString());
}
