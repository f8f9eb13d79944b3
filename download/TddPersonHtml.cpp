// The page of one person's downloaded data.
#include "SinText.h"
#include "TddHtml.h"
#include "TddPersonData.h"

namespace {

using TddHtml::escaped;
using TddHtml::newLine;
using TddHtml::oneLineItem;

const QString kZero = QStringLiteral("0.0");

// For facts the page states either way; the flags shown as bullets are left out when false.
QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// "(2021) (2022) " and the like.
QString yearsInBrackets(const QStringList& years)
{
    QString text;
    for (const QString& year : years)
        text += QStringLiteral("(%1) ").arg(escaped(year));
    return text;
}

// labels: update time, balance, repaid to date, remaining, required repayment.
void repaymentPlan(QString& out, const RepaymentPlan& plan, const char* const labels[5], const QString& balanceHidden)
{
    // Only the spacing depends on the date: the amounts are handed on even when there is none.
    const bool dated = !plan.updateDate.isEmpty();
    if (dated)
        newLine(out);
    oneLineItem(out, plan.updateDate, QString::fromLatin1(labels[0]));
    oneLineItem(out, plan.repayableBalance, QString::fromLatin1(labels[1]), balanceHidden);
    // The labels run repaid, then remaining, the reverse of the struct's member order. Swapping
    // these two lines or their indexes would show one amount under the other's name.
    oneLineItem(out, plan.repaymentToDate, QString::fromLatin1(labels[2]), kZero);
    oneLineItem(out, plan.requiredRepaymentRemaining, QString::fromLatin1(labels[3]), kZero);
    // One line per year, such as "tax year: 2023, required amount: 500.00". The two-argument arg
    // fills both places in one pass, so a percent mark in the year text cannot be taken for a
    // placeholder.
    for (const YearAmount& r : plan.requiredRepayments)
        oneLineItem(out, QStringLiteral("tax year: %1, required amount: %2").arg(r.year, r.amount),
                    QString::fromLatin1(labels[4]));
    if (dated)
        newLine(out);
}

// How one carry-over list is shown. The heading holds %1 for the number of records, opening and
// closing must be a matching pair of tags, and the labels stand in the order of the record's
// fields. The three pointers own nothing, so they need texts that outlive the struct, as literals
// do.
struct CarryOverList
{
    const char* heading;
    const char* opening;
    const char* closing;
    QStringList labels;
};

void carryOverRecords(QString& out, const CarryOverList& list, const QVector<QStringList>& records)
{
    // An empty list leaves no trace on the page, not even its heading.
    if (records.isEmpty())
        return;
    newLine(out);
    out += QString::fromLatin1(list.heading).arg(records.size());
    out += QString::fromLatin1(list.opening);
    for (const QStringList& record : records) {
        // Stops at the shorter of the two, so neither index runs out of range: four labels with a
        // record of two texts give two lines.
        for (int i = 0; i < list.labels.size() && i < record.size(); ++i)
            oneLineItem(out, record[i], list.labels[i]);
        newLine(out);
    }
    out += QString::fromLatin1(list.closing);
}

// Gives the year and amount lists the shape carryOverRecords takes. The year must come first, as
// in the labels used with them.
QVector<QStringList> asRecords(const QVector<YearAmount>& amounts)
{
    QVector<QStringList> records;
    for (const YearAmount& a : amounts)
        records.append({a.year, a.amount});
    return records;
}

} // namespace

// Convenience form for callers that want the page as a value; the other overload does the work.
QString TDDTaxDataOnePerson::toHtml(const QString& sin, const QString& updateTime) const
{
    QString out;
    toHtml(out, sin, updateTime);
    return out;
}

void TDDTaxDataOnePerson::toHtml(QString& out, const QString& sin, const QString& updateTime) const
{
    const _SummaryStruct& s = m_summary;
    const ClientInfo& c = m_client;
    // Assigns where the later steps append, so whatever the caller had in out is dropped.
    out = QStringLiteral("<body>\n");
    // The number shown is the sin argument, not the identifier read from the reply, and it is
    // masked before it reaches the page.
    out += QStringLiteral("<h3>SIN: %1, update time: %2</h3>").arg(escaped(SinText::masked(sin)), escaped(updateTime));
    newLine(out);

    // Summary
    out += QStringLiteral("<h3>Summary</h3>");
    oneLineItem(out, s.disabilityEligibilityCode, QStringLiteral("Client may be able to claim disability tax credit"));
    oneLineItem(out, s.instalmentAmount, QStringLiteral("Instalment"), kZero);
    oneLineItem(out, s.canadaTrainingCreditLimit, QStringLiteral("Canada Training Credit Limit"));
    oneLineItem(out, s.eiElectionForSelfEmployment, QStringLiteral("EI Election on self-employment"));
    if (!s.unfiledYears.isEmpty()) {
        newLine(out);
        out += QStringLiteral("<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n<font>");
        // These years are joined straight onto the page, so each is escaped here; otherwise a < in
        // a value would be read as markup.
        for (const QString& year : s.unfiledYears)
            out += escaped(year) + QLatin1Char(' ');
        out += QStringLiteral("</font>");
        newLine(out);
    }
    // Tests the list, not the amounts in it, so the heading stands even when each record below is
    // passed over as empty.
    if (!s.rrspHistory.isEmpty()) {
        newLine(out);
        out += QStringLiteral("<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n");
        for (const StructRRSPHistory& h : s.rrspHistory) {
            // A record for 2019 whose six amounts all read as zero adds no lines, not even its tax
            // year.
            if (h.isEmpty())
                continue;
            oneLineItem(out, h.taxYear, QStringLiteral("Tax Year"));
            oneLineItem(out, h.undeductedContributions, QStringLiteral("Undeducted Contribution Amount"));
            oneLineItem(out, h.currentYearContributions, QStringLiteral("Current Year Contribution Amount"));
            oneLineItem(out, h.totalAvailableContributions, QStringLiteral("Total Contribution Amount"));
            oneLineItem(out, h.repaymentToHbpOrLlp, QStringLiteral("Repayment to HBP/LLP Amount"));
            oneLineItem(out, h.contributionsDeducted, QStringLiteral("Contribution Deducted Amount"));
            oneLineItem(out, h.totalUnclaimedContributions, QStringLiteral("Total Unclaimed Contribution Amount"));
            newLine(out);
        }
        newLine(out);
    }
    if (s.hasFhsaPlan) {
        // In the order of kFhsaAmountElements, since amount and label are matched by index alone.
        static const char* const labels[] = {
            "FHSA Variable B Prior Year Amount",   "FHSA Prior Year Transfer from RRSP Amount",
            "FHSA Prior Year Designated to RRSP/RRIF Amount", "FHSA Annual Limit Amount",
            "FHSA Prior Year Deduction Amount",    "FHSA Unused Contribution Amount",
            "FHSA Carry Forward Amount"};
        newLine(out);
        out += QStringLiteral("<h4>FHSA Plan:</h4>\n");
        // The 7 is the length of the label array and must change with it; the second test covers a
        // shorter list of amounts.
        for (int i = 0; i < 7 && i < s.fhsaAmounts.size(); ++i)
            oneLineItem(out, s.fhsaAmounts[i], QString::fromLatin1(labels[i]));
        newLine(out);
    }
    // Both arrays need five entries in the order repaymentPlan expects. Index 1 goes with the
    // repayable balance and index 3 with the required repayment still remaining, which the LLP
    // array words as "Remaining Balance".
    static const char* const hbp[] = {"HBP Update Time", "HBP Repayable Balance", "HBP Repayment up-to-date",
                                      "HBP Required Repayment Remaining", "HBP Required Repayment"};
    static const char* const llp[] = {"LLP Update Time", "LLP Outstanding Balance", "LLP Repayment up-to-date",
                                      "LLP Remaining Balance", "LLP Required Repayment"};
    // Apart from the labels, the two calls differ only in what is passed along with the balance:
    // an empty text for HBP, "0.0" for LLP.
    repaymentPlan(out, s.homeBuyersPlan, hbp, QString());
    repaymentPlan(out, s.lifelongLearningPlan, llp, kZero);
    // The spacing follows the date as in repaymentPlan, but with two breaks after the block. The
    // limit and unused amount are handed on with or without a date.
    const bool rrspDated = !s.rrspUpdateDate.isEmpty();
    if (rrspDated)
        newLine(out);
    oneLineItem(out, s.rrspUpdateDate, QStringLiteral("RRSP Update Time"));
    oneLineItem(out, s.rrspDeductionLimit, QStringLiteral("RRSP Deduction Limit"));
    oneLineItem(out, s.rrspUnusedContributions, QStringLiteral("RRSP Unused Amount"));
    if (rrspDated) {
        newLine(out);
        newLine(out);
    }

    // Summary indicators
    out += QStringLiteral("<ul>");
    // Adds a bullet only when set is true. The text goes in as it is, so a caller that puts an
    // agency value in it must escape that value first. The li needs no closing tag: in HTML the
    // next li or the end of the list closes it.
    const auto item = [&out](bool set, const QString& text) {
        if (!set)
            return;
        out += QStringLiteral("<li>- ") + text;
        newLine(out);
    };
    item(s.uncashedCheque, QStringLiteral("has uncashed cheque(s)"));
    item(s.gstHstReturnOutstanding,
         QStringLiteral("All future refunds will be held until all outstanding returns have been filed.This may "
                        "include, but is not limited to, any outstanding GST/HST returns. For information on how to "
                        "file your business GST/HST returns, visit "
                        "https://www.canada.ca/en/revenue-agency/services/tax/businesses/topics/gst-hst-businesses/"
                        "complete-file-return.html."));
    item(s.manageOnlineMail, QStringLiteral("Manage Online Mail Elected"));
    item(s.returnedMail, QStringLiteral("Return Mail Elected"));
    item(s.foreignPropertyDeclared, QStringLiteral("Foreign Property Declared"));
    // Depends on there being a text, not on what it says, so a value such as "N" is shown too.
    item(!s.electronicCorrespondence.isEmpty(),
         QStringLiteral("Electronic Correspondence Preference Indicator = ") + escaped(s.electronicCorrespondence));
    out += QStringLiteral("</ul>");
    newLine(out);

    // Client information
    out += QStringLiteral("<h3>Client Information</h3><br><h4>");
    if (c.nonResidentSourceDeduction)
        out += QStringLiteral("- Part XIII Non-Resident account is linked to this client.<br>");
    if (c.bankrupt)
        out += QStringLiteral("- Maybe bankrupt.<br>");
    if (c.currentYearReturnFiled)
        out += QStringLiteral("- Current year return filed.<br>");
    if (c.onlineServiceRegistered)
        out += QStringLiteral("- Client has full My Account access.<br>");
    // Separate from the flag above: the full-access line and the level can both appear, or either
    // alone.
    if (!c.onlineServiceCode.isEmpty())
        out += QStringLiteral("- My Account access level = ") + escaped(c.onlineServiceCode) + QStringLiteral("<br>");
    if (c.emergencyBenefitDebtOwing)
        out += QStringLiteral("- Client has Canada Emergency Benefits (CEB) debt owing.<br>");
    // This line and the next are always written, with "No" for a false flag, unlike the flags
    // above them.
    out += QStringLiteral("- Receive WITB benefit: %1<br>").arg(yesNo(c.canadaWorkersBenefit));
    out += QStringLiteral("- CRA may review tax return: %1<br>").arg(yesNo(c.refundExamination));
    oneLineItem(out, c.emigrationDate, QStringLiteral("Emigrate date"));
    oneLineItem(out, c.immigrationDate, QStringLiteral("Immigrate date"));
    oneLineItem(out, c.disabilityEligibilityCode, QStringLiteral("Disability Eligible code"));
    newLine(out);
    out += QStringLiteral("</h4>");

    // Refund set-off
    if (!c.refundSetOffs.isEmpty() || !c.refundSetoffCode.isEmpty())
        out += QStringLiteral("<b>Client may have an outstanding debt with another federal, provincial,             "
                              "or territorial government program. For more information about this debt, see Refund "
                              "set-off</b><br>\n");
    // This code belongs to the client as a whole; each set-off below has a program code of its
    // own. Either one is enough to bring up the debt notice above.
    oneLineItem(out, c.refundSetoffCode, QStringLiteral("Refund Set-off"));
    if (!c.refundSetOffs.isEmpty()) {
        // Counts the entries kept when parsing, so a reply with 45 set-offs shows 40 here.
        out += QStringLiteral("<h3>Total records: %1 - Refund Set-off Codes</h3><br>\n").arg(c.refundSetOffs.size());
        for (const StructRefundSetOff& r : c.refundSetOffs) {
            // Only the program id line is dropped when empty; code and amount are written for each
            // entry, even when blank.
            if (!r.programId.isEmpty())
                out += QStringLiteral("Refund Setoff Program :(%1)<br>").arg(escaped(r.programId));
            out += QStringLiteral("Code:(%1)  Amount:($%2)<br><br>").arg(escaped(r.programCode), escaped(r.amount));
        }
        newLine(out);
    }

    // Reassessments and unfiled returns
    newLine(out);
    out += QStringLiteral("<h3>Re-Assessment</h3>\n");
    // yesNo turns the flag into a text either way, so a false flag is handed on as "No".
    oneLineItem(out, yesNo(c.reassessmentInProgress), QStringLiteral("Re-assessment in progress"));
    // These are bare years from the in-progress element; the list after it holds a year and a date
    // for each reassessment.
    if (!c.reassessmentYears.isEmpty()) {
        out += QStringLiteral("Total records: %1 - Re-Assessment In Progress<br>\n").arg(c.reassessmentYears.size());
        out += QStringLiteral("<h4>Tax Year: ") + yearsInBrackets(c.reassessmentYears) + QStringLiteral("</h4>");
        newLine(out);
    }
    if (!c.reassessments.isEmpty()) {
        newLine(out);
        out += QStringLiteral("Total records: %1 - Re-Assessment<br>\n").arg(c.reassessments.size());
        for (const StructReassessment& r : c.reassessments) {
            oneLineItem(out, r.taxYear, QStringLiteral("Tax Year"));
            oneLineItem(out, r.date, QStringLiteral("ReAssessment Date"));
            newLine(out);
        }
        out += QStringLiteral("<br>");
    }
    // The client block's own list, apart from the summary's unfiled years shown earlier, so a year
    // named in both appears twice on the page.
    if (!c.unfiledYears.isEmpty()) {
        newLine(out);
        out += QStringLiteral("<h3>Total records: %1 - Unfiled Returns</h3><br>\n").arg(c.unfiledYears.size());
        out += QStringLiteral("<h4>Tax Year: ") + yearsInBrackets(c.unfiledYears) + QStringLiteral("</h4>");
        newLine(out);
    }

    // Carry-over amounts
    newLine(out);
    out += QStringLiteral("<h3>CarryOver Amounts</h3><br>");
    const StructCarryOver& co = m_carryOver;
    // Shared by the federal and provincial lists, whose records have the same two fields.
    const QStringList tuitionLabels{QStringLiteral("Tax Year"), QStringLiteral("Carryforward Available Amount")};
    // The calls below pick entries by index, so a new list belongs at the end, or the indexes must
    // be changed too. The labels in each entry follow the field order in readCarryOver or, for the
    // last three, the year and amount order of asRecords.
    const CarryOverList lists[] = {
        {"<h4>Total records: %1 - Non-Capital Loss</h4>\n", "<p>", "</p>",
         {"Tax Year", "Current Year Non-Capital Loss Amount", "Prior Year Non-Capital Loss Amount",
          "Subsequent Year Non-Capital Loss Amount"}},
        {"<h4>Total records: %1 - Capital Gain Loss</h4>\n", "<p>", "</p>",
         {"Tax Year", " Inclusion Rate %", " Taxable Capital Gain Amount (12700)", "Unapplied Net Loss Amount",
          "Prior Year Net Loss Amount", "Subsequent Year Net Loss Amount"}},
        {"<h4>Total records: %1 - Capital Gain Deduction</h4>\n", "<p>", "</p>",
         {"Tax Year", "Capital Gain Deduction (25400)", "Net Capital Gain Loss (10700)",
          "Net Farm Property Disposition", "Net Small Business Share Disposition (10699)"}},
        {"<h4>Total records: %1 - Federal Tuition Education Textbook Amounts</h4>\n", "<font>", "</font>",
         tuitionLabels},
        {"<h4>Total records: %1 - Provincial Tuition Education Textbook Amounts</h4>\n", "<font color=\"#000000\">",
         "</font>", tuitionLabels},
        {"<h4>Total records: %1 - Business Investment Loss Amounts</h4>\n", "<font color=\"#000000\">", "</font>",
         {"Tax Year", "Loss Amount"}},
    };
    carryOverRecords(out, lists[0], co.nonCapitalLosses);
    carryOverRecords(out, lists[1], co.capitalGainLosses);
    carryOverRecords(out, lists[2], co.capitalGainDeductions);
    // These three lists hold YearAmount entries, so they are turned into records first; those
    // above already are.
    carryOverRecords(out, lists[3], asRecords(co.federalTuition));
    carryOverRecords(out, lists[4], asRecords(co.provincialTuition));
    carryOverRecords(out, lists[5], asRecords(co.businessInvestmentLosses));
    out += QStringLiteral("<br>");
    newLine(out);

    // Slips
    if (!m_slips.empty()) {
        out += QStringLiteral("<h3>Tax Slips, number of slips = %1</h3><br>\n").arg(m_slips.size());
        // Raised before use, so the first slip is number 1. Elements that gave no slip when
        // parsing leave no gap in the numbering.
        int number = 0;
        for (const auto& slip : m_slips) {
            // The three calls write to the same text one after another, so their order is the
            // order of the slip's parts on the page.
            slip->toHtmlBasic(out, ++number);
            slip->toHtml(out);
            slip->toHtmlDefault(out);
            newLine(out);
        }
    }
    // Outside the test for slips, because the remark is read even when no slip is held and is then
    // the only thing shown about them.
    if (!m_slipsRemark.isEmpty())
        out += QStringLiteral("<h3>Tax Slips, remarked as %1</h3><br>\n").arg(escaped(m_slipsRemark));
    out += QStringLiteral("</body>\n");
}
