// The statement's selected financial data record of the electronic return,
// and the line amounts the 2D barcode takes.
#include "Checks.h"
#include "DateUtil.h"
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "TaxData_T2125_New.h"

namespace {
// The header and the trailer both take the element name from here, so the opening and closing tags
// agree. Any nonzero kind counts as professional.
const char* activityElement(int businessOrProfessional)
{
    return businessOrProfessional != 0 ? "sfd:ProfessionalActivityData" : "sfd:BusinessActivityData";
}

// Drops the fraction and pads with zeros on the left: 7.9 at width 3 gives "007". The width is a
// minimum, so a longer number is not cut.
QString wholeNumber(double value, int width)
{
    return QStringLiteral("%1").arg(qint64(value), width, 10, QLatin1Char('0'));
}
} // namespace

// A partner is listed by share, not by name: a row with names but a zero percentage is left out.
void TaxData_T2125_New::CoOwner::writePartners(NetfileGenObjParamStru& block, const CoOwner* rows, int count)
{
    for (int i = 0; i < count; ++i)
        if (IsNonZeroAmount(rows[i].percent))
            StatementFiling::writePartner(block, rows[i].firstName.str(), rows[i].lastName.str(), rows[i].percent);
}

void TaxData_T2125_New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeRecord(*this, flags, block);
}

// The statement index is not used, as the form holds a single statement.
void TaxData_T2125_New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

// Reads the fields as the last calculation left them and changes nothing on the form. The SIN
// comes from the form's own fld_SIN, not from the argument.
void TaxData_T2125_New::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString&) const
{
    // A commission statement is filed as a business one.
    record.item(3).SetValue(isCommission() || fld_IsBusiOrProf == 0 ? QStringLiteral("02") : QStringLiteral("03"));
    record.item(4).SetAllCharsTo(' ');
    record.item(5).SetValue(QStringLiteral("1"));
    // A code shorter than the item is filled with zeros on the right, which keeps its leading
    // digits in place.
    record.item(6).SetValueRightPadding(fld_industrycode.str(), '0');
    StatementFiling::fillBarcodeIdentity(
        record, {fld_SIN.str(), fld_businessname.str(), fld_businessaddr.str(), fld_postcode.str(),
                 fld_beginperiod.date(), fld_endperiod.date(), fld_partnerID.str(), fld_percentowner.value(),
                 fld_taxshelter_num.str(), fld_bLastYear.isChecked() ? 1 : 0, fld_GSTNumber.str()});
    // With no websites the item is left untouched instead of receiving a zero.
    if (fld_websites.value() > 0.5)
        blankFilled(record.item(18), QString::number(int(fld_websites.value())));
    // The barcode takes the first two web addresses; the XML record can list all five.
    blankFilled(record.item(19), fld_http_1.str());
    blankFilled(record.item(20), fld_http_2.str());
    // Padded with spaces here, whereas the XML header pads the same percentage with zeros.
    if (fld_webincome_percent.value() > 0.5)
        record.item(21).SetValueLeftPadding(QString::number(int(fld_webincome_percent.value())), ' ');
    // The record numbers partners from 1 and the array from 0. Three of the four partners go in,
    // and unlike writePartners this passes on a row whose share is zero.
    for (int c = 1; c <= 3; ++c) {
        const CoOwner& o = m_coOwners[c - 1];
        record.setCoOwner(c, o.firstName.str(), o.lastName.str(), o.percent.value());
    }
}

// Leaves the activity element open. The amounts from WriteFreeData belong inside it, and
// WriteXmlFileTrailer has to follow to close it.
void TaxData_T2125_New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, activityElement(fld_IsBusiOrProf));
    // Code 2 needs both a commission statement and a nonzero method; everything else is filed as
    // 1.
    const bool cash = isCommission() && fld_accountmethod != 0;
    writeXMLString(block, "sfd:AccountingMethodCode", cash ? QStringLiteral("2") : QStringLiteral("1"));
    writeXMLString(block, "sfd:BusinessNumber", fld_GSTNumber.str());
    writeXMLString(block, "sfd:NAICSCode", fld_industrycode.str());
    writeXMLString(block, "sfd:BusinessName", fld_businessname.str());
    writeXMLString(block, "sfd:PartnershipNumber", fld_partnerID.str());
    writeXMLString(block, "sfd:TaxShelterNumber", fld_taxshelter_num.str());
    writeXMLOpenTagString(block, "sfd:BusinessAddress");
    writeXMLString(block, "comm:BusinessAddressStreetText", StatementFiling::streetText(fld_businessaddr, fld_town));
    writeXMLString(block, "comm:AddressPostalCode", GetRawPostcode(fld_postcode.str()));
    writeXMLCloseTagString(block, "sfd:BusinessAddress");
    // The schema's dates are yyyy-MM-dd.
    writeXMLString(block, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.date()));
    writeXMLString(block, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.date()));
    // Partners are written only when writeOwnership returns true, and they follow directly after
    // the ownership data.
    if (StatementFiling::writeOwnership(block, fld_percentowner, fld_bLastYear.isChecked()))
        CoOwner::writePartners(block, m_coOwners, kCoOwners);
    // The website count governs the whole group: without a positive count, addresses and
    // percentage are not filed even if entered. Blank addresses are skipped, so a gap between the
    // first and third leaves no empty element.
    if (IsPositiveAmount(fld_websites)) {
        writeXMLString(block, "sfd:IncomeEarnedWebPageCount", QString::number(int(fld_websites.value())));
        for (const CStringField* f : {&fld_http_1, &fld_http_2, &fld_http_3, &fld_http_4, &fld_http_5})
            if (!f->IsEmptyIfRemoveBlank())
                writeXMLString(block, "sfd:WebPageAddressText", f->GetTrimedString());
        // A percentage of 25 is written as "025".
        writeXMLString(block, "sfd:InternetGrossIncomePercentage", wholeNumber(fld_webincome_percent, 3));
    }
}

void TaxData_T2125_New::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(8000, fld_8000);
    w.D(8290, fld_8290);
    w.D(8230, fld_8230_total);  // with the recaptured CCA
    w.DZ(8299, fld_8299);
    if (fld_IsBusiOrProf == 0) {
        w.D(8300, fld_8300);
        w.D(8320, fld_8320);
        w.D(8360, fld_8360);
        w.D(8340, fld_8340);
        w.D(8450, fld_8450);
        w.D(8500, fld_8500);
        w.D(8518, fld_8518);
        w.D(8519, fld_8519);
    }
    for (const auto& line : {std::make_pair(8521, &fld_exp_8521), {8590, &fld_exp_8590}, {8760, &fld_exp_8760},
                             {9275, &fld_exp_9275}, {9224, &fld_exp_9224}, {8690, &fld_exp_8690},
                             {8710, &fld_exp_8710}, {8960, &fld_exp_8960}, {8871, &fld_exp_8871},
                             {8523, &fld_exp_8523}, {9281, &fld_exp_9281}, {8810, &fld_exp_8810},
                             {8811, &fld_exp_8811}, {8860, &fld_exp_8860}, {9180, &fld_exp_9180},
                             {8910, &fld_exp_8910}, {9060, &fld_exp_9060}, {9200, &fld_exp_9200},
                             {9220, &fld_exp_9220}, {9270, &fld_9270_total}, {9936, &fld_cca},
                             {9368, &fld_exp_total}})
        w.D(line.first, *line.second);
    w.DZ(9369, fld_9369);
    w.D(9974, fld_9974);
    w.D(9943, fld_9943);
    w.D(9945, fld_9945);
    w.DZ(9946, fld_9946);
    // The line numbers do not follow the area letters: Area C is 9927 and Area D is 9926. Only
    // each area's total is written here, not its rows.
    for (const auto& line : {std::make_pair(9931, &fld_9931), {9932, &fld_9932}, {9933, &fld_9933},
                             {9925, &m_areaB.total}, {9927, &m_areaC.total}, {9926, &m_areaD.total},
                             {9928, &m_areaE.total}, {9923, &fld_9923}, {9924, &fld_9924}})
        w.D(line.first, *line.second);
}

// Needs the same fld_IsBusiOrProf as when the header was written; a change in between would close
// a different element.
void TaxData_T2125_New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, activityElement(fld_IsBusiOrProf));
}
