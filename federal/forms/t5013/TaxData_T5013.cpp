#include "TaxData_T5013.h"
#include "FormPages.h"
#include "Money.h"

// ---- the net income worksheet ----

DataWST5013NetInc::DataWST5013NetInc()
{
    addField(fld_ws_9946, "fld_ws_9946");
    addField(fld_ws_9951, "fld_ws_9951");
    addField(fld_ws_9952, "fld_ws_9952");
    addField(fld_ws_netinc, "fld_ws_netinc");
    addField(fld_ws_6765, "fld_ws_6765");
    addField(fld_ws_6810, "fld_ws_6810");
    addField(fld_ws_6808, "fld_ws_6808");
    addField(fld_ws_5495, "fld_ws_5495");
    addField(fld_ws_5507, "fld_ws_5507");
    addField(fld_ws_5345, "fld_ws_5345");
    addField(fld_ws_5354, "fld_ws_5354");
}

void DataWST5013NetInc::addEntryOldNames(int entry)
{
    for (const char* name : {"fld_ws_9946", "fld_ws_6765", "fld_ws_6810", "fld_ws_6808", "fld_ws_5495",
                             "fld_ws_5507", "fld_ws_5345", "fld_ws_5354"}) {
        const QByteArray old = QByteArray(name) + '_' + QByteArray::number(entry);
        addFieldOldName(name, old.constData());
    }
}

void DataWST5013NetInc::Calculate()
{
    fld_ws_netinc = fld_ws_9946 + fld_ws_9951 + fld_ws_9952.value();
}

// ---- the summary form ----

bool CTaxData_T5013::Partnership::hasShare() const { return IsNonZeroAmount(share.value()); }

bool CTaxData_T5013::Partnership::hasKnownType() const
{
    return businesstype.value() >= Rental && businesstype.value() <= Fishing;
}

CTaxData_T5013::CTaxData_T5013() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T5013"));
    for (int n = 1; n <= kStored; ++n) {
        Partnership& p = m_entries[size_t(n - 1)];
        const QByteArray suffix = '_' + QByteArray::number(n);
        const std::pair<CField*, const char*> fields[] = {
            {&p.name, "fld_name"},           {&p.address, "fld_address"},
            {&p.cityprov, "fld_cityprov"},   {&p.postcode, "fld_postcode"},
            {&p.begin, "fld_begin"},         {&p.end, "fld_end"},
            {&p.partnershipID, "fld_partnershipID"}, {&p.industrycode, "fld_industrycode"},
            {&p.taxshelterID, "fld_taxshelterID"},   {&p.share, "fld_share"},
            {&p.GSTNumber, "fld_GSTNumber"}, {&p.lastyear, "fld_lastyear"},
            {&p.accountmethod, "fld_accountmethod"}, {&p.businesstype, "fld_businesstype"},
            {&p.grossincome, "fld_grossincome"},     {&p.netincome, "fld_netincome"}};
        for (const auto& f : fields)
            addField(*f.first, (QByteArray(f.second) + suffix).constData());
        addWorksheet(p.worksheet, (QByteArray("fld_ws_netincome") + suffix).constData());
        p.worksheet.addEntryOldNames(n);
    }
}

void CTaxData_T5013::getPageTabs(PageTabs& tabs)
{
    FormPages::tabs(*this, tabs);
}

bool CTaxData_T5013::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void CTaxData_T5013::ChangeToNewYearData(bool keepAll) { CTaxData_Form::ChangeToNewYearData(keepAll); }

void CTaxData_T5013::GetDisplayName(CString& name) { name = CString(); }

void CTaxData_T5013::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

long CTaxData_T5013::CalculateF9946()
{
    for (int i = 0; i < kUsed; ++i)
        m_entries[size_t(i)].netincome = m_entries[size_t(i)].worksheet.fld_ws_netinc.value();
    return 0;
}

long CTaxData_T5013::Calculate01()
{
    for (int i = 0; i < kUsed; ++i) {
        CFloatField& share = m_entries[size_t(i)].share;
        if (share < 0.0)
            share = 0.0;
        else if (share > 100.0)
            share = 100.0;
    }
    m_rentalGross = m_rentalNet = m_businessGross = m_businessNet = 0.0;
    m_professionalGross = m_professionalNet = m_commissionGross = m_commissionNet = 0.0;
    m_farmingGross = m_farmingNet = m_fishingGross = m_fishingNet = 0.0;
    // The net income is the worksheet's result of the pass before: the
    // return's calculation runs twice, which brings the two level.
    CalculateF9946();
    for (int i = 0; i < kUsed; ++i) {
        Partnership& p = m_entries[size_t(i)];
        p.worksheet.Calculate();
        const double gross = p.grossincome.value();
        const double net = p.netincome.value();
        switch (p.businesstype.value()) {
        case Rental: m_rentalGross += gross; m_rentalNet += net; break;
        case Professional: m_professionalGross += gross; m_professionalNet += net; break;
        case Business: m_businessGross += gross; m_businessNet += net; break;
        case Commission: m_commissionGross += gross; m_commissionNet += net; break;
        case Farming:
        case AgriStability: m_farmingGross += gross; m_farmingNet += net; break;
        case Fishing: m_fishingGross += gross; m_fishingNet += net; break;
        default: continue;
        }
        // Business and professional income is reported on the accrual method.
        if (p.businesstype.value() == Professional || p.businesstype.value() == Business)
            p.accountmethod = Accrual;
    }
    return 0;
}

int CTaxData_T5013::countWithShare(std::initializer_list<int> types) const
{
    int n = 0;
    for (int i = 0; i < kUsed; ++i) {
        const Partnership& p = m_entries[size_t(i)];
        if (p.hasShare() && std::find(types.begin(), types.end(), p.businesstype.value()) != types.end())
            ++n;
    }
    return n;
}

int CTaxData_T5013::HaveRentalIncome() const { return countWithShare({Rental}); }
int CTaxData_T5013::HaveProfessionalIncome() const { return countWithShare({Professional}); }
int CTaxData_T5013::HaveBusinessIncome() const { return countWithShare({Business}); }
int CTaxData_T5013::HaveCommissionIncome() const { return countWithShare({Commission}); }
int CTaxData_T5013::HaveFarmIncome() const { return countWithShare({Farming, AgriStability}); }
int CTaxData_T5013::HaveFishIncome() const { return countWithShare({Fishing}); }

double CTaxData_T5013::GetTotalNonLossNetIncome() const
{
    double total = 0.0;
    for (int i = 0; i < kUsed; ++i) {
        const Partnership& p = m_entries[size_t(i)];
        // Rental income is not self-employment income, as a T776 statement's is not.
        if (p.hasKnownType() && p.businesstype.value() != Rental && IsPositiveAmount(p.netincome.value()))
            total += p.netincome.value();
    }
    return total;
}
