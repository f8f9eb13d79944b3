#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Yukon First Nations tax, for a resident of the settlement land
// of a self-governing Yukon First Nation at the end of the year: the federal
// abatement (95% of basic federal tax, T1 line 44100), the Yukon First Nations
// income tax credit (95% of YT428 line 74, YT428 line 75) and their sum, the
// First Nations tax (T1 line 43200).
class TaxData_YT_NewC1 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_YT_FIRST_NATIONS;
    TaxData_YT_NewC1();

    void WriteNetfile(unsigned char, NetfileGenObjParamStru&) override {}
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The rates stand beside their lines for a person of a First Nation only.
    QString pageLayoutKey() const override { return m_isFirstNation ? QStringLiteral("First Nation") : QString(); }
    int CalculateLine441();
    int CalculateForLine28ofYTCredit();
    int CalculateFirstNationTax();
    // The abatement on the basic federal tax before minimum tax, which the
    // federal foreign tax credit takes off the basic federal tax.
    double getLine441WithoutT691() const;

    ProvField::Work<> fld_F429Sch1;      // line 1, basic federal tax (T691's when minimum tax applies)
    ProvField::Calc<441, 0> fld_441;     // line 3, to T1 line 44100
    ProvField::Work<> fld_line74_YT428;  // line 4, YT428 line 74
    ProvField::Work<> fld_toF63860;      // line 6, to YT428 line 75
    ProvField::Calc<432, 0> fld_432;     // line 7, to T1 line 43200

    // ---- set by the manager before each calculation, not stored ----
    bool m_isFirstNation = false;        // a Yukon First Nation is chosen on the T1
    double m_abatementRate = 0.0;        // 0.95 for a First Nation, else 0
    double m_basicFedTaxBeforeAMT = 0.0; // T1 line 42900

private:
    bool appliesInYukon() const { return m_isFirstNation && getMainTaxProvince() == PROV_YT; }
};
