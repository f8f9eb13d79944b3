#pragma once
#include "Nationforms.h"
#include <vector>

class MyDataStream;

// Medical expenses of one dependant.
struct NATIONFORMS_EXPORT OneDepMedExpInfoStruct
{
    double fld_medexp = 0.0;  // total
    double fld_medexp_other = 0.0;
    double fld_medexp_attcare = 0.0;
    double fld_medexp_van = 0.0;
    double fld_medexp_move = 0.0;

    bool operator==(const OneDepMedExpInfoStruct& o) const;
    bool operator!=(const OneDepMedExpInfoStruct& o) const { return !(*this == o); }
};

// The T1's medical-expense record: the taxpayer, the spouse and a fixed number
// of dependant slots, filled from the medical-expense interview.
struct NATIONFORMS_EXPORT _MedExpInfoStruct
{
    static constexpr int kDependantSlots = 12;
    // File versions from which the values, and the two indicators, are present.
    static constexpr unsigned kValuesVersion = 65746;
    static constexpr unsigned kIndicatorVersion = 65925;

    int fld_nDepNum = 0;
    double fld_medexp = 0.0;
    int fld_disabled_nodisablityclaim = 0;  // lifts the attendant-care caps for everybody
    double fld_medexp_other = 0.0;
    double fld_medexp_attcare = 0.0;
    double fld_medexp_van = 0.0;
    double fld_medexp_move = 0.0;
    double fld_medexp_spouse = 0.0;
    int fld_disabled_nodisablityclaim_spouse = 0;
    double fld_medexp_other_spouse = 0.0;
    double fld_medexp_attcare_spouse = 0.0;
    double fld_medexp_van_spouse = 0.0;
    double fld_medexp_move_spouse = 0.0;
    std::vector<OneDepMedExpInfoStruct> deps;

    // n dependant slots, all cleared.
    void AllocData(int n);
    // Every value to 0; the slots stay.
    void ClearData();
    // Either direction. On reading, a dependant count or slot count beyond the
    // slots held marks the stream corrupt and leaves the record cleared.
    void serilize(unsigned version, MyDataStream& ar);
    // The dependant entry for a 0-based index, or null.
    OneDepMedExpInfoStruct* dep(int i);
    const OneDepMedExpInfoStruct* dep(int i) const;

    bool operator==(const _MedExpInfoStruct& o) const;
    bool operator!=(const _MedExpInfoStruct& o) const { return !(*this == o); }
};
