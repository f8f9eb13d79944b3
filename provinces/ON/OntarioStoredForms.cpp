#include "OntarioStoredForms.h"
#include "OntarioFigures.h"
#include "ProvChecks.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include <QByteArray>

namespace {

// The T1219-ON amounts in stream order; the versioned ones name the first file
// version that carries them.
struct T1219Field
{
    const char* name;
    unsigned version;  // 0: in every version
    bool flag;
};
constexpr T1219Field kT1219Fields[CTaxData_T1219ON::kFields] = {
    {"fld_1", 0, false}, {"fld_2", 0, false}, {"fld_3", 0, false}, {"fld_4", 0, false}, {"fld_5", 0, false},
    {"fld_6", 0, false}, {"fld_unapplied_carryover", 0, false}, {"fld_line8", 0, false}, {"fld_line9", 0, false},
    {"fld_part2_reduce", 65826, false}, {"fld_balance", 0, false}, {"fld_unapplied_both", 0, false},
    {"fld_part3_reduce", 0, false}, {"fld_line14", 0, false}, {"fld_line15", 65826, false},
    {"fld_minitax_applied", 0, false}, {"fld_line117_T691", 0, false}, {"fld_line116_T691_2007", 0, false},
    {"fld_line117_T691_2006", 0, false}, {"fld_line117_T691_2005", 0, false}, {"fld_line117_T691_2004", 0, false},
    {"fld_line117_T691_2003", 0, false}, {"fld_line117_T691_2002", 0, false}, {"fld_line117_T691_2001", 0, false},
    {"fld_line117_total_prev_years", 0, false}, {"fld_b4_line123_T691", 65738, false},
    {"fld_line123_T691", 0, false}, {"fld_b4_rate", 0, false}, {"fld_rate", 65891, true},
    {"fld_carryover_avail", 0, false}, {"fld_mj_percentage", 0, false}, {"fld_carryover_mj", 0, false},
    {"fld_117FromT691_y2003_OrZero", 0, false}, {"fld_117FromT691_y2002_OrZero", 0, false},
    {"fld_117FromT691_y2001_OrZero", 65826, false}, {"fld_85FromT691_y2000_OrZero", 65826, false},
    {"fld_total_117_2", 0, false}, {"fld_after_total_117_2", 0, false}, {"fld_30_1", 0, false},
    {"fld_124FromT691_1", 0, false}, {"fld_32", 0, false}, {"fld_33", 0, false}, {"fld_34", 0, false},
    {"fld_rate_2", 0, false}, {"fld_carry_thisyear_2", 0, false}, {"fld_carry_total_2", 0, false},
    {"fld_apply_2", 0, false}, {"fld_carryover_2", 0, false}, {"fld_carryover_2_forprint", 65738, false},
    {"fld_from_assessment_3", 0, false}, {"fld_apply_3", 0, false}, {"fld_42", 0, false}, {"fld_43", 0, false},
    {"fld_44", 0, false}, {"fld_45", 0, false}, {"fld_46", 0, false}, {"fld_47", 0, false}, {"fld_48", 0, false},
    {"fld_49", 0, false}, {"fld_50", 0, false}, {"fld_51", 0, false}, {"fld_52", 0, false}, {"fld_53", 0, false},
    {"fld_54", 0, false}, {"fld_55", 0, false}, {"fld_56", 0, false}, {"fld_57", 0, false}, {"fld_57_1", 0, false},
    {"fld_58", 0, false}, {"fld_59", 0, false}, {"fld_60", 0, false}, {"fld_61", 0, false}, {"fld_62", 0, false},
    {"fld_63", 0, false}, {"fld_64", 0, false}, {"fld_65", 0, false}, {"fld_66", 0, false}, {"fld_67", 0, false},
    {"fld_68", 0, false}, {"fld_69", 0, false},
};

} // namespace

CTaxData_T1219ON::CTaxData_T1219ON() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    for (int i = 0; i < kFields; ++i) {
        const T1219Field& f = kT1219Fields[i];
        m_fields[size_t(i)] = f.version ? std::make_unique<CFloatField>(0.0, 0, f.flag, f.version, 0)
                                        : std::make_unique<CFloatField>(0.0, 0);
        addField(*m_fields[size_t(i)], f.name);
    }
}

CTaxData_T1221::CTaxData_T1221() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addField(fld_name, "fld_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_address, "fld_address");
    addField(fld_year, "fld_year");
    for (int i = 0; i < kRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(rows[i].id, QByteArray("fld_id_" + n).constData());
        addField(rows[i].expenses, QByteArray("fld_exp_" + n).constData());
    }
    addField(fld_exp_total, "fld_exp_total");
}

int CTaxData_T1221::Calculate01()
{
    double total = 0.0;
    for (const Row& r : rows)
        total += r.expenses;
    fld_exp_total = total;
    return 0;
}

int CTaxData_T1221::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_ON, "Ontario");
}

CWizData_Ontario::CWizData_Ontario() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

const std::vector<ProvInterviewAnswer<CWizData_Ontario>>& CWizData_Ontario::answers()
{
    static const std::vector<ProvInterviewAnswer<CWizData_Ontario>> rows = {
        {&CWizData_Ontario::fld_wizPoliticalContributions, TaxData_ON_Credit::kType, "fld_63110"},
        {&CWizData_Ontario::fld_wizApplyOEPTC, TaxData_ON_BEN::kType, "fld_OEPTC_apply"},
        {&CWizData_Ontario::fld_wizRentPaid, TaxData_ON_BEN::kType, "fld_6110"},
        {&CWizData_Ontario::fld_wizPropertyTaxPaid, TaxData_ON_BEN::kType, "fld_6112"},
        {&CWizData_Ontario::fld_wizStudentResidence, TaxData_ON_BEN::kType, "fld_bStudent"},
    };
    return rows;
}

long CWizData_Ontario::Calculate02()
{
    fld_wizRentPaid.floorAtZero();
    fld_wizPropertyTaxPaid.floorAtZero();
    fld_wizPoliticalContributions.floorAtZero();
    return 0;
}

double OntarioChildBenefit::calc(int children, double income) const
{
    using namespace OntarioFigures;
    double monthly = kChildBenefitMonthly * children;
    if (ProvChecks::exceeds(income, kChildBenefitThreshold))
        monthly -= kChildBenefitMonthlyReduction * (income - kChildBenefitThreshold);
    return monthly < 0.0 ? 0.0 : 12.0 * monthly;
}
