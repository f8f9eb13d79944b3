#include "AuxAmountForms.h"
#include "FieldListPage.h"
#include "Money.h"
#include "Netfile.h"
#include "PageFigures.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include <algorithm>

using namespace FederalFigures::AuxForms;

TaxData_T1172New::TaxData_T1172New() : CAuxIdentityForm(FORM_T1172)
{
    setStandardName("T1172");
    addField(fld_aip_received, "fld_aip_received");
    addField(fld_aip_transferred, "fld_aip_transferred");
    addField(fld_aip_subject, "fld_aip_subject");
    addField(fld_tax, "fld_tax");
    addField(fld_part_a_not_applicable, "fld_part_a_not_applicable");
    addField(fld_68280, "fld_68280");
}

int TaxData_T1172New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T1172", this, QStringLiteral("T1172 - Additional tax on accumulated income payments from RESPs"),
        {{"fld_part_a_not_applicable",
          "Part A does not apply: you are not the subscriber, nor the spouse or common-law partner of a deceased "
          "subscriber",
          true},
         {"fld_aip_received", "Part A: payments received (line 68270)", false,
          "Box 040 of the T4A slips, when Part A applies."},
         {"fld_aip_transferred", "Part A: contributions to your RRSP, PRPP or SPP that reduce the payments taxed", true},
         {"fld_68280", "Part B: payments received (line 68280)", false,
          "Box 040 of the T4A slips, when Part A does not apply."},
         {"fld_aip_subject", "Payments subject to the additional tax", false,
          "Part A's payments less its contributions, plus Part B's payments."},
         {"fld_tax", "Additional tax (line 41800)", false, "{rate%} of the payments taxed, {rateQuebec%} for a resident of Quebec."}},
        parent));
    fillPageFigures(pages.back(), {{"rate", kAipAdditionalTaxRate}, {"rateQuebec", kAipAdditionalTaxRateQuebec}});
    return 1;
}

void TaxData_T1172New::setPayments(double box40)
{
    const bool partB = fld_part_a_not_applicable.isChecked();
    fld_aip_received = partB ? 0.0 : box40;
    fld_68280 = partB ? box40 : 0.0;
}

long TaxData_T1172New::Calculate01()
{
    fld_aip_subject = PositivePart(fld_aip_received - fld_aip_transferred.value()) + fld_68280.value();
    // Quebec levies its own additional tax on these payments; the federal part is lower.
    const double rate = fld_province.value() == PROV_QC ? kAipAdditionalTaxRateQuebec : kAipAdditionalTaxRate;
    fld_tax = fld_aip_subject * rate;
    return 0;
}

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(FORM_T1212)
{
    setStandardName("T1212");
    addField(fld_deferred_opening, "fld_deferred_opening");
    addField(fld_deferred_added, "fld_deferred_added");
    addField(fld_deferred_included, "fld_deferred_included");
    addField(fld_67910, "fld_67910");
}

long TaxData_T1212New::Calculate01()
{
    fld_67910 = PositivePart(fld_deferred_opening + fld_deferred_added.value() - fld_deferred_included.value());
    return 0;
}

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(FORM_T2038IND)
{
    setStandardName("T2038(IND)");
    addField(fld_current_credits, "fld_current_credits");
    addField(fld_carried_forward, "fld_carried_forward");
    addField(fld_line_c, "fld_line_c");
    addField(fld_tax_otherwise_payable, "fld_tax_otherwise_payable");
    addField(fld_line_d, "fld_line_d");
    addField(fld_ITCFromT2038, "fld_ITCFromT2038");
    addField(fld_RecapITC, "fld_RecapITC");
    addField(fld_refundable, "fld_refundable");
    addField(fld_406, "fld_406");
    addField(fld_410, "fld_410");
    addField(fld_414, "fld_414");
    addField(fld_t1229_credit, "fld_t1229_credit");
    addField(fld_t1229_232, "fld_t1229_232");
}

long TaxData_T2038New::CalculateToLineC()
{
    fld_line_c = fld_current_credits + fld_carried_forward.value();
    return 0;
}

long TaxData_T2038New::CalculateToLineD()
{
    fld_line_d = std::min(fld_line_c.value(), PositivePart(fld_tax_otherwise_payable));
    return 0;
}

long TaxData_T2038New::CalculateToEnd(bool applyLimit)
{
    fld_ITCFromT2038 = applyLimit ? fld_line_d.value() : fld_line_c.value();
    fld_refundable = PositivePart(fld_line_c - fld_ITCFromT2038.value());
    return 0;
}

TaxData_T936New::TaxData_T936New() : CTaxData_Form(FORM_T936)
{
    setStandardName("T936");
    addField(fld_investment_expenses, "fld_investment_expenses");
    addField(fld_investment_income, "fld_investment_income");
    addField(fld_cnil_prior, "fld_cnil_prior");
    addField(fld_cnil, "fld_cnil");
    addField(fld_68080, "fld_68080");
    addField(fld_68100, "fld_68100");
    addField(fld_68110, "fld_68110");
    addField(fld_68140, "fld_68140");
    addField(fld_68150, "fld_68150");
}

int TaxData_T936New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T936", this, QStringLiteral("T936 - Calculation of cumulative net investment loss"),
        {{"fld_cnil_prior", "Cumulative net investment loss at the end of 2023", true},
         {"fld_investment_expenses", "Investment expenses for 2024", true},
         {"fld_investment_income", "Investment income for 2024", true},
         {"fld_cnil", "Cumulative net investment loss at the end of 2024", false},
         {"fld_68080", "Other investment expenses (line 68080)", true},
         {"fld_68100", "Other investment income (line 68100)", true},
         {"fld_68110", "Other property income and recovered exploration and development expenses (line 68110)", true},
         {"fld_68140", "Capital gains of Schedule 3 lines 17599 and 17600 (line 68140)", true},
         {"fld_68150", "Chart A amount (line 68150)", true}},
        parent));
    return 1;
}

void TaxData_T936New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(68080, fld_68080);
    w.D(68100, fld_68100);
    w.D(68110, fld_68110);
}

long TaxData_T936New::Calculate01()
{
    fld_cnil = PositivePart(fld_cnil_prior + fld_investment_expenses.value() - fld_investment_income.value());
    return 0;
}

TaxData_T657New::TaxData_T657New() : CTaxData_Form(FORM_T657)
{
    setStandardName("T657");
    addField(fld_available_limit, "fld_available_limit");
    addField(fld_taxable_gains, "fld_taxable_gains");
    addField(fld_cnil, "fld_cnil");
    addField(fld_25400, "fld_25400");
}

int TaxData_T657New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T657", this, QStringLiteral("T657 - Calculation of capital gains deduction for 2024"),
        {{"fld_available_limit", "Unused capital gains deduction limit available for 2024", true},
         {"fld_taxable_gains", "Taxable capital gains eligible for the deduction, less allowable capital losses", true},
         {"fld_cnil", "Cumulative net investment loss at the end of 2024 (Form T936)", true},
         {"fld_25400", "Capital gains deduction (line 25400)", false,
          "The eligible gains less the cumulative net investment loss, at most the unused limit; line 25400 of "
          "the return."}},
        parent));
    return 1;
}

long TaxData_T657New::Calculate01()
{
    const double afterCnil = PositivePart(fld_taxable_gains - fld_cnil.value());
    fld_25400 = std::min(afterCnil, PositivePart(fld_available_limit));
    return 0;
}

TaxData_T5004::TaxData_T5004() : CAuxIdentityForm(FORM_T5004)
{
    setStandardName("T5004");
    addField(fld_shelter_id, "fld_shelter_id");
    addField(fld_loss_claimed, "fld_loss_claimed");
    addField(fld_limited_recourse, "fld_limited_recourse");
    addField(fld_net_claim, "fld_net_claim");
}

int TaxData_T5004::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T5004", this, QStringLiteral("T5004 - Claim for tax shelter loss or deduction"),
        {{"fld_shelter_id", "Tax shelter identification number", true},
         {"fld_loss_claimed", "Loss or deduction claimed for the tax shelter (line 67650)", true,
          "The full amount: at least what the statements and lines 22400 and 23200 report as line 67650."},
         {"fld_limited_recourse", "Limited-recourse amounts and at-risk adjustments", true},
         {"fld_net_claim", "Net loss or deduction", false, "The amount claimed less the limited-recourse amounts."}},
        parent));
    return 1;
}

void TaxData_T5004::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines(block).D(67650, fld_loss_claimed);
}

long TaxData_T5004::Calculate01()
{
    fld_net_claim = PositivePart(fld_loss_claimed - fld_limited_recourse.value());
    return 0;
}

TaxData_T746New::TaxData_T746New() : CTaxData_Form(FORM_T746)
{
    setStandardName("T746");
    addField(fld_excess_withdrawn, "fld_excess_withdrawn");
    addField(fld_limit, "fld_limit");
    addField(fld_deduction, "fld_deduction");
}

int TaxData_T746New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T746", this,
        QStringLiteral("T746 - Calculating your deduction for refund of unused RRSP, PRPP, and SPP contributions"),
        {{"fld_excess_withdrawn", "Unused contributions refunded to you and included in your 2024 income", true},
         {"fld_limit", "Most you can deduct for the refund (from the chart of Form T746)", true},
         {"fld_deduction", "Deduction for the refund of unused contributions (part of line 23200)", false,
          "The lesser of the refund and the most you can deduct; added to line 23200 of the return."}},
        parent));
    return 1;
}

long TaxData_T746New::Calculate01()
{
    fld_deduction = std::min(PositivePart(fld_excess_withdrawn), PositivePart(fld_limit));
    return 0;
}

CTaxData_T2205::CTaxData_T2205() : CAuxIdentityForm(FORM_T2205)
{
    setStandardName("T2205");
    addField(fld_withdrawn, "fld_withdrawn");
    addField(fld_spouse_contributions, "fld_spouse_contributions");
    addField(fld_contributor_income, "fld_contributor_income");
    addField(fld_annuitant_income, "fld_annuitant_income");
    addField(fld_spouse_sin, "fld_spouse_sin");
    addField(fld_spouse_name, "fld_spouse_name");
}

long CTaxData_T2205::Calculate01()
{
    fld_contributor_income = std::min(PositivePart(fld_withdrawn), PositivePart(fld_spouse_contributions));
    fld_annuitant_income = PositivePart(fld_withdrawn - fld_contributor_income.value());
    return 0;
}

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(FORM_SCH12)
{
    setStandardName("Schedule 12");
    addField(fld_expenses, "fld_expenses");
    addField(fld_45355, "fld_45355");
}

int TaxData_Sch12_MultigHomeReno::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "Schedule 12", this, QStringLiteral("Schedule 12 - Multigenerational home renovation tax credit"),
        {{"fld_expenses", "Eligible expenses of the qualifying renovation", true,
          "The credit counts at most ${expenseCap} of expenses."},
         {"fld_45355", "Multigenerational home renovation tax credit (line 45355)", false,
          "{rate%} of the eligible expenses, at most ${expenseCap} of them; line 45355 of the return."}},
        parent));
    fillPageFigures(pages.back(), {{"expenseCap", kMultigenRenoExpenseCap}, {"rate", kMultigenRenoRate}});
    return 1;
}

long TaxData_Sch12_MultigHomeReno::Calculate01()
{
    fld_45355 = std::min(PositivePart(fld_expenses), kMultigenRenoExpenseCap) * kMultigenRenoRate;
    return 0;
}

TaxData_T777Covid19::TaxData_T777Covid19() : CTaxData_Form(FORM_T777S)
{
    setStandardName("T777S");
    addField(fld_home_expenses, "fld_home_expenses");
    addField(fld_work_use_percent, "fld_work_use_percent");
    addField(fld_deduction, "fld_deduction");
}

int TaxData_T777Covid19::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T777S", this, QStringLiteral("T777S - Statement of employment expenses for working at home"),
        {{"fld_home_expenses", "Home office expenses paid for the year", true},
         {"fld_work_use_percent", "Employment-use part of the home (%)", true, "From 0 to 100."},
         {"fld_deduction", "Deductible home office expenses", false,
          "The expenses times the employment-use part of the home."}},
        parent));
    return 1;
}

long TaxData_T777Covid19::Calculate01()
{
    fld_deduction = PositivePart(fld_home_expenses) * std::clamp(fld_work_use_percent.value(), 0.0, 100.0) / 100.0;
    return 0;
}

TaxData_T1044::TaxData_T1044() : CTaxData_Form(FORM_T1044)
{
    setStandardName("T1044");
    addField(fld_org_name, "fld_org_name");
    addField(fld_revenue, "fld_revenue");
    addField(fld_assets, "fld_assets");
}

TaxData_T2043::TaxData_T2043() : CTaxData_Form(FORM_T2043)
{
    setStandardName("T2043");
    addField(fld_eligible_expenses, "fld_eligible_expenses");
    addField(fld_rate, "fld_rate");
    addField(fld_47556, "fld_47556");
}

long TaxData_T2043::Calculate01()
{
    fld_47556 = PositivePart(fld_eligible_expenses) * fld_rate.value() / 100.0;
    return 0;
}

TaxData_T2039::TaxData_T2039() : CTaxData_Form(FORM_T2039)
{
    setStandardName("T2039");
    addField(fld_expenditures, "fld_expenditures");
    addField(fld_credit, "fld_credit");
}

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(FORM_SCH15)
{
    setStandardName("Schedule 15");
    addField(fld_age, "fld_age");
    addField(fld_contributions, "fld_contributions");
    addField(fld_carryforward_room, "fld_carryforward_room");
    addField(fld_20805, "fld_20805");
    addField(fld_68930, "fld_68930");
}

int TaxData_Sch15::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "Schedule 15", this, QStringLiteral("Schedule 15 - FHSA contributions, transfers and activities"),
        {{"fld_contributions", "FHSA contributions you may deduct for 2024", true},
         {"fld_carryforward_room", "Participation room carried forward from 2023", true,
          "At most ${carryForwardCap} counts."},
         {"fld_20805", "FHSA deduction (line 20805)", false,
          "The contributions, at most the annual limit of ${annualLimit} and the room carried forward (at most ${carryForwardCap}); "
          "line 20805 of the return."},
         {"fld_68930",
          "Box 68930: tick if you opened your first FHSA in {taxYear}, or became a successor holder in {taxYear} "
          "and did not open another FHSA of your own in {priorYear} or {taxYear}",
          true}},
        parent));
    fillPageFigures(pages.back(), {{"annualLimit", kFhsaAnnualLimit}, {"carryForwardCap", kFhsaCarryForwardCap}});
    return 1;
}

long TaxData_Sch15::Calculate01()
{
    const double room = kFhsaAnnualLimit + std::min(PositivePart(fld_carryforward_room), kFhsaCarryForwardCap);
    fld_20805 = std::min(PositivePart(fld_contributions), room);
    return 0;
}

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(FORM_T1248_SCHD)
{
    setStandardName("T1248 Schedule D");
    addField(fld_factual_resident, "fld_factual_resident");
    addField(fld_entry_date, "fld_entry_date");
    addField(fld_departure_date, "fld_departure_date");
}

int TaxData_T1248SchD::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new FieldListPage(
        "T1248 Schedule D", this, QStringLiteral("T1248 Schedule D - Information about your residency status"),
        {{"fld_factual_resident",
          "Factual resident of Canada: you lived outside Canada and kept significant residential ties with Canada",
          true},
         {"fld_entry_date", "Date you entered Canada, if in {taxYear} (immigrant)", true},
         {"fld_departure_date", "Date you left Canada, if in {taxYear} (emigrant)", true}},
        parent));
    fillPageFigures(pages.back(), {});
    return 1;
}

// The agency's electronic filing takes a factual resident's return and the return of
// the year a person came to or left Canada; a non-resident's return goes on paper
// ("File your taxes online: NETFILE eligibility", canada.ca,
// revenue-agency/services/e-services/digital-services-individuals/netfile-overview/eligibility.html;
// EFILE exclusions, efile.cra.gc.ca/l-xclsns-eng.html). A deemed resident owes no
// provincial tax, which this program always works out, so that return goes on paper too.
bool TaxData_T1248SchD::isEligibleForNetFile() const
{
    return isFactualResident() || fld_entry_date.getYear() == kTaxYear || fld_departure_date.getYear() == kTaxYear;
}

int TaxData_T1248SchD::ValidateWithT1(unsigned char, CString& text, bool foreignAddr,
                                      bool factualResident, bool immigrant, bool emigrant)
{
    if (factualResident && !foreignAddr) {
        text = QStringLiteral("A factual resident of Canada living abroad must give a foreign mailing address.");
        return 1;
    }
    if (factualResident && (immigrant || emigrant)) {
        text = QStringLiteral("A factual resident of Canada cannot have a date of entry or departure.");
        return 1;
    }
    return 0;
}

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CTaxData_Form(FORM_INSTALMENTS)
{
    setStandardName("Instalments");
    addField(fld_instalment_1, "fld_instalment_1");
    addField(fld_instalment_2, "fld_instalment_2");
    addField(fld_instalment_3, "fld_instalment_3");
    addField(fld_instalment_4, "fld_instalment_4");
}

int TaxData_InstalmentCalc::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    const char* hint = "A quarter of the balance owing (line 48500) when it is above ${threshold} (${thresholdQuebec} for a resident "
                       "of Quebec); 0 otherwise.";
    pages.push_back(new FieldListPage(
        "Instalments", this, QStringLiteral("Instalment payments for 2025: the reminder amounts"),
        {{"fld_instalment_1", "Instalment due March 15, 2025", false, hint},
         {"fld_instalment_2", "Instalment due June 15, 2025", false, hint},
         {"fld_instalment_3", "Instalment due September 15, 2025", false, hint},
         {"fld_instalment_4", "Instalment due December 15, 2025", false, hint}},
        parent));
    fillPageFigures(pages.back(), {{"threshold", kInstalmentThreshold}, {"thresholdQuebec", kInstalmentThresholdQuebec}});
    return 1;
}

void TaxData_InstalmentCalc::Calculate(TaxData_T1New* t1, TaxData_T1KSNew* summary)
{
    const double owing = t1 ? PositivePart(t1->fld_485) : 0.0;
    const double threshold =
        t1 && t1->getMainTaxProvince() == PROV_QC ? kInstalmentThresholdQuebec : kInstalmentThreshold;
    const double each = owing > threshold ? owing / kInstalmentsPerYear : 0.0;
    for (CFloatField* f : {&fld_instalment_1, &fld_instalment_2, &fld_instalment_3, &fld_instalment_4})
        *f = each;
    if (summary) {
        summary->fld_instalment1 = fld_instalment_1.value();
        summary->fld_instalment2 = fld_instalment_2.value();
        summary->fld_instalment3 = fld_instalment_3.value();
        summary->fld_instalment4 = fld_instalment_4.value();
    }
}

TaxData_T2048::TaxData_T2048() : CTaxData_Form(FORM_T2048)
{
    setStandardName("T2048");
    addField(fld_127, "fld_127");
    addField(fld_eligible_amount, "fld_eligible_amount");
    addField(fld_income_limit, "fld_income_limit");
    addField(fld_25395, "fld_25395");
}

long TaxData_T2048::Calculate01()
{
    fld_25395 = std::min(PositivePart(fld_eligible_amount), PositivePart(fld_income_limit));
    return 0;
}

TaxData_T1198::TaxData_T1198() : CTaxData_Form(FORM_T1198)
{
    setStandardName("T1198");
    addField(fld_lump_sum, "fld_lump_sum");
    addField(fld_prior_years_portion, "fld_prior_years_portion");
    addField(fld_current_year_portion, "fld_current_year_portion");
}

long TaxData_T1198::Calculate01()
{
    fld_current_year_portion = PositivePart(fld_lump_sum - fld_prior_years_portion.value());
    return 0;
}
