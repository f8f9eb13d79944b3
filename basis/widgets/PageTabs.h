#pragma once
#include "BaseTaxPage.h"
#include <QByteArray>
#include <functional>
#include <list>
#include <vector>

// A form's pages as tabs, each page built only when it is needed: the return
// view shows every tab's title at once and builds a tab's page the first time
// that tab is shown or read. A page's title is its tab's title; a tab listed
// without one has its page built as soon as the view lists it.
class BASIS_EXPORT PageTabs
{
public:
    using Build = std::function<BaseTaxPage*(QWidget* parent)>;
    struct Tab
    {
        QString title;  // null: known only from the built page
        Build build;
    };

    void add(const QString& title, Build build);
    // The page Page(tab, form, parent), titled "Page <tab>".
    template <class Page, class Form>
    void add(int tab, Form* form)
    {
        add(BaseTaxPage::tabTitle(tab), [tab, form](QWidget* parent) { return new Page(tab, form, parent); });
    }
    // The page Page(title, form, parent).
    template <class Page, class Form>
    void add(const char* title, Form* form)
    {
        const QByteArray text(title);
        add(QString::fromUtf8(text),
            [text, form](QWidget* parent) { return new Page(text.constData(), form, parent); });
    }

    // Builds the page of every tab, in tab order, onto pages (the caller owns
    // them); 1 when there was any.
    int buildAll(std::list<BaseTaxPage*>& pages, QWidget* parent) const;

    const std::vector<Tab>& tabs() const { return m_tabs; }
    bool empty() const { return m_tabs.empty(); }

private:
    std::vector<Tab> m_tabs;
};
