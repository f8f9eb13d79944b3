#include "TaxForm_T777New_tab2.h"
#include "PageTables.h"
#include "TaxData_T777New.h"
#include "cca/CcaGrid.h"
#include <QVBoxLayout>

using CcaGrid::Column;
using CcaGrid::Entry;

namespace {
#define T777_TR(text) QT_TRANSLATE_NOOP("TaxForm_T777New_tab2", text)

const char* const kClassHint = T777_TR("The class of this row.");

const CcaGrid::Area& areaA()
{
    static const CcaGrid::Area area{
        T777_TR("Area A - Calculation of CCA of class 8, 10, 54 and 55"),
        TaxData_T777New::kAreaARows,
        false,
        {{
             {"1", T777_TR("Class number"), "fld_partA_1_", Entry::Text, nullptr, nullptr, nullptr, 12},
             {"2", T777_TR("Undepreciated capital cost at the start of the year"), "fld_partA_2_"},
             {"3", T777_TR("Cost of additions in the year"), "fld_partA_3_"},
             {"4", T777_TR("Cost of additions from col. 3 which are for AIIP or ZEV"), "fld_partA_AdditionAIIP_",
              Entry::Amount, T777_TR("At most column 3.")},
             {"5", T777_TR("Proceeds of dispositions in the year"), "fld_partA_4_"},
             {"6", T777_TR("UCC after additions and dispositions (col.2 + col.3 - col.5)"), "fld_partA_5_",
              Entry::Calculated, T777_TR("Column 2 plus column 3 minus column 5.")},
             {"7", T777_TR("Proceeds available to reduce additions of AIIP/ZEV (col.5 - col.3 + col.4)"),
              "fld_partA_DispReduceAIIP_", Entry::Calculated,
              T777_TR("Column 5 minus column 3 plus column 4, at least 0.")},
         },
         {
             {"8", T777_TR("UCC adjustment for additions of AIIP/ZEV"), "fld_partA_AdjAIIP_", Entry::Amount,
              T777_TR("Column 4 minus column 7 multiplied by the class's factor; not below 0.")},
             {"9", T777_TR("Adjustment for additions subject to the half-year rule"), "fld_partA_6_",
              Entry::Calculated,
              T777_TR("Half of column 3 less columns 4 and 5, at least 0; 0 while the box beside it is ticked."),
              "fld_halfy_overwrite_", T777_TR("Tick when the half-year rule does not apply to this class.")},
             {"10", T777_TR("Base amount for CCA (col.6 + col.8 - col.9)"), "fld_partA_7_", Entry::Calculated,
              T777_TR("Column 6 plus column 8 minus column 9.")},
             {"11", T777_TR("CCA rate %"), "fld_partA_8_", Entry::Calculated, T777_TR("The class's rate.")},
             {"12", T777_TR("CCA for the year (col.10 x col.11 or less)"), "fld_partA_9_", Entry::Overridable,
              T777_TR("Column 10 multiplied by column 11, at least 0; tick the box beside it to claim less."),
              "fld_CCA_overwrite_", T777_TR("Tick to claim less than the maximum; a larger amount is lowered to it.")},
             {"13", T777_TR("UCC at the end of the year (col.6 - col.12)"), "fld_partA_10_", Entry::Calculated,
              T777_TR("Column 6 minus column 12, at least 0.")},
         }},
        {},
        T777_TR("A negative column 6 is a recapture: it is income, and the checks before filing name it."),
    };
    return area;
}

const CcaGrid::Area& areaB()
{
    static const CcaGrid::Area area{
        T777_TR("Area B - Calculation of CCA of class 10.1"),
        TaxData_T777New::kVehicles,
        true,
        {{
             {nullptr, T777_TR("Date acquired"), "fld_partB_1_", Entry::Date,
              T777_TR("A vehicle acquired in {taxYear} counts half its cost, or the whole cost when the AIIP box is "
                      "ticked; a vehicle acquired later is a typing error.")},
             {nullptr, T777_TR("Cost of vehicle"), "fld_partB_2_", Entry::Amount,
              T777_TR("Class 10.1 holds a passenger vehicle acquired after {priorYear} costing more than ${costLimit} before "
                      "tax: enter ${costLimit} plus the tax on it. A zero-emission passenger vehicle is in class 54, "
                      "up to ${zeroEmissionLimit} (Finance Canada, 18 December 2023).")},
             {"1", T777_TR("Class number"), "fld_partB_3_", Entry::Text, nullptr, nullptr, nullptr, 12},
             {"2", T777_TR("Undepreciated capital cost at the start of the year"), "fld_partB_4_"},
             {"3", T777_TR("Cost of addition in the year"), "fld_partB_5_"},
             {"4", T777_TR("Proceeds of dispositions"), "fld_partB_6_"},
         },
         {
             {"5", T777_TR("Base amount for CCA"), "fld_partB_7_", Entry::Calculated,
              T777_TR("Column 2, half of it in the year of sale; for a vehicle acquired in {taxYear} half of column 3, "
                      "or all of it with the AIIP box ticked."),
              "fld_ws_bAIIP_", T777_TR("Tick for a vehicle that is accelerated investment incentive property."), 0,
              false, T777_TR("AIIP")},
             {"6", T777_TR("CCA rate %"), "fld_partB_8_", Entry::Calculated, T777_TR("The rate of class 10.1.")},
             {"7", T777_TR("CCA for the year (col.5 x col.6 or less)"), "fld_partB_9_", Entry::Amount,
              T777_TR("Enter the CCA you claim; more than column 5 multiplied by column 6 is lowered to it.")},
             {"8", T777_TR("UCC at the end of the year (col.2 or 3 - col.7)"), "fld_partB_10_", Entry::Calculated,
              T777_TR("Column 2 or 3 minus column 7; 0 after a sale.")},
         }},
        {{T777_TR("Total CCA of class 10.1"), "fld_partB_9_4", "7", true, T777_TR("Column 7 of the vehicles added.")}},
    };
    return area;
}
} // namespace

TaxForm_T777New_tab2::TaxForm_T777New_tab2(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T777New_tab2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaGrid::addArea(*this, *layout, areaA());
    CcaGrid::addArea(*this, *layout, areaB());
    layout->addStretch(1);
}

void TaxForm_T777New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T777New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaGrid::markCalculated(*this, areaA());
    CcaGrid::markCalculated(*this, areaB());
    for (int n = 1; n <= TaxData_T777New::kAreaARows; ++n)
        PageTables::setCalculated(*this, QStringLiteral("fld_partA_1_%1").arg(n), tr(kClassHint));
    for (int n = 1; n <= TaxData_T777New::kVehicles; ++n)
        PageTables::setCalculated(*this, QStringLiteral("fld_partB_3_%1").arg(n), tr(kClassHint));
}

void TaxForm_T777New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    CcaGrid::applyOverrides(*this, areaA());
}
