// The companion forms in a person's calculation: T1-M in step 2, T1-A and
// the direct deposit request in step 5. Each takes what it copies from the T1.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "companion/CTaxData_T1DD.h"
#include "companion/TaxData_T1ANew.h"
#include "companion/TaxData_T1MNew.h"
#include "schedules/TaxData_Sch3.h"

namespace {
constexpr double kMargin = 0.009;
}

// Line 21900: last year's unused moving expenses and every T1-M's allowable amount.
void IndividualTaxData::calcMovingExpenses(TaxData_T1New& t1)
{
    t1.fld_219 = t1.fld_219A.value();
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        auto* t1m = item->type == FORM_T1M ? formCast<TaxData_T1MNew>(item->data) : nullptr;
        if (!t1m)
            continue;
        t1m->fld_lastname = t1.fld_LastName.str();
        t1m->fld_firstname = t1.fld_FirstName.str();
        t1m->fld_SIN = t1.fld_SinNum.str();
        CalcTrace::note("T1M.Calculate01");
        t1m->Calculate01();
        t1.fld_219 += t1m->fld_allowable_move_exp;
    }
}

// The T1-A's rows, deductions and net capital loss from this pass's return.
void IndividualTaxData::calcLossCarryBack(TaxData_T1New& t1)
{
    auto* a = findForm<TaxData_T1ANew>(FORM_T1A);
    if (!a)
        return;
    a->fld_fullname = t1.identityTexts().fullName;
    CString text;
    t1.GetFullAddressWithoutPostcode(10, text);
    a->fld_address = text;
    a->fld_City = t1.fld_LargerCity.str();
    a->fld_Prov = t1.fld_iProvResidence.value();
    a->fld_PostalCode = t1.fld_PostCode.str();
    a->fld_SIN = t1.fld_SinNum.str();
    a->fld_FirstName = t1.fld_FirstName.str();
    a->fld_LastName = t1.fld_LastName.str();
    a->fld_phone = t1.fld_Phone.str();

    // Part 2: each source once, as income or as loss.
    using Row = TaxData_T1ANew;
    Row::setRow(a->fld_income_1, a->fld_loss_1, t1.fld_101 + t1.fld_104 - t1.fld_207 - t1.fld_212 - t1.fld_229
                                                    - t1.fld_231);
    Row::setRow(a->fld_income_2, a->fld_loss_2, t1.fld_12000 + t1.fld_121 - t1.fld_221);
    Row::setRow(a->fld_income_3, a->fld_loss_3, t1.fld_122);
    Row::setRow(a->fld_income_4, a->fld_loss_4, t1.fld_126);
    Row::setRow(a->fld_income_5, a->fld_loss_5, t1.fld_135);
    Row::setRow(a->fld_income_6, a->fld_loss_6, t1.fld_137);
    Row::setRow(a->fld_income_7, a->fld_loss_7, t1.fld_139);
    Row::setRow(a->fld_income_8, a->fld_loss_8, t1.fld_141);
    Row::setRow(a->fld_income_14300, a->fld_loss_14300, t1.fld_143);
    a->fld_income_12700 = t1.fld_127.value();
    a->fld_income_14700 = t1.fld_147.value();
    // Every line the form's caption lists, the FHSA income of 12905 and 12906 included.
    a->fld_income_other = t1.fld_113 + t1.fld_114 + t1.fld_115 + t1.fld_PensionSplitInc + t1.fld_UUCB + t1.fld_119
                          + t1.fld_125 + t1.fld_128 + t1.fld_129 + t1.fld_12905 + t1.fld_12906 + t1.fld_130
                          + t1.fld_13010;
    a->fld_loss_25300 = t1.fld_253.value();
    a->fld_loss_25395 = t1.fld_25395.value();
    a->fld_loss_25400 = t1.fld_254.value();
    a->fld_loss_14 = t1.fld_21700.value();
    a->fld_loss_fromF244 = t1.fld_244.value();
    a->fld_loss_16 = t1.fld_249 + t1.fld_24901;
    a->fld_loss_17 = t1.fld_250.value();
    a->fld_loss_18 = t1.fld_256.value();

    // Line E: the deductions the caption lists (the FHSA deduction of 20805
    // included); the T1 of this year has no line 22300 of its own.
    if (!a->fld_a1_overwrite.isChecked())
        a->fld_a1 = t1.fld_208 + t1.fld_20805 + t1.fld_PensionSplitDeduction + t1.fld_213 + t1.fld_214 + t1.fld_215
                    + t1.fld_219 + t1.fld_220 + t1.fld_222 + t1.fld_22215 + t1.fld_232 + t1.fld_235;

    // Line R: Schedule 3's net capital loss as a positive amount.
    a->fld_CapLossAvail = 0.0;
    if (auto* sch3 = findForm<TaxData_Sch3>(FORM_SCH3); sch3 && sch3->fld_19900 < kMargin)
        a->fld_CapLossAvail = -sch3->fld_19900;
    CalcTrace::note("T1A.Calculate01");
    a->Calculate01();
}

// The request's copy of the identification; the bank numbers are trimmed.
void IndividualTaxData::calcDirectDeposit(TaxData_T1New& t1)
{
    auto* deposit = findForm<CTaxData_T1DD>(FORM_T1DD);
    if (!deposit)
        return;
    deposit->fld_firstname = t1.fld_FirstName.str();
    deposit->fld_lastname = t1.fld_LastName.str();
    deposit->fld_SIN = t1.fld_SinNum.str();
    deposit->fld_addr = t1.fld_Addr.str();
    deposit->fld_pobox = t1.fld_LargerPOBox.str();
    deposit->fld_city = t1.fld_LargerCity.str();
    // A foreign address has no province: the form keeps the one it had.
    if (!t1.fld_bUseForeignAddr.isChecked())
        deposit->fld_prov = t1.fld_iProvResidence.value();
    deposit->fld_postcode = t1.fld_PostCode.str();
    CalcTrace::note("T1DD.Calculate01");
    deposit->Calculate01();
}
