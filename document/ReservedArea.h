#pragma once
#include "CString.h"
#include <QVector>

class MyDataStream;

// A person's block of spare text slots in the return file. Slot 1 holds the
// read password (as a hash), slot 2 the record key; the others are kept as read.
class CReservedArea
{
public:
    static constexpr int kSlotCount = 8;

    CReservedArea();
    const CString& slot(int index) const;
    void setSlot(int index, const CString& text);
    void clear();

    void writeToArchive(MyDataStream& ar) const;
    // Reads the block; a damaged block marks the stream corrupt.
    void readFromArchive(MyDataStream& ar);

private:
    QVector<CString> m_slots;
};
