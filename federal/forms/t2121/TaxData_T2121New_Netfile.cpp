// The statement's selected financial data record of the electronic return,
// and its barcode record with the line amounts.
#include "DateUtil.h"
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "TaxData_T2121New.h"

namespace {
const char* const kRecordElement = "sfd:FishingActivityData";
// fld_accountmethod
constexpr int kCash = 1;
} // namespace

void TaxData_T2121New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeRecord(*this, flags, block);
}

void TaxData_T2121New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

void TaxData_T2121New::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString&) const
{
    record.item(3).SetValue(QStringLiteral("04"));
    record.item(4).SetAllCharsTo(' ');
    // As the record's accounting method code: 1 accrual, 2 cash; 0 while none is chosen.
    record.item(5).SetValue(fld_accountmethod < 0 ? QStringLiteral("0")
                            : fld_accountmethod == kCash ? QStringLiteral("2") : QStringLiteral("1"));
    record.item(6).SetValueRightPadding(fld_industrycode.str(), '0');
    // A fishing statement has no business address in its barcode.
    StatementFiling::fillBarcodeIdentity(
        record, {fld_SIN.str(), fld_boatname.str(), CString(), CString(), fld_beginperiod.date(),
                 fld_endperiod.date(), fld_partnerID.str(), fld_percentowner.value(), fld_taxshelterID.str(),
                 fld_bLastYear.isChecked() ? 1 : 0, fld_GSTNumber.str()});
    for (int c = 1; c <= 3; ++c) {
        const CoOwner& o = m_coOwners[c - 1];
        record.setCoOwner(c, o.firstName.str(), o.lastName.str(), o.percent.value());
    }
}

void TaxData_T2121New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, kRecordElement);
    writeXMLString(block, "sfd:AccountingMethodCode",
                   fld_accountmethod == kCash ? QStringLiteral("2") : QStringLiteral("1"));
    writeXMLString(block, "sfd:BusinessNumber", fld_GSTNumber.GetTrimedString());
    writeXMLString(block, "sfd:NAICSCode", fld_industrycode.GetTrimedString());
    writeXMLString(block, "sfd:BoatName", fld_boatname.GetTrimedString());
    writeXMLString(block, "sfd:PartnershipNumber", fld_partnerID.GetTrimedString());
    writeXMLString(block, "sfd:TaxShelterNumber", fld_taxshelterID.GetTrimedString());
    // The schema's dates are yyyy-MM-dd.
    writeXMLString(block, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.date()));
    writeXMLString(block, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.date()));
    // Within the margin of 100 % the fisher owns the whole business.
    if (StatementFiling::writeOwnership(block, fld_percentowner, fld_bLastYear.isChecked()))
        CoOwner::writePartners(block, m_coOwners, kCoOwners);
}

void TaxData_T2121New::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(9600, fld_9600_total);  // with the recaptured CCA
    w.DZ(8299, fld_inc_a);
    w.D(9138, fld_exp_1);
    w.D(9062, fld_exp_2);
    w.D(9224, fld_exp_3);
    w.D(9136, fld_exp_4);
    w.D(8690, fld_exp_5);
    w.D(8710, fld_exp_6);
    w.D(8523, fld_exp_7);
    w.D(8760, fld_exp_8);
    w.D(9281, fld_exp_9);
    w.D(8810, fld_exp_10);
    w.D(9137, fld_exp_11);
    w.D(8860, fld_exp_12);
    w.D(9060, fld_exp_13);
    w.D(8963, fld_exp_14);
    w.D(9270, fld_exp_15);
    w.D(9936, fld_exp_17);
    w.D(9368, fld_b);
    w.DZ(9369, fld_9369);
    w.D(9943, fld_9943);
    w.D(9974, fld_9974);
    w.D(9945, fld_9945);
    w.DZ(9946, fld_9946);
    w.D(9931, fld_9931);
    w.D(9932, fld_9932);
    w.D(9933, fld_9933);
    w.D(9923, fld_9923);
    w.D(9924, fld_9924);
    w.D(9925, m_areaB.total);
    w.D(9927, m_areaC.total);
    w.D(9926, m_areaD.total);
    w.D(9928, m_areaE.total);
}

void TaxData_T2121New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, kRecordElement);
}
