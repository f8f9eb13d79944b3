#include "FormPages.h"
#include "Money.h"
#include "TaxData_T2125_New.h"

// The pages are registered by the page code (RegisteredPages.cpp).
void TaxData_T2125_New::getPageTabs(PageTabs& tabs)
{
    FormPages::tabs(*this, tabs);
}

QString TaxData_T2125_New::pageLayoutKey() const
{
    QString key = MotorVehicleCharts::inUseKey(m_vehicles, kVehicles);
    if (fillsAgreement())
        key += QStringLiteral("; agreement");
    if (includesT1139())
        key += QStringLiteral("; T1139");
    return key;
}

bool TaxData_T2125_New::fillsAgreement() const
{
    if (fld_elect_105 >= 0 || IsNonZeroAmount(fld_9923) || IsNonZeroAmount(fld_9924))
        return true;
    for (const DetailArea* area : {&m_areaC, &m_areaD, &m_areaE})
        if (area->isFilled())
            return true;
    for (const EpopRow& e : m_epops)
        if (e.isEntered())
            return true;
    return false;
}
