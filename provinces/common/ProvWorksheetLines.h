#pragma once
#include "BaseTaxPage.h"
#include "ProvWorksheetPages.h"
#include <list>
#include <vector>

// The lines of a form 428 page that open their credit worksheets, as a table:
// each row names the line's id and how its worksheet opens (one page, or one
// page per dependant). A page derived from ProvWorksheetLinesPage lists its
// rows and opens nothing else.
struct ProvWorksheetLine
{
    using One = PpgWizardPage* (*)(BaseTaxPage& page, const ProvWorksheetLine& line);
    using Each = void (*)(BaseTaxPage& page, const ProvWorksheetLine& line, std::list<PpgWizardPage*>& pages);

    int id;
    One one = nullptr;               // the line has one worksheet
    Each each = nullptr;             // the line has one worksheet per dependant
    const char* title = nullptr;     // the dialog's title, where the line gives one
    const char* chosenBy = nullptr;  // each: where the calculation chooses the dependants (setCanSelDep)
    const char* shownOnly = nullptr; // the worksheet only shows; where its amounts are entered (setShownOnly)
};

class ProvWorksheetLinesPage : public BaseTaxPage
{
public:
    using BaseTaxPage::BaseTaxPage;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;
    int getWorksheetEditDlg(int id, long param, QString& title, std::list<PpgWizardPage*>& pages) override;

protected:
    virtual const std::vector<ProvWorksheetLine>& worksheetLines() const = 0;
};

namespace ProvWorksheets {

template <class Member> struct MemberOf;
template <class Form, class Field> struct MemberOf<Field Form::*>
{
    using Class = Form;
};

// Line id opens the worksheet Worksheet (a member of the form) on a page of class Page.
template <class Page, auto Worksheet>
ProvWorksheetLine one(int id, const char* title = nullptr, const char* shownOnly = nullptr)
{
    using Form = typename MemberOf<decltype(Worksheet)>::Class;
    ProvWorksheetLine line{id};
    line.one = [](BaseTaxPage& page, const ProvWorksheetLine& row) -> PpgWizardPage* {
        Form* f = page.formAs<Form>();
        if (!f)
            return nullptr;
        auto* ws = new Page(&(f->*Worksheet), f, &page);
        return row.shownOnly ? ws->setShownOnly(QString::fromUtf8(row.shownOnly)) : ws;
    };
    line.title = title;
    line.shownOnly = shownOnly;
    return line;
}

// Line id opens one page of class Page per worksheet of the array Worksheets.
template <class Page, auto Worksheets>
ProvWorksheetLine each(int id, const char* chosenBy = nullptr)
{
    using Form = typename MemberOf<decltype(Worksheets)>::Class;
    ProvWorksheetLine line{id};
    line.each = [](BaseTaxPage& page, const ProvWorksheetLine& row, std::list<PpgWizardPage*>& pages) {
        if (Form* f = page.formAs<Form>())
            appendWorksheetPages<Page>(&page, f->*Worksheets, pages,
                                       row.chosenBy ? QString::fromUtf8(row.chosenBy) : QString());
    };
    line.chosenBy = chosenBy;
    return line;
}

} // namespace ProvWorksheets
