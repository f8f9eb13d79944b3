#include "CTaxData_T4164.h"

namespace {

// The amounts in stream order; a versioned one names the first file version
// that carries it (0: every version).
struct T4164Field
{
    const char* name;
    unsigned version;
};
constexpr T4164Field kT4164Fields[CTaxData_T4164::kFields] = {
    {"fld_unused", 65859},
    {"fld_6132", 0},
    {"fld_6132_rate", 0},
    {"fld_credit_avail_notused", 0},
    {"fld_curyear_credit", 65859},
    {"fld_credit_avail_1_notused", 0},
    {"fld_Line74_MBTax_notused", 0},
    {"fld_6133_notused", 0},
    {"fld_after_6133_notused", 0},
    {"fld_odour_credit", 0},
    {"fld_credit_avail_2_notused", 0},
    {"fld_odour_credit_1_notused", 0},
    {"fld_credit_carryback_notused", 0},
    {"fld_6127_notused", 0},
    {"fld_6141_notused", 65859},
    {"fld_6128_notused", 0},
    {"fld_6142_notused", 65889},
    {"fld_6129_notused", 65859},
    {"fld_6144_notused", 65920},
    {"fld_applied_total_notused", 0},
    {"fld_credit_forward_notused", 0},
};

} // namespace

CTaxData_T4164::CTaxData_T4164() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    for (int i = 0; i < kFields; ++i) {
        const T4164Field& f = kT4164Fields[i];
        m_fields[size_t(i)] = f.version ? std::make_unique<CFloatField>(0.0, 0, false, f.version, 0)
                                        : std::make_unique<CFloatField>(0.0, 0);
        addField(*m_fields[size_t(i)], f.name);
    }
}
