#include "TaxForm_T778New_tab1.h"
#include "DependantLists.h"
#include "FederalFigures.h"
#include "LibraryEvents.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_T778New.h"

TaxForm_T778New_tab1::TaxForm_T778New_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : DesignerPage(tab, form, parent)
{
    connect(ui.btnSYNC_CCEXP_INFO, &QPushButton::clicked, this, &TaxForm_T778New_tab1::onBtnCopyDepInfo);
    connect(ui.btnEDIT_DEP_INFO, &QPushButton::clicked, this, &TaxForm_T778New_tab1::onBtnEditDepInfo);
}

// The pickers list the return's dependants as they are now, each with the
// birth date that the list's heading names.
void TaxForm_T778New_tab1::fillChildLists()
{
    const auto* t778 = formAs<TaxData_T778New>();
    if (!t778)
        return;
    DependantLists::fill(t778->GetDepInfo(),
                         {ui.fld_idxFullInfoDep_1, ui.fld_idxFullInfoDep_2, ui.fld_idxFullInfoDep_3,
                          ui.fld_idxFullInfoDep_4, ui.fld_idxFullInfoDep_5, ui.fld_idxFullInfoDep_6,
                          ui.fld_idxFullInfoDep_7, ui.fld_idxFullInfoDep_8, ui.fld_idxDep_1, ui.fld_idxDep_2,
                          ui.fld_idxDep_3, ui.fld_idxDep_4, ui.fld_idxDep_5, ui.fld_idxDep_6, ui.fld_idxDep_7,
                          ui.fld_idxDep_8},
                         DependantLists::Text::NamesAndBirthDates);
}

void TaxForm_T778New_tab1::AssociateFormData()
{
    fillChildLists();
    BaseTaxPage::AssociateFormData();
    PageTables::setCalculated(*this, {
        {"fld_67950", "Calculated: the child care expenses above."},
        {"fld_1", "Calculated: the number of children times ${limitUnder7}."},
        {"fld_67960", "Calculated: the number of children times ${limitDisabled}."},
        {"fld_3", "Calculated: the number of children times ${limit7To16}."},
        {"fld_4", "Calculated: lines 1 to 3."},
        {"fld_kid_exptotal_1", "Calculated: line 67950."},
        {"fld_6_a", "Calculated from the earned income worksheet."},
        {"fld_6", "Calculated: two thirds of the earned income."},
        {"fld_7", "Calculated: the least of lines 4, 5 and 6."},
        {"fld_9", "Calculated: line 7 minus line 8."},
    });
    fillPageFigures(this, {{"limitUnder7", FederalFigures::T778::kLimitUnder7},
                           {"limitDisabled", FederalFigures::T778::kLimitDisabled},
                           {"limit7To16", FederalFigures::T778::kLimit7To16}});
    const char* const counts[] = {"fld_1_a", "fld_2_a", "fld_3_a"};
    for (const char* name : counts)
        if (auto* box = findChild<DoubleLineEdit*>(QLatin1String(name)))
            box->setToolTip(tr("Counted from the return's dependants unless \"overwrite\" is ticked; at most that."));
    ui.fld_6794->setToolTip(tr("Worked out from the expenses unless \"Check to overwrite\" is ticked; at most line 67950."));
}

void TaxForm_T778New_tab1::GetDataFromDoc()
{
    fillChildLists();
    BaseTaxPage::GetDataFromDoc();
    const auto* t778 = formAs<TaxData_T778New>();
    if (!t778)
        return;
    ui.fld_1_a->setEnabled(t778->fld_1_overwrite.isChecked());
    ui.fld_2_a->setEnabled(t778->fld_2_overwrite.isChecked());
    ui.fld_3_a->setEnabled(t778->fld_3_overwrite.isChecked());
    ui.fld_6794->setEnabled(t778->fld_overwrite_6794.isChecked());
}

PpgWizardPage* TaxForm_T778New_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    return PageTables::openWorksheet(*this, {
        {600, QT_TR_NOOP("Earned Income Details"), "fld_ws_6_a", PageTables::SizePair::Keep, 0, 0},
    }, id, title);
}

void TaxForm_T778New_tab1::onBtnCopyDepInfo()
{
    T778CopyToSpouseEvent ev;
    sendToOwner(ev);
}

void TaxForm_T778New_tab1::onBtnEditDepInfo()
{
    EditDependantsEvent ev;
    sendToOwner(ev);
}
