#include "TaxData_T1229.h"
#include "PageTabs.h"
#include "Money.h"
#include "TaxForm_T1229_tab1.h"
#include "TaxForm_T1229_tab2.h"

namespace {
// The pools' deduction rates (line 4) and the 2024 accelerated investment
// incentive on accelerated CDE and COGPE (line 5).
constexpr double kCceeRate = 1.0;
constexpr double kCcdeRate = 0.30;
constexpr double kCcogpeRate = 0.10;
constexpr double kCdeIncentiveRate = 0.15;
constexpr double kCogpeIncentiveRate = 0.05;

QString dollars(double amount)
{
    return QString::number(amount, 'f', 2);
}
} // namespace

CTaxData_T1229::CTaxData_T1229() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T1229"));
    QL_T1229_FIELDS(QL_REGISTER_FIELD)
}

void CTaxData_T1229::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1229_tab1>(1, this);
    tabs.add<TaxForm_T1229_tab2>(2, this);
}

long CTaxData_T1229::Calculate01()
{
    // Part I: the slips' totals.
    fld_cee_renun_4 = fld_cee_renun_1 + fld_cee_renun_2 + fld_cee_renun_3.value();
    fld_cee_assis_4 = fld_cee_assis_1 + fld_cee_assis_2 + fld_cee_assis_3.value();
    fld_cde_renun_4 = fld_cde_renun_1 + fld_cde_renun_2 + fld_cde_renun_3.value();
    fld_cde_assis_4 = fld_cde_assis_1 + fld_cde_assis_2 + fld_cde_assis_3.value();
    fld_exp_itc_4 = fld_exp_itc_1 + fld_exp_itc_2 + fld_exp_itc_3.value();
    fld_exp_cmetc_itc_4 = fld_exp_cmetc_itc_1 + fld_exp_cmetc_itc_2 + fld_exp_cmetc_itc_3.value();

    // Part II, line 2: the additions.
    fld_ccee_line_2 = fld_cee_renun_4.value();
    fld_ccde_line_2 = fld_cde_renun_4.value();
    fld_ccee_line_5 = fld_ccee_line_2 + fld_ccee_line_3 + fld_ccee_line_4.value();
    fld_ccde_line_5 = fld_ccde_line_2 + fld_ccde_line_3 + fld_ccde_line_4.value();
    fld_ccogpe_line_5 = fld_ccogpe_line_3 + fld_ccogpe_line_4.value();
    // Line 3: the deductions.
    fld_ccee_line_6 = fld_cee_assis_4.value();
    fld_ccde_line_6 = fld_cde_assis_4.value();
    fld_ccee_line_11 = fld_ccee_line_6 + fld_ccee_line_7 + fld_ccee_line_8 + fld_ccee_line_9 + fld_ccee_line_10.value();
    fld_ccde_line_11 = fld_ccde_line_6 + fld_ccde_line_9 + fld_ccde_line_10.value();
    fld_ccogpe_line_11 = fld_ccogpe_line_9 + fld_ccogpe_line_10.value();
    // Line A: the balance available, which may be negative.
    fld_ccee_line_12 = fld_ccee_line_1 + fld_ccee_line_5 - fld_ccee_line_11.value();
    fld_ccde_line_12 = fld_ccde_line_1 + fld_ccde_line_5 - fld_ccde_line_11.value();
    fld_ccogpe_line_12 = fld_ccogpe_line_1 + fld_ccogpe_line_5 - fld_ccogpe_line_11.value();
    // Line 4: the maximum deduction, not below 0; line B: the claim, at most line 4.
    fld_ccee_line_13 = fld_ccee_line_12 * kCceeRate;
    fld_ccde_line_13 = fld_ccde_line_12 * kCcdeRate;
    fld_ccogpe_line_13 = fld_ccogpe_line_12 * kCcogpeRate;
    fld_ccee_line_14.capAt(fld_ccee_line_13.floorAtZero());
    fld_ccde_line_14.capAt(fld_ccde_line_13.floorAtZero());
    fld_ccogpe_line_14.capAt(fld_ccogpe_line_13.floorAtZero());

    // The accelerated investment incentive.
    fld_cde_linec_total = fld_cde_after20181120 + fld_cde_other.value();  // line C
    fld_cogpe_linec_total = fld_cogpe_other.value();
    fld_cogpe_cur = fld_ccogpe_line_11.value();
    fld_cde_cur = fld_ccde_line_11.value();
    fld_cde_total_redu = fld_cde_cur + fld_cde_2017.value();  // line D
    fld_cogpe_total_redu = fld_cogpe_2017 + fld_cogpe_cur.value();
    fld_cogpe_total_add = fld_ccogpe_line_5.value();
    fld_cde_total_add = fld_ccde_line_5.value();
    fld_cde_acc_linec = fld_cde_linec_total.value();
    fld_cogpe_acc_linec = fld_cogpe_linec_total.value();
    fld_cde_add_other = fld_cde_total_add - fld_cde_acc_linec.value();  // line E
    fld_cogpe_add_other = fld_cogpe_total_add - fld_cogpe_acc_linec.value();
    fld_cde_lineF = fld_cde_total_redu - fld_cde_add_other.value();  // line F
    fld_cde_lineF.floorAtZero();
    fld_cogpe_lineF = fld_cogpe_total_redu - fld_cogpe_add_other.value();
    fld_cogpe_lineF.floorAtZero();
    fld_cde_bal = fld_cde_linec_total - fld_cde_lineF.value();  // line G
    fld_cde_bal.floorAtZero();
    fld_cogpe_bal = fld_cogpe_linec_total - fld_cogpe_lineF.value();
    fld_cogpe_bal.floorAtZero();
    fld_cde_max = fld_cde_bal * kCdeIncentiveRate;  // line 5
    fld_cogpe_max = fld_cogpe_bal * kCogpeIncentiveRate;
    fld_cde_claimed.capAt(fld_cde_max);  // line H
    fld_cogpe_claimed.capAt(fld_cogpe_max);

    // The balances at the end of the year, which may be negative.
    fld_ccee_bal_end = fld_ccee_line_12 - fld_ccee_line_14.value();
    fld_ccde_bal_end = fld_ccde_line_12 - fld_ccde_line_14 - fld_cde_claimed.value();
    fld_ccogpe_bal_end = fld_ccogpe_line_12 - fld_ccogpe_line_14 - fld_cogpe_claimed.value();

    // Part III: line 22400.
    fld_part3_1 = fld_ccee_line_14 + fld_ccde_line_14 + fld_ccogpe_line_14 + fld_cde_claimed + fld_cogpe_claimed.value();
    fld_part3_4 = fld_part3_1 + fld_part3_2 + fld_other_expense.value();
    // Part IV: the expenditures for the investment tax credit.
    fld_part4_1 = fld_exp_itc_4.value();
    fld_part4_3 = fld_part4_1 - fld_part4_2.value();
    fld_part4_3.floorAtZero();
    fld_part4_cmetc_1 = fld_exp_cmetc_itc_4.value();
    fld_part4_cmetc_3 = fld_part4_cmetc_1 - fld_part4_cmetc_2.value();
    fld_part4_cmetc_3.floorAtZero();
    return 0;
}

// A negative balance available is income or a reduction the form does not
// carry itself: the user must enter it where the law puts it.
void CTaxData_T1229::Warning(std::list<CString>& warnings)
{
    const std::pair<const char*, const CFloatField*> incomePools[] = {{"CCEE", &fld_ccee_line_12},
                                                                       {"CCDE", &fld_ccde_line_12}};
    for (const auto& [pool, balance] : incomePools)
        if (*balance <= -kMoneyMargin)
            warnings.push_back(QStringLiteral("The %1 balance available (line A) of form T1229 is negative: make "
                                              "sure %2 is included in income on line 13000 of your return.")
                                   .arg(QLatin1String(pool), dollars(-*balance)));
    if (fld_ccogpe_line_12 <= -kMoneyMargin)
        warnings.push_back(QStringLiteral("The CCOGPE balance available (line A) of form T1229 is negative: it "
                                          "reduces your CCDE. Enter %1 on the lines \"Other (specify)\" of form "
                                          "T1229, under Add in the CCOGPE column and under Deduct in the CCDE column.")
                               .arg(dollars(-fld_ccogpe_line_12)));
}

int CTaxData_T1229::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_F224_supportfield.isChecked())
        return 0;
    messages.push_back(QStringLiteral("Please check the checkbox at the bottom of part 3 to indicate that you have "
                                      "reviewed the supporting fields for the line above it."));
    return 1;
}
