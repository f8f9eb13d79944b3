#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <cstring>
#include <utility>
#include <vector>

// Values kept under the address of a name's text (a name the code spells
// out), each checked against the letters it was kept for: the address may
// later hold another name. A look-up is a multiply, a probe or two and one
// comparison of letters; only a new name allocates. Names made on the fly
// come at ever new addresses: past mostNames the table starts afresh rather
// than grow without end.
template <class Value> class AddressKeyedTable
{
public:
    explicit AddressKeyedTable(size_t mostNames) : m_mostNames(mostNames) {}

    // The value kept for the name, or null.
    const Value* find(const char* name) const
    {
        if (m_cells.empty())
            return nullptr;
        const Cell& c = m_cells[probe(name)];
        return c.key && std::strcmp(c.text.constData(), name) == 0 ? &c.value : nullptr;
    }

    void put(const char* name, Value value)
    {
        if (2 * (m_used + 1) > m_cells.size())
            grow();
        Cell& c = m_cells[probe(name)];
        if (!c.key) {
            c.key = name;
            ++m_used;
        }
        c.text = QByteArray(name);
        c.value = std::move(value);
    }

private:
    struct Cell
    {
        const char* key = nullptr;
        QByteArray text;
        Value value{};
    };
    static constexpr size_t kFirstCells = 16;

    // The cell holding the address, else the empty one where it would go.
    size_t probe(const char* name) const
    {
        const size_t mask = m_cells.size() - 1;
        size_t i = size_t((quint64(reinterpret_cast<quintptr>(name)) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (m_cells[i].key && m_cells[i].key != name)
            i = (i + 1) & mask;
        return i;
    }

    // Twice the cells (kept at most half full), or afresh past mostNames.
    void grow()
    {
        std::vector<Cell> old;
        old.swap(m_cells);
        m_used = 0;
        const bool restart = old.size() >= 2 * m_mostNames;
        m_cells.resize(old.empty() || restart ? kFirstCells : 2 * old.size());
        if (restart)
            return;
        for (Cell& c : old)
            if (c.key) {
                m_cells[probe(c.key)] = std::move(c);
                ++m_used;
            }
    }

    std::vector<Cell> m_cells;
    size_t m_used = 0;
    size_t m_mostNames;
};
