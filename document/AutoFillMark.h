#pragma once
#include <QObject>
#include <QVariant>

// The mark of a slip or form that the auto-fill made from downloaded tax
// data: the tree names such a slip "... by Auto-Fill", and a later auto-fill
// replaces what an earlier one made. It lives with the object in memory only;
// the return file does not carry it.
namespace AutoFillMark {

inline const char* propertyName() { return "autoFilled"; }
inline void set(QObject* object)
{
    if (object)
        object->setProperty(propertyName(), true);
}
inline bool isSet(const QObject* object)
{
    return object && object->property(propertyName()).toBool();
}

} // namespace AutoFillMark
