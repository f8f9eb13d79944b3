#include "FormPages.h"
#include "TaxDataForm.h"
#include <QHash>
#include <QPair>
#include <vector>

namespace {
using Key = QPair<int, int>;
QHash<Key, std::vector<FormPages::Factory>>& factories()
{
    static QHash<Key, std::vector<FormPages::Factory>> table;
    return table;
}
}

void FormPages::add(ENUMTYPE_FROM kind, int type, Factory factory)
{
    if (factory)
        factories()[Key(kind, type)].push_back(std::move(factory));
}

int FormPages::append(CTaxData_Form& form, std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    const auto it = factories().constFind(Key(form.kind(), form.type()));
    if (it == factories().constEnd())
        return 0;
    int appended = 0;
    for (const Factory& make : it.value())
        if (BaseTaxPage* page = make(form, parent)) {
            pages.push_back(page);
            ++appended;
        }
    return appended > 0 ? 1 : 0;
}

void FormPages::clear(ENUMTYPE_FROM kind, int type)
{
    factories().remove(Key(kind, type));
}
