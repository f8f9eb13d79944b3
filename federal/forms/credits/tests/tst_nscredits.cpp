#include "Netfile.h"
#include "PageChecks.h"
#include "StyledDateEdit.h"
#include "credits/TaxData_NSInvestmentCredit.h"
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace PageChecks;

namespace {
std::unique_ptr<TaxData_NSInvestmentCredit> newForm(int type)
{
    if (type == FORM_T224)
        return std::make_unique<TaxData_T224>();
    return std::make_unique<TaxData_T225>();
}
} // namespace

// Forms T224 and T225, the Nova Scotia venture capital and innovation equity
// credits: line 1 limited to 75,000 (T224) or 250,000 (T225), the claim to the
// Nova Scotia tax of line 4 and, on T225, to 112,500.
class TestNSCredits : public QObject
{
    Q_OBJECT

private slots:
    void claim_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("unused");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("line1After");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("left");
        QTest::newRow("T224 over the limit") << int(FORM_T224) << 80000.0 << 0.0 << 150000.0 << 75000.0 << 75000.0
                                             << 75000.0 << 0.0;
        QTest::newRow("T224 at the limit") << int(FORM_T224) << 75000.0 << 0.0 << 0.0 << 75000.0 << 75000.0 << 0.0
                                           << 75000.0;
        QTest::newRow("T225 over the limit") << int(FORM_T225) << 300000.0 << 0.0 << 0.0 << 250000.0 << 250000.0
                                             << 0.0 << 250000.0;
        // 10,000 + 2,000 against 5,000 of tax: 5,000 claimed, 7,000 left.
        QTest::newRow("tax below the credit") << int(FORM_T224) << 10000.0 << 2000.0 << 5000.0 << 10000.0
                                              << 12000.0 << 5000.0 << 7000.0;
        QTest::newRow("tax above the credit") << int(FORM_T224) << 10000.0 << 2000.0 << 20000.0 << 10000.0
                                              << 12000.0 << 12000.0 << 0.0;
        // 200,000 against 150,000 of tax: 150,000, limited to 112,500; 87,500 left.
        QTest::newRow("T225 yearly claim") << int(FORM_T225) << 200000.0 << 0.0 << 150000.0 << 200000.0
                                           << 200000.0 << 112500.0 << 87500.0;
        // A negative tax or negative amounts claim nothing and carry the whole total.
        QTest::newRow("negative tax") << int(FORM_T224) << 10000.0 << 0.0 << -3000.0 << 10000.0 << 10000.0 << 0.0
                                      << 10000.0;
        QTest::newRow("negative amounts") << int(FORM_T225) << -4000.0 << 1000.0 << 5000.0 << -4000.0 << 0.0
                                          << 0.0 << 0.0;
    }
    void claim()
    {
        QFETCH(int, type);
        QFETCH(double, line1);
        QFETCH(double, unused);
        QFETCH(double, tax);
        QFETCH(double, line1After);
        QFETCH(double, total);
        QFETCH(double, claim);
        QFETCH(double, left);
        auto form = newForm(type);
        form->fld_line1 = line1;
        form->fld_unused = unused;
        form->fld_line2 = tax;
        form->Calculate01();
        QCOMPARE(form->fld_line1.value(), line1After);
        QCOMPARE(form->fld_TotalCredit.value(), total);
        QCOMPARE(form->fld_Claim.value(), claim);
        QCOMPARE(form->fld_line4.value(), total);
        QCOMPARE(form->fld_line5.value(), claim);
        QCOMPARE(form->fld_Unused.value(), left);
    }

    void ageCheck_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("line1");
        QTest::addColumn<QStringList>("messages");
        const QStringList t224{"Field 62300 is not allowed for tax year age under 19."};
        QTest::newRow("18 with a cent") << int(FORM_T224) << 18 << 0.01 << t224;
        QTest::newRow("19") << int(FORM_T224) << 19 << 5000.0 << QStringList();
        QTest::newRow("18 with half a cent") << int(FORM_T224) << 18 << 0.005 << QStringList();
        QTest::newRow("18 with a negative amount") << int(FORM_T224) << 18 << -5.0 << t224;
        QTest::newRow("no birth date") << int(FORM_T225) << -1 << 100.0
                                       << QStringList{"Field 62250 is not allowed for tax year age under 19."};
    }
    void ageCheck()
    {
        QFETCH(int, type);
        QFETCH(int, age);
        QFETCH(double, line1);
        QFETCH(QStringList, messages);
        auto form = newForm(type);
        form->m_age = age;
        form->fld_line1.readFromString(QString::number(line1, 'f', 3));  // as a file holds it
        std::list<CString> out;
        QCOMPARE(form->Validate(0, out), messages.size());
        QCOMPARE(QStringList(out.begin(), out.end()), messages);
    }

    // Checked before any calculation, the age is unknown and counts as under 19.
    void ageStartsUnknown()
    {
        TaxData_T224 form;
        QCOMPARE(form.m_age, -1);
        form.fld_62300 = 1000.0;
        std::list<CString> out;
        QCOMPARE(form.Validate(0, out), 1);
    }

    void filingAndFields()
    {
        TaxData_T224 t224;
        t224.fld_62300 = 80000.0;
        t224.Calculate01();
        NetfileGenObjParamStru block;
        t224.WriteNetfile(0, block);
        QCOMPARE(block.entries.size(), size_t(1));
        QCOMPARE(block.valueOf(62300), CString("75000.00"));
        TaxData_T225 t225;
        t225.fld_62250 = 200000.0;
        NetfileGenObjParamStru block225;
        t225.WriteNetfile(0, block225);
        QCOMPARE(block225.valueOf(62250), CString("200000.00"));
        QCOMPARE(int(t225.fields().size()), 9);
        // Two fields whose names differ in one letter's case.
        QCOMPARE(t225.findField("fld_unused"), static_cast<CField*>(&t225.fld_unused));
        QCOMPARE(t225.findField("fld_Unused"), static_cast<CField*>(&t225.fld_Unused));
        QCOMPARE(t225.findField("fld_62250"), static_cast<CField*>(&t225.fld_62250));
        QVERIFY(!t225.findField("fld_62300"));
    }

    void pages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("heading");
        QTest::newRow("T224") << int(FORM_T224) << "TaxForm_T224_tab1"
                              << "Part 1 - Nova Scotia venture capital tax credit";
        QTest::newRow("T225") << int(FORM_T225) << "TaxForm_T225_tab1"
                              << "Part 1 - Nova Scotia innovation equity tax credit";
    }
    void pages()
    {
        QFETCH(int, type);
        QFETCH(QString, pageClass);
        QFETCH(QString, heading);
        auto form = newForm(type);
        Pages pages = pagesOf(*form);
        QCOMPARE(classNames(pages), QStringList{pageClass});
        BaseTaxPage& page = *pages[0];
        QCOMPARE(unbound(page, *form), QStringList());
        QCOMPARE(page.m_mapFloatEditToField.size() + page.m_mapFloatShowToField.size(), 8);
        QVERIFY(!amountBox(pages, "fld_TotalCredit")->isEnabled());
        QVERIFY(!amountBox(pages, "fld_Unused")->isEnabled());
        QVERIFY(amountBox(pages, "fld_unused")->isEnabled());
        auto* date = page.findChild<StyledDateEdit*>("fld_SignDate");
        QVERIFY(date);
        QCOMPARE(page.m_mapDateEditToField.value(date), &form->fld_SignDate);
        QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
        QStringList texts;
        for (QLabel* l : page.findChildren<QLabel*>())
            texts << l->text();
        QVERIFY(texts.contains(heading));
        QObject::connect(&page, &BaseTaxPage::signalCalc, [&]() {
            form->Calculate01();
            page.GetDataFromDoc();
        });
        // Without the Nova Scotia plug-in, line 4 is the preparer's.
        typeInto(pages, QString::fromLatin1(form->rules().line1Name), "300,000");
        typeInto(pages, "fld_line2", "20,000");
        QCOMPARE(amountBox(pages, "fld_Claim")->text(), QStringLiteral("20,000.00"));
        QCOMPARE(amountBox(pages, QString::fromLatin1(form->rules().line1Name))->text(),
                 type == FORM_T224 ? QStringLiteral("75,000.00") : QStringLiteral("250,000.00"));
        QVERIFY(!amountBox(pages, "fld_line2")->isReadOnly());
        // Filled by the Nova Scotia plug-in: shown, not typed.
        form->m_taxFromProvince = true;
        page.GetDataFromDoc();
        QVERIFY(amountBox(pages, "fld_line2")->isReadOnly());
        QVERIFY(!amountBox(pages, "fld_line2")->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestNSCredits)
#include "tst_nscredits.moc"
