#pragma once
#include "TaxDataForm.h"
#include <cstddef>
#include <unordered_map>
#include <vector>

// The fields a table of names (spelt out in this program's code) names on
// a form, found by name once for each form and table and then reached by
// pointer: a calculation pass compares two numbers for a whole table instead
// of finding each name. A form is known by its serial number, which no later
// form takes, so a form freed and another made at its address is looked up
// afresh. A field the form lacks is null, and so is every field of no form.
//
// The table's address is its key: a table must live at least as long as the
// FieldTables that are asked for it (a static array of the code that owns them,
// or a member of their owner), never a temporary. A plug-in keeps its own
// FieldTables, which go with it. A list given stays valid until its table is
// asked for another form.
class FieldTables
{
public:
    // The fields of names[0 .. count).
    const std::vector<CField*>& of(const CTaxData_Form* form, const char* const* names, size_t count)
    {
        return lookUp(names, form, count, [&](size_t i) { return names[i]; });
    }

    template <size_t N> const std::vector<CField*>& of(const CTaxData_Form* form, const char* const (&names)[N])
    {
        return of(form, names, N);
    }

    // The fields named by one column of a table of rows (an empty name names none).
    template <class Row>
    const std::vector<CField*>& of(const CTaxData_Form* form, const Row* rows, size_t count, const char* Row::*column)
    {
        return lookUp(count ? &(rows[0].*column) : nullptr, form, count, [&](size_t i) { return rows[i].*column; });
    }

    template <class Row, size_t N>
    const std::vector<CField*>& of(const CTaxData_Form* form, const Row (&rows)[N], const char* Row::*column)
    {
        return of(form, rows, N, column);
    }

private:
    struct Entry
    {
        quint64 serial = 0;  // of the form the fields are of; 0 for none
        std::vector<CField*> fields;
    };

    // The table's entry, found again by name unless it holds this form's fields
    // (a fresh entry holds none: its list is empty).
    template <class NameAt>
    const std::vector<CField*>& lookUp(const void* key, const CTaxData_Form* form, size_t count, NameAt nameAt)
    {
        Entry& e = m_entries[key];
        const quint64 serial = form ? form->serial() : 0;
        if (e.serial != serial || e.fields.size() != count) {
            e.serial = serial;
            e.fields.assign(count, nullptr);
            for (size_t i = 0; form && i < count; ++i) {
                const char* name = nameAt(i);
                e.fields[i] = name && *name ? form->findFieldAnywhere(name) : nullptr;
            }
        }
        return e.fields;
    }

    // By the table's address; a new entry leaves the lists given out in place.
    std::unordered_map<const void*, Entry> m_entries;
};
