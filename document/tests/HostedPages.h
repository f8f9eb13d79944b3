#pragma once
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "PageChecks.h"

namespace CalcTest {

// A form's pages hosted as the return view hosts them: each edit recalculates
// the return and refills every page. (PageChecks.h comes from
// federal/core/tests.)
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
    // Types into an amount box and leaves it, as the user does.
    void type(const char* name, const QString& text)
    {
        DoubleLineEdit* b = box(name);
        b->setText(text);
        b->setModified(true);
        emit b->editingFinished();
    }
    PageChecks::Pages pages;
    int recalculations = 0;
};

} // namespace CalcTest
