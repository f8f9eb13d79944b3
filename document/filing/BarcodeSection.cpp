#include "BarcodeSection.h"
#include "FixedBarcode.h"
#include <algorithm>
#include "Checks.h"
#include "FilingStatement.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "T1Barcode.h"
#include "TaxData_T1New.h"

namespace {
// Statement passes in their stored order: rental, farming, fishing, business,
// commission, partnerships, employment expenses, meals and lodging, and the
// principal residence designations (T2091, T1255).
const std::vector<std::vector<int>> kPasses = {{12}, {21}, {51}, {125}, {131}, {38}, {59}, {92}, {147, 160}};
// More statements than this are not put in the barcode.
constexpr size_t kMaxStoredStatements = 2;
} // namespace

bool BarcodeSection::eligible() const
{
    const TaxData_T1New* t = m_person.t1();
    if (!t || t->fld_SinNum.IsEmptyIfRemoveBlank())
        return false;
    const QString sin = t->fld_SinNum.str();
    if (sin == QLatin1String("000000000") || !CheckSIN(sin) || sin.startsWith(QLatin1Char('0')))
        return false;
    return !t->IsEmmigrant() && !t->IsImmigrant();
}

std::vector<QByteArray> BarcodeSection::statementTexts()
{
    std::vector<QByteArray> texts;
    const TaxData_T1New* t = m_person.t1();
    if (!t || t->IsBankrupt())
        return texts;
    for (const std::vector<int>& types : kPasses)
        for (STRUCT_FORMDATA_ITEM_2004* item : m_person.forms) {
            auto* statement = dynamic_cast<FilingStatement*>(item->data);
            if (!statement || std::find(types.begin(), types.end(), item->type) == types.end())
                continue;
            for (int k = 0; k < statement->barcodeStatementCount(); ++k) {
                SFDBarcodeFixedData record;
                record.item(2).SetValue(QString::asprintf("%02d", int(texts.size()) + 1));
                statement->fillBarcodeRecord(k, record, t->fld_SinNum.str());
                NetfileGenObjParamStru block;
                block.barcodeData = true;
                statement->writeStatement(k, 1, block);
                if (!block.unfilable.empty())
                    return {};  // no statement barcode rather than a wrong one
                texts.push_back(record.OutputToMemoryBlock() + renderFreeData(block) + "-EOD");
            }
        }
    return texts;
}

void BarcodeSection::write(MyDataStream& ar)
{
    // No barcode (a return not eligible, or an amount no barcode can carry):
    // a zero length ends the section.
    const QByteArray t1Text = eligible() ? T1Barcode(m_person).text() : QByteArray();
    if (t1Text.isEmpty()) {
        ar << qint32(0);
        return;
    }
    ar << t1Text;
    // The count stored is the number of texts that follow: a reader relies on it.
    const std::vector<QByteArray> texts = statementTexts();
    if (texts.empty() || texts.size() > kMaxStoredStatements) {
        ar << qint32(0);
        return;
    }
    ar << qint32(texts.size());
    for (const QByteArray& text : texts)
        ar << text;
}
