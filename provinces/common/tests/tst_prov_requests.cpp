// The transfers and carry-backs the provincial forms allow only up to a room:
// what the preparer typed is kept, and the amount allowed follows the room as
// it falls and rises again (a corrected income). Worked by hand: a tuition of
// 5,000 leaves 5,000 less what the income claims to transfer; an equity credit
// of 10,000 leaves 10,000 less the tax it reduces to carry back.
#include "CTaxData_T1231.h"
#include "CTaxData_T1272.h"
#include "FileVersions.h"
#include "MyDataStream.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_T1258New.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_T1279.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1297.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Tax.h"
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A form, the boxes that set its room (the amount and what limits it), the
// requests typed, and its calculation.
struct RequestForm
{
    const char* name;
    std::function<CTaxData_Form*()> make;
    const char* amount;   // the tuition or the credit: 5,000 or 10,000
    const char* limit;    // the income or the tax that uses the amount up
    std::vector<const char*> claims;
    std::function<void(CTaxData_Form&)> calculate;
    unsigned since = kTypedRequestVersion;  // the first file version holding the requests
};

template <class F> std::function<CTaxData_Form*()> maker() { return [] { return new F; }; }
template <class F> std::function<void(CTaxData_Form&)> calc01()
{
    return [](CTaxData_Form& f) { static_cast<F&>(f).Calculate01(); };
}

const std::vector<RequestForm>& forms()
{
    static const std::vector<RequestForm> table = {
        {"BC Schedule 11", maker<TaxData_BC_Sch11>(), "fld_59140", "fld_7", {"fld_59200"}, calc01<TaxData_BC_Sch11>()},
        {"MB Schedule 11", maker<TaxData_MB_Sch11>(), "fld_2", "fld_7", {"fld_20"}, calc01<TaxData_MB_Sch11>()},
        {"NB Schedule 11", maker<TaxData_NB_Sch11>(), "fld_59140", "fld_AdjTaxInc", {"fld_59200"},
         calc01<TaxData_NB_Sch11>()},
        {"NL Schedule 11", maker<TaxData_NL_Sch11>(), "fld_2", "fld_7", {"fld_20"}, calc01<TaxData_NL_Sch11>()},
        {"NS Schedule 11", maker<TaxData_NS_Sch11>(), "fld_2", "fld_7", {"fld_20"}, calc01<TaxData_NS_Sch11>()},
        {"NT Schedule 11", maker<TaxData_NT_Sch11>(), "fld_2", "fld_7", {"fld_20"}, calc01<TaxData_NT_Sch11>()},
        {"NU Schedule 11", maker<TaxData_NU_Sch11>(), "fld_2", "fld_7", {"fld_20"}, calc01<TaxData_NU_Sch11>()},
        {"PE Schedule 11", maker<TaxData_PE_Sch11>(), "fld_2", "fld_7", {"fld_20"}, calc01<TaxData_PE_Sch11>()},
        {"YT Schedule 11", maker<TaxData_YT_Sch11>(), "fld_sch11_line2", "fld_TaxInc", {"fld_transfer"},
         calc01<TaxData_YT_Sch11>()},
        {"T1272", maker<CTaxData_T1272>(), "fld_6177", "fld_line57_NLtax", {"fld_6178", "fld_6179", "fld_6180"},
         calc01<CTaxData_T1272>()},
        {"T1297", maker<TaxData_T1297>(), "fld_61740", "fld_line57_NLtax", {"fld_6183", "fld_6184", "fld_6185"},
         calc01<TaxData_T1297>()},
        {"T1285", maker<TaxData_T1285New>(), "fld_6220", "fld_line76_fromNS428", {"fld_6225", "fld_6226", "fld_6227"},
         calc01<TaxData_T1285New>()},
        // The BC mining flow-through credit carried in (line 5) against the tax of line 7.
        {"T1231", maker<CTaxData_T1231>(), "fld_5", "fld_7", {"fld_68820", "fld_68830", "fld_68840"},
         calc01<CTaxData_T1231>(), kT1231RequestVersion},
        {"T1258", maker<TaxData_T1258New>(), "fld_6169", "fld_5", {"fld_6170", "fld_6171", "fld_6172"},
         [](CTaxData_Form& f) { static_cast<TaxData_T1258New&>(f).Calculate(); }},
        // The SK mineral exploration credit carried in, against the tax of SK428 line 77.
        {"T1279", maker<TaxData_T1279>(), "fld_unused_credit", "fld_TaxFromSK428", {"fld_63601", "fld_63602", "fld_63603"},
         calc01<TaxData_T1279>(), kCarryBackAndAdvanceRequestVersion},
        // The business investment tax credit of lines 63 to 73, against the tax of line 59.
        {"YT428", [] {
             auto* f = new TaxData_YT_Tax;
             f->setMainTaxProvince(PROV_YT);
             return static_cast<CTaxData_Form*>(f);
         },
         "fld_63810", "fld_after_AMT", {"fld_63811", "fld_63812", "fld_63813"},
         [](CTaxData_Form& f) { static_cast<TaxData_YT_Tax&>(f).CalculateBeforeF63860(); }},
    };
    return table;
}

CFloatField& amount(CTaxData_Form& form, const QString& name)
{
    auto* f = dynamic_cast<CFloatField*>(form.findField(name));
    if (!f)
        qFatal("no amount %s", qPrintable(name));
    return *f;
}

bool isSchedule11(const RequestForm& r) { return r.claims.size() == 1; }

// A typed amount the form allows only up to a fixed figure of the year.
struct CappedForm
{
    const char* name;
    std::function<CTaxData_Form*()> make;
    const char* claim;
    double cap;
    std::function<void(CTaxData_Form&)> calculate;
    unsigned since;
};

const std::vector<CappedForm>& cappedForms()
{
    static const std::vector<CappedForm> table = {
        // MB479 line 21, the education property tax credit advance, at most 350.
        {"MB479 line 21",
         [] {
             auto* f = new TaxData_MB_Credit;
             f->setMainTaxProvince(PROV_MB);
             f->fld_bClaimEduCredit = 1;
             return static_cast<CTaxData_Form*>(f);
         },
         "fld_61140", 350.0, [](CTaxData_Form& f) { static_cast<TaxData_MB_Credit&>(f).CalculateBeforeOdourCredit(); },
         kCarryBackAndAdvanceRequestVersion},
    };
    return table;
}

// A file of the version before `since` holds the claims only: it opens with
// each request equal to its claim, and saves back with the request.
void checkOlderFileOpensWithTheClaims(const std::function<CTaxData_Form*()>& make,
                                      const std::vector<const char*>& claims, unsigned since)
{
    std::unique_ptr<CTaxData_Form> old(make());
    for (size_t i = 0; i < claims.size(); ++i)
        amount(*old, claims[i]) = 700.0 + double(i);
    const unsigned before = since - 1;
    QByteArray bytes;
    {
        MyDataStream out(&bytes);
        old->Serialize(before, gSerializeKey, out);
        QVERIFY(out.ok());
    }
    std::unique_ptr<CTaxData_Form> opened(make());
    MyDataStream in(bytes);
    opened->Serialize(before, gSerializeKey, in);
    QVERIFY(in.ok());
    QCOMPARE(in.bytesLeft(), qint64(0));
    for (size_t i = 0; i < claims.size(); ++i) {
        const QString claim = QString::fromLatin1(claims[i]);
        QCOMPARE(amount(*opened, claim).value(), 700.0 + double(i));
        QCOMPARE(amount(*opened, claim + QStringLiteral("_request")).value(), 700.0 + double(i));
    }

    QByteArray current;
    {
        MyDataStream out(&current);
        opened->Serialize(kCurrentFileVersion, gSerializeKey, out);
    }
    std::unique_ptr<CTaxData_Form> again(make());
    MyDataStream back(current);
    again->Serialize(kCurrentFileVersion, gSerializeKey, back);
    QVERIFY(back.ok());
    for (size_t i = 0; i < claims.size(); ++i)
        QCOMPARE(amount(*again, QString::fromLatin1(claims[i]) + QStringLiteral("_request")).value(),
                 700.0 + double(i));
}

} // namespace

class TestProvRequests : public QObject
{
    Q_OBJECT
private slots:
    void allowedFollowsTheRoom_data();
    void allowedFollowsTheRoom();
    void olderFileOpensWithTheClaimAsRequest_data() { allowedFollowsTheRoom_data(); }
    void olderFileOpensWithTheClaimAsRequest();
    void typedAboveTheCapIsKept_data();
    void typedAboveTheCapIsKept();
    void olderFileOpensWithTheCappedClaimAsRequest_data() { typedAboveTheCapIsKept_data(); }
    void olderFileOpensWithTheCappedClaimAsRequest();
};

void TestProvRequests::allowedFollowsTheRoom_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < forms().size(); ++i)
        QTest::newRow(forms()[i].name) << int(i);
}

// Schedule 11: 3,000 typed of a tuition of 5,000. An income limit of 4,000
// claims 4,000 and leaves 1,000 to transfer; none leaves 5,000; 6,000 leaves
// none. Equity credit of 10,000: 5,000 and 3,000 typed for the first two years
// back. A tax of 9,000 leaves 1,000; of 1,000, 9,000; of 10,000, none; of
// 4,000, 6,000 (5,000 to the first year, 1,000 to the second).
void TestProvRequests::allowedFollowsTheRoom()
{
    QFETCH(int, row);
    const RequestForm& r = forms()[size_t(row)];
    std::unique_ptr<CTaxData_Form> form(r.make());
    const bool sch11 = isSchedule11(r);
    amount(*form, r.amount) = sch11 ? 5000.0 : 10000.0;
    const std::vector<double> typed = sch11 ? std::vector<double>{3000.0} : std::vector<double>{5000.0, 3000.0, 0.0};
    for (size_t i = 0; i < r.claims.size(); ++i)
        amount(*form, QString::fromLatin1(r.claims[i]) + QStringLiteral("_request")) = typed[i];

    struct Step
    {
        double limit;
        std::vector<double> allowed;
    };
    const std::vector<Step> steps = sch11 ? std::vector<Step>{{4000.0, {1000.0}}, {0.0, {3000.0}}, {6000.0, {0.0}},
                                                              {0.0, {3000.0}}}
                                          : std::vector<Step>{{9000.0, {1000.0, 0.0, 0.0}},
                                                              {1000.0, {5000.0, 3000.0, 0.0}},
                                                              {10000.0, {0.0, 0.0, 0.0}},
                                                              {4000.0, {5000.0, 1000.0, 0.0}}};
    for (const Step& step : steps) {
        amount(*form, r.limit) = step.limit;
        r.calculate(*form);
        for (size_t i = 0; i < r.claims.size(); ++i) {
            const QString claim = QString::fromLatin1(r.claims[i]);
            QVERIFY2(qAbs(amount(*form, claim).value() - step.allowed[i]) < 0.005,
                     qPrintable(QStringLiteral("%1 at %2: %3").arg(claim).arg(step.limit).arg(amount(*form, claim).value())));
            QCOMPARE(amount(*form, claim + QStringLiteral("_request")).value(), typed[i]);
        }
    }
}

// A file written before the requests were kept holds the claims only: it opens
// with each request equal to its claim, and saves back with the request.
void TestProvRequests::olderFileOpensWithTheClaimAsRequest()
{
    QFETCH(int, row);
    const RequestForm& r = forms()[size_t(row)];
    checkOlderFileOpensWithTheClaims(r.make, r.claims, r.since);
}

void TestProvRequests::typedAboveTheCapIsKept_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < cappedForms().size(); ++i)
        QTest::newRow(cappedForms()[i].name) << int(i);
}

// MB479 line 21's cap of 350: 500 typed allows 350 and stays 500, on every
// calculation; 200 typed then allows 200; 500 again allows 350 again; an
// amount below 0 allows nothing.
void TestProvRequests::typedAboveTheCapIsKept()
{
    QFETCH(int, row);
    const CappedForm& r = cappedForms()[size_t(row)];
    std::unique_ptr<CTaxData_Form> form(r.make());
    const QString claim = QString::fromLatin1(r.claim);
    CFloatField& request = amount(*form, claim + QStringLiteral("_request"));
    const struct
    {
        double typed;
        double allowed;
    } steps[] = {{r.cap + 150.0, r.cap}, {r.cap - 150.0, r.cap - 150.0}, {r.cap + 150.0, r.cap}, {-20.0, 0.0}};
    for (const auto& step : steps) {
        request = step.typed;
        r.calculate(*form);
        QVERIFY2(qAbs(amount(*form, claim).value() - step.allowed) < 0.005,
                 qPrintable(QStringLiteral("%1 typed %2: %3").arg(claim).arg(step.typed).arg(amount(*form, claim).value())));
        r.calculate(*form);
        QVERIFY(qAbs(amount(*form, claim).value() - step.allowed) < 0.005);
        if (step.typed >= 0.0)
            QCOMPARE(request.value(), step.typed);
    }
}

void TestProvRequests::olderFileOpensWithTheCappedClaimAsRequest()
{
    QFETCH(int, row);
    const CappedForm& r = cappedForms()[size_t(row)];
    checkOlderFileOpensWithTheClaims(r.make, {r.claim}, r.since);
}

QTEST_GUILESS_MAIN(TestProvRequests)
#include "tst_prov_requests.moc"
