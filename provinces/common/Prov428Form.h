#pragma once
#include "CreditWorksheets.h"
#include "Netfile.h"
#include "Prov428Credits.h"
#include "ProvCreditWorksheets.h"
#include "ProvFieldKinds.h"
#include "ProvReturnFacts.h"
#include "TaxDataForm.h"

// The kinds of the lines Parts A and B of a form 428 share, as most provinces
// store them. A province whose return files hold one of these lines as another
// kind (another line code, flag or version) names it in its own kinds, derived
// from these, so that its files read and write as they always have.
struct Prov428Kinds
{
    // Part A
    using TaxableIncome = ProvField::Work<>;  // line 1, T1 line 26000
    using IncomeAgain = ProvField::Work<>;    // line 2
    using Threshold = ProvField::Work<>;      // line 3
    using Excess = ProvField::Work<>;         // line 4
    using BracketRate = ProvField::Rate<>;    // line 5
    using ExcessTax = ProvField::Work<>;      // line 6
    using TaxBelow = ProvField::Work<>;       // line 7
    using TaxOnIncome = ProvField::Work<>;    // line 8
    // Part B
    using BasicAmount = ProvField::Input<58040>;
    using AgeAmount = ProvField::Input<58080>;
    using SpouseBase = ProvField::Work<>;
    using SpouseNetIncome = ProvField::Plain<>;  // the spouse's T1 line 23600
    using SpouseAmount = ProvField::Input<58120>;
    using DependantNetIncome = ProvField::Work<>;
    using DependantAmount = ProvField::Input<58160>;
    using CppEmployed = ProvField::Input<58240, 3>;
    using CppRc269 = ProvField::Plain<>;
    using CppSelf = ProvField::Input<58280, 3>;
    using CppEnhanced = ProvField::Input<58305, 3>;
    using Disability = ProvField::Input<58440>;
    using MedicalExpenses = ProvField::Input<58689>;
    using MedicalWorksheetLine = ProvField::Plain<>;  // kept in the stream only
    static MedicalWorksheetLine medicalWorksheetLine() { return {}; }
    using NetIncome = ProvField::Work<>;         // T1 line 23600, for the medical threshold
    using MedicalThreshold = ProvField::Plain<>;  // the lesser of the cap and the rate on net income
    using MedicalExcess = ProvField::Work<>;      // expenses above the threshold
    using MedicalClaim = ProvField::Calc<58769>;  // with the other dependants' expenses
    using CreditBase = ProvField::Calc<58800>;    // the amounts the lowest rate applies to
    using CreditRate = ProvField::Rate<>;         // the lowest rate the credits are worked at
    using Gifts = ProvField::Plain<>;             // federal Schedule 9's two parts of the gifts
    using DonationLow = ProvField::Work<>;        // the first part of the gifts at the lowest rate
    using DonationHigh = ProvField::Work<>;       // the rest at the higher rate
    using DonationCredit = ProvField::Calc<58969>;
    // The disability-transfer worksheets, one per dependant.
    static constexpr int kTransferWorksheets = 3;
    // Part C
    using TaxAgain = ProvField::Work<>;                // the tax on taxable income again
    using SplitIncomeTax = ProvField::Input<61510, 3>;  // from form T1206
    using TaxWithSplitIncome = ProvField::Work<>;
    using CreditsAgain = ProvField::Work<>;            // line 61500 again
    using DividendCredit = ProvField::Input<61520, 3>;
    using CarryoverBase = ProvField::Plain<>;          // T1 line 40427
    using CreditsAgainstTax = ProvField::Work<>;       // line 61500 (or none), 61520 and 61540
    using T691Amount = ProvField::Plain<>;             // T691's provincial amount
    using MinimumTax = ProvField::Work<>;
    using TaxWithMinimumTax = ProvField::Work<>;
};

// Part A of a province's form 428, tax on taxable income at the bracket the
// manager set (lines 1 to 8).
template <class Kinds = Prov428Kinds>
class Prov428PartA : public CProvinceTaxData_Form
{
public:
    typename Kinds::TaxableIncome fld_t1_260;
    typename Kinds::IncomeAgain fld_t1_260_1;
    typename Kinds::Threshold fld_basic_inc;
    typename Kinds::Excess fld_margin_inc;
    typename Kinds::BracketRate fld_rate;
    typename Kinds::ExcessTax fld_margin_tax;
    typename Kinds::TaxBelow fld_base_tax;
    typename Kinds::TaxOnIncome fld_tax_inc_tax;

protected:
    explicit Prov428PartA(int type) : CProvinceTaxData_Form(ENUMTYPE_FORM(type)) {}

    // Registering. The stream order of a stored form is its registration order,
    // its fields' and, apart, its worksheets'. A form registers the runs of
    // lines below that it stores as they stand, in its own order, and its own
    // lines between them by name.

    // Lines 1 to 8.
    void addPartA()
    {
        addFields({QL_FIELD(fld_t1_260), QL_FIELD(fld_t1_260_1), QL_FIELD(fld_basic_inc), QL_FIELD(fld_margin_inc),
                   QL_FIELD(fld_rate), QL_FIELD(fld_margin_tax), QL_FIELD(fld_base_tax), QL_FIELD(fld_tax_inc_tax)});
    }

    // A row of worksheets, one per dependant, stored as <stem>1, <stem>2, ...
    // (or counted from another first number).
    template <class Worksheet, std::size_t N>
    void addWorksheetRow(Worksheet (&row)[N], const char* stem, int first = 1)
    {
        for (std::size_t i = 0; i < N; ++i)
            addWorksheet(row[i], (QByteArray(stem) + QByteArray::number(first + int(i))).constData());
    }

    // The income above the bracket's threshold at its rate, on the tax below it.
    void calculatePartA()
    {
        fld_t1_260_1 = fld_t1_260.value();                // line 2
        fld_margin_inc = fld_t1_260 - fld_basic_inc;      // line 4
        fld_margin_tax = fld_margin_inc * fld_rate;       // line 6
        fld_tax_inc_tax = fld_margin_tax + fld_base_tax;  // line 8
    }
};

// Parts A and B of a province's form 428: Part A as above and the
// non-refundable credits worked over Prov428Credits from the province's
// ProvCreditAmounts. The province's class names its own lines (the subtotals
// of Part B that differ from form to form, Part C) and registers every stored
// field, these included, in its stream order: the runs of lines here it
// stores as they stand through the add...Lines and add...Worksheets steps, the
// rest by name. A line here it stores under another name it declares as a
// reference of that name to the line here and registers under that name. A
// line here it does not register is not stored.
template <class Kinds = Prov428Kinds>
class Prov428Form : public Prov428PartA<Kinds>
{
public:
    using Prov428PartA<Kinds>::GetDepInfo;

    // ---- Part B, non-refundable credits ----
    typename Kinds::BasicAmount fld_base_amount;  // line 58040
    typename Kinds::AgeAmount fld_age_amount;
    CWSAgeAmtData fld_5808;
    ProvField::Check fld_bclaimspouseamount;  // from Schedule 5
    typename Kinds::SpouseBase fld_spouse_baseamt;
    typename Kinds::SpouseNetIncome fld_Spouse236FromT1;
    typename Kinds::SpouseAmount fld_spouse_amount;
    ProvField::Work<> fld_dep_base_amt;
    typename Kinds::DependantNetIncome fld_Dep236FromT1;
    typename Kinds::DependantAmount fld_dep_amount;
    CWSDepAmtData fld_5816_dep;
    typename Kinds::CppEmployed fld_cpp_emp;
    typename Kinds::CppRc269 fld_cpp_emp_rc269;  // added to line 58240
    typename Kinds::CppSelf fld_cpp_self;
    ProvField::Input<58300, 3> fld_ei;
    typename Kinds::CppEnhanced fld_5829;  // filed as 58305
    ProvField::Work<> fld_b4_58360;
    ProvField::Input<58360> fld_pension_inc;
    typename Kinds::Disability fld_disability;  // filed as 58440
    CWSDisabilityAmtData fld_5844;
    ProvField::Input<58480> fld_disability_transfer;
    CWSDisabilityTransferAmtData fld_5848_dep[Kinds::kTransferWorksheets];
    ProvField::Input<58520> fld_studentloan;
    ProvField::Input<58560> fld_tuition;
    ProvField::Input<58600> fld_5860;
    DataWS58600 fld_ws_58600;
    ProvField::Input<58640> fld_spouse_transfer;
    ProvField::Work<> fld_b4_med;
    typename Kinds::MedicalExpenses fld_medexpense;
    typename Kinds::MedicalWorksheetLine fld_ws_5868 = Kinds::medicalWorksheetLine();
    typename Kinds::MedicalWorksheetLine fld_ws_5868_1 = Kinds::medicalWorksheetLine();
    typename Kinds::MedicalWorksheetLine fld_ws_5868_2 = Kinds::medicalWorksheetLine();
    typename Kinds::MedicalWorksheetLine fld_ws_5868_3 = Kinds::medicalWorksheetLine();
    typename Kinds::MedicalWorksheetLine fld_ws_5868_4 = Kinds::medicalWorksheetLine();
    typename Kinds::NetIncome fld_F23600;
    ProvField::Work<> fld_3PcntF23600;
    typename Kinds::MedicalThreshold fld_after_5868;
    typename Kinds::MedicalExcess fld_before_5872;
    ProvField::Input<58729> fld_5872;
    CWSMedicalExpAdjustmentData fld_5872_dep1;
    CWSMedicalExpAdjustmentData fld_5872_dep2;
    CWSMedicalExpAdjustmentData fld_5872_dep3;
    typename Kinds::MedicalClaim fld_5876;
    typename Kinds::CreditBase fld_5880;
    typename Kinds::CreditRate fld_nonref_rate;
    ProvField::Calc<58840> fld_5884;
    typename Kinds::Gifts fld_345FromS9;  // federal Schedule 9 line 13
    typename Kinds::DonationLow fld_345S9_credit;
    typename Kinds::Gifts fld_347FromS9;  // federal Schedule 9 line 14
    typename Kinds::DonationHigh fld_347S9_credit;
    typename Kinds::DonationCredit fld_5896;
    ProvField::Calc<61500> fld_6150;

    // ---- Part C, the lines most 428s share: the tax on taxable income with the
    // split-income tax, less the credits of Part B, the dividend tax credit and
    // the minimum tax carryover, plus the provincial minimum tax. A form stores
    // them under its own names (references to these) and gives them its own
    // line numbers. ----
    typename Kinds::TaxAgain fld_before_6151;
    typename Kinds::SplitIncomeTax fld_6151;
    typename Kinds::TaxWithSplitIncome fld_after_6151;
    typename Kinds::CreditsAgain fld_6150_1;
    typename Kinds::DividendCredit fld_6152;
    CWSDividendTaxCreditData fld_ws_6152;
    typename Kinds::CarryoverBase fld_427FromS1;
    ProvField::Calc<61540, 3> fld_6154;
    typename Kinds::CreditsAgainstTax fld_after_6154;
    ProvField::Work<> fld_before_AMT;
    typename Kinds::T691Amount fld_fromT691;
    typename Kinds::MinimumTax fld_minimum_tax;
    typename Kinds::TaxWithMinimumTax fld_after_AMT;

    // ---- Part C: the lines for income earned in more than one jurisdiction
    // (form T2203), beside the province's own share lines ----
    ProvField::Plain<> fld_t2203_line58335836;
    ProvField::Plain<> fld_t2203_line58335836_credit;
    ProvField::Plain<> fld_t2203_DivCredit;
    ProvField::Plain<> fld_t2203_after_DivCredit;
    ProvField::Plain<> fld_t2203_line_tmp28;
    ProvField::Plain<> fld_t2203_line_tmp29;

    // ---- set by the manager before each calculation, not stored ----
    ProvReturnFacts m_facts;

    // The return file's lines every 428 files alike, in four runs in the
    // form's order; the province writes its own lines between them.
    // Lines 58040 to 58160: the personal amounts.
    void writePersonalAmounts(NetfileLines& out) const { writeCommonLines(out, 58040, 58160); }
    // Lines 58240 to 58305: the contributions and premiums, with their cents.
    void writeContributions(NetfileLines& out) const { writeCommonLines(out, 58240, 58305); }
    // Lines 58440 to 58560: the disability amounts, the student loan interest and the tuition.
    void writeDisabilityToTuition(NetfileLines& out) const { writeCommonLines(out, 58440, 58560); }
    // Lines 58640 to 61540: the spouse's transfer, the medical expenses, the
    // credits and Part C's split-income tax, dividend tax credit and minimum tax carryover.
    void writeSpouseTransferToMinimumTax(NetfileLines& out) const { writeCommonLines(out, 58640, 61540); }
    // A run in parts, for a form that files a line of its own inside one of
    // the runs above or one of their lines otherwise: the common lines from one
    // line code to another, the contributions, premiums and Part C's lines with their cents.
    void writeCommonLines(NetfileLines& out, int fromCode, int toCode) const
    {
        const struct
        {
            int code;
            const CFloatField& field;
            bool cents;
        } lines[] = {
            {58040, fld_base_amount, false},
            {58080, fld_age_amount, false},
            {58120, fld_spouse_amount, false},
            {58160, fld_dep_amount, false},
            {58240, fld_cpp_emp, true},
            {58280, fld_cpp_self, true},
            {58300, fld_ei, true},
            {58305, fld_5829, true},
            {58440, fld_disability, false},
            {58480, fld_disability_transfer, false},
            {58520, fld_studentloan, false},
            {58560, fld_tuition, false},
            {58640, fld_spouse_transfer, false},
            {58689, fld_medexpense, false},
            {58729, fld_5872, false},
            {58769, fld_5876, false},
            {58800, fld_5880, false},
            {58840, fld_5884, false},
            {58969, fld_5896, false},
            {61500, fld_6150, false},
            {61510, fld_6151, true},
            {61520, fld_6152, true},
            {61540, fld_6154, true},
        };
        for (const auto& line : lines) {
            if (line.code < fromCode || line.code > toCode)
                continue;
            if (line.cents)
                out.C(line.code, line.field);
            else
                out.D(line.code, line.field);
        }
    }

protected:
    using NamedField = CTaxData_Form::NamedField;

    // The runs of Part B most forms store as they stand (see Prov428PartA).
    // The spouse's net income and amount, the eligible dependant's base, net
    // income and amount.
    void addSpouseAndDependantLines()
    {
        this->addFields({QL_FIELD(fld_Spouse236FromT1), QL_FIELD(fld_spouse_amount), QL_FIELD(fld_dep_base_amt),
                         QL_FIELD(fld_Dep236FromT1), QL_FIELD(fld_dep_amount)});
    }
    // Lines 58240 to 58305: the CPP contributions (with RC269's), the EI premiums
    // and the enhanced contributions.
    void addContributionLines()
    {
        this->addFields({QL_FIELD(fld_cpp_emp), QL_FIELD(fld_cpp_emp_rc269), QL_FIELD(fld_cpp_self), QL_FIELD(fld_ei),
                         QL_FIELD(fld_5829)});
    }
    // Lines 58520 to 58600: the interest on student loans and the tuition amounts.
    void addStudentLines() { this->addFields({QL_FIELD(fld_studentloan), QL_FIELD(fld_tuition), QL_FIELD(fld_5860)}); }
    // The medical expenses: line 58689 with its worksheet's stored lines, the
    // threshold over net income and line 58729.
    void addMedicalLines()
    {
        this->addFields({QL_FIELD(fld_medexpense), QL_FIELD(fld_ws_5868), QL_FIELD(fld_ws_5868_1),
                         QL_FIELD(fld_ws_5868_2), QL_FIELD(fld_ws_5868_3), QL_FIELD(fld_ws_5868_4),
                         QL_FIELD(fld_F23600), QL_FIELD(fld_3PcntF23600), QL_FIELD(fld_after_5868),
                         QL_FIELD(fld_before_5872), QL_FIELD(fld_5872)});
    }
    // Lines 58769 to 58840: the amounts and the credit at the lowest rate.
    void addLowestRateLines()
    {
        this->addFields({QL_FIELD(fld_5876), QL_FIELD(fld_5880), QL_FIELD(fld_nonref_rate), QL_FIELD(fld_5884)});
    }
    // The gifts' two parts and their credits, line 58969, and line 61500.
    void addDonationLines()
    {
        this->addFields({QL_FIELD(fld_345FromS9), QL_FIELD(fld_345S9_credit), QL_FIELD(fld_347FromS9),
                         QL_FIELD(fld_347S9_credit), QL_FIELD(fld_5896), QL_FIELD(fld_6150)});
    }
    // The T2203 lines of Part C, with the province's share of income earned outside it.
    void addMultipleJurisdictionLines(NamedField outsideShare)
    {
        this->addFields({QL_FIELD(fld_t2203_line58335836), QL_FIELD(fld_t2203_line58335836_credit),
                         QL_FIELD(fld_t2203_DivCredit), QL_FIELD(fld_t2203_after_DivCredit), outsideShare,
                         QL_FIELD(fld_t2203_line_tmp28), QL_FIELD(fld_t2203_line_tmp29)});
    }
    // The disability worksheets: the amount for self and a transfer per dependant.
    void addDisabilityWorksheets()
    {
        this->addWorksheet(fld_5844, "fld_5844");
        this->addWorksheetRow(fld_5848_dep, "fld_5848_dep");
    }
    // The other dependants' medical expenses, a worksheet each.
    void addMedicalWorksheets()
    {
        this->addWorksheet(fld_5872_dep1, "fld_5872_dep1");
        this->addWorksheet(fld_5872_dep2, "fld_5872_dep2");
        this->addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    }

    Prov428Form(int type, const ProvCreditAmounts& credits)
        : Prov428Form(type, credits, credits.medicalCap, credits.medicalRate, 0.0)
    {
    }
    // With the other dependants' medical worksheets set up from other figures.
    Prov428Form(int type, const ProvCreditAmounts& credits, double medicalCap, double medicalRate, double medicalMax)
        : Prov428PartA<Kinds>(type), fld_5872_dep1{medicalCap, medicalRate, medicalMax},
          fld_5872_dep2{medicalCap, medicalRate, medicalMax}, fld_5872_dep3{medicalCap, medicalRate, medicalMax},
          m_credits(credits)
    {
    }

    // Lines 58040 and 58080: the basic personal amount and the age amount.
    void calculateBasicAndAgeAmounts()
    {
        fld_base_amount = Prov428Credits::basicPersonal(m_credits, m_facts);
        fld_age_amount = Prov428Credits::ageAmount(fld_5808, m_credits, m_facts);
    }

    // Line 58120: without a spouse, now or earlier in the year, nothing is claimed.
    void calculateSpouseAmount()
    {
        if (!m_facts.hasSpouse && !m_facts.maritalChange)
            fld_bclaimspouseamount = false;
        double base = 0.0;
        fld_spouse_amount = Prov428Credits::spouseAmount(m_credits, m_facts, fld_bclaimspouseamount.isChecked(),
                                                         fld_Spouse236FromT1, base);
        fld_spouse_baseamt = base;
    }

    // Line 58160 over the period, its base and the dependant's net income; gives
    // the worksheet's amount before the period share.
    double calculateEligibleDependantAmount()
    {
        const double amount =
            Prov428Credits::eligibleDependantWorksheet(fld_5816_dep, m_credits, m_facts, GetDepInfo());
        fld_dep_amount = m_facts.toPeriod(amount);
        fld_dep_base_amt = fld_5816_dep.baseAmount();
        fld_Dep236FromT1 = fld_5816_dep.dependantNetIncome();
        return amount;
    }

    // Lines 58440 and 58480: the disability amount for self and transferred from dependants.
    void calculateDisabilityAmounts()
    {
        fld_disability = Prov428Credits::disabilitySelf(fld_5844, m_credits, m_facts);
        fld_disability_transfer =
            Prov428Credits::disabilityTransfer(fld_5848_dep, Kinds::kTransferWorksheets, m_credits, m_facts, GetDepInfo());
    }

    // Line 58600: the tuition worksheet, over the days in the province.
    void calculateTuitionCarried()
    {
        fld_5860 = ProvField::atLeastZero(fld_ws_58600.Calculate(m_facts.toBasic(1.0)));
    }

    // Medical expenses: the rate on net income, the threshold, the expenses above
    // it and, with the other dependants' expenses, line 58769.
    void calculateMedicalExpenses()
    {
        using ProvField::atLeastZero;
        fld_3PcntF23600 = atLeastZero(m_credits.medicalRate * fld_F23600);
        fld_after_5868 = Prov428Credits::medicalThreshold(m_credits, fld_F23600);
        fld_before_5872 = atLeastZero(fld_medexpense - fld_after_5868);
        fld_5876 = atLeastZero(fld_before_5872 + fld_5872);
    }

    // Lines 58800 to 58840: the amounts before the medical expenses and those,
    // at the lowest rate.
    void calculateLowestRateCredit(double amountsBeforeMedical)
    {
        fld_5880 = amountsBeforeMedical + fld_5876;
        fld_nonref_rate = m_credits.lowestRate;
        fld_5884 = fld_5880 * fld_nonref_rate;
    }

    // Line 58969: the two parts of the gifts at their rates.
    void calculateDonationCredit()
    {
        fld_345S9_credit = Prov428Credits::donationCreditLow(m_credits, fld_345FromS9);
        fld_347S9_credit = Prov428Credits::donationCreditHigh(m_credits, fld_347FromS9);
        fld_5896 = fld_345S9_credit + fld_347S9_credit;
    }

    // Lines 58800 to 61500: the credit at the lowest rate and the donations.
    void calculateCredits(double amountsBeforeMedical)
    {
        calculateLowestRateCredit(amountsBeforeMedical);
        calculateDonationCredit();
        fld_6150 = fld_5884 + fld_5896;
    }

    // Part C: the tax on taxable income again and with the split-income tax,
    // and the credits of Part B again.
    void calculateTaxBeforeCredits()
    {
        fld_before_6151 = this->fld_tax_inc_tax.value();
        fld_after_6151 = fld_before_6151 + fld_6151;
        fld_6150_1 = fld_6150.value();
    }

    // Line 61520: the dividend tax credit worksheet, for a person the province
    // taxes at the end of the year.
    void calculateDividendCredit(bool taxedInProvince)
    {
        fld_6152 = taxedInProvince ? Prov428Credits::dividendCredit(fld_ws_6152, m_credits) : 0.0;
    }

    // Line 61540, the minimum tax carryover at its rate on T1 line 40427; the
    // credits together and the tax less them.
    void calculateCreditsAgainstTax(double carryoverRate)
    {
        fld_6154 = carryoverRate * fld_427FromS1;
        fld_after_6154 = fld_6150_1 + fld_6152 + fld_6154;
        fld_before_AMT = ProvField::atLeastZero(fld_after_6151 - fld_after_6154);
    }

    // The provincial minimum tax at its rate on T691's amount, added to the tax.
    void calculateMinimumTax(double rate)
    {
        fld_minimum_tax = rate * fld_fromT691;
        fld_after_AMT = fld_before_AMT + fld_minimum_tax;
    }

    const ProvCreditAmounts& m_credits;
};
