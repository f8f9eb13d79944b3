#pragma once
#include "NovaScotiaFigures.h"
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form NS479, Nova Scotia credits: the volunteer firefighters
// and ground search and rescue tax credit (line 62400) and the children's
// sports and arts tax credit on the expenses of up to six children (line
// 62410). The total goes to T1 line 47900.
class TaxData_NS_Credit : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_NS479;
    TaxData_NS_Credit();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Check fld_ws_b62400;       // claims the volunteer credit
    ProvField::Calc<62400, 0> fld_62400;
    struct Child
    {
        CStringField name{0, "", 80, 65536};
        ProvField::Plain<> eligible;    // eligible expenses
        ProvField::Plain<> assistance;  // assistance received
        ProvField::Plain<> net;         // net expenses, at most the per-child limit
        ProvField::Plain<> byOthers;    // claimed by others
        ProvField::Plain<> claimed;     // claimed for the child
    };
    Child fld_child[NovaScotiaFigures::kSportsArtsChildren];
    ProvField::Calc<62410, 0> fld_62410;
    ProvField::Calc<0, 0> fld_SportCredit;
    ProvField::Calc<0, 0> fld_TotalCredit;  // to T1 line 47900

    // Set by the manager before each calculation, not stored.
    bool m_bBankrupt = false;
    bool m_b62410Allowed = true;
    // Box 31220 or 31240 of the return is ticked: it claims the volunteer credit.
    bool m_bVolunteerOnReturn = false;
};
