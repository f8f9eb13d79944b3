#include "TaxData_NS_Tax.h"
#include "DateUtil.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_NS_Tax::TaxData_NS_Tax() : Prov428Form(kType, NovaScotiaFigures::kCredits)
{
    setStandardName("NS428");
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds.
void TaxData_NS_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    addWorksheet(fld_5808, "fld_5808");
    addFields({QL_FIELD(fld_Spouse236FromT1), QL_FIELD(fld_spouse_amount), QL_FIELD(fld_dep_amount)});
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addFields({QL_FIELD(fld_YoungChild_Months), QL_FIELD(fld_YoungChild_Months_overwrite),
               QL_FIELD(fld_YoungChild_Amount), QL_FIELD(fld_after_58230)});
    addContributionLines();
    addFields({QL_FIELD(fld_after_58305), QL_FIELD(fld_b4_58360), QL_FIELD(fld_pension_inc), QL_FIELD(fld_caregiver)});
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addFields({QL_FIELD(fld_after_58400), QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addFields({QL_FIELD(fld_after_58480), QL_FIELD(fld_after_58480_1)});
    addStudentLines();
    addWorksheet(fld_ws_58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_after_58640)});
    addMedicalLines();
    addMedicalWorksheets();
    addLowestRateLines();
    addDonationLines();
    addFields({QL_FIELD(fld_before_6151), QL_FIELD(fld_6151), QL_FIELD(fld_after_6151), QL_FIELD(fld_nonref_credit_1),
               QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_before_T2036),
               QL_FIELD(fld_t2203_ns_percent), QL_FIELD(fld_t2203_ns_49)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_ns_percent));
    addFields({QL_FIELD(fld_foreign_taxcredit), QL_FIELD(fld_after_T2036), QL_FIELD(fld_t2203_5248),
               QL_FIELD(fld_t2203_after_5248)});
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines())
        addField(line.field, line.name);
    addFields({QL_FIELD(fld_temp60), QL_FIELD(fld_bClaimLowIncCredit),
               QL_FIELD(fld_6195), QL_FIELD(fld_6197), QL_FIELD(fld_spouseinprison), QL_FIELD(fld_6199),
               QL_FIELD(fld_after_6199), QL_FIELD(fld_6099_overwrite), QL_FIELD(fld_6099),
               QL_FIELD(fld_6099_credit), QL_FIELD(fld_after_6099), QL_FIELD(fld_adjusted_family_income_1),
               QL_FIELD(fld_lowinc_baseamt), QL_FIELD(fld_61), QL_FIELD(fld_lowinc_rate), QL_FIELD(fld_63),
               QL_FIELD(fld_lowincome_tax_reduction), QL_FIELD(fld_lowinc_reduction_after)});
    addFields({QL_FIELD(fld_Pol_Contribution), QL_FIELD(fld_Pol_Credit), QL_FIELD(fld_Pol_Credit_After),
               QL_FIELD(fld_bSpouseHasFarmingIncome), QL_FIELD(fld_6098), QL_FIELD(fld_6098Credit),
               QL_FIELD(fld_b4_6238), QL_FIELD(fld_b4_6238_1), QL_FIELD(fld_CostShares), QL_FIELD(fld_LSVC_Credit),
               QL_FIELD(fld_LSVC_Credit_After), QL_FIELD(fld_Equity_Credit), QL_FIELD(fld_b4_T225),
               QL_FIELD(fld_T225Credit), QL_FIELD(fld_b4_T224), QL_FIELD(fld_T224Credit),
               QL_FIELD(fld_b4_AgeCredit), QL_FIELD(fld_AgeCredit), QL_FIELD(fld_NS_tax)});
    for (int i = 0; i < kChartRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(fld_chart[i].name, ("fld_childname_" + n).constData());
        addField(fld_chart[i].relation, ("fld_relation_" + n).constData());
        addField(fld_chart[i].birthday, ("fld_date_" + n).constData());
        addField(fld_chart[i].months, ("fld_month_" + n).constData());
    }
    addField(fld_month_total, "fld_month_total");
}

void TaxData_NS_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    // The net income after the bankruptcy comes first, for a bankrupt person only.
    if (m_facts.bankrupt)
        w.DV(54610, m_postBankruptNetIncome);
    writePersonalAmounts(w);
    w.D(58200, fld_infirmdep_amount);
    w.D(58230, fld_YoungChild_Amount);
    w.N(58229, fld_YoungChild_Months);
    writeContributions(w);
    w.D(58360, fld_pension_inc);
    w.D(58400, fld_caregiver);
    writeDisabilityToTuition(w);
    w.D(58600, fld_5860);
    writeSpouseTransferToMinimumTax(w);
    w.D(61950, fld_6195);
    w.D(61970, fld_6197);
    w.D(61990, fld_6199);
    w.N(60999, fld_6099);
    w.D(62100, fld_Pol_Contribution);
    w.D(62150, fld_6098);
    w.C(62180, fld_LSVC_Credit);
}

// ---- the form's own checks ----

namespace {

constexpr int kWorksheets = 3;

// The dependant a worksheet names (1-based), null for none or one the return
// does not hold.
const _OneDependantInfoStru* chosen(const DependantInfoStruct* deps, int index)
{
    return deps && index > 0 ? deps->dependant(index) : nullptr;
}

bool qualifiesAsInfirm(const _OneDependantInfoStru& d) { return d.age() >= 18 && d.IsInfirmOrDisabled(); }

// Infirm, or a parent or grandparent (relationships 2 to 5) aged 65 or older.
bool qualifiesForCaregiver(const _OneDependantInfoStru& d)
{
    const bool olderRelative = d.relationship >= 2 && d.relationship <= 5 && d.age() >= 65;
    return d.age() >= 18 && (d.IsInfirmOrDisabled() || olderRelative);
}

} // namespace

int TaxData_NS_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    using namespace ProvChecks;
    int infirm[kWorksheets];
    int caregiver[kWorksheets];
    for (int i = 0; i < kWorksheets; ++i) {
        infirm[i] = fld_5820_dep[i].fld_depIndex;
        caregiver[i] = fld_5840_dep[i].fld_depIndex;
    }
    const size_t before = messages.size();
    checkSameDependantTwice(messages, infirm, kWorksheets,
                            "Same dependants were selected for field 58200 (Infirm dependant amount).");
    checkSameDependantTwice(messages, caregiver, kWorksheets,
                            "Same dependants were selected for field 58400 (caregiver amount).");
    const DependantInfoStruct* deps = GetDepInfo();
    for (int p = 1; p <= kWorksheets; ++p) {
        const _OneDependantInfoStru* d = chosen(deps, infirm[p - 1]);
        if (d && !qualifiesAsInfirm(*d))
            messages.push_back(CString(QString::asprintf(
                "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.", p)));
    }
    for (int p = 1; p <= kWorksheets; ++p) {
        const _OneDependantInfoStru* d = chosen(deps, caregiver[p - 1]);
        if (d && !qualifiesForCaregiver(*d))
            messages.push_back(CString(
                QString::asprintf("Dependant %d for field 58400 is not qualified for the caregiver amount.", p)));
    }
    bool onBothLines = false;
    for (int i : infirm)
        for (int c : caregiver)
            onBothLines = onBothLines || (i > 0 && i == c);
    if (onBothLines)
        messages.push_back(CString("Field 58200 and 58400 cannot claim same dependant."));

    if (nonZero(fld_6197) && nonZero(fld_6199))
        messages.push_back(format("%s can not be claimed at the same time.", QStringLiteral("Field 61970 and field 61990")));
    if (m_facts.bankrupt) {
        bool tooMany = false;
        for (const ChartRow& row : fld_chart)
            tooMany = tooMany || exceeds(row.months, m_bankruptMonths);
        if (tooMany)
            messages.push_back(CString("The number of months for each child in Young Children Amount can not be more "
                                       "than the months before you claimed bankrupt in the tax year."));
    }
    if (nonZero(fld_YoungChild_Months - fld_month_total))
        messages.push_back(CString("Make sure the details for young children amount match the claim in field 58229."));
    return int(messages.size() - before);
}

// ---- the chart of young children ----

namespace {

// Months of the tax year in which a child born on `birth` was under 6: all of
// them but the months up to the birth month of a child born in the year, and
// the birthday month and those after it of a child turning 6.
int monthsUnderSix(const QDate& birth, int taxYear)
{
    if (!birth.isValid())
        return 0;
    const int age = taxYear - birth.year();
    if (age == 0)
        return 12 - birth.month();
    if (age == NovaScotiaFigures::kYoungChildAge)
        return birth.month() - 1;
    return age > 0 && age < NovaScotiaFigures::kYoungChildAge ? 12 : 0;
}

} // namespace

int TaxData_NS_Tax::fillChartFromDependants()
{
    int filled = 0;
    if (const DependantInfoStruct* deps = GetDepInfo()) {
        for (int n = 1; n <= deps->count() && filled < kChartRows; ++n) {
            const _OneDependantInfoStru* d = deps->dependant(n);
            const int months = d && d->isChild() ? monthsUnderSix(d->birthDate, kTaxYear) : 0;
            if (months <= 0)
                continue;
            ChartRow& row = fld_chart[filled++];
            CString name;
            d->getName(name);
            row.name = name;
            row.relation = globalRelationships.value(d->relationship);
            row.birthday = d->birthDate;
            row.months = double(months);
        }
    }
    for (int i = filled; i < kChartRows; ++i) {
        fld_chart[i].name = "";
        fld_chart[i].relation = "";
        fld_chart[i].birthday.resetToDefault();
        fld_chart[i].months = 0.0;
    }
    return filled;
}
