#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form YT479, Yukon credits: the children's fitness tax credit
// on the fees entered, the research and development tax credit (from T1232)
// and the two business carbon price rebates (from Yukon Schedule 14). Their
// total, line 5, goes to T1 line 47900.
class TaxData_YT_Credit : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_YT479;
    TaxData_YT_Credit();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int CalculateBeforeF6389();
    int CalculateYukonCredit();

    ProvField::Input<63800> fld_63800;     // eligible fees for the children's fitness tax credit
    ProvField::Work<> fld_63800_credit;    // line 1
    ProvField::Input<63840, 3> fld_63840;  // line 2, research and development (T1232 line 8)
    ProvField::Input<63855, 3> fld_63855;  // line 3, general carbon price rebate (Schedule 14 line 12)
    ProvField::Input<63856, 3> fld_63856;  // line 4, mining carbon price rebate (Schedule 14 line 7)
    ProvField::Work<> fld_YT_credit;       // line 5, to T1 line 47900

private:
    bool inYukon() const { return getMainTaxProvince() == PROV_YT; }
};
