// The T1013's, T185's and T1135's own part of their filing XML, and their checks.
#include "AuxFilingForms.h"
#include "Checks.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"

namespace {
void addIf(std::list<CString>& messages, bool missing, const char* text)
{
    if (missing)
        messages.push_back(QString::fromUtf8(text));
}

void putIfGiven(TemplateValues& values, const char* key, const QString& value)
{
    if (!value.trimmed().isEmpty())
        values[QLatin1String(key)] = value.trimmed();
}
} // namespace

int TaxData_T1013New::getT1013XMLContent(CString& xml, TemplateValues& values)
{
    values[QStringLiteral("efilerid")] = fld_efilenum.str();
    // The form holds no document number of its own yet: the element goes empty.
    values[QStringLiteral("udn")] = QString();
    values[QStringLiteral("sin")] = QString(fld_sin.str()).remove(QLatin1Char(' '));
    values[QStringLiteral("firstname")] = fld_first_name.str();
    values[QStringLiteral("lastname")] = fld_last_name.str();
    for (const char* part : {"t1013part1", "t1013part2", "t1013partend"})
        xml += fillXmlTemplate(values.value(QLatin1String(part)), values);
    return 0;
}

int TaxData_T1013New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    addIf(messages, fld_sin.IsEmptyIfRemoveBlank(), "T1013: the taxpayer's social insurance number is missing.");
    addIf(messages, fld_efilenum.IsEmptyIfRemoveBlank(),
          "T1013: the preparer's EFILE number is missing; enter it in the preferences.");
    addIf(messages, !hasSignDate(), "T1013: the date the taxpayer signed the form is missing.");
    return int(messages.size() - before);
}

int TaxData_T185::getT185PadXMLContent(CString& xml, CString& text)
{
    const QString amount = QString::number(fld_debit_amount.value(), 'f', 2);
    const QString date = fld_debit_date.IsValid() ? fld_debit_date.date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    const TemplateValues values{{"sin", QString(fld_sin.str()).remove(QLatin1Char(' '))},
                                {"firstname", fld_first_name.str()},
                                {"lastname", fld_last_name.str()},
                                {"amount", amount},
                                {"debitdate", date}};
    CString filled;
    if (!fillXmlTemplateResource(QStringLiteral(":/net/net/t183padpart1.xmt"), values, filled))
        return -1;
    xml += filled;
    text = QStringLiteral("A debit of $%1 on %2.").arg(amount, date);
    return 0;
}

int TaxData_T185::ValidatePAD(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    addIf(messages, fld_sin.IsEmptyIfRemoveBlank(), "T185: the taxpayer's social insurance number is missing.");
    addIf(messages, fld_first_name.IsEmptyIfRemoveBlank() || fld_last_name.IsEmptyIfRemoveBlank(),
          "T185: the taxpayer's name is missing.");
    addIf(messages, !IsPositiveAmount(fld_debit_amount.value()), "T185: the amount to debit must be more than zero.");
    addIf(messages, !fld_debit_date.IsValid(), "T185: the date of the debit is missing.");
    return int(messages.size() - before);
}

int TaxData_T1135New::getT1135XMLContent(CString& text, TemplateValues& values)
{
    values[QStringLiteral("firstname")] = fld_first_name.str();
    values[QStringLiteral("lastname")] = fld_last_name.str();
    putIfGiven(values, "sin", QString(fld_sin.str()).remove(QLatin1Char(' ')));
    if (fld_amended.isChecked())
        values[QStringLiteral("amended")] = QStringLiteral("1");
    values[QStringLiteral("street")] = fld_addr.str();
    values[QStringLiteral("city")] = fld_city.str();
    values[QStringLiteral("prov")] = QString::fromLatin1(GetProvInfo(fld_prov.value()).code);
    values[QStringLiteral("postcode")] = GetRawPostcode(fld_postcode.str());
    putIfGiven(values, "country", fld_country.str());
    const QDate start = fld_year_start.IsValid() ? fld_year_start.date() : QDate(2024, 1, 1);
    values[QStringLiteral("startdate")] = start.toString(QStringLiteral("yyyy-MM-dd"));
    values[QStringLiteral("enddate")] = QStringLiteral("2024-12-31");
    if (ChkPhoneStrHasSomething(fld_phone.str()))
        values[QStringLiteral("certphone")] = GetRawPhoneStr(fld_phone.str(), true);
    const TaxPreparerInfo preparer = TaxPreparerInfo::current();
    putIfGiven(values, "preparername", preparer.businessName);
    putIfGiven(values, "prepareraddr", preparer.businessAddr);
    putIfGiven(values, "preparerpostcode", GetRawPostcode(preparer.businessPostcode));
    if (ChkPhoneStrHasSomething(preparer.businessPhone))
        values[QStringLiteral("preparerphone")] = GetRawPhoneStr(preparer.businessPhone, true);
    text += fillXmlTemplate(values.value(QStringLiteral("t1135part2")), values);
    text += fillXmlTemplate(values.value(QStringLiteral("t1135part3")), values);
    return 0;
}

int TaxData_T1135New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    addIf(messages, !isIndividual(), "T1135: only an individual's statement can be filed from a personal return.");
    addIf(messages, fld_first_name.IsEmptyIfRemoveBlank() || fld_last_name.IsEmptyIfRemoveBlank(),
          "T1135: the taxpayer's name is missing.");
    addIf(messages, fld_addr.IsEmptyIfRemoveBlank() || fld_city.IsEmptyIfRemoveBlank(),
          "T1135: the taxpayer's address is missing.");
    return int(messages.size() - before);
}
