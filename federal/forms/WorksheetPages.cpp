#include "WorksheetPages.h"
#include "TaxDataForm.h"
#include <QHash>
#include <tuple>

namespace {
struct Key
{
    int kind;
    int type;
    int id;
    bool operator==(const Key& o) const { return kind == o.kind && type == o.type && id == o.id; }
};

uint qHash(const Key& k, uint seed = 0)
{
    return ::qHash(k.kind, seed) ^ ::qHash(k.type, seed * 31u + 7u) ^ ::qHash(k.id, seed * 131u + 3u);
}

QHash<Key, WorksheetPages::Factory>& factories()
{
    static QHash<Key, WorksheetPages::Factory> table;
    return table;
}
}

void WorksheetPages::add(ENUMTYPE_FROM kind, int type, int worksheetId, Factory factory)
{
    if (factory)
        factories().insert(Key{kind, type, worksheetId}, std::move(factory));
}

bool WorksheetPages::has(ENUMTYPE_FROM kind, int type, int worksheetId)
{
    return factories().contains(Key{kind, type, worksheetId});
}

PpgWizardPage* WorksheetPages::create(int worksheetId, CWSBaseData* data, CTaxData_Form& form,
                                      QWidget* parent)
{
    const auto it = factories().constFind(Key{form.kind(), form.type(), worksheetId});
    return it == factories().constEnd() ? nullptr : it.value()(data, &form, parent);
}

void WorksheetPages::remove(ENUMTYPE_FROM kind, int type, int worksheetId)
{
    factories().remove(Key{kind, type, worksheetId});
}
