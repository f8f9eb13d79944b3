/*
 * Sets up the fields of the farming statement and handles the statement as a whole: copying, page
 * layout, the step to a new year and sharing between spouses. The constructor registers single
 * members and array rows under their names, then sets the vehicles' starting rate and adds the old
 * names. Two later operations depend on order: ChangeToNewYearData reads what it carries before
 * the base class changes the record, and SyncSharedData limits the share before the statement is
 * taken over.
 */
#include "TaxData_T2042New.h"
#include "FormPages.h"
#include "Money.h"
#include <QByteArray>
#include <algorithm>

namespace {
// The stored names of the properties acquired before 1972.
const CcaOldProperty::Stems kOldPropertyStems{"fld_year_", "fld_kindprop_", "fld_month_disposition_", "fld_cost_",
                                              "fld_rate_", "fld_allowance_", "fld_totalallowance_"};
} // namespace

TaxData_T2042New::TaxData_T2042New() : CSharableTaxData_Form(FORM_T2042)
{
    setStandardName(QStringLiteral("T2042"));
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

void TaxData_T2042New::registerFields()
{
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_SIN), QL_FIELD(fld_beginperiod), QL_FIELD(fld_endperiod)});
    QL_T2042_IDENTITY(QL_REGISTER_FIELD)
    addFields({QL_FIELD(fld_percentowner), QL_FIELD(fld_preparer), QL_FIELD(fld_websites), QL_FIELD(fld_http_1),
               QL_FIELD(fld_http_2), QL_FIELD(fld_http_3), QL_FIELD(fld_http_4), QL_FIELD(fld_http_5),
               QL_FIELD(fld_webincome_percent)});
    QL_T2042_INCOME(QL_REGISTER_FIELD)
    QL_T2042_EXPENSES(QL_REGISTER_FIELD)
    QL_T2042_NET(QL_REGISTER_FIELD)
    for (const auto& [field, name] : PartnershipDeduction::storedFields(m_partnershipDeductions, kPartnershipDeductions))
        addNamed(*field, name);
    // The loop above covers the five rows of the array. This sixth name belongs to a member of its
    // own and has to be registered separately, as does fld_allowance_5 after the four old
    // properties.
    addField(fld_deduct_partnership_6, "fld_deduct_partnership_6");
    QL_T2125_HOME(QL_REGISTER_FIELD)
    for (const auto& [field, name] : CoOwner::storedFields(m_coOwners, kCoOwners))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_9931), QL_FIELD(fld_9932), QL_FIELD(fld_9933)});
}

void TaxData_T2042New::registerCcaSchedule()
{
    for (const auto& [field, name] : CcaSchedule::areaAFields(m_areaA, kAreaARows, fld_total_immExp))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_extra_cca), QL_FIELD(fld_extra_cca_count), QL_FIELD(fld_cca_usehome),
               QL_FIELD(fld_a_cca), QL_FIELD(fld_a_cca_forprint)});
    for (const auto& [field, name] : CcaSchedule::oldPropertyFields(m_oldProperties, kOldProperties, kOldPropertyStems))
        addNamed(*field, name);
    addField(fld_allowance_5, "fld_allowance_5");
    const struct { DetailArea& area; const char* stem; const char* line; } areas[] = {
        {m_areaB, "EquipAdd", "9925"}, {m_areaC, "b", "9927"}, {m_areaD, "c", "9926"}, {m_areaE, "d", "9928"}};
    for (const auto& a : areas)
        for (const auto& [field, name] : a.area.storedFields(a.stem, a.line))
            addNamed(*field, name);
    addFields({QL_FIELD(fld_9923), QL_FIELD(fld_9924), QL_FIELD(fld_elect_105)});
    for (const auto& [field, name] : CcaSchedule::epopFields(m_epops, kEpopRows))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_epop_pcnt_total), QL_FIELD(fld_epop_limit), QL_FIELD(fld_9929), QL_FIELD(fld_9930)});
}

void TaxData_T2042New::addNamed(CField& field, const QByteArray& name) { addField(field, name.constData()); }

void TaxData_T2042New::startVehiclesWithoutSalesTax()
{
    // A new vehicle has no sales tax rate until the farmer enters its province's.
    for (MotorVehicleCharts& v : m_vehicles)
        v.salesTaxRate = 0.0;
}

// ---- form operations ----

TaxData_T2042New& TaxData_T2042New::operator=(TaxData_T2042New& other)
{
    CTaxData_Form::operator=(other);
    // The postal code is a plain member and not a registered field, so it is copied here by
    // itself.
    m_strTaxpayerPostCode = other.m_strTaxpayerPostCode;
    return *this;
}

void TaxData_T2042New::getPageTabs(PageTabs& tabs)
{
    // The pages are registered by the page code (RegisteredPages.cpp).
    FormPages::tabs(*this, tabs);
}

QString TaxData_T2042New::pageLayoutKey() const
{
    const QString vehicles = MotorVehicleCharts::inUseKey(m_vehicles, kVehicles);
    // The suffix is added only when the agreement is in use, so with the same vehicles the key
    // still differs between the two states.
    return fillsAgreement() ? vehicles + QStringLiteral("; agreement") : vehicles;
}

bool TaxData_T2042New::fillsAgreement() const
{
    // Zero counts as an answer to the election; only a negative value means there is none.
    if (fld_elect_105 >= 0)
        return true;
    for (const CFloatField* f : {&fld_9923, &fld_9924, &fld_9929, &fld_9930})
        if (IsNonZeroAmount(*f))
            return true;
    // Area B is not part of the agreement's page, so equipment additions alone do not bring that
    // page into use.
    for (const DetailArea* area : {&m_areaC, &m_areaD, &m_areaE})
        if (area->isFilled())
            return true;
    for (const CcaEpopRow& e : m_epops)
        if (e.isEntered())
            return true;
    // A cost or a kind is enough to count; a row with just a year or a rate is passed over.
    for (const OldProperty& p : m_oldProperties)
        if (IsNonZeroAmount(p.cost) || !p.kind.str().isEmpty())
            return true;
    return false;
}

bool TaxData_T2042New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T2042New::ChangeToNewYearData(bool keepAll)
{
    // What the new year starts from, whichever way the rest is carried: the
    // CCA classes with last year's closing UCC, and the home expenses not
    // deducted.
    const std::vector<CcaCarriedClass> carried = CcaSchedule::carriedClasses(m_areaA, kAreaARows);
    // Read before the base call, which may change the fields, and written back after it, so the
    // result is the same for both values of keepAll. An amount of 1,200 in fld_usehome_16 opens
    // the new year as 1,200 in fld_usehome_13, replacing what stood there.
    const double homeCarryForward = fld_usehome_16;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        startVehiclesWithoutSalesTax();
    CcaSchedule::openNewYear(m_areaA, carried);
    fld_usehome_13 = homeCarryForward;
}

void TaxData_T2042New::SyncSharedData(CTaxData_Form* twin)
{
    // The cast gives null both for a null twin and for another kind of form. Those cases end here,
    // as does a statement paired with itself.
    auto* changed = dynamic_cast<TaxData_T2042New*>(twin);
    if (!changed || changed == this)
        return;
    // A share above 100 would leave the twin a negative one.
    changed->fld_percentowner = std::clamp(changed->fld_percentowner.value(), 0.0, 100.0);
    // The twin is the statement that was changed, and this one follows it, except for the members
    // listed by ownMembers. The clamp above therefore writes to the twin itself: a share of 120 is
    // already 100 when the takeover reads it.
    takeOverChangedStatement(*changed, ownMembers());
    fld_percentowner = std::clamp(fld_percentowner.value(), 0.0, 100.0);
    // The EPOP rows are not among the own members, so the takeover may have changed them; the
    // total is computed again from the rows as they now stand.
    fld_epop_pcnt_total = CcaSchedule::epopPercentTotal(m_epops, kEpopRows);
}

std::vector<CField*> TaxData_T2042New::ownMembers()
{
    // Each spouse keeps their own name and SIN, the other spouse in the first
    // partner row, and what is theirs alone: the rebates and fuel charge
    // credit of Part 5, the partnership deductions of Part 6, their home, the
    // supporting amounts and their review. Copied, these would count twice.
    std::vector<CField*> own = {&fld_name, &fld_SIN, &fld_9951, &fld_9974, &fld_deduct_partnership_6,
                                &fld_bReviewSupportFld, &fld_5345, &fld_5507, &fld_6765, &fld_6808, &fld_6810};
    // Only the first partner row is kept apart; the other three belong to the shared statement.
    CoOwner& row1 = m_coOwners[0];
    for (CField* f : std::initializer_list<CField*>{&row1.firstName, &row1.lastName, &row1.province, &row1.postcode,
                                                    &row1.address, &row1.netIncome, &row1.percent})
        own.push_back(f);
    for (PartnershipDeduction& d : m_partnershipDeductions) {
        own.push_back(&d.text);
        own.push_back(&d.amount);
    }
// Runs the list that also declares and registers the home fields, using just the name of each. A
// line added to that list is thus kept apart as well, with no change here.
#define QL_T2042_OWN_FIELD(kind, name, arg) own.push_back(&name);
    QL_T2125_HOME(QL_T2042_OWN_FIELD)
#undef QL_T2042_OWN_FIELD
    return own;
}

void TaxData_T2042New::GetDisplayName(CString& name)
{
    // The farm name takes precedence, and the base class supplies the name only while that field
    // is empty.
    if (fld_farmname.str().isEmpty())
        CTaxData_Form::GetDisplayName(name);
    else
        name = fld_farmname.str();
}
