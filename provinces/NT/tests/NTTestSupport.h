#pragma once
// A Northwest Territories manager with its forms and a T1, calculated as the
// program's driver does it: the hooks of one pass, in their order.
#include "Dependants.h"
#include "NTTaxManager.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t691/TaxData_T691New.h"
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

namespace NTTest {

constexpr int kAllTypes[] = {66, 67, 68, 69};

// A single full-year Northwest Territories resident born in 1980, with the
// forms of the types given (NT428 and NT479 unless told otherwise).
struct NTReturn
{
    explicit NTReturn(std::initializer_list<int> types = {66, 67})
    {
        manager.setDepInfo(&dependants);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.fld_nMaritalStatus = 5;  // single
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
    }
    ~NTReturn()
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
    void married(int spouseBirthYear = 1980)
    {
        t1.fld_nMaritalStatus = 0;  // married
        t1.fld_DOBSpouse = QDate(spouseBirthYear, 3, 3);
    }
    // One calculation pass of the territory's hooks.
    void calculate()
    {
        t1.setMainTaxProvince(province);
        for (int type : kAllTypes)
            if (CTaxData_Form* f = manager.keptForm(type))
                f->setMainTaxProvince(province);
        manager.setTaxFormInfo(&t1, sch5);
        manager.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, nullptr, sch5, sch9, sch11, nullptr, none, nullptr,
                                           nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, sch9, nullptr, none, t691, nullptr,
                                          nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, none);
    }
    TaxData_NT_Tax& nt428() { return *manager.nt428(); }
    TaxData_NT_Credit& nt479() { return *manager.nt479(); }
    TaxData_NT_Sch2& sch2NT() { return *manager.ntSch2(); }
    TaxData_NT_Sch11& sch11NT() { return *manager.ntSch11(); }

    DependantInfoStruct dependants;
    NTTaxManager manager;
    TaxData_T1New t1;
    TaxData_Sch2* sch2 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_Sch11* sch11 = nullptr;
    TaxData_T691New* t691 = nullptr;
    const std::list<TaxData_T2209_2036*> none;
    ENUMTYPE_PROVINCE province = PROV_NT;
};

} // namespace NTTest
