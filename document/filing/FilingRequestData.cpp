// The values of the filing request beside the return document: the preparer's
// and the taxpayer's identification and the signature blocks.
#include "FamilyTaxData.h"
#include "TaxTypes.h"
#include "FilingSettings.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "FilingValues.h"
#include "auxforms/AuxFilingForms.h"

namespace {
// The signature mark, and for a signed form the date and the time of signing.
void putSignature(TemplateValues& values, bool signedElectronically, const QDateTime& at, const char* flagKey,
                  const char* dateKey, const char* timeKey)
{
    values[QLatin1String(flagKey)] = signedElectronically ? QStringLiteral("1") : QStringLiteral("0");
    if (!signedElectronically)
        return;
    values[QLatin1String(dateKey)] = at.toString(QStringLiteral("yyyy-MM-dd"));
    values[QLatin1String(timeKey)] = at.toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

void IndividualTaxData::getEfileDataInfo(TemplateValues& values, ENUMTYPE_FORM form)
{
    const FilingSettings settings = FilingSettings::current();
    values[QStringLiteral("efilerID")] = settings.efilerNumber;
    // The EFILE password ("efpasd") is added by the sender from the secret store.
    const QString rep = settings.representativeId;
    if (!rep.isEmpty() && !rep.startsWith(QLatin1String("TEMP"), Qt::CaseInsensitive))
        values[QStringLiteral("repID")] = rep;
    auto* t183 = dynamic_cast<TaxData_T183New*>(GetFormData(FORM_T183, 0, false));
    auto* rc71 = dynamic_cast<CTaxData_RC71*>(GetFormData(FORM_RC71, 0, false));
    if (t183) {
        CString dcn;
        t183->getDCN(dcn);
        values[QStringLiteral("dcn")] = dcn;
    }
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
    if (t183->fld_preparer_authorized.isChecked()) {
        values[QStringLiteral("preparerRepresent")] = QStringLiteral("1");
        if (t183->fld_authorization_expiry.IsValid())
            values[QStringLiteral("preparerRepresentExpDate")] = FilingValues::xmlDate(t183->fld_authorization_expiry);
    }
    values[QStringLiteral("ENOAFlag")] = t183->fld_noa_retrieval.isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    values[QStringLiteral("precntctcode")] = QString::number(t183->fld_pre_assessment.value() + 2);
    values[QStringLiteral("postcntctcode")] = QString::number(t183->fld_post_assessment.value() + 2);
    if (form != FORM_T1)
        return;
    values[QStringLiteral("esigned_needed")] = QStringLiteral(" ");
    putSignature(values, t183->isSignedElectronically(), t183->fld_esign_time.dateTime(), "esigned", "esigndate",
                 "esigntime");
    if (rc71) {
        values[QStringLiteral("rc71_needed")] = QStringLiteral(" ");
        putSignature(values, rc71->isSignedElectronically(), rc71->fld_esign_time.dateTime(), "rc71signed",
                     "rc71signdate", "rc71signtime");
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
