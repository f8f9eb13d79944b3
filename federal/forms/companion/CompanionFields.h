#pragma once
#include "Fields.h"

// Forms with long field lists (the companion forms, worksheet D1, T2017,
// T1229, T691) declare their fields once, in stream order, as a list macro of
// rows X(kind, name, argument); the same list declares the members and
// registers them (QL_DECLARE_FIELD, QL_REGISTER_FIELD), so the member order,
// the stream order and the persistent names cannot drift apart. A list may give
// a row a fourth column of its own (the return summary names the T1 field a
// line copies); declaring and registering pass it by.
//
// Kinds and their argument:
//   A   amount, short constructor; argument: line code
//   N   rate, factor, distance or count (not money: keeps its precision); argument: line code
//   AL  calculated amount shown read-only (long constructor); argument: line code
//   AC  amount claimed on a filed line (long constructor); argument: line code
//   AF  calculated total filed under its line (long constructor); argument: line code
//   AM  memo amount typed and filed under its line (long constructor); argument: line code
//   AG  amount stored only from a later file version; argument: that version
//   T   text; argument: maximum length
//   TS  text that may carry a SIN among other words (printed masked); argument: maximum length
//   I   choice, -1 when not answered
//   I0  choice starting at 0
//   B   check box
//   D   date, null when not entered
//   P   percentage
#define QL_FIELD_A(name, arg) CFloatField name{0.0, arg};
#define QL_FIELD_N(name, arg) CNumberField name{0.0, arg};
#define QL_FIELD_AL(name, arg) CFloatField name{false, 0.0, arg, true, 0, 0, kFirstFileVersion};
#define QL_FIELD_AC(name, arg) CFloatField name{true, 0.0, arg, false, 0, 1, kFirstFileVersion};
#define QL_FIELD_AF(name, arg) CFloatField name{false, 0.0, arg, true, 0, 1, kFirstFileVersion};
#define QL_FIELD_AM(name, arg) CFloatField name{false, 0.0, arg, false, 0, 1, kFirstFileVersion};
#define QL_FIELD_AG(name, arg) CFloatField name{true, 0.0, 0, false, 0, 0, arg};
#define QL_FIELD_T(name, arg) CStringField name{0, "", arg, kFirstFileVersion};
#define QL_FIELD_TS(name, arg) CSinBearingStringField name{0, "", arg, kFirstFileVersion};
#define QL_FIELD_I(name, arg) CIntField name{-1, 0};
#define QL_FIELD_I0(name, arg) CIntField name{0, 0, 0};
#define QL_FIELD_B(name, arg) CBoolField name{0, 0};
#define QL_FIELD_D(name, arg) CDateField name{arg, 0};
#define QL_FIELD_P(name, arg) CPercentField name{0.0, 0, false, kFirstFileVersion};

#define QL_FIELD_ARG_(arg, ...) arg
#define QL_FIELD_ARG(...) QL_FIELD_ARG_(__VA_ARGS__, ~)
#define QL_DECLARE_FIELD(kind, name, ...) QL_FIELD_##kind(name, QL_FIELD_ARG(__VA_ARGS__))
#define QL_REGISTER_FIELD(kind, name, ...) addField(name, #name);
