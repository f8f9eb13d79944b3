#include "TaxForm_T776New_tab4.h"
#include "TaxData_T776New.h"
#include "cca/CcaGrid.h"
#include <QVBoxLayout>
#include <deque>
#include <string>

using CcaGrid::Column;
using CcaGrid::Entry;

namespace {
// The two charts differ in what column 3 takes and where the total goes.
CcaGrid::Area chart(const char* heading, const char* stem, const char* relatedStem, const char* relatedTitle,
                    const char* totalCaption, const char* total)
{
    static std::deque<std::string> stems;  // the tables keep names as text for the whole run
    auto keep = [](const std::string& s) -> const char* {
        for (const std::string& k : stems)
            if (k == s)
                return k.c_str();
        stems.push_back(s);
        return stems.back().c_str();
    };
    const std::string base = stem;
    CcaGrid::Area area{
        heading,
        TaxData_T776New::kChartRows,
        true,
        {{
            {"1", QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Rental property address"), keep(base + "addr_"),
             Entry::Text, nullptr, nullptr, nullptr, 150},
            {"2", QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Unit number"), keep(base + "unit_"), Entry::Text,
             nullptr, nullptr, nullptr, 10},
            {"3", relatedTitle, relatedStem},
            {"4", QT_TRANSLATE_NOOP("TaxForm_T776New_tab4",
                                    "Number of days the residential property was a non-compliant short-term rental"),
             keep(base + "days_noncompliant_"), Entry::Days},
            {"5", QT_TRANSLATE_NOOP("TaxForm_T776New_tab4",
                                    "Number of days the residential property was a short-term rental"),
             keep(base + "days_shortterm_"), Entry::Days,
             QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Whole days, at least column 4.")},
            {"6", QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Non-compliant amount (col. 3 multiplied by col. 4 divided by col. 5)"),
             keep(base + "noncompliant_amount_"), Entry::Calculated,
             QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Column 3 times column 4 divided by column 5.")},
        }},
        {{totalCaption, total, "6", true, QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "The total of column 6."), true}},
    };
    // The rule eases for 2024: a property compliant by the end of the year counts as compliant all year.
    area.note = QT_TRANSLATE_NOOP("TaxForm_T776New_tab4",
                                  "For 2024 only: if the property was compliant by December 31, 2024, enter 0 in "
                                  "column 4; if it was not, enter in column 4 the number of days of column 5. "
                                  "For more information on short-term rentals, see Guide T4036.");
    return area;
}

const CcaGrid::Area& chartA()
{
    static const CcaGrid::Area area = chart(
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Chart A – Non-compliant amount of expenses for short-term rentals"),
        "fld_short_rental_", "fld_short_rental_total_from_9365_",
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Related portion of the total from line 9365 of Part 4"),
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Total non-compliant amount of expenses for short-term rentals: "
                                                  "total of column 6 (enter on line 9366 of Part 4)"),
        "fld_F9366");
    return area;
}

const CcaGrid::Area& chartB()
{
    static const CcaGrid::Area area = chart(
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Chart B – Non-compliant amount of CCA for short-term rentals"),
        "fld_short_rental_cca_", "fld_short_rental_cca_area_a_",
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Related portion of the CCA claim from amount ii in Area A"),
        QT_TRANSLATE_NOOP("TaxForm_T776New_tab4", "Total non-compliant amount of CCA for short-term rentals: total "
                                                  "of column 6 (enter on line 9367 of Part 4)"),
        "fld_F9367");
    return area;
}
} // namespace

TaxForm_T776New_tab4::TaxForm_T776New_tab4(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T776New_tab4"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaGrid::addArea(*this, *layout, chartA());
    CcaGrid::addArea(*this, *layout, chartB());
    layout->addStretch(1);
}

void TaxForm_T776New_tab4::AssociateFormData()
{
    if (!formAs<TaxData_T776New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaGrid::markCalculated(*this, chartA());
    CcaGrid::markCalculated(*this, chartB());
}
