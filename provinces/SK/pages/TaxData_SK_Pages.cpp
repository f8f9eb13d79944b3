// The pages of Form SK428: what they bind beyond their names, where the lines
// the calculation fills come from, the boxes that lead to another form, and
// the worksheets SK428's lines open. The other Saskatchewan forms' pages are in
// TaxForm_SK_Forms_pages.cpp.
#include "DoubleLineEdit.h"
#include "PageTabs.h"
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "StringLineEdit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include <QPushButton>
#include <QRegularExpressionValidator>

using PageTables::setCalculated;

void TaxData_SK_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_SK_Tax_tab1>(1, this);
    tabs.add<TaxForm_SK_Tax_tab2>(2, this);
    tabs.add<TaxForm_SK_Tax_tab3>(3, this);
}

// ---- page 1 ----

void TaxForm_SK_Tax_tab1::AssociateFormData()
{
    TaxData_SK_Tax* f = formAs<TaxData_SK_Tax>();
    if (!f)
        return;
    // Line 11 is worked out at every calculation and never stored.
    bindAmount(ui.fld_spouseamt_a, &f->fld_spouseamt_a);
    setCalculated(*this, {
        {"fld_t1_260", "From line 26000 of your return."},
        {"fld_t1_260_1", "Calculated: the amount of line 1."},
        {"fld_basic_inc", "From the Saskatchewan tax brackets for line 1."},
        {"fld_margin_inc", "Calculated: line 2 minus line 3."},
        {"fld_rate", "From the Saskatchewan tax brackets for line 1."},
        {"fld_margin_tax", "Calculated: line 4 multiplied by line 5."},
        {"fld_base_tax", "From the Saskatchewan tax brackets for line 1."},
        {"fld_tax_inc_tax", "Calculated: line 6 plus line 7."},
        {"fld_base_amount", "Calculated: ${basicPersonal} over the days of the year counted."},
        {"fld_age_amount", "Calculated on the worksheet of this line from your age and net income."},
        {"fld_spouseamt_a", "Calculated: ${spouseBase} over the days counted, when Schedule 5 claims the spouse amount."},
        {"fld_Spouse236FromT1", "From your spouse's net income on your return."},
        {"fld_spouse_amount", "Calculated: line 11 minus line 12, at most ${spouseMax}."},
        {"fld_spouse_amount_1", "Calculated: line 11 minus line 12, at most ${spouseMax}."},
        {"fld_dep_base_amt", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_Dep236FromT1", "From the net income of the eligible dependant claimed on Schedule 5."},
        {"fld_dep_amount", "Calculated: line 14 minus line 15, at most ${dependantMax}."},
        {"fld_dep_amount_1", "Calculated: line 14 minus line 15, at most ${dependantMax}."},
        {"fld_infirmdep_amount", "Calculated on the worksheets of this line for the dependants chosen there."},
        {"fld_5821", "Calculated: ${childAmount} for each child counted."},
        {"fld_5822", "Calculated: ${seniorSupplement} when you were 65 or older."},
        {"fld_after_58220", "Calculated: lines 9, 10, 13 and 16 to 19 added."},
    });
    ui.fld_6370->setToolTip(
        tr("Counted from your dependants aged 18 or younger; tick \"overwrite\" to keep the number you enter."));
    BaseTaxPage::AssociateFormData();
}

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_SK_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_SK_Tax::fld_5808>(58080),
        each<WSInfirmDepAmt_Dep, &TaxData_SK_Tax::fld_5820_dep>(58200),
    };
    return lines;
}

// ---- page 2 ----

void TaxForm_SK_Tax_tab2::AssociateFormData()
{
    TaxData_SK_Tax* f = formAs<TaxData_SK_Tax>();
    if (!f)
        return;
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    ui.fld_5844_fld_ws5844_claim->setToolTip(tr("Also claims the disability amount on line 31600 of your return."));
    const QString followsReturn = tr("Follows the box of the same amount on your return.");
    ui.fld_ws_b58315->setToolTip(followsReturn);
    ui.fld_ws_b58316->setToolTip(followsReturn);
    PageTables::addForwardBoxes(*this, {{"fld_tuition", 58560, TaxData_SK_Sch11::kType, 1}});
    setCalculated(*this, {
        {"fld_b4_58240", "From line 20 on page 1."},
        {"fld_cpp_emp", "From line 30800 of your return."},
        {"fld_cpp_self", "From line 31000 of your return."},
        {"fld_ei", "From line 31200 of your return."},
        {"fld_5829", "From line 31217 of your return."},
        {"fld_58315", "Calculated: ${volunteerAmount} when the box is ticked."},
        {"fld_58316", "Calculated: ${volunteerAmount} when the box is ticked."},
        {"fld_58317", "Calculated: ${volunteerAmount} when the box is ticked."},
        {"fld_after_58357", "Calculated: lines 22 to 29 added, with the CPP contributions of Form RC269."},
        {"fld_after_58357_1", "Calculated: lines 22 to 29 added, with the CPP contributions of Form RC269."},
        {"fld_b4_58360", "Calculated: line 21 plus line 30."},
        {"fld_pension_inc", "From line 31400 of your return, at most ${pensionMax}."},
        {"fld_caregiver", "Calculated on the worksheets of this line for the dependants chosen there."},
        {"fld_b4_58440", "Calculated: lines 31 to 33 added."},
        {"fld_disability", "Calculated when the check box claims the disability amount."},
        {"fld_disability_transfer", "Calculated from the dependants chosen for line 31800 of your return."},
        {"fld_after_58480", "Calculated: lines 34 to 36 added."},
        {"fld_studentloan", "From line 31900 of your return."},
        {"fld_tuition", "Calculated on Schedule SK(S11)."},
        {"fld_spouse_transfer", "Calculated on Schedule SK(S2)."},
        {"fld_b4_med", "Calculated: lines 37 to 40 added."},
        {"fld_medexpense", "From line 33099 of your return."},
        {"fld_F23600", "From line 23600 of your return."},
        {"fld_3PcntF23600", "Calculated: line 43 multiplied by 3%."},
        {"fld_after_5868", "Calculated: ${medicalCap} or line 45, whichever is less."},
        {"fld_before_5872", "Calculated: line 42 minus line 46."},
        {"fld_5872", "From line 33199 of your return."},
        {"fld_5876", "Calculated: line 47 plus line 48."},
        {"fld_5876_1", "Calculated: line 47 plus line 48."},
        {"fld_5880", "Calculated: line 41 plus line 49."},
        {"fld_5884", "Calculated: line 50 multiplied by {lowestRate%}."},
        {"fld_345FromS9", "From your federal Schedule 9."},
        {"fld_345S9_credit", "Calculated: line 53 multiplied by {donationLowRate%}."},
        {"fld_347FromS9", "From your federal Schedule 9."},
        {"fld_347S9_credit", "Calculated: line 54 multiplied by {donationHighRate%}."},
        {"fld_5896", "Calculated: line 53 plus line 54."},
        {"fld_5896_1", "Calculated: line 53 plus line 54."},
        {"fld_6150", "Calculated: line 52 plus line 55."},
    });
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_SK_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_SK_Tax::fld_5844>(58440),
        each<WSCaregiverAmt_Dep, &TaxData_SK_Tax::fld_5840_dep>(58400),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_SK_Tax::fld_5848_dep>(
            58480, "Chosen on the line-31800 worksheet of your return at each calculation."),
    };
    return lines;
}

// ---- page 3 ----

void TaxForm_SK_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_SK_Tax>())
        return;
    PageTables::addForwardBoxes(*this, {
        {"fld_6355", 61499, TaxData_T1237New::kType, 1},
        // Line 78 has no line code of its own: keyed by the credit's code on T1279.
        {"fld_mineralcredit", 63600, TaxData_T1279::kType, 1},
        {"fld_gradtuition_credit", 63640, TaxData_SK_RC360::kType, 1},
    });
    setCalculated(*this, {
        {"fld_before_6355", "From line 8."},
        {"fld_6355", "Calculated on Form T1237."},
        {"fld_before_6151", "Calculated: line 57 minus line 58."},
        {"fld_6151", "From Form T1206."},
        {"fld_after_6151", "Calculated: line 59 plus line 60."},
        {"fld_6150_1", "From line 56."},
        {"fld_6152", "Calculated from the dividends on your return."},
        {"fld_427FromS1", "From line 40427 of your return."},
        {"fld_6154", "Calculated: line 40427 of your return multiplied by {minTaxRate%}."},
        {"fld_after_6154", "Calculated: lines 62 to 64 added."},
        {"fld_after_6154_1", "Calculated: lines 62 to 64 added."},
        {"fld_before_AMT", "Calculated: line 61 minus line 65."},
        {"fld_fromT691", "From Form T691."},
        {"fld_minimum_tax", "Calculated: the amount of Form T691 multiplied by {amtRate%}."},
        {"fld_after_t691", "Calculated: line 66 plus line 67."},
        {"fld_foreign_tax_credit", "Calculated on Form T2036 of each T2209."},
        {"fld_after_T2036", "Calculated: line 68 minus line 69."},
        {"fld_polcredit",
         "Calculated: {politicalFirstRate%} of the first ${politicalFirst} of line 71, {politicalSecondRate%} of the next ${politicalSecond} and 33 1/3% of the next ${politicalThird}, "
         "at most ${politicalMax}."},
        {"fld_after_polcredit", "Calculated: line 70 minus line 72."},
        {"fld_6374", "Calculated: line 74 plus line 75, at most ${ventureCapitalMax}."},
        {"fld_6374_1", "Calculated: line 74 plus line 75, at most ${ventureCapitalMax}."},
        {"fld_after_6374", "Calculated: line 73 minus line 76."},
        {"fld_mineralcredit", "Calculated on Form T1279."},
        {"fld_after_mineralcredit", "Calculated: line 77 minus line 78."},
        {"fld_gradtuition_credit", "Calculated on Form RC360."},
        {"fld_SK_tax", "Calculated: line 79 minus line 80."},
    });
    // The chart follows the dependants: each calculation fills it again.
    const QString fromDependants = tr("From the dependants of your return.");
    for (int n = 1; n <= TaxData_SK_Tax::kChartRows; ++n) {
        const QString row = QString::number(n);
        setCalculated(*this, QStringLiteral("fld_childname_") + row, fromDependants);
        setCalculated(*this, QStringLiteral("fld_relation_") + row, fromDependants);
        if (QWidget* date = findChild<QWidget*>(QStringLiteral("fld_date_") + row))
            date->setToolTip(fromDependants);
        // Nine digits, typed from wherever the cursor is.
        if (auto* sin = findChild<StringLineEdit*>(QStringLiteral("fld_sin_%1").arg(n)))
            sin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), sin));
    }
    connect(ui.btnCOPY_DEP_INFO, &QPushButton::clicked, this, [this]() {
        PutDataToDoc();
        CalcFormData(nullptr);
    });
    BaseTaxPage::AssociateFormData();
}
