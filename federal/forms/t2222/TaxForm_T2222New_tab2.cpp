#include "TaxForm_T2222New_tab2.h"
#include "CTaxData_T2222.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "StyledComboBox.h"

using namespace PageTables;

void TaxForm_T2222New_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_T2222>())
        return;
    // Each trip's zone, filled before the base binds: the item's number is the
    // stored choice (0 none, 1 Zone A, 2 Zone B).
    for (int n = 1; n <= CTaxData_T2222::kTrips; ++n) {
        auto* zone = findChild<StyledComboBox*>(QStringLiteral("fld_OtherTravel_AorB_%1").arg(n));
        if (!zone)
            continue;
        for (const char* text : {"Choose", "A", "B"}) {
            const int i = zone->AddString(tr(text));
            zone->setItemData(i, i);
        }
    }
    BaseTaxPage::AssociateFormData();
    for (int j = 1; j <= CTaxData_T2222::kIndividuals; ++j)
        setCalculated(*this, QStringLiteral("fld_indv1_total_%1").arg(j), tr("Row C: the total of row B."));
    for (int n = 1; n <= CTaxData_T2222::kTrips; ++n) {
        setCalculated(*this, QStringLiteral("fld_Other_Col6_%1").arg(n),
                      tr("For a Zone A trip, the lowest of columns 3, 4 and 5."));
        setCalculated(*this, QStringLiteral("fld_Other_Col7_%1").arg(n),
                      tr("For a Zone B trip, the lowest of columns 3, 4 and 5."));
    }
    setCalculated(*this, {
        {"fld_A_total", "The total of column 6."},
        {"fld_B_total", "The total of column 7."},
        {"fld_6754", "Line (A)."},
        {"fld_6756", "Line (B)."},
        {"fld_6756_after", "50% of line (B)."},
        {"fld_Travel_Deduction", "Line 14 plus line 15."},
        {"fld_Residency_Deduction_1", "Line 13 on page 1."},
        {"fld_Travel_Deduction_1", "Line 16."},
        {"fld_Total_Deduction", "Line 17 plus line 18; the return takes it as line 25500."},
    });
    fillPageFigures(this, {{"travelAmount", FederalFigures::T2222::kStandardTravelAmount}});
}
