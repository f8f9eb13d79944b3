#include "PrintedForm.h"
#include "BaseTaxPage.h"
#include "FieldPrintText.h"
#include "PageLines.h"
#include "TaxDataForm.h"
#include <QApplication>
#include <list>
#include <memory>

namespace {

// A form without pages prints its numbered lines (a slip's are its numbered
// boxes); a social insurance number prints too, masked by the engine.
PrintedSection numberedLines(const CTaxData_Form& form)
{
    PrintedSection section;
    const bool slip = form.kind() == FROM_SLIP;
    auto add = [&section, slip](const CField& f) {
        const bool sin = FieldPrintText::holdsSin(f.name());
        if ((f.lineCode() <= 0 && !sin) || !f.canFieldSavedInXML())
            return;
        PrintedLine line;
        line.value = FieldPrintText::of(f);
        if (line.value.isEmpty())
            return;
        if (sin)
            line.caption = QStringLiteral("Social insurance number");
        else if (slip)
            line.caption = QStringLiteral("Box %1").arg(f.lineCode());
        else
            line.number = QString::number(f.lineCode());
        line.sin = sin;
        section.lines.push_back(line);
    };
    for (const CField* f : form.fields())
        add(*f);
    return section;
}

}

PrintedForm PrintedForm::of(CTaxData_Form& form)
{
    PrintedForm out;
    CString title;
    form.GetDisplayName(title);
    out.title = title;
    // Pages are widgets: only a program with a widget application builds them.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::list<BaseTaxPage*> pages;
        form.getUIPages(pages, nullptr);
        for (BaseTaxPage* raw : pages) {
            std::unique_ptr<BaseTaxPage> page(raw);
            if (!page->inUse())
                continue;
            page->syncData();
            out.sections.push_back(PrintedSection{page->getTitle(), PageLines::of(*page)});
        }
    }
    if (out.sections.empty())
        out.sections.push_back(numberedLines(form));
    return out;
}
