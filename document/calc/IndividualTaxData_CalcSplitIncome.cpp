// Tax on split income (T1206), excess EPSP amounts (RC359) and the
// discounter form (T1153) in a person's calculation.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "ProvinceTables.h"
#include "TaxData_T1New.h"
#include "rc359/TaxData_RC359.h"
#include "t1153/CTaxData_T1153.h"
#include "t1206/TaxData_T1206New.h"

// Step 2, before net income: T1206's split income (line 4) is deducted on
// line 23200.
void IndividualTaxData::calcSplitIncome(TaxData_T1New& t1)
{
    auto* t1206 = findForm<TaxData_T1206New>(FORM_T1206);
    if (!t1206) {
        t1.m_ws23200.fld_ws_232_6836 = 0.0;
        t1.m_tosiTaxableIncome = 0.0;
        return;
    }
    t1206->fld_F316Sch1 = t1.fld_316.value();
    t1206->fld_F318Sch1 = t1.fld_318.value();
    CalcTrace::note("T1206.CalculateTOSI");
    t1206->CalculateTOSI();
    t1.m_ws23200.fld_ws_232_6836 = t1206->fld_6836.value();
}

// Step 2, after net income: the credits work from this pass's line 23600, or
// with a T1206 from its TOSI-adjusted net income (line 6) worked from it.
void IndividualTaxData::calcNetIncomeForCredit(TaxData_T1New& t1)
{
    auto* t1206 = findForm<TaxData_T1206New>(FORM_T1206);
    if (!t1206) {
        t1.m_netIncomeForCredit = t1.fld_236.value();
        return;
    }
    t1206->fld_NetInc = t1.fld_236.value();
    CalcTrace::note("T1206.CalculateTOSI");
    t1206->CalculateTOSI();
    t1.m_netIncomeForCredit = t1206->fld_TOSIAdjInc.value();
    t1.m_tosiTaxableIncome = t1206->fld_TOSITaxInc.value();
}

// Step 2: the excess EPSP amount goes to line 22900, its tax to line 41800.
void IndividualTaxData::calcExcessEpsp(TaxData_T1New& t1)
{
    auto* rc359 = findForm<TaxData_RC359>(FORM_RC359);
    if (!rc359)
        return;
    rc359->m_province = province;
    CalcTrace::note("RC359.Calculate01");
    rc359->Calculate01();
    t1.fld_ws_229_other = t1.fld_ws_229_other + rc359->fld_6821;
    t1.fld_418 = t1.fld_418 + rc359->fld_10;
}

// Step 4, before line 40400: the federal tax on split income (T1206 line 8).
void IndividualTaxData::calcSplitIncomeTaxLine(TaxData_T1New& t1)
{
    auto* t1206 = findForm<TaxData_T1206New>(FORM_T1206);
    t1.fld_40424 = t1206 ? t1206->fld_taxonsplitincome.value() : 0.0;
}

// Step 4, after line 41700: T1206 line 30 replaces the T1's own net federal
// tax (less line 41800) in line 42000.
void IndividualTaxData::calcFederalSplitIncomeTax(TaxData_T1New& t1)
{
    auto* t1206 = findForm<TaxData_T1206New>(FORM_T1206);
    if (!t1206) {
        t1.m_t1206FederalDone = false;
        t1.m_t1206FederalTax = 0.0;
        return;
    }
    t1206->fld_F405Sch1 = t1.fld_405.value();
    t1206->fld_F406_S1 = t1.fld_406.value();
    t1206->fld_F416_S1 = t1.fld_41600.value();
    t1206->fld_F41500 = t1.fld_41500.value();
    t1206->fld_F415Sch1 = t1.fld_41500.value();
    CalcTrace::note("T1206.CalculateFederal");
    t1206->CalculateFederal();
    t1.m_t1206FederalDone = true;
    t1.m_t1206FederalTax = t1206->fld_fed_split_tax.value();
}

// Step 5: the client block follows the T1; a foreign mailing address leaves
// the province as it was. Texts longer than a box holds are cut by the field.
void IndividualTaxData::calcDiscounterForm(TaxData_T1New& t1)
{
    auto* t1153 = findForm<CTaxData_T1153>(FORM_T1153);
    if (!t1153)
        return;
    t1153->fld_client_name = t1.identityTexts().fullName;
    t1153->fld_SIN = t1.fld_SinNum.str();
    t1153->fld_client_addr = t1.fld_Addr.str();
    t1153->fld_DOB = t1.fld_DOB.date();
    t1153->fld_client_city = t1.fld_LargerCity.str();
    if (!t1.fld_bUseForeignAddr.isChecked())
        t1153->fld_client_prov = QString::fromUtf8(GetProvInfo(t1.fld_iProvResidence.value()).name);
    t1153->fld_client_postcode = t1.fld_PostCode.str();
}
