#pragma once
#include "Nationforms.h"
#include "WSBaseData.h"

class NATIONFORMS_EXPORT DataWSOtherInterest : public CWSBaseData
{
public:
    DataWSOtherInterest();
    void Calculate() override;

    CFloatField fld_ws_9909_2{0.0, 0};
    CFloatField fld_ws_9910_2{0.0, 0};
    CFloatField fld_ws_9911_2{0.0, 0};
    CFloatField fld_ws_9912_2{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWSForeignSource : public CWSBaseData
{
public:
    DataWSForeignSource();
    void Calculate() override;

    CFloatField fld_foreginsource_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_foreginsource_other{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWSF22100 : public CWSBaseData
{
public:
    DataWSF22100();
    void Calculate() override;

    CFloatField fld_carrycharge_slip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_carrycharge_other{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWSSch9Line1 : public CWSBaseData
{
public:
    DataWSSch9Line1();
    void Calculate() override;

    CFloatField fld_1_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_1_fromother{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWSSch9Fld32900 : public CWSBaseData
{
public:
    DataWSSch9Fld32900();
    void Calculate() override;

    CFloatField fld_329_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_329_fromother{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1032F68020 : public CWSBaseData
{
public:
    DataWST1032F68020();
    void Calculate() override;

    CFloatField fld_6802{0.0, 6802};
    CFloatField fld_IneligiblePensionIncome{0.0, 0};
};

class NATIONFORMS_EXPORT DataWST2209F431 : public CWSBaseData
{
public:
    DataWST2209F431();
    void Calculate() override;

    CFloatField fld_ws_1_fromslip{0.0, 0};
    CFloatField fld_ws_1_other{0.0, 0};
    CFloatField fld_nbtax_total{false, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST2209F433 : public CWSBaseData
{
public:
    DataWST2209F433();
    void Calculate() override;

    CFloatField fld_ws_nbincome_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_nbincome_other{0.0, 0};
    CFloatField fld_nbincome_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST2209F434 : public CWSBaseData
{
public:
    DataWST2209F434();
    void Calculate() override;

    CFloatField fld_ws_4_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_4_other{0.0, 0};
    CFloatField fld_ws_434{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST2209F439 : public CWSBaseData
{
public:
    DataWST2209F439();
    void Calculate() override;

    CFloatField fld_ws_bsincome_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_bsincome_other{0.0, 0};
    CFloatField fld_ws_439{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWSTpEmail : public CWSBaseData
{
public:
    DataWSTpEmail();
    void Calculate() override;
    // True unless the consent is given with two addresses that differ (case ignored).
    bool validate() const;

    CBoolField fld_bAgreeTPEmail{0, 0};
    CStringField fld_TPEmail1{0, "", 80, 65536};
    CStringField fld_TPEmail2{0, "", 80, 65536};
};

class NATIONFORMS_EXPORT DataWorksheetMedExp : public CWSBaseData
{
public:
    DataWorksheetMedExp();
    void Calculate() override;

    CFloatField fld_attcare{0.0, 0};
    CFloatField fld_van{0.0, 0};
    CFloatField fld_move{0.0, 0};
    CFloatField fld_other_fromslip{0.0, 0};
    CFloatField fld_other{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};
