/*
 * Turns the reply element of one taxpayer into plain structs of text that the page code later
 * reads. parseXMLData takes the identifier first, then hands the Summary, Client, CarryOver and
 * Slips children to the reader of each block. Repeated entries go through eachFrom, which limits
 * how many are kept. Amounts stay text here; only isEmpty and the lookups by year turn them into
 * numbers, through myStringToDouble. Several lists are appended to without being cleared, so each
 * item needs a fresh object.
 */
#include "TddPersonData.h"
#include "Money.h"
#include "ReplyXml.h"
#include <functional>

namespace {

// How many entries each list keeps; what the agency sends beyond is ignored.
constexpr int kMaxSummaryYears = 100;
constexpr int kMaxRrspHistory = 100;
constexpr int kMaxRepayments = 10;
constexpr int kMaxReassessments = 20;
constexpr int kMaxSetOffs = 40;
constexpr int kMaxClientYears = 20;
// Applies to each of the three loss and deduction lists on its own, so up to 300 such records can
// be held in all.
constexpr int kMaxLossRecords = 100;
constexpr int kMaxTuitionYears = 20;
constexpr int kMaxBusinessLosses = 20;

// toHtml pairs these with its own labels by index, so an element added, dropped or moved here
// needs the same change in that label array.
const char* const kFhsaAmountElements[] = {
    "FHSAVariableBAmountPriorYearAmount", "FHSATotalTransfersFromRRSPPriorYearAmount",
    "FHSATotalDesignatedTransfersToRRSPOrRRIFPriorYearAmount", "FHSAAnnualLimitPriorYearAmount",
    "FHSADeductionPriorYearAmount", "FHSAUnusedContributionsAmount", "FHSACarryforwardAmount"};

// Walks from the first child named first (any child when first is null) of
// parent through its following sibling elements, whatever their names, while
// fewer than limit have been taken.
void eachFrom(const XmlElement* parent, const char* first, int limit,
              const std::function<void(const XmlElement&)>& take)
{
    // Callers pass the result of child() straight in, so a list that is absent from the reply
    // simply gives no entries.
    if (!parent)
        return;
    bool started = false;
    int taken = 0;
    for (const auto& c : parent->children) {
        // Once set, this stays set. With children A, B, C and first naming B, A is skipped and
        // both B and C are taken; with first null the walk starts at A.
        started = started || !first || c->localName == QLatin1String(first);
        if (!started)
            continue;
        // Tested before taking, so exactly limit entries get through, and a limit of 0 would take
        // none.
        if (taken == limit)
            return;
        take(*c);
        ++taken;
    }
}

// Gathers the text of the listed elements themselves, for lists whose entries are bare years.
QStringList ownTexts(const XmlElement* parent, const char* first, int limit)
{
    QStringList texts;
    eachFrom(parent, first, limit, [&](const XmlElement& e) { texts.append(e.text); });
    return texts;
}

// Appends one text for each name, in the order given, so the result is as long as names. Callers
// rely on that: they index it or pair it with labels by position.
QStringList childTexts(const XmlElement& e, std::initializer_list<const char*> names)
{
    QStringList texts;
    for (const char* name : names)
        texts.append(e.childText(name));
    return texts;
}

// Reads a flag after trimming: "1", or "true", "y" and "yes" in any letter case, give true. Every
// other text, such as "0", "N" or an empty one, gives false.
bool indicator(const XmlElement& parent, const char* name)
{
    const QString v = parent.childText(name).trimmed();
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1")
           || v.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0
           || v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// For lists that carry the year as an attribute and the amount as the element's own text;
// tuitionYears handles those that hold both as child elements.
QVector<YearAmount> yearAmounts(const XmlElement* parent, const char* first, int limit)
{
    QVector<YearAmount> list;
    eachFrom(parent, first, limit, [&](const XmlElement& e) { list.append({e.attribute("year"), e.text}); });
    return list;
}

QVector<YearAmount> tuitionYears(const XmlElement* parent)
{
    QVector<YearAmount> list;
    // The null name makes every child an entry, whatever it is called, up to the limit.
    eachFrom(parent, nullptr, kMaxTuitionYears, [&](const XmlElement& e) {
        list.append({e.childText("TaxYear"), e.childText("CarryForwardAvailableAmount")});
    });
    return list;
}

// Compares the year as text, so "2023 " does not match "2023". When a year is listed twice the
// first entry wins, and a result of 0 may mean either a zero amount or no entry.
double firstOfYear(const QVector<YearAmount>& list, const QString& year)
{
    for (const YearAmount& y : list)
        if (y.year == year)
            return myStringToDouble(y.amount);
    return 0.0;
}

// Reads either plan, whose element names differ only in their prefix: with "HomeBuyerPlan" the
// balance comes from HomeBuyerPlanRepayableBalanceAmount. An absent plan gives empty texts and no
// yearly repayments.
RepaymentPlan repaymentPlan(const XmlElement* plan, const char* prefix)
{
    RepaymentPlan p;
    if (!plan)
        return p;
    const QByteArray pre(prefix);
    p.updateDate = plan->childText("updateDate");
    // The joined name is a temporary that lives until the end of this statement, so the pointer
    // holds for the length of the call. Keeping it in a variable for later use would leave it
    // dangling.
    p.repayableBalance = plan->childText((pre + "RepayableBalanceAmount").constData());
    p.requiredRepaymentRemaining = plan->childText((pre + "RequiredRepaymentRemainingAmount").constData());
    p.repaymentToDate = plan->childText((pre + "RepaymentToDateAmount").constData());
    // The container's name carries the prefix, but the RequiredRepayment entries inside it do not.
    p.requiredRepayments = yearAmounts(plan->child(QString::fromLatin1(pre + "RequiredRepaymentAmount")),
                                       "RequiredRepayment", kMaxRepayments);
    return p;
}

} // namespace

bool StructRRSPHistory::isEmpty() const
{
    // Loops over addresses, so no text is copied. The tax year is not among them: a record that
    // has a year but no amounts counts as empty, and toHtml leaves it out.
    for (const QString* amount : {&undeductedContributions, &currentYearContributions, &totalAvailableContributions,
                                  &repaymentToHbpOrLlp, &contributionsDeducted, &totalUnclaimedContributions})
        if (myStringToDouble(*amount) != 0.0)
            return false;
    return true;
}

double RepaymentPlan::requiredRepaymentForYear(const QString& year) const
{
    return firstOfYear(requiredRepayments, year);
}

double StructCarryOver::getFedTuitionForTaxYear(const QString& year) const
{
    return firstOfYear(federalTuition, year);
}

double StructCarryOver::getProvTuitionForTaxYear(const QString& year) const
{
    return firstOfYear(provincialTuition, year);
}

// The year comes from the caller; parsing neither reads it from the item nor checks it against the
// years found there.
TDDTaxDataOnePerson::TDDTaxDataOnePerson(int taxYear) : m_taxYear(taxYear) {}

int TDDTaxDataOnePerson::parseXMLData(const XmlElement& item)
{
    const XmlElement* id = item.child(QStringLiteral("IndividualTaxpayerIdentifier"));
    if (!id)
        return -1;
    // Only a missing element is refused above; one that is present but empty is accepted.
    m_identifier = id->text;
    // Each block is optional: when one is absent its struct keeps its defaults and the result is
    // still 0.
    if (const XmlElement* summary = item.child(QStringLiteral("Summary")))
        readSummary(*summary);
    if (const XmlElement* client = item.child(QStringLiteral("Client")))
        readClient(*client);
    if (const XmlElement* carryOver = item.child(QStringLiteral("CarryOver")))
        readCarryOver(*carryOver);
    if (const XmlElement* slips = item.child(QStringLiteral("Slips")))
        parseXMLDataForSlips(*slips);
    return 0;
}

void TDDTaxDataOnePerson::readSummary(const XmlElement& s)
{
    _SummaryStruct& m = m_summary;
    if (const XmlElement* d = s.child(QStringLiteral("DisabilityEligibilities")))
        m.disabilityEligibilityCode = d->childText("DisabilityAmountEligibilityCode");
    m.postalCodeOnFile = s.childText("PostalCodeOnFile");
    m.instalmentAmount = s.childText("InstalmentAmount");
    m.canadaTrainingCreditLimit = s.childText("CanadaTrainingCreditLimitAmount");
    m.eiElectionForSelfEmployment = s.childText("EmploymentInsuranceElectionForSelfEmploymentIndicator");
    m.unfiledYears = ownTexts(s.child(QStringLiteral("UnfiledReturn")), "TaxYear", kMaxSummaryYears);
    eachFrom(s.child(QStringLiteral("RRSPContributionHistory")), "RRSPContribution", kMaxRrspHistory,
             [&](const XmlElement& e) {
                 // The names follow the member order of StructRRSPHistory, because the record
                 // below is filled by position. Swapping two would put an amount in the wrong
                 // field with no error.
                 const QStringList t = childTexts(
                     e, {"TaxYear", "UndeductedContributionsAmount", "CurrentYearContributionsAmount",
                         "TotalAvailableContributionsAmount", "RepaymentToHBPorLLPAmount",
                         "ContributionsDeductedAmount", "TotalUnclaimedRRSPContributionsAmount"});
                 m.rrspHistory.append({t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
             });
    // The flag tells a plan without amounts from no plan at all. When it is set, fhsaAmounts gets
    // one text for each of the seven names.
    if (const XmlElement* fhsa = s.child(QStringLiteral("FHSAPlan"))) {
        m.hasFhsaPlan = true;
        for (const char* name : kFhsaAmountElements)
            m.fhsaAmounts.append(fhsa->childText(name));
    }
    m.uncashedCheque = indicator(s, "UncashedChequeIndicator");
    m.gstHstReturnOutstanding = indicator(s, "GSTHSTReturnIndicator");
    m.manageOnlineMail = indicator(s, "ManageOnlineMailIndicator");
    m.returnedMail = indicator(s, "ReturnedMailIndicator");
    m.foreignPropertyDeclared = indicator(s, "ForeignPropertyDeclaredIndicator");
    // Kept as text, not read through indicator, because the page prints the value as received.
    m.electronicCorrespondence = s.childText("ElectronicCorrespondenceIndicator");
    m.homeBuyersPlan = repaymentPlan(s.child(QStringLiteral("HomeBuyerPlan")), "HomeBuyerPlan");
    m.lifelongLearningPlan = repaymentPlan(s.child(QStringLiteral("LifeLongLearningPlan")), "LifeLongLearningPlan");
    if (const XmlElement* rrsp = s.child(QStringLiteral("RegisteredRetirementSavingsPlan"))) {
        // Here the update date is an attribute, while the two repayment plans hold theirs in a
        // child element.
        m.rrspUpdateDate = rrsp->attribute("updateDate");
        m.rrspDeductionLimit = rrsp->childText("DeductionLimitAmount");
        m.rrspUnusedContributions = rrsp->childText("UnusedContributionAmount");
    }
}

void TDDTaxDataOnePerson::readClient(const XmlElement& c)
{
    ClientInfo& m = m_client;
    m.nonResidentSourceDeduction = indicator(c, "NonResidentSourceDeductionIndicator");
    m.bankrupt = indicator(c, "BankruptIndicator");
    m.canadaWorkersBenefit = indicator(c, "CanadaWorkersBenefitIndicator");
    m.refundExamination = indicator(c, "RefundExaminationIndicator");
    m.onlineServiceRegistered = indicator(c, "CRAOnlineServiceRegistrationIndicator");
    m.currentYearReturnFiled = indicator(c, "CurrentYearReturnIndicator");
    m.emergencyBenefitDebtOwing = indicator(c, "CEBDebtOwingIndicator");
    m.onlineServiceCode = c.childText("CRAOnlineServiceRegistrationCode");
    m.emigrationDate = c.childText("EmigrationDate");
    m.immigrationDate = c.childText("ImmigrationDate");
    if (const XmlElement* d = c.child(QStringLiteral("DisabilityEligibilities")))
        m.disabilityEligibilityCode = d->childText("DisabilityAmountEligibilityCode");
    eachFrom(c.child(QStringLiteral("Reassessments")), nullptr, kMaxReassessments, [&](const XmlElement& e) {
        m.reassessments.append({e.childText("TaxYear"), e.childText("ReassessmentDate")});
    });
    m.refundSetoffCode = c.childText("RefundSetoffCode");
    // Starts at the first RefundSetoff, so other elements ahead of it are not taken as set-offs;
    // the reassessments above take every child instead.
    eachFrom(c.child(QStringLiteral("RefundSetOffs")), "RefundSetoff", kMaxSetOffs, [&](const XmlElement& e) {
        m.refundSetOffs.append({e.childText("RefundSetoffProgramCode"), e.childText("RefundSetoffProgramID"),
                                e.childText("RefundSetoffProgramAmount")});
    });
    // The flag and the years share this parent. When it is absent the flag stays false and the
    // list comes out empty; when present, an indicator placed ahead of the first
    // ReassessmentTaxYear is not mistaken for a year.
    const XmlElement* inProgress = c.child(QStringLiteral("ReassessmentInProgress"));
    if (inProgress)
        m.reassessmentInProgress = indicator(*inProgress, "ReassessmentInProgressIndicator");
    m.reassessmentYears = ownTexts(inProgress, "ReassessmentTaxYear", kMaxClientYears);
    m.unfiledYears = ownTexts(c.child(QStringLiteral("UnfiledReturn")), "TaxYear", kMaxClientYears);
}

void TDDTaxDataOnePerson::readCarryOver(const XmlElement& c)
{
    StructCarryOver& m = m_carryOver;
    // Makes one record of each child of the named list, with one text per field. The field order
    // must match the labels in toHtml, which pairs them by position and leaves out a field that
    // has no label.
    auto records = [&](const char* list, std::initializer_list<const char*> fields) {
        QVector<StructCarryOver::Record> out;
        eachFrom(c.child(QString::fromLatin1(list)), nullptr, kMaxLossRecords,
                 [&](const XmlElement& e) { out.append(childTexts(e, fields)); });
        return out;
    };
    m.nonCapitalLosses = records("NonCapitalLosses", {"TaxYear", "CurrentYearNonCapitalLossAmount",
                                                      "PriorYearNonCapitalLossAmount",
                                                      "SubsequentYearNonCapitalLossAmount"});
    m.capitalGainLosses = records("CapitalGainLosses",
                                  {"TaxYear", "InclusionRate", "TaxableCapitalGainAmount", "UnappliedNetLossAmount",
                                   "PriorYearNetLossAmount", "SubsequentYearNetLossAmount"});
    m.capitalGainDeductions = records("CapitalGainDeductions",
                                      {"TaxYear", "CapitalGainDeductionAmount", "NetCapitalGainLossAmount",
                                       "NetFarmPropertyDispositionAmount", "NetSmallBusinessShareDispositionAmount"});
    m.federalTuition = tuitionYears(c.child(QStringLiteral("FederalTuitionEducationTextBookAmounts")));
    m.provincialTuition = tuitionYears(c.child(QStringLiteral("ProvincialTuitionEducationTextBookAmounts")));
    m.businessInvestmentLosses = yearAmounts(c.child(QStringLiteral("BusinessInvestmentLossAmounts")),
                                             "BusinessInvestmentLossAmount", kMaxBusinessLosses);
}

int TDDTaxDataOnePerson::parseXMLDataForSlips(const XmlElement& slips)
{
    if (slips.hasAttribute("remark"))
        m_slipsRemark = slips.attribute("remark");
    for (const auto& c : slips.children) {
        // Counts the slips held, not the elements seen, so elements that give no slip do not use
        // up the limit.
        if (static_cast<int>(m_slips.size()) == kMaxSlips)
            break;
        // A null result means the element is passed over without an error. The move hands
        // ownership of the slip to m_slips.
        if (auto slip = TaxSlip::fromElement(*c))
            m_slips.push_back(std::move(slip));
    }
    return static_cast<int>(m_slips.size());
}
