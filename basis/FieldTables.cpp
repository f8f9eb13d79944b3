#include "FieldTables.h"

FieldTables::Entry& FieldTables::entry(const void* key, const CTaxData_Form* form, size_t count)
{
    const quint64 serial = form ? form->serial() : 0;
    Entry& e = m_entries[key];
    e.stale = e.stale || e.serial != serial || e.fields.size() != count;
    if (e.stale) {
        e.serial = serial;
        e.fields.assign(count, nullptr);
    }
    return e;
}

const std::vector<CField*>& FieldTables::of(const CTaxData_Form* form, const char* const* names, size_t count)
{
    Entry& e = entry(names, form, count);
    if (e.stale)
        resolve(e, form, [&](size_t i) { return names[i]; });
    return e.fields;
}
