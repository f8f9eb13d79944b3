#include "TaxData_NSInvestmentCredit.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_T224_tab1.h"
#include "TaxForm_T225_tab1.h"
#include <algorithm>

namespace {
constexpr int kAdultAge = 19;

const TaxData_NSInvestmentCredit::Rules kT224 = {FORM_T224, "fld_62300", 62300, false, 75000.0, 0.0, "Field 62300"};
// The yearly claim is also limited to 112,500.
const TaxData_NSInvestmentCredit::Rules kT225 = {FORM_T225, "fld_62250", 62250, true, 250000.0, 112500.0,
                                                 "Field 62250"};
} // namespace

// fld_line1 is built from the parameter because m_rules, declared last in the class, is not yet
// bound at that point. m_rules is a reference, so the rule set has to outlive the form.
TaxData_NSInvestmentCredit::TaxData_NSInvestmentCredit(const Rules& rules)
    : CTaxData_Form(rules.type),
      fld_line1(rules.line1Entered, 0.0, rules.line1Code, !rules.line1Entered, 0, rules.line1Entered ? 1 : 0,
                65536),
      m_rules(rules)
{
    addField(fld_line1, rules.line1Name);
    addFields({QL_FIELD(fld_unused), QL_FIELD(fld_TotalCredit), QL_FIELD(fld_line2), QL_FIELD(fld_Claim),
               QL_FIELD(fld_line4), QL_FIELD(fld_line5), QL_FIELD(fld_Unused), QL_FIELD(fld_SignDate)});
}

long TaxData_NSInvestmentCredit::Calculate01()
{
    fld_line1.capAt(m_rules.line1Limit);                              // line 1
    fld_TotalCredit = fld_line1 + fld_unused;                         // line 3
    fld_TotalCredit.floorAtZero();
    // Line 5: the credit only reduces Nova Scotia tax, never below nothing.
    fld_Claim = std::min(fld_TotalCredit.value(), fld_line2.value());
    fld_Claim.floorAtZero();
    // Capping at a claimLimit of 0 would wipe out the claim. On T225, a total of 250,000 against
    // tax of 180,000 gives a claim of 112,500 and leaves 137,500 unused.
    if (m_rules.claimLimit > 0.0)
        fld_Claim.capAt(m_rules.claimLimit);
    fld_line5 = fld_Claim.value();                                    // line 7
    fld_line4 = fld_TotalCredit.value();                              // line 6
    fld_Unused = fld_line4 - fld_line5;                               // line 8
    return 0;
}

int TaxData_NSInvestmentCredit::Validate(unsigned char, std::list<CString>& messages)
{
    if (m_age >= kAdultAge || IsZeroAmount(fld_line1))
        return 0;
    messages.push_back(QString::asprintf("%s is not allowed %s.", m_rules.messageField, "for tax year age under 19"));
    return 1;
}

void TaxData_NSInvestmentCredit::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLARCENT_VALUE_Func(m_rules.line1Code, fld_line1.value(), block);
}

TaxData_T224::TaxData_T224() : TaxData_NSInvestmentCredit(kT224)
{
    setStandardName("T224");
}

int TaxData_T224::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T224_tab1(1, this, parent));
    return 1;
}

TaxData_T225::TaxData_T225() : TaxData_NSInvestmentCredit(kT225)
{
    setStandardName("T225");
}

int TaxData_T225::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T225_tab1(1, this, parent));
    return 1;
}
