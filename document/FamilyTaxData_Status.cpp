#include "FamilyTaxData.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "TaxDataForm.h"
#include "TaxData_T1New.h"
#include "t778/TaxData_T778New.h"
#include <QComboBox>
#include <QIcon>

void getShortResult(const QString& name, double amount, CString& out)
{
    out = amount > 0 ? QStringLiteral("%1 [Bal. Due: %2]").arg(name).arg(amount, 0, 'f', 2)
                     : QStringLiteral("%1 [Refund: %2]").arg(name).arg(-amount, 0, 'f', 2);
}

void formDisplayName(bool markShared, STRUCT_FORMDATA_ITEM_2004* record, CString& out)
{
    out.clear();
    if (!record)
        return;
    if (markShared && record->sharedId > 0)
        out = QStringLiteral("S-");
    const CString title = FormCatalog::formTitle(record->type);
    // A form the return may hold several of shows its own name (a business's)
    // after the title; one that has none yet shows the title alone.
    if (FormCatalog::isMultipleForm(record->type) && record->data) {
        CString shown, standard;
        record->data->GetDisplayName(shown);
        record->data->CTaxData_Form::GetDisplayName(standard);
        if (!shown.isEmpty() && shown != title && shown != standard) {
            out += QStringLiteral("%1 - %2").arg(title, shown);
            return;
        }
    }
    out += title;
}

namespace {
double resultOf(IndividualTaxData* p)
{
    TaxData_T1New* t = p ? p->t1() : nullptr;
    return t ? t->fld_483.value() : 0.0;
}
} // namespace

void CFamilyTaxData::getFamilyFullName(CString& first, CString& second) const
{
    first.clear();
    second.clear();
    primary()->getFedStringClaimed(17, first);
    if (IsCoupledReturn())
        spouse()->getFedStringClaimed(17, second);
}

void CFamilyTaxData::getFamilyResult(CString& first, CString& second, CString& family) const
{
    CString name;
    primary()->getFedStringClaimed(11, name);
    getShortResult(name, resultOf(primary()), first);
    second.clear();
    family.clear();
    if (!IsCoupledReturn())
        return;
    CString spouseName;
    spouse()->getFedStringClaimed(11, spouseName);
    getShortResult(spouseName, resultOf(spouse()), second);
    getShortResult(QStringLiteral("Family"), resultOf(primary()) + resultOf(spouse()), family);
}

void CFamilyTaxData::GetFamilyReturnStatus(double& primaryResult, double& spouseResult, double& familyResult) const
{
    if (IsCoupledReturn()) {
        primaryResult = resultOf(primary());
        spouseResult = resultOf(spouse());
        familyResult = primaryResult + spouseResult;
        return;
    }
    if (spouse()->HasForm(FORM_T1) || !primary()->HasForm(FORM_T1)) {
        primaryResult = spouseResult = familyResult = 0.0;
        return;
    }
    primaryResult = familyResult = resultOf(primary());
    spouseResult = 0.0;
}

CString CFamilyTaxData::GetReturnStatusString(int ignored) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->GetReturnStatusString(ignored) : CString(QStringLiteral("No tax return is opened."));
}

CString CFamilyTaxData::GetFamilyReturnStatusString() const
{
    if (!IsCoupledReturn())
        return primary()->GetReturnStatusString(0);
    TaxData_T1New* a = primary()->t1();
    TaxData_T1New* b = spouse()->t1();
    if (!a || !b)
        return QStringLiteral("No tax return is opened.");
    const double result = a->fld_483 + b->fld_483.value();
    const bool due = !(result < 0);
    return returnStatusText(a->fld_150 + b->fld_150.value(), a->fld_236 + b->fld_236.value(),
                            a->fld_260 + b->fld_260.value(), due, due ? result : -result);
}

void CFamilyTaxData::getReport(int, QString& out) const
{
    const bool couple = IsCoupledReturn();
    for (IndividualTaxData* p : {primary(), spouse()}) {
        if (p == spouse() && !couple)
            break;
        TaxData_T1New* t = p->t1();
        if (!t)
            continue;
        const int status = t->fld_FileStatus.value();
        if (status == 1 || status == 3)
            continue;
        CString name;
        t->ConstructFullName(name);
        out += name + (status == 2 ? QStringLiteral(": (amended)") : QStringLiteral(": (not filed/unknown)"))
               + QStringLiteral("  ");
    }
}

QString CFamilyTaxData::personLabel(bool spouseSide) const
{
    CString name;
    (spouseSide ? spouse() : primary())->getFedStringClaimed(17, name);
    if (!name.trimmed().isEmpty())
        return name;
    return spouseSide ? QStringLiteral("(spouse/common-law)") : QStringLiteral("(self)");
}

int CFamilyTaxData::fillComboBox(QComboBox* box, bool spouseIsCurrent)
{
    box->clear();
    box->addItem(QIcon(), personLabel(false), kPrimary);
    if (IsCoupledReturn())
        box->addItem(QIcon(), personLabel(true), kSpouse);
    if (spouseIsCurrent && box->count() > 1) {
        curIndv = kSpouse;
        box->setCurrentIndex(1);
    } else {
        curIndv = kPrimary;
        box->setCurrentIndex(0);
    }
    return box->count();
}

void CFamilyTaxData::GetAvailableTaxForms(const std::list<unsigned>& provinces, std::list<unsigned>& out) const
{
    for (unsigned p : provinces)
        for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(int(p)))
            if (row.addable && !row.createdByDefault)
                out.push_back(unsigned(row.type));
    // Only the federal forms the document can make: a form whose class is not
    // there yet is offered once it is.
    for (int type : FormCatalog::addableFederalForms())
        if (!FormCatalog::isFormExpired(type, 0) && type != FORM_T1 && type != FORM_T1KS && type != FORM_SCH10
            && IndividualTaxData::CanCreateFederalForm(ENUMTYPE_FORM(type)))
            out.push_back(unsigned(type));
    for (int type : FormCatalog::statementForms())
        if (IndividualTaxData::CanCreateFederalForm(ENUMTYPE_FORM(type)))
            out.push_back(unsigned(type));
}

bool CFamilyTaxData::getFedStringClaimed(int code, CString& out) const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p && p->getFedStringClaimed(code, out);
}

int CFamilyTaxData::setFedAmount(int code, int flag, double amount)
{
    IndividualTaxData* p = getCurIndvTaxData();
    if (!p)
        return 0;
    const int result = p->setFedAmount(code, flag, amount);
    // The elected split amount is the couple's.
    if ((code == 10321 || code == 10322) && IsCoupledReturn())
        if (IndividualTaxData* other = getNonCurIndvTaxData())
            other->setFedAmount(code, flag, amount);
    return result;
}

void CFamilyTaxData::updateFilingStatus(ENUMTYPE_FORM type, int status, const CString& text)
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->updateFilingStatus(type, status, text);
}

CString CFamilyTaxData::GetReturnFileNameWithoutSuffix() const
{
    CString name = primary()->GetReturnFileNameWithoutSuffix();
    if (IsCoupledReturn())
        name += QLatin1Char('_') + spouse()->GetReturnFileNameWithoutSuffix();
    return name;
}

CString CFamilyTaxData::GetNetfileNameWithoutSuffix() const
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->GetNetfileNameWithoutSuffix() : CString();
}

int CFamilyTaxData::SyncMailingAddrToSpouseReturn()
{
    if (!IsCoupledReturn())
        return 0;
    TaxData_T1New* mine = getCurIndvTaxData()->t1();
    TaxData_T1New* other = getNonCurIndvTaxData()->t1();
    other->SyncWithSpouseMailingAddr(mine);
    return 1;
}

int CFamilyTaxData::SyncT778ToSpouseReturn()
{
    if (!IsCoupledReturn())
        return 0;
    auto* mine = dynamic_cast<TaxData_T778New*>(getCurIndvTaxData()->GetFormData(FORM_T778, 0, false));
    auto* theirs = dynamic_cast<TaxData_T778New*>(getNonCurIndvTaxData()->GetFormData(FORM_T778, 0, false));
    if (!mine || !theirs)
        return 1;
    theirs->SyncWithSpouseT778(mine);
    return 0;
}

int CFamilyTaxData::CopyTaxPreparerInfo()
{
    if (IndividualTaxData* p = getCurIndvTaxData())
        p->CopyTaxPreparerInfo();
    if (IndividualTaxData* other = getNonCurIndvTaxData())
        other->CopyTaxPreparerInfo();
    return 0;
}

int CFamilyTaxData::CoupleTaxReturn(CFamilyTaxData* other)
{
    spouse()->FreeData();
    *spouse() = *other->primary();
    // Links made in either file point to persons that are not here: ids are
    // counted per person, so kept links could pair unrelated items.
    for (IndividualTaxData* p : {primary(), spouse()}) {
        for (STRUCT_FORMDATA_ITEM_2004* item : p->forms)
            item->sharedId = 0;
        for (STRUCT_SLIPDATA_ITEM_2004* item : p->slips)
            item->sharedId = 0;
    }
    primary()->SetCoupledReturn(true);
    spouse()->SetCoupledReturn(true);
    const int mine = primary()->GetMaritalStatus();
    const int theirs = spouse()->GetMaritalStatus();
    auto together = [](int s) { return s == MARITAL_MARRIED || s == MARITAL_COMMONLAW; };
    if (together(mine))
        spouse()->SetMaritalStatus(ENUMTYPE_MARITAL_STATUS(mine));
    else if (together(theirs))
        primary()->SetMaritalStatus(ENUMTYPE_MARITAL_STATUS(theirs));
    else {
        primary()->SetMaritalStatus(MARITAL_MARRIED);
        spouse()->SetMaritalStatus(MARITAL_MARRIED);
    }
    return 1;
}

void CFamilyTaxData::NewData(const NewReturnAnswers& a)
{
    const bool together = a.maritalStatus == MARITAL_MARRIED || a.maritalStatus == MARITAL_COMMONLAW;
    const bool couple = together && a.coupleReturn;
    IndividualTaxData* me = primary();
    me->NewData(a.province, a.firstName, a.lastName, a.sin, a.birthDate, a.maritalStatus,
                a.spouseFirstName, a.spouseLastName, a.spouseSin, a.spouseBirthDate, couple);
    if (together)
        me->t1()->fld_bSpouseNonResident = a.spouseNonResident ? 1 : 0;
    const std::pair<bool, ENUMTYPE_FORM> ticked[] = {
        {a.sch3, FORM_SCH3}, {a.worksheetD1, FORM_WS_D1}, {a.sch6, FORM_SCH6},
        {a.sch7, FORM_SCH7}, {a.sch9, FORM_SCH9}};
    for (const auto& [on, type] : ticked)
        if (on)
            me->GetFormData(type, 0, true);
    if (a.sch11)
        me->GetS11FormData();
    const std::pair<bool, ENUMTYPE_FORM> more[] = {
        {a.sch15, FORM_SCH15}, {a.t776, FORM_T776}, {a.t2125, FORM_T2125}, {a.t1dd, FORM_T1DD}};
    for (const auto& [on, type] : more)
        if (on)
            me->GetFormData(type, 0, true);
    if (together)
        me->GetS2FormData();
    if (couple) {
        IndividualTaxData* sp = spouse();
        sp->NewData(a.spouseProvince, a.spouseFirstName, a.spouseLastName, a.spouseSin, a.spouseBirthDate,
                    a.maritalStatus, a.firstName, a.lastName, a.sin, a.birthDate, true);
        if (a.sch7)
            sp->GetFormData(FORM_SCH7, 0, true);
        if (a.t776)
            sp->GetFormData(FORM_T776, 0, true);
        if (a.sch11)
            sp->GetS11FormData();
        sp->GetS2FormData();
        if (a.sch6)
            sp->GetFormData(FORM_SCH6, 0, true);
        primary()->SetCoupledReturn(true);
        spouse()->SetCoupledReturn(true);
    }
    dependants.AllocData(DependantInfoStruct::kSlots);
}
