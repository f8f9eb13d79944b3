#include "PageTabs.h"

void PageTabs::add(const QString& title, Build build)
{
    if (build)
        m_tabs.push_back(Tab{title, std::move(build)});
}

int PageTabs::buildAll(std::list<BaseTaxPage*>& pages, QWidget* parent) const
{
    int built = 0;
    for (const Tab& tab : m_tabs)
        if (BaseTaxPage* page = tab.build(parent)) {
            pages.push_back(page);
            ++built;
        }
    return built > 0 ? 1 : 0;
}
