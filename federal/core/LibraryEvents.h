#pragma once
#include "MyEvent.h"
#include "Nationforms.h"

// Asks the return view to copy the tax preparer's details into each person's return.
class NATIONFORMS_EXPORT T1SyncPreparerEvent : public MyEvent
{
public:
    static constexpr int kType = 5000;
    T1SyncPreparerEvent() : MyEvent(kType, 0) {}
};

// Asks the return view to copy the shown person's mailing address into the spouse's T1.
class NATIONFORMS_EXPORT T1SyncSpouseAddrEvent : public MyEvent
{
public:
    static constexpr int kType = 5001;
    T1SyncSpouseAddrEvent() : MyEvent(kType, 0) {}
};

// Asks the return view to remove the slip the sending page shows (its "Delete
// this slip" button), as its own remove command does.
class NATIONFORMS_EXPORT SlipDeleteEvent : public MyEvent
{
public:
    static constexpr int kType = 5002;
    SlipDeleteEvent() : MyEvent(kType, 0) {}
};

// Asks the return view to copy the person's T1 mailing address into the
// business statement it shows ("Copy from T1 Address" on its first page).
class NATIONFORMS_EXPORT T2125CopyT1AddressEvent : public MyEvent
{
public:
    static constexpr int kType = 1873;
    T2125CopyT1AddressEvent() : MyEvent(kType, 0) {}
};
