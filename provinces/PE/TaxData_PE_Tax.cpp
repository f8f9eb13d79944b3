/*
 * Sets up Form PE428 on the shared 428 form, giving its fields their stored names and order, and
 * writes its results for NETFILE. The constructor registers the fields; the calculation steps
 * later fill them, and WriteNetfile reads them as they stand, so it has to run after CalculateTax
 * to send current figures. Registration and filing both weave the base form's groups of lines in
 * with the province's own.
 */
#include "TaxData_PE_Tax.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_PE_Tax::TaxData_PE_Tax() : Prov428Form(kType, PrinceEdwardIslandFigures::kCredits)
{
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds. The spouse base amount is worked afresh on every
// pass and never stored (registered last, so that the page finds it by name).
void TaxData_PE_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_base_amount), QL_FIELD(fld_age_amount)});
    // wsAgeAmt, like wsDepAmt below, is a reference to the base form's worksheet, so this
    // registers the base's fld_5808 and not a second copy.
    addWorksheet(wsAgeAmt, "fld_5808");
    addSpouseAndDependantLines();
    addWorksheet(wsDepAmt, "fld_5816_dep");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addWorksheetRow(wsInfirmDep, "fld_5820_dep");
    addFields({QL_FIELD(fld_YoungChild_Month), QL_FIELD(fld_YoungChild_Month_overwrite),
               QL_FIELD(fld_YoungChild_Amount)});
    // Row i holds the names ending in i + 1. Raising kChildRows without adding a row here would
    // hand addField null names.
    static const char* const kChildNames[kChildRows][4] = {
        {"fld_child_name_1", "fld_relation_1", "fld_child_bdate_1", "fld_child_months_1"},
        {"fld_child_name_2", "fld_relation_2", "fld_child_bdate_2", "fld_child_months_2"},
        {"fld_child_name_3", "fld_relation_3", "fld_child_bdate_3", "fld_child_months_3"},
        {"fld_child_name_4", "fld_relation_4", "fld_child_bdate_4", "fld_child_months_4"},
        {"fld_child_name_5", "fld_relation_5", "fld_child_bdate_5", "fld_child_months_5"},
    };
    for (int i = 0; i < kChildRows; ++i) {
        addField(m_children[i].name, kChildNames[i][0]);
        addField(m_children[i].relation, kChildNames[i][1]);
        addField(m_children[i].birthDate, kChildNames[i][2]);
        addField(m_children[i].months, kChildNames[i][3]);
    }
    addFields({QL_FIELD(fld_child_months_total), QL_FIELD(fld_after_58230)});
    addContributionLines();
    addFields({QL_FIELD(fld_after_58305), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1), QL_FIELD(fld_pension_inc),
               QL_FIELD(fld_58365), QL_FIELD(fld_caregiver)});
    addWorksheetRow(wsCaregiver, "fld_5840_dep");
    addFields({QL_FIELD(fld_after_58400), QL_FIELD(fld_disability)});
    addField(fld_disability_transfer, "fld_disability_transfer");
    addDisabilityWorksheets();
    addFields({QL_FIELD(fld_5850), QL_FIELD(fld_after_58500)});
    addStudentLines();
    addWorksheet(ws58600, "fld_ws_58600");
    addFields({QL_FIELD(fld_spouse_transfer), QL_FIELD(fld_b4_med), QL_FIELD(fld_medexpense),
               QL_FIELD(fld_ws_5868), QL_FIELD(fld_ws_5868_1), QL_FIELD(fld_ws_5868_2), QL_FIELD(fld_ws_5868_3),
               QL_FIELD(fld_ws_5868_4), QL_FIELD(fld_F23600), QL_FIELD(fld_3PcntF23600),
               QL_FIELD(fld_3PercentLine236_MedBase), QL_FIELD(fld_before_5872), QL_FIELD(fld_5872)});
    addMedicalWorksheets();
    addLowestRateLines();
    addFields({QL_FIELD(fld_345FromS9), QL_FIELD(fld_345S9Credit), QL_FIELD(fld_347FromS9), QL_FIELD(fld_347S9Credit),
               QL_FIELD(fld_5896), QL_FIELD(fld_6150), QL_FIELD(fld_before_6151), QL_FIELD(fld_6151),
               QL_FIELD(fld_after_6151), QL_FIELD(fld_6150_1), QL_FIELD(fld_b4_61520), QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_minimum_tax), QL_FIELD(fld_after_AMT),
               QL_FIELD(fld_t2203_pe_percent), QL_FIELD(fld_t2203_pe_50)});
    // The calculation zeroes fld_t2203_not_pe_percent on each pass, yet it stays registered:
    // dropping it would shift the fields after it in the stream.
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_pe_percent));
    addFields({QL_FIELD(fld_6342), QL_FIELD(fld_tax_b4_lowinccredit)});
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines())
        addField(line.field, line.name);
    addFields({QL_FIELD(fld_Line62), QL_FIELD(fld_bClaimLowIncCredit),
               QL_FIELD(fld_63370), QL_FIELD(fld_63380), QL_FIELD(fld_63390), QL_FIELD(fld_spouseinprison),
               QL_FIELD(fld_63400), QL_FIELD(fld_63410), QL_FIELD(fld_6099), QL_FIELD(fld_6099_overwrite),
               QL_FIELD(fld_6099_credit), QL_FIELD(fld_after_6099), QL_FIELD(fld_adjusted_family_inc_1),
               QL_FIELD(fld_after_lowinc_baseamt), QL_FIELD(fld_63), QL_FIELD(fld_lowincome_tax_reduction),
               QL_FIELD(fld_before_T2036), QL_FIELD(fld_foreign_taxcredit), QL_FIELD(fld_after_T2036),
               QL_FIELD(fld_6338), QL_FIELD(fld_polcredit), QL_FIELD(fld_after_polcredit), QL_FIELD(fld_6350),
               QL_FIELD(fld_after_6350), QL_FIELD(fld_equit_taxcredit), QL_FIELD(fld_PE_tax),
               QL_FIELD(fld_bFireFighterCredit), QL_FIELD(fld_6351), QL_FIELD(fld_lowincome_tax_reduction_1),
               QL_FIELD(fld_tax_b4_lowinccredit_1), QL_FIELD(fld_unused_lowinccredit)});
    addField(fld_spouse_baseamt, "fld_spouse_baseamt");
}

// The calculation steps ask this before keeping provincial claims: elsewhere they clear the
// pension and teacher amounts, the young children's months, the low-income reduction claim, and
// the foreign tax and firefighter credits.
bool TaxData_PE_Tax::inPrinceEdwardIsland() const { return getMainTaxProvince() == PROV_PE; }

void TaxData_PE_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58200, fld_infirmdep_amount);
    out.N(58229, fld_YoungChild_Month);
    out.D(58230, fld_YoungChild_Amount);
    writeContributions(out);
    out.D(58360, fld_pension_inc);
    out.D(58365, fld_58365);
    out.D(58400, fld_caregiver);
    writeCommonLines(out, 58440, 58480);
    out.D(58500, fld_5850);
    writeCommonLines(out, 58520, 58560);
    out.D(58600, fld_5860);
    writeSpouseTransferToMinimumTax(out);
    out.C(63360, fld_6342);
    out.D(63370, fld_63370);
    out.D(63380, fld_63380);
    out.D(63390, fld_63390);
    out.D(63400, fld_63400);
    out.D(63410, fld_63410);
    out.N(60999, fld_6099);
    out.D(63420, fld_6338);
    // This year's equity tax credit alone, already capped at 7,000; last year's unused part,
    // fld_after_6350, is not added in.
    out.D(63500, fld_6350);
    out.D(63510, fld_6351);
}
