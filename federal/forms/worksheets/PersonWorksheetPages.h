#pragma once
#include "LineWorksheetPage.h"

// The worksheets behind the identification and medical-expense details: the
// spouse's income lines, the e-mail notification consent and one person's
// medical expenses.
QL_LINE_WORKSHEET_PAGE(WorksheetMedExp_tab1);

// The spouse's income lines. In a couple's return the calculation copies the
// spouse's net and taxable income, split income and foreclosure gain from the
// spouse's own return: those boxes are then shown, not typed.
class NATIONFORMS_EXPORT WST1SpouseInc_tab1 : public LineWorksheetPage
{
public:
    WST1SpouseInc_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
};

// Consent to e-mail notifications and the address, typed twice. Finishing the
// page refuses two addresses that differ, or one that is not well formed,
// while consent is given.
class NATIONFORMS_EXPORT WSTpEmail_tab1 : public LineWorksheetPage
{
    Q_OBJECT
public:
    WSTpEmail_tab1(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
    bool validatePage() override;
};
