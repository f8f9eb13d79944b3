// The XML of the T1013, T185 and T1135 filed on their own, and their checks.
#include "FilingFixture.h"
#include "DocTypes.h"
#include "auxforms/AuxFilingForms.h"
#include "validation/ValidationRecord.h"

using namespace CalcTest;

namespace {
QString textOf(const CString& xml, const QString& name, bool* wellFormed = nullptr)
{
    return FilingTest::firstElementText(QString(xml).toUtf8(), name, wellFormed);
}
} // namespace

class TestFormXml : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FilingTest::installSettings(); }

    void missingFormsGiveMinus100AndNoText()
    {
        auto family = newFamily(false);
        CString xml = "kept";
        QCOMPARE(family->getT1013XMLContent(xml), -100);
        QCOMPARE(family->getT1135XMLContent(xml), -100);
        QCOMPARE(QString(xml), QString("kept"));
        std::list<_STRUCT_FORM_VALIDATE_INFO*> records;
        QCOMPARE(family->ValidateT1013(1, records), 0);
        CString text;
        QCOMPARE(family->getT185PADXMLContent(xml, text), -100);
        QCOMPARE(QString(xml), QString("kept"));
        QCOMPARE(family->ValidateT185PAD(1, records), 0);
        QVERIFY(records.empty());
    }

    // The agreement byte for byte against its golden file, with a name that
    // must be escaped; the dialog's text beside it.
    void t185PadAgreement()
    {
        auto family = newFamily(false);
        auto* form = dynamic_cast<TaxData_T185*>(family->getCurIndvTaxData()->GetFormData(DocForm::T185, 0, true));
        QVERIFY(form);
        form->fld_sin = "130 692 544";
        form->fld_first_name = "A<&>\"";
        form->fld_last_name = "Quill";
        form->fld_debit_amount = 1234.5;
        form->fld_debit_date = QDate(2025, 5, 1);
        CString xml;
        CString text;
        QCOMPARE(family->getT185PADXMLContent(xml, text), 0);
        QVERIFY(FilingTest::matchesGolden(QString(xml).toUtf8(), QStringLiteral("t185pad.xml")));
        bool ok = false;
        QCOMPARE(textOf(xml, "GivenName", &ok), QString("A<&>\""));
        QVERIFY(ok);
        QCOMPARE(QString(text), QString("A debit of $1234.50 on 2025-05-01."));
    }

    void t185PadChecks_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("messages");
        QTest::newRow("complete") << "130692544" << 10.0 << QDate(2025, 5, 1) << 0;
        QTest::newRow("no amount") << "130692544" << 0.0 << QDate(2025, 5, 1) << 1;
        QTest::newRow("nothing") << "" << -5.0 << QDate() << 3;
    }
    void t185PadChecks()
    {
        QFETCH(QString, sin);
        QFETCH(double, amount);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        auto family = newFamily(false);
        auto* form = dynamic_cast<TaxData_T185*>(family->getCurIndvTaxData()->GetFormData(DocForm::T185, 0, true));
        QVERIFY(form);
        form->fld_sin = sin;
        form->fld_first_name = "Mira";
        form->fld_last_name = "Quill";
        form->fld_debit_amount = amount;
        if (date.isValid())
            form->fld_debit_date = date;
        std::list<_STRUCT_FORM_VALIDATE_INFO*> records;
        QCOMPARE(family->ValidateT185PAD(1, records), messages);
        QCOMPARE(int(records.size()), messages ? 1 : 0);
        if (messages) {
            QCOMPARE(records.front()->type, 181);
            QCOMPARE(int(records.front()->messages.size()), messages);
        }
        for (auto* r : records)
            delete r;
    }

    void t1013Batch()
    {
        auto family = newFamily(false);
        auto* form = dynamic_cast<TaxData_T1013New*>(family->getCurIndvTaxData()->GetFormData(DocForm::T1013, 0, true));
        QVERIFY(form);
        form->fld_sin = "130 692 544";
        form->fld_first_name = "A<&>\"";
        form->fld_last_name = "Quill";
        form->fld_efilenum = "A1B2C";
        CString xml;
        QCOMPARE(family->getT1013XMLContent(xml), 0);
        bool ok = false;
        QCOMPARE(textOf(xml, "tris:GivenName", &ok), QString("A<&>\""));
        QVERIFY(ok);
        QCOMPARE(textOf(xml, "tris:SoftwareVendorCode"), QString("Q24H"));
        QCOMPARE(textOf(xml, "tris:FormDateMonth"), QString("06"));
        QCOMPARE(textOf(xml, "tris:ClientID"), QString("130692544"));
        QCOMPARE(textOf(xml, "tris:PreparerID"), QString("A1B2C"));
    }

    void t1135Statement()
    {
        auto family = newFamily(false);
        auto* form = dynamic_cast<TaxData_T1135New*>(family->getCurIndvTaxData()->GetFormData(DocForm::T1135, 0, true));
        QVERIFY(form);
        form->fld_first_name = "Mira";
        form->fld_last_name = "Quill";
        form->fld_addr = "12 Elm Street";
        form->fld_city = "Kingston";
        form->fld_prov = PROV_ON;
        form->fld_postcode = "K7L 3N6";
        form->fld_sin = "";
        CString xml;
        QCOMPARE(family->getT1135XMLContent(xml), 0);
        bool ok = false;
        QCOMPARE(textOf(xml, "t1135:SoftwareID", &ok), QString("Q24K"));
        QVERIFY(ok);
        QCOMPARE(textOf(xml, "t1135:SoftwareRevisionDate"), QString("2025-06-16"));
        QCOMPARE(textOf(xml, "t1135:GlobalProvinceTerritoryStateCode"), QString("ON"));
        QCOMPARE(textOf(xml, "t1135:GlobalPostalZipCode"), QString("K7L3N6"));
        QCOMPARE(textOf(xml, "t1135:IndividualSelfEmploymentCode"), QString("2"));
        QVERIFY(!QString(xml).contains("AmendedReturnIndicator"));
        QVERIFY(!QString(xml).contains("SocialInsuranceNumber"));
    }

    void validationKeepsOnlyRecordsWithMessages()
    {
        auto family = newFamily(false);
        auto* form = dynamic_cast<TaxData_T1013New*>(family->getCurIndvTaxData()->GetFormData(DocForm::T1013, 0, true));
        QVERIFY(form);
        std::list<_STRUCT_FORM_VALIDATE_INFO*> records;
        QCOMPARE(family->ValidateT1013(1, records), 3);
        QCOMPARE(int(records.size()), 1);
        QCOMPARE(records.front()->type, 117);
        QCOMPARE(records.front()->kind, int(_STRUCT_FORM_VALIDATE_INFO::KIND_FORM));
        for (auto* r : records)
            delete r;
        records.clear();
        form->fld_sin = "130692544";
        form->fld_efilenum = "A1B2C";
        form->fld_sign_date = QDate(2025, 3, 5);
        QCOMPARE(family->ValidateT1013(1, records), 0);
        QVERIFY(records.empty());
    }
};

QTEST_MAIN(TestFormXml)
#include "tst_formxml.moc"
