#pragma once
// Whether the document reviews returns itself (its validation folder).
#if __has_include("validation/ValidationRecord.h")
#include "validation/ValidationRecord.h"
#define QL_DOCUMENT_HAS_REVIEW 1
#endif
