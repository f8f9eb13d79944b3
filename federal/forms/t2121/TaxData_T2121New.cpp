#include "TaxData_T2121New.h"
#include "FormPages.h"
#include <QByteArray>
#include <algorithm>

TaxData_T2121New::TaxData_T2121New() : CSharableTaxData_Form(FORM_T2121)
{
    setStandardName(QStringLiteral("T2121"));
    registerFields();
    registerCcaSchedule();
    for (const auto& [field, name] : MotorVehicleCharts::storedFields(m_vehicles, kVehicles))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_cca_recapture), QL_FIELD(fld_9600_total)});
    startVehiclesWithoutSalesTax();

    // Names under which older files and pages know some fields.
    addFieldOldName("fld_keep_own_share", "fld_bOverwritePercentIfShared");
    for (const auto& [current, old] : CcaSchedule::areaAOldNames(kAreaARows))
        addFieldOldName(current.constData(), old.constData());
    for (const auto& [current, old] : MotorVehicleCharts::oldNames())
        addFieldOldName(current.constData(), old.constData());
}

void TaxData_T2121New::registerFields()
{
    addFields({QL_FIELD(fld_ws_T4SlipIssued), QL_FIELD(fld_name), QL_FIELD(fld_SIN), QL_FIELD(fld_beginperiod),
               QL_FIELD(fld_endperiod)});
    QL_T2121_IDENTITY(QL_REGISTER_FIELD)
    addFields({QL_FIELD(fld_percentowner), QL_FIELD(fld_accountmethod), QL_FIELD(fld_websites),
               QL_FIELD(fld_http_1), QL_FIELD(fld_http_2), QL_FIELD(fld_http_3), QL_FIELD(fld_http_4),
               QL_FIELD(fld_http_5), QL_FIELD(fld_webincome_percent)});
    QL_T2121_INCOME(QL_REGISTER_FIELD)
    QL_T2121_EXPENSES(QL_REGISTER_FIELD)
    QL_T2121_NET(QL_REGISTER_FIELD)
    for (const auto& [field, name] : PartnershipDeduction::storedFields(m_partnershipDeductions, kPartnershipDeductions))
        addNamed(*field, name);
    addField(fld_deduct_partnership_6, "fld_deduct_partnership_6");
    QL_T2125_HOME(QL_REGISTER_FIELD)
    for (const auto& [field, name] : CoOwner::storedFields(m_coOwners, kCoOwners))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_9931), QL_FIELD(fld_9932), QL_FIELD(fld_9933)});
}

void TaxData_T2121New::registerCcaSchedule()
{
    for (const auto& [field, name] : CcaSchedule::areaAFields(m_areaA, kAreaARows, fld_total_immExp))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_extra_cca), QL_FIELD(fld_extra_cca_count), QL_FIELD(fld_cca_usehome),
               QL_FIELD(fld_a_cca), QL_FIELD(fld_a_cca_forprint)});
    const struct { DetailArea& area; const char* letter; const char* line; } areas[] = {
        {m_areaB, "b", "9925"}, {m_areaC, "c", "9927"}, {m_areaD, "d", "9926"}, {m_areaE, "e", "9928"}};
    for (const auto& a : areas)
        for (const auto& [field, name] : a.area.storedFields(a.letter, a.line))
            addNamed(*field, name);
    addFields({QL_FIELD(fld_9923), QL_FIELD(fld_9924), QL_FIELD(fld_elect_105)});
    for (const auto& [field, name] : CcaSchedule::epopFields(m_epops, kEpopRows))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_epop_pcnt_total), QL_FIELD(fld_epop_limit)});
}

void TaxData_T2121New::addNamed(CField& field, const QByteArray& name) { addField(field, name.constData()); }

void TaxData_T2121New::startVehiclesWithoutSalesTax()
{
    // A new vehicle has no sales tax rate until the fisher enters its province's.
    for (MotorVehicleCharts& v : m_vehicles)
        v.salesTaxRate = 0.0;
}

// ---- form operations ----

TaxData_T2121New& TaxData_T2121New::operator=(TaxData_T2121New& other)
{
    CTaxData_Form::operator=(other);
    return *this;
}

void TaxData_T2121New::getPageTabs(PageTabs& tabs)
{
    // The pages are registered by the page code (RegisteredPages.cpp).
    FormPages::tabs(*this, tabs);
}

bool TaxData_T2121New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T2121New::ChangeToNewYearData(bool keepAll)
{
    // What the new year starts from, whichever way the rest is carried: the
    // CCA classes with last year's closing UCC, and the home expenses not
    // deducted.
    const std::vector<CcaCarriedClass> carried = CcaSchedule::carriedClasses(m_areaA, kAreaARows);
    const double homeCarryForward = fld_usehome_16;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        startVehiclesWithoutSalesTax();
    CcaSchedule::openNewYear(m_areaA, carried);
    fld_usehome_13 = homeCarryForward;
}

void TaxData_T2121New::SyncSharedData(CTaxData_Form* twin)
{
    auto* changed = dynamic_cast<TaxData_T2121New*>(twin);
    if (!changed || changed == this)
        return;
    // A share above 100 would leave the twin a negative one.
    changed->fld_percentowner = std::clamp(changed->fld_percentowner.value(), 0.0, 100.0);
    // Each spouse keeps their own name and SIN, and names the other in the
    // first partner row.
    CoOwner& row1 = m_coOwners[0];
    takeOverChangedStatement(*changed, {&fld_name, &fld_SIN, &row1.firstName, &row1.lastName, &row1.address,
                                        &row1.percent});
    fld_percentowner = std::clamp(fld_percentowner.value(), 0.0, 100.0);
}

void TaxData_T2121New::GetDisplayName(CString& name)
{
    if (fld_boatname.str().isEmpty())
        CTaxData_Form::GetDisplayName(name);
    else
        name = fld_boatname.str();
}
