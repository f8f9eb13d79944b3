#pragma once
#include "CalcTrace.h"
#include "DocTestSupport.h"
#include "slips/SlipFactory.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4.h"
#include "TaxData_T1New.h"
#include "d1/TaxData_WS_D1.h"
#include <QLibrary>
#include <QtTest>

// Amounts agree when they round to the same cent.
#define QCOMPARE_MONEY(actual, expected)                                                     \
    do {                                                                                     \
        const double a_ = (actual);                                                          \
        const double e_ = (expected);                                                        \
        if (!QTest::qVerify(qAbs(a_ - e_) < 0.005, #actual,                                  \
                            qPrintable(QString("%1 != %2").arg(a_, 0, 'f', 4).arg(e_, 0, 'f', 4)), \
                            __FILE__, __LINE__))                                             \
            return;                                                                          \
    } while (false)

namespace CalcTest {

// The answers of a new return: a full-year resident of the province (Ontario
// unless another is named) born in 1980, alone or with a spouse of the same
// province born in 1979 (both filing in the one return).
inline NewReturnAnswers newReturnAnswers(bool couple, ENUMTYPE_PROVINCE province = PROV_ON)
{
    NewReturnAnswers a;
    a.firstName = "Mira";
    a.lastName = "Quill";
    a.sin = "046 454 286";
    a.birthDate = QDate(1980, 5, 17);
    a.province = province;
    a.maritalStatus = couple ? MARITAL_MARRIED : MARITAL_SINGLE;
    a.coupleReturn = couple;
    if (couple) {
        a.spouseFirstName = "Odo";
        a.spouseLastName = "Quill";
        a.spouseSin = "130 692 544";
        a.spouseBirthDate = QDate(1979, 2, 2);
        a.spouseProvince = province;
    }
    return a;
}

// A new return of those answers, the plug-ins loaded from the test's folder.
inline std::unique_ptr<CFamilyTaxData> newFamily(const NewReturnAnswers& answers)
{
    DocTest::usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    family->NewData(answers);
    return family;
}

// A new return of those answers as they stand.
inline std::unique_ptr<CFamilyTaxData> newFamily(bool couple, ENUMTYPE_PROVINCE province = PROV_ON)
{
    return newFamily(newReturnAnswers(couple, province));
}

// A new slip in the person's list, made by the federal library's slip table.
inline CTaxData_Form* addSlip(IndividualTaxData& person, ENUMTYPE_SLIP type)
{
    if (STRUCT_SLIPDATA_ITEM_2004* item = person.NewSlipData(type, 0, 0))
        return item->data;
    CTaxData_Form* data = ::NewSlipData(type);
    person.slips.push_back(new STRUCT_SLIPDATA_ITEM_2004{type, person.GetNextUniqueID(), 0, data});
    return data;
}

// The person's form of the type, added with a new object of class T when the
// document cannot create it by type.
template <class T> T* ensureForm(IndividualTaxData& person, ENUMTYPE_FORM type)
{
    if (CTaxData_Form* f = person.GetFormData(type, 0, true))
        return dynamic_cast<T*>(f);
    auto* form = new T;
    form->setCoupledReturn(person.coupled);
    person.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(type, person.GetNextUniqueID(), 0, form));
    return form;
}

// Interest that no slip reports, typed on worksheet D1 (the person's line 12100
// adds it to the slips' interest).
inline void addOtherInterest(IndividualTaxData& person, double amount)
{
    auto* d1 = dynamic_cast<TaxData_WS_D1*>(person.GetFormData(FORM_WS_D1, 0, true));
    QVERIFY(d1);
    d1->m_wsOtherInterest.fld_ws_9909_2 = amount;
}

inline TaxData_Slip_T4* addT4(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_Slip_T4*>(addSlip(person, SLIP_T4));
}

// The employment the province suites work by hand: a T4 of 60,000 with CPP
// 3,361.75 (base 2,796.75 on line 30800, enhanced 565.00 on line 22215), EI
// 996.00 and tax deducted 9,000.
inline TaxData_Slip_T4* addEmploymentT4(IndividualTaxData& person)
{
    TaxData_Slip_T4* t4 = addT4(person);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
    return t4;
}

inline TaxData_Slip_T3* addT3(IndividualTaxData& person, double box35)
{
    auto* t3 = dynamic_cast<TaxData_Slip_T3*>(addSlip(person, SLIP_T3));
    t3->box_percent = 100.0;
    t3->box_35 = box35;
    return t3;
}

// A form's amount by persistent name; null when the form (or the field) is not there.
inline CFloatField* amountField(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CFloatField*>(form->findField(QString::fromLatin1(name))) : nullptr;
}

// Its value; -1 when the form or the field is not there.
inline double amountOf(CTaxData_Form* form, const char* name)
{
    CFloatField* f = amountField(form, name);
    return f ? f->value() : -1.0;
}

// Collects the driver's trace and the test plug-in's hook calls in one list.
class CallLog
{
public:
    CallLog()
    {
        CalcTrace::setSink(&CallLog::add, this);
        QString path;
        CMultiProvsTaxMgr::getProvLibFilePath(PROV_ON, path);
        plugin.setFileName(path);
        if (auto set = reinterpret_cast<void (*)(CalcTrace::Sink, void*)>(plugin.resolve("SetCallRecorder")))
            set(&CallLog::add, this);
    }
    ~CallLog()
    {
        CalcTrace::setSink(nullptr, nullptr);
        if (auto set = reinterpret_cast<void (*)(CalcTrace::Sink, void*)>(plugin.resolve("SetCallRecorder")))
            set(nullptr, nullptr);
        plugin.unload();
    }
    QStringList calls;

private:
    static void add(void* self, const char* what) { static_cast<CallLog*>(self)->calls << what; }
    QLibrary plugin;
};

} // namespace CalcTest
