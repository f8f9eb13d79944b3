/*
 * Keeps a note's name, described amounts and total, adds up the rows on calculation and lists the
 * note under its own name when it has one.
 */
#include "TaxData_TaxNote.h"
#include "TaxForm_TaxNote_tab1.h"
#include <QByteArray>

TaxData_TaxNote::TaxData_TaxNote() : CTaxData_Form(FORM_NONE)
{
    addField(box_ForNextYear, "box_ForNextYear");
    addField(box_name, "box_name");
    for (int i = 0; i < kRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(box_spec[size_t(i)], ("box_spec_" + n).constData());
        addField(box_amount[size_t(i)], ("box_" + n).constData());
    }
    // The total takes the number after the last row; with more than 15 rows, a row would claim the
    // same name.
    addField(box_16, "box_16");
}

int TaxData_TaxNote::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_TaxNote_tab1(1, this, parent));
    return 1;
}

void TaxData_TaxNote::GetDisplayName(CString& name)
{
    // The inherited name is set first and stays when the note has none.
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.str().isEmpty())
        name = box_name.str();
}

long TaxData_TaxNote::Calculate02()
{
    double total = 0.0;
    for (const CFloatField& amount : box_amount)
        total += amount.value();
    box_16 = total;
    return 0;
}
