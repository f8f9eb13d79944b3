#include "ProvFormPages.h"
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "PageFigures.h"
#include "ProvPageEntries.h"
#include "TaxDataForm.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>

using ProvPageEntries::showCalculated;

namespace ProvFormPages {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ProvFormPages", text); }

void setHint(BaseTaxPage& page, const char* box, const QString& text)
{
    if (auto* b = page.findChild<QWidget*>(QString::fromLatin1(box)))
        b->setToolTip(text);
}

} // namespace

void bindRequest(BaseTaxPage& page, const char* claim, const QString& limit, AllowedBox allowedBox)
{
    const QString claimName = QString::fromLatin1(claim);
    auto* box = page.findChild<DoubleLineEdit*>(claimName);
    QWidget* parent = box ? box->parentWidget() : nullptr;
    if (!box || !parent || !parent->layout())
        return;
    // The line's cell holds the typed box and the allowed amount side by side.
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    delete parent->layout()->replaceWidget(box, cell);
    box->setParent(cell);
    box->setObjectName(claimName + QStringLiteral("_request"));
    box->setToolTip(tr("The amount you ask for; beside it, the amount allowed."));
    auto* allowed = new DoubleLineEdit(cell);
    allowed->setObjectName(allowedBox == AllowedBox::ShownCopy ? claimName + QStringLiteral("_1") : claimName);
    allowed->setMinimumSize(box->minimumSize());
    allowed->setMaximumSize(box->maximumSize());
    row->addWidget(box);
    row->addWidget(allowed);
    showCalculated(page, allowed->objectName(), tr("Allowed: the amount you ask for beside it, %1.").arg(limit));
}

void bindSchedule2(BaseTaxPage& page, const Schedule2& s)
{
    const CTaxData_Form* form = page.getForm();
    if (!form)
        return;
    const QString spouse428 = tr("From your spouse's Form %1.").arg(QLatin1String(s.form428));
    if (form->isCoupledReturn()) {
        for (const char* box : {"fld_1", "fld_2", "fld_3", "fld_SpF58040", "fld_SpLine24", "fld_SpF58560"})
            showCalculated(page, QString::fromLatin1(box), spouse428);
        if (auto* overwrite = page.findChild<QCheckBox*>(QStringLiteral("fld_overwrite_5902"))) {
            overwrite->setEnabled(false);
            overwrite->setToolTip(tr("Your spouse's return gives line 1."));
        }
    } else {
        showCalculated(page, QStringLiteral("fld_2"),
                       withFigures(tr("From line 35500 of your federal Schedule 2, at most ${pensionMax}."),
                                   {{"pensionMax", s.pensionMax}}));
        setHint(page, "fld_overwrite_5902",
                tr("Keeps the age amount you enter on line 1; kept only when your spouse immigrated or emigrated "
                   "in the year."));
    }
    showCalculated(page, QStringLiteral("fld_SpF26000"),
                   tr("Calculated: the tax of Form %1 on your spouse's taxable income.").arg(QLatin1String(s.form428)));
    showCalculated(page, QString::fromLatin1(s.line6),
                   tr("Calculated from your spouse's taxable income on your return: above the first bracket, the tax "
                      "beside it divided by the lowest rate."));
    showCalculated(page, {
        {"fld_5", "Calculated: lines 1 to 4 together."},
        {"fld_b4F59120", "Calculated: lines 7 to 9 together."},
        {"fld_b4F59120_1", "Calculated: line 10."},
        {"fld_59120", "Calculated: line 6 minus line 10."},
        {"fld_59120_1", "Calculated: line 11."},
        {"fld_result", "Calculated: line 5 minus line 11."},
    });
}

void refillSchedule2(BaseTaxPage& page, const char* line1Box)
{
    const CTaxData_Form* form = page.getForm();
    auto* line1 = page.findChild<DoubleLineEdit*>(QString::fromLatin1(line1Box));
    auto* overwrite = form ? dynamic_cast<CIntField*>(form->findField(QStringLiteral("fld_overwrite_5902"))) : nullptr;
    if (!line1 || !overwrite || form->isCoupledReturn())
        return;
    const bool typed = overwrite->value() != 0;
    line1->setReadOnly(!typed);
    line1->setToolTip(typed ? tr("At most the age amount worked out from your spouse's age and net income.")
                            : tr("Calculated from your spouse's age and net income; tick \"overwrite\" to enter a "
                                 "smaller amount."));
}

void bindSchedule11(BaseTaxPage& page, const Schedule11& s)
{
    showCalculated(page, QStringLiteral("fld_7"), s.line7);
    showCalculated(page, QStringLiteral("fld_8"), s.line8);
    const QString perMonth = tr("Calculated: ${month} for each month beside it.");
    showCalculated(page, QStringLiteral("fld_3"), withFigures(perMonth, {{"month", s.partTimeMonth}}));
    showCalculated(page, QStringLiteral("fld_4"), withFigures(perMonth, {{"month", s.fullTimeMonth}}));
    showCalculated(page, QStringLiteral("fld_17"),
                   withFigures(tr("Calculated: line 5, at most ${transferMax}."), {{"transferMax", s.transferMax}}));
    showCalculated(page, {
        {"fld_2", "From line 8 of your federal Schedule 11."},
        {"fld_ColB_Edu_Month", "From line 32010 of your federal Schedule 11; none with box 32005 ticked."},
        {"fld_ColC_Edu_Month",
         "From line 32020 of your federal Schedule 11; with box 32005 ticked, with the months of line 32010, 12 at "
         "most."},
        {"fld_5", "Calculated: lines 2 to 4 together."},
        {"fld_5_1", "Calculated: line 5."},
        {"fld_6", "Calculated: lines 1 and 5 together."},
        {"fld_9", "Calculated: line 7 minus line 8."},
        {"fld_10", "Calculated: the lesser of lines 1 and 9."},
        {"fld_10_1", "Calculated: line 10."},
        {"fld_11", "Calculated: line 9 minus line 10."},
        {"fld_12", "Calculated: the lesser of lines 5 and 11."},
        {"fld_13", "Calculated: lines 10 and 12 together."},
        {"fld_14", "Calculated: line 6."},
        {"fld_15", "Calculated: line 13."},
        {"fld_16", "Calculated: line 14 minus line 15."},
        {"fld_18", "Calculated: line 12."},
        {"fld_19", "Calculated: line 17 minus line 18."},
        {"fld_21", "Calculated: line 16 minus line 20."},
    });
    bindRequest(page, "fld_20", tr("at most line 19"));
}

void bindEquityCredit(BaseTaxPage& page, const EquityCredit& e)
{
    // e.lines: lines 1 to 12 at 0 to 11, line 13 at 12 and again at 13, line 14 at 14.
    const auto box = [&e](int index) { return QString::fromLatin1(e.lines[index]); };
    showCalculated(page, box(2), tr("Calculated: lines 1 and 2 together."));
    showCalculated(page, box(3), withFigures(tr("Calculated: line 3, at most ${maximum}."), {{"maximum", e.maximum}}));
    showCalculated(page, box(4), tr(e.taxLine));
    showCalculated(page, box(5), tr("Calculated: the lesser of lines 4 and 5."));
    showCalculated(page, box(6), tr("Calculated: line 3."));
    showCalculated(page, box(7), tr("Calculated: line 6."));
    showCalculated(page, box(8), tr("Calculated: line 7 minus line 8."));
    showCalculated(page, box(12), tr("Calculated: lines 10 to 12 together."));
    showCalculated(page, box(13), tr("Calculated: line 13."));
    showCalculated(page, box(14), tr("Calculated: line 9 minus line 13."));
    bindRequest(page, e.lines[9], tr("at most line 9"));
    bindRequest(page, e.lines[10], tr("at most what line 10 leaves of line 9"));
    bindRequest(page, e.lines[11], tr("at most what lines 10 and 11 leave of line 9"));
}

} // namespace ProvFormPages
