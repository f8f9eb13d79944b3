#include "PageTables.h"
#include "BaseTaxPage.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include "WorksheetPages.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QtGlobal>

namespace PageTables {

namespace {
// A table naming a box the page lacks is a slip of the page's author: say so.
StringLineEdit* box(BaseTaxPage& page, const QString& name)
{
    auto* b = page.findChild<StringLineEdit*>(name);
    if (!b)
        qWarning("%s has no box %s", page.metaObject()->className(), qPrintable(name));
    return b;
}
StringLineEdit* box(BaseTaxPage& page, const char* name) { return box(page, QString::fromLatin1(name)); }
}

void addForwardBoxes(BaseTaxPage& page, std::initializer_list<ForwardBox> rows)
{
    for (const ForwardBox& r : rows)
        if (StringLineEdit* b = box(page, r.box))
            page.addForwardBox(b, r.code, r.targetForm, r.flag);
}

void setHints(BaseTaxPage& page, std::initializer_list<Hint> rows)
{
    for (const Hint& r : rows)
        if (StringLineEdit* b = box(page, r.box)) {
            b->setToolTip(QString::fromUtf8(r.text));
            if (r.worksheetId != 0)
                b->setWorksheetId(r.worksheetId);
        }
}

void setWorksheetIds(BaseTaxPage& page, std::initializer_list<WorksheetId> rows)
{
    for (const WorksheetId& r : rows)
        if (StringLineEdit* b = box(page, r.box))
            b->setWorksheetId(r.id);
}

void setCalculated(BaseTaxPage& page, std::initializer_list<Calculated> rows)
{
    for (const Calculated& r : rows)
        setCalculated(page, QString::fromLatin1(r.box), r.text ? QString::fromUtf8(r.text) : QString());
}

void setCalculated(BaseTaxPage& page, const QString& name, const QString& text)
{
    StringLineEdit* b = box(page, name);
    if (!b)
        return;
    b->setReadOnly(true);
    if (text.isEmpty())
        return;
    const QString said = b->toolTip();
    b->setToolTip(said.isEmpty() ? text : text + QLatin1Char(' ') + said);
}

void setCalculatedWhen(BaseTaxPage& page, std::initializer_list<CalculatedWhen> rows)
{
    for (const CalculatedWhen& r : rows) {
        StringLineEdit* b = box(page, QString::fromLatin1(r.box));
        if (!b)
            continue;
        b->setReadOnly(r.calculated);
        b->setToolTip(QString::fromUtf8(r.calculated ? r.calculatedText : r.entryText));
    }
}

void markStatementIdentity(BaseTaxPage& page)
{
    setCalculated(page, {
        {"fld_name", "Filled from the identification of the return."},
        {"fld_SIN", "Filled from the identification of the return."},
    });
    if (auto* keepOwn = page.findChild<QCheckBox*>(QStringLiteral("fld_keep_own_share")))
        keepOwn->setToolTip(QStringLiteral("When the spouse's copy of a shared statement changes, keep this percentage "
                                           "instead of 100 minus the spouse's."));
}

CWSBaseData* findWorksheet(const CTaxData_Form& form, const char* name)
{
    const QString wanted = QString::fromLatin1(name);
    for (CWSBaseData* ws : form.worksheets())
        if (ws->name() == wanted)
            return ws;
    return nullptr;
}

PpgWizardPage* openWorksheet(BaseTaxPage& page, std::initializer_list<Worksheet> rows, int id,
                             QString& title)
{
    CTaxData_Form* form = page.getForm();
    if (!form)
        return nullptr;
    for (const Worksheet& r : rows) {
        if (r.id != id)
            continue;
        CWSBaseData* data = r.data ? findWorksheet(*form, r.data) : nullptr;
        if (r.data && !data) {
            qWarning("%s: the form has no worksheet %s", page.metaObject()->className(), r.data);
            return nullptr;
        }
        PpgWizardPage* ws = WorksheetPages::create(id, data, *form, &page);
        if (!ws)
            return nullptr;
        title = QCoreApplication::translate(page.metaObject()->className(), r.title);
        if (r.size == SizePair::Raise) {
            ws->m_nExtraWidth += r.width;
            ws->m_nExtraHeight += r.height;
        } else if (r.size == SizePair::Set) {
            ws->m_nExtraWidth = r.width;
            ws->m_nExtraHeight = r.height;
        }
        return ws;
    }
    return nullptr;
}
}
