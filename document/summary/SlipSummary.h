#pragma once
#include "CString.h"

class IndividualTaxData;
struct STRUCT_SLIPDATA_CALCULATION;

// The slip summary the return view shows: one HTML table per slip type with
// each total and the line it goes to.
namespace SlipSummary {
// The totals come from the record the calculation builds; the T3 and T5 share
// totals from the person's slips, which the record has already calculated.
int getSlipSummary_T3(const STRUCT_SLIPDATA_CALCULATION& totals, const IndividualTaxData& person, CString& out);
int getSlipSummary_T4(const STRUCT_SLIPDATA_CALCULATION& totals, CString& out);
int getSlipSummary_T4A(const STRUCT_SLIPDATA_CALCULATION& totals, CString& out);
int getSlipSummary_T5(const IndividualTaxData& person, CString& out);
// An amount as the tables show it: two decimals, thousands grouped.
QString amountText(double amount);
} // namespace SlipSummary
