#include "MedExpInterview.h"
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
} // namespace

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(TAXWIZARD_MEDEXP)
{
    addWorksheet(m_persons[0], "fld_ws_medexp_me");
    addWorksheet(m_persons[1], "fld_ws_medexp_spouse");
    static const char* const dependants[] = {"fld_ws_medexp_1", "fld_ws_medexp_2", "fld_ws_medexp_3",
                                             "fld_ws_medexp_4", "fld_ws_medexp_5", "fld_ws_medexp_6",
                                             "fld_ws_medexp_7", "fld_ws_medexp_8", "fld_ws_medexp_9",
                                             "fld_ws_medexp_10", "fld_ws_medexp_11", "fld_ws_medexp_12"};
    for (int i = 0; i < 12; ++i)
        addWorksheet(m_persons[size_t(i + 2)], dependants[i]);
}

long CWizData_MedExp::Calculate02()
{
    for (DataWorksheetMedExp& p : m_persons)
        p.Calculate();
    return 0;
}

DataWorksheetMedExp* CWizData_MedExp::person(int worksheetId)
{
    if (worksheetId == kTaxpayerId)
        return &m_persons[0];
    if (worksheetId == kSpouseId)
        return &m_persons[1];
    if (worksheetId >= 1 && worksheetId <= 12)
        return &m_persons[size_t(worksheetId + 1)];
    return nullptr;
}

void CWizData_MedExp::readFrom(const TaxData_T1New& t1)
{
    _MedExpInfoStruct m = t1.m_medExpInfo;
    m.deps.resize(size_t(_MedExpInfoStruct::kDependantSlots));
    for (int i = 0; i < kPersons; ++i) {
        const PersonAmounts a = amountsOf(m, i);
        DataWorksheetMedExp& p = m_persons[size_t(i)];
        p.fld_attcare = *a.attendantCare;
        p.fld_van = *a.van;
        p.fld_move = *a.move;
        p.fld_other = *a.other;
        p.fld_other_fromslip = 0.0;
    }
    // Only the taxpayer's slips carry medical expenses.
    m_persons[0].fld_other_fromslip = t1.fld_ws_medexp_fromslip.value();
    Calculate02();
}

void CWizData_MedExp::writeTo(TaxData_T1New& t1)
{
    Calculate02();
    _MedExpInfoStruct& m = t1.m_medExpInfo;
    m.deps.resize(size_t(_MedExpInfoStruct::kDependantSlots));
    m.fld_nDepNum = _MedExpInfoStruct::kDependantSlots;
    for (int i = 0; i < kPersons; ++i) {
        const PersonAmounts a = amountsOf(m, i);
        const DataWorksheetMedExp& p = m_persons[size_t(i)];
        *a.total = p.fld_total.value();
        *a.attendantCare = p.fld_attcare.value();
        *a.van = p.fld_van.value();
        *a.move = p.fld_move.value();
        *a.other = p.fld_other.value();
    }
}
