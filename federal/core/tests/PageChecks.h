#pragma once
#include "BaseTaxPage.h"
#include "MyEvent.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxDataForm.h"
#include "slips/TaxData_Slip_T5.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// What the suites of the federal forms check on a form's pages: every entry
// bound to the field of its name, and an edit stored and reported.
namespace PageChecks {

using Pages = std::vector<std::unique_ptr<BaseTaxPage>>;

// The form's pages in tab order, bound and filled.
inline Pages pagesOf(CTaxData_Form& form)
{
    std::list<BaseTaxPage*> list;
    form.getUIPages(list, nullptr);
    Pages pages;
    for (BaseTaxPage* p : list) {
        pages.emplace_back(p);
        p->syncData();
    }
    return pages;
}

inline QStringList classNames(const Pages& pages)
{
    QStringList out;
    for (const auto& p : pages)
        out << QString::fromLatin1(p->metaObject()->className());
    return out;
}

// The field a box of this name shows: its own, or for a copy "<name>_1" the
// field of the box it repeats (old names included), or a T5 box's unnamed
// claimed part "<box>_percent".
inline CField* shownField(const CTaxData_Form& form, const QString& name)
{
    if (CField* f = form.findField(name))
        return f;
    if (auto* t5 = dynamic_cast<const TaxData_Slip_T5*>(&form))
        if (CField* part = const_cast<TaxData_Slip_T5*>(t5)->claimedPartByName(name))
            return part;
    return name.endsWith(QLatin1String("_1")) ? form.findField(name.left(name.size() - 2)) : nullptr;
}

// Amount boxes, check boxes and answer groups of the page that are not bound
// to the field their name gives; empty when all are.
inline QStringList unbound(const BaseTaxPage& page, const CTaxData_Form& form)
{
    QStringList out;
    for (DoubleLineEdit* box : page.findChildren<DoubleLineEdit*>()) {
        CField* f = shownField(form, box->objectName());
        if (!f || (page.m_mapFloatEditToField.value(box) != f && page.m_mapFloatShowToField.value(box) != f))
            out << box->objectName();
    }
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        if (page.m_mapCheckBoxToField.value(box) != form.findField(box->objectName()))
            out << box->objectName();
    for (QRadioButton* b : page.findChildren<QRadioButton*>())
        if (!b->group() || page.m_mapRadioGroupToField.value(b->group()) != form.findField(b->group()->objectName()))
            out << b->objectName();
    return out;
}

// Text boxes and date boxes of the page not bound to the field their name gives.
inline QStringList unboundTexts(const BaseTaxPage& page, const CTaxData_Form& form)
{
    QStringList out;
    for (StringLineEdit* box : page.findChildren<StringLineEdit*>()) {
        if (qobject_cast<DoubleLineEdit*>(box))
            continue;
        CField* f = form.findField(box->objectName());
        if (!f || (page.m_mapStringEditToField.value(box) != f && page.m_mapStringShowToField.value(box) != f))
            out << box->objectName();
    }
    for (StyledDateEdit* box : page.findChildren<StyledDateEdit*>())
        if (page.m_mapDateEditToField.value(box) != form.findField(box->objectName()))
            out << box->objectName();
    return out;
}

// The amount boxes of the pages that take typing.
inline std::set<QString> editableBoxes(const Pages& pages)
{
    std::set<QString> out;
    for (const auto& p : pages)
        for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
            if (box->isEnabled() && !box->isReadOnly())
                out.insert(box->objectName());
    return out;
}

// What unbound() and unboundTexts() find on any of the pages, sorted.
inline QStringList unboundOnPages(const Pages& pages, const CTaxData_Form& form)
{
    QStringList out;
    for (const auto& page : pages)
        out << unbound(*page, form) << unboundTexts(*page, form);
    std::sort(out.begin(), out.end());
    return out;
}

// "Page/box" for each read-only box that does not say where its value comes
// from, and each disabled box that is bound to store what it shows.
inline QStringList unexplainedBoxes(const Pages& pages)
{
    QStringList out;
    for (const auto& page : pages) {
        const QString name = QString::fromLatin1(page->metaObject()->className()) + QLatin1Char('/');
        for (StringLineEdit* box : page->findChildren<StringLineEdit*>()) {
            if (box->isReadOnly() && box->toolTip().isEmpty())
                out << name + box->objectName() + QStringLiteral(" (no source)");
            auto* amount = qobject_cast<DoubleLineEdit*>(box);
            if (!box->isEnabled()
                && (amount ? page->m_mapFloatEditToField.contains(amount) : page->m_mapStringEditToField.contains(box)))
                out << name + box->objectName() + QStringLiteral(" (disabled, stores)");
        }
    }
    return out;
}

// The boxes, buttons and dates of a page that take input; empty for a page
// that only shows.
inline QStringList enabledInputs(const BaseTaxPage& page)
{
    QStringList out;
    for (QWidget* w : page.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QDateEdit*>(w))
            && w->isEnabled())
            out << w->objectName();
    return out;
}

inline DoubleLineEdit* amountBox(const Pages& pages, const QString& name)
{
    for (const auto& p : pages)
        if (auto* box = p->findChild<DoubleLineEdit*>(name))
            return box;
    return nullptr;
}

inline BaseTaxPage* pageWith(const Pages& pages, const QString& name)
{
    for (const auto& p : pages)
        if (p->findChild<QWidget*>(name))
            return p.get();
    return nullptr;
}

// Types text into the box as a user would and leaves it: the field the page
// then reports for recalculation, null when it reports none.
inline CField* typeInto(const Pages& pages, const QString& box, const QString& text)
{
    BaseTaxPage* page = pageWith(pages, box);
    DoubleLineEdit* edit = page ? page->findChild<DoubleLineEdit*>(box) : nullptr;
    if (!edit)
        return nullptr;
    QSignalSpy calc(page, &BaseTaxPage::signalCalc);
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
    return calc.isEmpty() ? nullptr : calc.first().at(1).value<CField*>();
}

// After each edit on a page: calculate, then every page shows the form again,
// as the return view does.
inline void recalculateOnEdit(const Pages& pages, std::function<void()> calculate)
{
    for (const auto& p : pages)
        QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&pages, calculate]() {
            calculate();
            for (const auto& q : pages)
                q->GetDataFromDoc();
        });
}

// Clicks a check box or radio button by name: the field reported, or null.
inline CField* click(const Pages& pages, const QString& button)
{
    BaseTaxPage* page = pageWith(pages, button);
    auto* b = page ? page->findChild<QAbstractButton*>(button) : nullptr;
    if (!b)
        return nullptr;
    QSignalSpy calc(page, &BaseTaxPage::signalCalc);
    b->click();
    return calc.isEmpty() ? nullptr : calc.first().at(1).value<CField*>();
}

// A page's owner that records the forms its forward boxes asked to go to.
struct ForwardRecorder : QObject
{
    QList<int> forwarded;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(EventForwardEdit::kType))
            forwarded << static_cast<MyEvent*>(e)->value();
        return true;
    }
};

} // namespace PageChecks
