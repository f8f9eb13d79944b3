#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "identification/TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"

// The pages of the T1 return in tab order; the caller owns them. The
// identification page (chosen by identificationPage()) goes first.
int TaxData_T1New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(newIdentificationPage("Identification", *this, parent));
    pages.push_back(new TaxForm_T1New_tab2("Total Income", this, parent));
    pages.push_back(new TaxForm_T1New_tab3("Net/Taxable Income", this, parent));
    pages.push_back(new TaxForm_T1New_Sch1_NonRefCredit("Federal Tax and Credits", this, parent));
    pages.push_back(new TaxForm_T1New_Sch1_FedTax("Credits and Net Tax", this, parent));
    pages.push_back(new TaxForm_T1New_tab4("Refund/Due", this, parent));
    return 1;
}
