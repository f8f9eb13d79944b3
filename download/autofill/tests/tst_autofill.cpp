#include "AutoFillMark.h"
#include "AutoFillWizard.h"
#include "CalcFixture.h"
#include "DataAFR.h"
#include "DocTestSupport.h"
#include "FamilyCalculation.h"
#include "FieldWrites.h"
#include "ReplyXml.h"
#include "ReturnAutoFill.h"
#include "SlipCopy.h"
#include "TaxSlip.h"
#include "TddPersonData.h"
#include "TddReplyParser.h"
#include "WizardBase.h"
#include "schedules/TaxData_Sch3.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString kFixtureSin = QStringLiteral("123456789");
// SHA-256 of "123456789": the fixture's first taxpayer.
const char* const kFixtureId = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";

QByteArray fixtureReply()
{
    QFile f(QStringLiteral(DOWNLOAD_TEST_DATA "/tdd_reply.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture person's stored item (a T4, a T5 and a T2202), as the download stores it.
QByteArray fixtureItem()
{
    TddReply reply;
    QString error;
    if (!TddReplyParser::parseTaxData(fixtureReply(), {kFixtureSin}, 2024, &reply, &error) || reply.matched.empty())
        return QByteArray();
    return reply.matched.front().xml;
}

// A stored item of the fixture person holding the given Summary and Slips children.
QByteArray item(const QByteArray& slips, const QByteArray& summary = QByteArray())
{
    return "<ns2:EFileIndividualIncomeTaxDataItem xmlns:ns2=\"http://example.test/ccms\">"
           "<IndividualTaxpayerIdentifier>"
           + QByteArray(kFixtureId) + "</IndividualTaxpayerIdentifier><Summary>" + summary + "</Summary><Slips>"
           + slips + "</Slips></ns2:EFileIndividualIncomeTaxDataItem>";
}

std::unique_ptr<TaxSlip> record(const QByteArray& xml)
{
    QString error;
    const std::unique_ptr<XmlElement> root = ReplyXml::parse(xml, &error);
    return root ? TaxSlip::fromElement(*root) : nullptr;
}

double amount(const CTaxData_Form* f, const char* name) { return FieldWrites::amountOf(f, QString::fromLatin1(name)); }
int number(const CTaxData_Form* f, const char* name)
{
    auto* field = f ? dynamic_cast<CIntField*>(f->findField(QString::fromLatin1(name))) : nullptr;
    return field ? field->value() : -999;
}
QString text(const CTaxData_Form* f, const char* name)
{
    auto* field = f ? dynamic_cast<CStringField*>(f->findField(QString::fromLatin1(name))) : nullptr;
    return field ? QString(field->str()) : QStringLiteral("<none>");
}

std::unique_ptr<CFamilyTaxData> newReturn()
{
    NewReturnAnswers a = CalcTest::newReturnAnswers(false);
    a.sin = "123 456 789";
    return CalcTest::newFamily(a);
}

std::vector<CTaxData_Form*> slipsOf(const IndividualTaxData& person, int type)
{
    std::vector<CTaxData_Form*> out;
    for (STRUCT_SLIPDATA_ITEM_2004* s : person.slips)
        if (s->type == type)
            out.push_back(s->data);
    return out;
}

std::vector<CTaxData_Form*> formsOf(const IndividualTaxData& person, int type)
{
    std::vector<CTaxData_Form*> out;
    for (STRUCT_FORMDATA_ITEM_2004* f : person.forms)
        if (f->type == type)
            out.push_back(f->data);
    return out;
}

// "Select all tax data elements".
const DataAFR& everything()
{
    static DataAFR all;
    all.fld_iFillOption = 0;
    return all;
}

} // namespace

class TestAutoFill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { WizardBase::setTestRunner({}); }

    // Every field a copy table names is a field of that slip class: a
    // misspelt name would silently copy nothing.
    void copyTablesNameRealFields_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 17, 18, 21, 22, 23, 25, 26})
            QTest::addRow("type %d", type) << type;
    }
    void copyTablesNameRealFields()
    {
        QFETCH(int, type);
        QVERIFY(SlipCopy::copiesType(type));
        std::unique_ptr<CTaxData_Form> slip(NewSlipData(type));
        QVERIFY(slip);
        const QStringList names = SlipCopy::targetFields(type);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QVERIFY2(slip->findField(name), qPrintable(name));
    }

    // One box or value of a record into a slip whose fields start at
    // sentinels (box_24 77, box_14 99, CPP exempt ticked, T2202 third session
    // fee 55), so that "left as it was" shows.
    void copiesOneValue_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        const QByteArray t4 = "<T4Slip><Amount boxNumber=\"14\">100</Amount>";
        QTest::newRow("T4 without box 24 keeps box 24") << t4 + "</T4Slip>" << "box_24" << 77.0;
        QTest::newRow("T4 without box 24 keeps its flag") << t4 + "</T4Slip>" << "box_bOverwrite_box_24" << 0.0;
        QTest::newRow("T4 box 24 of 0.005 is absent")
            << t4 + "<Amount boxNumber=\"24\">0.005</Amount></T4Slip>" << "box_24" << 77.0;
        QTest::newRow("T4 box 24 of 0.01 is written")
            << t4 + "<Amount boxNumber=\"24\">0.01</Amount></T4Slip>" << "box_24" << 0.01;
        QTest::newRow("T4 box 24 of 0.01 sets its flag")
            << t4 + "<Amount boxNumber=\"24\">0.01</Amount></T4Slip>" << "box_bOverwrite_box_24" << 1.0;
        QTest::newRow("T4 CPP exempt code 1")
            << t4 + "<CPPQPPExemptCode boxNumber=\"28\">1</CPPQPPExemptCode></T4Slip>" << "box_cpp_exempted" << 1.0;
        QTest::newRow("T4 CPP exempt code 0.9 clears")
            << t4 + "<CPPQPPExemptCode boxNumber=\"28\">0.9</CPPQPPExemptCode></T4Slip>" << "box_cpp_exempted"
            << 0.0;
        QTest::newRow("T4 without box 14 writes 0") << QByteArray("<T4Slip/>") << "box_14" << 0.0;
        QTest::newRow("T4 province ON is 9")
            << t4 + "<Code boxNumber=\"10\">ON</Code></T4Slip>" << "box_prov" << double(PROV_ON);
        QTest::newRow("T5 box 13 to the first interest amount")
            << QByteArray("<T5Slip><Amount boxNumber=\"13\">250.00</Amount></T5Slip>") << "box_9909" << 250.0;
        QTest::newRow("T5 box 13 left to the slip")
            << QByteArray("<T5Slip><Amount boxNumber=\"13\">250.00</Amount></T5Slip>") << "box_13" << 0.0;
        QTest::newRow("T4A box 127")
            << QByteArray("<T4ASlip><Amount boxNumber=\"127\">100</Amount></T4ASlip>") << "box_127" << 100.0;
        QTest::newRow("T4E rate box 7 is a percentage")
            << QByteArray("<T4ESlip><Amount boxNumber=\"7\">30</Amount></T4ESlip>") << "box_7" << 30.0;
        QTest::newRow("T5007 box 10 member")
            << QByteArray("<T5007Slip><Amount boxNumber=\"10\">812.40</Amount></T5007Slip>") << "box_10" << 812.40;
        // Box 005 (the partner's share, 25 %) is not the claim: the amounts are already that share.
        const QByteArray t5013 = "<T5013Slip><PartnershipPayerName>Maple LP</PartnershipPayerName>"
                                 "<Amount boxNumber=\"005\">25</Amount><Amount boxNumber=\"128\">400</Amount></T5013Slip>";
        QTest::newRow("T5013 claims 100 %") << t5013 << "box_percent" << 100.0;
        QTest::newRow("T5013 boxes left to the preparer") << t5013 << "box_128" << 0.0;
        QTest::newRow("T4FHSA taxable withdrawal")
            << QByteArray("<T4FHSASlip><Amount boxNumber=\"22\">1500</Amount></T4FHSASlip>") << "box_22" << 1500.0;
        const QByteArray t2202 =
            "<T2202Slip><TuitionSessionPeriods>"
            "<TuitionSessionPeriod><FromPeriod>2401</FromPeriod><FullTimeMonthCount>4</FullTimeMonthCount>"
            "<TuitionSessionEligibleFeesAmount>2000</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod>"
            "<TuitionSessionPeriod><PartTimeMonthCount>3</PartTimeMonthCount>"
            "<TuitionSessionEligibleFeesAmount>900.50</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod>"
            "</TuitionSessionPeriods></T2202Slip>";
        QTest::newRow("T2202 first session months") << t2202 << "box_MonthFT_1" << 4.0;
        QTest::newRow("T2202 second session fee") << t2202 << "box_Fee_2" << 900.50;
        QTest::newRow("T2202 third session left") << t2202 << "box_Fee_3" << 55.0;
    }
    void copiesOneValue()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, field);
        QFETCH(double, expected);
        const std::unique_ptr<TaxSlip> r = record(xml);
        QVERIFY(r);
        std::unique_ptr<CTaxData_Form> slip(NewSlipData(r->slipType()));
        QVERIFY(slip);
        FieldWrites::amount(slip.get(), "box_24", 77);
        FieldWrites::amount(slip.get(), "box_14", 99);
        FieldWrites::integer(slip.get(), "box_cpp_exempted", 1);
        FieldWrites::amount(slip.get(), "box_Fee_3", 55);
        QCOMPARE(SlipCopy::copyToSlipData(*r, slip.get()), 0);
        const CField* f = slip->findField(field);
        QVERIFY(f);
        const double actual = dynamic_cast<const CFloatField*>(f) ? amount(slip.get(), qPrintable(field))
                                                                   : double(number(slip.get(), qPrintable(field)));
        QCOMPARE(actual, expected);
    }

    // Texts: names, T2202 boxes and periods; the school's name comes from the
    // issuer when box 10 is missing; a slip of another class is not touched.
    void copiesTextsAndOnlyIntoItsOwnClass()
    {
        const std::unique_ptr<TaxSlip> t2202 = record(
            "<T2202Slip><IssuerName>Lakeshore College</IssuerName><Text boxNumber=\"13\"> Nursing </Text>"
            "<TuitionSessionPeriods><TuitionSessionPeriod><FromPeriod>2024-01</FromPeriod><ToPeriod>2024-04</ToPeriod>"
            "</TuitionSessionPeriod></TuitionSessionPeriods></T2202Slip>");
        std::unique_ptr<CTaxData_Form> slip(NewSlipData(SLIP_T2202));
        SlipCopy::copyToSlipData(*t2202, slip.get());
        QCOMPARE(text(slip.get(), "box_name"), QString("Lakeshore College"));
        QCOMPARE(text(slip.get(), "box_course"), QString("Nursing"));
        QCOMPARE(text(slip.get(), "box_From_1"), QString("2024-01"));
        QCOMPARE(text(slip.get(), "box_To_1"), QString("2024-04"));
        QCOMPARE(text(slip.get(), "box_From_2"), QString());

        const std::unique_ptr<TaxSlip> t4b =
            record("<T4Slip><EmployerName>Caf\xc3\xa9 &amp; Co</EmployerName><Amount boxNumber=\"14\">5</Amount></T4Slip>");
        std::unique_ptr<CTaxData_Form> t4Slip(NewSlipData(SLIP_T4));
        SlipCopy::copyToSlipData(*t4b, t4Slip.get());
        QCOMPARE(text(t4Slip.get(), "box_name"), QString::fromUtf8("Caf\xc3\xa9 & Co"));

        std::unique_ptr<CTaxData_Form> t5(NewSlipData(SLIP_T5));
        QMap<QString, QString> before, after;
        t5->writeToStringMap(before);
        SlipCopy::copyToSlipData(*t4b, t5.get());
        SlipCopy::copyToSlipData(*t4b, nullptr);
        t5->writeToStringMap(after);
        QCOMPARE(after, before);
        QVERIFY(SlipCopy::copiesType(13));
        QVERIFY(!SlipCopy::copiesType(19));
        QVERIFY(!SlipCopy::copiesType(20));
    }

    void optionPredicates_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("allTicked");
        QTest::addColumn<int>("slipType");
        QTest::addColumn<bool>("applied");
        QTest::newRow("all: T4") << 0 << false << 1 << true;
        QTest::newRow("all: T5013 too") << 0 << false << 13 << true;
        QTest::newRow("all: RRSP receipt too") << 0 << false << 20 << true;
        QTest::newRow("only, none ticked: T4") << 1 << false << 1 << false;
        QTest::newRow("only, all ticked: T4") << 1 << true << 1 << true;
        QTest::newRow("only, all ticked: T5008") << 1 << true << 19 << true;
        QTest::newRow("only, all ticked: T5013 never") << 1 << true << 13 << false;
        QTest::newRow("only, all ticked: RRSP receipt never") << 1 << true << 20 << false;
        QTest::newRow("no choice yet behaves as only") << -1 << false << 8 << false;
        QTest::newRow("no choice yet, ticked") << -1 << true << 8 << true;
    }
    void optionPredicates()
    {
        QFETCH(int, option);
        QFETCH(bool, allTicked);
        QFETCH(int, slipType);
        QFETCH(bool, applied);
        DataAFR o;
        QCOMPARE(o.fld_iFillOption.value(), -1);
        o.fld_iFillOption = option;
        if (allTicked)
            for (CField* f : o.registry().fields())
                if (auto* b = dynamic_cast<CBoolField*>(f))
                    *b = true;
        QCOMPARE(o.allowApplySlip(slipType), applied);
        const bool others = option == 0 || allTicked;
        QCOMPARE(o.allowInstalment(), others);
        QCOMPARE(o.allowTuition(), others);
        QCOMPARE(o.allowRRSPContribution(), others);
        QCOMPARE(o.allowRRSPLimit(), others);
        QCOMPARE(o.allowHBPLLP(), others);
    }

    // The fixture person (T4, T5, T2202, instalments, tuition carried
    // forward, RRSP limit, HBP repayment) auto-fills a new return; the figures
    // are the fixture's own.
    void fixtureFillsNewReturn()
    {
        auto family = newReturn();
        const QByteArray stored = fixtureItem();
        QVERIFY(!stored.isEmpty());
        IndividualTaxData& p = *family->primary();
        QVERIFY(p.GetWizData(TAXWIZARD_LASTYEAR, false));
        QString error;
        QVERIFY2(ReturnAutoFill::applyStored(*family, stored, 2024, everything(), &error), qPrintable(error));

        QCOMPARE(slipsOf(p, SLIP_T4).size(), size_t(1));
        const CTaxData_Form* t4 = slipsOf(p, SLIP_T4).front();
        QVERIFY(AutoFillMark::isSet(t4));
        QCOMPARE(text(t4, "box_name"), QString("Northern Widgets & Sons"));
        QCOMPARE(number(t4, "box_prov"), int(PROV_ON));
        QCOMPARE(amount(t4, "box_14"), 52500.00); // the later of the two box 14 elements
        QCOMPARE(amount(t4, "box_16"), 3754.45);
        QCOMPARE(amount(t4, "box_16A"), 188.00);
        QCOMPARE(amount(t4, "box_18"), 1049.12);
        QCOMPARE(amount(t4, "box_22"), 7800.00);
        QCOMPARE(number(t4, "box_cpp_exempted"), 0);
        QCOMPARE(number(t4, "box_ei_exempted"), 0); // "X" is no number

        QCOMPARE(slipsOf(p, SLIP_T5).size(), size_t(1));
        const CTaxData_Form* t5 = slipsOf(p, SLIP_T5).front();
        QCOMPARE(text(t5, "box_name"), QString("Maple Bank"));
        QCOMPARE(amount(t5, "box_9909"), 412.37);
        QCOMPARE(amount(t5, "box_13"), 412.37); // the slip adds its interest amounts
        QCOMPARE(amount(t5, "box_24"), 100.00);
        QCOMPARE(amount(t5, "box_25"), 138.00);

        QCOMPARE(slipsOf(p, SLIP_T2202).size(), size_t(1));
        const CTaxData_Form* t2202 = slipsOf(p, SLIP_T2202).front();
        QCOMPARE(text(t2202, "box_name"), QString("Lakeshore College"));
        QCOMPARE(amount(t2202, "box_Fee_1"), 2700.00);
        QCOMPARE(amount(t2202, "box_MonthPT_2"), 4.0);

        // The return's lines from the slips: 10100 employment income = T4 box 14;
        // 12100 interest = T5 box 13.
        const TaxData_T1New* t1 = p.t1();
        QCOMPARE_MONEY(t1->fld_101.value(), 52500.00);
        QCOMPARE_MONEY(t1->fld_121.value(), 412.37);
        // 47600 instalments; the return marked as auto-filled today.
        QCOMPARE_MONEY(t1->fld_476.value(), 1200.00);
        QVERIFY(t1->fld_AFRFlag.isChecked());
        QCOMPARE(t1->fld_AFRDate.date(), QDate::currentDate());

        // Last year's amounts: tuition of 2023 (federal 4,200.50, provincial
        // 3,100.25), RRSP limit 18,500 and unused 250, HBP due in 2024: the
        // first 2024 entry, 1,000.
        const CTaxData_Form* sch11 = p.GetFormData(FORM_SCH11, 0, false);
        QCOMPARE(amount(sch11, "fld_Unused"), 4200.50);
        QCOMPARE(amount(sch11, "fld_CTC_limit"), 750.00);
        QCOMPARE(amount(t1, "fld_TuitionUnusedAmtFed_LYA"), 4200.50);
        QCOMPARE(amount(t1, "fld_TuitionUnusedAmtProv_LYA"), 3100.25);
        const CTaxData_Form* sch7 = p.GetFormData(FORM_SCH7, 0, false);
        QCOMPARE(amount(sch7, "fld_10"), 18500.00);
        QCOMPARE(amount(sch7, "fld_1"), 250.00);
        const CTaxData_Form* lastYear = p.GetWizData(TAXWIZARD_LASTYEAR, false);
        QCOMPARE(amount(lastYear, "fld_RRSP_limit"), 18500.00);
        QCOMPARE(amount(lastYear, "fld_TuitionUnusedAmtFed"), 4200.50);
        QCOMPARE(amount(t1, "fld_RRSP_HBPRepay_LYA"), 1000.00);
    }

    // A second auto-fill replaces the first one's slips, statements and share
    // rows; what the user entered stays.
    void secondAutoFillAddsNothingTwice_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("same session") << false;
        QTest::newRow("saved, closed and reopened") << true;
    }
    void secondAutoFillAddsNothingTwice()
    {
        QFETCH(bool, reopen);
        auto family = newReturn();
        CTaxData_Form* own = CalcTest::addSlip(*family->primary(), SLIP_T4);
        FieldWrites::amount(own, "box_14", 1000);
        auto* sch3 = dynamic_cast<TaxData_Sch3*>(family->primary()->GetFormData(FORM_SCH3, 0, true));
        QVERIFY(sch3);
        QVERIFY(sch3->AllocateMoreEquityEntries(3));
        sch3->moreEquityEntry(2)->fld_name = QStringLiteral("Own shares");
        const QByteArray stored = item(
            "<T4Slip><Amount boxNumber=\"14\">20000</Amount></T4Slip>"
            "<T5008Slip><Amount boxNumber=\"16\">10</Amount><Text boxNumber=\"17\">ACME</Text>"
            "<Amount boxNumber=\"20\">500</Amount><Amount boxNumber=\"21\">800</Amount></T5008Slip>"
            "<T5008Slip><Amount boxNumber=\"21\">90</Amount></T5008Slip>"
            "<T1204Slip><PayerName>Dept</PayerName><Amount boxNumber=\"82\">3000</Amount>"
            "<Amount boxNumber=\"84\">450.50</Amount></T1204Slip>");
        QString error;
        for (int run = 1; run <= 2; ++run) {
            if (reopen && run == 2) {
                // A copy of the return keeps the marks, as the file does.
                CFamilyTaxData copy;
                copy = *family;
                QVERIFY(AutoFillMark::isSet(slipsOf(*copy.primary(), SLIP_T4).back()));
                QVERIFY(!AutoFillMark::isSet(slipsOf(*copy.primary(), SLIP_T4).front()));
                // The return written to its file and read back, as after closing it.
                int result = -99;
                family = DocTest::readBytes(DocTest::writeBytes(*family), result);
                QCOMPARE(result, 0);
                own = slipsOf(*family->primary(), SLIP_T4).front();
                QCOMPARE(formsOf(*family->primary(), FORM_T2125).size(), size_t(1));
                QVERIFY(AutoFillMark::isSet(formsOf(*family->primary(), FORM_T2125).front()));
                QVERIFY(AutoFillMark::isSet(slipsOf(*family->primary(), SLIP_T4).back()));
                sch3 = dynamic_cast<TaxData_Sch3*>(family->primary()->GetFormData(FORM_SCH3, 0, false));
                QVERIFY(sch3);
            }
            IndividualTaxData& p = *family->primary();
            QVERIFY2(ReturnAutoFill::applyStored(*family, stored, 2024, everything(), &error), qPrintable(error));
            QCOMPARE(slipsOf(p, SLIP_T4).size(), size_t(2));
            QCOMPARE(slipsOf(p, SLIP_T4).front(), own);
            QVERIFY(!AutoFillMark::isSet(own));
            QCOMPARE(amount(slipsOf(p, SLIP_T4).back(), "box_14"), 20000.0);
            QCOMPARE(slipsOf(p, SLIP_T1204).size(), size_t(1));
            // The T1204's contract payments open a business statement: 3,000 + 450.50.
            QCOMPARE(formsOf(p, FORM_T2125).size(), size_t(1));
            CTaxData_Form* t2125 = formsOf(p, FORM_T2125).front();
            QCOMPARE(text(t2125, "fld_businessname"), QString("Government Service Contract"));
            QCOMPARE(amount(t2125, "fld_ws_busi_sales.fld_ws_a"), 3450.50);
            // Three own rows, then the two dispositions.
            QCOMPARE(sch3->moreEquityEntryCount(), 5);
            QCOMPARE(sch3->moreEquityEntry(2)->fld_name.str(), QString("Own shares"));
            QCOMPARE(sch3->moreEquityEntry(3)->fld_name.str(), QString("ACME"));
            QCOMPARE(sch3->moreEquityEntry(3)->fld_num.value(), 10.0);
            QCOMPARE(sch3->moreEquityEntry(3)->fld_costbase.value(), 500.0);
            QCOMPARE(sch3->moreEquityEntry(3)->fld_disposition.value(), 800.0);
            QCOMPARE(sch3->moreEquityEntry(4)->fld_name.str(), QString());
            QCOMPARE(sch3->moreEquityEntry(4)->fld_disposition.value(), 90.0);
            QCOMPARE(sch3->fld_moreentry_num.value(), 5);
        }
    }

    // A later download without slips or amounts still takes back the earlier
    // auto-fill's slips, and sets the chosen amounts to what it says: none.
    void laterDownloadWithoutDataClearsTheEarlierOne()
    {
        auto family = newReturn();
        IndividualTaxData& p = *family->primary();
        QString error;
        QVERIFY2(ReturnAutoFill::applyStored(*family, fixtureItem(), 2024, everything(), &error), qPrintable(error));
        QCOMPARE(p.slips.size(), size_t(3));
        QVERIFY2(ReturnAutoFill::applyStored(*family, item(QByteArray()), 2024, everything(), &error),
                 qPrintable(error));
        QCOMPARE(p.slips.size(), size_t(0));
        QCOMPARE(p.t1()->fld_476.value(), 0.0);
        QCOMPARE(amount(p.GetFormData(FORM_SCH11, 0, false), "fld_Unused"), 0.0);
        QCOMPARE(amount(p.t1(), "fld_TuitionUnusedAmtProv_LYA"), 0.0);
        // Nothing to say about the RRSP limit: Schedule 7 keeps the earlier one.
        QCOMPARE(amount(p.GetFormData(FORM_SCH7, 0, false), "fld_10"), 18500.00);
        QVERIFY(p.t1()->fld_AFRFlag.isChecked());
    }

    // RRSP receipts are summed into Schedule 7's worksheet by whose they are;
    // they and T5008 dispositions never become slips.
    void rrspReceiptsGoToSchedule7()
    {
        auto family = newReturn();
        IndividualTaxData& p = *family->primary();
        auto receipt = [](const char* spouse, const char* prior, const char* current) {
            return QByteArray("<RRSPContributionReceiptSlip>") + spouse + "<PriorYearRRSPContributionAmount>" + prior
                   + "</PriorYearRRSPContributionAmount><CurrentYearRRSPContributionAmount>" + current
                   + "</CurrentYearRRSPContributionAmount></RRSPContributionReceiptSlip>";
        };
        const QByteArray stored =
            item(receipt("", "100", "200") + receipt("<RRSPSpouseContributionIndicator>0</RRSPSpouseContributionIndicator>", "1", "2")
                 + receipt("<RRSPSpouseContributionIndicator>1</RRSPSpouseContributionIndicator>", "1000", "2500.75"));
        QString error;
        QVERIFY2(ReturnAutoFill::applyStored(*family, stored, 2024, everything(), &error), qPrintable(error));
        const CTaxData_Form* sch7 = p.GetFormData(FORM_SCH7, 0, false);
        QVERIFY(sch7);
        QCOMPARE(amount(sch7, "fld_ws_2"), 101.0);
        QCOMPARE(amount(sch7, "fld_ws_3"), 202.0);
        QCOMPARE(amount(sch7, "fld_ws_spouse_2"), 1000.0);
        QCOMPARE(amount(sch7, "fld_ws_spouse_3"), 2500.75);
        QCOMPARE(p.slips.size(), size_t(0));
    }

    // "Only the following" with T4 alone: the T5 stays out, the instalments
    // are not written, and the return is still marked as auto-filled.
    void onlyTheChosenDataIsApplied()
    {
        auto family = newReturn();
        IndividualTaxData& p = *family->primary();
        DataAFR options;
        options.fld_iFillOption = 1;
        options.fld_bT4 = true;
        QString error;
        QVERIFY2(ReturnAutoFill::applyStored(*family, fixtureItem(), 2024, options, &error), qPrintable(error));
        QCOMPARE(slipsOf(p, SLIP_T4).size(), size_t(1));
        QCOMPARE(slipsOf(p, SLIP_T5).size(), size_t(0));
        QCOMPARE(slipsOf(p, SLIP_T2202).size(), size_t(0));
        QCOMPARE(p.t1()->fld_476.value(), 0.0);
        QVERIFY(!p.GetFormData(FORM_SCH7, 0, false));
        QVERIFY(p.t1()->fld_AFRFlag.isChecked());
    }

    // Stored data that cannot be read, or that is another taxpayer's, changes
    // nothing in the return and says why, showing at most the masked S.I.N.
    void unreadableOrForeignDataChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("stored");
        const QByteArray good = fixtureItem();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("HTTP/1.1 500 oops");
        QTest::newRow("cut off") << good.left(good.size() / 2);
        QTest::newRow("entity") << QByteArray("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>") + good;
        QTest::newRow("no taxpayer")
            << QByteArray("<EFileIndividualIncomeTaxDataItem><Slips><T4Slip/></Slips></EFileIndividualIncomeTaxDataItem>");
        QTest::newRow("another element") << QByteArray("<Fault><IndividualTaxpayerIdentifier>") + kFixtureId
                                                + "</IndividualTaxpayerIdentifier></Fault>";
        QByteArray other = good;
        other.replace(kFixtureId, "1a4e63fbc8540ee9262bf417b94652d50fca5b6233177b3773daedcaf0c3ede2");
        QTest::newRow("another taxpayer") << other;
    }
    void unreadableOrForeignDataChangesNothing()
    {
        QFETCH(QByteArray, stored);
        auto family = newReturn();
        QVERIFY(calculateFamily(*family));
        CFamilyTaxData before;
        before = *family;
        QString error;
        QVERIFY(!ReturnAutoFill::applyStored(*family, stored, 2024, everything(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!error.contains(kFixtureSin));
        QVERIFY(*family == before);
        QVERIFY(!family->primary()->t1()->fld_AFRFlag.isChecked());
        QCOMPARE(family->primary()->slips.size(), size_t(0));
    }

    // In a couple's return only the person on view is filled.
    void fillsOnlyThePersonOnView()
    {
        NewReturnAnswers a = CalcTest::newReturnAnswers(true);
        a.spouseSin = "123 456 789";
        auto family = CalcTest::newFamily(a);
        family->setCurIndv(CFamilyTaxData::kSpouse);
        QString error;
        QVERIFY2(ReturnAutoFill::applyStored(*family, fixtureItem(), 2024, everything(), &error), qPrintable(error));
        QCOMPARE(slipsOf(*family->spouse(), SLIP_T4).size(), size_t(1));
        QCOMPARE(family->primary()->slips.size(), size_t(0));
        QVERIFY(!family->primary()->t1()->fld_AFRFlag.isChecked());
    }

    // The options page opens on "Select all" with every box off; finishing
    // there applies everything. Without a matching return the wizard only shows.
    void wizardOffersTheChoices()
    {
        QStringList pages;
        bool radioAllOn = false;
        int ticked = -1;
        WizardBase::setTestRunner([&](WizardBase& w) {
            for (int id : w.pageIds())
                pages << QString::fromLatin1(typeid(*w.page(id)).name());
            w.show();
            while (w.nextId() != -1)
                w.next();
            auto* all = w.currentPage()->findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_0"));
            radioAllOn = all && all->isChecked();
            ticked = 0;
            for (QCheckBox* box : w.currentPage()->findChildren<QCheckBox*>())
                ticked += box->isChecked() ? 1 : 0;
            if (!w.validateCurrentPage())
                return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        DataAFR options;
        QVERIFY(AutoFillWizard::run(nullptr, QStringLiteral("<p>T4</p>"), true, options));
        QCOMPARE(pages.size(), 3);
        QVERIFY(radioAllOn);
        QCOMPARE(ticked, 0);
        QCOMPARE(options.fld_iFillOption.value(), 0);

        pages.clear();
        DataAFR viewOnly;
        QVERIFY(!AutoFillWizard::run(nullptr, QStringLiteral("<p>T4</p>"), false, viewOnly));
        QCOMPARE(pages.size(), 1);
    }

    // A choice made on the page reaches the record; with no option the page
    // refuses to finish.
    void optionPageStoresChoices()
    {
        DataAFR options;
        AFR_Option page(&options);
        page.syncData();
        page.findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_1"))->click();
        page.findChild<QCheckBox*>(QStringLiteral("fld_bT5"))->click();
        QVERIFY(page.validatePage());
        QCOMPARE(options.fld_iFillOption.value(), 1);
        QVERIFY(options.allowApplySlip(SLIP_T5));
        QVERIFY(!options.allowApplySlip(SLIP_T4));
        QCOMPARE(page.findChildren<QCheckBox*>().size(), 23);

        auto* group = page.findChild<QButtonGroup*>(QStringLiteral("fld_iFillOption"));
        QVERIFY(group);
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        QVERIFY(!page.validatePage());
        QCOMPARE(options.fld_iFillOption.value(), -1);
    }
};

QTEST_MAIN(TestAutoFill)
#include "tst_autofill.moc"
