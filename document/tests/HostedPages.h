#pragma once
// A form's pages hosted as the return view hosts them: each edit recalculates
// the family's return, naming the form the edit changed, and refills every
// page. Needs PageChecks.h (federal/core/tests) on the include path.
#include "FamilyTaxData.h"
#include "PageChecks.h"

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
