// The T776 calculation, in the order of the form: the capital cost allowance
// schedule (which the net income needs), the income, the expenses with Chart
// A, the taxpayer's share with Chart B, the co-owners' shares and the EPOP
// agreement.
#include "Money.h"
#include "TaxData_T776New.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double kFullShare = 100.0;
// Lessors of residential buildings and dwellings: the industry code the
// statement prints in its Part 1 and files, whatever a file brought.
const char* const kResidentialLessors = "531111";
// fld_elect_105: associated with EPOPs under an agreement.
constexpr int kAnswerYes = 0;

// Days are counted whole.
void wholeDays(CNumberField& days) { days = std::round(days.value()); }

// A chart row's non-compliant part: the related amount times the
// non-compliant days over the short-term days (never fewer than those).
double chartTotal(TaxData_T776New::Chart& chart)
{
    double total = 0.0;
    for (TaxData_T776New::ChartRow& r : chart.rows) {
        wholeDays(r.nonCompliantDays);
        wholeDays(r.shortTermDays);
        if (r.nonCompliantDays > r.shortTermDays)
            r.shortTermDays = r.nonCompliantDays.value();
        r.nonCompliant = div(r.nonCompliantDays, r.shortTermDays, 0.0) * r.related;
        total += r.nonCompliant;
    }
    chart.total = total;
    return chart.total;
}
} // namespace

long TaxData_T776New::Calculate01()
{
    fld_industrycode = kResidentialLessors;
    calcCcaSchedule();
    fld_ownership_percent.capAt(kFullShare);
    if (fld_ownership == SoleProprietor)
        fld_ownership_percent = kFullShare;
    calcIncome();
    calcExpenses();
    calcNetIncome();
    calcCoOwners();
    calcEpop();
    return 0;
}

void TaxData_T776New::calcCcaSchedule()
{
    for (DetailArea* area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE})
        area->calculate();   // 9925, 9927, 9926, 9928
    for (CcaClassRow& row : m_areaA)
        CcaSchedule::calculateRow(row);
    fld_total_immExp = CcaSchedule::totalImmediateExpensing(m_areaA, kAreaARows);
    fld_a_cca = CcaSchedule::claimLessPersonalPart(m_areaA, kAreaARows, fld_cca_usehome);  // amount ii
    fld_a_cca_forprint = fld_a_cca.value();
}

void TaxData_T776New::calcIncome()
{
    // The gross rents of the first property include its short-term rents.
    Property& first = m_properties[0];
    if (first.rents < first.shortTermRents)
        first.rents = first.shortTermRents.value();
    double shortTerm = 0.0, rents = 0.0;
    for (const Property& p : m_properties) {
        shortTerm += p.shortTermRents;
        rents += p.rents;
    }
    fld_8140 = shortTerm;                                                         // 8140
    fld_8141 = rents;                                                             // 8141
    fld_property_total_income = std::max(0.0, fld_8141 + fld_property_other_income);  // 8299
}

void TaxData_T776New::calcExpenses()
{
    fld_pportion_percent = std::clamp(fld_pportion_percent.value(), 0.0, kFullShare);
    double total = 0.0, personal = 0.0, shortTerm = 0.0;
    for (ExpenseLine& e : m_expenses) {
        if (fld_pportion_usepercent.isChecked())
            e.personal = fld_pportion_percent / kFullShare * e.total;
        e.personal.capAt(e.total);
        total += e.total;
        personal += e.personal;
        shortTerm += e.shortTerm;
    }
    fld_total_expense = total;                                                    // A
    fld_total_personalexp = personal;                                             // 9949
    fld_9365 = shortTerm;                                                         // 9365
    fld_9366 = chartTotal(m_chartA);                                              // 9366
    fld_9366.capAt(fld_9365);
    fld_b = fld_total_expense - fld_total_personalexp - fld_9366;                 // 1
    fld_9369 = fld_property_total_income - fld_b;                                 // 9369
}

void TaxData_T776New::calcNetIncome()
{
    // Amount 2: a co-owner's share of 9369, entered by hand when the box says so
    // (but not beyond 9369); a partnership takes its share at amount 7.
    const double share = fld_ownership_percent / kFullShare;
    if (!isCoOwner()) {
        fld_c = fld_9369.value();
    } else if (!fld_c_overwrite.isChecked()) {
        fld_c = share * fld_9369;
    } else if (IsPositiveAmount(fld_9369)) {
        fld_c.capAt(fld_9369);
    } else if (fld_c < fld_9369) {
        fld_c = fld_9369.value();
    }
    if (isPartnership())
        fld_9945 = 0.0;
    fld_subtotal_1 = fld_c - fld_9945;                                            // 3
    // Recapture: a co-owner's share of it; a partnership's is shared at amount 7.
    const double recapture = CcaSchedule::totalRecapture(m_areaA, kAreaARows);
    if (!fld_c_overwrite.isChecked())
        fld_9947 = isCoOwner() ? share * recapture : recapture;                   // 9947
    fld_subtotal_2 = fld_subtotal_1 + fld_9947;                                   // 4
    fld_subtotal_3 = fld_subtotal_2 - fld_9948;                                   // 5

    // Chart B's amounts are parts of the whole property's CCA (amount ii): a
    // co-owner deducts their share of what remains.
    fld_9367 = chartTotal(m_chartB);                                              // 9367
    if (!isCoOwner())
        fld_dontapplycownerpcnt = 0;
    const double cca = fld_a_cca - fld_9367;
    fld_9936 = isCoOwner() && !fld_dontapplycownerpcnt.isChecked() ? share * cca : cca;  // 9936
    fld_9936.floorAtZero();
    fld_d = fld_subtotal_3 - fld_9936;                                            // 6
    if (isPartnership()) {
        fld_yourshare_d = share * fld_d;                                          // 7
        fld_9946 = fld_yourshare_d + fld_9974 - fld_9943;                         // 9946
    } else {
        fld_yourshare_d = 0.0;
        fld_9974 = 0.0;
        fld_9943 = 0.0;
        fld_9946 = fld_d.value();                                                 // 9946
    }
}

void TaxData_T776New::calcCoOwners()
{
    for (CoOwner& c : m_coOwners) {
        c.percent.capAt(kFullShare);
        const double ratio = div(c.percent, fld_ownership_percent, 0.0);
        if (isPartnership())
            c.netIncome = ratio * fld_yourshare_d;
        else if (fld_ownership == SoleProprietor)
            c.netIncome = 0.0;
        else if (!fld_c_overwrite.isChecked())
            c.netIncome = ratio * fld_c;
    }
}

void TaxData_T776New::calcEpop()
{
    fld_epop_pcnt_total = CcaSchedule::epopPercentTotal(m_epops, kEpopRows);
    // With the answer "Yes" the first row is the taxpayer; otherwise it names no one.
    CcaEpopRow& self = m_epops[0];
    const bool associated = fld_elect_105 == kAnswerYes;
    self.name = associated ? fld_name.str() : CString();
    self.id = associated ? fld_SIN.str() : CString();
    fld_epop_limit = CcaSchedule::immediateExpensingLimit(associated, self.percent);
}
