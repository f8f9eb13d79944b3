#pragma once
// What the suites of a province's pages repeat, on the T4 return of 60,000
// (addEmploymentT4) of a full-year resident with the province's plug-in
// loaded: every page bound by name, what the user types kept, the return
// saved and reopened showing the same. Needs PageChecks.h (federal/core/tests)
// on the include path.
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "HostedPages.h"
#include "ScriptedPrompts.h"
#include "credits/TaxData_Sch11.h"
#include <QLabel>

namespace ProvincePages {

enum class Spouse { None, FilesAlone, InThisReturn };

// The return of a person alone, married to a spouse who files a return of
// their own, or in a couple's return, with the forms of these types added,
// calculated.
struct EmploymentReturn
{
    EmploymentReturn(ENUMTYPE_PROVINCE province, const QList<int>& forms, Spouse spouse = Spouse::None)
    {
        NewReturnAnswers a = CalcTest::newReturnAnswers(spouse != Spouse::None, province);
        a.coupleReturn = spouse == Spouse::InThisReturn;
        family = CalcTest::newFamily(a);
        person = family->primary();
        CalcTest::addEmploymentT4(*person);
        for (int type : forms)
            person->GetFormData(ENUMTYPE_FORM(type), 0, true);
        calculated = calculateFamily(*family);
    }
    CTaxData_Form* form(int type) const { return person->GetFormData(ENUMTYPE_FORM(type), 0, false); }
    ScriptedPrompts prompts;
    std::unique_ptr<CFamilyTaxData> family;
    IndividualTaxData* person = nullptr;
    bool calculated = false;
};

// What is wrong with the form's pages: boxes not bound to the field their name
// gives, disabled boxes, text boxes that take more or less than their field
// holds, read-only boxes that do not say where their value comes from.
inline QStringList faultsOfPages(CTaxData_Form& form)
{
    using namespace PageChecks;
    Pages pages = pagesOf(form);
    QStringList out;
    for (auto& p : pages) {
        out << unbound(*p, form) << unboundTexts(*p, form);
        for (StringLineEdit* box : p->findChildren<StringLineEdit*>()) {
            if (!box->isEnabled())
                out << box->objectName() + QStringLiteral(" disabled");
            auto* text = dynamic_cast<CStringField*>(form.findField(box->objectName()));
            if (text && box->maxLength() != text->maxLength())
                out << box->objectName() + QStringLiteral(" takes %1").arg(box->maxLength());
        }
    }
    for (const QString& box : readOnlyWithoutSource(pages))
        out << box + QStringLiteral(" without source");
    return out;
}

// Types an amount into every entry of the forms' pages (HostedPages): the
// entries typed into, and those the calculation changed ("type/box") but for
// the entries the forms only limit.
struct Typing
{
    QStringList typed;
    QStringList lost;
};
inline Typing typeIntoEveryEntry(EmploymentReturn& r, const QList<int>& forms,
                                 const QMap<int, QStringList>& limited)
{
    Typing out;
    for (int type : forms) {
        HostedPages host(*r.family, *r.form(type));
        const HostedPages::Typing t = host.typeIntoEveryEntry();
        out.typed << t.typed;
        for (const QString& box : t.lost)
            if (!limited.value(type).contains(box))
                out.lost << QString::number(type) + QLatin1Char('/') + box;
    }
    return out;
}

// Every entry of the forms' pages typed, ticked or dated, the return
// calculated: what the pages show, by form; then saved, read back and
// calculated again: the forms whose pages show otherwise.
struct Reopening
{
    QMap<int, QStringList> shown;
    QList<int> changed;
    int result = -1;
};
inline Reopening fillSaveAndReopen(EmploymentReturn& r, const QList<int>& forms)
{
    using namespace PageChecks;
    Reopening out;
    int n = 0;
    for (int type : forms) {
        HostedPages host(*r.family, *r.form(type));
        fillEveryEntry(host.pages, n);
    }
    if (!calculateFamily(*r.family))
        return out;
    for (int type : forms)
        out.shown[type] = whatPagesShow(pagesOf(*r.form(type)));
    auto back = DocTest::readBytes(DocTest::writeBytes(*r.family), out.result);
    if (out.result != 0 || !calculateFamily(*back))
        return out;
    for (int type : forms)
        if (whatPagesShow(pagesOf(*back->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false))) != out.shown[type])
            out.changed << type;
    return out;
}

// The federal Schedule 11 with box 32005 ticked and these months of part-time
// and full-time study, the return calculated again.
inline bool tickBox32005(EmploymentReturn& r, double partTime, double fullTime)
{
    auto* federal = dynamic_cast<TaxData_Sch11*>(r.person->GetFormData(ENUMTYPE_FORM(11), 0, true));
    if (!federal)
        return false;
    federal->fld_345 = 1;
    federal->fld_ColB_Month = partTime;
    federal->fld_ColC_Month = fullTime;
    return calculateFamily(*r.family);
}

// "box=text" for each box whose text is not the one expected; empty when all are.
inline QStringList notShown(HostedPages& host, const QList<QPair<QString, QString>>& expected)
{
    QStringList out;
    for (const auto& [name, text] : expected) {
        DoubleLineEdit* box = host.box(qPrintable(name));
        if (!box || box->text() != text)
            out << name + QLatin1Char('=') + (box ? box->text() : QStringLiteral("(none)"));
    }
    return out;
}

// The texts of the pages' labels, one a line.
inline QString labelTexts(const PageChecks::Pages& pages)
{
    QStringList out;
    for (const auto& p : pages)
        for (QLabel* l : p->findChildren<QLabel*>())
            out << l->text();
    return out.join(QLatin1Char('\n'));
}

} // namespace ProvincePages
