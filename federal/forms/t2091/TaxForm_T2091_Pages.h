#pragma once
#include "T2091Page.h"

// Page 1: the property, the designation (lines 1 to 3) and the information
// the gain is worked out from (lines 4 to 13). The legal representative's
// row shows on a T1255 only.
class NATIONFORMS_EXPORT TaxForm_T2091_tab1 : public T2091Page
{
    Q_OBJECT
public:
    TaxForm_T2091_tab1(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    void GetDataFromDoc() override;

private:
    void addProperty();
    void addDesignation();
    bool m_showsStates = false;  // the province box lists US states
};

// Page 2: Parts 1 to 4 of the form, all worked out.
class NATIONFORMS_EXPORT TaxForm_T2091_tab2 : public T2091Page
{
    Q_OBJECT
public:
    TaxForm_T2091_tab2(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
};

// Page 3: Part 1 of the worksheet for a property covered by the capital gains election of 1994.
class NATIONFORMS_EXPORT TaxForm_T2091_tab3 : public T2091Page
{
    Q_OBJECT
public:
    TaxForm_T2091_tab3(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
};

// Page 4: Parts 2 and 3 of that worksheet.
class NATIONFORMS_EXPORT TaxForm_T2091_tab4 : public T2091Page
{
    Q_OBJECT
public:
    TaxForm_T2091_tab4(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
};
