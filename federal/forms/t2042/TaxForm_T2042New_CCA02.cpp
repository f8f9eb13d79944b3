#include "TaxForm_T2042New_CCA02.h"
#include "LineGrid.h"
#include "TaxData_T2042New.h"
#include "cca/CcaAreas.h"
#include <QVBoxLayout>
#include <QVariant>

namespace {
#define T2042_TR(text) QT_TRANSLATE_NOOP("TaxForm_T2042New_CCA02", text)

const std::vector<CcaGrid::Area>& detailAreas()
{
    constexpr int rows = TaxData_T2042New::kDetailRows;
    static const std::vector<CcaGrid::Area> areas = {
        CcaAreas::details("b", T2042_TR("Area C - Details of building additions in the year"),
                          T2042_TR("Total building additions in the year - 9927"), "fld_9927", rows),
        CcaAreas::details("c", T2042_TR("Area D - Details of equipment dispositions in the year"),
                          T2042_TR("Total equipment dispositions in the year - 9926"), "fld_9926", rows),
        CcaAreas::details("d", T2042_TR("Area E - Details of building dispositions in the year"),
                          T2042_TR("Total building dispositions in the year - 9928"), "fld_9928", rows),
    };
    return areas;
}

const std::vector<LineGrid::Row>& quota()
{
    using namespace LineGrid;
    static const std::vector<Row> rows = {
        heading(T2042_TR("Area H - Details of quota additions and dispositions in the year")),
        line(T2042_TR("Total cost of all quota additions in the year"), "9929", nullptr, "fld_9929", nullptr),
        line(T2042_TR("Total proceeds from all quota dispositions in the year"), "9930", nullptr, "fld_9930", nullptr),
    };
    return rows;
}

const CcaGrid::Area& oldProperties()
{
    using CcaGrid::Entry;
    static const CcaGrid::Area area{
        T2042_TR("Part XVII - Property acquired before 1972"),
        TaxData_T2042New::kOldProperties,
        true,
        {{
             {nullptr, T2042_TR("Year acquired"), "fld_year_", Entry::Text, nullptr, nullptr, nullptr, 4},
             {nullptr, T2042_TR("Kind of property"), "fld_kindprop_", Entry::Text, nullptr, nullptr, nullptr, 80},
             {nullptr, T2042_TR("Month of disposition"), "fld_month_disposition_", Entry::Text, nullptr, nullptr,
              nullptr, 3},
         },
         {
             {nullptr, T2042_TR("Cost (business part)"), "fld_cost_", Entry::Amount},
             {nullptr, T2042_TR("Rate (%)"), "fld_rate_", Entry::Percent, T2042_TR("At most 100.")},
             {nullptr, T2042_TR("Total CCA for the previous years"), "fld_totalallowance_", Entry::Amount},
             {nullptr, T2042_TR("CCA for this year"), "fld_allowance_", Entry::Calculated,
              T2042_TR("The cost times the rate, at most the cost left after the previous years' CCA.")},
         }},
        {{T2042_TR("Total CCA on Part XVII properties (included on line 9936)"), "fld_allowance_5",
          "CCA for this year", true, T2042_TR("The CCA of the four properties added.")}},
    };
    return area;
}
} // namespace

TaxForm_T2042New_CCA02::TaxForm_T2042New_CCA02(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2042New_CCA02"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaAreas::addDetailsToAgreement(*this, *layout, detailAreas());
    LineGrid::addRows(*this, *layout, quota());
    CcaGrid::addArea(*this, *layout, oldProperties());
    layout->addStretch(1);
}

void TaxForm_T2042New_CCA02::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaAreas::markDetailsToAgreement(*this, detailAreas());
    LineGrid::markCalculated(*this, quota());
    CcaGrid::markCalculated(*this, oldProperties());
}

bool TaxForm_T2042New_CCA02::inUse() const
{
    auto* s = formAs<TaxData_T2042New>();
    return s && s->fillsAgreement();
}
