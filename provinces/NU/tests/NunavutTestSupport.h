#pragma once
// The Nunavut manager with its forms over a T1, calculated as the program's
// driver runs its hooks in one pass.
#include "NUTaxManager.h"
#include "ProvTestReturn.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"

namespace NunavutTest {

constexpr int kMarried = 0;
constexpr int kSingle = 5;
constexpr int kNU428 = TaxData_NU_Tax::kType;
constexpr int kCredits = TaxData_NU_Credit::kType;
constexpr int kSch2 = TaxData_NU_Sch2::kType;
constexpr int kSch11 = TaxData_NU_Sch11::kType;

// A full-year Nunavut resident born in 1980, single, whose return holds the
// forms of the types given, as the document creates them; the federal forms
// the hooks receive are null until a test sets them.
struct NunavutReturn : ProvTestReturn<NUTaxManager>
{
    explicit NunavutReturn(std::initializer_list<int> types = {kNU428, kCredits}) : ProvTestReturn(types)
    {
        for (CTaxData_Form* f : forms())
            f->SetDepInfo(&dependants);
        setProvince(PROV_NU);
    }
    CTaxData_Form* add(int type)
    {
        CTaxData_Form* f = ProvTestReturn::add(type);
        if (f) {
            f->SetDepInfo(&dependants);
            f->setMainTaxProvince(province);
        }
        return f;
    }
    // The person's main tax province: the T1's and every form's.
    void setProvince(ENUMTYPE_PROVINCE p)
    {
        province = p;
        t1.setMainTaxProvince(p);
        for (CTaxData_Form* f : forms())
            f->setMainTaxProvince(p);
    }
    // A dependant of the family born on the date, a child unless said otherwise.
    _OneDependantInfoStru& addDependant(QDate born, int relationship = 0, bool infirm = false)
    {
        dependants.AllocData(dependants.count() + 1);
        _OneDependantInfoStru& d = *dependants.dependant(dependants.count());
        d.setFirstName(QStringLiteral("Kit %1").arg(dependants.count()));
        d.birthDate = born;
        d.setRelationship(relationship);
        d.infirm = infirm ? 1 : 0;
        return d;
    }

    TaxData_NU_Tax& nu428() { return *manager.nu428(); }
    TaxData_NU_Credit& credits() { return *manager.nuCredit(); }
    TaxData_NU_Sch2& s2() { return *manager.nuSch2(); }
    TaxData_NU_Sch11& s11() { return *manager.nuSch11(); }
};

} // namespace NunavutTest
