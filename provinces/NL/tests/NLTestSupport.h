#pragma once
// A Newfoundland and Labrador manager with its forms and a T1, calculated as
// the program's driver does it: the hooks of one pass, in their order.
#include "Dependants.h"
#include "NLTaxManager.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <initializer_list>
#include <list>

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

namespace NLTest {

// NL428, the credits form, NL(S2), NL(S11), T1129, T1272, T1297.
constexpr int kAllTypes[] = {63, 188, 64, 65, 128, 108, 129};

// A single full-year Newfoundland and Labrador resident born in 1980, with the
// forms of the types given (NL428 and the credits form unless told otherwise).
struct NLReturn
{
    explicit NLReturn(std::initializer_list<int> types = {63, 188})
    {
        manager.setDepInfo(&dependants);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.fld_nMaritalStatus = 5;  // single
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
    }
    ~NLReturn()
    {
        for (int type : kAllTypes)
            if (CTaxData_Form* f = manager.keptForm(type))
                manager.FreeFormData(f, true);
    }
    // Taxable income (line 26000) and net income (line 23600, also for credits).
    void income(double taxable, double net)
    {
        t1.fld_260 = taxable;
        t1.fld_236 = net;
        t1.m_netIncomeForCredit = net;
    }
    // Married on 31 December, the spouse's net income as the T1 holds it.
    void spouse(double netIncome)
    {
        t1.fld_nMaritalStatus = 0;
        t1.m_spouseNetIncome = netIncome;
    }
    // One calculation pass of the province's hooks.
    void calculate()
    {
        t1.setMainTaxProvince(province);
        for (int type : kAllTypes)
            if (CTaxData_Form* f = manager.keptForm(type))
                f->setMainTaxProvince(province);
        manager.setTaxFormInfo(&t1, sch5);
        manager.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, wsD1, sch5, sch9, sch11, nullptr, t2209, nullptr,
                                           nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, sch9, nullptr, t2209, t691, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, t2209);
    }
    TaxData_NL_Tax& nl428() { return *manager.nl428(); }
    TaxData_NL_Credit& credits() { return *manager.nlCredit(); }

    DependantInfoStruct dependants;
    NLTaxManager manager;
    TaxData_T1New t1;
    TaxData_Sch2* sch2 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_Sch11* sch11 = nullptr;
    TaxData_WS_D1* wsD1 = nullptr;
    TaxData_T691New* t691 = nullptr;
    std::list<TaxData_T2209_2036*> t2209;
    ENUMTYPE_PROVINCE province = PROV_NL;
};

} // namespace NLTest
