#include "TaxSlip.h"
#include "Money.h"
#include "ReplyXml.h"

namespace {

using Rules = QVector<SlipMemberRule>;

Rules payerNamed() { return {{"payerName", nullptr, "PayerName", true}}; }

// Members named after the boxes they hold ("box13" from box 13).
Rules boxMembers(std::initializer_list<const char*> boxes)
{
    Rules rules;
    for (const char* box : boxes)
        rules.append({QByteArray("box") + box, box});
    return rules;
}

QVector<SlipKind> makeKinds()
{
    using namespace SlipBoxTables;
    const BoxTable none;
    return {
        {"T4Slip", 1, T4,
         {{"employerName", nullptr, "EmployerName", true},
          {"provinceCode", "10"},
          {"cppQppExemptCode", "28", "CPPQPPExemptCode"},
          {"eiExemptCode", "28", "EmploymentInsurancePremiumExemptCode"},
          {"ppipExemptCode", "28", "ProvincialParentalInsurancePlanExemptCode"}}},
        {"T4ASlip", 2, T4A, payerNamed()},
        {"T4ESlip", 5, T4E, {}},
        {"RC62Slip", 17, RC62, {}},
        {"T5Slip", 8, T5, payerNamed()},
        {"T3Slip", 9, T3, {{"trustName", nullptr, "TrustName", true}}},
        {"T4AOASSlip", 6, T4AOAS, {}},
        {"T4RSPSlip", 4, T4RSP, payerNamed()},
        {"T4APSlip", 3, none, boxMembers({"13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"})},
        {"T2202Slip", 25, none, {}, true, true},
        {"T5007Slip", 11, none, payerNamed() + boxMembers({"10", "11"})},
        {"T5008Slip", 19, none,
         boxMembers({"11", "13", "15", "16", "17", "18", "19", "20", "21", "22", "23"})},
        // A T5013 names its partnership as payer and keeps no issuer name.
        {"T5013Slip", 13, T5013, payerNamed(), false},
        {"T4RIFSlip", 7, T4RIF, payerNamed()},
        {"RC210Slip", 18, RC210, {}},
        {"RRSPContributionReceiptSlip", 20, none,
         {{"receiptIssuerName", nullptr, "IssuerName"},
          {"rrspNumber", nullptr, "RRSPNumber"},
          {"rrspContractNumber", nullptr, "RRSPContractNumber"},
          {"spouseContributionIndicator", nullptr, "RRSPSpouseContributionIndicator"},
          {"priorYearContributionAmount", nullptr, "PriorYearRRSPContributionAmount"},
          {"currentYearContributionAmount", nullptr, "CurrentYearRRSPContributionAmount"}}},
        {"ManitobaRentAssistSlip", 21, none,
         {{"payerName", nullptr, "PayerName"},
          {"shelterBenefitAmount", nullptr, "ManitobaShelterBenefitAmount"}}},
        {"PRPPSlip", 22, none,
         {{"employeeCurrentYearAmount", nullptr,
           "EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount"},
          {"employeeCurrentYearExemptAmount", nullptr,
           "EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"},
          {"employeePriorYearAmount", nullptr, "EmployeePriorYearPooledRegisteredPensionPlanContributionAmount"},
          {"employeePriorYearExemptAmount", nullptr,
           "EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"},
          {"employerAmount", nullptr, "EmployerPooledRegisteredPensionPlanContributionAmount"},
          {"contractNumber", nullptr, "PooledRegisteredPensionPlanContractNumber"},
          {"reportType", nullptr, "SlipVersionDescription"}}},
        {"T1204Slip", 23, none, payerNamed() + boxMembers({"82", "84"})},
        {"T4FHSASlip", 26, T4FHSA, {{"payerName", nullptr, "IssuerPayerName"}}},
    };
}

bool endsWith(const QString& name, const char* ending)
{
    return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

} // namespace

const QVector<SlipKind>& TaxSlip::kinds()
{
    static const QVector<SlipKind> all = makeKinds();
    return all;
}

const SlipKind* TaxSlip::kindOfElement(const QString& localName)
{
    for (const SlipKind& k : kinds())
        if (localName.compare(QLatin1String(k.element), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

std::unique_ptr<TaxSlip> TaxSlip::fromElement(const XmlElement& element)
{
    const SlipKind* kind = kindOfElement(element.localName);
    if (!kind)
        return nullptr;
    auto slip = std::make_unique<TaxSlip>(*kind);
    slip->read(element);
    return slip;
}

TaxSlip::TaxSlip(const SlipKind& kind) : m_kind(&kind) {}

QMap<QString, QString> TaxSlip::boxLabels() const
{
    QMap<QString, QString> labels;
    for (int i = 0; i < m_kind->boxes.count; ++i)
        labels.insert(QString::fromLatin1(m_kind->boxes.rows[i].box), QString::fromUtf8(m_kind->boxes.rows[i].label));
    return labels;
}

void TaxSlip::read(const XmlElement& element)
{
    for (const auto& c : element.children) {
        if (!c->hasText())
            continue;
        const bool hasBox = c->hasAttribute("boxNumber");
        const QString box = c->attribute("boxNumber");
        if (endsWith(c->localName, "TaxYear"))
            m_taxYear = c->text;
        if (hasBox)
            m_boxValues.insert(box, c->text);
        else if (m_kind->keepsIssuerName && endsWith(c->localName, "IssuerName"))
            m_issuerName = c->text;
        readMember(c->localName, box, hasBox, c->text);
    }
    m_versionDescription = element.childText("SlipVersionDescription");
    if (m_kind->hasTuitionSessions)
        readSessions(element);
}

void TaxSlip::readMember(const QString& name, const QString& box, bool hasBox, const QString& text)
{
    for (const SlipMemberRule& rule : m_kind->rules) {
        if (rule.withoutBox && hasBox)
            continue;
        if (rule.box && (!hasBox || box != QLatin1String(rule.box)))
            continue;
        if (rule.nameEnding && !endsWith(name, rule.nameEnding))
            continue;
        m_members.insert(QString::fromLatin1(rule.member), text);
        return;
    }
}

void TaxSlip::readSessions(const XmlElement& element)
{
    const XmlElement* periods = element.child(QStringLiteral("TuitionSessionPeriods"));
    if (!periods)
        return;
    bool started = false;
    for (const auto& s : periods->children) {
        started = started || s->localName == QLatin1String("TuitionSessionPeriod");
        if (!started)
            continue;
        if (m_sessions.size() == kMaxSessions)
            break;
        m_sessions.append({s->childText("FromPeriod"), s->childText("ToPeriod"), s->childText("PartTimeMonthCount"),
                           s->childText("FullTimeMonthCount"), s->childText("TuitionSessionEligibleFeesAmount")});
    }
}

double TaxSlip::boxAmount(const QString& box) const
{
    const auto it = m_boxValues.constFind(box);
    return it == m_boxValues.cend() ? 0.0 : myStringToDouble(it.value());
}

QString TaxSlip::boxText(const QString& box) const
{
    return m_boxValues.value(box).trimmed();
}
