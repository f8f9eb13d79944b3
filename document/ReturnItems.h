#pragma once
#include "TaxTypes.h"

class CTaxData_Form;
class TaxData_TaxNote;

// One form of a person's return. The record owns its data object.
struct STRUCT_FORMDATA_ITEM_2004
{
    STRUCT_FORMDATA_ITEM_2004() = default;
    STRUCT_FORMDATA_ITEM_2004(int t, int i, int s, CTaxData_Form* d)
        : type(t), id(i), sharedId(s), data(d) {}
    void debugPrintInfo() const {}

    int type = 0;      // ENUMTYPE_FORM
    int id = 0;
    int sharedId = 0;  // id of the twin in the spouse's return; 0 when not shared
    CTaxData_Form* data = nullptr;
};

struct STRUCT_SLIPDATA_ITEM_2004
{
    int type = 0;      // ENUMTYPE_SLIP
    int id = 0;
    int sharedId = 0;
    CTaxData_Form* data = nullptr;
};

struct STRUCT_NOTEDATA_ITEM_2004
{
    int id = 0;
    TaxData_TaxNote* data = nullptr;
};

struct STRUCT_WIZDATA_ITEM_2004
{
    int type = 0;      // ENUMTYPE_TAXWIZARD, 1 to 6
    CTaxData_Form* data = nullptr;
};

// Visitors over a person's lists. doWork returns false to stop the walk.
// The visited list must not change during the walk.
class CEnumTaxFormObj
{
public:
    virtual bool doWork(STRUCT_FORMDATA_ITEM_2004*, void*) { ++count; return true; }
    virtual bool begin(void*) { return true; }
    virtual bool end(void*) { return true; }
    int count = 0;
};

class CEnumTaxSlipObj
{
public:
    virtual bool doWork(STRUCT_SLIPDATA_ITEM_2004*, void*) { ++count; return true; }
    virtual bool begin(void*) { return true; }
    virtual bool end(void*) { return true; }
    int count = 0;
};

class CEnumTaxNoteObj
{
public:
    virtual bool doWork(STRUCT_NOTEDATA_ITEM_2004*, void*) { ++count; return true; }
    int count = 0;
};

class CEnumTaxWizardObj
{
public:
    virtual bool doWork(STRUCT_WIZDATA_ITEM_2004*, void*) { ++count; return true; }
    int count = 0;
};

// Sets every visited form's coupled flag to *(bool*)param.
class CSetCoupledFlagObj : public CEnumTaxFormObj
{
public:
    bool doWork(STRUCT_FORMDATA_ITEM_2004* item, void* param) override;
};
