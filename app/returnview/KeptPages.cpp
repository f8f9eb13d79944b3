#include "KeptPages.h"
#include "ScrollTaxForm.h"
#include "TaxDataForm.h"
#include "widgets/BaseTaxPage.h"
#include <QWidget>
#include <algorithm>

KeptPages::~KeptPages()
{
    releaseAll(true);
}

KeptPages::Entry* KeptPages::find(const CTaxData_Form* form)
{
    for (Entry& entry : m_entries)
        if (entry.form == form && entry.serial == form->serial())
            return &entry;
    return nullptr;
}

void KeptPages::keep(CTaxData_Form* form, const QList<ScrollTaxForm*>& tabs, const QStringList& titles)
{
    m_entries.push_back(Entry{form, form->serial(), tabs, titles});
}

bool KeptPages::holdsTab(const QWidget* tab) const
{
    for (const Entry& entry : m_entries)
        for (const ScrollTaxForm* kept : entry.tabs)
            if (kept == tab)
                return true;
    return false;
}

void KeptPages::releaseAllBut(const CTaxData_Form* shown, bool now)
{
    const auto released = [&](Entry& entry) {
        if (shown && entry.form == shown)
            return false;
        release(entry, now);
        return true;
    };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), released), m_entries.end());
}

void KeptPages::release(Entry& entry, bool now)
{
    for (ScrollTaxForm* tab : entry.tabs)
        if (auto* page = qobject_cast<BaseTaxPage*>(tab->widget()))
            page->clearBindings();
    for (ScrollTaxForm* tab : entry.tabs) {
        if (now)
            delete tab;
        else
            tab->deleteLater();
    }
}
