#pragma once
#include "CcaGrid.h"

// The schedule's areas as the business statement names its fields; a
// statement that registers the same names (the rental statement's Area A)
// shows the same tables, others give their own.
namespace CcaAreas {

// Area A: 18 classes in 19 columns, in three bands; the totals of
// immediate expensing (column 9), the personal and home-use part and the claim.
NATIONFORMS_EXPORT const CcaGrid::Area& classes();

// A detail area of 8 rows (class, property details, total cost or proceeds,
// personal part, business part) with its total: letter "b" names fld_b_1_1 ...
NATIONFORMS_EXPORT CcaGrid::Area details(const char* letter, const char* heading, const char* totalCaption,
                                         const char* totalField);

// The associated eligible persons or partnerships of the immediate expensing
// agreement: 8 rows of name, number and share, the total share and the limit.
NATIONFORMS_EXPORT const CcaGrid::Area& agreement();

} // namespace CcaAreas
