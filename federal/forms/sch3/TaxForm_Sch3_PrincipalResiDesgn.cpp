#include "TaxForm_Sch3_PrincipalResiDesgn.h"
#include "ui_TaxForm_Sch3_PrincipalResiDesgn.h"

TaxForm_Sch3_PrincipalResiDesgn::TaxForm_Sch3_PrincipalResiDesgn(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent), ui(new Ui_TaxForm_Sch3_PrincipalResiDesgn)
{
    ui->setupUi(this);
}

TaxForm_Sch3_PrincipalResiDesgn::TaxForm_Sch3_PrincipalResiDesgn(const char* title, CTaxData_Form* form,
                                                                 QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_Sch3_PrincipalResiDesgn)
{
    ui->setupUi(this);
}

TaxForm_Sch3_PrincipalResiDesgn::~TaxForm_Sch3_PrincipalResiDesgn()
{
    delete ui;
}
