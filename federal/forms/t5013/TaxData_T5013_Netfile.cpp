// Each partnership of the summary as a statement of its own: its selected
// financial data record of the electronic return and its barcode record.
#include "Checks.h"
#include "DateUtil.h"
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "TaxData_T5013.h"

namespace {
// What a partnership's record is, by business type (0 to 6).
struct RecordKind
{
    const char* element;
    const char* nameElement;     // null: no name
    const char* addressElement;  // null: no address
    bool method;                 // writes the accounting method
    const char* barcodeCode;     // statement code of the barcode text
};
const RecordKind kKinds[] = {
    {"sfd:RealEstateRentalData", nullptr, "sfd:BusinessAddress", false, "01"},
    {"sfd:ProfessionalActivityData", "sfd:BusinessName", "sfd:BusinessAddress", true, "03"},
    {"sfd:BusinessActivityData", "sfd:BusinessName", "sfd:BusinessAddress", true, "02"},
    {"sfd:BusinessActivityData", "sfd:BusinessName", "sfd:BusinessAddress", true, "02"},  // commission
    {"sfd:FarmingActivityData", "sfd:FarmName", "sfd:FarmAddress", true, "05"},
    {"sfd:AgriStabilityAgriInvestProgramFarmingData", nullptr, "sfd:FarmAddress", false, nullptr},
    {"sfd:FishingActivityData", "sfd:BoatName", nullptr, true, "04"},
};

const RecordKind* kindOf(const CTaxData_T5013::Partnership& p)
{
    return p.hasKnownType() ? &kKinds[p.businesstype.value()] : nullptr;
}

bool inRange(int index) { return index >= 0 && index < CTaxData_T5013::kUsed; }
} // namespace

bool CTaxData_T5013::IsThisSFD(int index) const
{
    if (!inRange(index))
        return false;
    const Partnership& p = entry(index);
    return p.hasShare() && p.hasKnownType() && !p.name.IsEmptyIfRemoveBlank();
}

bool CTaxData_T5013::IsBarcodeSFD(int index) const
{
    if (!inRange(index))
        return false;
    // Only a filed partnership gets a text, so that the stored count and the
    // texts always agree.
    return IsThisSFD(index) && kindOf(entry(index))->barcodeCode;
}

int CTaxData_T5013::GetCountOfSFDForms(bool withRental) const
{
    int n = 0;
    for (int i = 0; i < kUsed; ++i)
        if (IsThisSFD(i) && (withRental || entry(i).businesstype.value() != Rental))
            ++n;
    return n;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    int n = 0;
    for (int i = 0; i < kUsed; ++i)
        if (IsBarcodeSFD(i))
            ++n;
    return n;
}

template <class Pred>
int CTaxData_T5013::nthEntry(int k, Pred pred) const
{
    for (int i = 0; i < kUsed; ++i)
        if (pred(i) && k-- == 0)
            return i;
    return -1;
}

int CTaxData_T5013::statementCount() const { return GetCountOfSFDForms(true); }

int CTaxData_T5013::barcodeStatementCount() const { return GetCountOfBarcodeSFDForms(); }

void CTaxData_T5013::writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block)
{
    if (block.barcodeData) {
        const int index = nthEntry(k, [this](int i) { return IsBarcodeSFD(i); });
        if (index >= 0)
            WriteFreeData(1, index, block);
        return;
    }
    const int index = nthEntry(k, [this](int i) { return IsThisSFD(i); });
    if (index >= 0)
        ConvertToNetfile(flags, index, block);
}

void CTaxData_T5013::fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const
{
    const int index = nthEntry(k, [this](int i) { return IsBarcodeSFD(i); });
    if (index < 0)
        return;
    const Partnership& p = entry(index);
    record.item(3).SetValue(QString::fromLatin1(kindOf(p)->barcodeCode));
    record.item(4).SetAllCharsTo(' ');
    record.setOneTwo(5, p.accountmethod.value());
    record.item(6).SetValueRightPadding(p.industrycode.str(), '0');
    const CString sin = m_SinNum.isEmpty() ? taxpayerSin : m_SinNum;
    StatementFiling::fillBarcodeIdentity(
        record, {sin, p.name.str(), p.address.str(), p.postcode.str(), p.begin.date(), p.end.date(),
                 p.partnershipID.str(), p.share.value(), p.taxshelterID.str(), p.lastyear.value(),
                 p.GSTNumber.str()});
    record.clearCoOwners();
}

long CTaxData_T5013::ConvertToNetfile(unsigned char flags, int index, NetfileGenObjParamStru& block)
{
    WriteXmlFileHeader(flags, index, block);
    WriteFreeData(flags, index, block);
    WriteXmlFileTrailer(flags, index, block);
    return 0;
}

void CTaxData_T5013::WriteXmlFileHeader(unsigned char, int index, NetfileGenObjParamStru& block)
{
    if (!inRange(index))
        return;
    const Partnership& p = entry(index);
    const RecordKind* kind = kindOf(p);
    if (!kind)
        return;
    auto address = [&] {
        const CString street = StatementFiling::streetText(p.address, p.cityprov);
        if (!kind->addressElement || street.isEmpty() || p.postcode.IsEmptyIfRemoveBlank())
            return;
        writeXMLOpenTagString(block, kind->addressElement);
        writeXMLString(block, "comm:BusinessAddressStreetText", street);
        writeXMLString(block, "comm:AddressPostalCode", GetRawPostcode(p.postcode.str()));
        writeXMLCloseTagString(block, kind->addressElement);
    };
    // The schema's dates are yyyy-MM-dd.
    auto period = [&] {
        writeXMLString(block, "sfd:FiscalPeriodStartDate", GetDateStr(p.begin.date()));
        writeXMLString(block, "sfd:FiscalPeriodEndDate", GetDateStr(p.end.date()));
    };
    auto numbers = [&] {
        writeXMLString(block, "sfd:PartnershipNumber", p.partnershipID.str());
        writeXMLString(block, "sfd:TaxShelterNumber", p.taxshelterID.str());
    };

    writeXMLOpenTagString(block, kind->element);
    if (kind->method)
        writeXMLString(block, "sfd:AccountingMethodCode",
                       p.accountmethod.value() == Cash ? QStringLiteral("2") : QStringLiteral("1"));
    writeXMLString(block, "sfd:BusinessNumber", p.GSTNumber.str());
    writeXMLString(block, "sfd:NAICSCode", p.industrycode.str());
    if (p.businesstype.value() == Rental) {
        period();
        numbers();
        address();
    } else {
        if (kind->nameElement)
            writeXMLString(block, kind->nameElement, p.name.GetTrimedString());
        numbers();
        address();
        period();
    }
    // Rounded to the hundredth of a per cent, so that 12.34 files 1234.
    StatementFiling::writeOwnership(block, p.share.value(), p.lastyear.isChecked());
}

void CTaxData_T5013::WriteFreeData(unsigned char, int index, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    if (!inRange(index)) {
        w.DVZ(8299, 0.0);
        w.DVZ(9946, 0.0);
        w.DV(9951, 0.0);
        w.DV(9952, 0.0);
        return;
    }
    const Partnership& p = entry(index);
    const int type = p.businesstype.value();
    w.DVZ(type == Farming ? 9659 : type == AgriStability ? 9959 : 8299, p.grossincome.value());
    w.DVZ(9946, p.netincome.value());
    w.DV(9951, p.worksheet.fld_ws_9951.value());
    w.DV(9952, p.worksheet.fld_ws_9952.value());
}

void CTaxData_T5013::WriteXmlFileTrailer(unsigned char, int index, NetfileGenObjParamStru& block)
{
    if (!inRange(index))
        return;
    if (const RecordKind* kind = kindOf(entry(index)))
        writeXMLCloseTagString(block, kind->element);
}
