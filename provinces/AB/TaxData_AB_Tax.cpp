#include "TaxData_AB_Tax.h"
#include "PageTabs.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include "pages/TaxForm_AB_Tax_tab1.h"
#include "pages/TaxForm_AB_Tax_tab2.h"
#include "pages/TaxForm_AB_Tax_tab3.h"

TaxData_AB_Tax::TaxData_AB_Tax()
    : Prov428Form(kType, AlbertaFigures::kCredits, AlbertaFigures::kMedOtherDepThreshold,
                  AlbertaFigures::kCredits.medicalRate, AlbertaFigures::kMedOtherDepMaxClaim)
{
    registerFields();
    fld_m_iDepIdx = 0;
}

// Registration order is the stream order of the stored form; the worksheets
// keep their own order, each registered beside the line it feeds.
void TaxData_AB_Tax::registerFields()
{
    addPartA();
    addFields({QL_FIELD(fld_5804), QL_FIELD(fld_5808)});
    addWorksheet(fld_ws_5808, "fld_ws_5808");
    addFields({QL_FIELD(fld_Spouse236FromT1), QL_FIELD(fld_5812), QL_FIELD(fld_dep_base_amt),
               QL_FIELD(fld_fDependantLine236), QL_FIELD(fld_5816), QL_FIELD(fld_m_iDepIdx), QL_FIELD(fld_5820)});
    addWorksheetRow(fld_5820_dep, "fld_5820_dep");
    addFields({QL_FIELD(fld_after_58200), QL_FIELD(fld_5824), QL_FIELD(fld_5824_rc269), QL_FIELD(fld_5828),
               QL_FIELD(fld_5832), QL_FIELD(fld_5829), QL_FIELD(fld_5833)});
    addWorksheet(fld_ws58330, "fld_ws58330");
    addFields({QL_FIELD(fld_after_58330), QL_FIELD(fld_b4_58360), QL_FIELD(fld_b4_58360_1), QL_FIELD(fld_5836),
               QL_FIELD(fld_ws5836_2), QL_FIELD(fld_ws5836_4), QL_FIELD(fld_ws5836_5), QL_FIELD(fld_5840)});
    addWorksheetRow(fld_5840_dep, "fld_5840_dep");
    addFields({QL_FIELD(fld_after_58400), QL_FIELD(fld_5844)});
    addWorksheet(fld_ws_5844, "fld_ws_5844");
    addField(fld_5848, "fld_5848");
    addWorksheetRow(fld_5848_dep, "fld_5848_dep");
    addFields({QL_FIELD(fld_after_58480), QL_FIELD(fld_5852), QL_FIELD(fld_5856), QL_FIELD(fld_5864),
               QL_FIELD(fld_b4_med), QL_FIELD(fld_5868), QL_FIELD(fld_ws_5868), QL_FIELD(fld_ws_5868_1),
               QL_FIELD(fld_ws_5868_2), QL_FIELD(fld_ws_5868_3), QL_FIELD(fld_ws_5868_4), QL_FIELD(fld_F23600),
               QL_FIELD(fld_3PcntF23600), QL_FIELD(fld_5868_after), QL_FIELD(fld_5872_before), QL_FIELD(fld_5872)});
    addMedicalWorksheets();
    addLowestRateLines();
    addFields({QL_FIELD(fld_345FromS9), QL_FIELD(fld_345_credit), QL_FIELD(fld_347FromS9), QL_FIELD(fld_347_credit),
               QL_FIELD(fld_5896), QL_FIELD(fld_6150), QL_FIELD(fld_before_6151), QL_FIELD(fld_6151),
               QL_FIELD(fld_after_6151), QL_FIELD(fld_nonref_credit), QL_FIELD(fld_6152)});
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    addFields({QL_FIELD(fld_427FromS1), QL_FIELD(fld_6154), QL_FIELD(fld_after_6154), QL_FIELD(fld_before_AMT),
               QL_FIELD(fld_fromT691), QL_FIELD(fld_AB_AMT), QL_FIELD(fld_after_T691), QL_FIELD(fld_t2203_ab_percent),
               QL_FIELD(fld_t2203_ab_49)});
    addMultipleJurisdictionLines(QL_FIELD(fld_t2203_not_on_percent));
    addFields({QL_FIELD(fld_t2203_split_inc), QL_FIELD(fld_t2203_split_tax), QL_FIELD(fld_t2203_adjusted_inctax),
               QL_FIELD(fld_from_T2036), QL_FIELD(fld_after_T2036), QL_FIELD(fld_6003), QL_FIELD(fld_polcredit),
               QL_FIELD(fld_ABTax)});
    // Worked each calculation; pages find them by name, the file never holds them.
    addFields({QL_FIELD(fld_SpouseBaseAmt), QL_FIELD(fld_pol_tier_from), QL_FIELD(fld_pol_above),
               QL_FIELD(fld_pol_rate), QL_FIELD(fld_pol_above_credit), QL_FIELD(fld_pol_credit_below),
               QL_FIELD(fld_pol_credit)});
}

void TaxData_AB_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_AB_Tax_tab1>(1, this);
    tabs.add<TaxForm_AB_Tax_tab2>(2, this);
    tabs.add<TaxForm_AB_Tax_tab3>(3, this);
}

void TaxData_AB_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    writePersonalAmounts(out);
    out.D(58200, fld_5820);
    writeContributions(out);
    out.D(58330, fld_5833);
    out.D(58360, fld_pension_inc);
    out.D(58400, fld_5840);
    writeDisabilityToTuition(out);
    writeSpouseTransferToMinimumTax(out);
    out.D(60030, fld_6003);
}

int TaxData_AB_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkInfirmAndCaregiverDependants(messages, GetDepInfo(), fld_5820_dep, fld_5840_dep, 3);
}
