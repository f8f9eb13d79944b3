// The couple exchange of the pension-split election and of the Canada workers
// benefit: what one spouse's form needs of the other's.
#include "CalcSupport.h"
#include "FamilyTaxData.h"
#include "sch6/TaxData_Sch6.h"
#include "t1032/TaxData_T1032_New.h"
#include <utility>

namespace {
TaxData_T1032_New* electionOf(IndividualTaxData& person)
{
    return formCast<TaxData_T1032_New>(person.GetFormData(FORM_T1032, 0, false));
}

// The pensioner's amounts that the transferee's form computes from.
void copyPensionerAmounts(TaxData_T1032_New& to, TaxData_T1032_New& from)
{
    to.m_ws68020.copyFrom(from.m_ws68020);
    to.fld_68025 = from.fld_68025.value();
    to.fld_68026 = from.fld_68026.value();
    to.fld_68040 = from.fld_68040.value();
}

// What the couple elects: the months of line 18 and the amount of line 22.
void copyElection(TaxData_T1032_New& to, TaxData_T1032_New& from)
{
    to.fld_68030 = from.fld_68030.value();
    to.fld_bOverwriteMonth = from.fld_bOverwriteMonth.value();
    to.fld_ElectedSplitAmt = from.fld_ElectedSplitAmt.value();
    to.fld_E_overwrite = from.fld_E_overwrite.value();
}

// The two sides of a couple's election, once each spouse holds one.
struct Election
{
    TaxData_T1032_New* pensioner = nullptr;
    TaxData_T1032_New* transferee = nullptr;
    TaxData_T1New* transfereeT1 = nullptr;
};

Election electionOf(IndividualTaxData& a, IndividualTaxData& b)
{
    Election e;
    for (IndividualTaxData* p : {&a, &b}) {
        TaxData_T1032_New* f = electionOf(*p);
        if (f && f->isPensioner())
            e.pensioner = f;
        else if (f && f->isTransferee()) {
            e.transferee = f;
            e.transfereeT1 = p->t1();
        }
    }
    if (!e.pensioner || !e.transferee || !e.transfereeT1)
        return {};
    return e;
}
} // namespace

// The spouses stand on opposite sides of one election: the form of the person
// being worked on decides the sides, the months and the elected amount; the
// pensioner's form gives the amounts. A form that names no side yet decides
// nothing: it takes its side and the election from the other spouse's form.
void CFamilyTaxData::exchangePensionSplitElection()
{
    TaxData_T1032_New* from = electionOf(*getCurIndvTaxData());
    TaxData_T1032_New* to = electionOf(*getNonCurIndvTaxData());
    if (!from || !to)
        return;
    const auto hasSide = [](const TaxData_T1032_New* f) { return f->isPensioner() || f->isTransferee(); };
    if (!hasSide(from))
        std::swap(from, to);
    if (!hasSide(from))
        return;
    to->fld_IsPensioner = from->isPensioner() ? TaxData_T1032_New::kTransferee : TaxData_T1032_New::kPensioner;
    if (from->isPensioner())
        copyPensionerAmounts(*to, *from);
    else
        copyPensionerAmounts(*from, *to);
    copyElection(*to, *from);
}

// Once the pensioner's form has this pass's slip amounts, the transferee's
// reports exactly what the pensioner deducts.
void CFamilyTaxData::exchangePensionSplitAmounts()
{
    const Election e = electionOf(*primary(), *spouse());
    if (!e.pensioner)
        return;
    copyPensionerAmounts(*e.transferee, *e.pensioner);
    copyElection(*e.transferee, *e.pensioner);
    e.transferee->CalculateMaxSplitInc();
    e.transfereeT1->fld_PensionSplitInc = e.transferee->fld_ElectedSplitAmt.value();
}

// Each side's form shows the other side's tax deducted (Parts A and B of
// Step 5), and the tax that moves with the split is the pensioner's line 36.
void CFamilyTaxData::exchangePensionSplitTax()
{
    const Election e = electionOf(*primary(), *spouse());
    if (!e.pensioner)
        return;
    IndividualTaxData* const people[2][2] = {{primary(), spouse()}, {spouse(), primary()}};  // {holder, spouse}
    for (const auto& pair : people) {
        TaxData_T1032_New* f = electionOf(*pair[0]);
        if (!pair[1]->t1())
            continue;
        const double spouseTax = CalcSupport::ownTaxDeducted(*pair[1]->t1());
        (f == e.pensioner ? f->fld_TaxPensionee : f->fld_TaxPensioner) = spouseTax;
    }
    e.transferee->fld_68040 = e.pensioner->fld_68040.value();
    e.transferee->CalculateIncomeTax();
    e.transfereeT1->m_ws43700.fld_ws437_T1032 = e.transferee->fld_68050.value();
}

// Each spouse's Schedule 6 takes the other's incomes for column 2, and with two
// schedules the other's tax-exempt amounts, disability answer and advances.
void CFamilyTaxData::exchangeWorkersBenefit()
{
    IndividualTaxData* const people[2][2] = {{primary(), spouse()}, {spouse(), primary()}};  // {holder, other}
    for (const auto& pair : people) {
        auto* sch6 = formCast<TaxData_Sch6>(pair[0]->GetFormData(FORM_SCH6, 0, false));
        const TaxData_T1New* other = pair[1]->t1();
        if (!sch6 || !other)
            continue;
        if (auto* theirs = formCast<TaxData_Sch6>(pair[1]->GetFormData(FORM_SCH6, 0, false))) {
            sch6->fld_386 = theirs->fld_385.value();
            sch6->fld_389 = theirs->fld_388.value();
            sch6->fld_38104 = theirs->fld_38103.value();
            sch6->fld_38121 = theirs->m_dBasicACWBPaid;
        } else {
            sch6->fld_38104 = TaxData_Sch6::kNo;
        }
        sch6->fld_spouse_101and104 = other->fld_101 + other->fld_104;
        sch6->fld_384 = other->fld_13010.value();
        sch6->fld_spouse_selfemp_inc = pair[1]->CalculatedSelfEmpIncomeForF5532();
    }
}
