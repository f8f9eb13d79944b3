// Tax on split income (T1206) in a person's calculation.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "TaxData_T1New.h"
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
