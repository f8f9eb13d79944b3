// The statement's selected financial data record of the electronic return,
// and its barcode record with the line amounts.
#include "Checks.h"
#include "DateUtil.h"
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "TaxData_T2042New.h"

namespace {
const char* const kRecordElement = "sfd:FarmingActivityData";
// fld_accountmethod
constexpr int kCash = 1;

// The record's accounting method code: 2 cash, 1 otherwise.
QString accountingCode(int method) { return method == kCash ? QStringLiteral("2") : QStringLiteral("1"); }
} // namespace

CString TaxData_T2042New::getEfileFarmAddress() const
{
    CString street = fld_farmaddr.GetTrimedString();
    if (!fld_town.IsEmptyIfRemoveBlank())
        street += QLatin1Char(' ') + fld_town.str();
    return street;
}

void TaxData_T2042New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeRecord(*this, flags, block);
}

void TaxData_T2042New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

void TaxData_T2042New::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString&) const
{
    record.item(3).SetValue(QStringLiteral("05"));
    record.item(4).SetAllCharsTo(' ');
    record.item(5).SetValue(accountingCode(fld_accountmethod));
    record.item(6).SetValueRightPadding(fld_industrycode.str(), '0');
    // The farm's barcode record carries no tax shelter number.
    StatementFiling::fillBarcodeIdentity(
        record, {fld_SIN.str(), fld_farmname.str(), fld_farmaddr.str(), fld_postcode.str(), fld_beginperiod.date(),
                 fld_endperiod.date(), fld_partnerID.str(), fld_percentowner.value(), CString(),
                 fld_bLastYear.isChecked() ? 1 : 0, fld_GSTNumber.str()});
    for (int c = 1; c <= 3; ++c) {
        const CoOwner& o = m_coOwners[c - 1];
        record.setCoOwner(c, o.firstName.str(), o.lastName.str(), o.percent.value());
    }
}

void TaxData_T2042New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, kRecordElement);
    writeXMLString(block, "sfd:AccountingMethodCode", accountingCode(fld_accountmethod));
    writeXMLString(block, "sfd:BusinessNumber", fld_GSTNumber.GetTrimedString());
    writeXMLString(block, "sfd:NAICSCode", fld_industrycode.GetTrimedString());
    writeXMLString(block, "sfd:FarmName", fld_farmname.GetTrimedString());
    writeXMLString(block, "sfd:PartnershipNumber", fld_partnerID.GetTrimedString());
    writeXMLString(block, "sfd:TaxShelterNumber", fld_taxshelterID.str());
    writeXMLOpenTagString(block, "sfd:FarmAddress");
    writeXMLString(block, "comm:BusinessAddressStreetText", getEfileFarmAddress());
    writeXMLString(block, "comm:AddressPostalCode", GetRawPostcode(fld_postcode.str()));
    writeXMLCloseTagString(block, "sfd:FarmAddress");
    // The schema's dates are yyyy-MM-dd.
    writeXMLString(block, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.date()));
    writeXMLString(block, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.date()));
    // Within the margin of 100 % the farmer owns the whole farm.
    if (StatementFiling::writeOwnership(block, fld_percentowner, fld_bLastYear.isChecked()))
        CoOwner::writePartners(block, m_coOwners, kCoOwners);
}

void TaxData_T2042New::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    const std::pair<int, const CFloatField*> income[] = {
        {9371, &fld_inc_1},  {9372, &fld_inc_2},  {9373, &fld_inc_3},  {9374, &fld_inc_4},  {9375, &fld_inc_5},
        {9376, &fld_inc_6},  {9377, &fld_inc_7},  {9378, &fld_inc_8},  {9370, &fld_inc_9},  {9421, &fld_inc_11},
        {9422, &fld_inc_12}, {9423, &fld_inc_13}, {9424, &fld_inc_14}, {9420, &fld_inc_15}, {9425, &fld_inc_16},
        {9426, &fld_inc_17}, {9471, &fld_inc_18}, {9472, &fld_inc_19}, {9473, &fld_inc_20}, {9474, &fld_inc_21},
        {9470, &fld_inc_22}, {9476, &fld_inc_23}, {9477, &fld_inc_24}, {9520, &fld_inc_25}, {9541, &fld_inc_26},
        {9542, &fld_inc_27}, {9540, &fld_inc_28}, {9570, &fld_inc_29}, {9601, &fld_inc_30}, {9604, &fld_inc_31},
        {9605, &fld_inc_32}};
    for (const auto& [code, field] : income)
        w.D(code, *field);
    w.D(9600, fld_9600_total);  // with the recaptured CCA
    w.DZ(9659, fld_inc_34);
    const CFloatField* expenses[] = {&fld_9661, &fld_9662, &fld_9663, &fld_9664, &fld_9711, &fld_9712, &fld_9713,
                                    &fld_9760, &fld_9764, &fld_9795, &fld_9796, &fld_9797, &fld_9798, &fld_9799,
                                    &fld_9802, &fld_9803, &fld_9804, &fld_9805, &fld_9808, &fld_9809, &fld_9810,
                                    &fld_9811, &fld_9814, &fld_9819, &fld_9820, &fld_9937, &fld_9938, &fld_9790};
    for (const CFloatField* f : expenses)
        w.D(f->lineCode(), *f);
    w.D(9936, fld_cca);
    w.D(9898, fld_expense_total);
    w.DZ(9899, fld_9899);
    w.D(9941, fld_9941);
    w.D(9942, fld_9942);
    w.D(9943, fld_9943);
    w.D(9951, fld_9951);
    w.D(9974, fld_9974);
    w.D(9945, fld_9945);
    w.DZ(9946, fld_9946);
    w.D(9925, m_areaB.total);
    w.D(9927, m_areaC.total);
    w.D(9926, m_areaD.total);
    w.D(9928, m_areaE.total);
    w.D(9923, fld_9923);
    w.D(9924, fld_9924);
    w.D(9929, fld_9929);
    w.D(9930, fld_9930);
    w.D(9931, fld_9931);
    w.D(9932, fld_9932);
    w.D(9933, fld_9933);
}

void TaxData_T2042New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, kRecordElement);
}
