#include "CTaxData_T1299.h"
#include "ManitobaFigures.h"
#include "Money.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace ManitobaFigures;

CTaxData_T1299::CTaxData_T1299() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_SIN), QL_FIELD(fld_businame), QL_FIELD(fld_addr),
               QL_FIELD(fld_salary), QL_FIELD(fld_feepaid), QL_FIELD(fld_feerate), QL_FIELD(fld_allowable_amount),
               QL_FIELD(fld_allowable_amount_1), QL_FIELD(fld_total_cost), QL_FIELD(fld_pages1),
               QL_FIELD(fld_pages2), QL_FIELD(fld_line8), QL_FIELD(fld_line8_1), QL_FIELD(fld_line9),
               QL_FIELD(fld_money_inadv), QL_FIELD(fld_b4_rate), QL_FIELD(fld_after_rate),
               QL_FIELD(fld_print_cost2), QL_FIELD(fld_print_bonus), QL_FIELD(fld_print_bonus_1),
               QL_FIELD(fld_credit)});
}

long CTaxData_T1299::Calculate()
{
    // Set again on each run, so a rate stored in the field does not last.
    fld_feerate = kBookContractedLabourRate;                                     // line 3
    fld_allowable_amount = fld_feerate * fld_feepaid;                            // line 4
    fld_allowable_amount_1 = fld_allowable_amount.value();
    fld_total_cost = fld_salary + fld_allowable_amount;                          // line 5
    // More eligible pages than pages in all would claim more than the costs.
    fld_line8 = std::min(1.0, div(fld_pages1, fld_pages2));                      // line 8
    fld_line8_1 = fld_line8.value();
    fld_line9 = fld_total_cost * fld_line8;                                      // line 9
    // The advances join after the page share and are not reduced by it: costs of 1,200 with 50 of
    // 100 pages give 600, and advances of 100 make 700.
    fld_b4_rate = fld_line9 + fld_money_inadv;                                   // line 11
    // The maximum limits the labour part alone; the printing bonus is added afterwards in full.
    fld_after_rate = std::min(kBookLabourCreditMax, kBookLabourRate * fld_b4_rate);  // line 13
    fld_print_bonus = kBookPrintingBonusRate * fld_print_cost2;                  // line 16
    fld_print_bonus_1 = fld_print_bonus.value();
    fld_credit = fld_after_rate + fld_print_bonus;                               // line 17
    return 0;
}

bool CTaxData_T1299::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return false; }

int CTaxData_T1299::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_MB, "Manitoba");
}
