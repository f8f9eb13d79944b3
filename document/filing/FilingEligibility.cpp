// Whether a return may be filed electronically or re-filed, and the re-file mark.
#include "FamilyTaxData.h"
#include "auxforms/AuxAmountForms.h"
#include "FormCatalog.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "ProvinceTables.h"
#include "ReturnFiling.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include "validation/ReviewValues.h"

namespace {
constexpr int kMaxT2209 = 3, kMaxStatements = 12, kMaxAccountDigits = 12;

const char* const kNotThisReturn = "Quillora cannot create NETFILE/EFILE for this return file.";
} // namespace

QString IndividualTaxData::sinBarsElectronicFiling() const
{
    // A S.I.N. that starts with 0 is a temporary number the agency's filing services refuse.
    const TaxData_T1New* t = t1();
    return t && t->fld_SinNum.str().startsWith(QLatin1Char('0'))
        ? QStringLiteral("Tax return which has SIN number starting with '0' is not eligible for EFILE.")
        : QString();
}

int IndividualTaxData::IsEligibleForElectronicFile(unsigned char, std::list<CString>& reasons)
{
    auto add = [&reasons](const char* text) { reasons.push_back(QString::fromUtf8(text)); };
    if (!IsProvinceSupported(province))
        add(kNotThisReturn);
    TaxData_T1New* t = t1();
    if (!t) {
        add(kNotThisReturn);
        return int(reasons.size());
    }
    if (const QString sin = sinBarsElectronicFiling(); !sin.isEmpty())
        reasons.push_back(sin);
    if (auto* schD = dynamic_cast<TaxData_T1248SchD*>(GetFormData(FORM_T1248_SCHD, 0, false));
        schD && !schD->isEligibleForNetFile())
        add("NetFile/EFile doesn't allow the residency type specified in form T1248 Schedule D.");
    if (t->fld_iProvSelfEmp.value() != 0 && t->fld_iProvSelfEmp.value() != int(t->getMainTaxProvince()))
        add("The tax return is not eligible to use Netfile/Efile, because the self-employment province is not "
            "the same as the tax province.");
    if (t->IsPostBankrupt())
        add("This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.");
    if (province != PROV_QC && IsNonZeroAmount(t->fld_440))
        add("This tax return is not eligible for NETFILE/EFILE, because tax payer is not a Quebec resident, and "
            "indicated on line 440 of T1 that multiple jurisdiction applies.");
    if (CTaxData_Form* dd = GetFormData(FORM_T1DD, 0, false);
        dd && Review::text(dd, "fld_462").length() > kMaxAccountDigits)
        add("Netfile can not be created because the direct deposit account number is more than 12 digits.");
    if (GetCountOfForm(FORM_T2209) > kMaxT2209)
        add("This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.");
    if (GetCountOfSFDForms() > kMaxStatements)
        add("The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 self-business "
            "and/or work expenses forms.");
    // Every amount filed must fit the filing formats.
    NetfileGenObjParamStru probe;
    ReturnFiling filing(*this);
    filing.writeFreeFormatData(1, probe);
    filing.writeStatementRecords(1, probe);
    for (const int code : probe.unfilable)
        reasons.push_back(QStringLiteral("The amount of line %1 is too large to be filed; correct the amounts it "
                                         "is worked out from.")
                              .arg(code));
    // A line the calculation had to hold at the largest amount is not what the return says.
    for (const STRUCT_SLIPDATA_ITEM_2004* item : slips)
        Review::heldAmounts(item->data, reasons);
    for (const STRUCT_FORMDATA_ITEM_2004* item : forms)
        Review::heldAmounts(item->data, reasons);
    for (const STRUCT_FORMDATA_ITEM_2004* item : forms) {
        if (item->type == FORM_T1273)
            add("Quillora doesn't support NETFILE or EFILE for tax return with CAIS form T1273.");
        if (item->type == FORM_T1163 && item->data && item->data->findField(QStringLiteral("fld_farmsteadprov"))
            && Review::whole(item->data, "fld_farmsteadprov") != int(t->getMainTaxProvince()))
            add("This tax return is not eligible for NETFILE, since the province of main farmstead in form T1163 "
                "is not same as the province of residence on Dec. 31.");
    }
    return int(reasons.size());
}

int IndividualTaxData::IsEligibleForReFile(unsigned char, std::list<CString>& reasons)
{
    TaxData_T1New* t = t1();
    if (t && (t->IsBankrupt() || t->IsPostBankrupt()))
        reasons.push_back(QStringLiteral("Re-File cannot change a return with regard to bankruptcy."));
    return int(reasons.size());
}

int IndividualTaxData::DoSurveyBeforeReFile(std::list<CString>& reasons)
{
    if (!dynamic_cast<TaxData_T1KSNew*>(GetFormData(FORM_T1KS_REFILED, 0, false))
        || !dynamic_cast<TaxData_T1KSNew*>(GetFormData(FORM_T1KS, 0, false)))
        reasons.push_back(QStringLiteral("Re-File data return file doesn't function properly, please send return "
                                         "file to quillora support for help."));
    return int(reasons.size());
}

int IndividualTaxData::prepareForReFile()
{
    TaxData_T1New* t = t1();
    auto* summary = dynamic_cast<TaxData_T1KSNew*>(GetFormData(FORM_T1KS, 0, false));
    if (!t || !summary)
        return -1;
    auto* copy = dynamic_cast<TaxData_T1KSNew*>(GetFormData(FORM_T1KS_REFILED, 0, true));
    if (!copy)
        return -1;
    // The copy keeps the summary as filed, for comparing the re-filed return.
    static_cast<CTaxData_Form&>(*copy) = static_cast<CTaxData_Form&>(*summary);
    t->fld_ReFile = 1;
    updateFilingStatus(FORM_T1, 2, CString());
    return 0;
}

void IndividualTaxData::UnsetReFile()
{
    if (TaxData_T1New* t = t1())
        t->fld_ReFile = 0;
}

int CFamilyTaxData::IsEligibleForElectronicFile(unsigned char kind, std::list<CString>& reasons)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->IsEligibleForElectronicFile(kind, reasons) : int(reasons.size());
}

int CFamilyTaxData::IsEligibleForReFile(unsigned char kind, std::list<CString>& reasons)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->IsEligibleForReFile(kind, reasons) : int(reasons.size());
}

int CFamilyTaxData::DoSurveyBeforeReFile(std::list<CString>& reasons)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->DoSurveyBeforeReFile(reasons) : int(reasons.size());
}

int CFamilyTaxData::prepareForReFile()
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->prepareForReFile() : -1;
}

void CFamilyTaxData::UnsetReFile()
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->UnsetReFile();
}
