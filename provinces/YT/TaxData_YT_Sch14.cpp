#include "TaxData_YT_Sch14.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <algorithm>

namespace {
// A value brought within [low, high].
void keepWithin(CFloatField& f, double low, double high) { f = std::clamp(f.value(), low, high); }
}

TaxData_YT_Sch14::TaxData_YT_Sch14() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addField(fld_b63790, "fld_b63790");
    registerRows(m_mining, "fld_ming_");
    addFields({QL_FIELD(fld_mining_sum), QL_FIELD(fld_mining_adjfactor), QL_FIELD(fld_mining_line3),
               QL_FIELD(fld_mining_ptnr), QL_FIELD(fld_mining_egbl), QL_FIELD(fld_mining_rebatefactor),
               QL_FIELD(fld_F63856)});
    registerRows(m_assets, "fld_asset_");
    addFields({QL_FIELD(fld_asset_sum), QL_FIELD(fld_asset_ptnr), QL_FIELD(fld_asset_totalegbl),
               QL_FIELD(fld_asset_rebatefactor), QL_FIELD(fld_F63855)});
    fld_mining_rebatefactor.setNDecimalsToSave(5);
    fld_asset_rebatefactor.setNDecimalsToSave(5);
}

// Row after row, each in column order: <prefix>c1_<n>, c2, c3, ucc, cca, c6, c7.
void TaxData_YT_Sch14::registerRows(AssetRow (&rows)[kRows], const char* prefix)
{
    for (int i = 0; i < kRows; ++i) {
        AssetRow& r = rows[i];
        const QByteArray n = "_" + QByteArray::number(i + 1);
        const std::pair<CField*, const char*> columns[] = {
            {&r.classNumber, "c1"}, {&r.inclusionRate, "c2"}, {&r.fraction, "c3"}, {&r.ucc, "ucc"},
            {&r.cca, "cca"},        {&r.total, "c6"},         {&r.eligible, "c7"},
        };
        for (const auto& [field, column] : columns)
            addField(*field, (prefix + QByteArray(column) + n).constData());
    }
}

// The answer is -1, 0 or 1: any other value comes from a damaged file.
void TaxData_YT_Sch14::Serialize(unsigned version, const CString& key, MyDataStream& ar)
{
    CTaxData_Form::Serialize(version, key, ar);
    if (ar.IsLoading() && ar.ok() && !fld_b63790.isAnswered() && fld_b63790 != -1)
        ar.setCorrupt();
}

// Column 7 = column 2 / 100 x column 6 x column 3. The schedule's rates,
// fractions and amounts are never negative and the fraction is at most 1, so a
// mistyped entry cannot make a rebate negative or inflate it.
double TaxData_YT_Sch14::AssetRow::calculate()
{
    ProvField::floorAtZero({&ucc, &cca});
    keepWithin(inclusionRate, 0.0, 100.0);
    keepWithin(fraction, 0.0, 1.0);
    total = ucc + cca;                                               // column 6
    eligible = inclusionRate.value() / 100.0 * total * fraction;     // column 7
    return eligible;
}

int TaxData_YT_Sch14::Calculate01()
{
    ProvField::floorAtZero({&fld_mining_adjfactor, &fld_mining_ptnr, &fld_mining_rebatefactor, &fld_asset_ptnr,
                            &fld_asset_rebatefactor});
    double mining = 0.0;
    for (AssetRow& row : m_mining)
        mining += row.calculate();
    fld_mining_sum = mining;                                          // line 1
    fld_mining_line3 = fld_mining_sum * fld_mining_adjfactor;         // line 3
    fld_mining_egbl = fld_mining_line3 + fld_mining_ptnr;             // line 5
    fld_F63856 = fld_mining_egbl * fld_mining_rebatefactor;           // line 7
    double other = 0.0;
    for (AssetRow& row : m_assets)
        other += row.calculate();
    fld_asset_sum = other;                                            // line 8
    fld_asset_totalegbl = fld_asset_sum + fld_asset_ptnr;             // line 10
    fld_F63855 = fld_asset_totalegbl * fld_asset_rebatefactor;        // line 12
    if (!inYukon())
        ProvField::setZero({&fld_F63856, &fld_F63855});
    return 0;
}

int TaxData_YT_Sch14::Validate(unsigned char, std::list<CString>& messages)
{
    if (!inYukon() || fld_b63790 >= 0)
        return 0;
    messages.push_back(ProvChecks::format("Please choose an option for %s.", QStringLiteral("field 63790 on page 1")));
    return 1;
}

// Only the Part 1 answer is filed here: 1 for "yes", 2 for "no". The rebates
// are filed on YT479.
void TaxData_YT_Sch14::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (inYukon())
        NetfileLines{block}.N(63790, fld_b63790 == 0 ? 1 : 2);
}
