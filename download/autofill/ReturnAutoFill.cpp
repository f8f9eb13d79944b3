#include "ReturnAutoFill.h"
#include "AutoFillMark.h"
#include "DataAFR.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "FieldWrites.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "ReplyXml.h"
#include "SinText.h"
#include "SlipCopy.h"
#include "TddPersonData.h"
#include "schedules/TaxData_Sch3.h"
#include <QStringList>
#include <QVariant>
#include <vector>

namespace {

constexpr int kSlipT5008 = 19;
constexpr int kSlipRrspReceipt = 20;
constexpr int kProvincialTuitionCode = 11001; // every province manager's Schedule 11 line 1
const QString kTuitionYear = QStringLiteral("2023");   // carried into the 2024 return
const QString kRepaymentYear = QStringLiteral("2024"); // repayments due for the 2024 return

// An amount the program counts as present.
bool present(double amount) { return amount >= 0.009; }

QString s(const char* name) { return QString::fromLatin1(name); }

// One extra share row as the auto-fill wrote it, to find it again.
QString shareRowKey(Type_MoreEquityEntryStruct& row)
{
    return QStringList{QString::number(row.fld_num.value(), 'f', 6), row.fld_name.str(),
                       QString::number(row.fld_costbase.value(), 'f', 2),
                       QString::number(row.fld_disposition.value(), 'f', 2)}
        .join(QLatin1Char('\t'));
}

// The keys of the share rows an earlier auto-fill added, kept with the schedule.
QStringList autoFilledRowKeys(const TaxData_Sch3& sch3)
{
    return QString(sch3.fld_autofill_rows.str()).split(QLatin1Char('\n'), QString::SkipEmptyParts);
}

// Drops row i of the extra share rows, moving the later ones up.
void removeShareRow(TaxData_Sch3& sch3, int i)
{
    const int count = sch3.moreEquityEntryCount();
    for (int k = i; k + 1 < count; ++k)
        *sch3.moreEquityEntry(k) = *sch3.moreEquityEntry(k + 1);
    sch3.AllocateMoreEquityEntries(count - 1);
    sch3.fld_moreentry_num = count - 1;
    sch3.fld_ws_moreentry_num = count - 1;
}

// Drops the share rows an earlier auto-fill added that still read as it
// wrote them; a row the user has changed since counts as the user's.
void dropAutoFilledShareRows(IndividualTaxData& person)
{
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(person.GetFormData(FORM_SCH3, 0, false));
    if (!sch3)
        return;
    const QStringList keys = autoFilledRowKeys(*sch3);
    for (const QString& key : keys)
        for (int i = sch3->moreEquityEntryCount() - 1; i >= 0; --i)
            if (shareRowKey(*sch3->moreEquityEntry(i)) == key) {
                removeShareRow(*sch3, i);
                break;
            }
    sch3->fld_autofill_rows = QString();
}

// Step 1: what an earlier auto-fill made of the chosen types goes.
void dropEarlierAutoFill(IndividualTaxData& person, const DataAFR& options)
{
    std::vector<CTaxData_Form*> slips;
    for (STRUCT_SLIPDATA_ITEM_2004* item : person.slips)
        if (AutoFillMark::isSet(item->data) && options.allowApplySlip(item->type))
            slips.push_back(item->data);
    for (CTaxData_Form* slip : slips)
        person.RemoveSlipData(slip);

    // The statements made from T1204 payments and the rows made from T5008
    // dispositions would otherwise be added a second time.
    if (options.allowApplySlip(SLIP_T1204)) {
        std::vector<CTaxData_Form*> statements;
        for (STRUCT_FORMDATA_ITEM_2004* item : person.forms)
            if (item->type == FORM_T2125 && AutoFillMark::isSet(item->data))
                statements.push_back(item->data);
        for (CTaxData_Form* statement : statements)
            person.RemoveFormData(statement, true, false);
    }
    if (options.allowApplySlip(kSlipT5008))
        dropAutoFilledShareRows(person);
}

// A new business statement for a T1204's government service contract payments.
void addServiceContractStatement(IndividualTaxData& person, const TaxSlip& t1204)
{
    STRUCT_FORMDATA_ITEM_2004* item = person.NewFormDataItem(FORM_T2125, person.GetNextUniqueID(), true, 0, true);
    if (!item || !item->data)
        return;
    CTaxData_Form* t2125 = item->data;
    AutoFillMark::set(t2125);
    FieldWrites::text(t2125, s("fld_businessname"), s("Government Service Contract"));
    FieldWrites::integer(t2125, s("fld_IsBusiOrProf"), 0);
    const double sales = myStringToDouble(t1204.member(s("box82"))) + myStringToDouble(t1204.member(s("box84")));
    FieldWrites::amount(t2125, s("fld_ws_busi_sales.fld_ws_a"), sales);
}

// The RRSP contribution receipts, summed by whose contribution they are.
struct ReceiptSums
{
    double ownPrior = 0.0, ownCurrent = 0.0, spousePrior = 0.0, spouseCurrent = 0.0;

    void add(const TaxSlip& receipt)
    {
        const bool spousal = myStringToDouble(receipt.member(s("spouseContributionIndicator"))) >= 0.1;
        const double prior = myStringToDouble(receipt.member(s("priorYearContributionAmount")));
        const double current = myStringToDouble(receipt.member(s("currentYearContributionAmount")));
        (spousal ? spousePrior : ownPrior) += prior;
        (spousal ? spouseCurrent : ownCurrent) += current;
    }
    bool any() const { return present(ownPrior) || present(ownCurrent) || present(spousePrior) || present(spouseCurrent); }
};

// The T5008 dispositions become extra share rows after the existing ones.
void addShareRows(IndividualTaxData& person, const std::vector<const TaxSlip*>& dispositions)
{
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(person.GetFormData(FORM_SCH3, 0, true));
    if (!sch3)
        return;
    const int a = std::max(0, sch3->moreEquityEntryCount());
    const int n = int(dispositions.size());
    if (!sch3->AllocateMoreEquityEntries(a + n))
        return;
    sch3->fld_moreentry_num = a + n;
    sch3->fld_ws_moreentry_num = a + n;
    QStringList keys = autoFilledRowKeys(*sch3);
    for (int k = 0; k < n; ++k) {
        const TaxSlip& t5008 = *dispositions[size_t(k)];
        Type_MoreEquityEntryStruct& row = *sch3->moreEquityEntry(a + k);
        row.fld_num = t5008.boxAmount(s("16"));
        row.fld_name = t5008.boxText(s("17"));
        row.fld_costbase = t5008.boxAmount(s("20"));
        row.fld_disposition = t5008.boxAmount(s("21"));
        keys << shareRowKey(row);
    }
    sch3->fld_autofill_rows = keys.join(QLatin1Char('\n'));
}

} // namespace

namespace ReturnAutoFill {

void apply(IndividualTaxData& person, const TDDTaxDataOnePerson& data, const DataAFR& options, const QDate& today)
{
    // 1. What an earlier auto-fill made.
    dropEarlierAutoFill(person, options);

    // 2. The downloaded slips, in the reply's order.
    ReceiptSums receipts;
    std::vector<const TaxSlip*> dispositions;
    for (const auto& slip : data.slips()) {
        const int type = slip->slipType();
        if (type == kSlipRrspReceipt) {
            receipts.add(*slip);
        } else if (type == kSlipT5008) {
            dispositions.push_back(slip.get());
        } else if (options.allowApplySlip(type)) {
            if (SlipCopy::copiesType(type)) {
                STRUCT_SLIPDATA_ITEM_2004* item = person.NewSlipData(ENUMTYPE_SLIP(type), person.GetNextUniqueID(), 0);
                if (item && item->data) {
                    SlipCopy::copyToSlipData(*slip, item->data);
                    AutoFillMark::set(item->data);
                }
            }
            if (type == SLIP_T1204)
                addServiceContractStatement(person, *slip);
        }
    }
    if (!dispositions.empty() && options.allowApplySlip(kSlipT5008))
        addShareRows(person, dispositions);

    // 3. The T1.
    CTaxData_Form* t1 = person.GetFormData(FORM_T1, 0, false);
    CTaxData_Form* lastYear = person.GetWizData(TAXWIZARD_LASTYEAR, false);
    const _SummaryStruct& summary = data.summary();

    // 4. Instalments paid (line 47600).
    if (options.allowInstalment())
        FieldWrites::amount(t1, s("fld_476"), myStringToDouble(summary.instalmentAmount));

    // 5. Tuition carried forward and the Canada training credit limit.
    if (options.allowTuition()) {
        person.GetS11FormData();
        const double federal = data.carryOver().getFedTuitionForTaxYear(kTuitionYear);
        const double provincial = data.carryOver().getProvTuitionForTaxYear(kTuitionYear);
        if (lastYear) {
            FieldWrites::amount(lastYear, s("fld_TuitionUnusedAmtProv"), provincial);
            FieldWrites::amount(lastYear, s("fld_TuitionUnusedAmtFed"), federal);
            FieldWrites::amount(t1, s("fld_TuitionUnusedAmtFed_LYA"), federal);
            FieldWrites::amount(t1, s("fld_TuitionUnusedAmtProv_LYA"), provincial);
        }
        person.provMgr.setProvAmountClaimed(kProvincialTuitionCode, provincial);
        if (CTaxData_Form* sch11 = person.GetFormData(FORM_SCH11, 0, false)) {
            FieldWrites::amount(sch11, s("fld_CTC_limit"), myStringToDouble(summary.canadaTrainingCreditLimit));
            FieldWrites::amount(sch11, s("fld_Unused"), federal);
        }
    }

    // 6. RRSP contribution receipts into Schedule 7's worksheet.
    if (options.allowRRSPContribution() && receipts.any()) {
        if (CTaxData_Form* sch7 = person.GetFormData(FORM_SCH7, 0, true)) {
            FieldWrites::amount(sch7, s("fld_ws_spouse_2"), receipts.spousePrior);
            FieldWrites::amount(sch7, s("fld_ws_spouse_3"), receipts.spouseCurrent);
            FieldWrites::amount(sch7, s("fld_ws_3"), receipts.ownCurrent);
            FieldWrites::amount(sch7, s("fld_ws_2"), receipts.ownPrior);
        }
    }

    // 7. RRSP deduction limit and unused contributions.
    if (options.allowRRSPLimit()) {
        const double limit = myStringToDouble(summary.rrspDeductionLimit);
        const double unused = myStringToDouble(summary.rrspUnusedContributions);
        if (present(limit) || present(unused)) {
            if (CTaxData_Form* sch7 = person.GetFormData(FORM_SCH7, 0, true)) {
                FieldWrites::amount(sch7, s("fld_1"), unused);
                FieldWrites::amount(sch7, s("fld_10"), limit);
            }
            if (lastYear) {
                FieldWrites::amount(lastYear, s("fld_RRSP_Unused"), unused);
                FieldWrites::amount(lastYear, s("fld_RRSP_limit"), limit);
            }
        }
    }

    // 8. Home buyers' and lifelong learning plan repayments required this year.
    if (options.allowHBPLLP()) {
        const double hbp = summary.getHBPRequiredRepaymentForYear(kRepaymentYear);
        const double llp = summary.getLLPRequiredRepaymentForYear(kRepaymentYear);
        if ((present(hbp) || present(llp)) && lastYear) {
            FieldWrites::amount(lastYear, s("fld_RRSP_HBPRepay"), hbp);
            FieldWrites::amount(t1, s("fld_RRSP_HBPRepay_LYA"), hbp);
            FieldWrites::amount(lastYear, s("fld_RRSP_LLPRepay"), llp);
            FieldWrites::amount(t1, s("fld_RRSP_LLPRepay_LYA"), llp);
        }
    }

    // 9. The return is marked as auto-filled, whatever was chosen.
    FieldWrites::integer(t1, s("fld_AFRFlag"), 1);
    FieldWrites::date(t1, s("fld_AFRDate"), today);
}

std::unique_ptr<TDDTaxDataOnePerson> personFromStored(const QByteArray& itemXml, int taxYear, QString* error)
{
    QString reason;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(itemXml, &reason);
    if (!root) {
        if (error)
            *error = QStringLiteral("The stored tax data cannot be read (%1). Download it again.").arg(reason);
        return nullptr;
    }
    auto person = std::make_unique<TDDTaxDataOnePerson>(taxYear);
    if (root->localName != QLatin1String("EFileIndividualIncomeTaxDataItem") || person->parseXMLData(*root) != 0) {
        if (error)
            *error = QStringLiteral("The stored tax data names no taxpayer. Download it again.");
        return nullptr;
    }
    return person;
}

std::unique_ptr<TDDTaxDataOnePerson> dataForPersonOnView(const CFamilyTaxData& family, const QByteArray& itemXml,
                                                         int taxYear, QString* error)
{
    const IndividualTaxData* person = family.getCurIndvTaxData();
    if (!person) {
        if (error)
            *error = QStringLiteral("The return has no taxpayer to auto-fill.");
        return nullptr;
    }
    std::unique_ptr<TDDTaxDataOnePerson> data = personFromStored(itemXml, taxYear, error);
    if (!data)
        return nullptr;
    const QString sin = SinText::normalised(person->GetSIN());
    if (sin.isEmpty() || data->taxpayerIdentifier().compare(SinText::identifier(sin), Qt::CaseInsensitive) != 0) {
        if (error)
            *error = QStringLiteral("The tax data does not belong to the taxpayer of this return (S.I.N. %1). "
                                    "Nothing was auto-filled.")
                         .arg(SinText::masked(sin));
        return nullptr;
    }
    return data;
}

bool applyStored(CFamilyTaxData& family, const QByteArray& itemXml, int taxYear, const DataAFR& options,
                 QString* error)
{
    const std::unique_ptr<TDDTaxDataOnePerson> data = dataForPersonOnView(family, itemXml, taxYear, error);
    if (!data)
        return false;
    apply(*family.getCurIndvTaxData(), *data, options);
    return calculateFamily(family, error);
}

} // namespace ReturnAutoFill
