#pragma once
// A Prince Edward Island manager with its forms and a T1, calculated as the
// program's driver does it: the hooks of one pass, in their order.
#include "Dependants.h"
#include "PETaxManager.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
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

namespace PETest {

constexpr int kAllTypes[] = {78, 79, 80};
constexpr int kMarried = 0;
constexpr int kSingle = 5;

// A single full-year Prince Edward Island resident born in 1980, with the
// forms of the types given (PE428 unless told otherwise).
struct PEReturn
{
    explicit PEReturn(std::initializer_list<int> types = {78})
    {
        manager.setDepInfo(&dependants);
        for (int type : types)
            manager.NewFormData(ENUMTYPE_FORM(type), true);
        // The document hands PE428 the return's dependants.
        if (CTaxData_Form* pe428 = manager.keptForm(TaxData_PE_Tax::kType))
            pe428->SetDepInfo(&dependants);
        t1.fld_DOB = QDate(1980, 5, 17);
        t1.fld_nMaritalStatus = kSingle;
        t1.m_daysInYear = t1.m_residentDays = t1.m_bankruptDays = 366.0;
        province = PROV_PE;
    }
    ~PEReturn()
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
    // A spouse born in 1979 with the net and taxable income given.
    void spouse(double netIncome, double taxableIncome)
    {
        t1.fld_nMaritalStatus = kMarried;
        t1.fld_DOBSpouse = QDate(1979, 2, 2);
        t1.m_spouseNetIncome = netIncome;
        t1.m_wsSpouseInc.fld_SpouseIncomeLine236 = netIncome;
        t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = taxableIncome;
    }
    // A dependant of the return, 1-based record number returned.
    int dependant(const QDate& born, int relationship, bool infirm = false, double netIncome = 0.0)
    {
        const int n = dependants.count() + 1;
        dependants.AllocData(n);
        _OneDependantInfoStru& d = *dependants.dependant(n);
        d.setFirstName(QStringLiteral("Child%1").arg(n));
        d.setLastName(QStringLiteral("Doe"));
        d.birthDate = born;
        d.relationship = relationship;
        d.infirm = infirm ? 1 : 0;
        d.netIncome = netIncome;
        return n;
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
        manager.CalcProvTax_BeforeExchData(&t1, sch2, nullptr, nullptr, sch5, sch9, sch11, nullptr, none, nullptr,
                                           nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, sch2, nullptr, sch9, nullptr, none, t691, nullptr, nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, sch5, none);
    }
    TaxData_PE_Tax& pe428() { return *manager.pe428(); }
    TaxData_PE_Sch2& peSch2() { return *manager.peSch2(); }
    TaxData_PE_Sch11& peSch11() { return *manager.peSch11(); }

    DependantInfoStruct dependants;
    PETaxManager manager;
    TaxData_T1New t1;
    TaxData_Sch2* sch2 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_Sch11* sch11 = nullptr;
    TaxData_T691New* t691 = nullptr;
    ENUMTYPE_PROVINCE province;
};

} // namespace PETest
