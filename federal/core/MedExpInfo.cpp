#include "MedExpInfo.h"
#include "MyDataStream.h"
#include <algorithm>

namespace {
// Bytes of one dependant entry in the stream: five doubles.
constexpr quint32 kEntryBytes = 5 * 8;

void ioEntry(MyDataStream& ar, OneDepMedExpInfoStruct& e)
{
    ar.io(e.fld_medexp).io(e.fld_medexp_other).io(e.fld_medexp_attcare).io(e.fld_medexp_van)
        .io(e.fld_medexp_move);
}
}

bool OneDepMedExpInfoStruct::operator==(const OneDepMedExpInfoStruct& o) const
{
    return fld_medexp == o.fld_medexp && fld_medexp_other == o.fld_medexp_other
        && fld_medexp_attcare == o.fld_medexp_attcare && fld_medexp_van == o.fld_medexp_van
        && fld_medexp_move == o.fld_medexp_move;
}

void _MedExpInfoStruct::AllocData(int n)
{
    deps.assign(n > 0 ? size_t(n) : 0, OneDepMedExpInfoStruct());
}

void _MedExpInfoStruct::ClearData()
{
    const size_t slotCount = deps.size();
    *this = _MedExpInfoStruct();
    deps.assign(slotCount, OneDepMedExpInfoStruct());
}

OneDepMedExpInfoStruct* _MedExpInfoStruct::dep(int i)
{
    return (i >= 0 && size_t(i) < deps.size()) ? &deps[size_t(i)] : nullptr;
}

const OneDepMedExpInfoStruct* _MedExpInfoStruct::dep(int i) const
{
    return (i >= 0 && size_t(i) < deps.size()) ? &deps[size_t(i)] : nullptr;
}

void _MedExpInfoStruct::serilize(unsigned version, MyDataStream& ar)
{
    if (version < kValuesVersion)
        return;
    const bool withIndicators = version >= kIndicatorVersion;
    // Never write what reading would reject.
    qint32 depNum = ar.IsStoring() ? std::clamp(fld_nDepNum, 0, int(kDependantSlots)) : 0;
    qint32 noClaim = fld_disabled_nodisablityclaim;
    qint32 noClaimSpouse = fld_disabled_nodisablityclaim_spouse;

    ar.io(depNum).io(fld_medexp);
    if (withIndicators)
        ar.io(noClaim);
    ar.io(fld_medexp_other).io(fld_medexp_attcare).io(fld_medexp_van).io(fld_medexp_move);
    ar.io(fld_medexp_spouse);
    if (withIndicators)
        ar.io(noClaimSpouse);
    ar.io(fld_medexp_other_spouse).io(fld_medexp_attcare_spouse).io(fld_medexp_van_spouse)
        .io(fld_medexp_move_spouse);

    quint32 entries = quint32(std::min(deps.size(), size_t(kDependantSlots)));
    ar.ioCount(entries, kDependantSlots, kEntryBytes);
    if (ar.IsLoading()) {
        if (depNum < 0 || depNum > kDependantSlots)
            ar.setCorrupt();
        if (!ar.ok()) {
            ClearData();
            return;
        }
        fld_nDepNum = depNum;
        fld_disabled_nodisablityclaim = noClaim;
        fld_disabled_nodisablityclaim_spouse = noClaimSpouse;
        if (deps.size() < kDependantSlots)
            deps.resize(kDependantSlots);
    }
    for (quint32 i = 0; i < entries; ++i)
        ioEntry(ar, deps[i]);
    if (ar.IsLoading() && !ar.ok())
        ClearData();
}

bool _MedExpInfoStruct::operator==(const _MedExpInfoStruct& o) const
{
    return fld_nDepNum == o.fld_nDepNum && fld_medexp == o.fld_medexp
        && fld_disabled_nodisablityclaim == o.fld_disabled_nodisablityclaim
        && fld_medexp_other == o.fld_medexp_other && fld_medexp_attcare == o.fld_medexp_attcare
        && fld_medexp_van == o.fld_medexp_van && fld_medexp_move == o.fld_medexp_move
        && fld_medexp_spouse == o.fld_medexp_spouse
        && fld_disabled_nodisablityclaim_spouse == o.fld_disabled_nodisablityclaim_spouse
        && fld_medexp_other_spouse == o.fld_medexp_other_spouse
        && fld_medexp_attcare_spouse == o.fld_medexp_attcare_spouse
        && fld_medexp_van_spouse == o.fld_medexp_van_spouse
        && fld_medexp_move_spouse == o.fld_medexp_move_spouse && deps == o.deps;
}
