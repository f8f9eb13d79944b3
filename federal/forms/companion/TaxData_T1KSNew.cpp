#include "TaxData_T1KSNew.h"
#include "PageTabs.h"
#include "DateUtil.h"
#include "Money.h"
#include "MyDataStream.h"
#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "TaxForm_T1KSNew_tab1.h"
#include <QDate>
#include <algorithm>
#include <iterator>

namespace {
// Files from this version on hold the client letter a second time, after the fields.
constexpr unsigned kLastVersionWithOneLetter = 66095;
constexpr int kQuartersPerYear = 4;
} // namespace

void CBlankTextSlot::streamValue(MyDataStream& ar)
{
    if (ar.IsStoring()) {
        ar << QString();
        return;
    }
    QString dropped;
    ar >> dropped;
    dropped.fill(QLatin1Char(' '));
    resetToDefault();
}

TaxData_T1KSNew::TaxData_T1KSNew() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1KS))
{
    setStandardName(QStringLiteral("T1KS"));
    QL_T1KS_FIELDS(QL_REGISTER_FIELD)
}

void TaxData_T1KSNew::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1KSNew_tab1>("Tax Result", this);
    tabs.add<TaxForm_T1KSNew_T1KSNewInvoice>("Invoice", this);
}

QString TaxData_T1KSNew::pageLayoutKey() const
{
    return owesBalance() ? QStringLiteral("balance owing") : QStringLiteral("refund");
}

void TaxData_T1KSNew::GetDisplayName(CString& name) { name = QStringLiteral("Tax Result"); }

void TaxData_T1KSNew::Serialize(unsigned version, const CString& key, MyDataStream& ar)
{
    if (ar.IsStoring())
        DateOfSavingFile = QDate::currentDate();
    CTaxData_Form::Serialize(version, key, ar);
    if (version > kLastVersionWithOneLetter)
        clnt_lter_sgmt.Serialize(version, ar);
}

CFloatField& TaxData_T1KSNew::itemAmount(int item)
{
    CFloatField* const amounts[kItems] = {&fld_item_1, &fld_item_2, &fld_item_3, &fld_item_4,
                                          &fld_item_5, &fld_item_6, &fld_item_7, &fld_item_8};
    return *amounts[item - 1];
}

CBoolField& TaxData_T1KSNew::itemNoTax(int item)
{
    CBoolField* const flags[kItems] = {&fld_item_notax_1, &fld_item_notax_2, &fld_item_notax_3,
                                       &fld_item_notax_4, &fld_item_notax_5, &fld_item_notax_6,
                                       &fld_item_notax_7, &fld_item_notax_8};
    return *flags[item - 1];
}

long TaxData_T1KSNew::Calculate01()
{
    field_taxyear = QString::number(kTaxYear);
    fld_totaltax = field_420 + field_428;
    field_selfinc = field_135 + field_137 + field_139 + field_141 + field_143;
    fld_cai = kQuartersPerYear * fld_cai_quarter;

    // Invoice: the tax is calculated when a rate is given, else it stays as typed.
    if (IsNonZeroAmount(fld_tax_rate)) {
        double tax = 0.0;
        for (int item = 1; item <= kItems; ++item)
            if (!itemNoTax(item).isChecked())
                tax += fld_tax_rate * itemAmount(item) / 100.0;
        fld_fee_tax = tax;
    }
    double subtotal = 0.0;
    for (int item = 1; item <= kItems; ++item)
        subtotal += itemAmount(item);
    fld_sub_total = subtotal;
    fld_fee_total = fld_sub_total + fld_fee_tax;
    return 0;
}

void TaxData_T1KSNew::resetT1Part()
{
    // Every field listed goes back to its default: empty text, no date, -1,
    // clear, 0. The rest (names, SIN, benefits, instalments, invoice) stays.
    CField* const copyOfReturn[] = {
        &FirstName, &LastName, &fld_Phone, &AuditLegalTxt, &Addr, &Careof, &LargerPOBox, &LargerCity, &Province,
        &PostCode, &SinNumOfSpouse, &EFileNumber, &EFileConfirmation, &field_taxyear, &fld_profname, &fld_profphone,
        &fld_profaddr1, &fld_profaddr2, &DOD, &DOB, &nLanguage, &nMaritalStatus, &nForeignProperty, &nElectoral,
        &m_iSameNameAddrAsLastYear, &bSpouseSelfEmp, &m_bMarritalChange, &IsRefund, &m_bRefundTransfer,
        &field_farmincome_section31, &SpouseIncomeLine236, &fld_5229, &fld_5230, &SpouseIncomeLine260, &field_101,
        &field_102, &field_104, &field_113, &field_114, &field_152, &field_115, &field_116, &field_117, &field_119,
        &field_120, &field_180, &field_121, &field_122, &field_125, &field_160, &field_126, &field_127, &field_156,
        &field_128, &field_129, &field_130, &field_162, &field_135, &field_164, &field_137, &field_166, &field_139,
        &field_168, &field_141, &field_170, &field_143, &field_144, &field_145, &field_146, &field_147, &field_150,
        &field_206, &field_207, &field_208, &field_209, &field_210, &field_212, &field_213, &field_214, &field_215,
        &field_21699, &field_217, &field_219A, &field_219, &field_21999, &field_220, &field_221, &field_222,
        &field_22215, &field_224, &field_229, &field_231, &field_232, &field_233, &field_234, &field_235, &field_236,
        &field_244, &field_248, &field_249, &field_250, &field_251, &field_252, &field_253, &field_254, &field_255,
        &field_256, &field_257, &field_260, &field_licensed_260, &field_420, &field_421, &field_422, &field_428,
        &field_432, &field_435, &field_437, &field_438, &field_439, &field_440, &field_441, &field_448, &field_449,
        &field_450, &field_452, &field_454, &field_456, &field_457, &field_476, &field_479, &field_482, &field_483,
        &TaxRefund, &TaxBalanceDue, &field_465, &field_466, &fld_RRSP_Limit_NextYear, &fld_CNIL1, &fld_CNIL2,
        &fld_FarmLoss};
    for (CField* f : copyOfReturn)
        f->resetToDefault();
}

void TaxData_T1KSNew::clearProvincialPart()
{
    // These three keep what the plug-in last gave them.
    const CField* const kept[] = {&fld_5829, &fld_5838, &fld_5833};
    bool inPart = false;
    for (CField* f : fields()) {
        inPart = inPart || f == &fld_5600;
        if (inPart && std::find(std::begin(kept), std::end(kept), f) == std::end(kept))
            f->resetToDefault();
        if (f == &fld_5920)
            break;
    }
}

void TaxData_T1KSNew::setFilePassword(const QString& password)
{
    m_filePassword = password;
    m_passwordChanged = true;
}

void TaxData_T1KSNew::setOpenedPassword(const QString& password)
{
    m_filePassword = password;
    m_passwordChanged = false;
}

bool TaxData_T1KSNew::takePasswordChange(QString& password)
{
    if (!m_passwordChanged)
        return false;
    m_passwordChanged = false;
    password = m_filePassword;
    return true;
}
