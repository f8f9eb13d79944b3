// The values of the filing request beside the return document: the preparer's
// and the taxpayer's identification and the signature blocks.
#include "FamilyTaxData.h"
#include "DocTypes.h"
#include "FilingSettings.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "auxforms/AuxFilingForms.h"

void IndividualTaxData::getEfileDataInfo(TemplateValues& values, ENUMTYPE_FORM form)
{
    const FilingSettings settings = FilingSettings::current();
    values[QStringLiteral("efilerID")] = settings.efilerNumber;
    // The EFILE password ("efpasd") is added by the sender from the secret store.
    const QString rep = settings.representativeId;
    if (!rep.isEmpty() && !rep.startsWith(QLatin1String("TEMP"), Qt::CaseInsensitive))
        values[QStringLiteral("repID")] = rep;
    auto* t183 = dynamic_cast<TaxData_T183New*>(GetFormData(DocForm::T183, 0, false));
    auto* rc71 = dynamic_cast<CTaxData_RC71*>(GetFormData(DocForm::RC71, 0, false));
    if (settings.debugMode) {
        bool ok = false;
        const int testCase = values[QStringLiteral("testid")].toInt(&ok);
        if (ok && testCase > 0)
            values[QStringLiteral("testcaseID")] = QString::number(testCase);
    }
    TaxData_T1New* t = t1();
    const bool firstTime = t && t->fld_iFirstTimeFiler.value() == 0;
    values[QStringLiteral("firsttime")] = firstTime ? QStringLiteral("1") : QStringLiteral("0");
    if (firstTime) {
        CString sin, first, middle, last, email;
        QDate birth;
        double amount = 0;
        GetPersonalBasicInfo(sin, first, middle, last, email, birth, amount);
        values[QStringLiteral("givenname")] = first.isEmpty() ? QStringLiteral("X") : QString(first);
        values[QStringLiteral("secondname")] = middle.isEmpty() ? QStringLiteral("X") : QString(middle);
        values[QStringLiteral("familyname")] = last;
    }
    if (rc71) {
        values[QStringLiteral("rc71_exist")] = QString();
        values[QStringLiteral("rc71sign")] = QStringLiteral("0");
        values[QStringLiteral("discounterRegNum")] = rc71->fld_discountercode.str();
    }
    if (!t183)
        return;
    // The T183 holds no notice-of-assessment retrieval consent of its own yet:
    // it is sent as not given.
    values[QStringLiteral("ENOAFlag")] = QStringLiteral("0");
    values[QStringLiteral("precntctcode")] = QString::number(t183->fld_pre_assessment.value() + 2);
    values[QStringLiteral("postcntctcode")] = QString::number(t183->fld_post_assessment.value() + 2);
    if (form != FORM_T1)
        return;
    values[QStringLiteral("esigned_needed")] = QStringLiteral(" ");
    // Signed through the e-signature service, at the time it reported.
    const QDateTime signedAt = t183->fld_esign_time.dateTime();
    if (t183->fld_esigned.value() != 0 && signedAt.isValid()) {
        values[QStringLiteral("esigned")] = QStringLiteral("1");
        values[QStringLiteral("esigndate")] = signedAt.toString(QStringLiteral("yyyy-MM-dd"));
        values[QStringLiteral("esigntime")] = signedAt.toString(QStringLiteral("hh:mm:ss"));
    } else {
        values[QStringLiteral("esigned")] = QStringLiteral("0");
    }
    if (rc71) {
        values[QStringLiteral("rc71_needed")] = QStringLiteral(" ");
        values[QStringLiteral("rc71signed")] = QStringLiteral("0");
    }
}

void IndividualTaxData::getNetfileDataInfo(TemplateValues& values, int agreement, CString& email, double& balance,
                                           int testCase)
{
    CString sin, first, middle, last;
    QDate birth;
    GetPersonalBasicInfo(sin, first, middle, last, email, birth, balance);
    values[QStringLiteral("sin")] = QString(sin).remove(QLatin1Char(' '));
    values[QStringLiteral("bod")] = birth.isValid() ? birth.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    values[QStringLiteral("agreement")] = QString::number(agreement);
    if (FilingSettings::current().debugMode && testCase > 0)
        values[QStringLiteral("testcaseID")] = QString::number(testCase);
    TaxData_T1New* t = t1();
    const bool firstTime = t && t->fld_iFirstTimeFiler.value() == 0;
    values[QStringLiteral("firsttime")] = firstTime ? QStringLiteral("1") : QStringLiteral("0");
    if (firstTime) {
        values[QStringLiteral("givenname")] = first.isEmpty() ? QStringLiteral("X") : QString(first);
        values[QStringLiteral("secondname")] = middle.isEmpty() ? QStringLiteral("X") : QString(middle);
        values[QStringLiteral("familyname")] = last;
    }
}

void CFamilyTaxData::getNetfileDataInfo(TemplateValues& values, int agreement, CString& email, double& balance,
                                        int testCase)
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->getNetfileDataInfo(values, agreement, email, balance, testCase);
}

void CFamilyTaxData::getEfileDataInfo(TemplateValues& values, ENUMTYPE_FORM form)
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->getEfileDataInfo(values, form);
}
