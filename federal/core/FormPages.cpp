#include "FormPages.h"
#include "PageTabs.h"
#include "TaxDataForm.h"
#include <QHash>
#include <QPair>
#include <vector>

namespace {
using Key = QPair<int, int>;
struct Registered
{
    FormPages::Factory make;
    QString title;
};
QHash<Key, std::vector<Registered>>& factories()
{
    static QHash<Key, std::vector<Registered>> table;
    return table;
}
}

void FormPages::add(ENUMTYPE_FROM kind, int type, Factory factory, const QString& title)
{
    if (factory)
        factories()[Key(kind, type)].push_back(Registered{std::move(factory), title});
}

void FormPages::tabs(CTaxData_Form& form, PageTabs& tabs)
{
    const auto it = factories().constFind(Key(form.kind(), form.type()));
    if (it == factories().constEnd())
        return;
    for (const Registered& page : it.value()) {
        const Factory make = page.make;
        tabs.add(page.title, [make, &form](QWidget* parent) { return make(form, parent); });
    }
}

void FormPages::clear(ENUMTYPE_FROM kind, int type)
{
    factories().remove(Key(kind, type));
}
