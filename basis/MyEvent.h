#pragma once
#include "BasisGlobal.h"
#include <QEvent>

// An event a page or form sends synchronously to the return view that owns it.
class BASIS_EXPORT MyEvent : public QEvent
{
public:
    MyEvent(int type, int value) : QEvent(QEvent::Type(type)), m_value(value) {}
    int value() const { return m_value; }

private:
    int m_value;
};

// Asks the return view to go to (and create when missing) the target form.
class BASIS_EXPORT EventForwardEdit : public MyEvent
{
public:
    static constexpr int kType = 1235;
    explicit EventForwardEdit(int targetFormType) : MyEvent(kType, targetFormType) {}
};
