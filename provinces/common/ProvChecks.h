#pragma once
#include "CString.h"
#include <list>

class CProvincialTaxManager;
class CTaxData_Form;
class CWSInfirmDepAmtData;
class DependantInfoStruct;
class TaxData_Sch11;
class TaxData_Sch2;

// The plumbing of a plug-in's return checks: what counts as zero, claims that
// must be made on a federal and a provincial line together, and schedules that
// must come in pairs. The province lists its checks as data and runs them here.
namespace ProvChecks {

// Amounts below this in size are zero.
constexpr double kMargin = 0.009;
inline bool isZero(double amount) { return amount < kMargin && amount > -kMargin; }
inline bool nonZero(double amount) { return !isZero(amount); }
// `a` exceeds `b` by the margin or more.
inline bool exceeds(double a, double b) { return a - b >= kMargin; }

// A federal line and a provincial line that must be claimed together.
struct PairedClaim
{
    const char* federalField;  // persistent name on the T1
    int provincialForm;        // the province's form type
    const char* provincialField;
    const char* message;
};

// The two claims every province pairs with the T1: the disability amount (line
// 31600 with the 428's line 58440) and the medical expenses (line 33099 with the
// 428's medical expenses line).
constexpr PairedClaim kDisabilityClaim = {
    "fld_316", 0, nullptr,
    "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 of Provincial Tax "
    "Form at the same time."};
constexpr PairedClaim kMedicalClaim = {
    "fld_33099", 0, nullptr,
    "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field 5868 of Provincial "
    "Tax Form at the same time."};

// Appends a claim's message when exactly one of its two lines is non-zero. A
// provincial form the return does not hold counts as zero.
void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, const CTaxData_Form* provincial,
                      const PairedClaim& claim);
// The same with the provincial line's amount as the plug-in reads it.
void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, double provincialAmount,
                      const PairedClaim& claim);

// Dependant indexes of a form's worksheets (0 none): appends the message once
// when a dependant is named twice; returns the number of messages appended.
int checkSameDependantTwice(std::list<CString>& messages, const int* indexes, int count, const char* message);

// The dependants a form 428 names on its infirm dependant (58200) and caregiver
// (58400) worksheets, `count` of each (0 none): each named twice in one list,
// each that does not qualify (infirm: 18 or older in the year and infirm;
// caregiver: 18 or older and infirm, or a parent or grandparent 65 or older;
// a number beyond the dependants held qualifies for neither, unless
// unheldPassedOver), and one named in both lists. Returns the number of
// messages appended.
int checkInfirmAndCaregiverDependants(std::list<CString>& messages, const DependantInfoStruct* dependants,
                                      const CWSInfirmDepAmtData* infirm, const CWSInfirmDepAmtData* caregiver,
                                      int count, bool unheldPassedOver = false);

// A province's own credit forms are for a person resident in it at the end of
// the year: appends the message naming the province (as "B.C.", "Manitoba")
// when the form's main tax province is another, and returns the number of
// messages appended.
int checkYearEndResidence(std::list<CString>& messages, const CTaxData_Form& form, int province, const char* name);

// The value of a form's amount by persistent name; 0 for a missing form or field.
double amountOf(const CTaxData_Form* form, const char* field);

// The federal and provincial Schedules 2 come in pairs: a message when one of
// them is missing, and, when both are there, when the pension (355) or
// disability (357) amount is claimed on one and not on the other (the
// provincial schedule's fields by persistent name).
void checkSchedule2Twins(std::list<CString>& messages, int province, const TaxData_Sch2* sch2,
                         const CTaxData_Form* provincialSch2, const char* provincialPensionField,
                         const char* provincialDisabilityField);
// The federal and provincial Schedules 11 come in pairs.
void checkSchedule11Twins(std::list<CString>& messages, bool hasSch11, bool hasProvincialSch11);

// The warnings before filing when a transfer of tuition is claimed on one of
// the federal (line 32700) and provincial (line 59200, fld_20) Schedules 11
// and not on the other; nothing unless both schedules are there.
void warnTuitionTransfers(std::list<CString>& warnings, const TaxData_Sch11* sch11,
                          const CTaxData_Form* provincialSch11);
// The same from the two transfers as the plug-in reads them.
void warnTuitionTransfers(std::list<CString>& warnings, double federalTransfer, double provincialTransfer);

// The tuition designated by the spouse on provincial Schedule 2 (line 59090)
// needs at least as large a transfer on the spouse's provincial Schedule 11
// (line 59200, code 5920; 0 where the spouse's manager does not answer). With
// onlyWhenAnswered such a spouse is not questioned: a province without a
// transfer line would make the check always fail.
void checkDesignatedTuition(std::list<CString>& messages, double designated, CProvincialTaxManager& partner,
                            bool onlyWhenAnswered = false);

// The warning of a provincial Schedule 2 whose spouse's adjusted taxable income
// (line 59120) is zero.
void warnZeroSpouseIncome(std::list<CString>& warnings, int province, double line59120);

// Adoption expenses of each child (codes 583301 to 583306) claimed in both
// spouses' returns together above the year's maximum per child.
void checkCoupleAdoption(std::list<CString>& messages, CProvincialTaxManager& own, CProvincialTaxManager& partner,
                         double maxPerChild);

// A message from a printf-style text.
CString format(const char* text, const QString& a);
CString format(const char* text, const QString& a, const QString& b);

} // namespace ProvChecks
