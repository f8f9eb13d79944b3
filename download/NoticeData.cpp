#include "NoticeData.h"
#include "ReplyXml.h"
#include "SinText.h"
#include <QCoreApplication>

int NOATaxDataOnePerson::parseXMLData(const XmlElement& item)
{
    const XmlElement* identifier = item.child(QStringLiteral("IndividualTaxpayerIdentifier"));
    if (!identifier)
        return -1;
    m_identifier = identifier->text;
    m_summary.clear();
    bool fromSummary = false;
    for (const auto& child : item.children) {
        fromSummary = fromSummary || child->localName == QLatin1String("AssessmentSummaryText");
        if (fromSummary && child->attribute("lang").compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            m_summary = child->text;
    }
    m_hasNotice = item.child(QStringLiteral("T1Notice")) != nullptr;
    return 0;
}

QString NOATaxDataOnePerson::message(const QString& sin) const
{
    const QString who = SinText::masked(sin);
    if (m_summary.isEmpty())
        return QCoreApplication::translate("NOATaxDataOnePerson", "For tax payer (S.I.N. %1), no message presents.")
            .arg(who);
    return QCoreApplication::translate("NOATaxDataOnePerson", "For tax payer (S.I.N. %1), %2.").arg(who, m_summary);
}
