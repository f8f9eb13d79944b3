#pragma once
#include "Fields.h"

// A field as the class its kind names: every kind is one class and those
// derived from it, so the kind answers what a run-time type search would, at
// the cost of one virtual call. Null for a field of another kind, or none.
namespace FieldKind {

inline CFloatField* amount(CField* f)
{
    if (!f)
        return nullptr;
    switch (f->GetType()) {
    case FIELD_KIND_FLOAT:
    case FIELD_KIND_PERCENT:
    case FIELD_KIND_FLOAT_NOTUSED: return static_cast<CFloatField*>(f);
    default: return nullptr;
    }
}

// Choices, counts and check boxes (CBoolField is a CIntField).
inline CIntField* whole(CField* f)
{
    return f && (f->GetType() == FIELD_KIND_INT || f->GetType() == FIELD_KIND_BOOL) ? static_cast<CIntField*>(f)
                                                                                      : nullptr;
}

inline CStringField* text(CField* f)
{
    return f && f->GetType() == FIELD_KIND_STRING ? static_cast<CStringField*>(f) : nullptr;
}

inline CDateField* date(CField* f) { return f && f->GetType() == FIELD_KIND_DATE ? static_cast<CDateField*>(f) : nullptr; }

inline const CFloatField* amount(const CField* f) { return amount(const_cast<CField*>(f)); }
inline const CIntField* whole(const CField* f) { return whole(const_cast<CField*>(f)); }
inline const CStringField* text(const CField* f) { return text(const_cast<CField*>(f)); }
inline const CDateField* date(const CField* f) { return date(const_cast<CField*>(f)); }

} // namespace FieldKind
