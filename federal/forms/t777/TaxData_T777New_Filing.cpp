// The T777 checks before filing, its selected financial data record and its
// barcode record.
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "FormPages.h"
#include "TaxData_T777New.h"
#include <QLocale>

namespace {
const char* const kRecordElement = "sfd:EmploymentExpenseData";
const char* const kBarcodeCode = "07";

QString amountText(double amount) { return programLocale().toString(amount, 'f', 2); }
} // namespace

int TaxData_T777New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsZeroAmount(fld_9368))
        messages.push_back(QStringLiteral("Total claimable expense is 0, please remove this form from tax return."));
    else if (fld_9368 < 0.0)
        messages.push_back(QStringLiteral("The total employment expenses on line 17 of form T777 are negative (%1). "
                                          "Please review the amounts entered.")
                               .arg(amountText(fld_9368)));
    for (int n = 0; n < kVehicles; ++n)
        if (m_areaB[n].acquired.getYear() > kTaxYear)
            messages.push_back(QStringLiteral("Vehicle %1 of Area B on form T777 was acquired after %2: please "
                                              "correct the date of acquisition.")
                                   .arg(n + 1)
                                   .arg(kTaxYear));
    return int(messages.size() - before);
}

void TaxData_T777New::Warning(std::list<CString>& warnings)
{
    for (const ClassRow& r : m_areaA)
        if (IsPositiveAmount(r.recapture))
            warnings.push_back(QStringLiteral("Class %1 of Area A on form T777 has a negative undepreciated capital "
                                              "cost: a recapture of %2 must be included in employment income.")
                                   .arg(r.classText.str(), amountText(r.recapture)));
}

void TaxData_T777New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeRecord(*this, flags, block);
}

void TaxData_T777New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

void TaxData_T777New::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString& taxpayerSin) const
{
    record.item(3).SetValue(QString::fromLatin1(kBarcodeCode));
    record.setNonBusinessDefaults(taxpayerSin);
}

void TaxData_T777New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, kRecordElement);
}

void TaxData_T777New::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    const std::pair<int, const CFloatField*> lines[] = {
        {8862, &fld_1},    {8520, &fld_2},    {9281, &fld_3},    {8523, &fld_4},    {9200, &fld_5},
        {8910, &fld_6},    {8810, &fld_7},    {9270, &fld_8},    {1770, &fld_1770}, {9131, &fld_9},
        {1771, &fld_1771}, {1776, &fld_1776}, {1777, &fld_1777}, {9973, &fld_9973}, {9945, &fld_9945},
        {9368, &fld_9368}};
    for (const auto& [code, field] : lines)
        w.D(code, *field);
}

void TaxData_T777New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, kRecordElement);
}

void TaxData_T777New::getPageTabs(PageTabs& tabs)
{
    // The pages are registered by the page code (RegisteredPages.cpp).
    FormPages::tabs(*this, tabs);
}
