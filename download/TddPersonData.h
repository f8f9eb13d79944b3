#pragma once
#include "TaxSlip.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

class XmlElement;

// A yearly amount the agency lists by year (a required repayment, a tuition
// carry-forward, a business investment loss).
struct YearAmount
{
    QString year;
    QString amount;
};

struct StructRRSPHistory
{
    QString taxYear, undeductedContributions, currentYearContributions, totalAvailableContributions,
        repaymentToHbpOrLlp, contributionsDeducted, totalUnclaimedContributions;
    // True when each of the six amounts reads as zero (empty or not a number counts as zero).
    bool isEmpty() const;
};

// A home buyers' or lifelong learning plan as the summary gives it.
struct RepaymentPlan
{
    QString updateDate, repayableBalance, requiredRepaymentRemaining, repaymentToDate;
    QVector<YearAmount> requiredRepayments;
    // The required repayment of that year (exact year text); 0 when absent.
    double requiredRepaymentForYear(const QString& year) const;
};

struct _SummaryStruct
{
    QString disabilityEligibilityCode, postalCodeOnFile, instalmentAmount, canadaTrainingCreditLimit,
        eiElectionForSelfEmployment;
    QStringList unfiledYears;
    QVector<StructRRSPHistory> rrspHistory;
    bool hasFhsaPlan = false;
    QStringList fhsaAmounts; // the seven FHSA amounts, in the order of kFhsaAmountElements
    bool uncashedCheque = false, gstHstReturnOutstanding = false, manageOnlineMail = false, returnedMail = false,
         foreignPropertyDeclared = false;
    QString electronicCorrespondence;
    RepaymentPlan homeBuyersPlan, lifelongLearningPlan;
    QString rrspUpdateDate, rrspDeductionLimit, rrspUnusedContributions;

    double getHBPRequiredRepaymentForYear(const QString& year) const
    {
        return homeBuyersPlan.requiredRepaymentForYear(year);
    }
    double getLLPRequiredRepaymentForYear(const QString& year) const
    {
        return lifelongLearningPlan.requiredRepaymentForYear(year);
    }
};

struct StructRefundSetOff
{
    QString programCode, programId, amount;
};

struct StructReassessment
{
    QString taxYear, date;
};

struct ClientInfo
{
    bool nonResidentSourceDeduction = false, bankrupt = false, canadaWorkersBenefit = false,
         refundExamination = false, onlineServiceRegistered = false, currentYearReturnFiled = false,
         emergencyBenefitDebtOwing = false;
    QString onlineServiceCode, emigrationDate, immigrationDate, disabilityEligibilityCode, refundSetoffCode;
    QVector<StructReassessment> reassessments;
    QVector<StructRefundSetOff> refundSetOffs;
    bool reassessmentInProgress = false;
    QStringList reassessmentYears, unfiledYears;
};

// The carry-over block: each record is the named children of one element, in
// the order of its list's field names (the year first).
struct StructCarryOver
{
    using Record = QStringList;
    QVector<Record> nonCapitalLosses, capitalGainLosses, capitalGainDeductions;
    QVector<YearAmount> federalTuition, provincialTuition, businessInvestmentLosses;

    double getFedTuitionForTaxYear(const QString& year) const;
    double getProvTuitionForTaxYear(const QString& year) const;
};

// Everything the tax-data delivery returns for one taxpayer in one download:
// summary, client information, carry-over amounts and information slips.
// Values stay the texts received; amounts become numbers where they are used.
class TDDTaxDataOnePerson
{
public:
    static constexpr int kMaxSlips = 2048;

    explicit TDDTaxDataOnePerson(int taxYear);
    TDDTaxDataOnePerson(const TDDTaxDataOnePerson&) = delete;
    TDDTaxDataOnePerson& operator=(const TDDTaxDataOnePerson&) = delete;

    // Fills the object from one EFileIndividualIncomeTaxDataItem element; 0, or
    // -1 (and nothing read) when the item names no taxpayer.
    int parseXMLData(const XmlElement& item);
    // Fills the slip list from the Slips element; the number of slips held.
    int parseXMLDataForSlips(const XmlElement& slips);

    int taxYear() const { return m_taxYear; }
    QString taxpayerIdentifier() const { return m_identifier; }
    const _SummaryStruct& summary() const { return m_summary; }
    const ClientInfo& client() const { return m_client; }
    const StructCarryOver& carryOver() const { return m_carryOver; }
    QString slipsRemark() const { return m_slipsRemark; }
    const std::vector<std::unique_ptr<TaxSlip>>& slips() const { return m_slips; }

    // The page the preparer reads: summary, client information, set-offs,
    // reassessments, carry-over amounts and slips, every agency value
    // escaped. The S.I.N. shows masked; updateTime is the storing time.
    void toHtml(QString& out, const QString& sin, const QString& updateTime) const;
    QString toHtml(const QString& sin, const QString& updateTime) const;

private:
    void readSummary(const XmlElement& summary);
    void readClient(const XmlElement& client);
    void readCarryOver(const XmlElement& carryOver);

    int m_taxYear;
    QString m_identifier;
    _SummaryStruct m_summary;
    ClientInfo m_client;
    StructCarryOver m_carryOver;
    QString m_slipsRemark;
    std::vector<std::unique_ptr<TaxSlip>> m_slips;
};
