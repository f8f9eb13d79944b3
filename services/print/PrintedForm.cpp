#include "PrintedForm.h"
#include "BaseTaxPage.h"
#include "FieldPrintText.h"
#include "PageLines.h"
#include "TaxDataForm.h"
#include <QApplication>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// A form without pages prints its numbered lines (a slip's are its numbered
// boxes); a social insurance number prints too, masked by the engine.
PrintedSection numberedLines(const CTaxData_Form& form)
{
    PrintedSection section;
    const bool slip = form.kind() == FROM_SLIP;
    auto add = [&section, slip](const CField& f) {
        const bool sin = FieldPrintText::holdsSin(f);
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

using KindTables = std::vector<std::pair<QString, PageLines::Table>>;

// A page lays out the same for every form of its kind unless it sets the
// property "layoutFollowsValues" (a line shown by an answer). The tax province
// may choose lines (the T1's Ontario and Yukon lines) and the number of fields
// places them, so both are part of the kind, as is what the form names its
// pages' layout by (the refund or the balance owing, the return's dependants,
// the pages in use).

// A kind of form: its class (a copy of the name, which outlives a plug-in),
// kind, type, tax province, number of fields and page layout key.
std::string kindOf(const CTaxData_Form& form)
{
    return std::string(typeid(form).name()) + ':' + std::to_string(int(form.kind())) + ':'
        + std::to_string(int(form.type())) + ':' + std::to_string(int(form.getMainTaxProvince())) + ':'
        + std::to_string(form.fields().size()) + ':' + form.pageLayoutKey().toStdString();
}

}

struct PrintedFormTables::Kinds
{
    std::map<std::string, KindTables> byKind;
    int pagesBuilt = 0;
};

PrintedFormTables::PrintedFormTables() : m_kinds(std::make_unique<Kinds>()) {}
PrintedFormTables::~PrintedFormTables() = default;

PrintedFormTables& PrintedFormTables::shared()
{
    static PrintedFormTables tables;
    return tables;
}

void PrintedFormTables::clear()
{
    m_kinds->byKind.clear();
}

int PrintedFormTables::pagesBuilt() const
{
    return m_kinds->pagesBuilt;
}

bool PrintedFormTables::holds(const CTaxData_Form& form) const
{
    return m_kinds->byKind.count(kindOf(form)) > 0;
}

PrintedForm PrintedForm::of(CTaxData_Form& form, PrintedFormTables* tables)
{
    PrintedForm out;
    CString title;
    form.GetDisplayName(title);
    out.title = title;
    // Pages are widgets: only a program with a widget application builds them.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const std::string kind = tables ? kindOf(form) : std::string();
        const auto known = tables ? tables->m_kinds->byKind.find(kind) : decltype(tables->m_kinds->byKind.end())();
        if (tables && known != tables->m_kinds->byKind.end()) {
            for (const auto& page : known->second)
                out.sections.push_back(PrintedSection{page.first, PageLines::of(page.second, form)});
        } else {
            std::list<BaseTaxPage*> pages;
            form.getUIPages(pages, nullptr);
            if (tables)
                tables->m_kinds->pagesBuilt += int(pages.size());
            KindTables read;
            bool fixed = tables && !pages.empty();
            // A page left out for this form may print for the next one, unless
            // the form's layout key names the pages in use.
            const bool keyed = !form.pageLayoutKey().isEmpty();
            for (BaseTaxPage* raw : pages) {
                std::unique_ptr<BaseTaxPage> page(raw);
                if (!page->inUse()) {
                    fixed = fixed && keyed;
                    continue;
                }
                page->syncData();
                fixed = fixed && !page->property("layoutFollowsValues").toBool();
                PageLines::Table table;
                if (fixed) {
                    table = PageLines::tableOf(*page);
                    fixed = table.fromData;
                }
                out.sections.push_back(PrintedSection{
                    page->getTitle(), fixed ? PageLines::of(table, form) : PageLines::of(*page)});
                if (fixed) {
                    for (PageLines::Entry& e : table.entries)
                        e.field = nullptr;  // the page's form may go before the table
                    read.emplace_back(page->getTitle(), std::move(table));
                }
            }
            if (fixed)
                tables->m_kinds->byKind.emplace(kind, std::move(read));

        }
    }
    if (out.sections.empty())
        out.sections.push_back(numberedLines(form));
    return out;
}
