// The T1's line worksheets, offered under the worksheet ids its pages give
// their boxes, and the medical expense details of each person of the
// medical-expense interview.
#include "MedExpInterview.h"
#include "PersonWorksheetPages.h"
#include "T1CreditWorksheetPages.h"
#include "T1DeductionWorksheetPages.h"
#include "T1IncomeWorksheetPages.h"
#include "TaxTypes.h"
#include "WorksheetPages.h"

namespace {
const bool registered = [] {
    WorksheetPages::offer<WST1F10400_tab1>(FORM_T1, 10400);
    WorksheetPages::offer<WST1F11500_tab1>(FORM_T1, 11500);
    WorksheetPages::offer<WST1F11700_tab1>(FORM_T1, 11700);
    WorksheetPages::offer<WST1F12200_tab1>(FORM_T1, 12200);
    WorksheetPages::offer<WST1F12900_tab1>(FORM_T1, 12900);
    WorksheetPages::offer<WST1F13000_tab1>(FORM_T1, 13000);
    WorksheetPages::offer<WST1F14400_tab1>(FORM_T1, 14400);
    WorksheetPages::offer<WST1F14500_tab1>(FORM_T1, 14500);
    WorksheetPages::offer<WST1F15000_tab1>(FORM_T1, 15000);
    WorksheetPages::offer<WST1F20700_tab1>(FORM_T1, 20700);
    WorksheetPages::offer<WST1F21200_tab1>(FORM_T1, 21200);
    WorksheetPages::offer<WST1F21300_tab1>(FORM_T1, 21300);
    WorksheetPages::offer<WST1F21700_tab1>(FORM_T1, 21700);
    WorksheetPages::offer<WST1F22900_tab1>(FORM_T1, 22900);
    WorksheetPages::offer<WST1F23200_tab1>(FORM_T1, 23200);
    WorksheetPages::offer<WST1F24900_tab1>(FORM_T1, 24900);
    WorksheetPages::offer<WST1F25100_tab1>(FORM_T1, 25100);
    WorksheetPages::offer<WST1F25200_tab1>(FORM_T1, 25200);
    WorksheetPages::offer<WST1F25600_tab1>(FORM_T1, 25600);
    WorksheetPages::offer<WST1F31400_tab1>(FORM_T1, 31400);
    WorksheetPages::offer<WST1F31600_tab1>(FORM_T1, 31600);
    WorksheetPages::offer<WST1F32400_tab1>(FORM_T1, 32400);
    WorksheetPages::offer<WST1F41300_tab1>(FORM_T1, 41300);
    WorksheetPages::offer<WST1F43700_tab1>(FORM_T1, 43700);
    WorksheetPages::offer<WST1F45200_tab1>(FORM_T1, 45200);
    WorksheetPages::offer<WST1Logging_tab1>(FORM_T1, 1000);
    WorksheetPages::offer<WST1SpouseInc_tab1>(FORM_T1, 236);
    WorksheetPages::offer<WSTpEmail_tab1>(FORM_T1, 1001);
    for (int id : {CWizData_MedExp::kTaxpayerId, CWizData_MedExp::kSpouseId, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        WorksheetPages::offer<WorksheetMedExp_tab1>(TAXWIZARD_MEDEXP, id, FROM_TAXWIZARD);
    return true;
}();
} // namespace
