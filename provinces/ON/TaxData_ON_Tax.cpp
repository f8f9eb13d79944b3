/*
 * Sets up, checks and exports Ontario's ON428, while the line-by-line calculation sits in
 * TaxData_ON_Tax_Calc.cpp. The constructor hands Ontario's figures to the common Prov428Form base
 * and then registers the fields in stored order. Validate looks at the dependants chosen in the
 * caregiver worksheet. WriteNetfile sends the field values as the calculation steps left them, so
 * those steps have to run first.
 */
#include "TaxData_ON_Tax.h"
#include "Dependants.h"
#include "Netfile.h"
#include "ProvChecks.h"

TaxData_ON_Tax::TaxData_ON_Tax()
    : Prov428Form(kType, OntarioFigures::kCredits, OntarioFigures::kMedOtherDepThreshold,
                  OntarioFigures::kCredits.medicalRate, OntarioFigures::kMedOtherDepMaxClaim)
{
    // Called from the body, when the base and the members are built and references such as
    // fld_base_inc are already bound to their common fields.
    registerFields();
}

// Registration order is the stream order of the stored form; each worksheet
// follows the line it feeds.
void TaxData_ON_Tax::registerFields()
{
    // Part A. fld_base_inc and fld_tax_rate are references to the base's fld_basic_inc and
    // fld_rate, so the common field itself is registered, under ON428's name.
    addFields({QL_FIELD(fld_t1_260), QL_FIELD(fld_t1_260_1), QL_FIELD(fld_base_inc), QL_FIELD(fld_margin_inc),
               QL_FIELD(fld_tax_rate), QL_FIELD(fld_margin_tax), QL_FIELD(fld_base_tax), QL_FIELD(fld_tax_inc_tax)});

    addFields({QL_FIELD(fld_bclaimspouseamount), QL_FIELD(fld_5804), QL_FIELD(fld_AgeAmount)});
    addWorksheet(fld_5808, "fld_5808");
    addFields({QL_FIELD(fld_Spouse236FromT1), QL_FIELD(fld_5812), QL_FIELD(fld_dep_base_amt),
               QL_FIELD(fld_Dep236FromT1), QL_FIELD(fld_5816)});
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addField(fld_5819, "fld_5819");
    addWorksheetRow(fld_5819_dep, "fld_5819_dep", 0);
    addFields({QL_FIELD(fld_after_58185), QL_FIELD(fld_5824), QL_FIELD(fld_5824_rc269), QL_FIELD(fld_5828),
               QL_FIELD(fld_5832), QL_FIELD(fld_5829), QL_FIELD(fld_5833)});
    addWorksheet(fld_ws58330, "fld_ws58330");
    addFields({QL_FIELD(fld_after_5833), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1), QL_FIELD(fld_5836),
               QL_FIELD(fld_ws5836_2), QL_FIELD(fld_ws5836_4), QL_FIELD(fld_ws5836_5), QL_FIELD(fld_b4_58440),
               QL_FIELD(fld_DisabilityAmt), QL_FIELD(fld_5848)});
    addDisabilityWorksheets();
    addFields({QL_FIELD(fld_after_58480), QL_FIELD(fld_5852), QL_FIELD(fld_5856), QL_FIELD(fld_5864),
               QL_FIELD(fld_b4_med), QL_FIELD(fld_5868), QL_FIELD(fld_ws_5868), QL_FIELD(fld_ws_5868_1),
               QL_FIELD(fld_ws_5868_2), QL_FIELD(fld_ws_5868_3), QL_FIELD(fld_ws_5868_4), QL_FIELD(fld_F23600),
               QL_FIELD(fld_3PcntF23600), QL_FIELD(fld_after_5868), QL_FIELD(fld_b4_5872), QL_FIELD(fld_5872)});
    addMedicalWorksheets();
    addFields({QL_FIELD(fld_5876), QL_FIELD(fld_5880), QL_FIELD(fld_5884), QL_FIELD(fld_345FromS9),
               QL_FIELD(fld_credit_345FromS9), QL_FIELD(fld_347FromS9), QL_FIELD(fld_credit_347FromS9),
               QL_FIELD(fld_5896), QL_FIELD(fld_6150)});

    addFields({QL_FIELD(fld_tax_calc_line8), QL_FIELD(fld_nonref_credit_1), QL_FIELD(fld_b4_61510),
               QL_FIELD(fld_61510), QL_FIELD(fld_after_61510), QL_FIELD(fld_b4_61520), QL_FIELD(fld_61520)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    // CalculateLine81 zeroes the fld_t2203_ lines other than fld_t2203_on_percent on each pass,
    // but they still hold their places in the stream. The two overwrite boxes stand beside their
    // counts, because a checked box makes the calculation keep the entered count.
    addFields({QL_FIELD(fld_temp48), QL_FIELD(fld_427FromS1), QL_FIELD(fld_temp49), QL_FIELD(fld_6154),
               QL_FIELD(fld_after_6154), QL_FIELD(fld_t2203_on_percent), QL_FIELD(fld_t2203_on_53),
               QL_FIELD(fld_t2203_line58335836), QL_FIELD(fld_t2203_line58335836_credit),
               QL_FIELD(fld_t2203_not_on_percent), QL_FIELD(fld_t2203_line_tmp28), QL_FIELD(fld_t2203_line_tmp29),
               QL_FIELD(fld_t2203_line_splitinc_tax), QL_FIELD(fld_t2203_line_adjontax), QL_FIELD(fld_after_61540_1),
               QL_FIELD(fld_after_61540_2), QL_FIELD(fld_Line49), QL_FIELD(fld_ForSurtax), QL_FIELD(fld_SurTax_1),
               QL_FIELD(fld_SurTax_2), QL_FIELD(fld_SurTax_Total), QL_FIELD(fld_t2203_SurTax_Total),
               QL_FIELD(fld_after_SurTax), QL_FIELD(fld_61520_1), QL_FIELD(fld_after_6152),
               QL_FIELD(fld_Line95FromT691), QL_FIELD(fld_TaxFromT691), QL_FIELD(fld_after_TaxFromT691),
               QL_FIELD(fld_basic_reduction), QL_FIELD(fld_6269_overwrite), QL_FIELD(fld_NumOfDepChildren),
               QL_FIELD(fld_DepChildren_Deduction), QL_FIELD(fld_6097_overwrite), QL_FIELD(fld_NumOfDisabledDep),
               QL_FIELD(fld_DisabledDep_Deduction), QL_FIELD(fld_Temp64), QL_FIELD(fld_Temp65),
               QL_FIELD(fld_AfterT691_1), QL_FIELD(fld_reduction_claimed), QL_FIELD(fld_tax_after_reduction),
               QL_FIELD(fld_CreditFromT2036), QL_FIELD(fld_after_CreditFromT2036), QL_FIELD(fld_b4_62140),
               QL_FIELD(fld_62140), QL_FIELD(fld_after_CreditFrom428A), QL_FIELD(fld_ws_bF6098Qualified),
               QL_FIELD(fld_62150), QL_FIELD(fld_FoodCredit), QL_FIELD(fld_after_FoodCredit), QL_FIELD(fld_ohp),
               QL_FIELD(fld_ontax)});

    // Health premium chart, filled by calculateOHP: the bands with working lines come first, then
    // those of a fixed premium. An income of 22,000 puts 22,000 in fld_inc200_250 and 2,000 in
    // fld_inc200_250_1, and the other bands get 0.
    addFields({QL_FIELD(fld_inc_260), QL_FIELD(fld_inc200_250), QL_FIELD(fld_inc200_250_1),
               QL_FIELD(fld_inc200_250_hp), QL_FIELD(fld_inc360_385), QL_FIELD(fld_inc360_385_1),
               QL_FIELD(fld_inc360_385_2), QL_FIELD(fld_inc360_385_hp), QL_FIELD(fld_inc480_486),
               QL_FIELD(fld_inc480_486_1), QL_FIELD(fld_inc480_486_2), QL_FIELD(fld_inc480_486_hp),
               QL_FIELD(fld_inc720_726), QL_FIELD(fld_inc720_726_1), QL_FIELD(fld_inc720_726_2),
               QL_FIELD(fld_inc720_726_hp), QL_FIELD(fld_inc2000_2006), QL_FIELD(fld_inc2000_2006_1),
               QL_FIELD(fld_inc2000_2006_2), QL_FIELD(fld_inc2000_2006_hp), QL_FIELD(fld_inc0_200),
               QL_FIELD(fld_inc0_200_hp), QL_FIELD(fld_inc250_360), QL_FIELD(fld_inc250_360_hp),
               QL_FIELD(fld_inc385_480), QL_FIELD(fld_inc385_480_hp), QL_FIELD(fld_inc486_720),
               QL_FIELD(fld_inc486_720_hp), QL_FIELD(fld_inc726_2000), QL_FIELD(fld_inc726_2000_hp),
               QL_FIELD(fld_inc2006_up), QL_FIELD(fld_inc2006_up_hp)});
}

int TaxData_ON_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    // Both checks share this copy of the worksheet's indexes. Its size, the loop and the two
    // counts passed below must stay equal to the length of fld_5819_dep.
    int ids[4];
    for (int i = 0; i < 4; ++i)
        ids[i] = fld_5819_dep[i].fld_depIndex;
    return ProvChecks::checkSameDependantTwice(messages, ids, 4, "Same dependants were claimed for field 58185.")
           + checkCaregiverQualified(messages, ids, 4);
}

// Judges each row by itself and returns the number of messages it added, so an unqualified
// dependant chosen in two rows is reported twice here.
int TaxData_ON_Tax::checkCaregiverQualified(std::list<CString>& messages, const int* ids, int count) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    int added = 0;
    for (int i = 0; i < count; ++i) {
        // Zero or less means no dependant is chosen. The row still counts towards the number in
        // the message: with indexes 0 and 3, an unqualified dependant 3 is reported as "Dependant
        // 2".
        if (ids[i] <= 0)
            continue;
        // An index beyond the dependants held is not looked up (the worksheet counts it as none).
        const _OneDependantInfoStru* d = deps ? deps->dependant(ids[i]) : nullptr;
        if (!d)
            continue;
        // Age is taken by calendar year, whatever the month of birth: born in 2007 gives 17 and is
        // refused, born in 2006 gives 18 and passes if also infirm or disabled. The 2024 is the
        // tax year and must move with it.
        if (2024 - d->birthDate.year() <= 17 || !d->IsInfirmOrDisabled()) {
            messages.push_back(CString(
                QString::asprintf("Dependant %d for field 58185 is not qualified for Ontario caregiver amount.", i + 1)));
            ++added;
        }
    }
    return added;
}

// Ontario's own lines are slotted between the common groups the base writes, with the codes named
// here rising from 58185 to 62150. A new line belongs at the place its code gives it.
void TaxData_ON_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58185, fld_5819);
    writeContributions(out);
    out.D(58330, fld_5833);
    // The same field as fld_5836, which CalculateLine81 sets to zero when the main tax province is
    // not Ontario.
    out.D(58360, fld_pension_inc);
    writeDisabilityToTuition(out);
    writeSpouseTransferToMinimumTax(out);
    // CalculateLine81 has already floored both counts at zero, and cleared them outside Ontario or
    // when the dependant reductions do not apply.
    out.N(60969, fld_NumOfDepChildren);
    out.N(60970, fld_NumOfDisabledDep);
    out.C(62140, fld_62140);
    // Sends the donation amount, not the credit worked from it in fld_FoodCredit.
    out.D(62150, fld_62150);
}
