// The TL2 checks before filing, its selected financial data record and its
// barcode record.
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "StatementFiling.h"
#include "FormPages.h"
#include "TaxData_TL2_New.h"

namespace {
const char* const kRecordElement = "sfd:MealLodgingExpenseData";
const char* const kBarcodeCode = "08";
} // namespace

int TaxData_TL2_New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsZeroAmount(fld_total))
        messages.push_back(QStringLiteral("Total claimable expense is 0, please remove this form from tax return."));
    return int(messages.size() - before);
}

void TaxData_TL2_New::Warning(std::list<CString>& warnings)
{
    // The simplified method allows a flat rate a meal: a higher cost is the
    // detailed method's, with receipts.
    if (fld_method != Simplified)
        return;
    const std::pair<TripLog*, const char*> logs[] = {{&m_part2A, "2A"}, {&m_part2B, "2B"}};
    for (const auto& [log, part] : logs)
        for (int n = 1; n <= kTripRows; ++n) {
            const TripRow& r = *(*log)[n - 1];
            if (ExceedsAmount(r.mealCost, kSimplifiedMealRate * r.meals))
                warnings.push_back(QStringLiteral("Row %1 of Part %2 of form TL2: with the simplified method the "
                                                  "meals cost at most $%3 each (%4 meals).")
                                       .arg(n)
                                       .arg(QLatin1String(part))
                                       .arg(kSimplifiedMealRate, 0, 'f', 0)
                                       .arg(r.meals.value()));
        }
}

void TaxData_TL2_New::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeRecord(*this, flags, block);
}

void TaxData_TL2_New::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

void TaxData_TL2_New::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString& taxpayerSin) const
{
    record.item(3).SetValue(QString::fromLatin1(kBarcodeCode));
    record.setNonBusinessDefaults(taxpayerSin);
}

void TaxData_TL2_New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLOpenTagString(block, kRecordElement);
}

void TaxData_TL2_New::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.D(8523, fld_8523);
    w.D(8528, fld_8528);
    w.D(9200, fld_9200);
}

void TaxData_TL2_New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block)
{
    writeXMLCloseTagString(block, kRecordElement);
}

void TaxData_TL2_New::getPageTabs(PageTabs& tabs)
{
    // The pages are registered by the page code (RegisteredPages.cpp).
    FormPages::tabs(*this, tabs);
}
