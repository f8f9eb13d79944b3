#include "CTaxData_T1219.h"

namespace {
// The rates of the form, by jurisdiction.
constexpr double kNewfoundlandRate = 0.622;
constexpr double kPrinceEdwardIslandRate = 0.575;
constexpr double kNovaScotiaRate = 0.575;
constexpr double kNewBrunswickRate = 0.57;
constexpr double kOntarioRate = 0.3781;
constexpr double kManitobaRate = 0.5;
constexpr double kSaskatchewanRate = 0.5;
constexpr double kAlbertaRate = 0.35;
constexpr double kBritishColumbiaRate = 0.378;
constexpr double kYukonRate = 0.44;
constexpr double kNorthwestTerritoriesRate = 0.45;
constexpr double kNunavutRate = 0.45;
} // namespace

CTaxData_T1219::CTaxData_T1219() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1219))
{
    QL_T1219_FIELDS(QL_REGISTER_FIELD)
    setStandardName("T1219");
}

long CTaxData_T1219::Calculate01()
{
    fld_nl_a = kNewfoundlandRate * fld_nl_1;
    fld_pe_b = kPrinceEdwardIslandRate * fld_pe_1;
    fld_ns_c = kNovaScotiaRate * fld_ns_1;
    fld_nb_3 = fld_nb_1 - fld_nb_2;
    fld_nb_4 = kNewBrunswickRate;
    fld_nb_d = fld_nb_3 * fld_nb_4;
    fld_on_e = kOntarioRate * fld_on_1;
    fld_mb_3 = fld_mb_1 - fld_mb_2;
    fld_mb_4 = kManitobaRate;
    fld_mb_f = fld_mb_3 * fld_mb_4;
    fld_sk_3 = fld_sk_1 - fld_sk_2;
    fld_sk_4 = kSaskatchewanRate;
    fld_sk_g = fld_sk_3 * fld_sk_4;
    fld_ab_3 = fld_ab_1 - fld_ab_2;
    fld_ab_4 = kAlbertaRate;
    fld_ab_h = fld_ab_3 * fld_ab_4;
    fld_bc_3 = fld_bc_1 - fld_bc_2;
    fld_bc_4 = kBritishColumbiaRate;
    fld_bc_i = fld_bc_3 * fld_bc_4;
    fld_yk_j = kYukonRate * fld_yk_1;
    fld_nt_k = kNorthwestTerritoriesRate * fld_nt_1;
    fld_nu_l = kNunavutRate * fld_nu_1;
    return 0;
}
