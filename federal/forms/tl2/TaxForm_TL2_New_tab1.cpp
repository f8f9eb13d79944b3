#include "TaxForm_TL2_New_tab1.h"
#include "LineGrid.h"
#include "PageTables.h"
#include "TaxData_TL2_New.h"
#include "TripLogGrid.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace LineGrid;

namespace {
#define TL2_TR(text) QT_TRANSLATE_NOOP("TaxForm_TL2_New_tab1", text)

const char* const kFromReturn = TL2_TR("Filled from the identification of the return.");

const std::vector<Row>& employee()
{
    static const std::vector<Row> rows = {
        heading(TL2_TR("Part 1 - Employee information")),
        inner(TL2_TR("Last name"), nullptr, "fld_lastname", nullptr, Box::Text).limitedTo(40),
        inner(TL2_TR("First name"), nullptr, "fld_firstname", nullptr, Box::Text).limitedTo(40),
        inner(TL2_TR("Social insurance number"), nullptr, "fld_SIN", nullptr, Box::Text).limitedTo(9),
        inner(TL2_TR("Tax year"), nullptr, "fld_year", nullptr, Box::Text).limitedTo(4),
        inner(TL2_TR("Period from"), nullptr, "fld_from", nullptr, Box::Date),
        inner(TL2_TR("to"), nullptr, "fld_to", nullptr, Box::Date),
    };
    return rows;
}

const TripLogGrid::Log kPart2A{
    TL2_TR("Part 2A - Trip and expense summary not including eligible travel periods of long-haul truck drivers"),
    "fld_", "fld_meal_exp", "(i)", "fld_lodge_exp", "(ii)"};

// The method is kept for the preparer's record; the claim takes the costs
// as entered in the logs.
QWidget* methodChoice(QWidget* page)
{
    auto* holder = new QWidget(page);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(20, 0, 0, 0);
    row->addWidget(new QLabel(QCoreApplication::translate("TaxForm_TL2_New_tab1", "Method of calculation:"), holder));
    const char* methods[] = {TL2_TR("Simplified"), TL2_TR("Detailed"), TL2_TR("Batching")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QCoreApplication::translate("TaxForm_TL2_New_tab1", methods[i]), holder);
        b->setObjectName(QStringLiteral("fld_method_%1").arg(i));
        b->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(b);
    }
    row->addStretch(1);
    return holder;
}
} // namespace

TaxForm_TL2_New_tab1::TaxForm_TL2_New_tab1(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_TL2_New_tab1"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    addRows(*this, *layout, employee());
    layout->addWidget(methodChoice(this));
    auto* hint = new QLabel(tr("The simplified method allows $%1 a meal, up to 3 meals ($%2) a day, for 2024. The "
                               "claim takes the meal costs as entered in the trip logs; the checks before filing "
                               "name a row above the flat rate.")
                                .arg(TaxData_TL2_New::kSimplifiedMealRate, 0, 'f', 0)
                                .arg(3 * TaxData_TL2_New::kSimplifiedMealRate, 0, 'f', 0),
                            this);
    hint->setObjectName(QStringLiteral("methodHint"));
    hint->setWordWrap(true);
    hint->setContentsMargins(20, 0, 0, 8);
    layout->addWidget(hint);
    TripLogGrid::addLog(*this, *layout, kPart2A);
    layout->addStretch(1);
}

void TaxForm_TL2_New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_TL2_New>())
        return;
    BaseTaxPage::AssociateFormData();
    markCalculated(*this, employee());
    // The return's names and S.I.N. are copied in at every calculation.
    PageTables::setCalculated(*this, {
        {"fld_lastname", kFromReturn},
        {"fld_firstname", kFromReturn},
        {"fld_SIN", kFromReturn},
    });
    TripLogGrid::markTotals(*this, kPart2A);
}
