#include "CTaxData_T1317.h"
#include <QByteArray>
#include <algorithm>
#include <utility>

namespace {

constexpr double kIndirectCostRate = 0.1;
constexpr double kNonBeneficiaryRate = 0.3;
constexpr double kBeneficiaryRate = 0.5;

// "fld_<column>_<name>", as return files store a column's field.
QByteArray storedName(const char* column, const char* name)
{
    return QByteArray("fld_") + column + '_' + name;
}

} // namespace

CTaxData_T1317::CTaxData_T1317() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName("T1317");
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_SinNum), QL_FIELD(fld_Addr), QL_FIELD(fld_BusiName)});
    const std::pair<Column*, const char*> columns[] = {{&m_nonBeneficiary, "nonben"}, {&m_beneficiary, "ben"}};
    for (const auto& [column, prefix] : columns)
        addCosts(*column, prefix);
    // The columns' credits stand together after both columns' costs.
    for (const auto& [column, prefix] : columns)
        addField(column->credit, storedName(prefix, "credit").constData());
    addFields({QL_FIELD(fld_maxcredit), QL_FIELD(fld_creditcert), QL_FIELD(fld_traincredit), QL_FIELD(fld_share),
               QL_FIELD(fld_final)});
}

void CTaxData_T1317::addCosts(Column& c, const char* prefix)
{
    const std::pair<CField*, const char*> costs[] = {
        {&c.directcost, "directcost"},     {&c.indirect, "indirect"},   {&c.rate1, "rate1"},
        {&c.indirectcost, "indirectcost"}, {&c.totalcost, "totalcost"}, {&c.assist, "assist"},
        {&c.afterassist, "afterassist"},   {&c.rate2, "rate2"},         {&c.trainexp, "trainexp"},
    };
    for (const auto& [field, name] : costs)
        addField(*field, storedName(prefix, name).constData());
}

void CTaxData_T1317::Column::calculate(double creditRate)
{
    rate1 = kIndirectCostRate;
    indirectcost = rate1 * indirect;
    totalcost = directcost + indirectcost;
    afterassist = std::max(0.0, totalcost - assist);
    rate2 = creditRate;
    trainexp = rate2 * afterassist;
    credit = trainexp.value();
}

long CTaxData_T1317::Calculate()
{
    m_nonBeneficiary.calculate(kNonBeneficiaryRate);
    m_beneficiary.calculate(kBeneficiaryRate);
    fld_maxcredit = m_nonBeneficiary.credit + m_beneficiary.credit;
    fld_traincredit = std::min(fld_maxcredit.value(), fld_creditcert.value());
    fld_share = std::clamp(fld_share.value(), 0.0, 100.0);
    fld_final = fld_traincredit * fld_share / 100.0;
    return 0;
}
