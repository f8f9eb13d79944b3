#pragma once
#include <list>

class CTaxData_T1219;
class IndividualTaxData;
class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T1KSNew;
class TaxData_T2017New;
class TaxData_T2203;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_WS_D1;

// The federal forms a person's province plug-ins are handed by their hooks:
// the person's own forms, found by type; null (empty for T2209) when the person
// has none. A form whose class is not built yet stays null until its issue adds
// its one line to ProvinceHookForms::of.
struct ProvinceHookForms
{
    TaxData_Sch2* sch2 = nullptr;
    TaxData_Sch3* sch3 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_Sch9* sch9 = nullptr;
    TaxData_Sch11* sch11 = nullptr;
    TaxData_WS_D1* wsD1 = nullptr;
    TaxData_T1206New* t1206 = nullptr;
    TaxData_T691New* t691 = nullptr;
    CTaxData_T1219* t1219 = nullptr;
    TaxData_T2203* t2203 = nullptr;
    TaxData_T2017New* t2017 = nullptr;
    TaxData_T1KSNew* t1ks = nullptr;
    std::list<TaxData_T2209_2036*> t2209;  // every T2209 of the person

    static ProvinceHookForms of(IndividualTaxData& person);
};
