#include "FamilyTaxData.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "TaxDataForm.h"

CFamilyTaxData::CFamilyTaxData(ENUM_MultiProvsTaxMgrMode m) : mode(m)
{
    persons[0] = new IndividualTaxData(mode, &dependants);
    persons[1] = new IndividualTaxData(mode, &dependants);
    persons[1]->primarySide = false;
}

CFamilyTaxData::~CFamilyTaxData()
{
    FreeData();
    delete persons[0];
    delete persons[1];
}

void CFamilyTaxData::FreeData()
{
    dependants.FreeData();
    primary()->FreeData();
    spouse()->FreeData();
    curIndv = kPrimary;
}

IndividualTaxData* CFamilyTaxData::_getIndvTaxData(int index) const
{
    const int slot = index - kFirstIndex;
    return slot >= 0 && slot < int(persons.size()) ? persons[size_t(slot)] : nullptr;
}

int CFamilyTaxData::setCurIndv(int index)
{
    if (index >= kFirstIndex && index <= 11)
        curIndv = index;
    return curIndv;
}

IndividualTaxData* CFamilyTaxData::getNonCurIndvTaxData() const
{
    if (curIndv == kPrimary)
        return spouse();
    if (curIndv == kSpouse)
        return primary();
    return nullptr;
}

bool CFamilyTaxData::IsCoupledReturn() const
{
    // A return without the primary person's T1 is never a couple's.
    return primary()->HasForm(FORM_T1) && spouse()->HasForm(FORM_T1);
}

// ---- items of the current person ------------------------------------------

bool CFamilyTaxData::HasForm(ENUMTYPE_FORM type) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p && p->HasForm(type);
}

CTaxData_Form* CFamilyTaxData::GetFormData(ENUMTYPE_FORM type, int, bool create)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->GetFormData(type, 0, create) : nullptr;
}

STRUCT_FORMDATA_ITEM_2004* CFamilyTaxData::GetFormDataItem(ENUMTYPE_FORM type, int id, bool create)
{
    IndividualTaxData* p = getCurIndvTaxData();
    STRUCT_FORMDATA_ITEM_2004* item = p ? p->GetFormDataItem(type, id, create) : nullptr;
    if (item && create)
        addElectionTwin(type);
    return item;
}

// The pension-splitting election is filed by both spouses: however one spouse
// gets a T1032, the other gets one too.
void CFamilyTaxData::addElectionTwin(ENUMTYPE_FORM type)
{
    if (type == FORM_T1032 && IsCoupledReturn())
        if (IndividualTaxData* other = getNonCurIndvTaxData())
            other->GetFormDataItem(FORM_T1032, 0, true);
}

STRUCT_FORMDATA_ITEM_2004* CFamilyTaxData::NewFormDataItem(ENUMTYPE_FORM type, int id, bool keep,
                                                           int sharedId, bool init)
{
    IndividualTaxData* p = getCurIndvTaxData();
    if (!p)
        return nullptr;
    STRUCT_FORMDATA_ITEM_2004* item = p->NewFormDataItem(type, id, keep, sharedId, init);
    if (item)
        addElectionTwin(type);
    return item;
}

STRUCT_SLIPDATA_ITEM_2004* CFamilyTaxData::NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->NewSlipData(type, id, sharedId) : nullptr;
}

STRUCT_NOTEDATA_ITEM_2004* CFamilyTaxData::NewNoteData(int id)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->NewNoteData(id) : nullptr;
}

void CFamilyTaxData::RemoveNoteData(CTaxData_Form* data)
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->RemoveNoteData(data);
}

void CFamilyTaxData::RemoveSlipData(CTaxData_Form* data)
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->RemoveSlipData(data);
}

void CFamilyTaxData::RemoveFormData(CTaxData_Form* form, bool, bool withRelated)
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->RemoveFormData(form, true, withRelated);
}

ENUMTYPE_FORM CFamilyTaxData::FindExtraFormToBeAdded(ENUMTYPE_FORM type)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->FindExtraFormToBeAdded(type) : FORM_NONE;
}

int CFamilyTaxData::GetCountOfForm(ENUMTYPE_FORM type) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->GetCountOfForm(type) : 0;
}

// ---- twins ----------------------------------------------------------------

bool CFamilyTaxData::IsTaxFormSharedWithSpouse(CTaxData_Form* form) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return IsCoupledReturn() && p && p->GetSharedFormID(form) > 0;
}

bool CFamilyTaxData::IsTaxSlipSharedWithSpouse(CTaxData_Form* slip) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return IsCoupledReturn() && p && p->GetSharedSlipID(slip) > 0;
}

CTaxData_Form* CFamilyTaxData::findFormTwin(CTaxData_Form* form) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    IndividualTaxData* other = getNonCurIndvTaxData();
    STRUCT_FORMDATA_ITEM_2004* mine = p ? p->findFormRecord(form) : nullptr;
    if (!mine || !other || mine->sharedId <= 0)
        return nullptr;
    // By id only: "the only form of that type" would find an unrelated one.
    for (STRUCT_FORMDATA_ITEM_2004* item : other->forms)
        if (item->type == mine->type && item->id == mine->sharedId)
            return item->data;
    return nullptr;
}

CTaxData_Form* CFamilyTaxData::findSlipTwin(CTaxData_Form* slip) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    IndividualTaxData* other = getNonCurIndvTaxData();
    STRUCT_SLIPDATA_ITEM_2004* mine = p ? p->findSlipRecord(slip) : nullptr;
    if (!mine || !other || mine->sharedId <= 0)
        return nullptr;
    return other->GetSlipData(ENUMTYPE_SLIP(mine->type), mine->sharedId, false);
}

void CFamilyTaxData::ShareTaxFormWithSpouse(CTaxData_Form* form, int)
{
    IndividualTaxData* p = getCurIndvTaxData();
    IndividualTaxData* other = getNonCurIndvTaxData();
    STRUCT_FORMDATA_ITEM_2004* mine = p ? p->findFormRecord(form) : nullptr;
    if (!mine || !other || !FormCatalog::isFormSharable(mine->type) || mine->id <= 0)
        return;
    const int myId = mine->id;
    if (FormCatalog::isSFDForm(mine->type)) {
        STRUCT_FORMDATA_ITEM_2004* twin = other->NewFormDataItem(
            ENUMTYPE_FORM(mine->type), other->GetNextUniqueID(), true, myId, true);
        if (!twin)
            return;
        *twin->data = *form;
        mine->sharedId = twin->id;
        return;
    }
    STRUCT_FORMDATA_ITEM_2004* twin = other->GetFormDataItem(ENUMTYPE_FORM(mine->type), 0, true);
    if (!twin) {
        mine->sharedId = 0;
        return;
    }
    twin->sharedId = myId;
    mine->sharedId = twin->id;
}

void CFamilyTaxData::ShareTaxSlipWithSpouse(CTaxData_Form* slip, int)
{
    IndividualTaxData* p = getCurIndvTaxData();
    IndividualTaxData* other = getNonCurIndvTaxData();
    STRUCT_SLIPDATA_ITEM_2004* mine = p ? p->findSlipRecord(slip) : nullptr;
    if (!mine || !other || !FormCatalog::isSlipSharable(mine->type) || mine->id <= 0)
        return;
    STRUCT_SLIPDATA_ITEM_2004* twin =
        other->NewSlipData(ENUMTYPE_SLIP(mine->type), other->GetNextUniqueID(), mine->id);
    if (!twin)
        return;
    *twin->data = *slip;
    mine->sharedId = twin->id;
}

void CFamilyTaxData::UnShareTaxFormWithSpouse(CTaxData_Form* form)
{
    IndividualTaxData* p = getCurIndvTaxData();
    STRUCT_FORMDATA_ITEM_2004* mine = p ? p->findFormRecord(form) : nullptr;
    if (!mine)
        return;
    if (CTaxData_Form* twin = findFormTwin(form))
        getNonCurIndvTaxData()->SetSharedForm(twin, 0);
    mine->sharedId = 0;
}

void CFamilyTaxData::UnShareTaxSlipWithSpouse(CTaxData_Form* slip)
{
    IndividualTaxData* p = getCurIndvTaxData();
    STRUCT_SLIPDATA_ITEM_2004* mine = p ? p->findSlipRecord(slip) : nullptr;
    if (!mine)
        return;
    if (CTaxData_Form* twin = findSlipTwin(slip))
        getNonCurIndvTaxData()->SetSharedSlip(twin, 0);
    mine->sharedId = 0;
}

// ---- copies and comparisons -----------------------------------------------

CFamilyTaxData& CFamilyTaxData::operator=(CFamilyTaxData& other)
{
    if (&other == this)
        return *this;
    *primary() = *other.primary();
    *spouse() = *other.spouse();
    curIndv = other.curIndv;
    dependants = other.dependants;
    return *this;
}

bool CFamilyTaxData::softCopy(CFamilyTaxData& other)
{
    const bool a = primary()->softCopy(*other.primary());
    const bool b = spouse()->softCopy(*other.spouse());
    curIndv = other.curIndv;
    // The snapshot must know the dependants as saved too.
    dependants = other.dependants;
    return a && b;
}

bool CFamilyTaxData::operator!=(CFamilyTaxData& other)
{
    return *primary() != *other.primary() || *spouse() != *other.spouse()
           || dependants != other.dependants;
}

bool CFamilyTaxData::operator==(CFamilyTaxData& other) { return !(*this != other); }

// ---- personal settings ----------------------------------------------------

void CFamilyTaxData::setCurrentForm(int side, int kind, int id)
{
    settings.spouseCurrent = side;
    if (side) {
        settings.spouseItemKind = kind;
        settings.spouseItemId = id;
    } else {
        settings.primaryItemKind = kind;
        settings.primaryItemId = id;
    }
}

int CFamilyTaxData::getCurrentForm(int& side, int& kind, int& id) const
{
    side = settings.spouseCurrent;
    getCurrentFormForSide(side, kind, id);
    return settings.spouseCurrent;
}

void CFamilyTaxData::getCurrentFormForSide(int side, int& kind, int& id) const
{
    kind = side ? settings.spouseItemKind : settings.primaryItemKind;
    id = side ? settings.spouseItemId : settings.primaryItemId;
}

void CFamilyTaxData::GetActiveProvinces(std::list<unsigned>& out) const
{
    IndividualTaxData* p = curIndv == kSpouse ? spouse() : primary();
    p->provMgr.GetActiveProvinces(out);
}

// Each person moves from the province of their own return: spouses of a couple
// may live in different provinces. `from` is the province of the person on view.
void CFamilyTaxData::ChangeProvince(ENUMTYPE_PROVINCE from, ENUMTYPE_PROVINCE to, int bothSpouses)
{
    if (bothSpouses && IsCoupledReturn()) {
        for (IndividualTaxData* p : {primary(), spouse()})
            p->ChangeProvince(ENUMTYPE_PROVINCE(p->province), to);
        return;
    }
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->ChangeProvince(p->province != PROV_NONE ? ENUMTYPE_PROVINCE(p->province) : from, to);
}

bool CFamilyTaxData::provinceChangeMovesAnyone(ENUMTYPE_PROVINCE to, bool bothSpouses) const
{
    if (bothSpouses && IsCoupledReturn())
        return primary()->province != to || spouse()->province != to;
    const IndividualTaxData* p = getCurIndvTaxData();
    return p && p->province != to;
}

void CFamilyTaxData::DeCoupleReturn(bool keepSpouse)
{
    if (keepSpouse) {
        delete persons[0];
        persons[0] = persons[1];
        persons[0]->primarySide = true;
        // The empty spouse works in the family's own mode, as a new return's does.
        persons[1] = new IndividualTaxData(mode, &dependants);
        persons[1]->primarySide = false;
    } else {
        spouse()->FreeData();
    }
    // Links to the other person's twins point at nothing now.
    for (STRUCT_FORMDATA_ITEM_2004* item : primary()->forms)
        item->sharedId = 0;
    for (STRUCT_SLIPDATA_ITEM_2004* item : primary()->slips)
        item->sharedId = 0;
    primary()->SetCoupledReturn(false);
    setCurIndv(kPrimary);
}
