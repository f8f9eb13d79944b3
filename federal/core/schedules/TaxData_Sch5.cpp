#include "TaxData_Sch5.h"
#include "FederalFigures.h"
#include "Dependants.h"
#include "FormPages.h"
#include "Money.h"
#include "Netfile.h"
#include "Checks.h"
#include "DateUtil.h"
#include <QByteArray>
#include <algorithm>

namespace {
double atLeastZero(double v) { return v < 0.0 ? 0.0 : v; }
}

TaxData_Sch5::TaxData_Sch5() : CTaxData_Form(FORM_SCH5)
{
    addField(fld_ws_ReconcileOrLivingApart, "fld_ws_ReconcileOrLivingApart");
    addField(fld_ws_maritalchange_date, "fld_ws_maritalchange_date");
    addField(fld_ws_303_apply, "fld_ws_303_apply");
    addField(fld_5522_print, "fld_5522_print");
    addField(fld_maritalchange_date_5522, "fld_maritalchange_date_5522");
    addField(fld_303_BaseAmt, "fld_303_BaseAmt");
    addField(fld_ws_5109_apply, "fld_ws_5109_apply");
    addField(fld_51090, "fld_51090");
    addField(fld_after_51090, "fld_after_51090");
    addField(fld_SpouseIncomeLine236, "fld_SpouseIncomeLine236");
    addField(fld_30300, "fld_30300");
    addField(fld_idxDep, "fld_idxDep");
    addField(fld_5529_print, "fld_5529_print");
    addField(fld_maritalchange_date_5529, "fld_maritalchange_date_5529");
    addField(fld_eqspouse_last_name, "fld_eqspouse_last_name");
    addField(fld_eqspouse_first_name, "fld_eqspouse_first_name");
    addField(fld_eqspouse_sin, "fld_eqspouse_sin");
    addField(fld_eqspouse_addr, "fld_eqspouse_addr");
    addField(fld_eqspouse_birthdate, "fld_eqspouse_birthdate");
    addField(fld_eqspouse_relationship, "fld_eqspouse_relationship");
    addField(fld_eqspouse_bInfirm, "fld_eqspouse_bInfirm");
    addField(fld_eqspouse_baseamount, "fld_eqspouse_baseamount");
    addField(fld_ws_bF30400FCA, "fld_ws_bF30400FCA");
    addField(fld_5110, "fld_5110");
    addField(fld_5110_after, "fld_5110_after");
    addField(fld_eqspouse_netincome, "fld_eqspouse_netincome");
    addField(fld_eqspouse_claim, "fld_eqspouse_claim");
    addField(fld_F304BaseAmount, "fld_F304BaseAmount");
    addField(fld_F304NetIncome, "fld_F304NetIncome");
    addField(fld_F304Line3, "fld_F304Line3");
    addField(fld_F304Line4, "fld_F304Line4");
    addField(fld_F304Line5, "fld_F304Line5");
    addField(fld_ws_iF304Use303or305, "fld_ws_iF304Use303or305");
    addField(fld_InfirmDep_BaseAmount_print, "fld_InfirmDep_BaseAmount_print");
    for (int k = 0; k < kInfirmBlocks; ++k) {
        InfirmBlock& b = infirmDep[k];
        const QByteArray n = QByteArray::number(k + 1);
        addField(b.idx, QByteArray("fld_idxInfirmDep" + n).constData());
        addField(b.lastName, QByteArray("fld_InfirmDep_lastname_" + n).constData());
        addField(b.firstName, QByteArray("fld_InfirmDep_firstname_" + n).constData());
        addField(b.addr, QByteArray("fld_InfirmDep_addr_" + n).constData());
        addField(b.birthDate, QByteArray("fld_InfirmDep_birthdate_" + n).constData());
        addField(b.relationship, QByteArray("fld_InfirmDep_relationship_" + n).constData());
        addField(b.netIncome, QByteArray("fld_InfirmDep_netincome_" + n).constData());
        addField(b.infirmity, QByteArray("fld_InfirmDep_infirmity_" + n).constData());
        addField(b.overwrite, QByteArray("fld_InfirmDep_overwrite_" + n).constData());
        addField(b.claim, QByteArray("fld_InfirmDep_claim_" + n).constData());
    }
    addField(fld_InfirmDep_claim, "fld_InfirmDep_claim");
    addField(fld_5112, "fld_5112");
    addFieldOldName("fld_ws_303_apply", "fld_303_apply");
    setStandardName("Schedule 5");
}

void TaxData_Sch5::getPageTabs(PageTabs& tabs)
{
    FormPages::tabs(*this, tabs);
}

// ---- dependants ------------------------------------------------------------

_OneDependantInfoStru* TaxData_Sch5::dependant(int index) const
{
    DependantInfoStruct* list = GetDepInfo();
    return (list && index > 0) ? list->dependant(index) : nullptr;
}

// An index that no longer names a dependant (deleted, or no list) becomes 0.
void TaxData_Sch5::correctIndex(CIntField& index) const
{
    int i = index.value();
    if (DependantInfoStruct* list = GetDepInfo())
        list->ValidateAndCorrectDepIndex(i);
    else
        i = 0;
    index = i;
}

int TaxData_Sch5::getDepAge(int index) const
{
    const _OneDependantInfoStru* d = dependant(index);
    return kTaxYear - ((d && d->birthDate.isValid()) ? d->birthDate.year() : 0);
}

bool TaxData_Sch5::IsClaimedInfirmDependant(int k) const
{
    return k >= 1 && k <= kInfirmBlocks && infirmDep[k - 1].idx != 0;
}

// Children, grandchildren and siblings over 18 qualify only when infirm.
bool TaxData_Sch5::IsEligibleForDepAmount(int index) const
{
    const _OneDependantInfoStru* d = dependant(index);
    if (!d)
        return true;
    static const int needsInfirmity[] = {0, 1, 6, 7, 8, 9};
    const bool related = std::find(std::begin(needsInfirmity), std::end(needsInfirmity),
                                   d->relationship) != std::end(needsInfirmity);
    if (related && getDepAge(index) > kSch5EligibleDependantAgeLimit)
        return d->IsInfirmOrDisabled();
    return true;
}

bool TaxData_Sch5::IsEligibleForInfirmDepAmount(int index) const
{
    const _OneDependantInfoStru* d = dependant(index);
    return d && getDepAge(index) >= kSch5InfirmDependantMinAge && d->IsInfirmOrDisabled();
}

bool TaxData_Sch5::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double) const
{
    return false;
}

void TaxData_Sch5::SyncDependantInfo()
{
    DependantInfoStruct* list = GetDepInfo();
    if (const _OneDependantInfoStru* d = dependant(fld_idxDep)) {
        fld_eqspouse_last_name = d->lastName;
        fld_eqspouse_first_name = d->firstName;
        fld_eqspouse_birthdate = d->birthDate;
        fld_eqspouse_relationship = globalRelationships.value(d->relationship);
        list->setDesignatedUCCB(m_uccbDesignated);
        fld_eqspouse_netincome = list->GetDepNetIncConsideringF185(fld_idxDep - 1);
        fld_eqspouse_addr = d->address;
        fld_eqspouse_bInfirm = d->IsInfirmOrDisabled() ? 0 : 1;
    } else {
        fld_eqspouse_last_name = "";
        fld_eqspouse_first_name = "";
        fld_eqspouse_relationship = "";
        fld_eqspouse_addr = "";
        fld_eqspouse_birthdate.setZero();
        if (list)
            list->setDesignatedUCCB(0.0);
        fld_eqspouse_netincome = 0.0;
        fld_eqspouse_bInfirm = -1;
    }
    for (InfirmBlock& b : infirmDep) {
        if (const _OneDependantInfoStru* d = dependant(b.idx)) {
            b.lastName = d->lastName;
            b.firstName = d->firstName;
            b.birthDate = d->birthDate;
            b.relationship = globalRelationships.value(d->relationship);
            b.netIncome = d->netIncome;
            b.addr = d->address;
            b.infirmity = d->getInfirmStatusStr();
        } else {
            b.lastName = "";
            b.firstName = "";
            b.relationship = "";
            b.addr = "";
            b.infirmity = "";
            b.birthDate.setZero();
            b.netIncome = 0.0;
        }
    }
}

// ---- calculation -------------------------------------------------------------

double TaxData_Sch5::returnRatio() const { return div(m_daysOfReturn, m_daysInYear, 0.0); }
double TaxData_Sch5::prorationRatio() const { return div(m_daysProrated, m_daysInYear, 0.0); }

double TaxData_Sch5::residenceProrated(double amount) const
{
    return div(amount, m_daysInYear, 0.0) * m_daysInCanada;
}

long TaxData_Sch5::Calculate01()
{
    SyncDependantInfo();
    if (m_bHasMaritalChange || !m_bHasSpouse)
        fld_ws_ReconcileOrLivingApart = 0;
    if (!m_bCanClaimSpouse) {
        fld_ws_303_apply = 0;
        fld_ws_5109_apply = 0;
    }
    calculateSpouseAmount();
    calculateEligibleDependant();
    calculateInfirmDependants();
    calculateCaregiverForSpouseOrDependant();
    return 0;
}

// Line 30300.
void TaxData_Sch5::calculateSpouseAmount()
{
    fld_51090 = 0.0;
    fld_5522_print = 0;
    fld_maritalchange_date_5522.setZero();
    if (!fld_ws_303_apply.isChecked()) {
        fld_303_BaseAmt = 0.0;
        fld_after_51090 = 0.0;
        fld_SpouseIncomeLine236 = 0.0;
        fld_30300 = 0.0;
        return;
    }
    // A spouse is claimed: no eligible dependant as well.
    fld_idxDep = 0;
    // Line 1.
    fld_303_BaseAmt = m_basicPersonalAmount;
    // Line 2.
    if (fld_ws_5109_apply.isChecked())
        fld_51090 = FederalFigures::Sch5::kCaregiverSupplement;
    // Line 3.
    fld_after_51090 = (m_basicPersonalAmount + fld_51090.value()) * prorationRatio();
    // Line 4.
    fld_SpouseIncomeLine236 = atLeastZero(fld_SpouseIncomeLine236 * returnRatio());
    // Line 5.
    fld_30300 = atLeastZero(fld_after_51090 - fld_SpouseIncomeLine236.value());
    fld_5522_print = m_bHasMaritalChange ? 1 : 0;
    fld_maritalchange_date_5522 = fld_ws_maritalchange_date.date();
}

// Line 30400.
void TaxData_Sch5::calculateEligibleDependant()
{
    fld_5110 = 0.0;
    // No eligible dependant beside a spouse living with the taxpayer.
    if (!m_bHasMaritalChange && m_bHasSpouse && !fld_ws_ReconcileOrLivingApart.isChecked())
        fld_idxDep = 0;
    fld_5529_print = 0;
    fld_maritalchange_date_5529.setZero();
    // Line 1.
    fld_eqspouse_baseamount = m_basicPersonalAmount;
    correctIndex(fld_idxDep);
    if (fld_idxDep <= 0) {
        fld_ws_bF30400FCA = 0;
        fld_5110_after = 0.0;
        m_eqDepNetIncome = 0.0;
        fld_eqspouse_claim = 0.0;
        return;
    }
    // Line 2: the supplement only for a dependant of 18 or older.
    if (getDepAge(fld_idxDep) <= 17)
        fld_ws_bF30400FCA = 0;
    else if (fld_ws_bF30400FCA.isChecked())
        fld_5110 = FederalFigures::Sch5::kCaregiverSupplement;
    // Line 3.
    fld_5110_after = (fld_5110 + fld_eqspouse_baseamount.value()) * prorationRatio();
    // Line 4.
    const double netIncome = fld_eqspouse_netincome.value();
    m_eqDepNetIncome = netIncome;
    fld_eqspouse_netincome = netIncome * returnRatio();
    // Line 5.
    fld_eqspouse_claim = atLeastZero(fld_5110_after - netIncome * returnRatio());
    fld_5529_print = m_bHasMaritalChange ? 1 : 0;
    fld_maritalchange_date_5529 = fld_ws_maritalchange_date.date();
}

// Line 30450.
void TaxData_Sch5::calculateInfirmDependants()
{
    fld_5112 = 0.0;
    const double limit = residenceProrated(FederalFigures::Sch5::kCaregiverIncomeLimit);
    fld_InfirmDep_BaseAmount_print = limit;
    const double maximum = residenceProrated(FederalFigures::Sch5::kCaregiverMaximum);
    for (InfirmBlock& b : infirmDep) {
        correctIndex(b.idx);
        if (b.idx <= 0 || b.idx == fld_idxDep) {
            b.claim = 0.0;
            continue;
        }
        const double allowed = std::min(maximum, atLeastZero(limit - b.netIncome.value()));
        if (!b.overwrite.isChecked() || b.claim.value() > allowed)
            b.claim = allowed;
        if (IsPositiveAmount(b.claim.value()))
            fld_5112 += 1.0;
    }
    fld_InfirmDep_claim = (infirmDep[0].claim + infirmDep[1].claim + infirmDep[2].claim.value())
        * returnRatio();
}

// Line 30425.
void TaxData_Sch5::calculateCaregiverForSpouseOrDependant()
{
    // Line 1.
    fld_F304BaseAmount = residenceProrated(FederalFigures::Sch5::kCaregiverIncomeLimit);
    const double low = residenceProrated(FederalFigures::Sch5::kCaregiverIncomeFloor);
    const double high = residenceProrated(FederalFigures::Sch5::kCaregiverIncomeLimit);
    const double maximum = residenceProrated(FederalFigures::Sch5::kCaregiverMaximum);

    bool hasPerson = false;
    double income = 0.0;
    double claimed = 0.0;
    if (fld_ws_303_apply.isChecked() && fld_ws_5109_apply.isChecked()) {
        fld_ws_iF304Use303or305 = kF304Spouse;
        hasPerson = true;
        income = fld_SpouseIncomeLine236.value();
        claimed = fld_30300.value();
    } else if (fld_ws_303_apply.isChecked()) {
        fld_ws_iF304Use303or305 = kF304None;
    } else if (fld_idxDep > 0 && fld_ws_bF30400FCA.isChecked()) {
        fld_ws_iF304Use303or305 = kF304Dependant;
        hasPerson = true;
        income = fld_eqspouse_netincome.value();
        claimed = fld_eqspouse_claim.value();
    } else {
        fld_ws_iF304Use303or305 = kF304None;
    }
    // Outside the income band the supplement on line 30300 or 30400 is all there is.
    if (hasPerson && (ExceedsAmount(low, income) || ExceedsAmount(income, high)))
        hasPerson = false;

    if (hasPerson) {
        // Line 2.
        fld_F304NetIncome = income;
        // Line 4.
        fld_F304Line4 = claimed;
    } else {
        fld_F304BaseAmount = 0.0;
        fld_F304NetIncome = 0.0;
        fld_F304Line4 = 0.0;
        income = 0.0;
    }
    // Line 3.
    fld_F304Line3 = std::min(atLeastZero(fld_F304BaseAmount - income), maximum);
    // Line 5.
    fld_F304Line5 = returnRatio() * atLeastZero(fld_F304Line3 - fld_F304Line4.value());
}

// ---- checks and filing ---------------------------------------------------------

int TaxData_Sch5::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const CString both = "Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.";
    if (fld_ws_303_apply.isChecked() && fld_idxDep > 0)
        messages.push_back(both);
    if (IsPositiveAmount(fld_51090.value()) && IsPositiveAmount(fld_5110.value()))
        messages.push_back(both);
    if (fld_idxDep > 0 && !IsEligibleForDepAmount(fld_idxDep))
        messages.push_back("Dependant claimed for field 30400 Eligible Dependent Amount must be under age 18 or infirm (mentally or physically) in the tax year.");
    if (!fld_eqspouse_sin.IsEmptyIfRemoveBlank() && !CheckSIN(fld_eqspouse_sin.GetTrimedString()))
        messages.push_back("S.I.N. entered in field 55295 is invalid.");

    const int i1 = infirmDep[0].idx, i2 = infirmDep[1].idx, i3 = infirmDep[2].idx;
    if ((i1 > 0 && (i1 == i2 || i1 == i3)) || (i2 > 0 && i2 == i3))
        messages.push_back(QString::fromLatin1("A dependant is claimed twice for %1, please correct it.")
                               .arg(QLatin1String("line 307")));
    const bool sameAsEligible = fld_idxDep > 0
        && std::any_of(std::begin(infirmDep), std::end(infirmDep),
                       [this](const InfirmBlock& b) { return b.idx == fld_idxDep; });
    if (sameAsEligible)
        messages.push_back("Field 30400 and field 30450 cannot be claimed for same dependant.");
    for (const InfirmBlock& b : infirmDep)
        if (b.idx > 0 && !IsEligibleForInfirmDepAmount(b.idx)) {
            messages.push_back("Dependant(s) claimed for field 30450 Canada caregiver Amount must be age 18 or over, and be infirm in health status.");
            break;
        }
    return static_cast<int>(messages.size() - before);
}

void TaxData_Sch5::Warning(std::list<CString>& warnings)
{
    if (const _OneDependantInfoStru* d = dependant(fld_idxDep))
        if (d->IsInfirmOrDisabled() && !fld_ws_bF30400FCA.isChecked())
            warnings.push_back("You may claim family caregiver amount for Field 30400 (Dependant amount) of Schedule 5.");
    // Once per dependant, however many lines name it.
    bool asked[DependantInfoStruct::kMaxRecords + 1] = {};
    for (int index : {fld_idxDep.value(), infirmDep[0].idx.value(), infirmDep[1].idx.value(),
                      infirmDep[2].idx.value()}) {
        const _OneDependantInfoStru* d = dependant(index);
        if (!d || index > DependantInfoStruct::kMaxRecords || asked[index]
            || IsNonZeroAmount(d->netIncome))
            continue;
        asked[index] = true;
        CString name;
        d->getName(name);
        warnings.push_back(QString::fromLatin1("Can you confirm the dependant's (%1) net income is zero? It's used in tax credit calculation in Schedule 5.")
                               .arg(name));
    }
}

void TaxData_Sch5::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (fld_ws_303_apply.isChecked()) {
        NETFILE_DOLLAR_FIELD_Func(51090, fld_51090, block);
    } else if (fld_idxDep > 0) {
        const CString sin = fld_eqspouse_sin.GetTrimedString();
        if (sin.GetLength() == 9)
            NETFILE_STRING_VALUE_Func(55295, 9, sin, block);
        NETFILE_DOLLAR_FIELD_Func(51100, fld_5110, block);
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(51106, m_eqDepNetIncome, block);
    }
    NETFILE_NUMERIC_VALUE_Func(51120, fld_5112.value(), block);
}
