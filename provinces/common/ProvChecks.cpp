#include "ProvChecks.h"
#include "CProvincialTaxManager.h"
#include "Dependants.h"
#include "ProvSpouseExchange.h"
#include "ProvinceTables.h"
#include "TaxDataForm.h"
#include "schedules/TaxData_Sch2.h"

namespace ProvChecks {

double amountOf(const CTaxData_Form* form, const char* field)
{
    if (!form)
        return 0.0;
    const auto* f = dynamic_cast<const CFloatField*>(form->findField(QString::fromLatin1(field)));
    return f ? f->value() : 0.0;
}

void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, const CTaxData_Form* provincial,
                      const PairedClaim& claim)
{
    const bool federal = nonZero(amountOf(&t1, claim.federalField));
    const bool prov = nonZero(amountOf(provincial, claim.provincialField));
    if (federal != prov)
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

bool infirmDependantQualifies(const _OneDependantInfoStru& d) { return d.age() >= 18 && d.IsInfirmOrDisabled(); }

bool caregiverDependantQualifies(const _OneDependantInfoStru& d)
{
    const bool parent = d.relationship >= 2 && d.relationship <= 5;
    return d.age() >= 18 && (d.IsInfirmOrDisabled() || (parent && d.age() >= 65));
}

int checkDependantsQualify(std::list<CString>& messages, const int* indexes, int count,
                           const DependantInfoStruct* dependants,
                           bool (*qualifies)(const _OneDependantInfoStru&), const char* message)
{
    int added = 0;
    for (int i = 0; i < count; ++i) {
        if (indexes[i] <= 0)
            continue;
        const _OneDependantInfoStru* d = dependants ? dependants->dependant(indexes[i]) : nullptr;
        if (!d || !qualifies(*d)) {
            messages.push_back(CString(QString::asprintf(message, i + 1)));
            ++added;
        }
    }
    return added;
}

int checkNamedOnBoth(std::list<CString>& messages, const int* first, int firstCount, const int* second,
                     int secondCount, const char* message)
{
    for (int i = 0; i < firstCount; ++i)
        for (int j = 0; j < secondCount; ++j)
            if (first[i] > 0 && first[i] == second[j]) {
                messages.push_back(CString(message));
                return 1;
            }
    return 0;
}

void checkScheduleTwins(std::list<CString>& messages, int province, const TaxData_Sch2* sch2,
                        const CTaxData_Form* provincialSch2, bool hasSch11, bool hasProvincialSch11,
                        const char* provincialDisabilityField, const char* provincialPensionField)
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
    if (hasSch11 != hasProvincialSch11)
        messages.push_back(CString(
            "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time."));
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

CString format(const char* text, const QString& a) { return CString(QString::asprintf(text, qUtf8Printable(a))); }

CString format(const char* text, const QString& a, const QString& b)
{
    return CString(QString::asprintf(text, qUtf8Printable(a), qUtf8Printable(b)));
}

} // namespace ProvChecks
