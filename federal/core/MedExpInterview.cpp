#include "MedExpInterview.h"
#include "Dependants.h"
#include "TaxData_T1New.h"

namespace {
// The amounts of one person in the T1's record, whichever row holds them.
struct PersonAmounts
{
    double* total;
    double* attendantCare;
    double* van;
    double* move;
    double* other;
};

PersonAmounts amountsOf(_MedExpInfoStruct& m, int index)
{
    if (index == 0)
        return {&m.fld_medexp, &m.fld_medexp_attcare, &m.fld_medexp_van, &m.fld_medexp_move, &m.fld_medexp_other};
    if (index == 1)
        return {&m.fld_medexp_spouse, &m.fld_medexp_attcare_spouse, &m.fld_medexp_van_spouse,
                &m.fld_medexp_move_spouse, &m.fld_medexp_other_spouse};
    OneDepMedExpInfoStruct& d = m.deps[size_t(index - 2)];
    return {&d.fld_medexp, &d.fld_medexp_attcare, &d.fld_medexp_van, &d.fld_medexp_move, &d.fld_medexp_other};
}

// The row of a worksheet id: 0 the taxpayer, 1 the spouse, 2 to 13 the
// dependants; -1 for any other id.
int rowOf(int worksheetId)
{
    if (worksheetId == CWizData_MedExp::kTaxpayerId)
        return 0;
    if (worksheetId == CWizData_MedExp::kSpouseId)
        return 1;
    if (worksheetId >= 1 && worksheetId <= CWizData_MedExp::kDependants)
        return worksheetId + 1;
    return -1;
}
} // namespace

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(TAXWIZARD_MEDEXP)
{
    // Registered under the names of the page's widgets, which bind them by
    // name. The interview is never stored.
    addField(fld_disabled_nodisablityclaim_me, "fld_disabled_nodisablityclaim_me");
    for (int id : worksheetIds()) {
        const int row = rowOf(id);
        const QByteArray s = suffix(id).toLatin1();
        addWorksheet(m_persons[size_t(row)], ("fld_ws_medexp_" + s).constData());
        Identity& who = m_identities[size_t(row)];
        addField(who.firstName, ("fld_fn_" + s).constData());
        addField(who.lastName, ("fld_ln_" + s).constData());
        addField(who.birthDate, ("fld_bdate_" + s).constData());
        if (row > 1)
            addField(who.relation, ("fld_relation_" + s).constData());
    }
}

const std::array<int, CWizData_MedExp::kPersons>& CWizData_MedExp::worksheetIds()
{
    static const std::array<int, kPersons> ids{kTaxpayerId, kSpouseId, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return ids;
}

QString CWizData_MedExp::suffix(int worksheetId)
{
    if (worksheetId == kTaxpayerId)
        return QStringLiteral("me");
    if (worksheetId == kSpouseId)
        return QStringLiteral("spouse");
    return QString::number(worksheetId);
}

long CWizData_MedExp::Calculate02()
{
    for (DataWorksheetMedExp& p : m_persons)
        p.Calculate();
    return 0;
}

double CWizData_MedExp::GetTotalMedExpForLine330()
{
    Calculate02();
    return m_persons[0].fld_total.value() + m_persons[1].fld_total.value();
}

DataWorksheetMedExp* CWizData_MedExp::person(int worksheetId)
{
    const int row = rowOf(worksheetId);
    return row < 0 ? nullptr : &m_persons[size_t(row)];
}

CWizData_MedExp::Identity* CWizData_MedExp::identity(int worksheetId)
{
    const int row = rowOf(worksheetId);
    return row < 0 ? nullptr : &m_identities[size_t(row)];
}

void CWizData_MedExp::readFrom(const TaxData_T1New& t1)
{
    _MedExpInfoStruct m = t1.m_medExpInfo;
    m.deps.resize(size_t(_MedExpInfoStruct::kDependantSlots));
    const bool spouseClaimed = t1.CanClaimSpouse();
    for (int i = 0; i < kPersons; ++i) {
        const PersonAmounts a = amountsOf(m, i);
        const bool shown = i != 1 || spouseClaimed;
        DataWorksheetMedExp& p = m_persons[size_t(i)];
        p.fld_attcare = shown ? *a.attendantCare : 0.0;
        p.fld_van = shown ? *a.van : 0.0;
        p.fld_move = shown ? *a.move : 0.0;
        p.fld_other = shown ? *a.other : 0.0;
        p.fld_other_fromslip = 0.0;
    }
    // Only the taxpayer's slips carry medical expenses.
    m_persons[0].fld_other_fromslip = t1.fld_ws_medexp_fromslip.value();
    fld_disabled_nodisablityclaim_me = m.fld_disabled_nodisablityclaim;

    m_identities[0].firstName = t1.fld_FirstName.str();
    m_identities[0].lastName = t1.fld_LastName.str();
    m_identities[0].birthDate = t1.fld_DOB.date();
    m_identities[1].firstName = t1.fld_FirstNameOfSpouse.str();
    m_identities[1].lastName = t1.fld_LastNameOfSpouse.str();
    m_identities[1].birthDate = t1.fld_DOBSpouse.date();
    if (const DependantInfoStruct* list = t1.GetDepInfo()) {
        for (int n = 1; n <= kDependants; ++n) {
            const _OneDependantInfoStru* d = list->dependant(n);
            Identity& who = m_identities[size_t(n + 1)];
            who.firstName = d ? QString(d->firstName) : QString();
            who.lastName = d ? QString(d->lastName) : QString();
            who.birthDate = d ? d->birthDate : QDate();
            who.relation = d ? d->relationship : -1;
        }
    }
    Calculate02();
}

void CWizData_MedExp::writeTo(TaxData_T1New& t1)
{
    Calculate02();
    _MedExpInfoStruct& m = t1.m_medExpInfo;
    m.deps.resize(size_t(_MedExpInfoStruct::kDependantSlots));
    m.fld_nDepNum = _MedExpInfoStruct::kDependantSlots;
    m.fld_disabled_nodisablityclaim = fld_disabled_nodisablityclaim_me.value();
    const bool spouseClaimed = t1.CanClaimSpouse();
    for (int i = 0; i < kPersons; ++i) {
        if (i == 1 && !spouseClaimed)
            continue;
        const PersonAmounts a = amountsOf(m, i);
        const DataWorksheetMedExp& p = m_persons[size_t(i)];
        *a.total = p.fld_total.value();
        *a.attendantCare = p.fld_attcare.value();
        *a.van = p.fld_van.value();
        *a.move = p.fld_move.value();
        *a.other = p.fld_other.value();
    }
}
