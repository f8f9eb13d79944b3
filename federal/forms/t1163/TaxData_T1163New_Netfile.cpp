// The statement's selected financial data record of the electronic return.
// The AgriStability statement has no barcode record.
#include "Checks.h"
#include "DateUtil.h"
#include "Money.h"
#include "Netfile.h"
#include "ProvinceTables.h"
#include "StatementFiling.h"
#include "TaxData_T1163New.h"
#include <cmath>

namespace {
const char* const kRecordElement = "sfd:AgriStabilityAgriInvestProgramFarmingData";
constexpr int kAccrual = 0;
constexpr int kYes = 0;
constexpr int kPartnerRowsFiled = 5;

QString yesNo(bool yes) { return yes ? QStringLiteral("1") : QStringLiteral("2"); }
QString oneZero(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }
// The bounded table gives no code for a number outside the provinces.
QString provinceCode(int province) { return QString::fromLatin1(GetProvInfo(province).code); }

void writePhone(NetfileGenObjParamStru& block, const char* element, const CStringField& phone, bool dropCountryCode)
{
    if (!ChkPhoneStrHasSomething(phone.str()))
        return;
    const CString digits = GetRawPhoneStr(phone.str(), dropCountryCode);
    writeXMLOpenTagString(block, element);
    writeXMLString(block, "comm:TelephoneAreaCode", digits.left(3));
    writeXMLString(block, "comm:TelephoneLocalNumber", digits.mid(3, 7));
    writeXMLCloseTagString(block, element);
}
} // namespace

void TaxData_T1163New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    WriteXmlFileHeader(flags, block);
    WriteFreeDataAndMore(flags, block);
    WriteXmlFileTrailer(flags, block);
}

void TaxData_T1163New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    if (!block.barcodeData)
        WriteNetfile(flags, block);
}

void TaxData_T1163New::fillBarcodeRecord(int, SFDBarcodeFixedData&, const CString&) const {}

void TaxData_T1163New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, kRecordElement);
    writeXMLString(block, "sfd:MainFarmsteadProvinceCode", provinceCode(fld_farmsteadprov));
    writeXMLString(block, "sfd:AccountingMethodCode", fld_accountmethod == kAccrual ? QStringLiteral("1") : QStringLiteral("2"));
    writeXMLString(block, "sfd:NAICSCode", fld_industry_code.GetTrimedString());
    writeXMLString(block, "sfd:FarmName", fld_farmname.GetTrimedString());
    writeXMLString(block, "sfd:PartnershipNumber", fld_partnernumber.GetTrimedString());
    writeXMLOpenTagString(block, "sfd:FarmAddress");
    writeXMLString(block, "comm:BusinessAddressStreetText", fld_addr.GetTrimedString());
    writeXMLString(block, "comm:AddressPostalCode", GetRawPostcode(fld_postcode.str()));
    writeXMLCloseTagString(block, "sfd:FarmAddress");
    writePhone(block, "sfd:ClientCellPhoneNumber", fld_cellphone, true);
    writePhone(block, "sfd:ClientFaxNumber", fld_fax, true);
    writeXMLString(block, "sfd:FeederAssociationMemberIndicator", oneZero(fld_feeder.isChecked()));
    writeXMLString(block, "sfd:LandlordCropShareIndicator", oneZero(fld_landlord.isChecked()));
    writeXMLString(block, "sfd:TenantCropShareIndicator", oneZero(fld_tenant.isChecked()));
    writeXMLString(block, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.date(), 2));
    writeXMLString(block, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.date(), 2));
    writeXMLString(block, "sfd:AgriStabilityAgriInvestProgramBusinessTypeCode", QString::number(fld_soleowner + 1));
    // Rounded to the hundredth of a per cent: 8.2 % files 0820.
    if (StatementFiling::writeOwnership(block, fld_yourshare, fld_lastyear.isChecked()))
        for (int n = 0; n < kPartnerRowsFiled; ++n)
            writePartnerBlock(block, m_partners[n]);
    writeXMLOpenTagString(block, "sfd:ContactData");
    writeContact(block);
    writeXMLCloseTagString(block, "sfd:ContactData");
    writeXMLString(block, "sfd:FarmedYearCount", QString::number(static_cast<long long>(fld_years.value())));
    writeXMLString(block, "sfd:AgriStabilityAgriInvestProgramParticipantIDNumber", fld_NISA_number.str());
    writeXMLString(block, "sfd:PublicOfficeAAFCEmployeeIndicator", yesNo(fld_bPublicOfficer == kYes));
    writeXMLString(block, "sfd:ProductionCycleCompletionIndicator", yesNo(fld_CompleteCycle == kYes));
    if (fld_CompleteCycle != kYes)
        writeXMLString(block, "sfd:ProductionCycleDisasterIndicator", yesNo(fld_UnableDisaster == kYes));
}

void TaxData_T1163New::writePartnerBlock(NetfileGenObjParamStru& block, const Partner& p) const
{
    if (IsZeroAmount(p.share))
        return;
    writeXMLOpenTagString(block, "sfd:PartnerCoOwnerData");
    writeXMLOpenTagString(block, "sfd:PartnerName");
    if (p.businessName.IsEmptyIfRemoveBlank()) {
        writeXMLString(block, "comm:GivenName", p.firstName.str());
        writeXMLString(block, "comm:FamilyName", p.lastName.str());
    } else {
        writeXMLString(block, "comm:FamilyName", p.businessName.str());
    }
    writeXMLCloseTagString(block, "sfd:PartnerName");
    writeXMLString(block, "sfd:PartnerPIN", p.pin.str());
    writeXMLString(block, "sfd:PartnerBusinessOwnershipPercent", StatementFiling::filedPercent(p.share, 10000.0, 6));
    writeXMLCloseTagString(block, "sfd:PartnerCoOwnerData");
}

void TaxData_T1163New::writeContact(NetfileGenObjParamStru& block) const
{
    if (!fld_hasContact.isChecked()) {
        writeXMLString(block, "sfd:ContactPersonIndicator", QStringLiteral("2"));
        return;
    }
    writeXMLString(block, "sfd:ContactPersonIndicator", QStringLiteral("1"));
    if (fld_contact_businessname.IsEmptyIfRemoveBlank()) {
        writeXMLOpenTagString(block, "sfd:ContactName");
        writeXMLString(block, "comm:GivenName", fld_contact_fn.GetTrimedString());
        writeXMLString(block, "comm:FamilyName", fld_contact_ln.GetTrimedString());
        writeXMLCloseTagString(block, "sfd:ContactName");
    } else {
        writeXMLString(block, "sfd:ContactBusinessName", fld_contact_businessname.GetTrimedString());
    }
    writeXMLOpenTagString(block, "sfd:ContactAddress");
    writeXMLString(block, "comm:BusinessAddressStreetText", fld_contact_addr.GetTrimedString());
    writeXMLString(block, "comm:AddressMunicipalityName", fld_contact_city.GetTrimedString());
    writeXMLString(block, "comm:AddressProvinceCode", provinceCode(fld_iContactProv));
    writeXMLString(block, "comm:AddressPostalCode", GetRawPostcode(fld_contact_postcode.str()));
    writeXMLCloseTagString(block, "sfd:ContactAddress");
    writePhone(block, "sfd:ContactTelephoneNumber", fld_contact_tel, true);
    writePhone(block, "sfd:ContactCellPhoneNumber", fld_contact_cell, true);
    writePhone(block, "sfd:ContactFaxNumber", fld_contact_fax, false);
}

template <int Rows>
void TaxData_T1163New::writeCommodityGroup(NetfileGenObjParamStru& block, int code, const CFloatField& total,
                                           const CodedRow<Rows>* rows, int count)
{
    // A group with any amount is filed, even when its rows net to nothing.
    bool any = false;
    for (int n = 0; n < count; ++n)
        any = any || IsNonZeroAmount(rows[n].amount);
    if (!any)
        return;
    writeXMLOpenTagString(block, "sfd:CommodityTotalReturnLine");
    NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(code, total, block);
    for (int n = 0; n < count; ++n) {
        if (IsZeroAmount(rows[n].amount))
            continue;
        writeXMLOpenTagString(block, "sfd:CommodityReturnLine");
        writeXMLString(block, "sfd:CommodityCode", rows[n].code.str());
        writeXMLString(block, "sfd:CommodityAmount", QString::number(std::llround(rows[n].amount.value())));
        writeXMLCloseTagString(block, "sfd:CommodityReturnLine");
    }
    writeXMLCloseTagString(block, "sfd:CommodityTotalReturnLine");
}

void TaxData_T1163New::WriteFreeDataAndMore(unsigned char, NetfileGenObjParamStru& block)
{
    writeCommodityGroup(block, 9950, fld_9950, m_sales, kSalesRows);
    writeCommodityGroup(block, 9960, fld_9960, m_purchases, kPurchaseRows);
    NetfileLines w(block);
    const CFloatField* income[] = {&fld_9540, &fld_9544, &fld_9574};
    for (const CFloatField* f : income)
        w.D(f->lineCode(), *f);
    // Recaptured CCA is income of line 9575.
    w.DV(9575, fld_9575 + fld_cca_recapture);
    for (const CFloatField* f : {&fld_9601, &fld_9605, &fld_9607, &fld_9610, &fld_9611, &fld_9612, &fld_9613, &fld_9614})
        w.D(f->lineCode(), *f);
    w.D(9600, fld_9600_total);
    const CFloatField* expenses[] = {
        &fld_9661, &fld_9662, &fld_9663, &fld_9665, &fld_9713, &fld_9714, &fld_9760, &fld_9764, &fld_9792, &fld_9795,
        &fld_9798, &fld_9799, &fld_9801, &fld_9802, &fld_9804, &fld_9807, &fld_9808, &fld_9809, &fld_9815, &fld_9816,
        &fld_9819, &fld_9820, &fld_9821, &fld_9822, &fld_9823, &fld_9824, &fld_9836, &fld_9953, &fld_9765, &fld_9796,
        &fld_9805, &fld_9810, &fld_9811, &fld_9825, &fld_9826, &fld_9827, &fld_9829, &fld_9936, &fld_9937, &fld_9938};
    for (const CFloatField* f : expenses)
        w.D(f->lineCode(), *f);
    w.D(9896, fld_9896_total);
    w.DZ(9959, fld_9959);
    w.D(9968, fld_9968);
    w.DZ(9969, fld_9969);
    for (const CFloatField* f : {&fld_9940, &fld_9941, &fld_9942, &fld_9951})
        w.D(f->lineCode(), *f);
    w.DZ(9944, fld_9944);
    w.D(9934, fld_9934);
    w.D(9974, fld_9974);
    w.DZ(9946, fld_9946);
    w.D(9925, m_equipmentAdditions.total);
    w.D(9927, m_buildingAdditions.total);
    w.D(9926, m_equipmentDispositions.total);
    w.D(9928, m_buildingDispositions.total);
    for (const CFloatField* f : {&fld_9923, &fld_9924, &fld_9929, &fld_9930, &fld_9931, &fld_9932, &fld_9933})
        w.D(f->lineCode(), *f);
}

void TaxData_T1163New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, kRecordElement);
}
