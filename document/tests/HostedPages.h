#pragma once
// A form's pages hosted as the return view hosts them: each edit recalculates
// the family's return, naming the form the edit changed, and refills every
// page. Needs PageChecks.h (federal/core/tests) on the include path.
#include "FamilyTaxData.h"
#include "PageChecks.h"
#include <cmath>

struct HostedPages
{
    HostedPages(CFamilyTaxData& family, CTaxData_Form& form) : pages(PageChecks::pagesOf(form))
    {
        for (auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [this, &family](CTaxData_Form* changed, CField*) {
                ++recalculations;
                family.Calculate(FROM_FORM, changed);
                for (auto& q : pages)
                    q->GetDataFromDoc();
            });
    }
    DoubleLineEdit* box(const char* name) { return PageChecks::amountBox(pages, QString::fromLatin1(name)); }
    // Types into the amount box and leaves it, as the user does.
    void type(const char* name, const QString& text)
    {
        DoubleLineEdit* b = box(name);
        b->setText(text);
        b->setModified(true);
        emit b->editingFinished();
    }
    // Types an amount into every open amount box of the pages in turn, as the
    // user does (each edit recalculates), and puts the field back after: the
    // boxes typed into, and those whose amount (to the box's decimals) the
    // calculation then changed.
    struct Typing
    {
        QStringList typed;
        QStringList lost;
    };
    Typing typeIntoEveryEntry()
    {
        Typing t;
        for (auto& page : pages) {
            const auto entries = page->m_mapFloatEditToField;
            for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
                DoubleLineEdit* b = it.key();
                if (!b->isEnabled() || b->isReadOnly())
                    continue;
                t.typed << b->objectName();
                const double before = it.value()->value();
                type(qPrintable(b->objectName()), QStringLiteral("123.45"));
                const double scale = std::pow(10.0, b->decimals());
                if (qAbs(it.value()->value() - std::round(123.45 * scale) / scale) > 0.001)
                    t.lost << b->objectName();
                *it.value() = before;
            }
        }
        return t;
    }
    // A widget of the pages by object name; null when none has it.
    template <class W> W* widget(const char* name)
    {
        for (auto& p : pages)
            if (W* w = p->findChild<W*>(QString::fromLatin1(name)))
                return w;
        return nullptr;
    }
    PageChecks::Pages pages;
    int recalculations = 0;
};
