// A small province plug-in standing in for the real ones in the document's
// tests: one tax form created by default, the two provincial schedules and
// the province's split-income row.
#include "CProvincialTaxManager.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "companion/TaxData_T1KSNew.h"
#if defined(TEST_PROVINCE_ON)
#include "OntarioFigures.h"
#elif defined(TEST_PROVINCE_NS)
#include "NovaScotiaFigures.h"
#else
#include "ManitobaFigures.h"
#endif
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <stdexcept>

namespace {

// The hooks run on whichever thread calculates a return (the result report
// works on several at once): what they record is shared, under one lock
// (a recorder may ask for a received form while it is called).
std::recursive_mutex g_lock;

// Tests see the calculation hooks this plug-in receives through a recorder
// they install with SetCallRecorder.
using CallRecorder = void (*)(void* context, const char* what);
CallRecorder g_recorder = nullptr;
void* g_recorderContext = nullptr;

void record(const char* what)
{
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    if (g_recorder)
        g_recorder(g_recorderContext, what);
}

// The form each hook was last handed, by "hook.form" (tests read it with ReceivedForm).
std::map<std::string, const void*> g_received;

void received(const char* slot, const void* form)
{
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    g_received[slot] = form;
}

#if defined(TEST_PROVINCE_ON)
constexpr ENUMTYPE_PROVINCE kProvince = PROV_ON;
constexpr int kTaxForm = 24, kSch2 = 26, kSch11 = 27;
const ProvinceSplitIncomeRates& kRates = OntarioFigures::kSplitIncomeRates;
#elif defined(TEST_PROVINCE_NS)
constexpr ENUMTYPE_PROVINCE kProvince = PROV_NS;
constexpr int kTaxForm = 70, kSch2 = 72, kSch11 = 73;
const ProvinceSplitIncomeRates& kRates = NovaScotiaFigures::kSplitIncomeRates;
#else
constexpr ENUMTYPE_PROVINCE kProvince = PROV_MB;
constexpr int kTaxForm = 60, kSch2 = 90, kSch11 = 91;
const ProvinceSplitIncomeRates& kRates = ManitobaFigures::kSplitIncomeRates;
#endif

class TestProvForm : public CTaxData_Form
{
public:
    explicit TestProvForm(int type) : CTaxData_Form(ENUMTYPE_FORM(type))
    {
        addField(fld_amount, "fld_amount");
    }
    // Tests make a save fail half-way with this amount.
    static constexpr double kFailWrite = -999.0;
    // ... and a read throw with this one, and the calculation with the next.
    static constexpr double kThrowOnRead = -998.0;
    static constexpr double kThrowOnCalc = -997.0;
    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override
    {
        CTaxData_Form::Serialize(version, key, ar);
        if (ar.IsStoring() && fld_amount.value() == kFailWrite)
            ar.setCorrupt();
        if (ar.IsLoading() && fld_amount.value() == kThrowOnRead)
            throw std::runtime_error("provincial form could not be read");
    }
    CFloatField fld_amount{true, 0.0, 0, true, 0, 0, 65536};
};

class TestWizard : public CTaxData_Form
{
public:
    TestWizard() : CTaxData_Form(ENUMTYPE_TAXWIZARD(6)) { addField(fld_answer, "fld_answer"); }
    CIntField fld_answer{-1, 0};
};

class TestManager : public CProvincialTaxManager
{
public:
    TestManager() : CProvincialTaxManager(kProvince) {}
    ~TestManager() override
    {
        for (CTaxData_Form* f : m_forms)
            delete f;
        delete m_wizard;
    }
    void describeForms(std::vector<ProvincialFormInfo>& forms) override
    {
        forms.push_back({kTaxForm, CString(), CString(), true, false, false, 0});
        forms.push_back({kSch2, CString(), CString(), false, true, false, FORM_SCH2});
        forms.push_back({kSch11, CString(), CString(), false, true, false, 11});
    }
    CTaxData_Form* NewFormData(ENUMTYPE_FORM type, bool) override
    {
        if (type != kTaxForm && type != kSch2 && type != kSch11)
            return nullptr;
        auto* form = new TestProvForm(type);
        m_forms.insert(form);
        return form;
    }
    bool FreeFormData(CTaxData_Form* form, bool) override
    {
        if (!m_forms.erase(form))
            return false;
        delete form;
        return true;
    }
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM federal) override
    {
        if (federal == FORM_SCH2)
            return ENUMTYPE_FORM(kSch2);
        if (federal == 11)
            return ENUMTYPE_FORM(kSch11);
        return FORM_NONE;
    }
    CTaxData_Form* NewWizardData() override
    {
        delete m_wizard;
        m_wizard = new TestWizard;
        return m_wizard;
    }
    bool FreeWizardData() override
    {
        delete m_wizard;
        m_wizard = nullptr;
        return true;
    }

    // The calculation hooks only record; provincial tax stays 0.
    void ExchangeDataBeforeCalc(bool wizard, int changedType, TaxData_T1New*) override
    {
        record("plugin.ExchangeDataBeforeCalc");
        const std::string detail = "plugin.changed " + std::to_string(int(wizard)) + " " + std::to_string(changedType);
        record(detail.c_str());
    }
    void CalcLoggingCredit(TaxData_T1New*) override { record("plugin.CalcLoggingCredit"); }
    void CalcProvTax_BeforeExchData(TaxData_T1New*, TaxData_Sch2* sch2, TaxData_Sch3* sch3, TaxData_WS_D1*,
                                    TaxData_Sch5* sch5, TaxData_Sch9*, TaxData_Sch11*, TaxData_T1206New* t1206,
                                    const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                    CTaxData_T1219*) override
    {
        record("plugin.CalcProvTax_BeforeExchData");
        received("before.sch2", sch2);
        received("before.sch3", sch3);
        received("before.t1206", t1206);
        received("before.sch5", sch5);
        received("before.formInfo.sch5", taxSch5());
    }
    void CalcProvTax_AfterExchData(TaxData_T1New*, TaxData_T2203*, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9*, TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>&,
                                   TaxData_T691New*, CTaxData_T1219*, TaxData_T2017New*) override
    {
        record("plugin.CalcProvTax_AfterExchData");
        received("after.sch2", sch2);
        received("after.sch3", sch3);
        received("after.t1206", t1206);
    }
    void CalcProvCredit(TaxData_T1New*, TaxData_T2203*, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>&) override
    {
        record("plugin.CalcProvCredit");
        received("credit.sch5", sch5);
        for (CTaxData_Form* f : m_forms)
            if (static_cast<TestProvForm*>(f)->fld_amount.value() == TestProvForm::kThrowOnCalc)
                throw std::runtime_error("provincial tax could not be worked out");
    }
    void Validate(std::list<CString>&, TaxData_T1New*, TaxData_Sch2* sch2, TaxData_Sch5* sch5, TaxData_Sch9*,
                  TaxData_Sch11*, TaxData_T691New*, TaxData_T1206New* t1206) override
    {
        received("validate.sch2", sch2);
        received("validate.sch5", sch5);
        received("validate.t1206", t1206);
    }
    void WriteDataToWizards() override { record("plugin.WriteDataToWizards"); }
#if defined(TEST_PROVINCE_NS)
    // Nova Scotia's credit forms T225 (174) and T224 (173): line 4 is the tax
    // before the credit (T224's after T225's), line 5 the credit taken.
    static constexpr double kTaxBeforeCredits = 150000.0;
    int beforeCalcFormData(int type, CTaxData_Form* form) override
    {
        if (type == 174)
            m_equityCredit = 0.0;
        if (type == 173 || type == 174)
            amountOf(form, "fld_line2") = kTaxBeforeCredits - (type == 173 ? m_equityCredit : 0.0);
        return 0;
    }
    int afterCalcFormData(int type, CTaxData_Form* form) override
    {
        if (type == 174)
            m_equityCredit = amountOf(form, "fld_Claim").value();
        return 0;
    }
    static CFloatField& amountOf(CTaxData_Form* form, const char* name)
    {
        return dynamic_cast<CFloatField&>(*form->findField(QString::fromLatin1(name)));
    }
    double m_equityCredit = 0.0;
#endif
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* partner) override
    {
        record(partner && partner != this ? "plugin.ExchangeCoupledInfoAfterCalcTaxableIncome"
                                          : "plugin.ExchangeCoupledInfoAfterCalcTaxableIncome without partner");
    }
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override
    {
        record(partner && partner != this ? "plugin.ExchangeCoupledInfoForProvTax_MainlyS2"
                                          : "plugin.ExchangeCoupledInfoForProvTax_MainlyS2 without partner");
    }
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* partner) override
    {
        record(partner && partner != this ? "plugin.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption"
                                          : "plugin.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption without partner");
    }
    // The summary hooks: a benefit estimate that heeds its switch, and one provincial line.
    static constexpr double kBenefit = 120.0;
    static constexpr double kSummaryLine = 58.04;
    void CalcBenefit(bool gstClaimed, TaxData_T1New* t1, TaxData_T1KSNew* summary) override
    {
        record(gstClaimed ? "plugin.CalcBenefit claimed" : "plugin.CalcBenefit");
        if (t1 && summary && !summary->fld_TrilliumBenefit_switch.isChecked())
            summary->fld_TrilliumBenefit = kBenefit;
    }
    void UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*) override
    {
        record("plugin.UpdateT1KST2203");
        if (summary)
            summary->fld_5804 = kSummaryLine;
    }

private:
    std::set<CTaxData_Form*> m_forms;
    CTaxData_Form* m_wizard = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT CProvincialTaxManager* GetTaxManager() { return new TestManager; }
// The province's own split-income row, as the real plug-in hands it over.
QL_EXPORT_SPLIT_INCOME_RATES(kRates)

extern "C" Q_DECL_EXPORT void SetCallRecorder(CallRecorder recorder, void* context)
{
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    g_recorder = recorder;
    g_recorderContext = context;
}

// The form a hook was last handed ("before.sch5", "credit.sch5", ...); null when
// it was handed none or was never called.
extern "C" Q_DECL_EXPORT const void* ReceivedForm(const char* slot)
{
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    const auto it = g_received.find(slot);
    return it == g_received.end() ? nullptr : it->second;
}

extern "C" Q_DECL_EXPORT void ForgetReceivedForms()
{
    std::lock_guard<std::recursive_mutex> lock(g_lock);
    g_received.clear();
}
