#pragma once
#include "BasisGlobal.h"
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
class BASIS_EXPORT FieldTables
{
public:
    // The fields of names[0 .. count).
    const std::vector<CField*>& of(const CTaxData_Form* form, const char* const* names, size_t count);

    template <size_t N> const std::vector<CField*>& of(const CTaxData_Form* form, const char* const (&names)[N])
    {
        return of(form, names, N);
    }

    // The fields named by one column of a table of rows (an empty name names none).
    template <class Row>
    const std::vector<CField*>& of(const CTaxData_Form* form, const Row* rows, size_t count, const char* Row::*column)
    {
        Entry& e = entry(count ? &(rows[0].*column) : nullptr, form, count);
        if (e.stale)
            resolve(e, form, [&](size_t i) { return rows[i].*column; });
        return e.fields;
    }

    template <class Row, size_t N>
    const std::vector<CField*>& of(const CTaxData_Form* form, const Row (&rows)[N], const char* Row::*column)
    {
        return of(form, rows, N, column);
    }

private:
    struct Entry
    {
        quint64 serial = 0;
        std::vector<CField*> fields;
        bool stale = true;
    };

    // The table's entry, marked stale unless it holds this form's fields.
    Entry& entry(const void* key, const CTaxData_Form* form, size_t count);

    template <class NameAt> static void resolve(Entry& e, const CTaxData_Form* form, NameAt nameAt)
    {
        for (size_t i = 0; i < e.fields.size(); ++i) {
            const char* name = nameAt(i);
            e.fields[i] = form && name && *name ? form->findFieldAnywhere(name) : nullptr;
        }
        e.stale = false;
    }

    // By the table's address; a new entry leaves the lists given out in place.
    std::unordered_map<const void*, Entry> m_entries;
};
