#include "TaxForm_T776New_tab2.h"
#include "PageTables.h"
#include "TaxData_T776New.h"

using namespace PageTables;

void TaxForm_T776New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T776New>())
        return;
    BaseTaxPage::AssociateFormData();
    setCalculated(*this, {
        {"fld_total_expense", "The total expenses of the thirteen lines."},
        {"fld_total_personalexp", "The personal portions of the thirteen lines."},
        {"fld_9365", "The short-term rental portions of the thirteen lines."},
        {"fld_9366", "The total of Chart A (page 4), at most line 9365."},
        {"fld_b", "Amount A minus line 9949 minus line 9366."},
        {"fld_9369", "Line 8299 (page 1) minus amount 1."},
        {"fld_subtotal_1", "Amount 2 minus line 9945."},
        {"fld_subtotal_2", "Amount 3 plus line 9947."},
        {"fld_subtotal_3", "Amount 4 minus line 9948."},
        {"fld_9367", "The total of Chart B (page 4)."},
        {"fld_9936", "Amount ii of Area A (page 3) minus line 9367, a co-owner's share of it, not below 0."},
        {"fld_d", "Amount 5 minus line 9936."},
        {"fld_yourshare_d", "A partner's percentage of amount 6."},
        {"fld_9946", "Amount 6, or for a partner amount 7 plus line 9974 minus line 9943."},
    });
}

void TaxForm_T776New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* s = formAs<TaxData_T776New>();
    if (!s)
        return;
    const bool byPercent = s->fld_pportion_usepercent.isChecked();
    const char* percentOf = "The percentage above times the line's total expense.";
    const char* portion = "The personal portion, at most the line's total expense.";
    for (int n = 1; n <= TaxData_T776New::kExpenseLines; ++n) {
        const QByteArray box = "fld_personalexp_" + QByteArray::number(n);
        setCalculatedWhen(*this, {{box.constData(), byPercent, percentOf, portion}});
    }
    const bool partnership = s->fld_ownership == TaxData_T776New::Partnership;
    const bool coOwner = s->fld_ownership == TaxData_T776New::CoOwnership;
    const bool byHand = s->fld_c_overwrite.isChecked();
    setCalculatedWhen(*this, {
        {"fld_c", !(coOwner && byHand),
         coOwner ? "Your percentage of line 9369; tick \"overwrite\" to enter it." : "Line 9369.",
         "Your share as entered, within line 9369."},
        {"fld_9947", !byHand, "Recaptured CCA of Area A (page 3), a co-owner's share of it; tick \"overwrite\" to enter it.",
         "Entered with amount 2."},
        {"fld_9945", partnership, "A partnership enters its other expenses at line 9943.",
         "Other expenses of the co-owner."},
        {"fld_9974", !partnership, "For partners only.", "GST/HST rebate for partners received in the year."},
        {"fld_9943", !partnership, "For partners only.", "Other expenses of the partner."},
    });
}
