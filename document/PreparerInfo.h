#pragma once
#include "CString.h"
#include <functional>

// The tax preparer's details from the preferences, read when a form needs them.
struct TaxPreparerInfo
{
    CString businessName;
    CString businessAddr;
    CString businessCity;
    CString businessProv;
    CString businessPostcode;
    CString businessPhone;
    CString efileNumber;
    CString discounterCode;
    int preAssessment = 0;
    int postAssessment = 0;

    using Source = std::function<TaxPreparerInfo()>;
    // The program installs a source reading its settings; without one the
    // details are empty and nothing is copied.
    static void setSource(Source source);
    static TaxPreparerInfo current();
};
