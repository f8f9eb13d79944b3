#include "TaxData_T1170.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "T1170PeriodPage.h"
#include <algorithm>

namespace {
const char* periodName(TaxData_T1170::Period p)
{
    return p == TaxData_T1170::Period1 ? "Period 1" : "Period 2";
}

const char* tableName(TaxData_T1170::Kind k)
{
    switch (k) {
    case TaxData_T1170::Shares: return "shares";
    case TaxData_T1170::Bonds: return "bonds and other properties";
    case TaxData_T1170::Land: return "ecologically sensitive land";
    }
    return "";
}
} // namespace

TaxData_T1170::TaxData_T1170() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T1170"));
    for (const Table& t : tables())
        addTable(t);
}

std::array<TaxData_T1170::Table, 6> TaxData_T1170::tables()
{
    return {{
        {Period1, Shares, "fld_68215_", m_p1Shares, &fld_68214, &fld_68215, &fld_68215_col8_total, 68214, 68215},
        {Period1, Bonds, "fld_68217_", m_p1Bonds, &fld_68216, &fld_68217, &fld_68217_col8_total, 68216, 68217},
        {Period1, Land, "fld_68219_", m_p1Land, &fld_68218, &fld_68219, &fld_68219_col8_total, 68218, 68219},
        {Period2, Shares, "fld_share_", m_p2Shares, &fld_68220, &fld_68230, &fld_share_col8_total, 68220, 68230},
        {Period2, Bonds, "fld_bond_", m_p2Bonds, &fld_68240, &fld_68250, &fld_bond_col8_total, 68240, 68250},
        {Period2, Land, "fld_land_", m_p2Land, &fld_68251, &fld_68252, &fld_land_col8_total, 68251, 68252},
    }};
}

void TaxData_T1170::addTable(const Table& t)
{
    // The bonds of period 2 name their maturity date and issuer without the table's prefix.
    const QByteArray idPrefix = t.period == Period2 && t.kind == Bonds ? "fld_" : t.prefix;
    for (int n = 0; n < kRows; ++n) {
        T1170Row& r = t.rows[n];
        const QByteArray suffix = "_" + QByteArray::number(n + 1);
        auto add = [&](CField& f, const QByteArray& prefix, const char* column) {
            addField(f, QByteArray(prefix + column + suffix).constData());
        };
        switch (t.kind) {
        case Shares:
            add(r.num, t.prefix, "num");
            add(r.name, t.prefix, "name");
            break;
        case Bonds:
            add(r.facevalue, t.prefix, "facevalue");
            add(r.maturitydate, idPrefix, "maturitydate");
            add(r.issuer, idPrefix, "issuer");
            break;
        case Land:
            add(r.addr, t.prefix, "addr");
            break;
        }
        add(r.year, t.prefix, "year");
        add(r.disposition, t.prefix, "disposition");
        add(r.costbase, t.prefix, "costbase");
        add(r.outlays, t.prefix, "outlays");
        add(r.gain, t.prefix, "gain");
        add(r.eligibleamt, t.prefix, "eligibleamt");
        add(r.col7, t.prefix, "col7");
        add(r.col8, t.prefix, "col8");
    }
    addField(*t.proceeds, QByteArray("fld_" + QByteArray::number(t.proceedsLine)).constData());
    addField(*t.col7, QByteArray("fld_" + QByteArray::number(t.col7Line)).constData());
    addField(*t.col8, QByteArray(t.prefix + QByteArray("col8_total")).constData());
}

void TaxData_T1170::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1170_Period1>("Period 1", this);
    tabs.add<TaxForm_T1170_Page1>("Period 2", this);
}

// ---- calculation ----------------------------------------------------------

namespace {
// One gift: its gain, and the part of a gain eligible for the 0% rate in the
// share of the eligible amount in the proceeds. A loss (or nil gain) is never
// zero-rated: it goes whole to column 8. The eligible amount counts at most
// the proceeds, so that no capital loss is made up from an excess gift.
void calculateRow(T1170Row& r)
{
    r.gain = r.disposition - r.costbase - r.outlays.value();
    if (IsZeroAmount(r.disposition)) {
        r.col7 = 0.0;
        r.col8 = 0.0;
        return;
    }
    if (!IsPositiveAmount(r.gain)) {
        r.col7 = 0.0;
        r.col8 = r.gain.value();
        return;
    }
    const double proceeds = r.disposition.value();
    const double eligible = proceeds > 0.0 ? std::clamp(r.eligibleamt.value(), 0.0, proceeds) : 0.0;
    r.col7 = proceeds > 0.0 ? r.gain * eligible / proceeds : 0.0;
    r.col8 = r.gain - r.col7.value();
}
} // namespace

double TaxData_T1170::calculateTable(const Table& t)
{
    double proceeds = 0.0, col7 = 0.0, col8 = 0.0;
    for (int n = 0; n < kRows; ++n) {
        T1170Row& r = t.rows[n];
        calculateRow(r);
        proceeds += r.disposition;
        col7 += r.col7;
        col8 += r.col8;
    }
    *t.proceeds = proceeds;
    *t.col7 = col7;
    *t.col8 = col8;
    return t.col8->value();
}

void TaxData_T1170::calculatePeriod1()
{
    m_period1Col8Sum = 0.0;
    for (const Table& t : tables())
        if (t.period == Period1)
            m_period1Col8Sum += calculateTable(t);
}

void TaxData_T1170::calculatePage1()
{
    m_period2Col8Sum = 0.0;
    for (const Table& t : tables())
        if (t.period == Period2)
            m_period2Col8Sum += calculateTable(t);
}

int TaxData_T1170::Calculate01()
{
    calculatePeriod1();
    calculatePage1();
    return 0;
}

double TaxData_T1170::feedT691Line24() const
{
    // Land is not a publicly listed security: T691 line 24 leaves it out.
    return fld_68215 + fld_68217 + fld_68230 + fld_68250.value();
}

// ---- checks and filing ----------------------------------------------------

long TaxData_T1170::validatePeriod(Period period, std::list<CString>& messages)
{
    long count = 0;
    for (const Table& t : tables()) {
        if (t.period != period)
            continue;
        // A table's proceeds and its gain eligible for the 0% rate go
        // together; a loss has no column-7 amount, so a table whose gifts
        // carry an eligible amount counts as having one.
        bool eligibleEntered = IsNonZeroAmount(*t.col7);
        for (int n = 0; n < kRows; ++n)
            eligibleEntered = eligibleEntered || IsPositiveAmount(t.rows[n].eligibleamt);
        if (IsNonZeroAmount(*t.proceeds) != eligibleEntered) {
            messages.push_back(QStringLiteral("Field %1 must co-exist with field %2.")
                                   .arg(t.proceedsLine)
                                   .arg(t.col7Line));
            ++count;
        }
    }
    for (const Table& t : tables()) {
        if (t.period != period)
            continue;
        for (int n = 0; n < kRows; ++n) {
            const T1170Row& r = t.rows[n];
            const QString where = QStringLiteral("Form T1170, %1, row %2 of the %3 table: ")
                                      .arg(QLatin1String(periodName(period)))
                                      .arg(n + 1)
                                      .arg(QLatin1String(tableName(t.kind)));
            if (r.disposition <= -kMoneyMargin) {
                messages.push_back(where + QStringLiteral("the proceeds of disposition cannot be negative."));
                ++count;
            }
            if (r.eligibleamt <= -kMoneyMargin) {
                messages.push_back(where + QStringLiteral("the eligible amount of the gift cannot be negative."));
                ++count;
            }
        }
    }
    return count;
}

long TaxData_T1170::ValidatePrd1(unsigned char, std::list<CString>& messages)
{
    return validatePeriod(Period1, messages);
}

long TaxData_T1170::ValidatePrd2(unsigned char, std::list<CString>& messages)
{
    return validatePeriod(Period2, messages);
}

int TaxData_T1170::Validate(unsigned char flags, std::list<CString>& messages)
{
    return int(ValidatePrd1(flags, messages) + ValidatePrd2(flags, messages));
}

void TaxData_T1170::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    for (const Table& t : tables()) {
        w.D(t.proceedsLine, *t.proceeds);
        w.D(t.col7Line, *t.col7);
    }
}
