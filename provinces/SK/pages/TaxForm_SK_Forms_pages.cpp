// The pages of the Saskatchewan forms other than SK428: the active families
// benefit, Schedules SK(S2), SK(S11) and SK(S12), RC360, T1237 and T1279.
#include "CT1ComboBox.h"
#include "DependantLists.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvFormPages.h"
#include "Prompt.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_T1237New.h"
#include "TaxData_T1279.h"
#include "TaxForm_SK_Credit_tab1.h"
#include "TaxForm_SK_RC360_tab1.h"
#include "TaxForm_SK_Sch11_tab1.h"
#include "TaxForm_SK_Sch12_tab1.h"
#include "TaxForm_SK_Sch2_tab1.h"
#include "TaxForm_T1237New_tab1.h"
#include "TaxForm_T1279_tab1.h"
#include <QSignalBlocker>

using PageTables::setCalculated;

// ---- the forms' page lists; the caller owns the pages ----

int TaxData_SK_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_SK_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_SK_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_SK_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Sch12_tab1(1, this, parent));
    return 1;
}

int TaxData_SK_RC360::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_RC360_tab1(1, this, parent));
    return 1;
}

int TaxData_T1237New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1237New_tab1(1, this, parent));
    return 1;
}

int TaxData_T1279::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1279_tab1(1, this, parent));
    return 1;
}

// ---- active families benefit ----

void TaxForm_SK_Credit_tab1::AssociateFormData()
{
    TaxData_SK_Credit* f = formAs<TaxData_SK_Credit>();
    if (!f)
        return;
    // Each row lists the dependants by record number. The rows are bound here,
    // before the binding by name, so that a child already chosen on another
    // row is refused before it is stored.
    fillChildLists();
    for (int i = 0; i < TaxData_SK_Credit::kChildren; ++i) {
        auto* choice = findChild<QComboBox*>(QStringLiteral("fld_idx_child_%1").arg(i + 1));
        if (!choice)
            continue;
        m_mapNameToComboBox.insert(choice->objectName(), choice);
        m_mapComboBoxToField.insert(choice, &f->fld_child[i].idx);
        connect(choice, qOverload<int>(&QComboBox::currentIndexChanged), this, &TaxForm_SK_Credit_tab1::onChildChosen,
                Qt::UniqueConnection);
    }
    setCalculated(*this, {
        {"fld_t1_236", "From line 23600 of your return."},
        {"fld_spouse_t1_236", "From your spouse's net income on your return."},
        {"fld_t1_213", "From lines 21300 and 23200 of your return."},
        {"fld_spouse_t1_213", "From your spouse's amounts on your return."},
        {"fld_after_t1_213", "Calculated: line 1 plus line 2."},
        {"fld_spouse_after_t1_213", "Calculated: line 1 plus line 2."},
        {"fld_UCCB", "From lines 11700 and 12500 of your return."},
        {"fld_spouse_UCCB", "From your spouse's amounts on your return."},
        {"fld_after_UCCB", "Calculated: line 3 minus line 4 (if negative, 0)."},
        {"fld_spouse_after_UCCB", "Calculated: line 3 minus line 4 (if negative, 0)."},
        {"fld_adjusted_family_income", "Calculated: line 5 of both columns added."},
        {"fld_total_active_benefit", "Calculated: the claims of the rows above added."},
        {"fld_5980", "Calculated: the total of the worksheet; 0 when line 6 is more than ${activeFamiliesIncomeLimit}."},
        {"fld_claim_child_1", "Calculated: the amount paid less the reimbursement, at most ${activeFamiliesMax} (${activeFamiliesDisabledMax} with a disability)."},
        {"fld_claim_child_2", "Calculated: the amount paid less the reimbursement, at most ${activeFamiliesMax} (${activeFamiliesDisabledMax} with a disability)."},
        {"fld_claim_child_3", "Calculated: the amount paid less the reimbursement, at most ${activeFamiliesMax} (${activeFamiliesDisabledMax} with a disability)."},
        {"fld_claim_child_4", "Calculated: the amount paid less the reimbursement, at most ${activeFamiliesMax} (${activeFamiliesDisabledMax} with a disability)."},
    });
    BaseTaxPage::AssociateFormData();
}

// The rows list the return's dependants as they are now: a child added while
// the page is kept can be chosen.
void TaxForm_SK_Credit_tab1::fillChildLists()
{
    const auto* f = formAs<TaxData_SK_Credit>();
    if (!f)
        return;
    std::vector<QComboBox*> rows;
    for (int i = 0; i < TaxData_SK_Credit::kChildren; ++i)
        rows.push_back(findChild<QComboBox*>(QStringLiteral("fld_idx_child_%1").arg(i + 1)));
    DependantLists::fill(f->GetDepInfo(), rows);
}

void TaxForm_SK_Credit_tab1::GetDataFromDoc()
{
    fillChildLists();
    BaseTaxPage::GetDataFromDoc();
}

void TaxForm_SK_Credit_tab1::onChildChosen(int index)
{
    auto* choice = qobject_cast<QComboBox*>(sender());
    CIntField* field = m_mapComboBoxToField.value(choice);
    if (!field)
        return;
    const int chosen = comboValueAt(choice, index);
    for (auto it = m_mapComboBoxToField.cbegin(); it != m_mapComboBoxToField.cend(); ++it) {
        if (it.key() == choice || chosen <= 0 || it.value()->value() != chosen)
            continue;
        gMsgWarning(tr("%1 is already chosen on another row of the worksheet.").arg(choice->itemText(index)), this);
        const QSignalBlocker block(choice);
        choice->setCurrentIndex(comboIndexOf(choice, field->value()));
        return;
    }
    onCmbCurIndexChanged(index);
}

// ---- Schedule SK(S2) ----

void TaxForm_SK_Sch2_tab1::AssociateFormData()
{
    CTaxData_Form* f = formAs<TaxData_SK_Sch2>();
    if (!f)
        return;
    setCalculated(*this, {
        {"fld_7", "Calculated: lines 1 to 5 added."},
        {"fld_SpF26000", "Calculated: the Saskatchewan tax on your spouse's taxable income."},
        {"fld_SpTaxInc", "Calculated from your spouse's taxable income on your return."},
        {"fld_b4F59120", "Calculated: lines 8 to 10 added."},
        {"fld_b4F59120_1", "Calculated: lines 8 to 10 added."},
        {"fld_59120", "Calculated: line 7 minus line 11 (if negative, 0)."},
        {"fld_59120_1", "Calculated: line 7 minus line 11 (if negative, 0)."},
        {"fld_result", "Calculated: line 6 minus line 12 (if negative, 0)."},
    });
    if (f->isCoupledReturn()) {
        // The spouse's own return gives the spouse's amounts.
        setCalculated(*this, {
            {"fld_5901", "From your spouse's Form SK428."},
            {"fld_5902", "From your spouse's Form SK428."},
            {"fld_5903", "From your spouse's Form SK428."},
            {"fld_5905", "From your spouse's Form SK428."},
            {"fld_5907", "From your spouse's Form SK428."},
            {"fld_SpF58040", "From your spouse's Form SK428."},
            {"fld_SpLine24", "From your spouse's Form SK428."},
            {"fld_SpF58560", "From your spouse's Form SK428."},
        });
        ui.fld_overwrite_5902->setEnabled(false);
        ui.fld_overwrite_5903->setEnabled(false);
    } else {
        setCalculated(*this, {{"fld_5905", "From your federal Schedule 2, at most ${pensionMax}."}});
        ui.fld_5902->setToolTip(tr("Your spouse's age amount; tick \"overwrite\" to keep a lower amount you enter."));
        ui.fld_5903->setToolTip(
            tr("${seniorSupplement} when your spouse was 65 or older; tick \"overwrite\" to keep a lower amount you enter."));
    }
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule SK(S11) ----

void TaxForm_SK_Sch11_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_Line8SK428", "From line 8 of your Form SK428 when line 26000 of your return is more than ${firstBracketTop}."},
        {"fld_7", "Calculated from line 26000 of your return, or from line 8 of your Form SK428."},
        {"fld_8", "Calculated: line 37 of your Form SK428."},
        {"fld_9", "Calculated: line 2 minus line 3."},
        {"fld_10", "Calculated: line 1 or line 4, whichever is less."},
        {"fld_14", "Calculated: the amount of line 1."},
        {"fld_15", "Calculated: the amount of line 5."},
        {"fld_16", "Calculated: line 6 minus line 7."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- RC360 ----

void TaxForm_SK_RC360_tab1::AssociateFormData()
{
    TaxData_SK_RC360* f = formAs<TaxData_SK_RC360>();
    if (!f)
        return;
    const struct
    {
        CT1ComboBox* type;
        CFloatField* maximum;
    } certificates[] = {{ui.fld_5970, &f->fld_5972}, {ui.fld_5973, &f->fld_5975}, {ui.fld_5976, &f->fld_5978}};
    for (const auto& c : certificates) {
        c.type->LoadSKGraduateRetentionProgramType();
        // Picking a program type puts its maximum in column 2; a figure typed
        // there afterwards (the certificate's own) stays. Connected before the
        // binding, so the maximum is in place when the choice recalculates.
        CFloatField* maximum = c.maximum;
        connect(c.type, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [maximum](int index) { *maximum = TaxData_SK_RC360::GetRebateMax(index); });
        c.type->setToolTip(tr("Program type 1: maximum ${graduateRebate1}; 2: ${graduateRebate2}; 3: ${graduateRebate3}; 4: ${graduateRebate4}."));
    }
    for (DoubleLineEdit* box : {ui.fld_5972, ui.fld_5975, ui.fld_5978})
        box->setToolTip(tr("The program type's maximum; enter the eligibility maximum your certificate states if "
                           "it differs."));
    setCalculated(*this, {
        {"fld_2", "Calculated: column 2 or column 3, whichever is less."},
        {"fld_3", "Calculated: column 2 or column 3, whichever is less."},
        {"fld_4", "Calculated: column 2 or column 3, whichever is less."},
        {"fld_5", "Calculated: lines 2 to 4 added."},
        {"fld_7", "Calculated: line 5 multiplied by {graduateYearlyRate%}."},
        {"fld_7_1", "Calculated: line 5 multiplied by {graduateYearlyRate%}."},
        {"fld_8", "Calculated: line 1 plus line 7."},
        {"fld_AmtFromSKTax", "From line 79 of your Form SK428."},
        {"fld_GradTaxCredit", "Calculated: line 8 or line 9, whichever is less."},
        {"fld_11", "Calculated: the amount of line 8."},
        {"fld_12", "Calculated: the amount of line 10."},
        {"fld_unused", "Calculated: line 11 minus line 12."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1237 ----

void TaxForm_T1237New_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_t1_260", "From line 26000 of your return."},
        {"fld_F10684Sch3", "From line 10684 of your Schedule 3."},
        {"fld_F10686Sch3", "From line 10686 of your Schedule 3."},
        {"fld_F10688Sch3", "From line 10688 of your Schedule 3."},
        {"fld_F10700Sch3", "From line 10700 of your Schedule 3."},
        {"fld_F11000Sch3", "From line 11000 of your Schedule 3."},
        {"fld_F12400Sch3", "From line 12400 of your Schedule 3."},
        {"fld_Line9", "Calculated: lines 2 to 8 added."},
        {"fld_3", "From the reserves of Form T2017."},
        {"fld_Line11", "Calculated: line 9 minus line 10."},
        {"fld_6", "Calculated: line 11 multiplied by {capitalGainsInclusion%}."},
        {"fld_t1_127", "From line 12700 of your return."},
        {"fld_t1_253", "From line 25300 of your return."},
        {"fld_13", "Calculated: line 14 minus line 15."},
        {"fld_14", "Calculated: line 13 or line 16, whichever is less."},
        {"fld_t1_254", "From line 25400 of your return."},
        {"fld_eligible", "Calculated: line 17 minus line 18."},
        {"fld_eligible_1", "Calculated: line 17 minus line 18."},
        {"fld_taxinc_ex_capgain", "Calculated: line 1 minus line 19."},
        {"fld_18", "Calculated: the amount of line 20."},
        {"fld_baseamt", "From the Saskatchewan tax brackets for line 21."},
        {"fld_20", "Calculated: line 21 minus line 22."},
        {"fld_rate", "From the Saskatchewan tax brackets for line 21."},
        {"fld_22", "Calculated: line 23 multiplied by line 24."},
        {"fld_threshold", "From the Saskatchewan tax brackets for line 21."},
        {"fld_tax_ex_capgain", "Calculated: line 25 plus line 26."},
        {"fld_25", "Calculated: the amount of line 27."},
        {"fld_26", "Calculated: the amount of line 19."},
        {"fld_28", "Calculated: line 29 multiplied by {lowestRate%}."},
        {"fld_28_1", "Calculated: line 29 multiplied by {lowestRate%}."},
        {"fld_adjustedtax", "Calculated: line 28 plus line 31."},
        {"fld_30", "From line 8 of your Form SK428."},
        {"fld_31", "Calculated: the amount of line 32."},
        {"fld_taxcredit", "Calculated: line 33 minus line 34."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1279 ----

void TaxForm_T1279_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_63600", "Calculated: line 2 multiplied by {mineralExplorationRate%}."},
        {"fld_63600_1", "Calculated: line 2 multiplied by {mineralExplorationRate%}."},
        {"fld_CreditAvail", "Calculated: line 1 plus line 4."},
        {"fld_TaxFromSK428", "From line 77 of your Form SK428."},
        {"fld_CurClaim", "Calculated: line 5 or line 6, whichever is less."},
        {"fld_CreditAvail_1", "Calculated: the amount of line 5."},
        {"fld_CurClaim_1", "Calculated: the amount of line 7."},
        {"fld_total_unused_credit", "Calculated: line 8 minus line 9."},
    });
    ProvFormPages::bindRequest(*this, "fld_63601", tr("at most line 10"));
    ProvFormPages::bindRequest(*this, "fld_63602", tr("at most what line 11 leaves of line 10"));
    ProvFormPages::bindRequest(*this, "fld_63603", tr("at most what lines 11 and 12 leave of line 10"));
    BaseTaxPage::AssociateFormData();
}
