#include "TaxForm_T2125_New_tab5.h"
#include "TaxData_T2125_New.h"
#include "cca/CcaAreas.h"
#include <QVBoxLayout>
#include <QVariant>

namespace {
const std::vector<CcaGrid::Area>& detailAreas()
{
    static const std::vector<CcaGrid::Area> areas = {
        CcaAreas::details("c", QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Area C - Details of building additions in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total building additions in the year - 9927"),
                          "fld_9927"),
        CcaAreas::details("d", QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Area D - Details of equipment disposition in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total equipment dispositions in the year - 9926"),
                          "fld_9926"),
        CcaAreas::details("e", QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Area E - Details of building disposition in the year"),
                          QT_TRANSLATE_NOOP("TaxForm_T2125_New_tab5", "Total building dispositions in the year - 9928"),
                          "fld_9928"),
    };
    return areas;
}

} // namespace

TaxForm_T2125_New_tab5::TaxForm_T2125_New_tab5(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2125_New_tab5"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaAreas::addDetailsToAgreement(*this, *layout, detailAreas());
    layout->addStretch(1);
}

void TaxForm_T2125_New_tab5::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaAreas::markDetailsToAgreement(*this, detailAreas());
}

bool TaxForm_T2125_New_tab5::inUse() const
{
    auto* s = formAs<TaxData_T2125_New>();
    return s && s->fillsAgreement();
}
