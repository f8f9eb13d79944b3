#pragma once
#include "TaxDataForm.h"
#include <QObject>

// The mark of a slip or form that the auto-fill made from downloaded tax
// data: the tree names such a slip "... by Auto-Fill", and a later auto-fill
// replaces what an earlier one made. It is bit 0 of the object's flag word,
// which the return file carries, so the mark outlives closing the return.
namespace AutoFillMark {

constexpr quint32 kFlagBit = 0x1;

inline void set(QObject* object)
{
    if (auto* form = dynamic_cast<CTaxData_Form*>(object))
        form->setFlagWord(form->flagWord() | kFlagBit);
}
inline bool isSet(const QObject* object)
{
    auto* form = dynamic_cast<const CTaxData_Form*>(object);
    return form && (form->flagWord() & kFlagBit) != 0;
}

} // namespace AutoFillMark
