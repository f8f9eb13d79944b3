#include "TaxForm_T1New_tab2.h"
#include "Money.h"
#include "PageTables.h"
#include "Prompt.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab2.h"
#include <QSignalBlocker>

using namespace PageTables;

TaxForm_T1New_tab2::TaxForm_T1New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_T1New_tab2)
{
    ui->setupUi(this);
}

TaxForm_T1New_tab2::TaxForm_T1New_tab2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent), ui(new Ui_TaxForm_T1New_tab2)
{
    ui->setupUi(this);
}

TaxForm_T1New_tab2::~TaxForm_T1New_tab2()
{
    delete ui;
}

void TaxForm_T1New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    addForwardBoxes(*this, {
        {"fld_PensionSplitInc", 11600, FORM_T1032, 1},
        {"fld_12000", 12000, FORM_WS_D1, 1},
        {"fld_12010", 12010, FORM_WS_D1, 1},
        {"fld_121", 12100, FORM_WS_D1, 1},
        {"fld_127", 12700, FORM_SCH3, 1},
        {"fld_12701", 12701, FORM_SCH3, 1},
        {"fld_160", 16000, FORM_T776, 1},
        {"fld_126", 15999, FORM_T776, 1},
        {"fld_162", 16200, FORM_T2125, 1},
        {"fld_135", 16199, FORM_T2125, 1},
        {"fld_164", 16400, FORM_T2125, 1},
        {"fld_137", 16399, FORM_T2125, 1},
        {"fld_166", 16600, FORM_T2125_COMMISSION, 1},
        {"fld_139", 16599, FORM_T2125_COMMISSION, 1},
        {"fld_170", 17000, FORM_T2121, 1},
        {"fld_143", 16999, FORM_T2121, 1},
    });
    setHints(*this, {
        {"fld_101", "Please add T4 slip, line 10100 is from box 14 of your T4 slips.", 10100},
        {"fld_102", "Please add T4 slip, line 10200 is from box 42 of your T4 slips.", 0},
        {"fld_113", "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips.", 11300},
        {"fld_114", "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.", 11400},
        {"fld_11410", "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.", 0},
        {"fld_119", "Please add T4E slip, line 11900 is from your T4E slips.", 0},
        {"fld_125", "From box 131 of T4A slip", 0},
        {"fld_12905", "from T4FHSA tax slip", 0},
        {"fld_12906", "from T4FHSA tax slip", 0},
        {"fld_146", "Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips.", 0},
    });
    setWorksheetIds(*this, {
        {"fld_104", 10400}, {"fld_115", 11500}, {"fld_UUCB", 11700},
        {"fld_122", 12200}, {"fld_129", 12900}, {"fld_130", 13000},
        {"fld_144", 14400}, {"fld_145", 14500}, {"fld_150", 15000},
    });
    // Lines the calculation fills; the rest of the page is typed.
    setCalculated(*this, {
        {"fld_101", nullptr}, {"fld_102", nullptr},
        {"fld_104", "Calculated from the line 10400 worksheet."},
        {"fld_113", nullptr}, {"fld_114", nullptr}, {"fld_11410", nullptr},
        {"fld_115", "Calculated from the line 11500 worksheet."},
        {"fld_PensionSplitInc", "Calculated from Form T1032."},
        {"fld_UUCB", "Calculated from the line 11700 worksheet."},
        {"fld_119", nullptr},
        {"fld_12000", "Calculated from worksheet D1."},
        {"fld_12010", "Calculated from worksheet D1."},
        {"fld_121", "Calculated from worksheet D1."},
        {"fld_122", "Calculated from the line 12200 worksheet."},
        {"fld_125", nullptr},
        {"fld_160", "Calculated from Form T776."}, {"fld_126", "Calculated from Form T776."},
        {"fld_127", "Calculated from Schedule 3."}, {"fld_12701", "Calculated from Schedule 3."},
        {"fld_129", "Calculated from the line 12900 worksheet."},
        {"fld_12905", nullptr}, {"fld_12906", nullptr},
        {"fld_130", "Calculated from the line 13000 worksheet."},
        {"fld_13010", "Calculated from box 105 of your T4A slips."},
        {"fld_162", "Calculated from Form T2125 and box 24 of your T3 slips."},
        {"fld_135", "Calculated from Form T2125 and box 24 of your T3 slips."},
        {"fld_164", "Calculated from Form T2125."}, {"fld_137", "Calculated from Form T2125."},
        {"fld_166", "Calculated from Form T2125 (commissions)."},
        {"fld_139", "Calculated from Form T2125 (commissions)."},
        {"fld_168", "Calculated from Form T2042."}, {"fld_141", "Calculated from Form T2042."},
        {"fld_170", "Calculated from Form T2121."}, {"fld_143", "Calculated from Form T2121."},
        {"fld_144", "Calculated from the line 14400 worksheet."},
        {"fld_145", "Calculated from the line 14500 worksheet."},
        {"fld_146", nullptr},
        {"fld_150", "Calculated: the total of the lines above."},
    });
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_T1New_tab2::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_T1New>())
        return nullptr;

    // Lines fed by slips: the user adds the slip instead.
    struct SlipLine { int id; const char* title; const char* text; };
    static const SlipLine slipLines[] = {
        {10100, QT_TR_NOOP("Employment Income"),
         QT_TR_NOOP("Please add T4 slip, line 10100 is from box 14 of your T4 slips.")},
        {11300, QT_TR_NOOP("OAS Income"),
         QT_TR_NOOP("Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips.")},
        {11400, QT_TR_NOOP("CPP/QPP Income"),
         QT_TR_NOOP("Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.")},
    };
    for (const SlipLine& s : slipLines)
        if (s.id == id) {
            PromptService::instance().ask(PromptService::Information, tr(s.title), tr(s.text), this);
            return nullptr;
        }

    return openWorksheet(*this, {
        {10400, QT_TR_NOOP("Field 10400 - Other Employment Income Worksheet"), "fld_ws_10400", SizePair::Keep, 0, 0},
        {11500, QT_TR_NOOP("Field 11500 - Other Pension Income Worksheet"), "fld_ws_11500", SizePair::Raise, 50, 100},
        {11700, QT_TR_NOOP("Field 11700 - UCCB Worksheet"), "fld_ws_11700", SizePair::Keep, 0, 0},
        {12200, QT_TR_NOOP("Field 12200 - Partnership Income Worksheet"), "fld_ws_12200", SizePair::Raise, 100, 100},
        {12900, QT_TR_NOOP("Field 12900 - RRSP Income Worksheet"), "fld_ws_129", SizePair::Keep, 0, 0},
        {13000, QT_TR_NOOP("Field 13000 - Other Income Worksheet"), "fld_ws_13000", SizePair::Keep, 0, 0},
        {14400, QT_TR_NOOP("Field 14400 - Workers' Compensation Worksheet"), "fld_ws_14400", SizePair::Keep, 0, 0},
        {14500, QT_TR_NOOP("Field 14500 - Social Assistance Worksheet"), "fld_ws_14500", SizePair::Keep, 0, 0},
        {15000, QT_TR_NOOP("Field 15000 - Foreign Income Details Worksheet"), "fld_ws_15000", SizePair::Keep, 0, 0},
    }, id, title);
}

void TaxForm_T1New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    // A section 31 claim needs a farm loss reported by the farming forms.
    const bool farmLoss = t1->m_actualFarmLoss <= -kMoneyMargin;
    ui->fld_ws141_farmincome_section31->setEnabled(farmLoss);
    if (!farmLoss && t1->fld_ws141_farmincome_section31.isChecked()) {
        t1->fld_ws141_farmincome_section31 = 0;
        const QSignalBlocker quiet(ui->fld_ws141_farmincome_section31);
        ui->fld_ws141_farmincome_section31->setChecked(false);
    }
}
