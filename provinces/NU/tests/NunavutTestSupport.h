#pragma once
// The Nunavut manager with its forms over a T1, calculated as the program's
// driver runs its hooks in one pass.
#include "Dependants.h"
#include "NUTaxManager.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <list>

class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_WS_D1;

// Amounts agree when they round to the same cent.
#define QCOMPARE_MONEY(actual, expected)                                                           \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        if (!QTest::qVerify(qAbs(a_ - e_) < 0.005, #actual,                                        \
                            qPrintable(QString("%1 != %2").arg(a_, 0, 'f', 4).arg(e_, 0, 'f', 4)), \
                            __FILE__, __LINE__))                                                   \
            return;                                                                                \
    } while (false)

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
struct NunavutReturn
{
    explicit NunavutReturn(std::initializer_list<int> types = {kNU428, kCredits})
    {
        manager.setDepInfo(&dependants);
        for (int type : types)
            add(type);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.fld_nMaritalStatus = kSingle;
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
        setProvince(PROV_NU);
    }
    ~NunavutReturn()
    {
        for (int type : {kNU428, kCredits, kSch2, kSch11})
            if (CTaxData_Form* f = manager.keptForm(type))
                manager.FreeFormData(f, true);
    }
    CTaxData_Form* add(int type)
    {
        CTaxData_Form* f = manager.NewFormData(ENUMTYPE_FORM(type), true);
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
        for (int type : {kNU428, kCredits, kSch2, kSch11})
            if (CTaxData_Form* f = manager.keptForm(type))
                f->setMainTaxProvince(p);
    }
    // Taxable income (line 26000) and net income (line 23600, also for credits).
    void income(double taxable, double net)
    {
        t1.fld_260 = taxable;
        t1.fld_236 = net;
        t1.m_netIncomeForCredit = net;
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
    // The hooks before the couple exchange.
    void before()
    {
        manager.setTaxFormInfo(&t1, sch5);
        manager.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, wsD1, sch5, sch9, sch11, t1206, t2209, t691,
                                           nullptr);
    }
    // The hooks after the couple exchange, each line of the T1 the driver clears first.
    void after()
    {
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, sch9, t1206, t2209, t691, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, t2209);
    }
    // One calculation pass of a single person.
    void calculate()
    {
        before();
        after();
    }

    TaxData_NU_Tax& nu428() { return *manager.nu428(); }
    TaxData_NU_Credit& credits() { return *manager.nuCredit(); }
    TaxData_NU_Sch2& s2() { return *manager.nuSch2(); }
    TaxData_NU_Sch11& s11() { return *manager.nuSch11(); }

    DependantInfoStruct dependants;
    NUTaxManager manager;
    TaxData_T1New t1;
    ENUMTYPE_PROVINCE province = PROV_NU;
    TaxData_Sch2* sch2 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_Sch11* sch11 = nullptr;
    TaxData_WS_D1* wsD1 = nullptr;
    TaxData_T1206New* t1206 = nullptr;
    TaxData_T691New* t691 = nullptr;
    std::list<TaxData_T2209_2036*> t2209;
};

} // namespace NunavutTest
