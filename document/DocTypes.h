#pragma once
#include "TaxTypes.h"

// Second names of TaxTypes.h values, each the same number: kept because suites
// name them. The program's code names the FORM_ value itself.
namespace DocForm {
constexpr ENUMTYPE_FORM T1 = FORM_T1;
constexpr ENUMTYPE_FORM Sch2 = FORM_SCH2;
constexpr ENUMTYPE_FORM Sch3 = FORM_SCH3;
constexpr ENUMTYPE_FORM Sch5 = FORM_SCH5;
constexpr ENUMTYPE_FORM Sch7 = FORM_SCH7;
constexpr ENUMTYPE_FORM Sch9 = FORM_SCH9;
constexpr ENUMTYPE_FORM Sch10 = FORM_SCH10;
constexpr ENUMTYPE_FORM Sch11 = FORM_SCH11;
constexpr ENUMTYPE_FORM T776 = FORM_T776;
constexpr ENUMTYPE_FORM T1163 = FORM_T1163;
constexpr ENUMTYPE_FORM T2042 = FORM_T2042;
constexpr ENUMTYPE_FORM T5013 = FORM_T5013;
constexpr ENUMTYPE_FORM T2121 = FORM_T2121;
constexpr ENUMTYPE_FORM T1DD = FORM_T1DD;
constexpr ENUMTYPE_FORM RC71 = FORM_RC71;
constexpr ENUMTYPE_FORM T1KS = FORM_T1KS;
constexpr ENUMTYPE_FORM T183 = FORM_T183;
constexpr ENUMTYPE_FORM T1135 = FORM_T1135;
constexpr ENUMTYPE_FORM T1M = FORM_T1M;
constexpr ENUMTYPE_FORM Farm109 = FORM_T1273;
constexpr ENUMTYPE_FORM T1ADJ = FORM_T1ADJ;
constexpr ENUMTYPE_FORM T1013 = FORM_T1013;
constexpr ENUMTYPE_FORM T1032 = FORM_T1032;
constexpr ENUMTYPE_FORM Sch6 = FORM_SCH6;
constexpr ENUMTYPE_FORM T2125 = FORM_T2125;
constexpr ENUMTYPE_FORM T2125Commission = FORM_T2125_COMMISSION;
constexpr ENUMTYPE_FORM T185 = FORM_T185;
constexpr ENUMTYPE_FORM Sch15 = FORM_SCH15;
constexpr ENUMTYPE_FORM WorksheetD1 = FORM_WS_D1;
} // namespace DocForm
