#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Yukon Schedule 14, Yukon government carbon price rebate.
// Part 1 asks whether the person lived outside Whitehorse (filed as 63790);
// Part 2 works the business rebates from the undepreciated capital cost of
// eligible Yukon assets: three rows of mining assets give the mining rebate
// (line 7, YT479 line 63856), three rows of other assets the general rebate
// (line 12, YT479 line 63855).
class TaxData_YT_Sch14 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_YT_SCH14;
    static constexpr int kRows = 3;
    TaxData_YT_Sch14();

    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    void getPageTabs(PageTabs& tabs) override;
    int Calculate01();

    // One eligible asset class (columns 1 to 7).
    struct AssetRow
    {
        CStringField classNumber{0, "", 6, 65536};  // column 1
        CNumberField inclusionRate{0.0, 0};          // column 2, prescribed rate in percent (0 to 100)
        CNumberField fraction{0.0, 0};               // column 3, prescribed fraction (0 to 1)
        ProvField::Plain<> ucc;                      // column 4, UCC at the end of the year
        ProvField::Plain<> cca;                      // column 5, capital cost allowance claimed
        ProvField::Plain<> total;                    // column 6
        ProvField::Plain<> eligible;                 // column 7, eligible Yukon UCC

        // Columns 6 and 7; entries outside their ranges are brought within them.
        double calculate();
    };

    ProvField::Question fld_b63790;           // lived outside Whitehorse: 0 yes, 1 no, -1 not answered
    AssetRow m_mining[kRows];                 // fld_ming_c1_1 ... fld_ming_c7_3
    ProvField::Work<> fld_mining_sum;         // line 1
    CNumberField fld_mining_adjfactor{0.0, 0};   // line 2, mining adjustment factor
    ProvField::Work<> fld_mining_line3;       // line 3
    ProvField::Plain<> fld_mining_ptnr;       // line 4, from partnerships
    ProvField::Work<> fld_mining_egbl;        // line 5
    CNumberField fld_mining_rebatefactor{0.0, 0};  // line 6
    ProvField::Work<> fld_F63856;             // line 7, mining rebate
    AssetRow m_assets[kRows];                 // fld_asset_c1_1 ... fld_asset_c7_3
    ProvField::Work<> fld_asset_sum;          // line 8
    ProvField::Plain<> fld_asset_ptnr;        // line 9, from partnerships
    ProvField::Work<> fld_asset_totalegbl;    // line 10
    CNumberField fld_asset_rebatefactor{0.0, 0};  // line 11
    ProvField::Work<> fld_F63855;             // line 12, general rebate

private:
    void registerRows(AssetRow (&rows)[kRows], const char* prefix);
    bool inYukon() const { return getMainTaxProvince() == PROV_YT; }
};
