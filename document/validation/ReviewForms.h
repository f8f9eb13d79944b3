#pragma once
#include "FederalFigures.h"
#include "TaxTypes.h"

// Form and slip types and the limits of the year the review rules name.
namespace ReviewForm {
constexpr int T1 = FORM_T1;
constexpr int Sch2 = FORM_SCH2;
constexpr int Sch3 = FORM_SCH3;
constexpr int Sch5 = FORM_SCH5;
constexpr int Sch7 = FORM_SCH7;
constexpr int Sch9 = FORM_SCH9;
constexpr int Sch11 = FORM_SCH11;
constexpr int T776 = FORM_T776;
constexpr int T778 = FORM_T778;
constexpr int T929 = FORM_T929;
constexpr int T1212 = FORM_T1212;
constexpr int T2017 = FORM_T2017;
constexpr int RC383 = FORM_RC383;
constexpr int T2204 = FORM_T2204;
constexpr int T1206 = FORM_T1206;
constexpr int T691 = FORM_T691;
constexpr int T2222 = FORM_T2222;
constexpr int T777 = FORM_T777;
constexpr int TL2 = FORM_TL2;
constexpr int T183 = FORM_T183;
constexpr int T1170 = FORM_T1170;
constexpr int T1032 = FORM_T1032;
constexpr int Sch6 = FORM_SCH6;
constexpr int T2125 = FORM_T2125;
constexpr int T2125Commission = FORM_T2125_COMMISSION;
constexpr int Sch12 = FORM_SCH12;
constexpr int Sch13 = FORM_SCH13;
constexpr int T2091 = FORM_T2091;
constexpr int RC381 = FORM_RC381;
constexpr int Sch8 = FORM_SCH8;
constexpr int T1255 = FORM_T1255;
constexpr int T90 = FORM_T90;
constexpr int T777S = FORM_T777S;
constexpr int T2043 = FORM_T2043;
constexpr int Sch15 = FORM_SCH15;
constexpr int T1248SchD = FORM_T1248_SCHD;
constexpr int CPT20 = FORM_CPT20;
constexpr int T1DD = FORM_T1DD;
constexpr int T936 = FORM_T936;
constexpr int T1163 = FORM_T1163;
constexpr int T1172 = FORM_T1172;
constexpr int T2042 = FORM_T2042;
constexpr int T2121 = FORM_T2121;
constexpr int T5004 = FORM_T5004;
constexpr int T1273 = FORM_T1273;
} // namespace ReviewForm

namespace ReviewSlip {
constexpr int T4 = SLIP_T4;
constexpr int T4A = SLIP_T4A;
constexpr int T4AP = SLIP_T4AP;
constexpr int T4AOAS = SLIP_T4AOAS;
constexpr int T5 = SLIP_T5;
constexpr int T3 = SLIP_T3;
constexpr int T5013 = SLIP_T5013;
constexpr int T1204 = SLIP_T1204;
} // namespace ReviewSlip

namespace ReviewLimit {
using namespace FederalFigures::Review;
using FederalFigures::Sch2::kLine36100Max;
} // namespace ReviewLimit
