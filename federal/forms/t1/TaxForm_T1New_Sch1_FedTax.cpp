#include "TaxForm_T1New_Sch1_FedTax.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "Prompt.h"
#include "TaxData_T1New.h"

using namespace PageTables;

namespace {
constexpr int kLoggingWorksheet = 1000;  // no line: the logging credit's worksheet
constexpr int kMedicalSelf = 33099;
constexpr int kMedicalOthers = 33199;
}

void TaxForm_T1New_Sch1_FedTax::AssociateFormData()
{
    auto* t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    // The logging tax credit is a British Columbia and Quebec credit: elsewhere
    // its box and worksheet stay closed (the calculation clears them).
    const ENUMTYPE_PROVINCE province = t1->getMainTaxProvince();
    const bool logging = province == PROV_BC || province == PROV_QC;
    if (logging)
        setWorksheetIds(*this, {{"fld_fed_loggingcredit", kLoggingWorksheet}});
    setWorksheetIds(*this, {
        {"fld_314", 31400}, {"fld_316", 31600}, {"fld_318", 31800},
        {"fld_324", 32400}, {"fld_413", 41300},
    });
    addForwardBoxes(*this, {
        {"fld_310", 31000, FORM_SCH8, 1},
        {"fld_317", 31700, FORM_SCH13, 1},
        {"fld_31285", 31285, FORM_SCH12_HOME_ACCESSIBILITY, 1},
        {"fld_323", 32300, FORM_SCH11, 1},
        {"fld_326", 32600, FORM_SCH2, 1},
        {"fld_349", 34900, FORM_SCH9, 1},
        {"fld_41500", 41500, FORM_SCH6, 1},
    });
    setHints(*this, {
        {"fld_308", "Calculated from T4 slips and form T2204.", 0},
        {"fld_312", "Calculated from T4 slips and form T2204.", 0},
        {"fld_313", "Enter the adoption expense for each adopted child below.", 31300},
        {"fld_33099", "Enter the amounts from Medical Expense Wizard", kMedicalSelf},
        {"fld_33199", "Enter the amounts from Medical Expense Wizard", kMedicalOthers},
    });
    // Lines the calculation fills; the rest of the page is typed.
    setCalculated(*this, {
        {"fld_308", nullptr},
        {"fld_310", "Calculated from Schedule 8."},
        {"fld_312", nullptr},
        {"fld_317", "Calculated from Schedule 13."},
        {"fld_CAN_emp_amt", "Calculated: ${employmentAmount} or your employment income, whichever is less."},
        {"fld_31285", "Calculated from Schedule 12."},
        {"fld_313", "Calculated from the adoption expenses worksheet."},
        {"fld_after_31350", "Calculated: lines 91 to 101."},
        {"fld_314", "Calculated from the line 31400 worksheet."},
        {"fld_316", "Calculated from the line 31600 worksheet."},
        {"fld_318", "Calculated from the line 31800 worksheets."},
        {"fld_323", "Calculated from Schedule 11."},
        {"fld_324", "Calculated from the line 32400 worksheet."},
        {"fld_326", "Calculated from Schedule 2."},
        {"fld_T1F23600", "Calculated: line 23600."},
        {"fld_33099", nullptr},
        {"fld_33199", nullptr},
        {"fld_349", "Calculated from Schedule 9."},
        {"fld_40424", "Calculated from Form T1206."},
        {"fld_40425", "Calculated from your eligible and other dividends."},
        {"fld_40427", "Calculated from Form T691."},
        {"fld_405", "Calculated from Form T2209."},
        {"fld_412", "Calculated from Form T2038(IND)."},
        {"fld_413", "Calculated from the line 41300 worksheet."},
        {"fld_fed_loggingcredit", "Calculated from the logging tax credit worksheet."},
        {"fld_418", "Calculated from Forms T1172 and RC359 and your T5006 slips."},
    });
    fillPageFigures(this, {{"disability", FederalFigures::kDisabilityBase},
                           {"eiMax", FederalFigures::CppEi::kEiMaximum},
                           {"employmentAmount", FederalFigures::kCanadaEmploymentAmountCap},
                           {"homeBuyersMax", FederalFigures::kHomeBuyersAmountCap},
                           {"homeAccessibilityMax", FederalFigures::kHomeAccessibilityCap},
                           {"digitalNewsMax", FederalFigures::kDigitalNewsCap},
                           {"pensionMax", FederalFigures::kPensionAmountCap},
                           {"medicalThreshold", FederalFigures::kMedicalThreshold},
                           {"politicalMax", FederalFigures::kPoliticalCreditMax}});
    BaseTaxPage::AssociateFormData();
    // The disability claim is the line 31600 worksheet's.
    bindCheckBox(ui.fld_ws_31600_fld_ws316_claim, &t1->m_ws31600.fld_ws316_claim);
    ui.fld_fed_loggingcredit->setEnabled(logging);
}

PpgWizardPage* TaxForm_T1New_Sch1_FedTax::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_T1New>())
        return nullptr;
    if (id == kMedicalSelf || id == kMedicalOthers) {
        PromptService::instance().ask(
            PromptService::Information, tr("Medical Expense"),
            tr("Please go to Medical Expense page in Quillora Wizard section to claim medical expenses."), this);
        return nullptr;
    }
    return openWorksheet(*this, {
        {31300, QT_TR_NOOP("Field 31300 - Adoption Expenses Worksheet"), "fld_ws58330", SizePair::Keep, 0, 0},
        {31400, QT_TR_NOOP("Field 31400 - Pension Income Amount Worksheet"), "fld_ws_31400", SizePair::Raise, 100, 100},
        {31600, QT_TR_NOOP("Field 31600 - Disability Amount Worksheet"), "fld_ws_31600", SizePair::Keep, 0, 0},
        {32400, QT_TR_NOOP("Field 32400 - Tuition Transferred From a Child Worksheet"), "fld_ws_32400", SizePair::Keep, 0, 0},
        {kLoggingWorksheet, QT_TR_NOOP("Logging Tax Credit Worksheet"), "fld_ws_logging", SizePair::Keep, 0, 0},
        {41300, QT_TR_NOOP("Field 41300 - Labour-Sponsored Funds Tax Credit Worksheet"), "fld_ws_41300", SizePair::Keep, 0, 0},
    }, id, title);
}
