#pragma once
#include "TaxForm_T1New_Page1_Base.h"

class TaxData_T1New;

// The identification page of each group of provinces: the common page with the
// sections of the province (TaxForm_T1New_Page1_Base::Section). The T1's page
// list picks one by TaxData_T1New::identificationPage().

// Provinces without sections of their own.
class NATIONFORMS_EXPORT TaxForm_T1New_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

// The other provinces with the Canada Carbon Rebate rural supplement.
class NATIONFORMS_EXPORT TaxForm_T1New_AB_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_AB_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

class NATIONFORMS_EXPORT TaxForm_T1New_BC_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_BC_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

class NATIONFORMS_EXPORT TaxForm_T1New_NL_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_NL_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

class NATIONFORMS_EXPORT TaxForm_T1New_NT_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_NT_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

class NATIONFORMS_EXPORT TaxForm_T1New_NU_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_NU_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

class NATIONFORMS_EXPORT TaxForm_T1New_ON_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_ON_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

class NATIONFORMS_EXPORT TaxForm_T1New_YT_tab1 : public TaxForm_T1New_Page1_Base
{
    Q_OBJECT
public:
    TaxForm_T1New_YT_tab1(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);
};

// The identification page for the T1's tax province; the caller owns it. A
// province number the T1 does not know (a damaged file) gets the common page,
// where the return can still be put right.
NATIONFORMS_EXPORT TaxForm_T1New_Page1_Base* newIdentificationPage(const char* title, TaxData_T1New& t1,
                                                                   QWidget* parent);
