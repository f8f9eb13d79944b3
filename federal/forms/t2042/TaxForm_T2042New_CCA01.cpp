#include "TaxForm_T2042New_CCA01.h"
#include "TaxData_T2042New.h"
#include "cca/CcaAreas.h"
#include <QVBoxLayout>

namespace {
const CcaGrid::Area& equipmentAdditions()
{
    static const CcaGrid::Area area = CcaAreas::details(
        "EquipAdd", QT_TRANSLATE_NOOP("TaxForm_T2042New_CCA01", "Area B - Details of equipment additions in the year"),
        QT_TRANSLATE_NOOP("TaxForm_T2042New_CCA01", "Total equipment additions in the year - 9925"), "fld_9925",
        TaxData_T2042New::kDetailRows);
    return area;
}
} // namespace

TaxForm_T2042New_CCA01::TaxForm_T2042New_CCA01(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_T2042New_CCA01"));
    setWindowTitle(objectName());
    auto* layout = new QVBoxLayout(this);
    CcaGrid::addArea(*this, *layout, CcaAreas::classes());
    CcaGrid::addArea(*this, *layout, equipmentAdditions());
    layout->addStretch(1);
}

void TaxForm_T2042New_CCA01::AssociateFormData()
{
    if (!formAs<TaxData_T2042New>())
        return;
    BaseTaxPage::AssociateFormData();
    CcaGrid::markCalculated(*this, CcaAreas::classes());
    CcaGrid::markCalculated(*this, equipmentAdditions());
}

void TaxForm_T2042New_CCA01::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    CcaGrid::applyOverrides(*this, CcaAreas::classes());
}
