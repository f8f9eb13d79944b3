#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2017New_tab3.h"

// T2017, page 3: Part 2, dispositions before November 13, 1981 (lines 25 to
// 27, to line 19199 of Schedule 3), and the reserves of dispositions after
// June 24, 2024 (lines 28 to 37, to line 19200).
class NATIONFORMS_EXPORT TaxForm_T2017New_tab3 : public DesignerPage<Ui_TaxForm_T2017New_tab3>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
