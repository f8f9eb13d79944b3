/*
 * Answers questions about the taxpayer and records changes, mostly by reading and writing fields
 * of the T1 and a few companion forms. Nearly everything starts from the shared forms list,
 * through t1(), sch5() or a direct walk, and the lookups here do not create a missing form, so a
 * fallback value or a failure result stands in for it. The income tests combine the presence of
 * statement forms with what partnership forms report. Filing results are written back to the form
 * that was sent, and the Netfile output is built from the T1, then the other forms, then the
 * statements.
 */
#include "IndividualTaxData.h"
#include "FormCast.h"
#include "t5013/TaxData_T5013.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "filing/ReturnFiling.h"
#include "DateUtil.h"
#include "Money.h"
#include "Netfile.h"
#include "CalcSupport.h"
#include "t2125/TaxData_T2125_New.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch5.h"
#include "auxforms/AuxFilingForms.h"
#include <QDateTime>
#include <algorithm>

namespace {

// Gives null for a missing form, an unknown field name or a field of another type, so callers need
// a single test.
CIntField* intField(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CIntField*>(form->findField(name)) : nullptr;
}

CFloatField* floatField(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CFloatField*>(form->findField(name)) : nullptr;
}

// Characters that cannot stand in a file name on any platform we support.
CString makeValidFilename(const QString& name)
{
    // Each refused character becomes an underscore, so A/B:C turns into A_B_C. Leading dots are
    // removed after trimming, and a name made only of dots comes back empty.
    QString out;
    for (QChar c : name)
        out += (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) ? QChar('_') : c;
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out;
}

} // namespace

// Null when the return holds no T1, which callers must test for.
TaxData_T1New* IndividualTaxData::t1() const
{
    // The T1 leads the list: a walk is quicker than the index.
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == FORM_T1)
            return formCast<TaxData_T1New>(item->data);
    return nullptr;
}

TaxData_Sch5* IndividualTaxData::sch5() const
{
    STRUCT_FORMDATA_ITEM_2004* item = firstFormOf(FORM_SCH5);
    return item ? formCast<TaxData_Sch5>(item->data) : nullptr;
}

// Returns false for an unknown code or when there is no T1, and out is then left as it was. Code
// 17 joins both names with a blank even if one of them is empty.
bool IndividualTaxData::getFedStringClaimed(int code, CString& out) const
{
    TaxData_T1New* t = t1();
    if (!t)
        return false;
    switch (code) {
    case 1: out = t->fld_SinNum.str(); return true;
    case 11: out = t->fld_FirstName.str(); return true;
    case 12: out = t->fld_LastName.str(); return true;
    case 15: out = t->fld_CnctEmail.str(); return true;
    case 16: out = t->fld_TPEmail.str(); return true;
    case 17: out = t->fld_FirstName.str() + QLatin1Char(' ') + t->fld_LastName.str(); return true;
    case 19: out = t->fld_Phone.str(); return true;
    default: return false;
    }
}

bool IndividualTaxData::getFedAmountClaimed(int code, double& out) const
{
    TaxData_T1New* t = t1();
    if (!t)
        return false;
    switch (code) {
    case 150: out = t->fld_150; return true;
    case 236: out = t->fld_236; return true;
    case 260: out = t->fld_260; return true;
    // Unlike the other codes, this one counts as claimed only when positive; out receives the
    // amount even when the result is false.
    case 367: out = t->fld_30500; return IsPositiveAmount(out);
    case 483: out = t->fld_483; return true;
    case 484: out = t->fld_484; return true;
    case 485: out = t->fld_485; return true;
    default: return false;
    }
}

// The result only says whether the code was answered; the answer itself is in out. The year is
// handled first because it needs no T1.
int IndividualTaxData::getFedAmountClaimed(int code, int& out) const
{
    if (code == 995) {
        out = dataYear;
        return 1;
    }
    TaxData_T1New* t = t1();
    switch (code) {
    case 2: if (!t) return 0; out = t->fld_ReFile.isChecked() ? 1 : 0; return 1;
    case 4: if (!t) return 0; out = t->IsPostBankrupt() ? 1 : 0; return 1;
    case 10: if (!t) return 0; out = t->fld_TPEmail.str().isEmpty() ? 0 : 1; return 1;
    // Without a Schedule 5 the result is still 1 and out keeps the caller's value, so the caller
    // has to set it beforehand. The amount is cut to whole dollars: 2450.75 gives 2450.
    case 303:
        if (TaxData_Sch5* s5 = sch5())
            out = int(s5->fld_30300.value());
        return 1;
    case 10003: {
        // The cast is there because the lookup is not const. The last argument, false, asks for an
        // existing form only, so a missing T183 answers 0 instead of being created by the
        // question.
        auto* t183 = dynamic_cast<TaxData_T183New*>(const_cast<IndividualTaxData*>(this)->GetFormData(FORM_T183, 0, false));
        out = t183 && t183->hasSignDate() ? 1 : 0;
        return 1;
    }
    case 10004: {
        auto* t1013 = dynamic_cast<TaxData_T1013New*>(const_cast<IndividualTaxData*>(this)->GetFormData(FORM_T1013, 0, false));
        out = t1013 && t1013->hasSignDate() ? 1 : 0;
        return 1;
    }
    default: return 0;
    }
}

// Code 3 and code 10322 use flag, code 10321 uses amount, and the argument not used is ignored.
// Returns 0 when the code is unknown or the target form or field is missing, in which case nothing
// is stored.
int IndividualTaxData::setFedAmount(int code, int flag, double amount)
{
    if (code == 3) {
        TaxData_T1New* t = t1();
        if (!t)
            return 0;
        t->m_multiYearFiling = flag != 0;
        return 1;
    }
    CTaxData_Form* t1032 = GetFormData(FORM_T1032, 0, false);
    if (code == 10322) {
        CIntField* f = intField(t1032, "fld_E_overwrite");
        if (!f)
            return 0;
        *f = flag != 0 ? 1 : 0;
        return 1;
    }
    if (code == 10321) {
        CFloatField* f = floatField(t1032, "fld_ElectedSplitAmt");
        if (!f)
            return 0;
        *f = amount;
        return 1;
    }
    return 0;
}

// Stores an e-signature request id on the T183 (10002) or the RC71 (10005). A result of 0 tells
// the caller that the id was not kept, because the form does not exist or the code is unknown.
int IndividualTaxData::setFedString(int code, const CString& text)
{
    if (code == 10002) {
        auto* t183 = dynamic_cast<TaxData_T183New*>(GetFormData(FORM_T183, 0, false));
        if (!t183)
            return 0;
        t183->fld_esign_request_id = text;
        return 1;
    }
    if (code == 10005) {
        auto* rc71 = dynamic_cast<CTaxData_RC71*>(GetFormData(FORM_RC71, 0, false));
        if (!rc71)
            return 0;
        rc71->fld_esign_request_id = text;
        return 1;
    }
    return 0;
}

CString IndividualTaxData::GetFirstName() const { return t1() ? t1()->fld_FirstName.str() : CString(); }
CString IndividualTaxData::GetLastName() const { return t1() ? t1()->fld_LastName.str() : CString(); }
CString IndividualTaxData::GetSIN() const { return t1() ? t1()->fld_SinNum.str() : CString(); }
// Without a T1 this is a null QDate, which callers can detect with isValid().
QDate IndividualTaxData::GetDOB() const { return t1() ? t1()->fld_DOB.date() : QDate(); }
// The spouse getters read what this taxpayer's T1 says about the spouse, not the spouse's own
// return.
CString IndividualTaxData::GetSpouseSIN() const { return t1() ? t1()->fld_SinNumOfSpouse.str() : CString(); }
CString IndividualTaxData::GetSpouseFirstName() const { return t1() ? t1()->fld_FirstNameOfSpouse.str() : CString(); }
CString IndividualTaxData::GetSpouseLastName() const { return t1() ? t1()->fld_LastNameOfSpouse.str() : CString(); }
QDate IndividualTaxData::GetSpouseDOB() const { return t1() ? t1()->fld_DOBSpouse.date() : QDate(); }

// Splits at the last blank: "A B C" gives "A B" and "C". A single word goes to first and leaves
// rest empty.
void IndividualTaxData::GetFirstName(CString& first, CString& rest) const
{
    const QString whole = GetFirstName().trimmed();
    const int blank = whole.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) {
        first = whole;
        rest.clear();
        return;
    }
    first = whole.left(blank).trimmed();
    rest = whole.mid(blank + 1);
}

// Leaves every output untouched when there is no T1. The middle name comes from its own field
// here, not from splitting the first name.
void IndividualTaxData::GetPersonalBasicInfo(CString& sin, CString& first, CString& middle, CString& last,
                                             CString& email, QDate& birth, double& amount) const
{
    TaxData_T1New* t = t1();
    if (!t)
        return;
    sin = t->fld_SinNum.str();
    first = t->fld_FirstName.str().trimmed();
    middle = t->fld_MiddleName.str().trimmed();
    last = t->fld_LastName.str().trimmed();
    email = t->fld_TPEmail.str().trimmed();
    birth = t->fld_DOB.date();
    amount = t->fld_483;
}

// Returns -1 when there is no T1.
int IndividualTaxData::GetMaritalStatus() const { return t1() ? t1()->fld_nMaritalStatus.value() : -1; }

void IndividualTaxData::SetMaritalStatus(ENUMTYPE_MARITAL_STATUS status)
{
    if (TaxData_T1New* t = t1())
        t->fld_nMaritalStatus = int(status);
}

// The name is cleaned after joining, so both parts obey the file name rules. First name Ann with
// no last name gives Ann_unknown.
CString IndividualTaxData::GetNetfileNameWithoutSuffix() const
{
    const CString last = GetLastName();
    return makeValidFilename(GetFirstName() + QLatin1Char('_')
                             + (last.isEmpty() ? QStringLiteral("unknown") : QString(last)));
}

// Records the outcome of sending one form. A status of 1 means accepted; types without a case
// here, and forms that are not in the return, are ignored.
void IndividualTaxData::updateFilingStatus(ENUMTYPE_FORM type, int status, const CString& text)
{
    const CString now = GetCurTime();
    switch (int(type)) {
    case FORM_T1: {
        TaxData_T1New* t = t1();
        if (!t)
            return;
        const bool refile = t->fld_ReFile.isChecked();
        // An accepted return gets status 1, or 3 when it is a re-filing.
        if (status == 1) {
            t->fld_FileDate = now;
            t->fld_FileStatus = refile ? 3 : 1;
            t->fld_ConfirmCode = text;
            return;
        }
        // With -1 the text and time are kept but the status field is left alone; any other value
        // goes into the status field without the text.
        if (status == -1) {
            t->fld_ConfirmCode = text;
            t->fld_FileDate = now;
        } else {
            t->fld_FileStatus = status;
        }
        // Runs last so that it overrides the value just set: a failed re-filing always ends as 2,
        // whatever status came in.
        if (refile)
            t->fld_FileStatus = 2;
        return;
    }
    case FORM_T185: {
        // Only a success is recorded for this form; a failure leaves the previous confirmation in
        // place.
        auto* f = dynamic_cast<TaxData_T185*>(GetFormData(type, 0, false));
        if (!f || status != 1)
            return;
        f->fld_confirmation = text;
        f->fld_date = QDate::currentDate();
        // Passing both strings in one arg call fills %1 and %2 together, so a percent sign in the
        // confirmation text is not taken for a placeholder.
        f->fld_message = QStringLiteral("You sent a PAD at %1, confirmation number [%2].")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text);
        return;
    }
    case FORM_T1013: {
        auto* f = dynamic_cast<TaxData_T1013New*>(GetFormData(type, 0, false));
        if (!f)
            return;
        // The time is that of the latest attempt, even when the earlier acceptance below is kept.
        f->fld_filing_time = now;
        if (status == 1) {
            f->fld_filing_status = 1;
            f->fld_confirmation = text;
            f->fld_error_text = "";
        } else if (f->fld_filing_status.value() != 1) {
            // A failure never replaces an acceptance already recorded.
            f->fld_filing_status = status;
            f->fld_error_text = text;
        }
        return;
    }
    case FORM_T1135: {
        auto* f = dynamic_cast<TaxData_T1135New*>(GetFormData(type, 0, false));
        if (!f)
            return;
        // The amended box selects the pair of results: 3 or 2 when ticked, 1 or the given status
        // when not. A failure changes the status but keeps an earlier confirmation number.
        f->fld_filing_time = now;
        if (status == 1) {
            f->fld_filing_status = f->fld_amended.isChecked() ? 3 : 1;
            f->fld_confirmation = text;
        } else {
            f->fld_filing_status = f->fld_amended.isChecked() ? 2 : status;
        }
        return;
    }
    default:
        return;
    }
}

// Takes the question as a pointer to a member function, so one walk serves all income kinds. It
// stops at the first partnership form that answers above zero.
bool IndividualTaxData::partnershipsReport(int (CTaxData_T5013::*query)() const) const
{
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (auto* f = item->type == CTaxData_T5013::kType ? dynamic_cast<const CTaxData_T5013*>(item->data) : nullptr)
            if ((f->*query)() > 0)
                return true;
    return false;
}

// Having the form is enough; its amounts are not looked at.
bool IndividualTaxData::HaveRentalIncome() const
{
    return HasForm(FORM_T776) || partnershipsReport(&CTaxData_T5013::HaveRentalIncome);
}

// In fld_IsBusiOrProf 0 stands for business and 1 for professional. A statement without that field
// counts as neither, and a return with one of each satisfies both this test and
// HaveProfessionalIncome.
bool IndividualTaxData::HaveBusinessIncome() const
{
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == FORM_T2125)
            if (CIntField* f = intField(item->data, "fld_IsBusiOrProf"); f && f->value() == 0)
                return true;
    return partnershipsReport(&CTaxData_T5013::HaveBusinessIncome);
}

bool IndividualTaxData::HaveProfessionalIncome() const
{
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == FORM_T2125)
            if (CIntField* f = intField(item->data, "fld_IsBusiOrProf"); f && f->value() == 1)
                return true;
    return partnershipsReport(&CTaxData_T5013::HaveProfessionalIncome);
}

// Commission statements have a form type of their own, so the T2125 selector field plays no part.
bool IndividualTaxData::HaveCommissionIncome() const
{
    return HasForm(FORM_T2125_COMMISSION) || partnershipsReport(&CTaxData_T5013::HaveCommissionIncome);
}

bool IndividualTaxData::HaveFishIncome() const
{
    return HasForm(FORM_T2121) || partnershipsReport(&CTaxData_T5013::HaveFishIncome);
}

bool IndividualTaxData::HaveFarmIncome() const
{
    return HasForm(FORM_T1163) || HasForm(FORM_T2042) || HasForm(FORM_T1273)
           || partnershipsReport(&CTaxData_T5013::HaveFarmIncome);
}

bool IndividualTaxData::HaveSelfBusiness() const
{
    // One walk over the forms: a self-employment statement, or a partnership
    // filed as statements (rental ones aside).
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        // These types are plain numbers, so a new kind of statement form must be added here by
        // hand to be counted.
        switch (item->type) {
        case 15: case 19: case 21: case 22: case 33: case 51: case 109: case 125: case 131:
            return true;
        default:
            break;
        }
        if (auto* f = item->type == CTaxData_T5013::kType ? formCast<const CTaxData_T5013>(item->data) : nullptr)
            if (f->GetCountOfSFDForms(false) > 0)
                return true;
    }
    return false;
}

// A T1032 or a spouse on the T1 settles it at once, and the T1032 does so even without a T1.
// Otherwise the taxpayer must be able to claim a spouse and have ticked the claim on Schedule 5.
bool IndividualTaxData::isSpouseRelated() const
{
    TaxData_T1New* t = t1();
    if (HasForm(FORM_T1032) || (t && t->HasSpouse()))
        return true;
    if (!t || !t->CanClaimSpouse())
        return false;
    TaxData_Sch5* s5 = sch5();
    return s5 && s5->fld_ws_303_apply.isChecked();
}

bool IndividualTaxData::IsDisabled() const
{
    TaxData_T1New* t = t1();
    return t && t->m_ws31600.fld_ws316_claim.isChecked();
}

CString IndividualTaxData::GetReturnStatusString(int) const
{
    TaxData_T1New* t = t1();
    if (!t)
        return QStringLiteral("No tax return is opened.");
    const bool due = IsPositiveAmount(t->fld_485);
    return returnStatusText(t->fld_150, t->fld_236, t->fld_260, due, due ? t->fld_485 : t->fld_484);
}

CString returnStatusText(double total, double net, double taxable, bool due, double amount)
{
    return QStringLiteral("[Total Income]=%1 [Net Income]=%2 [Taxable Income]=%3 [%4]=%5")
        .arg(total, 0, 'f', 2)
        .arg(net, 0, 'f', 2)
        .arg(taxable, 0, 'f', 2)
        .arg(due ? QStringLiteral("Balance Due") : QStringLiteral("Refund"))
        .arg(amount, 0, 'f', 2);
}

void IndividualTaxData::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    writeFormFields(flags, block);
    writeSelectedFinancialData(flags, block);
}

void IndividualTaxData::writeFormFields(unsigned char flags, NetfileGenObjParamStru& block)
{
    // Statements are filed as records of their own; these types file nothing here.
    static constexpr int kNotWrittenHere[] = {FORM_T1273, FORM_OLD_FARM_19, FORM_OLD_FARM_22, FORM_OLD_FARM_33};
    // The T1 is written first wherever it stands in the list; the loop below skips it so that it
    // is not written twice.
    if (TaxData_T1New* t = t1())
        t->WriteNetfile(flags, block);
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        // Statement forms are left out because writeSelectedFinancialData writes them afterwards.
        if (!item->data || item->type == FORM_T1 || FormCatalog::isSFDForm(item->type)
            || std::find(std::begin(kNotWrittenHere), std::end(kNotWrittenHere), item->type)
                   != std::end(kNotWrittenHere))
            continue;
        item->data->WriteNetfile(flags, block);
    }
}

void IndividualTaxData::writeSelectedFinancialData(unsigned char flags, NetfileGenObjParamStru& block)
{
    // One record per statement, commission statements first.
    ReturnFiling(*this).writeStatementRecords(flags, block);
}

std::map<int, CString> IndividualTaxData::GenerateT2125Barcode(TaxData_T2125_New& statement)
{
    NetfileGenObjParamStru block;
    // Must be set before WriteFreeData fills the block.
    block.barcodeData = true;
    statement.WriteFreeData(1, block);
    std::map<int, CString> lines;  // ascending line codes
    // If a code occurs twice the later text wins: 8299 a, 8000 b, 8299 c gives 8000 b, 8299 c.
    for (const NetfileGenObjParamStru::Entry& e : block.entries)
        lines[e.code] = e.text;
    return lines;
}

// True at the first code the block holds. The array must have at least n entries; with n of 0 the
// answer is false.
bool CheckIfEntryInMap(const NetfileGenObjParamStru& block, const int codes[], int n)
{
    for (int i = 0; i < n; ++i)
        if (block.has(codes[i]))
            return true;
    return false;
}
