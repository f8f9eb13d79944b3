// A stand-in province plug-in whose answers name its province, so that a test
// can tell which of several loaded managers answered and in what order.
#include "CProvincialTaxManager.h"
#include "TaxDataForm.h"
#include <set>

namespace {

#if defined(TEST_PROVINCE_ON)
constexpr ENUMTYPE_PROVINCE kProvince = PROV_ON;
constexpr const char* kCode = "ON";
constexpr int kTaxForm = 24;
#else
constexpr ENUMTYPE_PROVINCE kProvince = PROV_MB;
constexpr const char* kCode = "MB";
constexpr int kTaxForm = 60;
#endif

// Line codes the tests talk to the manager through.
constexpr int kCodeProvince = 100;    // read: the province's code and number
constexpr int kCodeEligibility = 900; // write: what IsEligibleForElectronicFile answers
constexpr int kCodeMemo = 901;        // write, then read: a value kept by this manager object

class TestForm : public CTaxData_Form
{
public:
    TestForm() : CTaxData_Form(ENUMTYPE_FORM(kTaxForm)) { addField(fld_amount, "fld_amount"); }
    CFloatField fld_amount{true, 0.0, 0, true, 0, 0, 65536};
};

class AnsweringManager : public CProvincialTaxManager
{
public:
    AnsweringManager() : CProvincialTaxManager(kProvince) {}
    ~AnsweringManager() override
    {
        for (CTaxData_Form* f : m_forms)
            delete f;
    }
    CTaxData_Form* NewFormData(ENUMTYPE_FORM type, bool) override
    {
        if (type != kTaxForm)
            return nullptr;
        auto* form = new TestForm;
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
#if defined(TEST_PROVINCE_ON)
    // Manitoba keeps the default (false), so the AND of all answers can be told apart.
    bool FreeWizardData() override { return true; }
#endif
    int IsEligibleForElectronicFile() override { return m_eligibility; }
    bool getProvAmountClaimed(int code, int& value) override
    {
        if (code == kCodeProvince)
            value = kProvince;
        else if (code == kCodeMemo)
            value = m_memo;
        else
            return false;
        return true;
    }
    bool getProvAmountClaimed(int code, CString& value) override
    {
        if (code != kCodeProvince)
            return false;
        value = kCode;
        return true;
    }
    bool setProvAmountClaimed(int code, double value) override
    {
        if (code == kCodeEligibility)
            m_eligibility = int(value);
        else if (code == kCodeMemo)
            m_memo = int(value);
        else
            return false;
        return true;
    }
    void Validate(std::list<CString>& messages, TaxData_T1New*, TaxData_Sch2*, TaxData_Sch5*, TaxData_Sch9*,
                  TaxData_Sch11*, TaxData_T691New*, TaxData_T1206New*) override
    {
        messages.push_back(CString(kCode) + " review");
    }
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override
    {
        CString partnerName = "none";
        if (partner)
            partner->getProvAmountClaimed(kCodeProvince, partnerName);
        messages.push_back(CString(kCode) + " with " + partnerName);
    }
    bool AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>& messages) override
    {
#if defined(TEST_PROVINCE_ON)
        const int count = 3;
#else
        const int count = 1;
#endif
        for (int i = 1; i <= count; ++i)
            messages.push_back(CString(kCode) + " warning " + QString::number(i));
        return true;
    }

private:
    std::set<CTaxData_Form*> m_forms;
    int m_eligibility = 0;
    int m_memo = 0;
};

} // namespace

QL_EXPORT_TAX_MANAGER(AnsweringManager)
