#pragma once
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "PageChecks.h"

namespace CalcTest {

// A form's pages hosted as the return view hosts them: each edit recalculates
// the return and refills every page. For the suites that edit a form's pages
// on a return of the document (add federal/core/tests to their includes).
struct HostedPages
{
    HostedPages(CFamilyTaxData& family, CTaxData_Form& form) : pages(PageChecks::pagesOf(form))
    {
        for (auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [this, &family] {
                ++recalculations;
                calculateFamily(family);
                for (auto& q : pages)
                    q->GetDataFromDoc();
            });
    }
    DoubleLineEdit* box(const char* name) { return PageChecks::amountBox(pages, QString::fromLatin1(name)); }
    // Types into the amount box as the user does and leaves it.
    void type(const char* name, const QString& text)
    {
        DoubleLineEdit* b = box(name);
        b->setText(text);
        b->setModified(true);
        emit b->editingFinished();
    }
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

} // namespace CalcTest
