/*
 * Registers the twelve logging tax amounts with the form base, under their own field names; no
 * amount is calculated or checked here.
 */
#include "CTaxData_BCFIN_542.h"

CTaxData_BCFIN_542::CTaxData_BCFIN_542() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_part1_a), QL_FIELD(fld_part1_b), QL_FIELD(fld_part1_c), QL_FIELD(fld_part1_d),
               QL_FIELD(fld_part2_a), QL_FIELD(fld_part2_b), QL_FIELD(fld_part2_c), QL_FIELD(fld_part2_d),
               QL_FIELD(fld_part2_e), QL_FIELD(fld_part2_f), QL_FIELD(fld_part2_g), QL_FIELD(fld_part2_h)});
}
