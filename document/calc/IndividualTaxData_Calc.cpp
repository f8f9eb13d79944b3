// One person's calculation: the common entry, then one branch per step;
// this file holds the entry and the preparation step.
#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "Checks.h"
#include "DateUtil.h"
#include "TaxTypes.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"
#include "SlipTotals.h"
#include "companion/CTaxData_T1DD.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include <algorithm>

namespace {

// Days of 2024 between the date of entry and the date of departure, each
// counted only when it falls in 2024.
int residentDaysIn2024(const CDateField& entry, const CDateField& departure)
{
    const QDate first(kTaxYear, 1, 1);
    const QDate last(kTaxYear, 12, 31);
    const QDate from = entry.getYear() == kTaxYear ? entry.date() : first;
    const QDate to = departure.getYear() == kTaxYear ? departure.date() : last;
    return std::max(0, int(from.daysTo(to)) + 1);
}
} // namespace


// The filer's identity as the further federal forms carry it.
void CalcSupport::setIdentity(CAuxIdentityForm& form, const TaxData_T1New& t1, const CString& sin)
{
    const TaxData_T1New::IdentityTexts& texts = t1.identityTexts();
    form.fld_first_name = t1.fld_FirstName.str();
    form.fld_last_name = t1.fld_LastName.str();
    form.fld_full_name = texts.fullName;
    form.fld_sin = sin;
    form.fld_address = texts.address;
    form.fld_province = t1.fld_bUseForeignAddr.isChecked() ? 0 : t1.fld_iProvResidence.value();
    form.fld_year = QStringLiteral("2024");
}

int IndividualTaxData::Calculate(bool wizardChanged, int changedType, EnumCalculateStep step, bool firstPass,
                                 bool lastPass)
{
    // A calculation starts its slips afresh.
    if (firstPass && step == STEP_PREPARE)
        m_slipTotalsCurrent = false;
    TaxData_T1New* t1p = t1();
    if (!t1p || step < STEP_PREPARE || step > STEP_AFTER)
        return 0;
    TaxData_T1New& t1 = *t1p;
    calcCommonEntry(t1);
    switch (step) {
    case STEP_PREPARE:
        return calcPreparation(t1, wizardChanged, changedType);
    case STEP_INCOME:
        return calcIncome(t1, wizardChanged, changedType, firstPass);
    case STEP_NET_TAXABLE:
        calcNetAndTaxableIncome(t1);
        return 0;
    case STEP_CREDITS:
        calcCredits(t1);
        return 0;
    case STEP_TAX_BEFORE_EXCHANGE:
        calcTaxBeforeExchange(t1);
        return 0;
    case STEP_TAX_AFTER_EXCHANGE:
        // An edited interview is read again by the next pass.
        calcTaxAfterExchange(t1, lastPass || wizardChanged);
        return 0;
    case STEP_AFTER:
        return calcAfter(t1);
    }
    return 0;
}

void IndividualTaxData::calcCommonEntry(TaxData_T1New& t1)
{
    // A S.I.N. typed with blanks or dashes is kept as its nine digits; any
    // other text stays as typed, for the checks to refuse: cutting it to nine
    // digits could make another person's number.
    // Only a text with a blank or a dash can change, so most passes build nothing.
    for (CStringField* sin : {&t1.fld_SinNum, &t1.fld_SinNumOfSpouse}) {
        const QString& typed = sin->str();
        if (std::none_of(typed.begin(), typed.end(), [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('-'); }))
            continue;
        const QString digits = SinDigits(typed);
        if (!digits.isEmpty() && digits != sin->str())
            *sin = digits;
    }
    calcWorking.sin = t1.fld_SinNum.str();
    calcWorking.daysInYear = GetDaysInYear(kTaxYear);
    calcWorking.bankruptDays = t1.GetBankruptDaysInTaxYear();
    calcWorking.residentDays = t1.shouldProrateAsImmigrant()
                                   ? residentDaysIn2024(t1.fld_DOEntry, t1.fld_DODepart)
                                   : calcWorking.daysInYear;
}

// ---- step 0: preparation ------------------------------------------------------

int IndividualTaxData::_autoAddOneRelatedForm(ENUMTYPE_FORM federalType)
{
    const ENUMTYPE_FORM related = provMgr.FindRelatedForm1(federalType);
    if (related == FORM_NONE)
        return 0;
    const bool hasFederal = HasForm(federalType);
    const bool hasProvincial = HasForm(related);
    if (hasFederal == hasProvincial)
        return 0;
    return GetFormDataItem(hasFederal ? related : federalType, 0, true) ? 1 : 0;
}

int IndividualTaxData::_autoAddSomeForms()
{
    int added = _autoAddOneRelatedForm(FORM_SCH2);
    added += _autoAddOneRelatedForm(FORM_SCH11);
    // A provincial form alone never brings back the federal T778.
    if (HasForm(FORM_T778)) {
        const ENUMTYPE_FORM related = provMgr.FindRelatedForm1(FORM_T778);
        if (related != FORM_NONE && !HasForm(related) && GetFormDataItem(related, 0, true))
            ++added;
    }
    return added;
}

int IndividualTaxData::calcPreparation(TaxData_T1New& t1, bool wizardChanged, int changedType)
{
    CalcTrace::note("step0");
    const int added = _autoAddSomeForms();

    auto* sch5 = findForm<TaxData_Sch5>(FORM_SCH5);
    // An edit of Schedule 5 itself (not through an interview) carries its
    // date of the marital change to the T1.
    if (sch5 && changedType == FORM_SCH5 && !wizardChanged)
        t1.fld_ws_maritalchg_date = sch5->fld_ws_maritalchange_date.date();
    provMgr.setTaxFormInfo(&t1, sch5);
    provMgr.ExchangeDataBeforeCalc(wizardChanged, changedType, &t1);

    auto* schD = findForm<TaxData_T1248SchD>(FORM_T1248_SCHD);
    t1.m_factualResident = schD && schD->isFactualResident();

    // Step 1 refills what T2205 feeds.
    t1.m_ws11500.fld_ws_115_T2205 = 0.0;
    t1.m_ws12900.fld_ws_129_fromT2205 = 0.0;
    t1.m_ws13000.fld_ws_130_T2205 = 0.0;
    if (t1.fld_490.value() != 1)
        t1.fld_490 = 0;

    if (!t1.fld_NotSyncPreparer.isChecked())
        CopyTaxPreparerInfo();

    // The filing authorisations take the preparer's details; the EFILE
    // password never goes into a form: filing reads it from the secret store.
    if (auto* t183 = findForm<TaxData_T183New>(FORM_T183)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        t183->fld_refile = t1.fld_ReFile.value();
        t183->fld_email = t1.fld_TPEmail.str();
        t183->fld_busi_name = preparer.businessName;
        if (t183->fld_efilenum.str().trimmed().isEmpty() && !preparer.efileNumber.isEmpty())
            t183->fld_efilenum = preparer.efileNumber;
    }
    if (auto* t1013 = findForm<TaxData_T1013New>(FORM_T1013)) {
        t1013->fld_first_name = t1.fld_FirstName.str();
        t1013->fld_last_name = t1.fld_LastName.str();
        t1013->fld_sin = calcWorking.sin;
        t1013->fld_phone = t1.fld_Phone.str();
        t1013->Calculate();
    }
    // The T1 keeps a copy of the direct deposit numbers.
    const auto* deposit = findForm<CTaxData_T1DD>(FORM_T1DD);
    t1.fld_ws460 = deposit ? deposit->fld_460.str() : CString();
    t1.fld_ws461 = deposit ? deposit->fld_461.str() : CString();
    t1.fld_ws462 = deposit ? deposit->fld_462.str() : CString();
    if (auto* t1198 = findForm<TaxData_T1198>(FORM_T1198)) {
        CalcTrace::note("T1198.Calculate01");
        t1198->Calculate01();
    }
    return added;
}
