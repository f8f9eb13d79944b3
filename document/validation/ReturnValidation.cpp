// The review of a return: each slip's and form's own messages, then the
// return-level rules, then for a couple the checks between the spouses.
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "IndividualTaxData.h"
#include "ReturnReview.h"
#include "ReviewForms.h"
#include "TaxData_T1New.h"
#include "validation/ReviewValues.h"
#include <memory>

namespace {

// A record of the object's messages, or null when it found nothing.
_STRUCT_FORM_VALIDATE_INFO* reviewObject(CTaxData_Form* data, int kind, int type, int id, unsigned char flags)
{
    if (!data)
        return nullptr;
    auto record = std::make_unique<_STRUCT_FORM_VALIDATE_INFO>();
    // What an object says but does not count is not its report.
    if (data->Validate(flags, record->messages) == 0)
        record->messages.clear();
    Review::heldAmounts(data, record->messages);
    if (record->messages.empty())
        return nullptr;
    record->kind = kind;
    record->type = type;
    record->id = id;
    return record.release();
}

bool skippedWhenBankrupt(int type)
{
    return FormCatalog::isSFDForm(type) && type != FORM_T2091 && type != FORM_T1255;
}

} // namespace

int IndividualTaxData::Validate(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    TaxData_T1New* t = t1();
    const bool bankrupt = t && t->IsBankrupt();
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
        if (auto* record = reviewObject(item->data, _STRUCT_FORM_VALIDATE_INFO::KIND_SLIP, item->type, item->id, flags))
            records.push_back(record);
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        if (bankrupt && skippedWhenBankrupt(item->type))
            continue;
        if (auto* record = reviewObject(item->data, _STRUCT_FORM_VALIDATE_INFO::KIND_FORM, item->type, item->id, flags))
            records.push_back(record);
    }
    auto whole = std::make_unique<_STRUCT_FORM_VALIDATE_INFO>();
    whole->kind = _STRUCT_FORM_VALIDATE_INFO::KIND_RETURN;
    ReturnReview::reviewReturnLevel(*this, flags, *whole);
    // What the filing would refuse is told at Validate already (a S.I.N.
    // not entered yet, all zeros, is a matter of its own).
    if (const QString sin = sinBarsElectronicFiling(); !sin.isEmpty() && t && t->fld_SinNum.str() != "000000000")
        whole->messages.push_back(sin);
    if (!whole->messages.empty())
        records.push_back(whole.release());
    return int(records.size());
}

int IndividualTaxData::ValidateWithCoupled(unsigned char, std::list<CString>& messages, IndividualTaxData* partner)
{
    if (partner)
        ReturnReview::reviewCouple(*this, *partner, messages);
    return int(messages.size());
}

long CFamilyTaxData::ValidateTaxReturn(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records,
                                       CString& personName, bool forSpouse, bool withCouple)
{
    const bool couple = IsCoupledReturn();
    if (forSpouse && !couple)
        return 0;
    IndividualTaxData* person = forSpouse ? spouse() : primary();
    if (!person)
        return 0;
    person->getFedStringClaimed(17, personName);
    long count = person->Validate(flags, records);
    if (couple && withCouple) {
        auto* record = new _STRUCT_FORM_VALIDATE_INFO;
        record->kind = _STRUCT_FORM_VALIDATE_INFO::KIND_COUPLE;
        ValidateWithCoupled(flags, record->messages, forSpouse);
        records.push_back(record);
        count += long(record->messages.size());
    }
    return count;
}

int CFamilyTaxData::ValidateWithCoupled(unsigned char flags, std::list<CString>& messages, bool forSpouse)
{
    if (!IsCoupledReturn())
        return 0;
    IndividualTaxData* own = forSpouse ? spouse() : primary();
    IndividualTaxData* partner = forSpouse ? primary() : spouse();
    return own ? own->ValidateWithCoupled(flags, messages, partner) : 0;
}
