// The filing report: after an electronic filing, a record of it is kept by
// the e-signature service when the preparer switched the report on.
#include "AppServices.h"
#include "FamilyTaxData.h"
#include "FilingReport.h"
#include "FormCatalog.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "Prompt.h"
#include "TaxData_T1New.h"
#include "Utilities.h"

int Form_Return::sendFilingRecord(int formType, bool accepted, const QString& confirmation, const QString& message)
{
    AppServices* app = AppServices::instance();
    if (!app || !app->config().FilingReport || !m_family)
        return FilingReport::kSent;
    const SealwickAccount account = sealwickAccount()();
    if (!account.ready()) {
        gMsgInformation(QStringLiteral("Please enter the E-Signature service account's email and password in "
                                       "Preferences: the filing report uses them."));
        return FilingReport::kNotConfigured;
    }
    MyWaitCursor wait;
    FilingRecord record;
    record.formType = formType;
    record.shortCode = FormCatalog::formTitle(formType);
    record.accepted = accepted;
    if (const TaxData_T1New* t1 = m_family->getCurIndvTaxData() ? m_family->getCurIndvTaxData()->t1() : nullptr) {
        record.sin = t1->fld_SinNum.str();
        record.taxpayerName = t1->fld_FirstName.str() + QLatin1Char(' ') + t1->fld_LastName.str();
        record.taxpayerPhone = t1->fld_Phone.str();
    }
    record.confirmation = confirmation;
    record.message = message;
    return FilingReport::send(account, record);
}
