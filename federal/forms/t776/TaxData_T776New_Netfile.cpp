// The statement's selected financial data record of the electronic return,
// and its barcode record with the line amounts.
#include "Checks.h"
#include "DateUtil.h"
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "TaxData_T776New.h"

namespace {
const char* const kRecordElement = "sfd:RealEstateRentalData";
} // namespace

void TaxData_T776New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeRecord(*this, flags, block);
}

void TaxData_T776New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

void TaxData_T776New::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString&) const
{
    record.item(3).SetValue(QStringLiteral("01"));
    record.item(4).SetAllCharsTo(' ');
    record.item(5).SetValue(QStringLiteral("0"));
    record.item(6).SetValue(fld_industrycode.str());
    StatementFiling::fillBarcodeIdentity(
        record, {fld_SIN.str(), fld_businessname.str(), fld_addr.str(), fld_postcode.str(), fld_begindate.date(),
                 fld_enddate.date(), fld_partnership_ID.str(), fld_ownership_percent.value(), fld_taxshelter_ID.str(),
                 fld_lastyear.value(), fld_GSTNumber.str()});
    for (int c = 1; c <= 3; ++c) {
        const CoOwner& o = m_coOwners[c - 1];
        record.setCoOwner(c, o.firstName.str(), o.lastName.str(), o.percent.value());
    }
}

void TaxData_T776New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, kRecordElement);
    writeXMLString(block, "sfd:BusinessNumber", fld_GSTNumber.str());
    writeXMLString(block, "sfd:NAICSCode", fld_industrycode.str());
    // The schema's dates are yyyy-MM-dd.
    writeXMLString(block, "sfd:FiscalPeriodStartDate", GetDateStr(fld_begindate.date()));
    writeXMLString(block, "sfd:FiscalPeriodEndDate", GetDateStr(fld_enddate.date()));
    writeXMLString(block, "sfd:PartnershipNumber", fld_partnership_ID.str());
    writeXMLString(block, "sfd:TaxShelterNumber", fld_taxshelter_ID.str());
    writeXMLOpenTagString(block, "sfd:BusinessAddress");
    writeXMLString(block, "comm:BusinessAddressStreetText", StatementFiling::streetText(fld_addr, fld_cityprov));
    writeXMLString(block, "comm:AddressPostalCode", GetRawPostcode(fld_postcode.str()));
    writeXMLCloseTagString(block, "sfd:BusinessAddress");
    const bool shared = fld_ownership != SoleProprietor;
    if (shared && ExceedsAmount(100.0, fld_ownership_percent))
        writeXMLString(block, "sfd:BusinessOwnershipPercent",
                       StatementFiling::filedPercent(fld_ownership_percent, 100.0, 4));
    if (fld_lastyear.isChecked())
        writeXMLString(block, "sfd:FinalBusinessYearIndicator", QStringLiteral("1"));
    if (shared)
        for (const CoOwner& c : m_coOwners)
            if (IsNonZeroAmount(c.percent))
                StatementFiling::writePartner(block, c.firstName.str(), c.lastName.str(), c.percent);
}

void TaxData_T776New::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(8140, fld_8140);
    w.D(8141, fld_8141);
    w.D(8230, fld_property_other_income);
    w.DZ(8299, fld_property_total_income);
    // The expense lines carry each line's total; 9281 comes before 9270.
    static constexpr int kExpenseCodes[kExpenseLines] = {8521, 8690, 8710, 8810, 8860, 8871, 8960,
                                                         9060, 9180, 9200, 9220, 9281, 9270};
    for (int k = 0; k < kExpenseLines; ++k)
        w.D(kExpenseCodes[k], m_expenses[k].total);
    w.D(9365, fld_9365);
    w.D(9366, fld_9366);
    w.D(9949, fld_total_personalexp);
    w.DZ(9369, fld_9369);
    w.D(9945, fld_9945);
    w.D(9947, fld_9947);
    w.D(9948, fld_9948);
    w.D(9367, fld_9367);
    w.D(9936, fld_9936);
    w.D(9974, fld_9974);
    w.D(9943, fld_9943);
    w.DZ(9946, fld_9946);
    w.D(9925, m_areaB.total);
    w.D(9927, m_areaC.total);
    w.D(9926, m_areaD.total);
    w.D(9928, m_areaE.total);
    w.D(9923, fld_9923);
    w.D(9924, fld_9924);
}

void TaxData_T776New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, kRecordElement);
}
