#include "MyDataStream.h"
#include "TaxData_T1New.h"
#include "PasswordHash.h"

namespace {
// The medical-expense record joined the T1's stream with this file version.
constexpr unsigned kMedExpBlockVersion = 66048;

bool validProvince(int p) { return p >= PROV_NONE && p <= PROV_YT; }

bool isAmount(const CField& f)
{
    const int kind = f.GetType();
    return kind == FIELD_KIND_FLOAT || kind == FIELD_KIND_PERCENT || kind == FIELD_KIND_FLOAT_NOTUSED;
}

// The persistent text of every field that is not an amount.
QMap<QString, QString> nonAmounts(const CTaxData_Form& form)
{
    QMap<QString, QString> all;
    form.writeToStringMap(all);
    QMap<QString, QString> kept;
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const CField* f = form.findField(it.key());
        if (f && !isAmount(*f))
            kept.insert(it.key(), it.value());
    }
    return kept;
}
}

void TaxData_T1New::setSavePassword(const QString& clearText)
{
    fld_ws_savePassword = clearText.isEmpty() ? QString() : PasswordHash::make(clearText, PasswordHash::Case::Sensitive);
}

bool TaxData_T1New::checkSavePassword(const QString& clearText) const
{
    const QString stored = fld_ws_savePassword.str();
    return stored.isEmpty() || PasswordHash::check(stored, clearText, PasswordHash::Case::Sensitive);
}

TaxData_T1New::IdentificationPage TaxData_T1New::identificationPage() const
{
    const int prov = fld_iTaxProv;
    switch (prov) {
    case PROV_BC: return IdentificationPage::BC;
    case PROV_NL: return IdentificationPage::NL;
    case PROV_NT: return IdentificationPage::NT;
    case PROV_NU: return IdentificationPage::NU;
    case PROV_ON: return IdentificationPage::ON;
    case PROV_YT: return IdentificationPage::YT;
    default: break;
    }
    if (prov > PROV_YT)
        return IdentificationPage::None;
    // The variant with the carbon rebate section.
    if (isProvEligibleForCAI())
        return IdentificationPage::AB;
    return IdentificationPage::Generic;
}

CTaxData_Form& TaxData_T1New::operator=(CTaxData_Form& other)
{
    if (auto* src = qobject_cast<TaxData_T1New*>(&other); src && src != this)
        m_medExpInfo = src->m_medExpInfo;
    return CTaxData_Form::operator=(other);
}

bool TaxData_T1New::operator!=(CTaxData_Form& other)
{
    auto* src = qobject_cast<TaxData_T1New*>(&other);
    if (!src)
        return true;
    if (m_medExpInfo != src->m_medExpInfo)
        return true;
    return CTaxData_Form::operator!=(other);
}

void TaxData_T1New::Serialize(unsigned version, const CString& key, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        fld_ws_savePassword = PasswordHash::toStoredForm(fld_ws_savePassword.str(), PasswordHash::Case::Sensitive);
        // Never write a province number that reading would reject.
        for (CIntField* p : {&fld_iTaxProv, &fld_iProvResidence})
            if (!validProvince(*p))
                *p = PROV_NONE;
    }
    CTaxData_Form::Serialize(version, key, ar);
    if (ar.IsLoading() && (!validProvince(fld_iTaxProv) || !validProvince(fld_iProvResidence)))
        ar.setCorrupt();
    if (ar.IsStoring() || version >= kMedExpBlockVersion)
        m_medExpInfo.serilize(version, ar);
}

void TaxData_T1New::ChangeToNewYearData(bool keepAll)
{
    // Without keepAll only this year's amounts go: identification, answers and
    // texts (the worksheets' included) come back after the base has cleared them.
    const QMap<QString, QString> kept = keepAll ? QMap<QString, QString>() : nonAmounts(*this);
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll) {
        readFromStringMap(kept);
        m_medExpInfo.ClearData();
        fld_specify_130 = "";
    }
    fld_ReFile = 0;
    fld_iLastnameChanged = -1;
    fld_iFirstTimeFiler = 1;
    fld_nac = "";
    fld_DateOfMove.setZero();
    fld_DOEntry.setZero();
    fld_SpouseDOEntry.setZero();
    fld_DODepart.setZero();
    fld_ws_maritalchg_date.setZero();
    fld_m_bMarritalChange = 0;
    m_wsTpEmail.fld_bAgreeTPEmail = 0;
    fld_TPEmail = "";
    fld_FileStatus = 0;
    fld_FileDate = "";
    fld_ConfirmCode = "";
}
