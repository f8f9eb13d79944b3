// How a downloaded slip shows on the person's page.
#include "TaxSlip.h"
#include "TddHtml.h"
#include <vector>

namespace {

struct OwnLine
{
    const char* member; // a named value of the kind, or "issuerName"
    const char* label;
    const char* hidden; // a value for which no line is written
};

struct SlipPage
{
    const char* element;
    const char* name;
    bool inHeading4; // the own lines stand between <h4> and </h4>
    std::vector<OwnLine> lines;
};

std::vector<OwnLine> payerLine(const char* label)
{
    return {{"payerName", label, ""}};
}

const std::vector<SlipPage>& pages()
{
    static const std::vector<SlipPage> all = {
        {"T4Slip", "T4", false,
         {{"employerName", "Employer", ""},
          {"provinceCode", "Box 10 - Province", ""},
          {"cppQppExemptCode", "Box 28 - CPP/QPP exempt", "0"},
          {"eiExemptCode", "Box 28 - EI exempt", "0"},
          {"ppipExemptCode", "Box 28 - PPIP exempt", "0"}}},
        {"T4ASlip", "T4A", true, payerLine("Payer")},
        {"T4ESlip", "T4E", false, {}},
        {"RC62Slip", "RC62", false, {}},
        {"T5Slip", "T5", true, payerLine("Payer:")},
        {"T3Slip", "T3", true, {{"trustName", "Trust Name", ""}}},
        {"T4AOASSlip", "T4A(OAS)", false, {}},
        {"T4RSPSlip", "T4RSP", true, payerLine("Payer:")},
        {"T4APSlip", "T4A(P)", true,
         {{"box13", "Box 13 - Effective Date", ""},
          {"box14", "Box 14 - Retirement Benefit Amount", ""},
          {"box15", "Box 15 - Survivor Benefit Amount", ""},
          {"box16", "Box 16 - Disability Benefit Amount", ""},
          {"box17", "Box 17 - Child Benefit Amount", ""},
          {"box18", "Box 18 - Death Benefit Amount", ""},
          {"box19", "Box 19 - Post-retirement Benefit Amount", ""},
          {"box20", "Box 20 - Taxable Benefit Amount", ""},
          {"box21", "Box 21 - Number of Disability Month", ""},
          {"box22", "Box 22 - Income Tax Deducted", ""},
          {"box23", "Box 23 - Number of Retirement Month", ""}}},
        {"T2202Slip", "T2202", true, {}},
        {"T5007Slip", "T5007", true,
         {{"payerName", "Payer", ""},
          {"box10", "Box 10 - Worker Compensation Benefit Amount", ""},
          {"box11", "Box 11 - Social Assistance Payments of Provincial or Territorial Supplements", ""}}},
        {"T5008Slip", "T5008", true,
         {{"issuerName", "Issuer Name", ""},
          {"box11", "Box 11 - Recipient Type", ""},
          {"box13", "Box 13 - Currency Code", ""},
          {"box15", "Box 15 - Type code of securities", ""},
          {"box16", "Box 16 - Quantity of securities", ""},
          {"box17", "Box 17 - Identification of securities", ""},
          {"box18", "Box 18 - CUSIP/ISIN number", ""},
          {"box19", "Box 19 - Security Face Value Amount", ""},
          {"box20", "Box 20 - Security Book Value Amount", ""},
          {"box21", "Box 21 - Security Settlement Amount", ""},
          {"box22", "Box 22 - Type code of securities received on settlement", ""},
          {"box23", "Box 23 - Quantify of securities received on settlement", ""}}},
        {"T5013Slip", "T5013", true, payerLine("Payer")},
        {"T4RIFSlip", "T4RIF", true, payerLine("Payer")},
        {"RC210Slip", "RC210", false, {}},
        {"RRSPContributionReceiptSlip", "RRSP Contribution Receipt", true,
         {{"receiptIssuerName", "Issuer Name", ""},
          {"rrspNumber", "RRSP Number", ""},
          {"rrspContractNumber", "RRSP Contract Number", ""},
          {"spouseContributionIndicator", "Spouse RRSP Contribution Indicator", "0"},
          {"priorYearContributionAmount", "Prior Year RRSP Contribution Amount", ""},
          {"currentYearContributionAmount", "Current Year RRSP Contribution Amount", ""}}},
        {"ManitobaRentAssistSlip", "Manitoba Rent Assist", true,
         {{"payerName", "Payer Name", ""}, {"shelterBenefitAmount", "Allowance Amount", ""}}},
        {"PRPPSlip", "PRPP", true,
         {{"contractNumber", "Contract Number", ""},
          {"employeeCurrentYearAmount", "Employee Contributed Current year", ""},
          {"employeeCurrentYearExemptAmount", "Employee contributed amount from exempt income current year", ""},
          {"employeePriorYearAmount", "Employee Contributed Prior year", ""},
          {"employeePriorYearExemptAmount", "Employee contributed amount from exempt income prior year", ""},
          {"employerAmount", "PRPP employer contributions", ""}}},
        {"T1204Slip", "T1204", true,
         {{"payerName", "Payer Name", ""},
          {"box82", "Contract Service Payment", ""},
          {"box84", "Service and Goods Payment", ""}}},
        {"T4FHSASlip", "T4FHSA", true, payerLine("Name")},
    };
    return all;
}

const SlipPage* pageOf(const SlipKind& kind)
{
    for (const SlipPage& page : pages())
        if (qstrcmp(page.element, kind.element) == 0)
            return &page;
    return nullptr;
}

// A T2202 shows its school, its labelled boxes and each tuition session.
void t2202Lines(const TaxSlip& slip, QString& out)
{
    using TddHtml::oneLineItem;
    oneLineItem(out, slip.issuerName(), QStringLiteral("School Name"));
    static const std::pair<const char*, const char*> boxes[] = {
        {"11", "Box 11 - School Type"},
        {"12", "Box 12 - Flying School or club"},
        {"13", "Box 13 - Name of Program or Course"},
        {"14", "Box 14 - Student Number"},
        {"15", "Box 15 - Filer Account Number"},
        {"24", "Box 24 - Total number of months part-time"},
        {"25", "Box 25 - Total number of months full-time"},
        {"26", "Box 26 - Total eligible tuition fee"},
    };
    for (const auto& [box, label] : boxes)
        oneLineItem(out, slip.boxText(QString::fromLatin1(box)), QString::fromLatin1(label));
    int number = 0;
    for (const TuitionSession& s : slip.sessions()) {
        TddHtml::newLine(out);
        out += QStringLiteral("Session: %1<br>\n").arg(++number);
        oneLineItem(out, s.fromPeriod, QStringLiteral("Box 19 - From (YYYY-MM)"));
        oneLineItem(out, s.toPeriod, QStringLiteral("Box 20 - To (YYYY-MM)"));
        oneLineItem(out, s.partTimeMonths, QStringLiteral("Box 21 - Number of months part-time"), QStringLiteral("0"));
        oneLineItem(out, s.fullTimeMonths, QStringLiteral("Box 22 - Number of months full-time"), QStringLiteral("0"));
        oneLineItem(out, s.eligibleFees, QStringLiteral("Box 23 - Eligible tuition fee"));
    }
}

} // namespace

QString TaxSlip::displayName() const
{
    const SlipPage* page = pageOf(*m_kind);
    return page ? QString::fromLatin1(page->name) : QString::fromLatin1(m_kind->element);
}

void TaxSlip::toHtmlBasic(QString& out, int number) const
{
    out += QStringLiteral("<b><font color='red'>%1 - %2</font></b><br>")
               .arg(number)
               .arg(TddHtml::escaped(displayName()));
    TddHtml::oneLineItem(out, m_taxYear, QStringLiteral("Tax Year"));
    TddHtml::oneLineItem(out, m_versionDescription, QStringLiteral("Version"));
}

void TaxSlip::toHtml(QString& out) const
{
    const SlipPage* page = pageOf(*m_kind);
    if (!page || (page->lines.empty() && !m_kind->hasTuitionSessions))
        return;
    if (page->inHeading4)
        out += QStringLiteral("<h4>");
    if (m_kind->hasTuitionSessions)
        t2202Lines(*this, out);
    for (const OwnLine& line : page->lines) {
        const QString value =
            qstrcmp(line.member, "issuerName") == 0 ? m_issuerName : member(QString::fromLatin1(line.member));
        TddHtml::oneLineItem(out, value, QString::fromLatin1(line.label), QString::fromLatin1(line.hidden));
    }
    if (page->inHeading4)
        out += QStringLiteral("</h4>");
}

int TaxSlip::toHtmlDefault(QString& out) const
{
    const QMap<QString, QString> labels = boxLabels();
    for (auto it = m_boxValues.cbegin(); it != m_boxValues.cend(); ++it)
        if (labels.contains(it.key()))
            toHtmlOneLineByKey(out, it.key(), labels.value(it.key()), QString());
    return m_boxValues.size();
}

bool TaxSlip::toHtmlOneLineByKey(QString& out, const QString& box, const QString& label, const QString& hidden) const
{
    return TddHtml::oneLineItem(out, boxText(box), label, hidden);
}
