#pragma once
// A province's manager with its forms and a T1, calculated as the program's
// driver does it: the hooks of one pass, in their order. For the suites of a
// plug-in's forms and manager (add provinces/common/tests to their includes).
#include "Dependants.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <algorithm>
#include <initializer_list>
#include <list>
#include <vector>

class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_WS_D1;

// Amounts agree when they round to the same cent.
#ifndef QCOMPARE_MONEY
#define QCOMPARE_MONEY(actual, expected)                                                           \
    do {                                                                                           \
        const double a_ = (actual);                                                                \
        const double e_ = (expected);                                                              \
        if (!QTest::qVerify(qAbs(a_ - e_) < 0.005, #actual,                                        \
                            qPrintable(QString("%1 != %2").arg(a_, 0, 'f', 4).arg(e_, 0, 'f', 4)), \
                            __FILE__, __LINE__))                                                   \
            return;                                                                                \
    } while (false)
#endif

// A single full-year resident of the manager's province born in 1980, with
// the forms of the types given, as the document creates them.
template <class Manager>
struct ProvTestReturn
{
    explicit ProvTestReturn(std::initializer_list<int> types) : created(types)
    {
        manager.setDepInfo(&dependants);
        for (int type : created)
            manager.NewFormData(ENUMTYPE_FORM(type), true);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.fld_nMaritalStatus = 5;  // single
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
        province = manager.getProvince();
    }
    ~ProvTestReturn()
    {
        for (CTaxData_Form* f : forms())
            manager.FreeFormData(f, true);
    }
    // Adds a form of the type, as the user does.
    CTaxData_Form* add(int type)
    {
        created.push_back(type);
        return manager.NewFormData(ENUMTYPE_FORM(type), true);
    }
    // Taxable income (line 26000) and net income (line 23600, also for credits).
    void income(double taxable, double net)
    {
        t1.fld_260 = taxable;
        t1.fld_236 = net;
        t1.m_netIncomeForCredit = net;
    }
    // One calculation pass of the province's hooks.
    void calculate()
    {
        before();
        after();
    }
    // The hooks before the couple exchange.
    void before()
    {
        t1.setMainTaxProvince(province);
        for (CTaxData_Form* f : forms())
            f->setMainTaxProvince(province);
        manager.setTaxFormInfo(&t1, sch5);
        manager.CalcLoggingCredit(&t1);
        manager.CalcProvTax_BeforeExchData(&t1, sch2, sch3, wsD1, sch5, sch9, sch11, t1206, t2209, t691, nullptr);
    }
    // The hooks after the couple exchange, each line of the T1 the driver clears first.
    void after()
    {
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, sch3, sch9, t1206, t2209, t691, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, t2209);
    }
    // The kept forms of the types created so far.
    std::vector<CTaxData_Form*> forms() const
    {
        std::vector<CTaxData_Form*> kept;
        for (int type : created)
            if (CTaxData_Form* f = manager.keptForm(type))
                if (std::find(kept.begin(), kept.end(), f) == kept.end())
                    kept.push_back(f);
        return kept;
    }

    DependantInfoStruct dependants;
    Manager manager;
    TaxData_T1New t1;
    std::vector<int> created;
    TaxData_Sch2* sch2 = nullptr;
    TaxData_Sch3* sch3 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_Sch11* sch11 = nullptr;
    TaxData_WS_D1* wsD1 = nullptr;
    TaxData_T1206New* t1206 = nullptr;
    TaxData_T691New* t691 = nullptr;
    std::list<TaxData_T2209_2036*> t2209;
    ENUMTYPE_PROVINCE province;
};
