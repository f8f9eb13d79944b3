#include "TaxForm_T2121New_CCAPage2.h"
#include "TaxData_T2121New.h"
#include "cca/CcaAreas.h"
#include <QVBoxLayout>

namespace {
#define TR(text) QT_TRANSLATE_NOOP("TaxForm_T2121New_CCAPage2", text)

const std::vector<CcaGrid::Area>& detailAreas()
{
    static const CcaAreas::DetailTitles dispositions{TR("Proceeds of disposition"), TR("Personal part"),
                                                     TR("Business part (col.3-col.4)")};
    static const std::vector<CcaGrid::Area> areas = {
        CcaAreas::details("c", TR("Area C - Details of building additions in the year"),
                          TR("Total building additions in the year - 9927"), "fld_9927",
                          TaxData_T2121New::kDetailRows),
        CcaAreas::details("d", TR("Area D - Details of equipment dispositions in the year"),
                          TR("Total equipment dispositions in the year - 9926"), "fld_9926",
                          TaxData_T2121New::kDetailRows, dispositions),
        CcaAreas::details("e", TR("Area E - Details of building dispositions in the year"),
                          TR("Total building dispositions in the year - 9928"), "fld_9928",
                          TaxData_T2121New::kDetailRows, dispositions),
    };
    return areas;
}
#undef TR
} // namespace

TaxForm_T2121New_CCAPage2::TaxForm_T2121New_CCAPage2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2121New_CCAPage2"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaAreas::addDetailsToAgreement(*this, *layout, detailAreas());
    layout->addStretch(1);
}

void TaxForm_T2121New_CCAPage2::AssociateFormData()
{
    if (!formAs<TaxData_T2121New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaAreas::markDetailsToAgreement(*this, detailAreas());
}
