#pragma once
#include "ReturnItems.h"
#include <algorithm>
#include <list>
#include <vector>

// A person's forms by type, for the hundreds of look-ups by type that one
// calculation makes (a walk of the list each, most for a form the return does
// not hold). It serves only while a calculation holds it open: opening it
// drops what it knew, and it is made again from the list at the first look-up,
// and again after any change of the list the person's own code makes
// (changed()). Outside a calculation the list is walked as it stands, so an
// edit of the list by any other code never meets an old index.
class FormIndex
{
public:
    using Item = STRUCT_FORMDATA_ITEM_2004;

    // The items of one type, in the list's order.
    struct Range
    {
        Item* const* first;
        Item* const* last;
        bool empty() const { return first == last; }
        size_t size() const { return size_t(last - first); }
        Item* const* begin() const { return first; }
        Item* const* end() const { return last; }
    };

    void open()
    {
        ++m_open;
        m_valid = false;
    }
    void close()
    {
        if (m_open > 0 && --m_open == 0)
            m_valid = false;
    }
    bool isOpen() const { return m_open > 0; }
    // The list was changed: the next look-up reads it again.
    void changed() { m_valid = false; }

    // True for every type of this program's forms; the list is walked for any other.
    static bool covers(int type) { return unsigned(type) < kTypes; }

    // The items of a type it covers; only while open.
    Range of(int type, const std::list<Item*>& forms) const
    {
        if (!m_valid)
            rebuild(forms);
        Item* const* first = m_items.data() + m_first[size_t(type)];
        return {first, first + m_count[size_t(type)]};
    }

private:
    // Every form type of this program is below this.
    static constexpr unsigned kTypes = 256;

    void rebuild(const std::list<Item*>& forms) const
    {
        // Grouped by type, each type's items in the list's order.
        m_count.assign(kTypes, 0);
        size_t tabled = 0;
        for (const Item* item : forms)
            if (unsigned(item->type) < kTypes) {
                ++m_count[size_t(item->type)];
                ++tabled;
            }
        m_first.resize(kTypes);
        unsigned next = 0;
        for (unsigned t = 0; t < kTypes; ++t) {
            m_first[t] = next;
            next += m_count[t];
        }
        m_items.assign(tabled, nullptr);
        std::vector<unsigned> place(m_first);
        for (Item* item : forms)
            if (unsigned(item->type) < kTypes)
                m_items[place[size_t(item->type)]++] = item;
        m_valid = true;
    }

    int m_open = 0;
    mutable bool m_valid = false;
    mutable std::vector<Item*> m_items;
    mutable std::vector<unsigned> m_first;  // by type: where its items start in m_items
    mutable std::vector<unsigned> m_count;  // by type: how many there are
};
