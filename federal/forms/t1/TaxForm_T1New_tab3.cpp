#include "TaxForm_T1New_tab3.h"
#include "CppEiPageFigures.h"
#include "PageTables.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab3.h"

using namespace PageTables;

TaxForm_T1New_tab3::TaxForm_T1New_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_T1New_tab3)
{
    ui->setupUi(this);
    fillCppEiPageFigures(this);
}

TaxForm_T1New_tab3::TaxForm_T1New_tab3(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent), ui(new Ui_TaxForm_T1New_tab3)
{
    ui->setupUi(this);
    fillCppEiPageFigures(this);
}

TaxForm_T1New_tab3::~TaxForm_T1New_tab3()
{
    delete ui;
}

void TaxForm_T1New_tab3::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    setWorksheetIds(*this, {
        {"fld_207", 20700}, {"fld_212", 21200}, {"fld_213", 21300}, {"fld_21700", 21700},
        {"fld_229", 22900}, {"fld_232", 23200}, {"fld_249", 24900}, {"fld_251", 25100},
        {"fld_252", 25200}, {"fld_256", 25600},
    });
    addForwardBoxes(*this, {
        {"fld_222", 22200, FORM_SCH8, 0},
        {"fld_22215", 22215, FORM_SCH8, 0},
        {"fld_221", 22100, FORM_WS_D1, 1},
        {"fld_208", 20800, FORM_SCH7, 1},
        {"fld_20805", 20805, FORM_SCH15, 1},
        {"fld_PensionSplitDeduction", 21000, FORM_T1032, 1},
        {"fld_214", 21400, FORM_T778, 1},
        {"fld_215", 21500, FORM_T929, 1},
        {"fld_219", 21900, FORM_T1M, 1},
        {"fld_224", 22400, FORM_T1229, 1},
        {"fld_231", 23100, FORM_T1223, 1},
        {"fld_235", 23500, FORM_WS_D1, 1},
        {"fld_24901", 24901, FORM_WS_D1, 1},
        {"fld_254", 25400, FORM_T657, 1},
        {"fld_255", 25500, FORM_T2222, 1},
    });
    setHints(*this, {
        {"fld_206", "Line 20600 comes from box 52 of T4 slips and box 34 of T4A slips.", 0},
        {"fld_229", "From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip.", 0},
        {"fld_244", "Please add T4 slip, line 24400 is from box 43 of T4 slip.", 0},
    });
    // Lines the calculation fills; the rest of the page is typed.
    setCalculated(*this, {
        {"fld_206", nullptr},
        {"fld_207", "Calculated from the line 20700 worksheet."},
        {"fld_208", "Calculated from Schedule 7."},
        {"fld_20805", "Calculated from Schedule 15."},
        {"fld_20810", "Calculated from your PRPP receipts (employer contributions)."},
        {"fld_PensionSplitDeduction", "Calculated from Form T1032."},
        {"fld_212", "Calculated from the line 21200 worksheet."},
        {"fld_213", "Calculated from the line 21300 worksheet."},
        {"fld_214", "Calculated from Form T778."},
        {"fld_215", "Calculated from Form T929."},
        {"fld_21700", "Calculated from the line 21700 worksheet."},
        {"fld_219", "Calculated from Form T1M and line 21999."},
        {"fld_221", "Calculated from worksheet D1."},
        {"fld_222", "Calculated from Schedule 8."},
        {"fld_22215", "Calculated from Schedule 8."},
        {"fld_224", "Calculated from Form T1229."},
        {"fld_229", nullptr},
        {"fld_231", "Calculated from Form T1223."},
        {"fld_232", "Calculated from the line 23200 worksheet."},
        {"fld_244", nullptr},
        {"fld_249", "Calculated from the line 24900 worksheet."},
        {"fld_24901", "Calculated from worksheet D1."},
        {"fld_251", "Calculated from the line 25100 worksheet."},
        {"fld_252", "Calculated from the line 25200 worksheet."},
        {"fld_25395", "Calculated from Form T2048."},
        {"fld_254", "Calculated from Form T657."},
        {"fld_255", "Calculated from Form T2222."},
        {"fld_256", "Calculated from the line 25600 worksheet."},
        {"fld_25999", "Calculated: nothing is added back for 2024."},
    });
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_T1New_tab3::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_T1New>())
        return nullptr;
    return openWorksheet(*this, {
        {20700, QT_TR_NOOP("Field 20700 - Registered Pension Deduction Worksheet"), "fld_ws_207", SizePair::Keep, 0, 0},
        {21200, QT_TR_NOOP("Field 21200 - Union Dues Worksheet"), "fld_ws_212", SizePair::Keep, 0, 0},
        {21300, QT_TR_NOOP("Field 21300 - UCCB Repayment Amount Worksheet"), "fld_ws_213", SizePair::Keep, 0, 0},
        {21700, QT_TR_NOOP("Field 21700 - Allowable Business Investment Loss Worksheet"), "fld_ws_217", SizePair::Keep, 0, 0},
        {22900, QT_TR_NOOP("Field 22900 - Other Employment Expenses"), nullptr, SizePair::Keep, 0, 0},
        {23200, QT_TR_NOOP("Field 23200 - Other Deduction Worksheet"), "fld_ws_23200", SizePair::Set, 200, 200},
        {24900, QT_TR_NOOP("Field 24900 - Security Options Deduction Worksheet"), "fld_ws_24900", SizePair::Keep, 0, 0},
        {25100, QT_TR_NOOP("Field 25100 - Limited Partnership Loss Worksheet"), "fld_ws_25100", SizePair::Keep, 0, 0},
        {25200, QT_TR_NOOP("Field 25200 - Non-capital Loss Worksheet"), "fld_ws_25200", SizePair::Keep, 0, 0},
        {25600, QT_TR_NOOP("Field 25600 - Additional Deduction Worksheet"), "fld_ws_25600", SizePair::Keep, 0, 0},
    }, id, title);
}
