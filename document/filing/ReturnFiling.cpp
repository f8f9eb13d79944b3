/*
 * Writes the numbered filing codes of a return and the tagged records of its statements into one
 * shared block. The forms write their fields first, then the return-level rules read the same
 * block to see which codes are already there, so that order must hold. Statement records go
 * straight into the block's XML text, one tagged element per statement, and the caller decides
 * whether and when to ask for them. Both record methods rely on the same walk over the person's
 * form list, once for each form type, so records come out in the order of the type tables and not
 * in that of the list.
 */
#include "ReturnFiling.h"
#include "FilingStatement.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "sch6/TaxData_Sch6.h"
#include "TaxData_T1New.h"
#include "XmlText.h"
#include <cmath>

namespace {
// Any one of these codes in the block keeps 9915 from being written. The net self-employment codes
// such as 12600 and 13500 are listed but their gross partners 12599 and 13499 are not, so it is
// the net line that counts.
const int kIncomeCodes[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100, 12200, 12500,
                            12600, 12700, 12800, 12900, 13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700};
const int kSpouseCodes[] = {30400, 58160};
const int kSingleCodes[] = {30300, 52300, 52630, 52670, 53680, 55370, 55380, 58120, 60900, 61580, 61880, 61970, 9918};
const int kOtherCodes[] = {32600, 58640, 68020};

// N is deduced from the array, so the count handed on follows the table when codes are added or
// removed. A plain pointer does not compile here.
template <size_t N>
bool anyWritten(const NetfileGenObjParamStru& block, const int (&codes)[N])
{
    return CheckIfEntryInMap(block, codes, int(N));
}

// Statement record groups of the filing document, in the order they are sent.
constexpr int kRecordGroups[] = {FORM_T2125_COMMISSION, FORM_T2125, FORM_T776, FORM_T2121, FORM_T2042, FORM_T1163,
                                 FORM_T5013};
// Employment-expense statements, sent only with an amount on line 22900.
constexpr int kExpenseRecordGroups[] = {FORM_T777, FORM_TL2};
// Neither type appears in the two tables above, so writeStatementRecords and writeT2091Records can
// both run on one block without sending a form twice.
constexpr int kPrincipalResidenceTypes[] = {FORM_T2091, FORM_T1255};

// Compared with the zero-based marital status field; the return's XML and barcode file that field
// plus one, so 2 here is 3 there.
constexpr int kWidowed = 2;
const QString kRecordTag = QStringLiteral("sfd:SelectedFinancialData");
} // namespace

void ReturnFiling::writeFreeFormatData(unsigned char flags, NetfileGenObjParamStru& block)
{
    // The forms must write first: writeReturnCodes looks in the block for their codes, and on an
    // empty block it would take each of those lines as not filed.
    m_person.writeFormFields(flags, block);
    writeReturnCodes(block);
}

void ReturnFiling::writeReturnCodes(NetfileGenObjParamStru& block)
{
    TaxData_T1New* t1 = m_person.t1();
    if (!t1)
        return;
    const TaxData_T1New& t = *t1;
    NetfileLines w(block);
    auto has = [this](int type) { return m_person.HasForm(ENUMTYPE_FORM(type)); };

    // CPP contributions on self-employment or without a slip's: both marked as filed.
    if ((IsPositiveAmount(t.fld_101) || IsPositiveAmount(t.fld_ws_5347)) && !has(FORM_SCH8) && !has(FORM_RC381)) {
        w.DV(50340, 1);
        w.DV(50339, 1);
    }
    // Gross and net amounts of each kind of self-employment.
    struct IncomePair
    {
        // A pointer to the test that says whether the person has this kind of income. The amounts
        // are held by reference, so the table is good only while the T1 lives.
        bool (IndividualTaxData::*have)() const;
        int grossCode;
        const CFloatField& gross;
        int netCode;
        const CFloatField& net;
    };
    const IncomePair pairs[] = {
        {&IndividualTaxData::HaveRentalIncome, 12599, t.fld_160, 12600, t.fld_126},
        {&IndividualTaxData::HaveBusinessIncome, 13499, t.fld_162, 13500, t.fld_135},
        {&IndividualTaxData::HaveFishIncome, 14299, t.fld_170, 14300, t.fld_143},
        {&IndividualTaxData::HaveFarmIncome, 14099, t.fld_168, 14100, t.fld_141},
        {&IndividualTaxData::HaveCommissionIncome, 13899, t.fld_166, 13900, t.fld_139},
        {&IndividualTaxData::HaveProfessionalIncome, 13699, t.fld_164, 13700, t.fld_137},
    };
    // The person's income test decides whether a pair is written, not the amounts. This loop has
    // to stay ahead of the 9915 check, which looks for the net codes written here.
    for (const IncomePair& p : pairs)
        if ((m_person.*p.have)()) {
            w.DZ(p.grossCode, p.gross);
            w.DZ(p.netCode, p.net);
        }
    if (!IsNonZeroAmount(t.fld_150) && !anyWritten(block, kIncomeCodes))
        w.N(9915, 1);
    // Remembers that 55220 is in the block, so that the widowed rule further down does not write
    // it a second time.
    bool wrote55220 = false;
    if (t.HasSpouse()) {
        if (anyWritten(block, kSpouseCodes))
            w.N(55290, 1);
    } else {
        if (t.fld_bSpouseSelfEmp.isChecked() || anyWritten(block, kSingleCodes)) {
            w.N(55220, 1);
            wrote55220 = true;
        }
        if (anyWritten(block, kOtherCodes))
            w.N(57730, 1);
    }
    // A form may have written 12700 already; the look in the block keeps the line from being filed
    // twice.
    if (IsNonZeroAmount(t.fld_127) && !block.has(12700))
        w.DZ(12700, t.fld_127);
    // Null when the person has no Schedule 6, so both uses below test it first.
    auto* sch6 = dynamic_cast<TaxData_Sch6*>(m_person.GetFormData(FORM_SCH6, 0, false));
    if (!wrote55220 && sch6 && sch6->isFirstPartInNetfile() && t.fld_nMaritalStatus.value() == kWidowed
        && sch6->fld_38101.value() == 0)
        w.N(55220, 1);
    const double workingIncome = m_person.CalcF5532ForSch6OrRefMedSupp(m_person.CalculatedSelfEmpIncomeForF5532());
    // Three outcomes for 55320. With fld_453 zero, the working income is filed only if fld_452 is
    // not zero; with fld_453 set, the value is 1 when both the communal box and the schedule's
    // overwrite box are checked, and the working income otherwise.
    if (!IsNonZeroAmount(t.fld_453)) {
        if (IsNonZeroAmount(t.fld_452))
            w.DV(55320, workingIncome);
    } else if (t.fld_m_bCommunal.isChecked() && sch6 && sch6->fld_overwrite5.isChecked()) {
        w.DV(55320, 1);
    } else {
        w.DV(55320, workingIncome);
    }
    if (has(FORM_T778) && IsPositiveAmount(t.fld_214))
        w.DV(55300, m_person.CalculateF5530ForT778());
    // Tax shelter losses: a T5004 files its full amount in place of the statements' total.
    if (!has(FORM_T5004))
        w.DV(67650, t.m_amount67650);
    if (!has(FORM_T691)) {
        w.D(67830, t.fld_ws_6783);
        const auto& ws = t.m_ws23200;
        // The limit sits just under 1 so that an amount of 1.00 held as a slightly smaller double
        // still passes, while 0.99 does not.
        const bool aboveOne = t.fld_221.value() > 0.99999999;
        const bool line23200 = aboveOne || IsPositiveAmount(ws.fld_ws_232_5351_total)
                               || IsPositiveAmount(ws.fld_ws_232_otherslips_forms)
                               || IsPositiveAmount(ws.fld_ws_232_5359) || IsPositiveAmount(ws.fld_ws_232_6836)
                               || IsPositiveAmount(ws.fld_ws_232_other);
        // 67820 and 67860 follow the wide test, 67840 only the fld_221 one. With fld_221 at 0 and
        // fld_ws_232_other at 50, the first two go through DVZ and 67840 goes through DV.
        if (line23200) {
            w.DVZ(67820, t.fld_ws_6782.value());
            w.DVZ(67860, t.fld_ws_6786.value());
        } else {
            w.DV(67820, t.fld_ws_6782.value());
            w.DV(67860, t.fld_ws_6786.value());
        }
        if (aboveOne)
            w.DVZ(67840, t.fld_ws_6784.value());
        else
            w.DV(67840, t.fld_ws_6784.value());
        w.DV(67910, t.m_t4Box39And91 + t.m_ws24900.fld_ws_249_from_T1212.value());
    }
    // Without a T936 the cumulative investment amounts travel with the return.
    if (!has(FORM_T936)) {
        w.DV(68080, t.m_amount68080);
        w.DV(68100, t.m_amount68100);
        w.DV(68110, t.m_amount68110);
    }
    // An RC71 takes precedence: it gives 3 even when fld_490 is 1. Without one, 1 gives 2 and
    // every other value, an unanswered one included, gives 1.
    const int method = has(FORM_RC71) ? 3 : t.fld_490.value() == 1 ? 2 : 1;
    w.N(49000, method);
}

int ReturnFiling::writeRecordsOf(int type, unsigned char flags, NetfileGenObjParamStru& block)
{
    int written = 0;
    for (STRUCT_FORMDATA_ITEM_2004* item : m_person.forms) {
        // An entry can be of the right type and still hold no data; it gives no record.
        if (item->type != type || !item->data)
            continue;
        auto* statement = dynamic_cast<FilingStatement*>(item->data);
        // A form that is a FilingStatement may hold several statements and gets one record for
        // each, so a count of 0 writes nothing. Any other form is one record.
        const int count = statement ? statement->statementCount() : 1;
        for (int k = 0; k < count; ++k) {
            writeXMLOpenTagString(block.xml, kRecordTag);
            if (statement)
                statement->writeStatement(k, flags, block);
            else
                item->data->WriteNetfile(flags, block);
            writeXMLCloseTagString(block.xml, kRecordTag);
            ++written;
        }
    }
    return written;
}

int ReturnFiling::writeStatementRecords(unsigned char flags, NetfileGenObjParamStru& block)
{
    // The count element stands ahead of the records, so its number comes from the person and not
    // from the tally below. It is padded to two digits: 3 gives "03" and 12 gives "12". Below 1,
    // neither the count nor a record is written.
    const int n = m_person.GetCountOfSFDForms();
    if (n < 1)
        return 0;
    writeXMLString(block.xml, QStringLiteral("t1:SelectedFinancialDataRecordCount"),
                   QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    int written = 0;
    for (int type : kRecordGroups)
        written += writeRecordsOf(type, flags, block);
    if (TaxData_T1New* t = m_person.t1(); t && IsPositiveAmount(t->fld_229))
        for (int type : kExpenseRecordGroups)
            written += writeRecordsOf(type, flags, block);
    return written;
}

int ReturnFiling::writeT2091Records(unsigned char flags, NetfileGenObjParamStru& block)
{
    // No count element is written for these records; the caller gets only their number.
    int written = 0;
    for (int type : kPrincipalResidenceTypes)
        written += writeRecordsOf(type, flags, block);
    return written;
}
