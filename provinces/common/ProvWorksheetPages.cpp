#include "ProvWorksheetPages.h"
#include "ProvWorksheetLines.h"
#include "CT1ComboBox.h"
#include "Dependants.h"
#include "DoubleLineEdit.h"
#include "ProvCreditWorksheets.h"
#include "StyledCheckBox.h"
#include "TaxDataForm.h"
#include "UnderlineLabel.h"
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
QString tr(const char* text) { return QCoreApplication::translate("ProvWorksheetPage", text); }
}

ProvWorksheetPage::ProvWorksheetPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent, const char* heading,
                                     std::initializer_list<Row> rows)
    : PpgWizardPage(record, form, parent), m_rows(rows)
{
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(tr(heading), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);
    int r = 1;
    for (const Row& row : m_rows) {
        QWidget* box = nullptr;
        if (row.kind == Row::Check) {
            box = new StyledCheckBox(this);
            static_cast<QCheckBox*>(box)->setText(tr(row.caption));
            grid->addWidget(box, r, 0, 1, 2);
        } else {
            grid->addWidget(new UnderlineLabel(tr(row.caption), this), r, 0);
            if (row.kind == Row::Dependant || row.kind == Row::DependantOrSpouse) {
                auto* combo = new CT1ComboBox(this);
                if (const DependantInfoStruct* deps = form ? form->GetDepInfo() : nullptr)
                    deps->FillComboBox(combo);
                if (row.kind == Row::DependantOrSpouse) {
                    if (combo->count() == 0)
                        combo->addItem(QString(), 0);  // no choice made
                    combo->addItem(tr("Spouse or common-law partner"), CWSInfirmDepAmtData::kSpouse);
                }
                box = combo;
            } else {
                auto* amount = new DoubleLineEdit(this);
                amount->setMinimumSize(116, 25);
                amount->setMaximumSize(136, 25);
                amount->setReadOnly(row.kind == Row::Shown);
                box = amount;
            }
            grid->addWidget(box, r, 1);
        }
        box->setObjectName(QString::fromLatin1(row.field));
        ++r;
    }
    grid->setRowStretch(r, 1);
}

void ProvWorksheetPage::setCanSelDep(bool canSelect, const QString& source)
{
    // A disabled choice is bound as shown only: nothing it does is stored.
    for (QComboBox* choice : findChildren<QComboBox*>()) {
        choice->setEnabled(canSelect);
        choice->setToolTip(canSelect ? QString() : source);
    }
}

ProvWorksheetPage* ProvWorksheetPage::setShownOnly(const QString& source)
{
    for (DoubleLineEdit* box : findChildren<DoubleLineEdit*>()) {
        box->setReadOnly(true);
        box->setToolTip(source);
    }
    setCanSelDep(false, source);
    return this;
}

WSAgeAmount_tab1::WSAgeAmount_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Age amount",
                        {{"fld_netIncome", "Net income for the credit", Row::Shown},
                         {"fld_maxAmount", "Maximum amount", Row::Shown},
                         {"fld_threshold", "Income threshold", Row::Shown},
                         {"fld_amount", "Age amount", Row::Shown}})
{
}

WSAdoptionExpense_tab1::WSAdoptionExpense_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Eligible adoption expenses, one amount per child",
                        {{"fld_child1", "Child 1", Row::Amount},
                         {"fld_child2", "Child 2", Row::Amount},
                         {"fld_child3", "Child 3", Row::Amount},
                         {"fld_child4", "Child 4", Row::Amount},
                         {"fld_child5", "Child 5", Row::Amount},
                         {"fld_child6", "Child 6", Row::Amount}})
{
}

WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Amount for an infirm dependant age 18 or older",
                        {{"fld_depIndex", "Dependant", Row::Dependant},
                         {"fld_netIncome", "Dependant's net income", Row::Shown},
                         {"fld_eligibleDepAmount", "Claimed for the dependant as eligible dependant", Row::Shown},
                         {"fld_amount", "Amount", Row::Shown}})
{
}

WSCaregiverAmt_Dep::WSCaregiverAmt_Dep(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Caregiver amount",
                        {{"fld_depIndex", "Dependant", Row::Dependant},
                         {"fld_netIncome", "Dependant's net income", Row::Shown},
                         {"fld_eligibleDepAmount", "Claimed for the dependant as eligible dependant", Row::Shown},
                         {"fld_amount", "Amount", Row::Shown}})
{
}

WSCaregiverAmt_SpouseDep::WSCaregiverAmt_SpouseDep(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Caregiver amount",
                        {{"fld_depIndex", "Spouse or common-law partner, or dependant", Row::DependantOrSpouse},
                         {"fld_netIncome", "Net income", Row::Shown},
                         {"fld_eligibleDepAmount", "Claimed as spouse amount or eligible dependant", Row::Shown},
                         {"fld_amount", "Amount", Row::Shown}})
{
}

WS58440_DisabilitySelf_tab1::WS58440_DisabilitySelf_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Disability amount for self",
                        {{"fld_ws5844_claim", "I claim the disability amount", Row::Check},
                         {"fld_careExpenses", "Child care and attendant care expenses (if under 18)", Row::Amount},
                         {"fld_supplement", "Supplement for a person under 18", Row::Shown}})
{
}

WS58480_DisabilityDepTransfer_tab1::WS58480_DisabilityDepTransfer_tab1(CWSBaseData* record, CTaxData_Form* form,
                                                                       QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Disability amount transferred from a dependant",
                        {{"fld_depIndex", "Dependant", Row::Dependant},
                         {"fld_careExpenses", "Child care and attendant care expenses (if under 18)", Row::Amount},
                         {"fld_usedByDependant", "Amount the dependant needs to reduce their tax to 0", Row::Amount},
                         {"fld_amount", "Amount transferred", Row::Shown}})
{
}

WS58600_tab1::WS58600_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : ProvWorksheetPage(record, form, parent, "Tuition and education amounts transferred from a child",
                        {{"fld_transferred", "Amounts the students designated to you", Row::Amount},
                         {"fld_claim", "Amount transferred", Row::Shown}})
{
}

PpgWizardPage* ProvWorksheetLinesPage::getWorksheetEditDlg(int id, long, QString& title)
{
    for (const ProvWorksheetLine& line : worksheetLines()) {
        if (line.id != id || !line.one)
            continue;
        PpgWizardPage* ws = line.one(*this, line);
        if (ws && line.title)
            title = tr(line.title);
        return ws;
    }
    return nullptr;
}

int ProvWorksheetLinesPage::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    for (const ProvWorksheetLine& line : worksheetLines())
        if (line.id == id && line.each)
            line.each(*this, line, pages);
    return int(pages.size());
}
