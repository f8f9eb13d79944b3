#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WST2209F431_tab1.h"
#include "ui_WST2209F433_tab1.h"
#include "ui_WST2209F434_tab1.h"
#include "ui_WST2209F439_tab1.h"

// The worksheets of T2209 lines 43100, 43300, 43400 and 43900: the amount from
// slips, the other amount and their total. The calculation fills the amount
// from slips; with several T2209 forms the user enters it on every form but
// the first, which takes what the slips report beyond the others.
template <typename Ui>
class WST2209Worksheet : public DesignerPage<Ui, PpgWizardPage>
{
public:
    using DesignerPage<Ui, PpgWizardPage>::DesignerPage;
    void GetDataFromDoc() override;
};

class NATIONFORMS_EXPORT WST2209F431_tab1 : public WST2209Worksheet<Ui_WST2209F431_tab1>
{
    Q_OBJECT
public:
    using WST2209Worksheet::WST2209Worksheet;
};

class NATIONFORMS_EXPORT WST2209F433_tab1 : public WST2209Worksheet<Ui_WST2209F433_tab1>
{
    Q_OBJECT
public:
    using WST2209Worksheet::WST2209Worksheet;
};

class NATIONFORMS_EXPORT WST2209F434_tab1 : public WST2209Worksheet<Ui_WST2209F434_tab1>
{
    Q_OBJECT
public:
    using WST2209Worksheet::WST2209Worksheet;
};

class NATIONFORMS_EXPORT WST2209F439_tab1 : public WST2209Worksheet<Ui_WST2209F439_tab1>
{
    Q_OBJECT
public:
    using WST2209Worksheet::WST2209Worksheet;
};
