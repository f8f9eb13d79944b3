#include "ReservedArea.h"
#include "MyDataStream.h"

namespace {
// Any later file may carry a few more slots; more than this is damage.
constexpr quint32 kMaxSlotsRead = 64;
}

CReservedArea::CReservedArea() : m_slots(kSlotCount) {}

const CString& CReservedArea::slot(int index) const
{
    static const CString empty;
    return index >= 0 && index < m_slots.size() ? m_slots[index] : empty;
}

void CReservedArea::setSlot(int index, const CString& text)
{
    if (index >= 0 && index < m_slots.size())
        m_slots[index] = text;
}

void CReservedArea::clear() { m_slots = QVector<CString>(kSlotCount); }

void CReservedArea::writeToArchive(MyDataStream& ar) const
{
    ar.writeCount(quint32(m_slots.size()));
    for (const CString& s : m_slots)
        ar << static_cast<const QString&>(s);
}

void CReservedArea::readFromArchive(MyDataStream& ar)
{
    clear();
    const quint32 n = ar.readCount(kMaxSlotsRead, 4);
    for (quint32 i = 0; i < n && ar.ok(); ++i) {
        CString text;
        ar >> text;
        if (int(i) < m_slots.size())
            m_slots[int(i)] = text;
    }
}
