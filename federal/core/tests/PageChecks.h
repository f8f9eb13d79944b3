#pragma once
#include "BaseTaxPage.h"
#include "PpgWizardPage.h"
#include "MyEvent.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxDataForm.h"
#include "slips/TaxData_Slip_T5.h"
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalSpy>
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

// The read-only boxes of the pages that do not say where their value comes
// from: a line the calculation fills names its source.
inline QStringList readOnlyWithoutSource(const Pages& pages)
{
    QStringList out;
    for (const auto& page : pages)
        for (StringLineEdit* box : page->findChildren<StringLineEdit*>())
            if (box->isReadOnly() && box->toolTip().isEmpty())
                out << box->objectName();
    return out;
}

// What the pages show, widget by widget: "name=text" for the boxes, the ticks
// of the check boxes and radio buttons, the dates.
inline QStringList whatPagesShow(const Pages& pages)
{
    QStringList out;
    for (const auto& page : pages) {
        for (QLineEdit* box : page->findChildren<QLineEdit*>())
            if (!box->objectName().startsWith(QLatin1String("qt_")))
                out << box->objectName() + QLatin1Char('=') + box->text();
        for (QAbstractButton* box : page->findChildren<QAbstractButton*>())
            if (box->isCheckable())
                out << box->objectName() + QLatin1Char('=') + QString::number(box->isChecked());
        for (StyledDateEdit* box : page->findChildren<StyledDateEdit*>())
            out << box->objectName() + QLatin1Char('=') + box->nullableDate().toString(Qt::ISODate);
    }
    return out;
}

// Every open entry of the pages used as the user does: each box takes a text
// of its kind (an amount a box takes, 0 to 11; a text numbered by n), each
// check box is clicked, each date set; n counts on.
inline void fillEveryEntry(const Pages& pages, int& n)
{
    for (const auto& page : pages) {
        for (StringLineEdit* box : page->findChildren<StringLineEdit*>()) {
            if (!box->isEnabled() || box->isReadOnly())
                continue;
            box->setText(qobject_cast<DoubleLineEdit*>(box) ? QString::number(++n % 12)
                                                            : QStringLiteral("Text %1").arg(++n));
            box->setModified(true);
            emit box->editingFinished();
        }
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            if (box->isEnabled())
                box->click();
        for (StyledDateEdit* box : page->findChildren<StyledDateEdit*>())
            if (box->isEnabled())
                box->setDate(QDate(2024, 1, 1).addDays(++n));
    }
}

// The boxes of the pages whose worksheet id opens nothing: neither form of
// getWorksheetEditDlg gives a page for it. Forward boxes lead to a form instead.
inline QStringList worksheetsThatDoNotOpen(const Pages& pages)
{
    QStringList out;
    QString title;
    for (const auto& page : pages)
        for (StringLineEdit* box : page->findChildren<StringLineEdit*>()) {
            const int id = box->worksheetId();
            if (id == 0 || page->m_mapForward.count(id))
                continue;
            std::list<PpgWizardPage*> list;
            std::unique_ptr<PpgWizardPage> single(page->getWorksheetEditDlg(id, 0, title));
            const int count = page->getWorksheetEditDlg(id, 0, title, list);
            for (PpgWizardPage* w : list)
                delete w;
            if (!single && count == 0)
                out << box->objectName();
        }
    return out;
}

// Entries of the page, laid out at the width a maximized window leaves beside
// the form tree, that lie over another or are narrower than they ask to be
// ("a/b" for two that overlap); empty when every entry has its room. Entries
// the page hides are not on screen and are left out.
inline QStringList crowdedInputs(BaseTaxPage& page, int width = 1030)
{
    page.resize(width, page.hasHeightForWidth() ? page.heightForWidth(width) : page.sizeHint().height());
    page.show();
    QCoreApplication::processEvents();
    QList<QWidget*> inputs;
    for (QWidget* w : page.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w)
             || qobject_cast<QCheckBox*>(w))
            && !w->objectName().startsWith(QLatin1String("qt_")) && w->isVisibleTo(&page))
            inputs << w;
    QStringList out;
    for (int i = 0; i < inputs.size(); ++i) {
        const QRect a(inputs[i]->mapTo(&page, QPoint()), inputs[i]->size());
        if (a.width() < inputs[i]->minimumWidth() || a.right() > page.width())
            out << inputs[i]->objectName();
        for (int j = i + 1; j < inputs.size(); ++j)
            if (a.intersects(QRect(inputs[j]->mapTo(&page, QPoint()), inputs[j]->size())))
                out << inputs[i]->objectName() + QLatin1Char('/') + inputs[j]->objectName();
    }
    page.hide();
    return out;
}

// The forms that asking for the details of the box takes the user to.
inline QList<int> forwardedFrom(BaseTaxPage& page, StringLineEdit& box)
{
    ForwardRecorder owner;
    QObject* before = page.eventTarget();
    page.setEventTarget(&owner);
    if (QAction* open = box.findChild<QAction*>(QStringLiteral("openWorksheet")))
        open->trigger();
    page.setEventTarget(before);
    return owner.forwarded;
}

} // namespace PageChecks
