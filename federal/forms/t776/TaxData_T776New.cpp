/*
 * Gives each field of a rental statement the name it is stored under, and handles copying, year
 * rollover and sharing between spouses. The constructor registers the plain and row fields, then
 * the capital cost allowance schedule, then the two charts, and finally attaches the older names.
 * Row fields take a stem plus a number from 1, while the arrays behind them count from 0. These
 * names identify stored data, so changing a stem or the row numbering cuts the link to existing
 * files unless the former name is added as an old name.
 */
#include "TaxData_T776New.h"
#include "FormPages.h"
#include <QByteArray>

namespace {
// The persistent name of a field of row n.
QByteArray rowName(const char* stem, int n) { return QByteArray(stem) + QByteArray::number(n); }
} // namespace

TaxData_T776New::TaxData_T776New() : CSharableTaxData_Form(FORM_T776)
{
    setStandardName(QStringLiteral("T776"));
    registerFields();
    registerCcaSchedule();
    registerCharts();

    // Names under which older files and pages know some fields.
    addFieldOldName("fld_keep_own_share", "fld_bOverwritePercentIfShared");
    for (const auto& [current, old] : CcaSchedule::areaAOldNames(kAreaARows))
        addFieldOldName(current.constData(), old.constData());
}

void TaxData_T776New::registerFields()
{
    addFields({QL_FIELD(fld_name), QL_FIELD(fld_SIN), QL_FIELD(fld_begindate), QL_FIELD(fld_enddate)});
    // The same macro list declares these members in the class, so an entry added there is both
    // declared and registered. Fields declared by hand, like the four above, need their own entry
    // here.
    QL_T776_IDENTITY(QL_REGISTER_FIELD)
    for (int n = 1; n <= kCoOwners; ++n) {
        CoOwner& c = m_coOwners[n - 1];
        addNamed(c.firstName, rowName("fld_coowner_firstname_", n));
        addNamed(c.lastName, rowName("fld_coowner_lastname_", n));
        addNamed(c.netIncome, rowName("fld_coowner_netincome_", n));
        addNamed(c.percent, rowName("fld_coowner_percent_", n));
        addNamed(c.address, rowName("fld_coowner_addr_", n));
    }
    for (int n = 1; n <= kProperties; ++n) {
        Property& p = m_properties[n - 1];
        addNamed(p.address, rowName("fld_property_addr_", n));
        addNamed(p.units, rowName("fld_property_units_", n));
        addNamed(p.shortTermRents, rowName("fld_ShortTerm_income_", n));
        addNamed(p.rents, rowName("fld_property_income_", n));
    }
    QL_T776_INCOME(QL_REGISTER_FIELD)
    for (int n = 1; n <= kExpenseLines; ++n) {
        // The number is the position in the array, 1 to 13, not the line number of the expense:
        // m_expenses[0] becomes fld_expense_1, fld_personalexp_1 and fld_shortterm_exp_1.
        ExpenseLine& e = m_expenses[n - 1];
        addNamed(e.total, rowName("fld_expense_", n));
        addNamed(e.personal, rowName("fld_personalexp_", n));
        addNamed(e.shortTerm, rowName("fld_shortterm_exp_", n));
    }
    QL_T776_NET(QL_REGISTER_FIELD)
}

void TaxData_T776New::registerCcaSchedule()
{
    // fld_total_immExp is handed in along with the rows because the macro list below does not
    // contain it.
    for (const auto& [field, name] : CcaSchedule::areaAFields(m_areaA, kAreaARows, fld_total_immExp))
        addNamed(*field, name);
    QL_T776_CCA_TOTAL(QL_REGISTER_FIELD)

    const struct { DetailArea& area; const char* letter; const char* line; } areas[] = {
        {m_areaB, "b", "9925"}, {m_areaC, "c", "9927"}, {m_areaD, "d", "9926"}, {m_areaE, "e", "9928"}};
    // The line numbers do not follow the letters: area C goes with 9927 and area D with 9926,
    // matching the numbers the members are constructed with.
    for (const auto& a : areas)
        for (const auto& [field, name] : a.area.storedFields(a.letter, a.line))
            addNamed(*field, name);
    addFields({QL_FIELD(fld_9923), QL_FIELD(fld_9924), QL_FIELD(fld_elect_105)});
    for (const auto& [field, name] : CcaSchedule::epopFields(m_epops, kEpopRows))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_epop_pcnt_total), QL_FIELD(fld_epop_limit)});
}

void TaxData_T776New::registerCharts()
{
    // Row 3 of chart A stores its address as fld_short_rental_addr_3, and row 3 of chart B as
    // fld_short_rental_cca_addr_3. The related amount has a full stem of its own, and the F in the
    // total names keeps them apart from the fields fld_9366 and fld_9367.
    const struct { Chart& chart; const char* stem; const char* related; const char* total; } charts[] = {
        {m_chartA, "fld_short_rental_", "fld_short_rental_total_from_9365_", "fld_F9366"},
        {m_chartB, "fld_short_rental_cca_", "fld_short_rental_cca_area_a_", "fld_F9367"}};
    for (const auto& c : charts) {
        const QByteArray stem = c.stem;
        for (int n = 1; n <= kChartRows; ++n) {
            ChartRow& r = c.chart.rows[n - 1];
            addNamed(r.address, rowName(stem + "addr_", n));
            addNamed(r.unit, rowName(stem + "unit_", n));
            addNamed(r.related, rowName(c.related, n));
            addNamed(r.nonCompliantDays, rowName(stem + "days_noncompliant_", n));
            addNamed(r.shortTermDays, rowName(stem + "days_shortterm_", n));
            addNamed(r.nonCompliant, rowName(stem + "noncompliant_amount_", n));
        }
        addField(c.chart.total, c.total);
    }
}

void TaxData_T776New::addNamed(CField& field, const QByteArray& name) { addField(field, name.constData()); }

// ---- form operations ----

TaxData_T776New& TaxData_T776New::operator=(TaxData_T776New& other)
{
    CTaxData_Form::operator=(other);
    return *this;
}

void TaxData_T776New::getPageTabs(PageTabs& tabs)
{
    // The pages are registered by the page code (RegisteredPages.cpp).
    FormPages::tabs(*this, tabs);
}

bool TaxData_T776New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T776New::ChangeToNewYearData(bool keepAll)
{
    // Each class opens with last year's closing UCC whichever way the rest is carried.
    const std::vector<CcaCarriedClass> carried = CcaSchedule::carriedClasses(m_areaA, kAreaARows);
    // The closing balances are read before this call, which may alter the rows they come from, and
    // written back after it so that they have the last word.
    CTaxData_Form::ChangeToNewYearData(keepAll);
    CcaSchedule::openNewYear(m_areaA, carried);
}

void TaxData_T776New::SyncSharedData(CTaxData_Form* twin)
{
    auto* changed = dynamic_cast<TaxData_T776New*>(twin);
    // The cast yields null for a null twin or another kind of form, and a form is not synchronised
    // with itself.
    if (!changed || changed == this)
        return;
    // Each spouse names the other in the first co-owner row, and is the
    // first EPOP row with their own name and SIN.
    CoOwner& row1 = m_coOwners[0];
    // These fields are specific to each spouse's copy; another field that must differ between the
    // two belongs in this list.
    takeOverChangedStatement(*changed, {&row1.firstName, &row1.lastName, &row1.percent, &fld_name, &fld_SIN,
                                        &m_epops[0].name, &m_epops[0].id});
}

void TaxData_T776New::GetDisplayName(CString& name)
{
    // Without a business name the general form name is used, so the result does not depend on that
    // field being filled in.
    if (fld_businessname.str().isEmpty())
        CTaxData_Form::GetDisplayName(name);
    else
        name = fld_businessname.str();
}
