#include "ProvChecks.h"
#include "CProvincialTaxManager.h"
#include "DateUtil.h"
#include "Dependants.h"
#include "FieldKind.h"
#include "ProvCreditWorksheets.h"
#include <vector>
#include "ProvSpouseExchange.h"
#include "ProvinceTables.h"
#include "TaxDataForm.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"

namespace ProvChecks {

double amountOf(const CTaxData_Form* form, const char* field)
{
    if (!form)
        return 0.0;
    const CFloatField* f = FieldKind::amount(form->findField(field));
    return f ? f->value() : 0.0;
}

void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, const CTaxData_Form* provincial,
                      const PairedClaim& claim)
{
    checkPairedClaim(messages, t1, amountOf(provincial, claim.provincialField), claim);
}

void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, double provincialAmount,
                      const PairedClaim& claim)
{
    if (nonZero(amountOf(&t1, claim.federalField)) != nonZero(provincialAmount))
        messages.push_back(CString(QString::fromUtf8(claim.message)));
}

int checkSameDependantTwice(std::list<CString>& messages, const int* indexes, int count, const char* message)
{
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (indexes[i] > 0 && indexes[i] == indexes[j]) {
                messages.push_back(CString(message));
                return 1;
            }
    return 0;
}

namespace {

int ageInYear(const _OneDependantInfoStru& d) { return kTaxYear - d.birthDate.year(); }

bool infirmQualifies(const _OneDependantInfoStru& d) { return ageInYear(d) > 17 && d.IsInfirmOrDisabled(); }

// 18 or older and infirm, or a parent or grandparent 65 or older.
bool caregiverQualifies(const _OneDependantInfoStru& d)
{
    const int age = ageInYear(d);
    const bool parent = d.relationship >= 2 && d.relationship <= 5;
    return age >= 18 && (d.IsInfirmOrDisabled() || (parent && age >= 65));
}

// One message per position (from 1) whose dependant does not qualify; one
// naming no dependant held qualifies only when unheldPassedOver.
int checkQualified(std::list<CString>& messages, const DependantInfoStruct* dependants, const int* indexes,
                   int count, bool (*qualifies)(const _OneDependantInfoStru&), const char* message,
                   bool unheldPassedOver)
{
    int added = 0;
    for (int i = 0; i < count; ++i) {
        if (indexes[i] <= 0)
            continue;
        const _OneDependantInfoStru* d = dependants ? dependants->dependant(indexes[i]) : nullptr;
        if (!d && unheldPassedOver)
            continue;
        if (!d || !qualifies(*d)) {
            messages.push_back(CString(QString::asprintf(message, i + 1)));
            ++added;
        }
    }
    return added;
}

} // namespace

int checkInfirmAndCaregiverDependants(std::list<CString>& messages, const DependantInfoStruct* dependants,
                                      const CWSInfirmDepAmtData* infirmWorksheets,
                                      const CWSInfirmDepAmtData* caregiverWorksheets, int count,
                                      bool unheldPassedOver)
{
    std::vector<int> infirm, caregiver;
    for (int i = 0; i < count; ++i) {
        infirm.push_back(infirmWorksheets[i].fld_depIndex);
        caregiver.push_back(caregiverWorksheets[i].fld_depIndex);
    }
    int added = checkSameDependantTwice(messages, infirm.data(), count,
                                        "Same dependants were selected for field 58200 (Infirm dependant amount).");
    added += checkSameDependantTwice(messages, caregiver.data(), count,
                                     "Same dependants were selected for field 58400 (caregiver amount).");
    added += checkQualified(messages, dependants, infirm.data(), count, &infirmQualifies,
                            "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.",
                            unheldPassedOver);
    added += checkQualified(messages, dependants, caregiver.data(), count, &caregiverQualifies,
                            "Dependant %d for field 58400 is not qualified for the caregiver amount.",
                            unheldPassedOver);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (infirm[size_t(i)] > 0 && infirm[size_t(i)] == caregiver[size_t(j)]) {
                messages.push_back(CString("Field 58200 and 58400 cannot claim same dependant."));
                return added + 1;
            }
    return added;
}

void checkSchedule2Twins(std::list<CString>& messages, int province, const TaxData_Sch2* sch2,
                         const CTaxData_Form* provincialSch2, const char* provincialPensionField,
                         const char* provincialDisabilityField)
{
    if ((sch2 != nullptr) != (provincialSch2 != nullptr)) {
        messages.push_back(format("Please add both Federal and Provincial (%s) Schedule 2 into tax return.",
                                  QString::fromUtf8(GetProvInfo(province).name)));
    } else if (sch2 && provincialSch2) {
        if (nonZero(sch2->fld_355) != nonZero(amountOf(provincialSch2, provincialPensionField)))
            messages.push_back(CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must "
                                       "be claimed at the same time."));
        if (nonZero(sch2->fld_357) != nonZero(amountOf(provincialSch2, provincialDisabilityField)))
            messages.push_back(CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must "
                                       "be claimed at the same time."));
    }
}

void checkSchedule11Twins(std::list<CString>& messages, bool hasSch11, bool hasProvincialSch11)
{
    if (hasSch11 != hasProvincialSch11)
        messages.push_back(CString(
            "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."));
}

void warnTuitionTransfers(std::list<CString>& warnings, const TaxData_Sch11* sch11,
                          const CTaxData_Form* provincialSch11)
{
    if (sch11 && provincialSch11)
        warnTuitionTransfers(warnings, sch11->fld_transferamt_used, amountOf(provincialSch11, "fld_20"));
}

void warnTuitionTransfers(std::list<CString>& warnings, double federalTransfer, double provincialTransfer)
{
    const bool federal = nonZero(federalTransfer);
    const bool provincial = nonZero(provincialTransfer);
    if (federal && !provincial)
        warnings.push_back(CString("You claimed a transfer amount in field 32700 in federal Schedule 11, however you "
                                   "didn't claim the relating field 59200 in provincial Schedule 11."));
    else if (!federal && provincial)
        warnings.push_back(CString("You claimed a transfer amount in field 59200 in provincial Schedule 11, however "
                                   "you didn't claim the relating field 32700 in federal Schedule 11."));
}

void checkDesignatedTuition(std::list<CString>& messages, double designated, CProvincialTaxManager& partner,
                            bool onlyWhenAnswered)
{
    double spouseTransfer = 0.0;
    if (!partner.getProvAmountClaimed(5920, spouseTransfer)) {
        if (onlyWhenAnswered)
            return;
        spouseTransfer = 0.0;
    }
    if (nonZero(designated) && exceeds(designated, spouseTransfer))
        messages.push_back(CString("To claim an amount in field 59090 of provincial Schedule 2, there has to be an "
                                   "even larger amount in field 59200 of spouse provincial Schedule 11."));
}

void warnZeroSpouseIncome(std::list<CString>& warnings, int province, double line59120)
{
    if (isZero(line59120))
        warnings.push_back(format(
            "Please confirm field 59120 of Provincial (%s) Schedule 2, Spouse Adjusted Taxable Income, is zero.",
            QString::fromUtf8(GetProvInfo(province).name)));
}

void checkCoupleAdoption(std::list<CString>& messages, CProvincialTaxManager& own, CProvincialTaxManager& partner,
                         double maxPerChild)
{
    using ProvSpouseExchange::partnerAmount;
    for (int child = 1; child <= 6; ++child) {
        const int code = 583300 + child;
        if (exceeds(partnerAmount(own, code) + partnerAmount(partner, code), maxPerChild))
            messages.push_back(format("The total of %s in both returns is more than %s.",
                                      QString::asprintf("field 58330 (adoption) for child %d", child),
                                      QString::asprintf("$%.2f", maxPerChild)));
    }
}

int checkYearEndResidence(std::list<CString>& messages, const CTaxData_Form& form, int province, const char* name)
{
    if (form.getMainTaxProvince() == province)
        return 0;
    // "B.C." ends the sentence with its own period.
    QString ending = QString::fromLatin1(name);
    if (!ending.endsWith(QLatin1Char('.')))
        ending += QLatin1Char('.');
    messages.push_back(
        format("This tax form or schedule can not be used if the tax payer's year end residence is not %s", ending));
    return 1;
}

CString format(const char* text, const QString& a) { return CString(QString::asprintf(text, qUtf8Printable(a))); }

CString format(const char* text, const QString& a, const QString& b)
{
    return CString(QString::asprintf(text, qUtf8Printable(a), qUtf8Printable(b)));
}

} // namespace ProvChecks
