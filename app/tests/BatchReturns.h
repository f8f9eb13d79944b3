#pragma once
#include "FamilyTaxData.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4.h"
#include <QString>

// Returns for the batch report's suite and benchmark: a person (and spouse)
// of the province with T4 and T3 slips, saved as a return file.
namespace BatchReturns {

inline void addSlips(IndividualTaxData& person, ENUMTYPE_PROVINCE province, double salary, int t4s, int t3s)
{
    for (int i = 0; i < t4s; ++i) {
        STRUCT_SLIPDATA_ITEM_2004* item = person.NewSlipData(SLIP_T4, 0, 0);
        auto* t4 = item ? dynamic_cast<TaxData_Slip_T4*>(item->data) : nullptr;
        if (!t4)
            continue;
        t4->box_14 = salary / t4s;
        t4->box_16 = salary / t4s * 0.0595;
        t4->box_18 = salary / t4s * 0.0166;
        t4->box_22 = salary / t4s * 0.15;
        t4->box_24 = salary / t4s;
        t4->box_26 = salary / t4s;
        t4->box_prov = province;
    }
    for (int i = 0; i < t3s; ++i) {
        STRUCT_SLIPDATA_ITEM_2004* item = person.NewSlipData(SLIP_T3, 0, 0);
        auto* t3 = item ? dynamic_cast<TaxData_Slip_T3*>(item->data) : nullptr;
        if (!t3)
            continue;
        t3->box_percent = 100.0;
        t3->box_35 = 1500.0 * i;
        t3->box_26 = 250.0 + i;
    }
}

// Writes the return to path; false (with a warning) when it could not be saved.
inline bool write(const QString& path, ENUMTYPE_PROVINCE province, bool couple, double salary, int t4s = 12,
                  int t3s = 8)
{
    CFamilyTaxData family;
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
    family.NewData(a);
    addSlips(*family.primary(), province, salary, t4s, t3s);
    if (couple)
        addSlips(*family.spouse(), province, salary * 0.45, t4s / 2, t3s / 2);
    QString error;
    const bool ok = family.saveToFile(path, &error);
    if (!ok)
        qWarning("batch return not written: %s", qPrintable(error));
    family.FreeData();
    return ok;
}

} // namespace BatchReturns
