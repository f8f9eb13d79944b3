#include "TaxData_T1ANew.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_T1ANew_tab1.h"
#include "TaxForm_T1ANew_tab2.h"
#include <algorithm>

namespace {
double atLeastZero(double v) { return std::max(0.0, v); }
} // namespace

TaxData_T1ANew::TaxData_T1ANew() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1A))
{
    setStandardName(QStringLiteral("T1-A"));
    fld_amt_s_inclusion_rate = kDefaultInclusionRate;
    QL_T1A_FIELDS(QL_REGISTER_FIELD)
}

void TaxData_T1ANew::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1ANew_tab1>(1, this);
    tabs.add<TaxForm_T1ANew_tab2>(2, this);
}

void TaxData_T1ANew::setRow(CFloatField& income, CFloatField& loss, double amount)
{
    income = amount > 0.0 ? amount : 0.0;
    loss = amount > 0.0 ? 0.0 : -amount;
}

long TaxData_T1ANew::Calculate01()
{
    // Part 2: non-capital loss.
    fld_TotalInc = fld_income_1 + fld_income_2 + fld_income_3 + fld_income_4 + fld_income_5 + fld_income_6
                   + fld_income_7 + fld_income_8 + fld_income_14300 + fld_income_12700 + fld_income_14700
                   + fld_income_other;                                                               // A
    fld_NonCapLoss = fld_loss_1 + fld_loss_2 + fld_loss_3 + fld_loss_4 + fld_loss_5 + fld_loss_6 + fld_loss_7
                     + fld_loss_8 + fld_loss_14300 + fld_loss_12701 + fld_loss_25300 + fld_loss_25395
                     + fld_loss_25400 + fld_loss_14 + fld_loss_fromF244 + fld_loss_16 + fld_loss_17
                     + fld_loss_18;                                                                  // B
    fld_TotalInc_1 = fld_TotalInc.value();                                                           // D
    fld_NonCapLoss_1 = fld_NonCapLoss.value();                                                       // C
    fld_c = atLeastZero(fld_TotalInc_1 - fld_a1);                                                    // F
    fld_d = atLeastZero(fld_NonCapLoss_1 - fld_c);                                                   // G
    fld_h = atLeastZero(fld_h1 - fld_h2);                                                            // J
    fld_e = std::min(fld_d.value(), fld_h.value());                                                  // K
    fld_f = atLeastZero(fld_d - fld_e);                                                              // L
    fld_g = fld_6625 + fld_6626 + fld_6627;                                                          // M
    fld_NonCapLossEnd = atLeastZero(fld_f - fld_g);

    // Part 3: farming or fishing loss.
    fld_i = fld_e.value();                                                                           // N
    fld_j = fld_6630 + fld_6631 + fld_6632;                                                          // O
    fld_j1 = atLeastZero(fld_i - fld_j);

    // Part 5: net capital loss, adjusted to this year's inclusion rate; each
    // year's claim is cut to what remains.
    fld_amt_s = div(kDefaultInclusionRate, fld_amt_s_inclusion_rate, 0.0);                           // S
    fld_CapLossAvailAdj = fld_amt_s * fld_CapLossAvail;                                              // T
    double remaining = fld_CapLossAvailAdj;
    for (CFloatField* claim : {&fld_66360, &fld_66370, &fld_66380}) {
        claim->capAt(remaining);
        remaining -= *claim;
    }
    fld_o = fld_66360 + fld_66370 + fld_66380;                                                       // U
    fld_CapLossFrwd = fld_CapLossAvailAdj - fld_o;                                                   // V
    fld_NetCapLossFrwd = div(fld_CapLossFrwd, fld_amt_s, 0.0);

    // Part 6: listed personal property loss; Part 4: restricted farm loss.
    fld_area4_2 = fld_6642 + fld_6643 + fld_6644;                                                    // X
    fld_area4_3 = fld_area4_1 - fld_area4_2;
    fld_area5_2 = fld_6648 + fld_6649 + fld_6650;                                                    // Q
    fld_area5_3 = fld_area5_1 - fld_area5_2;
    return 0;
}

int TaxData_T1ANew::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const CFloatField* claims[] = {&fld_6625, &fld_6626, &fld_6627, &fld_6630, &fld_6631,
                                   &fld_6632, &fld_66360, &fld_66370, &fld_66380, &fld_6642,
                                   &fld_6643, &fld_6644, &fld_6648, &fld_6649, &fld_6650};
    for (const CFloatField* claim : claims)
        if (claim->value() <= -kMoneyMargin)
            messages.push_back(QStringLiteral("T1-A: the amount on line %1 cannot be negative.").arg(claim->lineCode()));
    struct Part
    {
        const CFloatField& claimed;
        const CFloatField& available;
        const char* text;
    };
    const Part parts[] = {
        {fld_g, fld_f, "T1-A: the non-capital loss applied (line M) cannot be more than line L."},
        {fld_j, fld_i, "T1-A: the farming or fishing loss applied (line O) cannot be more than line N."},
        {fld_area5_2, fld_area5_1, "T1-A: the restricted farm loss applied (line Q) cannot be more than line P."},
        {fld_area4_2, fld_area4_1,
         "T1-A: the listed personal property loss applied (line X) cannot be more than line W."},
    };
    for (const Part& p : parts)
        if (p.claimed - p.available >= kMoneyMargin)
            messages.push_back(QString::fromLatin1(p.text));
    return int(messages.size() - before);
}

void TaxData_T1ANew::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    for (const CFloatField* claim : {&fld_6625, &fld_6626, &fld_6627, &fld_6630, &fld_6631, &fld_6632,
                                     &fld_66360, &fld_66370, &fld_66380, &fld_6642, &fld_6643, &fld_6644,
                                     &fld_6648, &fld_6649, &fld_6650})
        NETFILE_DOLLAR_FIELD_Func(claim->lineCode(), *claim, block);
}
