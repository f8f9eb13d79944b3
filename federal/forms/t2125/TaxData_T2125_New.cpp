#include "TaxData_T2125_New.h"
#include "TaxData_T1New.h"
#include <QByteArray>

namespace {
// The persistent name of a field of row (or vehicle, or area) n.
QByteArray rowName(const char* prefix, int n, const char* suffix = "")
{
    return QByteArray(prefix) + QByteArray::number(n) + suffix;
}
} // namespace

TaxData_T2125_New::TaxData_T2125_New(ENUMTYPE_FORM type) : CSharableTaxData_Form(type)
{
    setStandardName(type == FORM_T2125_COMMISSION ? QStringLiteral("T2125 (commission)") : QStringLiteral("T2125"));
    registerFields();
    registerCcaSchedule();
    registerVehicles();
    QL_T2125_T1139(QL_REGISTER_FIELD)
    for (int n = 1; n <= kAreaARows; ++n)
        addNamed(m_areaA[n - 1].noPropertyLeft, rowName("fld_ws_noPropertyLeft_", n));
    addFields({QL_FIELD(fld_cca_recapture), QL_FIELD(fld_8230_total), QL_FIELD(fld_cca_terminalloss),
               QL_FIELD(fld_9270_total)});

    // Names under which older files and pages know some fields.
    addFieldOldName("fld_keep_own_share", "fld_bOverwritePercentIfShared");
    for (const auto& [current, old] : CcaSchedule::areaAOldNames(kAreaARows))
        addOldName(current, old);
    for (const auto& [current, old] : MotorVehicleCharts::oldNames())
        addOldName(current, old);
}

void TaxData_T2125_New::registerFields()
{
    addFields({QL_FIELD(fld_bPlacementAgencyIncome), QL_FIELD(fld_name), QL_FIELD(fld_SIN),
               QL_FIELD(fld_beginperiod), QL_FIELD(fld_endperiod)});
    QL_T2125_IDENTITY(QL_REGISTER_FIELD)
    addField(fld_percentowner, "fld_percentowner");
    QL_T2125_WEB(QL_REGISTER_FIELD)

    addField(fld_busi_sales, "fld_busi_sales");
    addWorksheet(m_wsBusiness, "fld_ws_busi_sales");
    QL_T2125_PART3A(QL_REGISTER_FIELD)
    addField(fld_prof_fee, "fld_prof_fee");
    addWorksheet(m_wsProfessional, "fld_ws_prof_fee");
    QL_T2125_PART3B_TO_4(QL_REGISTER_FIELD)
    addField(fld_exp_9270_spec, "fld_exp_9270_spec");
    QL_T2125_PART5(QL_REGISTER_FIELD)

    for (const auto& [field, name] : PartnershipDeduction::storedFields(m_partnershipDeductions, kPartnershipDeductions))
        addNamed(*field, name);
    addField(fld_deduct_partnership_6, "fld_deduct_partnership_6");
    QL_T2125_HOME(QL_REGISTER_FIELD)
    for (const auto& [field, name] : CoOwner::storedFields(m_coOwners, kCoOwners))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_9931), QL_FIELD(fld_9932), QL_FIELD(fld_9933)});
}

void TaxData_T2125_New::registerCcaSchedule()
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
    addFields({QL_FIELD(fld_9923), QL_FIELD(fld_9924), QL_FIELD(fld_ws_printMoreCCA), QL_FIELD(fld_elect_105)});
    for (const auto& [field, name] : CcaSchedule::epopFields(m_epops, kEpopRows))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_epop_pcnt_total), QL_FIELD(fld_epop_limit)});
}

void TaxData_T2125_New::registerVehicles()
{
    for (const auto& [field, name] : MotorVehicleCharts::storedFields(m_vehicles, kVehicles))
        addNamed(*field, name);
}

void TaxData_T2125_New::addNamed(CField& field, const QByteArray& name) { addField(field, name.constData()); }

std::vector<std::pair<CField*, QByteArray>> TaxData_T2125_New::PartnershipDeduction::storedFields(PartnershipDeduction* rows,
                                                                                                  int count)
{
    std::vector<std::pair<CField*, QByteArray>> fields;
    for (int n = 1; n <= count; ++n) {
        fields.emplace_back(&rows[n - 1].text, rowName("fld_deduct_partnership_spec_", n));
        fields.emplace_back(&rows[n - 1].amount, rowName("fld_deduct_partnership_", n));
    }
    return fields;
}

std::vector<std::pair<CField*, QByteArray>> TaxData_T2125_New::CoOwner::storedFields(CoOwner* rows, int count)
{
    std::vector<std::pair<CField*, QByteArray>> fields;
    for (int n = 1; n <= count; ++n) {
        CoOwner& c = rows[n - 1];
        fields.emplace_back(&c.firstName, rowName("fld_coowner_name_", n));
        fields.emplace_back(&c.lastName, rowName("fld_coowner_lastname_", n));
        fields.emplace_back(&c.province, rowName("fld_coowner_iprov_", n));
        fields.emplace_back(&c.postcode, rowName("fld_coowner_postcode_", n));
        fields.emplace_back(&c.address, rowName("fld_coowner_addr_", n));
        fields.emplace_back(&c.netIncome, rowName("fld_coowner_netincome_", n));
        fields.emplace_back(&c.percent, rowName("fld_coowner_percent_", n));
    }
    return fields;
}

void TaxData_T2125_New::addOldName(const QByteArray& current, const QByteArray& old)
{
    addFieldOldName(current.constData(), old.constData());
}

// ---- form operations ----

TaxData_T2125_New& TaxData_T2125_New::operator=(TaxData_T2125_New& other)
{
    CTaxData_Form::operator=(other);
    m_postcode = other.m_postcode;
    return *this;
}

CTaxData_Form& TaxData_T2125_New::operator=(CTaxData_Form& other)
{
    if (auto* statement = dynamic_cast<TaxData_T2125_New*>(&other))
        return *this = *statement;
    return CTaxData_Form::operator=(other);
}

bool TaxData_T2125_New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T2125_New::ChangeToNewYearData(bool keepAll)
{
    // What the new year starts from, whichever way the rest is carried: the
    // CCA classes with last year's closing UCC, and the home expenses not
    // deducted.
    const std::vector<CcaCarriedClass> carried = CcaSchedule::carriedClasses(m_areaA, kAreaARows);
    const double homeCarryForward = fld_usehome_16;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    CcaSchedule::openNewYear(m_areaA, carried);
    fld_usehome_13 = homeCarryForward;
}

// The amounts of a shared statement that are each partner's own: the GST/HST
// rebate and the journalism credit of Part 5, the amounts deducted from the
// partner's share (Part 6), and the supporting amounts of the income worksheets.
std::vector<CField*> TaxData_T2125_New::partnersOwnFields()
{
    std::vector<CField*> own{&fld_9974, &fld_JnlLabTC};
    for (PartnershipDeduction& d : m_partnershipDeductions) {
        own.push_back(&d.text);
        own.push_back(&d.amount);
    }
    for (DataWST2125Busi* ws : {&m_wsBusiness, &m_wsProfessional})
        for (CField* f : {&ws->fld_ws_5345, &ws->fld_ws_5507, &ws->fld_ws_6765})
            own.push_back(f);
    return own;
}

void TaxData_T2125_New::SyncSharedData(CTaxData_Form* twin)
{
    auto* changed = dynamic_cast<TaxData_T2125_New*>(twin);
    if (!changed || changed == this)
        return;
    const double ownHomeClaim = fld_usehome_17;
    // Each spouse names the other in the first partner row.
    CoOwner& row1 = m_coOwners[0];
    std::vector<CField*> own{&row1.firstName, &row1.lastName, &row1.address, &row1.percent};
    for (CField* f : partnersOwnFields())
        own.push_back(f);
    takeOverChangedStatement(*changed, own);
    if (fld_ws_overwrite_homeuse.isChecked())
        fld_usehome_17 = ownHomeClaim;
}

void TaxData_T2125_New::Serialize(unsigned version, const CString& key, MyDataStream& ar)
{
    CTaxData_Form::Serialize(version, key, ar);
    fld_extra_cca = fld_extra_cca_count > 0 ? 1 : 0;
}

void TaxData_T2125_New::GetDisplayName(CString& name)
{
    if (fld_businessname.str().isEmpty())
        CTaxData_Form::GetDisplayName(name);
    else
        name = fld_businessname.str();
}

void TaxData_T2125_New::copyMailingAddress(const TaxData_T1New& t1)
{
    QString line;
    if (!t1.fld_AddrCareOf.GetTrimedString().isEmpty())
        line = QStringLiteral("c/o ") + t1.fld_AddrCareOf.str() + QLatin1Char(',');
    if (!t1.fld_Addr.str().isEmpty())
        line += QLatin1Char(' ') + t1.fld_Addr.str();
    fld_businessaddr = line.simplified();
    fld_town = t1.fld_LargerCity.str();
    fld_iProv = t1.fld_iProvResidence.value();
    fld_postcode = t1.fld_PostCode.str();
}

double TaxData_T2125_New::netIncomeForReturn() const
{
    if (fld_bT1139.isChecked())
        return fld_ws_iPart1 != 0 ? fld_5_k.value() : fld_4_f.value();
    return fld_9946;
}
