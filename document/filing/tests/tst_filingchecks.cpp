// Whether a return may be filed or re-filed, the re-file mark, and the values
// of the filing request.
#include "FilingFixture.h"
#include "DocTypes.h"
#include "ReturnFiling.h"
#include "ValidationRecord.h"
#include "auxforms/AuxAmountForms.h"
#include "auxforms/AuxFilingForms.h"
#include "companion/CTaxData_T1DD.h"

using namespace CalcTest;
using FilingTest::StatementFixture;

namespace {
constexpr int kT776 = 12, kT2209 = 35;

QStringList reasonsOf(IndividualTaxData& person)
{
    std::list<CString> reasons;
    const int n = person.IsEligibleForElectronicFile(1, reasons);
    QStringList out;
    for (const CString& r : reasons)
        out << r;
    return n == out.size() ? out : QStringList{"count differs"};
}

const QString kTooManyStatements = "The tax return is not eligible for NETFILE/EFILE, because tax return has more "
                                   "than 12 self-business and/or work expenses forms.";
const QString kTooManyT2209 = "This return is not eligible for Netfile or Efile, because it contains more than 3 "
                              "T2209 forms.";
const QString kResidencyType = "NetFile/EFile doesn't allow the residency type specified in form T1248 Schedule D.";
const QString kLongAccount = "Netfile can not be created because the direct deposit account number is more than "
                             "12 digits.";
} // namespace

class TestFilingChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FilingTest::installSettings(); }

    void statementLimitIsTwelve_data()
    {
        QTest::addColumn<int>("statements");
        QTest::addColumn<bool>("refused");
        QTest::newRow("12") << 12 << false;
        QTest::newRow("13") << 13 << true;
    }
    void statementLimitIsTwelve()
    {
        QFETCH(int, statements);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        for (int i = 0; i < statements; ++i)
            FilingTest::addForm(me, new StatementFixture(kT776));
        QTEST(reasonsOf(me).contains(kTooManyStatements), "refused");
    }

    void reasonsCollectInTableOrder()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "130692544";
        for (int i = 0; i < 13; ++i)
            FilingTest::addForm(me, new StatementFixture(kT776));
        for (int i = 0; i < 4; ++i)
            QVERIFY(me.NewFormDataItem(ENUMTYPE_FORM(kT2209), me.GetNextUniqueID(), true, 0, true));
        auto* dd = dynamic_cast<CTaxData_T1DD*>(me.GetFormData(DocForm::T1DD, 0, true));
        QVERIFY(dd);
        dd->fld_462 = "1234567890123";
        QCOMPARE(reasonsOf(me), (QStringList{kLongAccount, kTooManyT2209, kTooManyStatements}));
        dd->fld_462 = "123456789012";
        QVERIFY(!reasonsOf(me).contains(kLongAccount));
    }

    // An amount no filing format can carry (two T4s' box 39 at the largest
    // amount add up beyond it) stops the filing with the line it is on.
    void amountTooLargeToFileIsRefused()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "130692544";
        for (int i = 0; i < 2; ++i) {
            TaxData_Slip_T4* t4 = addT4(me);
            t4->box_14 = 60000.0;
            t4->box_39 = 999999999999.99;
        }
        QVERIFY(calculateFamily(*family));
        // (The lines that add the two up are held at the largest amount, and
        // say so too; see below.)
        QVERIFY2(reasonsOf(me).contains("The amount of line 67910 is too large to be filed; correct the amounts "
                                        "it is worked out from."),
                 qPrintable(reasonsOf(me).join('\n')));
    }

    // Two T4s at the largest amount: the lines that add them up are held at
    // it, which the review says and which keeps the return from filing; no
    // whole-dollar line is filed with a thirteenth digit.
    void linesHeldAtTheLargestAmountAreReported()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "130692544";
        for (int i = 0; i < 2; ++i)
            addT4(me)->box_14 = 999999999999.99;
        QVERIFY(calculateFamily(*family));
        const QString held = "was worked out beyond the largest amount the program holds";
        QVERIFY2(!reasonsOf(me).filter(held).isEmpty(), qPrintable(reasonsOf(me).join('\n')));
        // The held amount itself fits the whole-dollar lines (its cents dropped):
        // it is the held-amount reason that keeps the return from filing.
        QVERIFY2(reasonsOf(me).filter("is too large to be filed").isEmpty(), qPrintable(reasonsOf(me).join('\n')));
        std::list<_STRUCT_FORM_VALIDATE_INFO*> records;
        me.Validate(1, records);
        QStringList review;
        for (const _STRUCT_FORM_VALIDATE_INFO* record : records)
            for (const CString& message : record->messages)
                review << message;
        freeValidateRecords(records);
        QVERIFY2(!review.filter(held).isEmpty(), qPrintable(review.join('\n')));
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        ReturnFiling(me).writeFreeFormatData(1, block);
        QVERIFY2(!block.xml.contains("1000000000000"), qPrintable(block.xml));
        QCOMPARE(QString(block.valueOf(15000)), QStringLiteral("999999999999"));
    }

    void sinStartingWithZeroIsRefusedOnce()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "046454286";
        QCOMPARE(reasonsOf(me),
                 QStringList{"Tax return which has SIN number starting with '0' is not eligible for EFILE."});
        me.t1()->fld_SinNum = "130692544";
        QVERIFY(reasonsOf(me).isEmpty());
    }

    // The residency Schedule D states: a factual resident, or a person who
    // came to or left Canada in the year, may file electronically; a schedule
    // that states none of them (a non-resident's or a deemed resident's) may not.
    void scheduleDResidencyType_data()
    {
        QTest::addColumn<bool>("withScheduleD");
        QTest::addColumn<bool>("factual");
        QTest::addColumn<QDate>("entered");
        QTest::addColumn<QDate>("left");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no Schedule D") << false << false << QDate() << QDate() << false;
        QTest::newRow("factual resident") << true << true << QDate() << QDate() << false;
        QTest::newRow("immigrant of the year") << true << false << QDate(2024, 3, 15) << QDate() << false;
        QTest::newRow("emigrant of the year") << true << false << QDate() << QDate(2024, 9, 30) << false;
        QTest::newRow("non-resident or deemed resident") << true << false << QDate() << QDate() << true;
        QTest::newRow("left in an earlier year") << true << false << QDate() << QDate(2023, 9, 30) << true;
        QTest::newRow("entered in an earlier year") << true << false << QDate(2022, 1, 10) << QDate() << true;
    }
    void scheduleDResidencyType()
    {
        QFETCH(bool, withScheduleD);
        QFETCH(bool, factual);
        QFETCH(QDate, entered);
        QFETCH(QDate, left);
        QFETCH(bool, refused);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "130692544";
        if (withScheduleD) {
            auto* schD = dynamic_cast<TaxData_T1248SchD*>(me.GetFormData(FORM_T1248_SCHD, 0, true));
            QVERIFY(schD);
            schD->fld_factual_resident = factual ? 1 : 0;
            schD->fld_entry_date = entered;
            schD->fld_departure_date = left;
        }
        QCOMPARE(reasonsOf(me), refused ? QStringList{kResidencyType} : QStringList{});
    }

    // The residency reason comes after the S.I.N.'s and before the
    // self-employment province's.
    void scheduleDReasonInItsPlace()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "046454286";
        QVERIFY(me.GetFormData(FORM_T1248_SCHD, 0, true));
        me.t1()->fld_iProvSelfEmp = int(me.t1()->getMainTaxProvince()) == 9 ? 2 : 9;
        const QStringList reasons = reasonsOf(me);
        QCOMPARE(reasons.size(), 3);
        QVERIFY(reasons[0].contains("SIN number starting with '0'"));
        QCOMPARE(reasons[1], kResidencyType);
        QVERIFY(reasons[2].contains("self-employment province"));
    }

    void bankruptMayFileButNotRefile()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "130692544";
        me.t1()->fld_bBankrupt = 1;
        me.t1()->fld_BankruptDate = QDate(2024, 6, 1);
        QVERIFY(reasonsOf(me).isEmpty());
        std::list<CString> reasons;
        QCOMPARE(me.IsEligibleForReFile(1, reasons), 1);
        QCOMPARE(QString(reasons.front()), QString("Re-File cannot change a return with regard to bankruptcy."));
    }

    void multipleJurisdictionOutsideQuebecIsRefused()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        me.t1()->fld_SinNum = "130692544";
        me.t1()->fld_440 = 12.0;
        QCOMPARE(reasonsOf(me).size(), 1);
        QVERIFY(reasonsOf(me).first().contains("line 440"));
    }

    void prepareForRefileKeepsTheSummary()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        std::list<CString> survey;
        QVERIFY(calculateFamily(*family));
        if (CTaxData_Form* summary = me.GetFormData(FORM_T1KS, 0, false)) {
            QCOMPARE(me.prepareForReFile(), 0);
            QVERIFY(me.t1()->fld_ReFile.isChecked());
            QVERIFY(me.GetFormData(FORM_T1KS_REFILED, 0, false));
            QVERIFY(!(*me.GetFormData(FORM_T1KS_REFILED, 0, false) != *summary));
            QCOMPARE(me.DoSurveyBeforeReFile(survey), 0);
            me.UnsetReFile();
            QVERIFY(!me.t1()->fld_ReFile.isChecked());
            QVERIFY(me.GetFormData(FORM_T1KS_REFILED, 0, false));
        } else {
            QFAIL("a calculated return holds its summary");
        }
    }

    void prepareForRefileWithoutSummaryChangesNothing()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        if (CTaxData_Form* summary = me.GetFormData(FORM_T1KS, 0, false))
            me.RemoveFormData(summary, true, false);
        QCOMPARE(me.prepareForReFile(), -1);
        QVERIFY(!me.t1()->fld_ReFile.isChecked());
        std::list<CString> survey;
        QCOMPARE(me.DoSurveyBeforeReFile(survey), 1);
    }

    void representativeId_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("sent");  // empty: not sent
        QTest::newRow("temp in any case") << "tEmP1234" << "";
        QTest::newRow("T and digits") << "T1234567" << "T1234567";
        QTest::newRow("empty") << "" << "";
    }
    void representativeId()
    {
        QFETCH(QString, setting);
        FilingSettings::setSource([setting] {
            FilingSettings s;
            s.representativeId = setting;
            return s;
        });
        auto family = newFamily(false);
        TemplateValues values;
        family->getEfileDataInfo(values, FORM_T1);
        QTEST(values.value("repID"), "sent");
        QCOMPARE(values.contains("repID"), !values.value("repID").isEmpty());
        QVERIFY(!values.contains("efpasd"));
        FilingTest::installSettings();
    }

    void firstTimeFilerSendsNames()
    {
        auto family = newFamily(false);
        family->getCurIndvTaxData()->t1()->fld_iFirstTimeFiler = 0;
        TemplateValues values;
        family->getEfileDataInfo(values, FORM_T1);
        QCOMPARE(values.value("firsttime"), QString("1"));
        QCOMPARE(values.value("givenname"), QString("Mira"));
        QCOMPARE(values.value("secondname"), QString("X"));
        QCOMPARE(values.value("familyname"), QString("Quill"));
    }

    void testCaseOnlyInDebugMode_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("testid");
        QTest::addColumn<QString>("sent");
        QTest::newRow("letters") << true << "abc" << "";
        QTest::newRow("zero") << true << "0" << "";
        QTest::newRow("nothing") << true << "" << "";
        QTest::newRow("number") << true << "0042" << "42";
        QTest::newRow("not in debug mode") << false << "42" << "";
    }
    void testCaseOnlyInDebugMode()
    {
        QFETCH(bool, debug);
        QFETCH(QString, testid);
        FilingTest::installSettings(debug);
        auto family = newFamily(false);
        TemplateValues values{{"testid", testid}};
        family->getEfileDataInfo(values, FORM_T1);
        QTEST(values.value("testcaseID"), "sent");
        FilingTest::installSettings();
    }

    // The NETFILE values: identification, the agreement, the names of a first-time
    // filer and the test case only in debug mode; the access code is never among them.
    void netfileValues_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("firstTime");
        QTest::addColumn<QString>("testCase");
        QTest::newRow("first-time filer, debug mode") << true << true << "7";
        QTest::newRow("returning filer") << false << false << "";
    }
    void netfileValues()
    {
        QFETCH(bool, debug);
        QFETCH(bool, firstTime);
        QFETCH(QString, testCase);
        FilingTest::installSettings(debug);
        auto family = newFamily(false);
        TaxData_T1New* t1 = family->getCurIndvTaxData()->t1();
        t1->fld_SinNum = "046 454 286";
        t1->fld_DOB = QDate(1970, 1, 2);
        t1->fld_TPEmail = " mira@example.ca ";
        t1->fld_483 = -125.5;
        t1->fld_nac = "QX7K2M9P";
        t1->fld_iFirstTimeFiler = firstTime ? 0 : 1;
        TemplateValues values;
        CString email;
        double balance = 0;
        family->getNetfileDataInfo(values, 1, email, balance, 7);
        QCOMPARE(values.value("sin"), QString("046454286"));
        QCOMPARE(values.value("bod"), QString("1970-01-02"));
        QCOMPARE(values.value("agreement"), QString("1"));
        QCOMPARE(values.value("firsttime"), QString(firstTime ? "1" : "0"));
        QCOMPARE(values.value("givenname"), QString(firstTime ? "Mira" : ""));
        QCOMPARE(values.value("testcaseID"), testCase);
        QCOMPARE(QString(email), QString("mira@example.ca"));
        QCOMPARE(balance, -125.5);
        QVERIFY(!values.contains("accesscode"));
        QVERIFY(!values.values().contains("QX7K2M9P"));
        FilingTest::installSettings();
    }

    // The T183's and RC71's consents and signatures as the request sends them.
    void consentsAndSignatures_data()
    {
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<bool>("noa");
        QTest::addColumn<bool>("signedMark");
        QTest::addColumn<QDateTime>("signedAt");
        QTest::addColumn<QString>("represent");  // empty: key absent
        QTest::addColumn<QString>("expirySent");
        QTest::addColumn<QString>("enoa");
        QTest::addColumn<QString>("esigned");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        const QDateTime march5(QDate(2025, 3, 5), QTime(14, 7, 7));
        QTest::newRow("nothing given") << false << QDate() << false << false << QDateTime() << "" << "" << "0"
                                       << "0" << "" << "";
        QTest::newRow("authorized until a date") << true << QDate(2026, 3, 31) << true << false << QDateTime()
                                                 << "1" << "2026-03-31" << "1" << "0" << "" << "";
        QTest::newRow("authorized, no expiry") << true << QDate() << false << false << QDateTime() << "1" << ""
                                               << "0" << "0" << "" << "";
        QTest::newRow("signed 5 March 2025, 14:07:07") << false << QDate() << false << true << march5 << "" << ""
                                                       << "0" << "1" << "2025-03-05" << "14:07:07";
        QTest::newRow("marked signed, no time") << false << QDate() << false << true << QDateTime() << "" << ""
                                                << "0" << "0" << "" << "";
    }
    void consentsAndSignatures()
    {
        QFETCH(bool, authorized);
        QFETCH(QDate, expiry);
        QFETCH(bool, noa);
        QFETCH(bool, signedMark);
        QFETCH(QDateTime, signedAt);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        auto* t183 = dynamic_cast<TaxData_T183New*>(me.GetFormData(DocForm::T183, 0, true));
        auto* rc71 = dynamic_cast<CTaxData_RC71*>(me.GetFormData(DocForm::RC71, 0, true));
        QVERIFY(t183 && rc71);
        t183->fld_dcn = "  AB1234567 ";
        t183->fld_preparer_authorized = authorized;
        t183->fld_authorization_expiry = expiry;
        t183->fld_noa_retrieval = noa;
        t183->fld_esigned = signedMark;
        t183->fld_esign_time = signedAt;
        rc71->fld_esigned = signedMark;
        rc71->fld_esign_time = signedAt;
        TemplateValues values;
        family->getEfileDataInfo(values, FORM_T1);
        QCOMPARE(values.value("dcn"), QString("AB1234567"));
        QTEST(values.value("preparerRepresent"), "represent");
        QTEST(values.value("preparerRepresentExpDate"), "expirySent");
        QTEST(values.value("ENOAFlag"), "enoa");
        QTEST(values.value("esigned"), "esigned");
        QTEST(values.value("esigndate"), "date");
        QTEST(values.value("esigntime"), "time");
        QTEST(values.value("rc71signed"), "esigned");
        QTEST(values.value("rc71signdate"), "date");
        QTEST(values.value("rc71signtime"), "time");
        QCOMPARE(values.contains("esigndate"), !values.value("esigndate").isEmpty());
        QCOMPARE(values.contains("preparerRepresent"), !values.value("preparerRepresent").isEmpty());
    }

    // The consents are kept in the return file; a file of the version before
    // them still opens, with nothing given.
    void consentsAreSavedAndOlderFilesOpen()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        auto* t183 = dynamic_cast<TaxData_T183New*>(me.GetFormData(DocForm::T183, 0, true));
        auto* rc71 = dynamic_cast<CTaxData_RC71*>(me.GetFormData(DocForm::RC71, 0, true));
        QVERIFY(t183 && rc71);
        t183->fld_dcn = "AB1234567";
        t183->fld_preparer_authorized = true;
        t183->fld_authorization_expiry = QDate(2026, 3, 31);
        t183->fld_noa_retrieval = true;
        t183->fld_esigned = true;
        t183->fld_esign_time = QDateTime(QDate(2025, 3, 5), QTime(14, 7, 7));
        rc71->fld_esigned = true;
        rc71->fld_esign_time = QDateTime(QDate(2025, 3, 6), QTime(9, 0, 0));
        for (unsigned version : {kCurrentFileVersion, kEfileConsentVersion - 1}) {
            const bool carried = version >= kEfileConsentVersion;
            int result = -1;
            auto back = DocTest::readBytes(DocTest::writeBytes(*family, version), result);
            QCOMPARE(result, 0);
            IndividualTaxData& them = *back->getCurIndvTaxData();
            auto* t = dynamic_cast<TaxData_T183New*>(them.GetFormData(DocForm::T183, 0, false));
            auto* r = dynamic_cast<CTaxData_RC71*>(them.GetFormData(DocForm::RC71, 0, false));
            QVERIFY(t && r);
            QCOMPARE(QString(t->fld_dcn.str()), carried ? QString("AB1234567") : QString());
            QCOMPARE(t->fld_preparer_authorized.isChecked(), carried);
            QCOMPARE(t->fld_authorization_expiry.date(), carried ? QDate(2026, 3, 31) : QDate());
            QCOMPARE(t->fld_noa_retrieval.isChecked(), carried);
            QCOMPARE(t->isSignedElectronically(), carried);
            QCOMPARE(r->fld_esign_time.dateTime(), carried ? QDateTime(QDate(2025, 3, 6), QTime(9, 0, 0)) : QDateTime());
        }
    }

    void signatureBlocksOnlyForTheReturn()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        for (ENUMTYPE_FORM type : {DocForm::T183, DocForm::RC71})
            if (CTaxData_Form* f = me.GetFormData(type, 0, false))
                me.RemoveFormData(f, true, false);
        TemplateValues none;
        family->getEfileDataInfo(none, FORM_T1);
        QVERIFY(!none.contains("ENOAFlag") && !none.contains("esigned_needed") && !none.contains("dcn"));
        QVERIFY(me.GetFormData(DocForm::T183, 0, true));
        QVERIFY(me.GetFormData(DocForm::RC71, 0, true));
        TemplateValues ret, t1135;
        family->getEfileDataInfo(ret, FORM_T1);
        family->getEfileDataInfo(t1135, ENUMTYPE_FORM(101));
        QCOMPARE(ret.value("esigned_needed"), QString(" "));
        QCOMPARE(ret.value("rc71_needed"), QString(" "));
        QVERIFY(!t1135.contains("esigned_needed") && !t1135.contains("rc71_needed"));
        QCOMPARE(t1135.value("precntctcode"), QString("2"));
        QCOMPARE(ret.value("esigned"), QString("0"));
        QVERIFY(!ret.contains("esigndate"));
    }

    // A T183 the client signed through the e-signature service files its date and time.
    void signedT183FilesItsSignature()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        auto* t183 = dynamic_cast<TaxData_T183New*>(me.GetFormData(DocForm::T183, 0, true));
        QVERIFY(t183);
        t183->fld_esign_time = QDateTime(QDate(2025, 3, 1), QTime(10, 5, 9));
        TemplateValues flagNotSet;
        family->getEfileDataInfo(flagNotSet, FORM_T1);
        QCOMPARE(flagNotSet.value("esigned"), QString("0"));
        t183->fld_esigned = 1;
        TemplateValues values;
        family->getEfileDataInfo(values, FORM_T1);
        QCOMPARE(values.value("esigned"), QString("1"));
        QCOMPARE(values.value("esigndate"), QString("2025-03-01"));
        QCOMPARE(values.value("esigntime"), QString("10:05:09"));
    }
};

QTEST_MAIN(TestFilingChecks)
#include "tst_filingchecks.moc"
