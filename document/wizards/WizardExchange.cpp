// Interview answers into the forms, and the forms' values back into the
// interviews. The interviews are never stored; the forms are.
#include "CProvincialTaxManager.h"
#include "Dependants.h"
#include "FormFieldAccess.h"
#include "IndividualTaxData.h"
#include "MedExpInterview.h"
#include "TaxData_T1New.h"
#include <cmath>
#include <vector>

using namespace FormFieldAccess;

namespace {

constexpr int kSch7 = 7, kSch9 = 9, kSch11 = 11, kT1212 = 18;
// Line code of the provincial tuition carried forward.
constexpr int kProvTuitionCode = 11001;
constexpr double kMargin = 0.009;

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
constexpr Pair kRrspLastYear[] = {{"fld_RRSP_limit", "fld_RRSP_limit_LYA"},
                                   {"fld_RRSP_Unused", "fld_RRSP_Unused_LYA"},
                                   {"fld_RRSP_HBPRepay", "fld_RRSP_HBPRepay_LYA"},
                                   {"fld_RRSP_LLPRepay", "fld_RRSP_LLPRepay_LYA"}};
constexpr Pair kRrspToSch7[] = {
    {"fld_2", "fld_ws_2"}, {"fld_spouse_2", "fld_ws_spouse_2"}, {"fld_3", "fld_ws_3"},
    {"fld_spouse_3", "fld_ws_spouse_3"}, {"fld_RRSP_Unused", "fld_1"}, {"fld_RRSP_limit", "fld_10"},
};

template <size_t N> void toForm(CTaxData_Form* form, const CTaxData_Form* wizard, const Pair (&pairs)[N])
{
    for (const Pair& p : pairs)
        copy(form, p.form, wizard, p.wizard);
}

template <size_t N> void toWizard(CTaxData_Form* wizard, const CTaxData_Form* form, const Pair (&pairs)[N])
{
    for (const Pair& p : pairs)
        copy(wizard, p.wizard, form, p.form);
}

bool nonZero(double v) { return std::fabs(v) >= kMargin; }

// The dependant interview's fields, one set per slot, in the order of Stem.
enum Stem { FirstName, LastName, Relation, Birth, NetIncome, Infirm, InfirmNature, Address, Province, kStemCount };
constexpr const char* kDependantStems[kStemCount] = {"fld_firstname", "fld_lastname", "fld_relation",
                                                     "fld_dob",       "fld_netinc",   "fld_Infirm",
                                                     "fld_infirmnature", "fld_addr",  "fld_iProv"};

// The stem's field of slot k ("fld_firstname3"), made once for the run: a
// calculation pass builds and compares no name.
const char* entry(Stem stem, int k)
{
    static const auto names = [] {
        std::vector<QByteArray> all;
        for (const char* s : kDependantStems)
            for (int slot = 0; slot <= DependantInfoStruct::kSlots; ++slot)
                all.push_back(QByteArray(s) + QByteArray::number(slot));
        return all;
    }();
    if (k >= 0 && k <= DependantInfoStruct::kSlots)
        return names[size_t(stem * (DependantInfoStruct::kSlots + 1) + k)].constData();
    thread_local QByteArray other;
    other = QByteArray(kDependantStems[stem]) + QByteArray::number(k);
    return other.constData();
}

// The first amount of a form (the carried deferral of T1212).
QString firstFieldName(const CTaxData_Form* form)
{
    return form && !form->fields().empty() ? QString(form->fields().front()->name()) : QString();
}

} // namespace

void IndividualTaxData::ReadDataFromWizards(int type)
{
    CTaxData_Form* wizard = GetWizData(ENUMTYPE_TAXWIZARD(type), false);
    TaxData_T1New* t = t1();
    if (type == TAXWIZARD_PROVINCIAL) {
        provMgr.ReadDataFromWizards();
        return;
    }
    if (!wizard)
        return;
    switch (type) {
    case TAXWIZARD_GENERAL: {
        toForm(t, wizard, kGeneralToT1);
        if (nonZero(number(wizard, "fld_otherdonation")) || nonZero(number(wizard, "fld_342"))
            || GetFormData(ENUMTYPE_FORM(kSch9), 0, false))
            toForm(GetFormData(ENUMTYPE_FORM(kSch9), 0, true), wizard, kGeneralToSch9);
        toForm(t, wizard, kGeneralToT1Last);
        break;
    }
    case TAXWIZARD_LASTYEAR: {
        toForm(t, wizard, kLastYearToT1);
        if (CTaxData_Form* sch7 = GetFormData(ENUMTYPE_FORM(kSch7), 0, false)) {
            copy(sch7, "fld_1", t, "fld_RRSP_Unused_LYA");
            copy(sch7, "fld_10", t, "fld_RRSP_limit_LYA");
        }
        copy(t, "fld_TuitionUnusedAmtFed_LYA", wizard, "fld_TuitionUnusedAmtFed");
        copy(t, "fld_TuitionUnusedAmtProv_LYA", wizard, "fld_TuitionUnusedAmtProv");
        copy(GetFormData(ENUMTYPE_FORM(kSch11), 0, false), "fld_Unused", t, "fld_TuitionUnusedAmtFed_LYA");
        provMgr.setProvAmountClaimed(kProvTuitionCode, number(t, "fld_TuitionUnusedAmtProv_LYA"));
        copy(t, "fld_CloseDeferSecOptAmt_LYA", wizard, "fld_CloseDeferSecOptAmt");
        CTaxData_Form* t1212 = GetFormData(ENUMTYPE_FORM(kT1212), 0, false);
        copy(t1212, firstFieldName(t1212), t, "fld_CloseDeferSecOptAmt_LYA");
        break;
    }
    case TAXWIZARD_DEPENDANT: {
        if (!dependants)
            return;
        if (dependants->count() < DependantInfoStruct::kSlots)
            dependants->AllocData(DependantInfoStruct::kSlots);
        for (int k = 1; k <= DependantInfoStruct::kSlots; ++k) {
            _OneDependantInfoStru* d = dependants->dependant(k);
            // Names are kept to their byte limit, never cut inside a character.
            d->setFirstName(text(wizard, entry(FirstName, k)));
            d->setLastName(text(wizard, entry(LastName, k)));
            d->setRelationship(int(number(wizard, entry(Relation, k))));
            d->birthDate = date(wizard, entry(Birth, k));
            d->netIncome = number(wizard, entry(NetIncome, k));
            d->infirm = int(number(wizard, entry(Infirm, k)));
            d->infirmNature = text(wizard, entry(InfirmNature, k));
            d->address = text(wizard, entry(Address, k));
            d->province = number(wizard, entry(Province, k));
        }
        break;
    }
    case TAXWIZARD_MEDEXP:
        if (auto* medical = dynamic_cast<CWizData_MedExp*>(wizard); medical && t && dependants)
            medical->writeTo(*t);
        break;
    case TAXWIZARD_RRSP: {
        CTaxData_Form* sch7 = GetFormData(ENUMTYPE_FORM(kSch7), 0, false);
        const bool nothingToCarry = !nonZero(number(wizard, "fld_245"))
            && !nonZero(number(wizard, "fld_RRSP_Unused")) && !nonZero(number(wizard, "fld_RRSP_limit"));
        if (sch7 || !nothingToCarry)
            toForm(sch7 ? sch7 : GetFormData(ENUMTYPE_FORM(kSch7), 0, true), wizard, kRrspToSch7);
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

void IndividualTaxData::WriteDataToWizards(bool)
{
    TaxData_T1New* t = t1();
    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_DEPENDANT, false); wizard && dependants) {
        for (int k = 1; k <= DependantInfoStruct::kSlots; ++k) {
            const _OneDependantInfoStru* d = dependants->dependant(k);
            if (!d)
                break;
            setText(wizard, entry(FirstName, k), d->firstName);
            setText(wizard, entry(LastName, k), d->lastName);
            setNumber(wizard, entry(Relation, k), d->relationship);
            setDate(wizard, entry(Birth, k), d->birthDate);
            setNumber(wizard, entry(NetIncome, k), d->netIncome);
            setNumber(wizard, entry(Infirm, k), d->infirm);
            setText(wizard, entry(InfirmNature, k), d->infirmNature);
            setText(wizard, entry(Address, k), d->address);
            setNumber(wizard, entry(Province, k),
                      _OneDependantInfoStru::isProvinceNumber(d->province) ? int(d->province) : -1);
        }
    }

    auto* medical = dynamic_cast<CWizData_MedExp*>(GetWizData(TAXWIZARD_MEDEXP, false));
    if (medical && t && dependants)
        medical->readFrom(*t);

    // Every loaded plug-in refreshes its own interview.
    provMgr.WriteDataToWizards();

    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_GENERAL, false)) {
        toWizard(wizard, t, kGeneralToT1);
        toWizard(wizard, GetFormData(ENUMTYPE_FORM(kSch9), 0, false), kGeneralToSch9);
        toWizard(wizard, t, kGeneralToT1Last);
    }

    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_LASTYEAR, false)) {
        copy(wizard, "fld_Section31FarmLoss", t, "fld_Section31FarmLoss_LYA");
        copy(wizard, "fld_NetCapitalLoss", t, "fld_NetCapitalLoss_LYA");
        if (CTaxData_Form* sch7 = GetFormData(ENUMTYPE_FORM(kSch7), 0, false)) {
            copy(t, "fld_RRSP_Unused_LYA", sch7, "fld_1");
            copy(t, "fld_RRSP_limit_LYA", sch7, "fld_10");
        }
        toWizard(wizard, t, kRrspLastYear);
        if (CTaxData_Form* sch11 = GetFormData(ENUMTYPE_FORM(kSch11), 0, false))
            copy(t, "fld_TuitionUnusedAmtFed_LYA", sch11, "fld_Unused");
        copy(wizard, "fld_TuitionUnusedAmtFed", t, "fld_TuitionUnusedAmtFed_LYA");
        double provTuition = 0.0;
        CProvincialTaxManager* prov = provMgr.mainProvinceMgr();
        if (prov && prov->getProvAmountClaimed(kProvTuitionCode, provTuition))
            setNumber(t, "fld_TuitionUnusedAmtProv_LYA", provTuition);
        copy(wizard, "fld_TuitionUnusedAmtProv", t, "fld_TuitionUnusedAmtProv_LYA");
        if (CTaxData_Form* t1212 = GetFormData(ENUMTYPE_FORM(kT1212), 0, false))
            copy(t, "fld_CloseDeferSecOptAmt_LYA", t1212, firstFieldName(t1212));
        copy(wizard, "fld_CloseDeferSecOptAmt", t, "fld_CloseDeferSecOptAmt_LYA");
    }

    if (CTaxData_Form* wizard = GetWizData(TAXWIZARD_RRSP, false)) {
        if (CTaxData_Form* sch7 = GetFormData(ENUMTYPE_FORM(kSch7), 0, false)) {
            toWizard(wizard, sch7, kRrspToSch7);
        } else {
            copy(wizard, "fld_RRSP_Unused", t, "fld_RRSP_Unused_LYA");
            copy(wizard, "fld_RRSP_limit", t, "fld_RRSP_limit_LYA");
        }
    }
}
