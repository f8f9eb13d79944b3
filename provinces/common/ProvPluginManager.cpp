#include "ProvPluginManager.h"
#include "ProvInterview.h"
#include "ProvSpouseExchange.h"
#include "FieldKind.h"
#include "PageFigures.h"
#include "TaxDataForm.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch5.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Every form the plug-in's managers made and nobody freed yet, with the manager
// that made it. A couple holds two managers of the one library, and a form may
// be handed back through either: whichever frees it, it is freed once.
std::map<CTaxData_Form*, const CProvPluginManager*>& liveForms()
{
    static std::map<CTaxData_Form*, const CProvPluginManager*> forms;
    return forms;
}

// Returns of the batch report are worked on several threads at once, each with
// managers of its own, all sharing this one list.
std::mutex& liveFormsMutex()
{
    static std::mutex m;
    return m;
}

// Copies one field's value to another of its kind: an amount (held to the
// cent) or a choice, count or check box. False when the two are not of one kind.
bool copyValue(CField* to, const CField* from)
{
    if (CFloatField* amount = FieldKind::amount(to)) {
        const CFloatField* source = FieldKind::amount(from);
        if (source)
            *amount = source->value();
        return source != nullptr;
    }
    CIntField* whole = FieldKind::whole(to);
    const CIntField* source = FieldKind::whole(from);
    if (whole && source)
        *whole = source->value();
    return whole && source;
}

} // namespace

CProvPluginManager::CProvPluginManager(ENUMTYPE_PROVINCE province, ProvPluginTables tables)
    : CProvincialTaxManager(province), m_tables(std::move(tables))
{
    if (m_tables.pageFigures)
        for (const ProvFormSpec& form : m_tables.forms)
            setPageFigures(form.type, m_tables.pageFigures);
}

CProvPluginManager::~CProvPluginManager()
{
    std::lock_guard<std::mutex> lock(liveFormsMutex());
    auto& live = liveForms();
    for (auto it = live.begin(); it != live.end();) {
        if (it->second != this) {
            ++it;
            continue;
        }
        delete it->first;
        it = live.erase(it);
    }
    delete m_wizard;
}

void CProvPluginManager::describeForms(std::vector<ProvincialFormInfo>& forms)
{
    for (const ProvFormSpec& f : m_tables.forms)
        forms.push_back({f.type, CString(QString::fromUtf8(f.title)), CString(QString::fromUtf8(f.subject)),
                         f.createdByDefault, f.addable, f.usesDependants, f.federalTwin});
}

const ProvFormSpec* CProvPluginManager::spec(int type) const
{
    for (const ProvFormSpec& f : m_tables.forms)
        if (f.type == type)
            return &f;
    return nullptr;
}

CTaxData_Form* CProvPluginManager::NewFormData(ENUMTYPE_FORM type, bool keep)
{
    const ProvFormSpec* s = spec(type);
    if (!s || !s->make)
        return nullptr;
    CTaxData_Form* form = s->make();
    {
        std::lock_guard<std::mutex> lock(liveFormsMutex());
        liveForms()[form] = this;
    }
    if (keep)
        m_kept[type] = form;
    return form;
}

bool CProvPluginManager::FreeFormData(CTaxData_Form* form, bool)
{
    if (!form || !isOwnFormType(form->type()))
        return false;
    auto keptIt = m_kept.find(form->type());
    // The slot is cleared when it holds this very form, whatever `forget` says:
    // freeing a working copy leaves the live form kept, and a freed form is
    // never kept.
    if (keptIt != m_kept.end() && keptIt->second == form)
        keptIt->second = nullptr;
    // A form of one of the types that the plug-in did not make is not its to
    // free: false, so that the caller frees it.
    {
        std::lock_guard<std::mutex> lock(liveFormsMutex());
        if (!liveForms().erase(form))
            return false;
    }
    delete form;
    return true;
}

ENUMTYPE_FORM CProvPluginManager::FindRelatedForm1(ENUMTYPE_FORM type)
{
    for (const ProvFormSpec& f : m_tables.forms) {
        if (!f.federalTwin)
            continue;
        if (f.federalTwin == type)
            return ENUMTYPE_FORM(f.type);
        if (f.type == type)
            return ENUMTYPE_FORM(f.federalTwin);
    }
    for (const ProvFormPair& p : m_tables.pairs)
        if (p.type == type)
            return ENUMTYPE_FORM(p.partner);
    return FORM_NONE;
}

CTaxData_Form* CProvPluginManager::NewWizardData()
{
    if (!m_tables.makeWizard)
        return nullptr;
    // The document creates the record once per return; a second one replaces the first.
    delete m_wizard;
    m_wizard = m_tables.makeWizard();
    return m_wizard;
}

bool CProvPluginManager::FreeWizardData()
{
    delete m_wizard;
    m_wizard = nullptr;
    return true;
}

void CProvPluginManager::ReadDataFromWizards()
{
    if (auto* record = dynamic_cast<ProvInterviewRecord*>(m_wizard))
        record->answersIntoReturn([this](int type) { return keptForm(type); });
}

void CProvPluginManager::WriteDataToWizards()
{
    if (auto* record = dynamic_cast<ProvInterviewRecord*>(m_wizard))
        record->answersFromReturn([this](int type) { return keptForm(type); });
}

void CProvPluginManager::initTaxStairs()
{
    m_provTaxStairs.clear();
    for (const ProvBracket& b : m_tables.brackets)
        m_provTaxStairs.addLevel(b.threshold, b.rate, b.taxBelow);
}

void CProvPluginManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5* sch5)
{
    const ProvFlagField& link = m_tables.spouseAmountClaim;
    CTaxData_Form* form = link.field ? keptForm(link.formType) : nullptr;
    if (CIntField* claim = FieldKind::whole(fieldOf(form, link, &ProvFlagField::field)))
        *claim = sch5 ? sch5->fld_ws_303_apply.value() : 0;
}

void CProvPluginManager::ExchangeDataBeforeCalc(bool wizardChanged, int changedType, TaxData_T1New* t1)
{
    const ProvFlagField& link = m_tables.disabilityClaim;
    CTaxData_Form* form = link.field ? keptForm(link.formType) : nullptr;
    CIntField* claim = form ? FieldKind::whole(m_fieldTables.of(form, &link, 1, &ProvFlagField::field)[0]) : nullptr;
    if (wizardChanged || !t1)
        return;
    if (claim && changedType == FORM_T1)
        *claim = t1->m_ws31600.fld_ws316_claim.value();
    else if (claim && changedType == link.formType)
        t1->m_ws31600.fld_ws316_claim = claim->value();
    for (const ProvMirroredClaim& m : m_tables.mirroredClaims) {
        CField* onT1 = fieldOf(t1, m, &ProvMirroredClaim::t1);
        CField* onForm = fieldOf(keptForm(m.formType), m, &ProvMirroredClaim::field);
        if (!onT1 || !onForm)
            continue;
        if (changedType == FORM_T1)
            copyValue(onForm, onT1);
        else if (changedType == m.formType)
            copyValue(onT1, onForm);
    }
}

void CProvPluginManager::copyIdentity(const TaxData_T1New& t1, CStringField& name, CStringField& sin,
                                      CStringField& address)
{
    CString text;
    t1.ConstructFullName(text);
    name = text;
    sin = t1.fld_SinNum.str();
    t1.GetFullAddressWithoutPostcode(0, text);
    address = text;
}

void CProvPluginManager::copyT1Lines(CTaxData_Form& form, const TaxData_T1New& t1, const ProvT1Line* rows,
                                     size_t count)
{
    const std::vector<CField*>& to = m_fieldTables.of(&form, rows, count, &ProvT1Line::form);
    const std::vector<CField*>& from = m_fieldTables.of(&t1, rows, count, &ProvT1Line::t1);
    for (size_t i = 0; i < count; ++i)
        if (!copyValue(to[i], from[i]))
            qWarning("T1 line %s is not copied to %s of form %d", rows[i].t1, rows[i].form, form.type());
}

CTaxData_Form* CProvPluginManager::keptTwinOf(int federalType) const
{
    for (const ProvFormSpec& f : m_tables.forms)
        if (f.federalTwin == federalType)
            return keptForm(f.type);
    return nullptr;
}

bool CProvPluginManager::AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& warnings)
{
    const ProvCheckTable& checks = m_tables.checks;
    const CTaxData_Form* provincial = keptTwinOf(FORM_SCH11);
    if (checks.federalTuitionTransfer && sch11 && provincial)
        ProvChecks::warnTuitionTransfers(warnings, ProvChecks::amountOf(sch11, checks.federalTuitionTransfer),
                                         ProvChecks::amountOf(provincial, checks.provincialTuitionTransfer));
    warnBeforeFiling(warnings, t1, sch11);
    return true;
}

void CProvPluginManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager* partner)
{
    const ProvSpouseUnusedLine& unused = m_tables.spouseUnusedReduction;
    CTaxData_Form* form = unused.line ? keptForm(unused.formType) : nullptr;
    CFloatField* line = FieldKind::amount(fieldOf(form, unused, &ProvSpouseUnusedLine::line));
    if (!line || (!partner && !unused.clearedWithoutSpouse))
        return;
    const CIntField* claim = FieldKind::whole(fieldOf(form, unused, &ProvSpouseUnusedLine::ownClaim));
    if (claim && claim->value() != 0)
        *line = 0.0;
    else if (partner)
        *line = std::clamp(ProvSpouseExchange::partnerAmount(*partner, unused.partnerCode), unused.atLeast,
                           unused.atMost);
}

void CProvPluginManager::checkLowIncomeReductionOfBoth(std::list<CString>& messages,
                                                       CProvincialTaxManager& partner) const
{
    const ProvFlagField& claim = m_tables.checks.lowIncomeReductionClaim;
    CTaxData_Form* form = claim.field ? keptForm(claim.formType) : nullptr;
    const CIntField* claimed = FieldKind::whole(fieldOf(form, claim, &ProvFlagField::field));
    if (claimed && claimed->value() != 0
        && ProvSpouseExchange::partnerFlag(partner, m_tables.checks.lowIncomeReductionCode) != 0)
        messages.push_back(CString("You and your spouse or common-law partner can NOT claim low income tax reduction "
                                   "on provincial tax form 428 at the same time."));
}

CTaxData_Form* CProvPluginManager::keptForm(int type) const
{
    auto it = m_kept.find(type);
    if (it == m_kept.end() || !it->second)
        return nullptr;
    // A form freed through the other spouse's manager is gone for this one too.
    std::lock_guard<std::mutex> lock(liveFormsMutex());
    return liveForms().count(it->second) ? it->second : nullptr;
}

CField* CProvPluginManager::amountField(const std::vector<ProvAmountCode>& table, int code) const
{
    for (const ProvAmountCode& c : table) {
        if (c.code != code)
            continue;
        // Each code's field is found by its name once for its form.
        CTaxData_Form* form = keptForm(c.formType);
        return form ? m_fieldTables.of(form, &c, 1, &ProvAmountCode::field)[0] : nullptr;
    }
    return nullptr;
}

bool CProvPluginManager::getProvAmountClaimed(int lineCode, double& value)
{
    value = 0.0;
    if (const CFloatField* field = FieldKind::amount(amountField(m_tables.amounts, lineCode))) {
        value = field->value();
        return true;
    }
    for (const ProvAmountCode& c : m_tables.amounts)
        if (c.code == lineCode)
            return c.zeroWithoutForm && !keptForm(c.formType);
    return false;
}

bool CProvPluginManager::getProvAmountClaimed(int lineCode, int& value)
{
    value = 0;
    for (const ProvAmountCode& c : m_tables.flags) {
        if (c.code != lineCode)
            continue;
        const CIntField* field = FieldKind::whole(amountField(m_tables.flags, lineCode));
        if (!field)
            return false;
        value = c.asFlag ? (field->value() != 0 ? 1 : 0) : field->value();
        return true;
    }
    return false;
}

bool CProvPluginManager::setProvAmountClaimed(int lineCode, double value)
{
    for (const ProvAmountCode& c : m_tables.amounts) {
        if (c.code != lineCode || !c.settable)
            continue;
        CFloatField* field = FieldKind::amount(amountField(m_tables.amounts, lineCode));
        if (!field)
            return false;
        *field = value;
        return true;
    }
    return false;
}

ProvReturnFacts CProvPluginManager::returnFacts() const
{
    return m_t1 ? ProvReturnFacts::fromReturn(*m_t1, m_depInfo) : ProvReturnFacts();
}
