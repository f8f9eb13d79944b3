/*
 * Creates, finds, counts, visits and frees the parts of one person's return. Each list holds
 * heap-allocated records that point to a data object, and look-ups match on a record's type, id or
 * data pointer. The getters with a create flag search first and fall back on the matching New
 * method, which draws an id from the counter that forms, slips and notes share. Forms may come
 * from the federal allocator or from the province plug-in manager, so they are freed through
 * freeFormObject, while slips and notes are deleted directly. Any change of the form list must be
 * followed by formsChanged(), or an open index would go on giving old pointers.
 */
#include "IndividualTaxData.h"
#include "SlipTotals.h"
#include "t5013/TaxData_T5013.h"
#include <memory>
#include "FormCatalog.h"
#include "Money.h"
#include "TaxData_T1New.h"
#include "TaxDataForm.h"
#include "interview/Interviews.h"
#include "notes/TaxData_TaxNote.h"
#include <algorithm>
#include <limits>

namespace {
// Types the document never creates.
constexpr int kRefusedFormTypes[] = {177, 178};

// Returns the first match in list order, and null for no match or an empty list. The null is why
// it works only for lists of pointers.
template <typename List, typename Pred>
auto findIf(const List& list, Pred pred) -> typename List::value_type
{
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : *it;
}
} // namespace

bool CSetCoupledFlagObj::doWork(STRUCT_FORMDATA_ITEM_2004* item, void* param)
{
    // Records without data are counted too. The parameter has to point to a bool, and the true
    // returned at the end keeps EnumTaxForms going to the last form.
    ++count;
    if (item && item->data && param)
        item->data->setCoupledReturn(*static_cast<bool*>(param));
    return true;
}

// The dependants are borrowed: the pointer goes to the province manager and is kept for new forms,
// and FreeData does not delete it.
IndividualTaxData::IndividualTaxData(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct* deps)
    : provMgr(mode, deps), dependants(deps)
{
}

// The lists hold raw pointers, so their own destructors would free nothing. FreeData has to run
// here, while provMgr still exists to take back its objects.
IndividualTaxData::~IndividualTaxData() { FreeData(); }

// ---- forms ------------------------------------------------------------------

int IndividualTaxData::GetNextUniqueID()
{
    // Lifts a zero or negative counter first: from -5 the call returns 1 and leaves 2, and from
    // 100 it returns 100 and leaves 101.
    nextUniqueId = std::max(nextUniqueId, 1);
    // The last id stays the last: counting on would overflow.
    return nextUniqueId == std::numeric_limits<int>::max() ? nextUniqueId : nextUniqueId++;
}

bool IndividualTaxData::CanCreateFederalForm(ENUMTYPE_FORM type)
{
    for (int refused : kRefusedFormTypes)
        if (type == refused)
            return false;
    // Makes a trial object and destroys it at once. The plug-in is not asked, so a type that only
    // a plug-in makes gives false here although NewFormDataItem may create it.
    return std::unique_ptr<CTaxData_Form>(AllocFedFormData(type)) != nullptr;
}

// An id of 0 or less means that the counter gives one. With keep false the record is not listed,
// init is ignored, and the caller owns both the record and its data.
STRUCT_FORMDATA_ITEM_2004* IndividualTaxData::NewFormDataItem(ENUMTYPE_FORM type, int id, bool keep,
                                                              int sharedId, bool init)
{
    for (int refused : kRefusedFormTypes)
        if (type == refused)
            return nullptr;
    // The federal allocator is asked first, and the plug-in only for a type it does not make.
    CTaxData_Form* data = AllocFedFormData(type);
    if (!data)
        data = provMgr.NewFormData(type, keep);
    if (!data)
        return nullptr;
    // The coupled flag and the dependants are set before InitNewFormData runs, so the form already
    // has them there.
    data->setCoupledReturn(coupled);
    if (FormCatalog::formUsesDependants(type))
        data->SetDepInfo(dependants);
    auto* item = new STRUCT_FORMDATA_ITEM_2004(type, id > 0 ? id : GetNextUniqueID(), sharedId, data);
    if (!keep)
        return item;
    // The form is listed before it is initialised, so a look-up made during InitNewFormData can
    // find it.
    forms.push_back(item);
    formsChanged();
    if (init)
        InitNewFormData(data);
    return item;
}

// A matching id wins. Failing that, the only form of the type is returned even if another id was
// asked for. With forms 100 and 105, id 105 gives the second and id 7 gives null; with 100 alone,
// id 7 gives form 100.
STRUCT_FORMDATA_ITEM_2004* IndividualTaxData::GetFormDataItem(ENUMTYPE_FORM type, int id, bool create)
{
    int found = 0;
    STRUCT_FORMDATA_ITEM_2004* only = nullptr;
    STRUCT_FORMDATA_ITEM_2004* byId = nullptr;
    // The walk cannot be stopped from inside the function passed to it, so once the id is found
    // the remaining items are skipped one by one.
    forEachFormOf(type, [&](STRUCT_FORMDATA_ITEM_2004* item) {
        if (byId)
            return;
        if (id > 0 && item->id == id) {
            byId = item;
            return;
        }
        ++found;
        only = item;
    });
    if (byId)
        return byId;
    if (found == 1)
        return only;
    // Several forms and no matching id is ambiguous. The answer is null even with create set, so
    // no further form is added.
    if (found > 1)
        return nullptr;
    // The id is drawn only once the object exists: a type that cannot be
    // created leaves the counter (and so the saved file) unchanged.
    return create ? NewFormDataItem(type, 0, true, 0, true) : nullptr;
}

CTaxData_Form* IndividualTaxData::GetFormData(ENUMTYPE_FORM type, int id, bool create)
{
    STRUCT_FORMDATA_ITEM_2004* item = GetFormDataItem(type, id, create);
    return item ? item->data : nullptr;
}

bool IndividualTaxData::HasForm(ENUMTYPE_FORM type) const
{
    return firstFormOf(type) != nullptr;
}

STRUCT_FORMDATA_ITEM_2004* IndividualTaxData::firstFormOf(ENUMTYPE_FORM type) const
{
    // Both ways give the first form in list order. The list is walked when the index is closed or
    // the type is outside its table.
    if (m_formIndex.isOpen() && FormIndex::covers(type)) {
        const FormIndex::Range items = m_formIndex.of(type, forms);
        return items.empty() ? nullptr : *items.first;
    }
    return findIf(forms, [type](auto* i) { return i->type == type; });
}

int IndividualTaxData::GetCountOfForm(ENUMTYPE_FORM type) const
{
    // FORM_NONE stands for the whole list here, not for a type to match.
    if (type == FORM_NONE)
        return int(forms.size());
    int count = 0;
    forEachFormOf(type, [&](STRUCT_FORMDATA_ITEM_2004*) { ++count; });
    return count;
}

// Appends to the list passed in without clearing it, so results of several types can be gathered
// in one.
void IndividualTaxData::GetFormDataList(ENUMTYPE_FORM type, std::list<STRUCT_FORMDATA_ITEM_2004*>& out) const
{
    forEachFormOf(type, [&](STRUCT_FORMDATA_ITEM_2004* item) { out.push_back(item); });
}

int IndividualTaxData::GetCountOfSFDForms() const
{
    // Employment-expense records go only with an amount on line 22900, as
    // the filing writes them.
    const TaxData_T1New* t = t1();
    // Without a T1 the expense records are not counted.
    const bool filesExpenses = t && IsPositiveAmount(t->fld_229);
    int n = 0;
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        if (item->type == FORM_T1273)
            n += 2;
        else if (item->type == FORM_T777 || item->type == FORM_TL2)
            n += filesExpenses ? 1 : 0;
        else if (FormCatalog::isSFDForm(item->type))
            n += 1;
        else if (auto* partnerships = dynamic_cast<const CTaxData_T5013*>(item->data))
            n += partnerships->GetCountOfSFDForms(true);
    }
    return n;
}

void IndividualTaxData::freeFormObject(CTaxData_Form* form, bool forget)
{
    if (!form)
        return;
    // True means the manager has dealt with the object, so deleting it here as well would free it
    // twice.
    if (!provMgr.FreeFormData(form, forget))
        delete form;
}

// With unlist false only the object is freed and no record is touched, which suits a form that no
// listed record points to. With unlist true a form missing from the list is left alone.
void IndividualTaxData::RemoveFormData(CTaxData_Form* form, bool unlist, bool withRelated)
{
    if (!form)
        return;
    if (!unlist) {
        freeFormObject(form, false);
        return;
    }
    // The related form is looked up before anything is freed, because the search reads the type of
    // the form being removed.
    CTaxData_Form* related = withRelated ? _FindExtraFormToBeRemoved(form) : nullptr;
    for (CTaxData_Form* victim : {form, related}) {
        // The record is searched for again in each round, so if both pointers were the same form,
        // the second round finds nothing and skips it.
        STRUCT_FORMDATA_ITEM_2004* item = victim ? findFormRecord(victim) : nullptr;
        if (!item)
            continue;
        freeFormObject(victim, true);
        forms.remove(item);
        formsChanged();
        delete item;
    }
}

// The type in the record is preferred to the form's own. The id passed is 0, so a related form is
// found only when the return holds exactly one of that type; with two, neither is removed.
CTaxData_Form* IndividualTaxData::_FindExtraFormToBeRemoved(CTaxData_Form* form)
{
    STRUCT_FORMDATA_ITEM_2004* item = findFormRecord(form);
    const int type = item ? item->type : form->type();
    const ENUMTYPE_FORM related = provMgr.FindRelatedForm1(ENUMTYPE_FORM(type));
    return related != FORM_NONE ? GetFormData(related, 0, false) : nullptr;
}

ENUMTYPE_FORM IndividualTaxData::FindExtraFormToBeAdded(ENUMTYPE_FORM type)
{
    return provMgr.FindRelatedForm1(type);
}

STRUCT_FORMDATA_ITEM_2004* IndividualTaxData::findFormRecord(CTaxData_Form* form) const
{
    // The null test keeps a null pointer from matching a record that has no data.
    return form ? findIf(forms, [form](auto* i) { return i->data == form; }) : nullptr;
}

bool IndividualTaxData::SetSharedForm(CTaxData_Form* form, int sharedId)
{
    STRUCT_FORMDATA_ITEM_2004* item = findFormRecord(form);
    if (!item)
        return false;
    item->sharedId = sharedId;
    return true;
}

int IndividualTaxData::GetFormID(CTaxData_Form* form) const
{
    STRUCT_FORMDATA_ITEM_2004* item = findFormRecord(form);
    // 0 stands for a form that is not listed, as no id from the counter is 0.
    return item ? item->id : 0;
}

int IndividualTaxData::GetSharedFormID(CTaxData_Form* form) const
{
    STRUCT_FORMDATA_ITEM_2004* item = findFormRecord(form);
    return item ? item->sharedId : 0;
}

// ---- slips ------------------------------------------------------------------

STRUCT_SLIPDATA_ITEM_2004* IndividualTaxData::NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId)
{
    CTaxData_Form* data = AllocSlipData(type);
    if (!data)
        return nullptr;
    data->setCoupledReturn(coupled);
    // Without an id it is a new slip, not one read from the file or copied.
    if (id <= 0)
        InitNewSlipData(data);
    auto* item = new STRUCT_SLIPDATA_ITEM_2004{type, id > 0 ? id : GetNextUniqueID(), sharedId, data};
    slips.push_back(item);
    return item;
}

// Type and id must both match; unlike forms, a sole slip is not returned for another id. When one
// is created, a positive id is used as given, and 0 or less gets a counter id and the new-slip
// defaults.
CTaxData_Form* IndividualTaxData::GetSlipData(ENUMTYPE_SLIP type, int id, bool create)
{
    if (auto* item = findIf(slips, [type, id](auto* i) { return i->type == type && i->id == id; }))
        return item->data;
    if (!create)
        return nullptr;
    STRUCT_SLIPDATA_ITEM_2004* item = NewSlipData(type, id, 0);
    return item ? item->data : nullptr;
}

int IndividualTaxData::GetCountOfSlip(ENUMTYPE_SLIP type) const
{
    if (type == SLIP_NONE)
        return int(slips.size());
    return int(std::count_if(slips.begin(), slips.end(), [type](auto* i) { return i->type == type; }));
}

void IndividualTaxData::GetSlipDataList(ENUMTYPE_SLIP type, std::list<STRUCT_SLIPDATA_ITEM_2004*>& out) const
{
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
        if (item->type == type)
            out.push_back(item);
}

STRUCT_SLIPDATA_ITEM_2004* IndividualTaxData::findSlipRecord(CTaxData_Form* slip) const
{
    return slip ? findIf(slips, [slip](auto* i) { return i->data == slip; }) : nullptr;
}

void IndividualTaxData::RemoveSlipData(CTaxData_Form* data)
{
    STRUCT_SLIPDATA_ITEM_2004* item = findSlipRecord(data);
    if (!item)
        return;
    slips.remove(item);
    delete item->data;
    delete item;
}

bool IndividualTaxData::SetSharedSlip(CTaxData_Form* slip, int sharedId)
{
    STRUCT_SLIPDATA_ITEM_2004* item = findSlipRecord(slip);
    if (!item)
        return false;
    item->sharedId = sharedId;
    return true;
}

int IndividualTaxData::GetSlipID(CTaxData_Form* slip) const
{
    STRUCT_SLIPDATA_ITEM_2004* item = findSlipRecord(slip);
    return item ? item->id : 0;
}

int IndividualTaxData::GetSharedSlipID(CTaxData_Form* slip) const
{
    STRUCT_SLIPDATA_ITEM_2004* item = findSlipRecord(slip);
    return item ? item->sharedId : 0;
}

bool IndividualTaxData::HasSharedComponent() const
{
    // Only slips are looked at, and one without data counts as not shared.
    return findIf(slips, [](auto* i) { return i->data && i->data->IsShared(); }) != nullptr;
}

// ---- notes ------------------------------------------------------------------

TaxData_TaxNote* IndividualTaxData::AllocNoteData() { return new TaxData_TaxNote; }

STRUCT_NOTEDATA_ITEM_2004* IndividualTaxData::NewNoteData(int id)
{
    auto* item = new STRUCT_NOTEDATA_ITEM_2004{id > 0 ? id : GetNextUniqueID(), AllocNoteData()};
    notes.push_back(item);
    return item;
}

// A note created here takes the id asked for when it is positive, so the next call with that id
// finds it.
TaxData_TaxNote* IndividualTaxData::GetNoteData(int id, bool create)
{
    if (auto* item = findIf(notes, [id](auto* i) { return i->id == id; }))
        return item->data;
    return create ? NewNoteData(id)->data : nullptr;
}

void IndividualTaxData::RemoveNoteData(CTaxData_Form* data)
{
    auto* item = data ? findIf(notes, [data](auto* i) { return i->data == data; }) : nullptr;
    if (!item)
        return;
    notes.remove(item);
    delete item->data;
    delete item;
}

// ---- interview data ---------------------------------------------------------

STRUCT_WIZDATA_ITEM_2004* IndividualTaxData::NewWizData(ENUMTYPE_TAXWIZARD type)
{
    // The provincial interview belongs to the plug-in manager, which is why FreeData hands it back
    // instead of deleting it.
    CTaxData_Form* data = type == TAXWIZARD_PROVINCIAL ? provMgr.NewWizardData() : Interviews::create(type);
    if (!data)
        return nullptr;
    data->setCoupledReturn(coupled);
    auto* item = new STRUCT_WIZDATA_ITEM_2004{type, data};
    wizards.push_back(item);
    return item;
}

CTaxData_Form* IndividualTaxData::GetWizData(ENUMTYPE_TAXWIZARD type, bool create)
{
    if (auto* item = findIf(wizards, [type](auto* i) { return i->type == type; }))
        return item->data;
    if (!create)
        return nullptr;
    STRUCT_WIZDATA_ITEM_2004* item = NewWizData(type);
    return item ? item->data : nullptr;
}

// ---- visiting ---------------------------------------------------------------

void IndividualTaxData::EnumTaxForms(CEnumTaxFormObj* visitor, void* param)
{
    // begin and end are both called even if doWork stops the walk early. A visitor must not remove
    // the item it is given, since the loop still needs its place in the list.
    visitor->begin(param);
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (!visitor->doWork(item, param))
            break;
    visitor->end(param);
}

void IndividualTaxData::EnumTaxSlips(CEnumTaxSlipObj* visitor, void* param)
{
    visitor->begin(param);
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
        if (!visitor->doWork(item, param))
            break;
    visitor->end(param);
}

// Notes are visited without begin and end calls, though false still stops the walk.
void IndividualTaxData::EnumTaxNotes(CEnumTaxNoteObj* visitor, void* param)
{
    for (STRUCT_NOTEDATA_ITEM_2004* item : notes)
        if (!visitor->doWork(item, param))
            break;
}

// The result of doWork is ignored, so every interview is visited.
void IndividualTaxData::EnumTaxWizards(CEnumTaxWizardObj* visitor, void* param)
{
    for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
        visitor->doWork(item, param);
}

// ---- lifecycle --------------------------------------------------------------

void IndividualTaxData::FreeData()
{
    // Provincial objects go back to their plug-in while it is still loaded.
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        freeFormObject(item->data, true);
        delete item;
    }
    forms.clear();
    // The index may still hold pointers to the records just deleted.
    formsChanged();
    for (STRUCT_NOTEDATA_ITEM_2004* item : notes) {
        delete item->data;
        delete item;
    }
    notes.clear();
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips) {
        delete item->data;
        delete item;
    }
    slips.clear();
    // FreeWizardData names no object, so it is called once however many provincial records there
    // are; each record itself is still deleted.
    bool provincialWizardFreed = false;
    for (STRUCT_WIZDATA_ITEM_2004* item : wizards) {
        if (item->type == TAXWIZARD_PROVINCIAL) {
            if (!provincialWizardFreed)
                provMgr.FreeWizardData();
            provincialWizardFreed = true;
        } else {
            delete item->data;
        }
        delete item;
    }
    wizards.clear();
    // Comes last, after the plug-in's forms and interview have been given back. The lists are
    // empty by now, so a second call finds no items to free.
    provMgr.FreeData();
}

void IndividualTaxData::SetCoupledReturn(bool isCoupled)
{
    // The flag is stored as well as passed on, because forms, slips and interviews created later
    // take it from here.
    coupled = isCoupled;
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->data)
            item->data->setCoupledReturn(isCoupled);
}
