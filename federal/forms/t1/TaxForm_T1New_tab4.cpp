#include "TaxForm_T1New_tab4.h"
#include "FederalFigures.h"
#include "LibraryEvents.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab4.h"

using namespace PageTables;

TaxForm_T1New_tab4::TaxForm_T1New_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_T1New_tab4)
{
    ui->setupUi(this);
    fillPageFigures(this, {{"educatorSuppliesMax", FederalFigures::kEducatorSuppliesCap}});
}

TaxForm_T1New_tab4::~TaxForm_T1New_tab4()
{
    delete ui;
}

void TaxForm_T1New_tab4::AssociateFormData()
{
    auto* t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    addForwardBoxes(*this, {
        {"fld_421", 42100, FORM_SCH8, 0},
        {"fld_42120", 42120, FORM_SCH13, 1},
    });
    // Yukon First Nations tax and abatement come from the Yukon form.
    if (t1->getMainTaxProvince() == PROV_YT) {
        addForwardBoxes(*this, {
            {"fld_432", 43200, FORM_YT_FIRST_NATIONS, 1},
            {"fld_441", 44100, FORM_YT_FIRST_NATIONS, 1},
        });
        setCalculated(*this, {
            {"fld_432", "Calculated from the Yukon First Nations tax form."},
            {"fld_441", "Calculated from the Yukon First Nations tax form."},
        });
    }
    addForwardBoxes(*this, {
        {"fld_448", 44800, FORM_SCH8, 0},
        {"fld_450", 45000, FORM_T2204, 1},
        {"fld_453", 45300, FORM_SCH6, 1},
        {"fld_45350", 45350, FORM_SCH11, 1},
        {"fld_45355", 45355, FORM_SCH12, 1},
        {"fld_454", 45400, FORM_T2038IND, 1},
        {"fld_457", 45700, FORM_GST370, 1},
        {"fld_47556", 47556, FORM_T2043, 1},
    });
    setHints(*this, {
        {"fld_422", "Line 42200 comes from line 23500 on page 3 of T1.", 0},
        {"fld_428", "Line 42800 is calculated by provincial tax form.", 0},
        {"fld_437", "Line 437 comes from tax slips, like box 22 of T4 and T4A.", 0},
    });
    setWorksheetIds(*this, {{"fld_437", 43700}, {"fld_452", 45200}});
    // Lines the calculation fills; the rest of the page is typed.
    setCalculated(*this, {
        {"fld_420", "Calculated from Schedule 1 (net federal tax)."},
        {"fld_421", "Calculated from Schedule 8."},
        {"fld_42120", "Calculated from Schedule 13."},
        {"fld_422", nullptr},
        {"fld_428", nullptr},
        {"fld_437", nullptr},
        {"fld_440", "Calculated from line 42900: 16.5% of it for a Quebec resident."},
        {"fld_448", "Calculated from Schedule 8."},
        {"fld_450", "Calculated from Form T2204."},
        {"fld_452", "Calculated from the line 45200 worksheet."},
        {"fld_453", "Calculated from Schedule 6."},
        {"fld_45350", "Calculated from Schedule 11."},
        {"fld_45355", "Calculated from Schedule 12."},
        {"fld_454", "Calculated from Form T2038(IND)."},
        {"fld_456", "Calculated from box 38 of your T3 slips."},
        {"fld_457", "Calculated from Form GST370."},
        {"fld_47555", "Calculated from box 236 of your T5013 slips."},
        {"fld_47556", "Calculated from Form T2043."},
        {"fld_479", "Calculated from your provincial or territorial credits form (479)."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T1New_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    const ENUMTYPE_PROVINCE province = t1->getMainTaxProvince();
    if (province != PROV_ON) {
        ui->fld_484_1->hide();
        ui->fld_465->hide();
        ui->fld_466->hide();
    }
    if (province != PROV_YT) {
        ui->fld_432->setEnabled(false);
        ui->fld_441->setEnabled(false);
    }
    // The filing status is the filing's to write unless the preferences allow hand edits.
    const bool editable = t1->fld_bSetStatus.isChecked();
    for (QAbstractButton* b : ui->fld_FileStatus->buttons())
        b->setEnabled(editable);
    ui->fld_ConfirmCode->setEnabled(editable);
    ui->fld_FileDate->setEnabled(editable);
}

PpgWizardPage* TaxForm_T1New_tab4::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_T1New>())
        return nullptr;
    return openWorksheet(*this, {
        {43700, QT_TR_NOOP("Field 43700 - Income Tax Deducted Worksheet"), "fld_ws_43700", SizePair::Keep, 0, 0},
        {45200, QT_TR_NOOP("Field 45200 - Refundable Medical Expense Supplement"), "fld_ws45200", SizePair::Set, 100, 100},
    }, id, title);
}

void TaxForm_T1New_tab4::OnCopyTaxPreparerAddr()
{
    T1SyncPreparerEvent ev;
    sendToOwner(ev);
}
