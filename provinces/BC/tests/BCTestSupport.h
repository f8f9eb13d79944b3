#pragma once
// A British Columbia manager with its forms and a T1, calculated as the
// program's driver does it: the hooks of one pass, in their order.
#include "CBCTaxManager.h"
#include "Dependants.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch9.h"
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

namespace BCTest {

constexpr int kAllTypes[] = {41, 42, 43, 44, 50, 56, 121, 122, 143, 146, 208};

// A single full-year British Columbia resident born in 1980, with the forms
// of the types given (BC428 and BC479 unless told otherwise).
struct BCReturn
{
    explicit BCReturn(std::initializer_list<int> types = {41, 42})
    {
        manager.setDepInfo(&dependants);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.fld_nMaritalStatus = 5;  // single
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
        province = PROV_BC;
    }
    ~BCReturn()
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
    // One calculation pass of the province's hooks.
    void calculate()
    {
        t1.setMainTaxProvince(province);
        for (int type : kAllTypes)
            if (CTaxData_Form* f = manager.keptForm(type))
                f->setMainTaxProvince(province);
        manager.setTaxFormInfo(&t1, sch5);
        const std::list<TaxData_T2209_2036*> none;
        manager.CalcLoggingCredit(&t1);
        manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, sch5, sch9, nullptr, nullptr, none,
                                           nullptr, nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, t691, nullptr,
                                          nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, none);
    }
    TaxData_BC_Tax& bc428() { return *manager.bc428(); }
    TaxData_BC_Credit& bc479() { return *manager.bc479(); }

    DependantInfoStruct dependants;
    CBCTaxManager manager;
    TaxData_T1New t1;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_T691New* t691 = nullptr;
    ENUMTYPE_PROVINCE province;
};

} // namespace BCTest
