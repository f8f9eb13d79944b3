// Interview answers into the forms, and the forms' values back into the
// interviews. The interviews are never stored; the forms are.
#include "CProvincialTaxManager.h"
#include "Dependants.h"
#include "FieldTables.h"
#include "FormCast.h"
#include "FormFieldAccess.h"
#include "IndividualTaxData.h"
#include "MedExpInterview.h"
#include "TaxData_T1New.h"
#include <cmath>
#include <vector>

using namespace FormFieldAccess;

namespace {

// Line code of the provincial tuition carried forward.
constexpr int kProvTuitionCode = 11001;
// Amounts smaller than this in size count as zero in nonZero: 0.005 does, 0.01 does not.
constexpr double kMargin = 0.009;

// One row ties an interview field to a form field by name. toForm and toWizard both run over the
// same rows, so a row added to a table is carried in both directions.
struct Pair
{
    const char* wizard;
    const char* form;
};

// General interview and the T1, before and after the Schedule 9 pair.
constexpr Pair kGeneralToT1[] = {
    {"fld_language", "fld_nLanguage"},
    {"fld_citizen", "fld_nCitizen"},
    {"fld_elector", "fld_nElectoral"},
    {"fld_foreignprop", "fld_nForeignProperty"},
    {"fld_samename", "fld_m_iSameNameAddrAsLastYear"},
    {"fld_taxinstalment", "fld_476"},
    {"fld_uniondue", "fld_ws_212fromother"},
};
constexpr Pair kGeneralToSch9[] = {{"fld_otherdonation", "fld_1_fromother"}, {"fld_342", "fld_34200"}};
constexpr Pair kGeneralToT1Last[] = {
    {"fld_bFireFighter", "fld_ws_b31220"},
    {"fld_StudentLoanInterest", "fld_319"},
    {"fld_bRescueVol", "fld_ws_b31240"},
};
constexpr Pair kLastYearToT1[] = {
    {"fld_Section31FarmLoss", "fld_Section31FarmLoss_LYA"}, {"fld_NetCapitalLoss", "fld_NetCapitalLoss_LYA"},
    {"fld_RRSP_Unused", "fld_RRSP_Unused_LYA"},             {"fld_RRSP_limit", "fld_RRSP_limit_LYA"},
    {"fld_RRSP_HBPRepay", "fld_RRSP_HBPRepay_LYA"},         {"fld_RRSP_LLPRepay", "fld_RRSP_LLPRepay_LYA"},
};
// The T1's last-year amounts as Schedules 7 and 11 now hold them.
struct Link
{
    // The names follow the direction of WriteDataToWizards, from the schedule to the T1.
    // ReadDataFromWizards passes the two columns the other way round, so there the T1's field is
    // the source.
    const char* to;
    const char* from;
};
constexpr Link kLastYearFromSch7[] = {{"fld_RRSP_Unused_LYA", "fld_1"}, {"fld_RRSP_limit_LYA", "fld_10"}};
constexpr Link kLastYearFromSch11[] = {{"fld_TuitionUnusedAmtFed_LYA", "fld_Unused"}};
constexpr Pair kTuitionAndDeferral[] = {{"fld_TuitionUnusedAmtFed", "fld_TuitionUnusedAmtFed_LYA"},
                                        {"fld_TuitionUnusedAmtProv", "fld_TuitionUnusedAmtProv_LYA"},
                                        {"fld_CloseDeferSecOptAmt", "fld_CloseDeferSecOptAmt_LYA"}};
// The last two rows reach the same Schedule 7 fields as kLastYearFromSch7, so the RRSP and
// last-year interviews share these two amounts through the schedule.
constexpr Pair kRrspToSch7[] = {
    {"fld_2", "fld_ws_2"}, {"fld_spouse_2", "fld_ws_spouse_2"}, {"fld_3", "fld_ws_3"},
    {"fld_spouse_3", "fld_ws_spouse_3"}, {"fld_RRSP_Unused", "fld_1"}, {"fld_RRSP_limit", "fld_10"},
};

// One column's fields of a table into another column's fields of another
// form, row by row: the fields found once per form (FieldTables).
template <class Row, size_t N>
void copyColumns(FieldTables& tables, CTaxData_Form* to, const char* Row::*toColumn, const CTaxData_Form* from,
                 const char* Row::*fromColumn, const Row (&rows)[N])
{
    // Both lists follow the order of rows, so index i means the same row in each. The copy takes a
    // null on either side: a null target is skipped, while a null source sets a numeric target to
    // 0 rather than keeping its old value.
    const std::vector<CField*>& target = tables.of(to, rows, toColumn);
    const std::vector<CField*>& source = tables.of(from, rows, fromColumn);
    for (size_t i = 0; i < N; ++i)
        copy(target[i], source[i]);
}

// Each pair's value from the interview into the form, or back.
template <size_t N>
void toForm(FieldTables& tables, CTaxData_Form* form, const CTaxData_Form* wizard, const Pair (&pairs)[N])
{
    copyColumns(tables, form, &Pair::form, wizard, &Pair::wizard, pairs);
}

template <size_t N>
void toWizard(FieldTables& tables, CTaxData_Form* wizard, const CTaxData_Form* form, const Pair (&pairs)[N])
{
    copyColumns(tables, wizard, &Pair::wizard, form, &Pair::form, pairs);
}

bool nonZero(double v) { return std::fabs(v) >= kMargin; }

// The dependant interview's fields, one set per slot, in the order of Stem.
enum Stem { FirstName, LastName, Relation, Birth, NetIncome, Infirm, InfirmNature, Address, Province, kStemCount };
// Each string must stand at the place of its Stem enumerator, because the enumerator is used as
// the offset inside a slot. A new stem needs an entry in both, at the same position and before
// kStemCount.
constexpr const char* kDependantStems[kStemCount] = {"fld_firstname", "fld_lastname", "fld_relation",
                                                     "fld_dob",       "fld_netinc",   "fld_Infirm",
                                                     "fld_infirmnature", "fld_addr",  "fld_iProv"};

// The dependant interview's fields of slots 1 to kSlots, slot after slot,
// each slot's in the order of Stem ("fld_firstname3" is slot 3's FirstName).
const std::vector<CField*>& dependantFields(FieldTables& tables, const CTaxData_Form* wizard)
{
    constexpr int kSlots = DependantInfoStruct::kSlots;
    // Built once, on the first call, and not changed afterwards. This vector owns the bytes of the
    // numbered names.
    static const std::vector<QByteArray> texts = [] {
        std::vector<QByteArray> all;
        for (int slot = 1; slot <= kSlots; ++slot)
            for (const char* stem : kDependantStems)
                all.push_back(QByteArray(stem) + QByteArray::number(slot));
        return all;
    }();
    // These pointers borrow the bytes held by texts, so texts has to be filled first and stay
    // unchanged. Both are static, which keeps the pointers valid for later calls with any
    // interview.
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const QByteArray& t : texts)
            all.push_back(t.constData());
        return all;
    }();
    return tables.of(wizard, names.data(), names.size());
}

} // namespace

// Carries the answers of one interview, chosen by type, into the T1, the schedules or the
// dependants. A type without a case below changes nothing.
void IndividualTaxData::ReadDataFromWizards(int type)
{
    CTaxData_Form* wizard = GetWizData(ENUMTYPE_TAXWIZARD(type), false);
    TaxData_T1New* t = t1();
    // Handed on before the null test below, so the provincial manager runs even when GetWizData
    // returns no interview for this type.
    if (type == TAXWIZARD_PROVINCIAL) {
        provMgr.ReadDataFromWizards();
        return;
    }
    if (!wizard)
        return;
    switch (type) {
    case TAXWIZARD_GENERAL: {
        toForm(m_fieldTables, t, wizard, kGeneralToT1);
        // Schedule 9 is made only when one of the two amounts is worth carrying. One that exists
        // is written even with zeros, so an amount cleared in the interview is cleared there too.
        if (nonZero(number(wizard, "fld_otherdonation")) || nonZero(number(wizard, "fld_342"))
            || GetFormData(FORM_SCH9, 0, false))
            toForm(m_fieldTables, GetFormData(FORM_SCH9, 0, true), wizard, kGeneralToSch9);
        toForm(m_fieldTables, t, wizard, kGeneralToT1Last);
        break;
    }
    case TAXWIZARD_LASTYEAR: {
        // The interview into the T1, then the T1's amounts into the forms that carry them.
        toForm(m_fieldTables, t, wizard, kLastYearToT1);
        toForm(m_fieldTables, t, wizard, kTuitionAndDeferral);
        // Schedules 7 and 11 are filled only if they exist; these answers alone do not make one.
        // Without them the amounts stay on the T1.
        if (CTaxData_Form* sch7 = GetFormData(FORM_SCH7, 0, false))
            copyColumns(m_fieldTables, sch7, &Link::from, t, &Link::to, kLastYearFromSch7);
        if (CTaxData_Form* sch11 = GetFormData(FORM_SCH11, 0, false))
            copyColumns(m_fieldTables, sch11, &Link::from, t, &Link::to, kLastYearFromSch11);
        // The provincial manager gets the T1's amount, already updated from the interview above,
        // or 0 without a T1.
        provMgr.setProvAmountClaimed(kProvTuitionCode, t ? t->fld_TuitionUnusedAmtProv_LYA.value() : 0.0);
        // The deferral carried is T1212's first amount.
        CTaxData_Form* t1212 = GetFormData(FORM_T1212, 0, false);
        // front() needs a list that is not empty, hence the test. Without a T1 the source is null,
        // and copy then sets a numeric field to 0.
        if (t1212 && !t1212->fields().empty())
            copy(t1212->fields().front(), t ? &t->fld_CloseDeferSecOptAmt_LYA : nullptr);
        break;
    }
    case TAXWIZARD_DEPENDANT: {
        if (!dependants)
            return;
        // The loop below uses dependant(k) for each slot without testing it, so the list has to
        // reach kSlots first.
        if (dependants->count() < DependantInfoStruct::kSlots)
            dependants->AllocData(DependantInfoStruct::kSlots);
        const std::vector<CField*>& fields = dependantFields(m_fieldTables, wizard);
        // Each slot is written, filled in or not, so a dependant emptied in the interview is
        // emptied here as well: its texts become empty, its birth date null and its numbers 0.
        for (int k = 1; k <= DependantInfoStruct::kSlots; ++k) {
            _OneDependantInfoStru* d = dependants->dependant(k);
            // Slot k starts at (k - 1) * kStemCount. With nine stems, slot 3 starts at 18 and its
            // Birth, offset 3, is entry 21.
            const CField* const* slot = &fields[size_t((k - 1) * kStemCount)];
            // Names are kept to their byte limit, never cut inside a character.
            d->setFirstName(text(slot[FirstName]));
            d->setLastName(text(slot[LastName]));
            d->setRelationship(int(number(slot[Relation])));
            d->birthDate = date(slot[Birth]);
            d->netIncome = number(slot[NetIncome]);
            d->infirm = int(number(slot[Infirm]));
            d->infirmNature = text(slot[InfirmNature]);
            d->address = text(slot[Address]);
            d->province = number(slot[Province]);
        }
        break;
    }
    case TAXWIZARD_MEDEXP:
        // writeTo runs only when the interview really is a CWizData_MedExp and both the T1 and the
        // dependants are there.
        if (auto* medical = formCast<CWizData_MedExp>(wizard); medical && t && dependants)
            medical->writeTo(*t);
        break;
    case TAXWIZARD_RRSP: {
        CTaxData_Form* sch7 = GetFormData(FORM_SCH7, 0, false);
        // These three amounts alone decide whether a missing Schedule 7 is made. One that exists
        // takes the interview's values even when all of them are 0.
        const bool nothingToCarry = !nonZero(number(wizard, "fld_245"))
            && !nonZero(number(wizard, "fld_RRSP_Unused")) && !nonZero(number(wizard, "fld_RRSP_limit"));
        // The T1 copies further down run whether or not there is a Schedule 7. WriteDataToWizards
        // reads the limit and the unused amount back from the T1 when there is none.
        if (sch7 || !nothingToCarry)
            toForm(m_fieldTables, sch7 ? sch7 : GetFormData(FORM_SCH7, 0, true), wizard, kRrspToSch7);
        // The limit and the unused contributions go together: writing the
        // limit alone would bring back an old unused amount the user cleared.
        copy(t, "fld_RRSP_Unused_LYA", wizard, "fld_RRSP_Unused");
        copy(t, "fld_RRSP_limit_LYA", wizard, "fld_RRSP_limit");
        break;
    }
    default:
        break;
    }
}

// Refreshes in one call the interviews that are present, where ReadDataFromWizards takes one type
// at a time. The argument has no effect.
void IndividualTaxData::WriteDataToWizards(bool)
{
    TaxData_T1New* t = t1();
    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_DEPENDANT, false); wizard && dependants) {
        const std::vector<CField*>& fields = dependantFields(m_fieldTables, wizard);
        for (int k = 1; k <= DependantInfoStruct::kSlots; ++k) {
            const _OneDependantInfoStru* d = dependants->dependant(k);
            // The list is not grown here as it is when reading. The first missing dependant ends
            // the loop, and the interview's later slots keep what they show.
            if (!d)
                break;
            CField* const* slot = &fields[size_t((k - 1) * kStemCount)];
            setText(slot[FirstName], d->firstName);
            setText(slot[LastName], d->lastName);
            setNumber(slot[Relation], d->relationship);
            setDate(slot[Birth], d->birthDate);
            setNumber(slot[NetIncome], d->netIncome);
            setNumber(slot[Infirm], d->infirm);
            setText(slot[InfirmNature], d->infirmNature);
            setText(slot[Address], d->address);
            // The province is stored as a double, so it is checked before the cast. A number that
            // isProvinceNumber refuses is shown as -1.
            setNumber(slot[Province], _OneDependantInfoStru::isProvinceNumber(d->province) ? int(d->province) : -1);
        }
    }

    auto* medical = formCast<CWizData_MedExp>(GetWizData(TAXWIZARD_MEDEXP, false));
    if (medical && t && dependants)
        medical->readFrom(*t);

    // Every loaded plug-in refreshes its own interview.
    provMgr.WriteDataToWizards();

    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_GENERAL, false)) {
        toWizard(m_fieldTables, wizard, t, kGeneralToT1);
        toWizard(m_fieldTables, wizard, GetFormData(FORM_SCH9, 0, false), kGeneralToSch9);
        toWizard(m_fieldTables, wizard, t, kGeneralToT1Last);
    }

    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_LASTYEAR, false)) {
        // The T1 takes the forms' amounts first, then the interview the T1's.
        if (CTaxData_Form* sch7 = GetFormData(FORM_SCH7, 0, false))
            copyColumns(m_fieldTables, t, &Link::to, sch7, &Link::from, kLastYearFromSch7);
        if (CTaxData_Form* sch11 = GetFormData(FORM_SCH11, 0, false))
            copyColumns(m_fieldTables, t, &Link::to, sch11, &Link::from, kLastYearFromSch11);
        double provTuition = 0.0;
        CProvincialTaxManager* prov = provMgr.mainProvinceMgr();
        // The T1 changes only when the main province's manager answers with an amount. Otherwise
        // its stored value stays and is the one shown: a stored 4400 appears in the interview as
        // 4400, not as the initial 0.
        if (t && prov && prov->getProvAmountClaimed(kProvTuitionCode, provTuition))
            t->fld_TuitionUnusedAmtProv_LYA = provTuition;
        // The deferral carried is T1212's first amount.
        CTaxData_Form* t1212 = GetFormData(FORM_T1212, 0, false);
        // This has to come before the kTuitionAndDeferral copy below, which takes the deferral
        // from the T1.
        if (t && t1212 && !t1212->fields().empty())
            copy(&t->fld_CloseDeferSecOptAmt_LYA, t1212->fields().front());
        toWizard(m_fieldTables, wizard, t, kLastYearToT1);
        toWizard(m_fieldTables, wizard, t, kTuitionAndDeferral);
    }

    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_RRSP, false)) {
        if (CTaxData_Form* sch7 = GetFormData(FORM_SCH7, 0, false)) {
            toWizard(m_fieldTables, wizard, sch7, kRrspToSch7);
        } else {
            // Of this interview's fields only these two have a counterpart on the T1. Without a
            // Schedule 7 the four contribution fields keep the values they already have.
            copy(wizard, "fld_RRSP_Unused", t, "fld_RRSP_Unused_LYA");
            copy(wizard, "fld_RRSP_limit", t, "fld_RRSP_limit_LYA");
        }
    }
}
