#include "SlipCopy.h"
#include "FieldWrites.h"
#include "Money.h"
#include "ProvinceTables.h"
#include "TaxDataForm.h"
#include "TaxSlip.h"
#include <vector>

namespace {

// How a source value becomes a field's value.
enum class Conv {
    BoxAmount,         // the box's amount; 0 when not received
    MemberAmount,      // the named value as a number; empty gives 0
    BoxText,           // the box's text without surrounding blanks
    MemberText,        // the named value's text
    Province,          // a two-letter code into the province number
    Indicator,         // true when the named value reads above 0.9
    ConditionalAmount, // the box's amount with its overwrite flag, only from 0.009 up
    FixedAmount,       // the amount written as the source, whatever the record holds
};

struct CopyRow
{
    Conv conv;
    QString source; // box number or member name
    QString field;
    QString flagField; // the overwrite flag of a conditional amount
};

struct CopyTable
{
    int slipType;
    std::vector<CopyRow> rows;
    bool tuitionSessions = false;
};

using Rows = std::vector<CopyRow>;

Rows operator+(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Box N to box_N, as box amounts.
Rows boxes(std::initializer_list<const char*> numbers)
{
    Rows rows;
    for (const char* n : numbers)
        rows.push_back({Conv::BoxAmount, QString::fromLatin1(n), QStringLiteral("box_") + QLatin1String(n), {}});
    return rows;
}

// Named value boxN to box_N, as member amounts.
Rows boxMembers(std::initializer_list<const char*> numbers)
{
    Rows rows;
    for (const char* n : numbers)
        rows.push_back({Conv::MemberAmount, QStringLiteral("box") + QLatin1String(n),
                        QStringLiteral("box_") + QLatin1String(n), {}});
    return rows;
}

Rows one(Conv conv, const char* source, const char* field, const char* flag = nullptr)
{
    return {{conv, QString::fromLatin1(source), QString::fromLatin1(field), QString::fromLatin1(flag)}};
}

std::vector<CopyTable> makeTables()
{
    return {
        {SLIP_T4,
         one(Conv::MemberText, "employerName", "box_name") + one(Conv::Province, "provinceCode", "box_prov")
             + boxes({"14", "16", "16A", "17", "17A", "18", "20", "22"})
             + one(Conv::ConditionalAmount, "24", "box_24", "box_bOverwrite_box_24")
             + one(Conv::ConditionalAmount, "26", "box_26", "box_bOverwrite_box_26")
             + one(Conv::Indicator, "cppQppExemptCode", "box_cpp_exempted")
             + one(Conv::Indicator, "eiExemptCode", "box_ei_exempted")
             + boxes({"30", "42", "44", "46", "52", "55", "66", "67", "71", "87", "90", "91", "92"})},
        {SLIP_T4A,
         one(Conv::MemberText, "payerName", "box_title")
             + boxes({"16",  "18",  "20",  "22",  "24",  "28",  "30",  "32",  "34",  "37",
                      "40",  "42",  "46",  "48",  "104", "105", "106", "107", "109", "118",
                      "119", "124", "125", "127", "128", "131", "135", "196", "197", "198",
                      "199", "200", "201", "202", "203", "204", "210", "211"})},
        {SLIP_T4AP, boxMembers({"14", "15", "16", "17", "18", "19", "20", "21", "22", "23"})},
        {SLIP_T4RSP,
         one(Conv::MemberText, "payerName", "box_title") + boxes({"16", "18", "20", "22"})
             + boxes({"25", "26", "27", "28", "30", "34", "37"})},
        {SLIP_T4E, boxes({"7", "14", "15", "17", "18", "20", "21", "22", "23", "30", "33", "37"})},
        {SLIP_T4AOAS, boxes({"18", "19", "20", "21", "22", "23"})},
        {SLIP_T4RIF,
         one(Conv::MemberText, "payerName", "box_title") + boxes({"16", "18", "20", "22", "24", "28", "37"})},
        // Box 13 is the first of the four interest amounts the slip adds up into its box 13.
        {SLIP_T5,
         one(Conv::MemberText, "payerName", "box_name") + boxes({"10", "11", "12"})
             + one(Conv::BoxAmount, "13", "box_9909") + boxes({"14", "15", "16", "17", "18"})
             + boxes({"24", "25", "26", "34"})},
        {SLIP_T3,
         one(Conv::MemberText, "trustName", "box_name")
             + boxes({"21", "23", "25", "26", "30", "32", "34", "39", "49", "50", "51", "52", "53", "54", "55", "56",
                      "57", "58", "59"})},
        {SLIP_T5007, one(Conv::MemberText, "payerName", "box_title") + boxMembers({"10", "11"})},
        {SLIP_RC62, boxes({"10", "12"})},
        {SLIP_RC210, boxes({"10", "11"})},
        {SLIP_MBSHELTERASSIST,
         one(Conv::MemberText, "payerName", "box_payer")
             + one(Conv::MemberAmount, "shelterBenefitAmount", "box_benefit")},
        {SLIP_PRPP,
         one(Conv::MemberText, "contractNumber", "box_ContractNumber")
             + one(Conv::MemberText, "reportType", "box_ReportType")
             + one(Conv::MemberAmount, "employeeCurrentYearAmount", "box_EmployeeAmtCurYear")
             + one(Conv::MemberAmount, "employeePriorYearAmount", "box_EmployeeAmtPriorYear")
             + one(Conv::MemberAmount, "employerAmount", "box_EmployerAmt")
             + one(Conv::MemberAmount, "employeeCurrentYearExemptAmount", "box_EmployeeAmtExemptIncCurYear")
             + one(Conv::MemberAmount, "employeePriorYearExemptAmount", "box_EmployeeAmtExemptIncPriorYear")},
        {SLIP_T1204, boxMembers({"82", "84"})},
        // The slip's amounts are already the partner's share (box 005 is that
        // share): the return claims all of them.
        {13, one(Conv::MemberText, "payerName", "box_name") + one(Conv::FixedAmount, "100", "box_percent")},
        {SLIP_T2202,
         one(Conv::BoxText, "10", "box_name") + one(Conv::BoxText, "11", "box_11")
             + one(Conv::BoxText, "12", "box_12") + one(Conv::BoxText, "13", "box_course")
             + one(Conv::BoxText, "14", "box_14") + one(Conv::BoxText, "15", "box_15"),
         true},
        // Named like the other slips with numbered boxes, so that a downloaded
        // T4FHSA does not arrive empty.
        {SLIP_T4FHSA,
         one(Conv::MemberText, "payerName", "box_name")
             + boxes({"18", "20", "22", "24", "26", "28", "30", "32", "34", "36", "38"})},
    };
}

const std::vector<CopyTable>& tables()
{
    static const std::vector<CopyTable> all = makeTables();
    return all;
}

const CopyTable* tableOf(int slipType)
{
    for (const CopyTable& t : tables())
        if (t.slipType == slipType)
            return &t;
    return nullptr;
}

// The fields of each tuition session, numbered 1 to 4.
const char* const kSessionTextFields[] = {"box_From_", "box_To_"};
const char* const kSessionAmountFields[] = {"box_MonthPT_", "box_MonthFT_", "box_Fee_"};

void copyRow(const TaxSlip& r, const CopyRow& row, CTaxData_Form* slip)
{
    switch (row.conv) {
    case Conv::BoxAmount:
        FieldWrites::amount(slip, row.field, r.boxAmount(row.source));
        break;
    case Conv::MemberAmount:
        FieldWrites::amount(slip, row.field, myStringToDouble(r.member(row.source)));
        break;
    case Conv::BoxText:
        FieldWrites::text(slip, row.field, r.boxText(row.source));
        break;
    case Conv::MemberText:
        FieldWrites::text(slip, row.field, r.member(row.source));
        break;
    case Conv::Province:
        FieldWrites::integer(slip, row.field, int(getProvince(r.member(row.source).trimmed())));
        break;
    case Conv::Indicator:
        FieldWrites::integer(slip, row.field, myStringToDouble(r.member(row.source)) > 0.9 ? 1 : 0);
        break;
    case Conv::ConditionalAmount: {
        const double amount = r.boxAmount(row.source);
        if (amount >= 0.009) {
            FieldWrites::amount(slip, row.field, amount);
            FieldWrites::integer(slip, row.flagField, 1);
        }
        break;
    }
    case Conv::FixedAmount:
        FieldWrites::amount(slip, row.field, myStringToDouble(row.source));
        break;
    }
}

void copySessions(const TaxSlip& r, CTaxData_Form* slip)
{
    const auto& sessions = r.sessions();
    for (int k = 0; k < sessions.size() && k < TaxSlip::kMaxSessions; ++k) {
        const TuitionSession& s = sessions[k];
        const QString n = QString::number(k + 1);
        FieldWrites::text(slip, kSessionTextFields[0] + n, s.fromPeriod);
        FieldWrites::text(slip, kSessionTextFields[1] + n, s.toPeriod);
        FieldWrites::amount(slip, kSessionAmountFields[0] + n, myStringToDouble(s.partTimeMonths));
        FieldWrites::amount(slip, kSessionAmountFields[1] + n, myStringToDouble(s.fullTimeMonths));
        FieldWrites::amount(slip, kSessionAmountFields[2] + n, myStringToDouble(s.eligibleFees));
    }
}

} // namespace

namespace SlipCopy {

bool copiesType(int slipType)
{
    return tableOf(slipType) != nullptr;
}

int copyToSlipData(const TaxSlip& record, CTaxData_Form* slip)
{
    const CopyTable* table = tableOf(record.slipType());
    if (!table || !slip || slip->kind() != FROM_SLIP || slip->type() != record.slipType())
        return 0;
    for (const CopyRow& row : table->rows)
        copyRow(record, row, slip);
    if (table->tuitionSessions) {
        // The school's name comes as the issuer's when box 10 is not sent.
        if (record.boxText(QStringLiteral("10")).isEmpty() && !record.issuerName().trimmed().isEmpty())
            FieldWrites::text(slip, QStringLiteral("box_name"), record.issuerName().trimmed());
        copySessions(record, slip);
    }
    return 0;
}

QStringList targetFields(int slipType)
{
    QStringList names;
    const CopyTable* table = tableOf(slipType);
    if (!table)
        return names;
    for (const CopyRow& row : table->rows) {
        names << row.field;
        if (!row.flagField.isEmpty())
            names << row.flagField;
    }
    if (table->tuitionSessions)
        for (int k = 1; k <= TaxSlip::kMaxSessions; ++k) {
            for (const char* f : kSessionTextFields)
                names << QLatin1String(f) + QString::number(k);
            for (const char* f : kSessionAmountFields)
                names << QLatin1String(f) + QString::number(k);
        }
    return names;
}

} // namespace SlipCopy
