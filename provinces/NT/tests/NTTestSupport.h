#pragma once
// A Northwest Territories manager with its forms and a T1, calculated as the
// program's driver does it (the shared ProvTestReturn), with the territory's forms.
#include "NTTaxManager.h"
#include "ProvTestReturn.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "t691/TaxData_T691New.h"

namespace NTTest {

constexpr int kAllTypes[] = {66, 67, 68, 69};

// A single full-year resident born in 1980, with NT428 and NT479 unless told otherwise.
struct NTReturn : ProvTestReturn<NTTaxManager>
{
    explicit NTReturn(std::initializer_list<int> types = {66, 67}) : ProvTestReturn(types) {}
    void married(int spouseBirthYear = 1980)
    {
        t1.fld_nMaritalStatus = 0;  // married
        t1.fld_DOBSpouse = QDate(spouseBirthYear, 3, 3);
    }
    TaxData_NT_Tax& nt428() { return *manager.nt428(); }
    TaxData_NT_Credit& nt479() { return *manager.nt479(); }
    TaxData_NT_Sch2& sch2NT() { return *manager.ntSch2(); }
    TaxData_NT_Sch11& sch11NT() { return *manager.ntSch11(); }
};

} // namespace NTTest
