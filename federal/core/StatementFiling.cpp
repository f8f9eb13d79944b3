#include "StatementFiling.h"
#include "Checks.h"
#include "FixedBarcode.h"
#include "Netfile.h"

namespace StatementFiling {

bool writesBarcode(const NetfileGenObjParamStru& block) { return block.barcodeData; }

QString filedPercent(double percent, double scale, int width)
{
    constexpr double kHalfOfLastPlace = 0.05;
    return QStringLiteral("%1").arg(qint64(percent * scale + kHalfOfLastPlace), width, 10, QLatin1Char('0'));
}

CString streetText(const CStringField& address, const CStringField& city)
{
    CString street = address.GetTrimedString();
    if (!city.IsEmptyIfRemoveBlank())
        street += QLatin1Char(' ') + city.str();
    return street;
}

void writePartner(NetfileGenObjParamStru& block, const CString& firstName, const CString& lastName, double percent)
{
    writeXMLOpenTagString(block, "sfd:PartnerCoOwnerData");
    writeXMLOpenTagString(block, "sfd:PartnerName");
    writeXMLString(block, "comm:GivenName", firstName);
    writeXMLString(block, "comm:FamilyName", lastName);
    writeXMLCloseTagString(block, "sfd:PartnerName");
    writeXMLString(block, "sfd:PartnerBusinessOwnershipPercent", filedPercent(percent, 10000.0, 6));
    writeXMLCloseTagString(block, "sfd:PartnerCoOwnerData");
}

bool writeOwnership(NetfileGenObjParamStru& block, double percentOwned, bool finalYear)
{
    const bool partOwned = ExceedsAmount(100.0, percentOwned);
    if (partOwned)
        writeXMLString(block, "sfd:BusinessOwnershipPercent", filedPercent(percentOwned, 100.0, 4));
    if (finalYear)
        writeXMLString(block, "sfd:FinalBusinessYearIndicator", QStringLiteral("1"));
    return partOwned;
}

void fillBarcodeIdentity(SFDBarcodeFixedData& record, const BarcodeIdentity& id)
{
    zeroFilled(record.item(7), id.sin);
    blankFilled(record.item(8), id.name);
    blankFilled(record.item(9), id.address);
    blankFilled(record.item(10), GetRawPostcode(id.postcode));
    record.setDate(11, id.begin);
    record.setDate(12, id.end);
    record.item(13).SetValueRightPadding(id.partnership, '0');
    record.setOwnership(id.ownership);
    blankFilled(record.item(15), id.taxShelter);
    record.setOneTwo(16, id.lastYear);
    blankFilled(record.item(17), id.businessNumber);
}

} // namespace StatementFiling
