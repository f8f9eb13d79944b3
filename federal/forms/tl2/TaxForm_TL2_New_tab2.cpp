#include "TaxForm_TL2_New_tab2.h"
#include "TaxData_TL2_New.h"
#include "TripLogGrid.h"
#include <QVBoxLayout>

namespace {
const TripLogGrid::Log kPart2B{
    QT_TRANSLATE_NOOP("TaxForm_TL2_New_tab2",
                      "Part 2B - Trip and expense summary for eligible travel periods of long-haul truck drivers"),
    "fld_part2B_", "fld_part2B_meal_exp", "(iii)", "fld_part2B_lodge_exp", "(iv)"};
} // namespace

TaxForm_TL2_New_tab2::TaxForm_TL2_New_tab2(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_TL2_New_tab2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    TripLogGrid::addLog(*this, *layout, kPart2B);
    layout->addStretch(1);
}

void TaxForm_TL2_New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_TL2_New>())
        return;
    BaseTaxPage::AssociateFormData();
    TripLogGrid::markTotals(*this, kPart2B);
}
