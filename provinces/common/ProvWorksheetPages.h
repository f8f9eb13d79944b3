#pragma once
#include "BaseTaxPage.h"
#include "PpgWizardPage.h"
#include <initializer_list>
#include <list>
#include <vector>

// The pages of the credit worksheets every province's form 428 embeds (age,
// adoption, infirm dependant and caregiver, disability for self and
// transferred, tuition transferred from a child): one page class that lays out
// a worksheet's fields from a table of rows and binds them by name, and one
// thin class per worksheet naming its rows.
class ProvWorksheetPage : public PpgWizardPage
{
    Q_OBJECT
public:
    struct Row
    {
        // Dependant: a choice of the return's dependants; DependantOrSpouse:
        // the same with the spouse as its last entry, for a worksheet whose
        // amount may be claimed for the spouse (CWSInfirmDepAmtData::kSpouse).
        enum Kind { Amount, Shown, Check, Dependant, DependantOrSpouse };
        const char* field;    // persistent name in the worksheet
        const char* caption;  // what the row asks or shows
        Kind kind;
    };
    ProvWorksheetPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent, const char* heading,
                      std::initializer_list<Row> rows);

    // With false, the dependant rows only show the dependant: the calculation
    // chooses it again each time (from Schedule 5, or from the line-31800
    // worksheet), so a choice made here would not last. source says where the
    // choice comes from and shows as the row's tooltip.
    void setCanSelDep(bool canSelect, const QString& source = QString());

    // Over the copy of a T1 worksheet that the calculation refreshes: nothing
    // typed here would last, so every row only shows, with where its amount is
    // entered as tooltip. Returns the page.
    ProvWorksheetPage* setShownOnly(const QString& source);

private:
    std::vector<Row> m_rows;
};

// Age amount (line 58080): the worked amount from age and net income.
class WSAgeAmount_tab1 : public ProvWorksheetPage
{
public:
    WSAgeAmount_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Adoption expenses (line 58330): one amount per child.
class WSAdoptionExpense_tab1 : public ProvWorksheetPage
{
public:
    WSAdoptionExpense_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Amount for one infirm dependant (line 58200 or 58185).
class WSInfirmDepAmt_Dep : public ProvWorksheetPage
{
public:
    WSInfirmDepAmt_Dep(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Caregiver amount for one dependant (line 58400).
class WSCaregiverAmt_Dep : public ProvWorksheetPage
{
public:
    WSCaregiverAmt_Dep(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Caregiver amount for the spouse or one dependant: the first worksheet of a
// caregiver line that also covers the spouse (British Columbia's 58175).
class WSCaregiverAmt_SpouseDep : public ProvWorksheetPage
{
public:
    WSCaregiverAmt_SpouseDep(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Disability amount for self (line 58440): the supplement of a person under 18.
class WS58440_DisabilitySelf_tab1 : public ProvWorksheetPage
{
public:
    WS58440_DisabilitySelf_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Disability amount transferred from one dependant (line 58480).
class WS58480_DisabilityDepTransfer_tab1 : public ProvWorksheetPage
{
public:
    WS58480_DisabilityDepTransfer_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Tuition and education amounts transferred from a child (line 58600): what
// the students designated, and the claim over the days counted.
class WS58600_tab1 : public ProvWorksheetPage
{
public:
    WS58600_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// One new page of class Page per worksheet of a line that has several (one per
// dependant), appended in order; returns the list's size. Given a source, the
// pages only show the dependant the calculation chose there (setCanSelDep).
template <class Page, class Worksheet, size_t N>
int appendWorksheetPages(BaseTaxPage* page, Worksheet (&worksheets)[N], std::list<PpgWizardPage*>& pages,
                         const QString& dependantChosenBy = QString())
{
    for (Worksheet& ws : worksheets) {
        auto* added = new Page(&ws, page->getForm(), page);
        if (!dependantChosenBy.isEmpty())
            added->setCanSelDep(false, dependantChosenBy);
        pages.push_back(added);
    }
    return int(pages.size());
}
