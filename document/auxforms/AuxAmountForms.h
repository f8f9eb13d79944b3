#pragma once
#include "AuxIdentityForm.h"
#include "FederalFigures.h"

class TaxData_T1KSNew;
class TaxData_T1New;

// Further federal forms that feed amounts into the return. The calculation
// sets each form's inputs, runs Calculate01 and reads its result field.

#define QL_AMOUNT(name) CFloatField name{true, 0.0, 0, true, 0, 0, 65536}
// An amount added to a form that files already carry, with the file version that adds it.
#define QL_LINE_AMOUNT(name, version) CFloatField name{true, 0.0, 0, true, 0, 0, version}

// T1172, additional tax on accumulated income payments.
class TaxData_T1172New : public CAuxIdentityForm
{
    Q_OBJECT
public:
    TaxData_T1172New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Puts the T4A box 040 payments on the part of the form that applies.
    void setPayments(double box40);
    long Calculate01();
    QL_AMOUNT(fld_aip_received);  // line 68270, Part A
    QL_AMOUNT(fld_aip_transferred);
    QL_AMOUNT(fld_aip_subject);
    QL_AMOUNT(fld_tax);  // into line 41800
    // Part B, for a recipient who is not the subscriber: every payment is taxed.
    CBoolField fld_part_a_not_applicable{0, 0, 0, 0, kT1172PartBVersion};
    QL_LINE_AMOUNT(fld_68280, kT1172PartBVersion);
};

// T1212, deferred security option benefits.
class TaxData_T1212New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1212New();
    long Calculate01();
    double getF67910() const { return fld_67910.value(); }
    QL_AMOUNT(fld_deferred_opening);
    QL_AMOUNT(fld_deferred_added);
    QL_AMOUNT(fld_deferred_included);
    QL_AMOUNT(fld_67910);
};

// T2038(IND), investment tax credit, calculated in three stages.
class TaxData_T2038New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2038New();
    long CalculateToLineC();
    long CalculateToLineD();
    long CalculateToEnd(bool applyLimit);
    QL_AMOUNT(fld_current_credits);
    QL_AMOUNT(fld_carried_forward);
    QL_AMOUNT(fld_line_c);
    QL_AMOUNT(fld_tax_otherwise_payable);
    QL_AMOUNT(fld_line_d);
    QL_AMOUNT(fld_ITCFromT2038);
    QL_AMOUNT(fld_RecapITC);
    QL_AMOUNT(fld_refundable);
    QL_AMOUNT(fld_406);
    QL_AMOUNT(fld_410);
    QL_AMOUNT(fld_414);
    QL_AMOUNT(fld_t1229_credit);  // line 67170: T1229's expenditures for the METC
    QL_AMOUNT(fld_t1229_232);     // line 67175: those for the CMETC
};

// T936, cumulative net investment loss.
class TaxData_T936New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T936New();
    long Calculate01();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Files the full amounts of the cumulative investment lines; the return
    // files the supporting amounts in their place only when there is no T936.
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    QL_AMOUNT(fld_investment_expenses);
    QL_AMOUNT(fld_investment_income);
    QL_AMOUNT(fld_cnil_prior);
    QL_AMOUNT(fld_cnil);
    // The full amounts of the lines that slips and other forms support; the
    // review holds them against what those report.
    QL_LINE_AMOUNT(fld_68080, kT936LinesVersion);
    QL_LINE_AMOUNT(fld_68100, kT936LinesVersion);
    QL_LINE_AMOUNT(fld_68110, kT936LinesVersion);
    QL_LINE_AMOUNT(fld_68140, kT936LinesVersion);
    QL_LINE_AMOUNT(fld_68150, kT936LinesVersion);
};

// T657, capital gains deduction.
class TaxData_T657New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T657New();
    // One page over the form's fields: the amounts the preparer types, the calculated lines read-only.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate01();
    QL_AMOUNT(fld_available_limit);
    QL_AMOUNT(fld_taxable_gains);
    QL_AMOUNT(fld_cnil);
    QL_AMOUNT(fld_25400);
};

// T5004, tax shelter losses or deductions.
class TaxData_T5004 : public CAuxIdentityForm
{
    Q_OBJECT
public:
    TaxData_T5004();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Files the full tax shelter loss or deduction (67650) in place of the statements' total.
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    long Calculate01();
    CStringField fld_shelter_id{0, "", 20, 65536};
    QL_AMOUNT(fld_loss_claimed);
    QL_AMOUNT(fld_limited_recourse);
    QL_AMOUNT(fld_net_claim);
};

// T746, excess RRSP contributions.
class TaxData_T746New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T746New();
    // One page over the form's fields: the amounts the preparer types, the calculated lines read-only.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate01();
    QL_AMOUNT(fld_excess_withdrawn);
    QL_AMOUNT(fld_limit);
    QL_AMOUNT(fld_deduction);  // line 23200
};

// T2205, amounts from a spousal RRSP to include in income.
class CTaxData_T2205 : public CAuxIdentityForm
{
    Q_OBJECT
public:
    CTaxData_T2205();
    long Calculate01();
    QL_AMOUNT(fld_withdrawn);
    QL_AMOUNT(fld_spouse_contributions);
    QL_AMOUNT(fld_contributor_income);  // line 12900 of the contributor
    QL_AMOUNT(fld_annuitant_income);
    CStringField fld_spouse_sin{0, "", 12, 65536};
    CStringField fld_spouse_name{0, "", 80, 65536};
};

// Schedule 12, multigenerational home renovation credit.
class TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch12_MultigHomeReno();
    // One page over the form's fields: the amounts the preparer types, the calculated lines read-only.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate01();
    QL_AMOUNT(fld_expenses);
    QL_AMOUNT(fld_45355);
};

// T777S, home office expenses.
class TaxData_T777Covid19 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777Covid19();
    // One page over the form's fields: the amounts the preparer types, the calculated lines read-only.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate01();
    QL_AMOUNT(fld_home_expenses);
    CPercentField fld_work_use_percent{0.0, 0};
    QL_AMOUNT(fld_deduction);
};

// T1044, non-profit organisation information return.
class TaxData_T1044 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1044();
    CStringField fld_org_name{0, "", 160, 65536};
    QL_AMOUNT(fld_revenue);
    QL_AMOUNT(fld_assets);
};

// T2043, return of fuel charge proceeds to farmers.
class TaxData_T2043 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2043();
    long Calculate01();
    QL_AMOUNT(fld_eligible_expenses);
    CPercentField fld_rate{0.0, 0};
    QL_AMOUNT(fld_47556);
};

// T2039, air quality improvement credit.
class TaxData_T2039 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2039();
    QL_AMOUNT(fld_expenditures);
    QL_AMOUNT(fld_credit);
};

// Schedule 15, first home savings account contributions.
class TaxData_Sch15 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch15();
    // One page over the form's fields: the amounts the preparer types, the calculated lines read-only.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate01();
    CIntField fld_age{0, 0, 0};
    QL_AMOUNT(fld_contributions);
    QL_AMOUNT(fld_carryforward_room);
    QL_AMOUNT(fld_20805);
    // Box 68930: the first FHSA opened in the year, or a successor holder who
    // opened none of their own in the two years; the warnings before filing ask for it.
    CBoolField fld_68930{0, 0, 0, 0, kSch15FirstFhsaVersion};
};

// T1248 Schedule D, residency information.
class TaxData_T1248SchD : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1248SchD();
    // One page over the form's fields: the residency the preparer states.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool isFactualResident() const { return fld_factual_resident.isChecked(); }
    // Whether the residency the schedule states is one the electronic filing
    // services take and the filing can state: a factual resident, or a person
    // who entered or left Canada in the tax year. A schedule that states none
    // of them is a non-resident's or a deemed resident's, filed on paper.
    bool isEligibleForNetFile() const;
    // 1 with one error in text; 0 when consistent.
    int ValidateWithT1(unsigned char flags, CString& text, bool foreignAddr, bool factualResident,
                       bool immigrant, bool emigrant);
    CBoolField fld_factual_resident{0, 0};
    CDateField fld_entry_date{0, 0};
    CDateField fld_departure_date{0, 0};
};

// Instalment reminder amounts of the return summary.
class TaxData_InstalmentCalc : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_InstalmentCalc();
    // One page over the form's fields: the amounts the preparer types, the calculated lines read-only.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Spreads a balance owing above the threshold over four equal instalments.
    void Calculate(TaxData_T1New* t1, TaxData_T1KSNew* summary);
    QL_AMOUNT(fld_instalment_1);
    QL_AMOUNT(fld_instalment_2);
    QL_AMOUNT(fld_instalment_3);
    QL_AMOUNT(fld_instalment_4);
};

// T2048, deduction whose amount goes to line 25395.
class TaxData_T2048 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2048();
    long Calculate01();
    QL_AMOUNT(fld_127);
    QL_AMOUNT(fld_eligible_amount);
    QL_AMOUNT(fld_income_limit);
    QL_AMOUNT(fld_25395);
};

// T1198, qualifying retroactive lump-sum payment.
class TaxData_T1198 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1198();
    long Calculate01();
    QL_AMOUNT(fld_lump_sum);
    QL_AMOUNT(fld_prior_years_portion);
    QL_AMOUNT(fld_current_year_portion);
};

#undef QL_AMOUNT
#undef QL_LINE_AMOUNT
