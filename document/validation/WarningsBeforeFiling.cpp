// The warnings and confirmations asked before a return is filed: gathered
// first, then asked in one list through the prompt service; an answer other
// than the one that goes on stops the filing.
#include "Dependants.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "PageFigures.h"
#include "Prompt.h"
#include "ReviewForms.h"
#include "ReviewPlaces.h"
#include "ReviewValues.h"
#include "SlipTotals.h"
#include "TaxData_T1New.h"
#include "cpt20/TaxData_CPT20_New.h"
#include "FederalFigures.h"

using namespace Review;

namespace {

const QString kWarningTitle = QStringLiteral("Quillora Warning Message");
// RRSP contributions on Schedule 7 while its line 1 (the deduction limit of
// the notice of assessment) is 0.
const char* const kRrspWithoutRoom =
    "RRSP or PRPP contributions are entered on Schedule 7, but the 2024 RRSP deduction limit (line 1, from the "
    "latest notice of assessment) is 0. Nothing of them can be deducted, and contributions over the limit may be "
    "taxed as excess contributions. Please enter the limit, or confirm that it is 0, before filing.";
const QString kSignInLink = QStringLiteral("CRA sign-in services");
const QString kSignInAddress =
    QStringLiteral("https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html");

using Questions = QList<PromptService::ListQuestion>;

// A warning the user confirms with Yes; the T1's pages named by their tabs.
void warn(Questions& out, const QString& text, const QString& heading = kWarningTitle)
{
    out << PromptService::ListQuestion{heading, ReviewPlaces::withTabTitles(text, false), PromptService::Yes,
                                       PromptService::No};
}

// A message of up to four lines (empty lines left out).
void dialog(Questions& out, const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines)
        if (!line.isEmpty() && line != kWarningTitle)
            shown << line;
    warn(out, shown.join(QLatin1Char('\n')));
}

bool claims30500(const IndividualTaxData& person)
{
    double amount30500 = 0.0;
    return person.getFedAmountClaimed(367, amount30500) && atLeastMargin(amount30500);
}


double t4Box85Total(const IndividualTaxData& person)
{
    double total = 0.0;
    for (STRUCT_SLIPDATA_ITEM_2004* item : person.slips)
        if (item->type == SLIP_T4)
            total += amount(item->data, "box_85");
    return total;
}

void warnEach(Questions& out, const std::list<CString>& texts)
{
    for (const CString& text : texts)
        warn(out, text);
}

// The warnings in one list; true when each was answered so that the filing goes on.
bool askAll(Questions& questions)
{
    if (questions.isEmpty())
        return true;
    return PromptService::instance().askList(
               kWarningTitle,
               QStringLiteral("Before filing, please answer each warning below. Yes confirms it; No stops the "
                              "filing so that the return can be mended."),
               questions, nullptr)
        && PromptService::allGoOn(questions);
}

} // namespace

bool CFamilyTaxData::AnyMsgBeforeNetfile(unsigned char, bool refile)
{
    Questions questions;
    return warningsBeforeFiling(refile, questions) && askAll(questions);
}

bool CFamilyTaxData::warningsBeforeFiling(bool refile, Questions& out)
{
    if (!refile)
        warn(out,
             QStringLiteral("Each return must be efiled with a unique DCN? Please confirm this return has a unique DCN "
                            "in form T183 and proceed."),
             QStringLiteral("Quillora 2024"));
    IndividualTaxData* first = primary();
    if (!first)
        return false;
    const bool couple = IsCoupledReturn();
    if (!couple && first->HasSharedComponent())
        warn(out, QStringLiteral("This single return file has shared tax slips or tax forms. Make sure other returns "
                                 "claim the rest of the shared part."));

    const QString eachChild =
        QStringLiteral("As married or common-law, each child eligible for field 30500 can only be claimed by one person.");
    if (couple) {
        if (spouse() && claims30500(*first) && claims30500(*spouse()))
            warn(out, eachChild);
    } else if (first->GetMaritalStatus() < 2) {
        if (claims30500(*first))
            warn(out, eachChild);
    } else if (!claims30500(*first) && dependants.GetDepChildrenNumberBetweenAges_Infirm(0, 17) > 0) {
        warn(out, QStringLiteral("You may be eligible to claim Canada caregiver amount for infirm children under age "
                                 "18 at field 30500."));
    }
    if (MaySchedule6Needed())
        warn(out, QStringLiteral("You may want to include Schedule 6 to calculate Canada Workers Benefit. Press 'OK' "
                                 "button to skip Schedule 6."));
    IndividualTaxData* current = getCurIndvTaxData();
    return current && current->warningsBeforeFiling(out);
}

bool IndividualTaxData::AnyMsgBeforeNetfile(unsigned char, bool)
{
    Questions questions;
    return warningsBeforeFiling(questions) && askAll(questions);
}

bool IndividualTaxData::warningsBeforeFiling(Questions& out)
{
    STRUCT_SLIPDATA_CALCULATION slipTotals;
    PrepareSlipsBeforeCalculate(slipTotals);
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips) {
        std::list<CString> texts;
        if (item->data)
            item->data->Warning(texts);
        warnEach(out, texts);
    }
    TaxData_T1New* t = t1();
    if (!t)
        return false;

    dialog(out, {QString(),
                 QStringLiteral("Please confirm tax residency of the tax payer. You can use this online filing if you "
                                "were, in the tax year, a resident, immigrant, or some type of emigrant of Canada. If "
                                "you were a factual resident, please specify it in form T1248 Schedule D and do the "
                                "online filing."),
                 QStringLiteral("For EFile purpose, emigrant of Canada in the tax year would be allowed for online "
                                "filing.")});
    // Yes here means a paper return: only No goes on.
    if (t->IsEmmigrant())
        out << PromptService::ListQuestion{
            QStringLiteral("Emigrant Return Note"),
            QStringLiteral("Does the tax payer's tax situation require submission of any of the following forms: "
                           "T1243, T1244, and/or T1161? Please select Yes or No. \n\nIf 'Yes' is selected, a "
                           "paper return must be filed."),
            PromptService::No, PromptService::Yes};
    if (t->fld_m_iSameNameAddrAsLastYear != 0)
        dialog(out, {QString(),
                    QStringLiteral("According to the answer to question 4 on page 1 of T1, tax payer's name, address, "
                                   "phone number or direct deposit information have changed."),
                    QStringLiteral("Please make sure that tax payer's new address, and/or direct deposit information "
                                   "are updated in form T183 and T1DD.")});
    if (t->fld_nForeignProperty == 0)
        dialog(out, {kWarningTitle,
                    QStringLiteral("You answered 'Yes' to the question 'Did you own or hold specified foreign property "
                                   "where the total cost amount of all such property, at any time in the year, was "
                                   "more than CAN$100,000?' Therefore, you are required to file form T1135, Foreign "
                                   "Income Verification Statement, if you have not already don"),
                    QStringLiteral("There are substantial penalties for not completing and filing Form T1135 by the "
                                   "due date. If you have provided incomplete information, omitted information, or "
                                   "have not filed form T1135 in prior years, the Canada Revenue Agency (CRA) "
                                   "encourages you to come forward and correct your tax affairs through"),
                    QStringLiteral("For more information, see Form T1135.")});
    if (t->fld_TPEmail.str().length() > 1)
        dialog(out, {kWarningTitle,
                    QStringLiteral("By providing your email address, you will stop receiving paper mail from the CRA "
                                   "and will instead receive an email notification when mail is available in My "
                                   "Account. You will need to register for My Account to access your Notice of "
                                   "Assessment or Reassessment, and any other CRA mail that is available"),
                    QString(), kSignInLink + QStringLiteral(": ") + kSignInAddress});

    struct Check
    {
        bool fires;
        const char* text;
    };
    const int youngDependants = dependants ? dependants->GetDepNumberBetweenAges(0, 6) : 0;
    const double farmIncome = t->m_farmIncome;
    const bool section31 = t->fld_ws141_farmincome_section31.isChecked();
    CTaxData_Form* sch5 = form(*this, FORM_SCH5);
    const int age = t->GetAge();
    CTaxData_Form* sch7 = form(*this, FORM_SCH7);
    const Check beforeForms[] = {
        {sch7 && atLeastMargin(amount(sch7, "fld_245")) && isZero(amount(sch7, "fld_1")), kRrspWithoutRoom},
        {hasForm(*this, FORM_T1248_SCHD),
         "Please make sure to select the correct Residency Type for the tax payer in form T1248 Schedule D."},
        {t->IsAgeNotUnder65() && isZero(amount(t, "fld_113")),
         "Please confirm that you did not receive the old age security (OAS) pension."},
        {youngDependants > 0 && isZero(amount(t, "fld_SpouseUUCB")) && isZero(amount(t, "fld_UUCB"))
             && isZero(amount(t, "fld_185")),
         "Press 'OK' button to confirm you and your spouse (if applicable), didn't receive Universal Child Care "
         "Benefit (UCCB) in the tax year."},
        {youngDependants > 0 && isZero(amount(t, "fld_SpouseUCCBRepayment")) && isZero(amount(t, "fld_213")),
         "Press 'OK' button to confirm you and your spouse(if applicable), didn't have any repayment for Universal "
         "Child Care Benefit (UCCB) in the tax year."},
        {(below(amount(t, "fld_122"), 0.0) || below(amount(t, "fld_126"), 0.0)) && isZero(t->m_lpLossCarryForward),
         "You reported an amount at field 12200/12600 in T1. If you have any limited partnership loss carry forward "
         "amount as supporting field 5354, please enter it in box 31 of T5013 slip; or supporting fields in form T776 "
         "or form T5013."},
        {below(farmIncome, -2500.0) && !section31,
         "Please confirm you don't want to claim restricted farm loss (section 31) on page 2 of form T1."},
        {section31 && std::fabs(amount(t, "fld_141") - farmIncome) < kMargin,
         "You made a claim of restricted farm loss (section 31) on page 2 of form T1. However it doesn't make "
         "difference if you don't claim it."},
        {isZero(amount(t, "fld_150")), "Please confirm that you reported no income in tax return."},
    };
    for (const Check& c : beforeForms)
        if (c.fires)
            warn(out, QString::fromUtf8(c.text));

    if (isSpouseRelated()) {
        const char* text = nullptr;
        if (isZero(t->m_wsSpouseInc.fld_SpouseIncomeLine236))
            text = "Please confirm that there is no income reported from your spouse or common-law partner. Spouse "
                   "net-income should be entered on page 1 of form T1.";
        else if (isZero(t->m_wsSpouseInc.fld_SpouseIncomeLine260))
            text = "Please confirm spouse's taxable income is zero. Click spouse's income field on page 1 of T1, "
                   "there are both spouse's net income and taxable income fields.";
        if (text)
            warn(out, QString::fromUtf8(text));
    }

    const bool hasSpouse = t->HasSpouse();
    CTaxData_Form* sch15 = form(*this, FORM_SCH15);
    const Check afterSpouse[] = {
        {hasSpouse && (!sch5 || (!flag(sch5, "fld_ws_303_apply") && whole(sch5, "fld_idxDep") == 0)),
         "You have a spouse, however not claiming spouse amount at field 30300, maybe you choose to claim the "
         "\nequivalent-to-spouse amount at field 30400, or your spouse already claimed this amount for you."},
        {nonZero(amount(t, "fld_207")) && isZero(amount(t, "fld_206")),
         "Please confirm you have claimed RPP deduction at field 20700 of T1, however there is no pension "
         "adjustment amount at field 206. It comes from box 52 of T4 slip."},
        {nonZero(amount(t, "fld_PensionSplitDeduction"))
             && (slipCount(*this, SLIP_T4AP) > 0 || slipCount(*this, SLIP_T4AOAS) > 0),
         "Please confirm Old Age Security Pension from T4A(OAS) slip and CPP/QPP benefits from T4A(P) slip are not "
         "included for pension split purpose, e.g. in field 11500, 12900 of T1 and Field 68020 of T1032."},
        // The net capital losses of earlier years still to apply are the carry-forward amount.
        {atLeastMargin(t->fld_NetCapitalLoss_LYA) && atLeastMargin(amount(t, "fld_127"))
             && isZero(amount(t, "fld_253")),
         "You might be able to claim capital loss at line 25300 on page 3 of T1, since you have accumulated capital "
         "loss in form T936, and you have capital gain in this year."},
        {true,
         "If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is claiming the basic "
         "CWB, must report the spouse's Box 10 amount in Schedule 6. if neither spouse is claiming the basic CWB, "
         "they can choose who reports the amounts of Box 10 of RC210 slip."},
        {!hasForm(*this, FORM_SCH2) && hasSpouse,
         "You don't have Schedule 2 Amounts Transferred From Your Spouse in tax return. You might want to include it "
         "to optimize your tax return result."},
        {hasForm(*this, FORM_SCH12) && age <= 17 && hasSpouse && t->GetSpouseAge() <= 64,
         "Please confirm that spouse is eligible for disability amount, so that Schedule 12 multigenerational home "
         "renovation tax credit can be claimed."},
        {age >= 18 && age <= 71 && !flag(sch15, "fld_68930"),
         "If the taxpayer opened first FHSA in 2024, or became a successor holder in 2024 and did not open another "
         "own FHSA in 2023 or 2024, please tick the box at field 68930 of Schedule 15."},
    };
    for (const Check& c : afterSpouse)
        if (c.fires)
            warn(out, QString::fromUtf8(c.text));

    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        std::list<CString> texts;
        if (item->data)
            item->data->Warning(texts);
        warnEach(out, texts);
    }

    if (!hasForm(*this, FORM_SCH6) && MaySchedule6Needed_v2())
        warn(out, QStringLiteral("According to your work income, you may qualify CWB (Canada Workers Benefit) by adding "
                                "schedule 6 into return; otherwise confirm schedule 6 is not needed."));
    if (sch7 && isZero(amount(sch7, "fld_246")) && isZero(amount(sch7, "fld_262"))
        && isZero(amount(t, "fld_ws_129.fld_ws_5508")) && isZero(amount(t, "fld_ws_129.fld_ws_5511")))
        warn(out, QStringLiteral("Please confirm that there is no requirement for HBP or LLP repayment. If you withdrew "
                                "RRSP for HBP or LLP in prior year, you need to check and verify."));
    bool minimumTaxLines = false;
    double addBacks = 0.0;
    for (const char* name : {"fld_ws_6782", "fld_ws_6783", "fld_ws_6784", "fld_ws_6786"}) {
        minimumTaxLines = minimumTaxLines || nonZero(amount(t, name));
        addBacks += amount(t, name);
    }
    // Large capital gains alone can bring the minimum tax: the taxable gains and
    // what the return already holds for T691 above the minimum tax exemption.
    const bool aboveExemption = ExceedsAmount(t->fld_127 + addBacks, FederalFigures::T691::kBasicExemption);
    if (!hasForm(*this, FORM_T691) && minimumTaxLines)
        warn(out, QStringLiteral("Alternative minimum tax may apply since supporting field 67820, 67830, 67840 and "
                                "67860 are being claimed in the tax return. Please add form T691 to calculate minimum "
                                "tax."));
    if (!hasForm(*this, FORM_T691) && !minimumTaxLines && aboveExemption)
        warn(out, withFigures(QStringLiteral("Alternative minimum tax may apply since the taxable capital gains at "
                                             "line 12700 exceed the minimum tax exemption of ${exemption}. Please add "
                                             "form T691 to calculate minimum tax."),
                              {{"exemption", FederalFigures::T691::kBasicExemption}}));
    std::list<CString> provincial;
    provMgr.warningsBeforeFiling(t, ProvinceHookForms::of(*this), provincial);
    warnEach(out, provincial);
    auto* cpt20 = dynamic_cast<TaxData_CPT20_New*>(form(*this, FORM_CPT20));
    if (cpt20 && !cpt20->hadElectedIncomeToPayCPP())
        warn(out, QStringLiteral("Please remove form CPT20 if you don't elect any income to make CPP contribution at "
                                "line 16 or 17 of the form."));
    const Check reminders[] = {
        {nonZero(t4Box85Total(*this)), "Please confirm that medical expense is claimed for box 85 of T4 slip."},
        {nonZero(slipTotals.t4a_135), "Please confirm that medical expense is claimed for box 135 of T4A slip."},
        {slipCount(*this, SLIP_T1204) > 0,
         "Can you confirm that T2125 is completed properly to report government contract income from T1204 tax "
         "slip?"},
    };
    for (const Check& c : reminders)
        if (c.fires)
            warn(out, QString::fromUtf8(c.text));
    return true;
}
