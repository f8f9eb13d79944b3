#include "ReturnCalc.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include <utility>
#include "DocumentReview.h"

namespace {

// The document's family calculation, once it provides one.
template <typename Family>
auto familyCalculate(Family& family, int kind, CTaxData_Form* changed, int)
    -> decltype(int(family.Calculate(ENUMTYPE_FROM(kind), changed)))
{
    return int(family.Calculate(ENUMTYPE_FROM(kind), changed));
}

// Until then: each person's T1 lines from total income to the balance.
template <typename Family>
int familyCalculate(Family& family, int, CTaxData_Form*, long)
{
    for (IndividualTaxData* person : {family.primary(), family.spouse()}) {
        if (person == family.spouse() && !family.IsCoupledReturn())
            break;
        if (TaxData_T1New* t1 = person->t1()) {
            t1->CalculateTotalIncome(false);
            t1->CalculateNetIncomeBeforeF21700();
            t1->CalculateNetIncomeBeforeCCT();
            t1->CalculateNetIncomeBeforeF23500();
            t1->CalculateNetIncomeAfterCCT(false);
            t1->CalculateTaxableIncome(false);
            t1->CalculateBeforeLine437(false);
            t1->CalculateBalance(false);
        }
    }
    return 0;
}

} // namespace

namespace ReturnCalc {

int calculate(CFamilyTaxData& family, int kind, CTaxData_Form* changed)
{
    return familyCalculate(family, kind, changed, 0);
}

int validatePerson(CFamilyTaxData& family, unsigned char flags, bool spouse, bool withCouple,
                   std::list<ValidationGroup>& groups, QString& personName)
{
#ifdef QL_DOCUMENT_HAS_REVIEW
    ValidateRecordList records;
    CString name;
    const long count = family.ValidateTaxReturn(flags, records, name, spouse, withCouple);
    if (spouse && !family.IsCoupledReturn())
        return 0;
    personName = name;
    for (const _STRUCT_FORM_VALIDATE_INFO* r : records) {
        ValidationGroup g;
        g.kind = r->kind;
        g.type = r->type;
        for (const CString& m : r->messages)
            g.messages << m;
        groups.push_back(std::move(g));
    }
    freeValidateRecords(records);
    return int(count);
#else
    // Until the document reviews returns: each slip's and form's own checks.
    (void)withCouple;
    if (spouse && !family.IsCoupledReturn())
        return 0;
    IndividualTaxData* person = spouse ? family.spouse() : family.primary();
    CString name;
    person->getFedStringClaimed(17, name);
    personName = name;
    int count = 0;
    auto review = [&](int kind, int type, CTaxData_Form* data) {
        if (!data)
            return;
        std::list<CString> messages;
        if (data->Validate(flags, messages) == 0)
            return;
        ValidationGroup g;
        g.kind = kind;
        g.type = type;
        for (const CString& m : messages)
            g.messages << m;
        count += g.messages.size();
        groups.push_back(std::move(g));
    };
    for (STRUCT_SLIPDATA_ITEM_2004* slip : person->slips)
        review(1, slip->type, slip->data);
    for (STRUCT_FORMDATA_ITEM_2004* form : person->forms)
        review(2, form->type, form->data);
    return count;
#endif
}

} // namespace ReturnCalc
