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
    void type(const char* name, const QString& text) { type(box(name), text); }
    static void type(DoubleLineEdit* b, const QString& text)
    {
        b->setText(text);
        b->setModified(true);
        emit b->editingFinished();
    }
    // Types 123.45 into every amount box the user can type into (but those
    // named in `skipped`, which the form only limits), each in turn, putting
    // the field back after; returns the boxes whose field did not keep the
    // amount (to the box's decimals). `typed` receives the boxes typed into.
    QStringList lostTypedAmounts(const QStringList& skipped = {}, QStringList* typed = nullptr)
    {
        QStringList lost;
        for (auto& page : pages) {
            const auto entries = page->m_mapFloatEditToField;
            for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
                DoubleLineEdit* b = it.key();
                if (!b->isEnabled() || b->isReadOnly() || skipped.contains(b->objectName()))
                    continue;
                if (typed)
                    *typed << b->objectName();
                const double before = it.value()->value();
                type(b, QStringLiteral("123.45"));
                const double scale = std::pow(10.0, b->decimals());
                if (qAbs(it.value()->value() - std::round(123.45 * scale) / scale) > 0.001)
                    lost << b->objectName();
                *it.value() = before;
            }
        }
        return lost;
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
