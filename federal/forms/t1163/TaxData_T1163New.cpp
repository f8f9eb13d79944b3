/*
 * Builds the T1163 statement as a set of named fields and handles it as a whole: page tabs, new
 * year, sharing between spouses and display name. The constructor registers the statement first,
 * then the schedule, then the calculated totals. Repeated rows live in fixed arrays, and their
 * names join a stem to a row number, so a changed stem or numbering breaks the link to stored
 * data. Between spouses, SyncSharedData takes over the other copy's statement while ownMembers
 * lists what stays apart.
 */
#include "TaxData_T1163New.h"
#include "FormPages.h"
#include <QByteArray>
#include <algorithm>

namespace {
// The persistent name of a field of row (or partner, or property) n.
QByteArray rowName(const QByteArray& stem, int n) { return stem + QByteArray::number(n); }

// The stored names of the properties acquired before 1972.
const CcaOldProperty::Stems kOldPropertyStems{"fld_areaA_1972_year_", "fld_areaA_1972_property_",
                                              "fld_areaA_1972_month_", "fld_areaA_1972_cost_",
                                              "fld_areaA_1972_rate_", "fld_areaA_1972_CCA_",
                                              "fld_areaA_1972_total_"};
} // namespace

TaxData_T1163New::TaxData_T1163New() : CSharableTaxData_Form(FORM_T1163)
{
    setStandardName(QStringLiteral("T1163"));
    // A new statement belongs wholly to its filer until another share is entered.
    fld_yourshare = 100.0;
    registerStatement();
    registerSchedule();
    // These three are declared with kNeverStoredVersion: they have names like the other fields,
    // but their values come from calculation and not from a stored statement.
    addFields({QL_FIELD(fld_cca_recapture), QL_FIELD(fld_9600_total), QL_FIELD(fld_9896_total)});

    // Names under which older files and the pages know some fields.
    addFieldOldName("fld_keep_own_share", "fld_bOverwritePercentIfShared");
    for (const auto& [current, old] : CcaSchedule::areaAOldNames(kAreaARows))
        addFieldOldName(current.constData(), old.constData());
}

// The QL_T1163 lists expand here with QL_REGISTER_FIELD and in the class with QL_DECLARE_FIELD, so
// a field added to a list is declared and registered together. Fields and rows written out by hand
// need both places changed.
void TaxData_T1163New::registerStatement()
{
    QL_T1163_IDENTITY(QL_REGISTER_FIELD)
    addFields({QL_FIELD(fld_beginperiod), QL_FIELD(fld_endperiod), QL_FIELD(fld_feeder), QL_FIELD(fld_landlord),
               QL_FIELD(fld_tenant)});
    // Names count from 1 and arrays from 0: row 1 is m_sales[0] with fld_qualifypayment_spec_1,
    // and row 29 is m_sales[28].
    for (int n = 1; n <= kSalesRows; ++n) {
        auto& r = m_sales[n - 1];
        addNamed(r.description, rowName("fld_qualifypayment_spec_", n));
        addNamed(r.code, rowName("fld_qualifypayment_code_", n));
        addNamed(r.amount, rowName("fld_qualifypayment_sales_", n));
    }
    addField(fld_9950, "fld_9950");
    QL_T1163_OTHER_INCOME(QL_REGISTER_FIELD)
    for (int n = 1; n <= kOtherIncomeRows; ++n) {
        addNamed(m_otherIncome[n - 1].description, rowName("fld_9600_spec_", n));
        addNamed(m_otherIncome[n - 1].amount, rowName("fld_9600_", n));
    }
    addFields({QL_FIELD(fld_total_B), QL_FIELD(fld_9959)});
    for (int n = 1; n <= kPurchaseRows; ++n) {
        auto& r = m_purchases[n - 1];
        addNamed(r.description, rowName("fld_qualifypur_spec_", n));
        addNamed(r.code, rowName("fld_qualifypur_code_", n));
        addNamed(r.amount, rowName("fld_qualifypur_", n));
    }
    addField(fld_9960, "fld_9960");
    QL_T1163_ALLOWABLE(QL_REGISTER_FIELD)
    addField(fld_total_D, "fld_total_D");
    QL_T1163_NON_ALLOWABLE(QL_REGISTER_FIELD)
    QL_T1163_INVENTORY_BEFORE(QL_REGISTER_FIELD)
    for (int n = 1; n <= kOtherExpenseRows; ++n) {
        addNamed(m_otherExpenses[n - 1].description, rowName("fld_9896_spec_", n));
        // The first amount is named plain fld_9896 and the second fld_9896_2, while the
        // descriptions do start at fld_9896_spec_1.
        addNamed(m_otherExpenses[n - 1].amount, n == 1 ? QByteArray("fld_9896") : rowName("fld_9896_", n));
    }
    QL_T1163_NET(QL_REGISTER_FIELD)
    for (int n = 1; n <= kPartners; ++n) {
        Partner& p = m_partners[n - 1];
        addNamed(p.pin, rowName("fld_partner_PIN_", n));
        addNamed(p.firstName, rowName("fld_partner_firstname_", n));
        addNamed(p.lastName, rowName("fld_partner_lastname_", n));
        addNamed(p.businessName, rowName("fld_partner_businame_", n));
        addNamed(p.share, rowName("fld_partnershare_", n));
    }
}

void TaxData_T1163New::registerSchedule()
{
    QL_T1163_HOME(QL_REGISTER_FIELD)
    for (const auto& [field, name] : CcaSchedule::areaAFields(m_areaA, kAreaARows, fld_total_immExp))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_extra_cca), QL_FIELD(fld_extra_cca_count), QL_FIELD(fld_cca_usehome),
               QL_FIELD(fld_a_cca), QL_FIELD(fld_a_cca_forprint)});
    for (const auto& [field, name] : CcaSchedule::oldPropertyFields(m_oldProperties, kOldProperties, kOldPropertyStems))
        addNamed(*field, name);
    // It shares the CCA stem of the old properties, but its number 6 is one past kOldProperties: a
    // field of its own, outside that array.
    addField(fld_areaA_1972_CCA_6, "fld_areaA_1972_CCA_6");
    // The stored names run one letter behind the areas of the printed schedule.
    registerDetailArea(m_equipmentAdditions, "fld_areaC_", "9925");
    // Letters and line numbers do not rise together: D goes with 9927 and E with 9926, so each
    // prefix must stay paired with its line.
    registerDetailArea(m_buildingAdditions, "fld_areaD_", "9927");
    registerDetailArea(m_equipmentDispositions, "fld_areaE_", "9926");
    registerDetailArea(m_buildingDispositions, "fld_areaF_", "9928");
    addFields({QL_FIELD(fld_9923), QL_FIELD(fld_9924), QL_FIELD(fld_elect_105)});
    for (const auto& [field, name] : CcaSchedule::epopFields(m_epops, kEpopRows))
        addNamed(*field, name);
    addFields({QL_FIELD(fld_epop_pcnt_total), QL_FIELD(fld_epop_limit), QL_FIELD(fld_9929), QL_FIELD(fld_9930),
               QL_FIELD(fld_9931), QL_FIELD(fld_9932), QL_FIELD(fld_9933)});
}

// Names come from both arguments: the prefix serves the rows and the line serves the totals. With
// "fld_areaC_" and "9925", row 1 gets fld_areaC_class_1 to fld_areaC_business_1, the total gets
// fld_9925 and its print copy fld_9925_forprint. The row count follows from the area's type, so it
// cannot disagree with the array.
template <int Rows>
void TaxData_T1163New::registerDetailArea(DetailArea<Rows>& area, const char* prefix, const char* line)
{
    const QByteArray stem(prefix);
    for (int k = 1; k <= Rows; ++k) {
        CcaDetailRow& r = area.rows[k - 1];
        addNamed(r.classNumber, rowName(stem + "class_", k));
        addNamed(r.details, rowName(stem + "detail_", k));
        addNamed(r.amount, rowName(stem + "total_", k));
        addNamed(r.personalPart, rowName(stem + "personal_", k));
        addNamed(r.businessPart, rowName(stem + "business_", k));
    }
    addNamed(area.total, QByteArray("fld_") + line);
    addNamed(area.printCopy, QByteArray("fld_") + line + "_forprint");
}

void TaxData_T1163New::addNamed(CField& field, const QByteArray& name) { addField(field, name.constData()); }

// ---- form operations ----

TaxData_T1163New& TaxData_T1163New::operator=(TaxData_T1163New& other)
{
    // The copy is left entirely to the form base. A plain member added to this class without being
    // registered as a field would need its own assignment here.
    CTaxData_Form::operator=(other);
    return *this;
}

void TaxData_T1163New::getPageTabs(PageTabs& tabs)
{
    // The pages are registered by the page code (RegisteredPages.cpp).
    FormPages::tabs(*this, tabs);
}

bool TaxData_T1163New::hasStoredPartners() const
{
    // Index 5 is partner 6. One filled text or a share other than zero in any of the last three
    // rows is enough, and pageLayoutKey then reports the layout with stored partners.
    for (int k = 5; k < kPartners; ++k) {
        const Partner& p = m_partners[k];
        if (!p.pin.str().isEmpty() || !p.firstName.str().isEmpty() || !p.lastName.str().isEmpty()
            || !p.businessName.str().isEmpty() || p.share.value() != 0.0)
            return true;
    }
    return false;
}

bool TaxData_T1163New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T1163New::ChangeToNewYearData(bool keepAll)
{
    // Each class opens the new year at last year's closing UCC, with its
    // number and rate, whichever way the rest of the statement is carried.
    const std::vector<CcaCarriedClass> carried = CcaSchedule::carriedClasses(m_areaA, kAreaARows);
    // This must stay between the two schedule calls: the closing values are collected before the
    // base changes the fields, and the opening values are written last so that the base cannot
    // overwrite them.
    CTaxData_Form::ChangeToNewYearData(keepAll);
    CcaSchedule::openNewYear(m_areaA, carried);
}

// Data flows from the twin, which was changed, into this statement. A null twin, a form of another
// type or this very object leaves everything as it is.
void TaxData_T1163New::SyncSharedData(CTaxData_Form* twin)
{
    auto* changed = dynamic_cast<TaxData_T1163New*>(twin);
    if (!changed || changed == this)
        return;
    // A share outside 0 to 100 would leave the twin a negative one.
    changed->fld_yourshare = std::clamp(changed->fld_yourshare.value(), 0.0, 100.0);
    // The twin's share is limited first because the takeover works from it: 120 becomes 100 in the
    // twin itself, not just in a copy.
    takeOverChangedStatement(*changed, ownMembers());
    fld_yourshare = std::clamp(fld_yourshare.value(), 0.0, 100.0);
}

// The pointers refer to fields inside this statement, so they are valid only while it lives and
// must not be deleted. Of the partner rows only the first is listed; rows 2 to 8 are not held back
// from the takeover.
std::vector<CField*> TaxData_T1163New::ownMembers()
{
    // Each spouse keeps their own program identification number, the other
    // spouse in the first partner row, and what is theirs alone: the fuel
    // charge credit (9951), the GST/HST rebate (9974), the supporting amounts
    // and their review. Copied, these would count twice across the couple.
    Partner& row1 = m_partners[0];
    return {&fld_NISA_number, &fld_your_pin, &fld_9951, &fld_9974, &fld_bReviewSupportFld, &fld_5345, &fld_6765,
            &fld_5507, &fld_6808, &fld_6810, &row1.pin, &row1.firstName, &row1.lastName, &row1.businessName,
            &row1.share};
}

// A farm name, once entered, replaces the form's usual name, which helps to tell several
// statements apart.
void TaxData_T1163New::GetDisplayName(CString& name)
{
    if (fld_farmname.str().isEmpty())
        CTaxData_Form::GetDisplayName(name);
    else
        name = fld_farmname.str();
}
