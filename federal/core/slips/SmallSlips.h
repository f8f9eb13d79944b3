#pragma once
#include "SlipForm.h"

// Slips of two or three boxes that are used as entered.

// RC62 universal child care benefit statement.
class NATIONFORMS_EXPORT TaxData_Slip_RC62 : public CSlipForm
{
public:
    TaxData_Slip_RC62();
    CFloatField box_10{0.0, 10};
    CBoolField box_Is185{0, 0, 0, 0, 65957};
    CFloatField box_12{0.0, 12};
};

// RC210 working income tax benefit advance payments statement.
class NATIONFORMS_EXPORT TaxData_Slip_RC210 : public CSlipForm
{
public:
    TaxData_Slip_RC210();
    CFloatField box_10{0.0, 10};
    CFloatField box_11{0.0, 11};
};

// Manitoba shelter benefit; named in the tree by its type alone.
class NATIONFORMS_EXPORT TaxData_Slip_MBShelterAssist : public CSlipForm
{
public:
    TaxData_Slip_MBShelterAssist();
    void GetDisplayName(CString& name) override { name.Empty(); }
    CStringField box_payer{0, "", 80, 65536};
    CFloatField box_benefit{0.0, 0};
};

// Pooled registered pension plan contributions receipt.
class NATIONFORMS_EXPORT TaxData_Slip_PRPP : public CSlipForm
{
public:
    TaxData_Slip_PRPP();
    // "Employer Contract 123", "Employer" or "Contract 123".
    void GetDisplayName(CString& name) override;
    CStringField box_ContractNumber{0, "", 80, 65536};
    CStringField box_Employer{0, "", 80, 65536};
    CFloatField box_EmployeeAmtCurYear{0.0, 0};
    CFloatField box_EmployeeAmtPriorYear{0.0, 0};
    CFloatField box_EmployerAmt{0.0, 0};
    CFloatField box_EmployeeAmtExemptIncCurYear{0.0, 0};
    CFloatField box_EmployeeAmtExemptIncPriorYear{0.0, 0};
    CStringField box_ReportType{0, "", 1, 65536};
};

// T1204 government service contract payments; named in the tree by its type alone.
class NATIONFORMS_EXPORT TaxData_Slip_T1204 : public CSlipForm
{
public:
    TaxData_Slip_T1204();
    void GetDisplayName(CString& name) override { name.Empty(); }
    CFloatField box_82{0.0, 82};
    CFloatField box_84{0.0, 84};
};
