#include "PageChecks.h"
#include "MoneyCompare.h"
#include "TaxData_CPT20_New.h"
#include <QtTest>
#include <memory>
#include <set>

using namespace PageChecks;

namespace {

// One T4 of 20000 with 981.75 CPP deducted (16500 x 5.95%), 10000 of other
// employment earnings in row 1 and the full-year basic exemption 3500.
std::unique_ptr<TaxData_CPT20_New> election(double line16, bool keepLine17 = false, double line17 = 0.0)
{
    auto f = std::make_unique<TaxData_CPT20_New>();
    f->setEntryN(1, 20000.0, 981.75, 0.0, 0.0);
    f->employment[0].otherEarning = 10000.0;
    f->m_dBasicExemption = 3500.0;
    f->fld_F50373 = line16;
    f->fld_ws_earning_elect_overwrite = keepLine17;
    f->fld_F50399 = line17;
    f->Calculate();
    return f;
}

} // namespace

class TestCPT20 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void newFormHoldsItsRecordInOrder()
    {
        TaxData_CPT20_New f;
        QCOMPARE(int(f.fields().size()), 92);
        QCOMPARE(f.fields().front()->name(), CString("fld_name"));
        QCOMPARE(f.fields()[5]->name(), CString("fld_emp_detail_1"));
        QCOMPARE(f.fields()[52]->name(), CString("fld_2nd_QPP_deduct_6"));
        QCOMPARE(f.fields()[66]->name(), CString("fld_reserve_earning_4"));
        QCOMPARE(f.fields().back()->name(), CString("fld_SignPhone"));
        QCOMPARE(f.fld_SignPhone.str(), CString("(000)-0000000"));
    }

    // Lines 1 20000, 2 10000, 4 10000, 5 30000, 7 3500, 8 26500; line 9 = 981.75 / 5.95%
    // = 16500; 14 = 26500 - 16500 = 10000; 15 = 10000; 16 elects 10000; 17 = 0.
    void electionOnOtherEarnings()
    {
        auto f = election(10000.0);
        QCOMPARE_MONEY(f->fld_1, 20000.00);
        QCOMPARE_MONEY(f->fld_4, 10000.00);
        QCOMPARE_MONEY(f->fld_5, 30000.00);
        QCOMPARE_MONEY(f->fld_line7, 3500.00);
        QCOMPARE_MONEY(f->fld_7, 26500.00);
        QCOMPARE_MONEY(f->fld_8, 16500.00);
        QCOMPARE_MONEY(f->fld_max_earning, 10000.00);
        QCOMPARE_MONEY(f->fld_LesserAmt, 10000.00);
        QCOMPARE_MONEY(f->fld_F50373, 10000.00);
        QCOMPARE_MONEY(f->fld_F50399, 0.0);
        QVERIFY(f->hadElectedIncomeToPayCPP());
        QVERIFY(!f->hadElectedF399IncomeToPayCPP());
    }

    void electedAmounts_data()
    {
        QTest::addColumn<double>("line16");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<double>("line17Typed");
        QTest::addColumn<double>("expected16");
        QTest::addColumn<double>("expected17");
        // Line 17 without the flag: line 14 less line 16.
        QTest::newRow("part of the other earnings") << 4000.0 << false << 0.0 << 4000.0 << 6000.0;
        QTest::newRow("line 16 above line 15") << 12000.0 << false << 0.0 << 10000.0 << 0.0;
        // A negative line 16 is no election: it must not raise line 17 above line 14.
        QTest::newRow("negative line 16") << -5000.0 << false << 0.0 << 0.0 << 10000.0;
        // With the flag, line 17 keeps an entry up to line 14 less line 16.
        QTest::newRow("line 17 kept") << 4000.0 << true << 3000.0 << 4000.0 << 3000.0;
        QTest::newRow("line 17 lowered") << 4000.0 << true << 9000.0 << 4000.0 << 6000.0;
        QTest::newRow("negative line 17") << 4000.0 << true << -100.0 << 4000.0 << 0.0;
    }
    void electedAmounts()
    {
        QFETCH(double, line16);
        QFETCH(bool, keep);
        QFETCH(double, line17Typed);
        QFETCH(double, expected16);
        QFETCH(double, expected17);
        auto f = election(line16, keep, line17Typed);
        QCOMPARE_MONEY(f->fld_F50373, expected16);
        QCOMPARE_MONEY(f->fld_F50399, expected17);
    }

    void earningsAreCappedAtTheYearsMaximum()
    {
        TaxData_CPT20_New f;
        f.setEntryN(1, 70000.0, 0.0, 0.0, 0.0);
        f.employment[1].otherEarning = 10000.0;
        f.Calculate();
        QCOMPARE_MONEY(f.fld_5, 73200.00);
        // No Schedule 8 or RC381: no exemption.
        QCOMPARE_MONEY(f.fld_line7, 0.0);
    }

    void rowsFollowTheSlipsButKeepTheUsersColumns()
    {
        TaxData_CPT20_New f;
        f.setEntryN(1, 20000.0, 981.75, 10.0, 0.0);
        f.employment[0].type = "A";
        f.employment[0].otherEarning = 500.0;
        f.employment[0].secondQpp = 20.0;
        f.setEntryN(7, 1.0, 1.0, 1.0, 1.0);   // there is no seventh row
        f.clearEntry();
        QCOMPARE(f.employment[0].t4Earning.value(), 0.0);
        QCOMPARE(f.employment[0].secondCpp.value(), 0.0);
        QCOMPARE(f.employment[0].type.str(), CString("A"));
        QCOMPARE(f.employment[0].otherEarning.value(), 500.0);
        QCOMPARE(f.employment[0].secondQpp.value(), 20.0);
    }

    void oldNamesReadIntoTheNewFields()
    {
        TaxData_CPT20_New f;
        f.readFromStringMap({{"fld_overwrite_earning_12", "1"}, {"fld_earning_12", "1234.5"}});
        QVERIFY(f.fld_ws_earning_elect_overwrite.isChecked());
        QCOMPARE(f.fld_F50399.value(), 1234.5);
    }

    // The identification is the T1's and the slip-fed columns the T4 slips':
    // only the employer, type, other earnings, second QPP, reserve and the two
    // elections take typing, with the signing date and phone of Part D.
    void pagesBindEveryWidgetAndTakeOnlyTheEntries()
    {
        TaxData_CPT20_New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_CPT20_New_tab1", "TaxForm_CPT20_New_tab2"}));
        std::set<QString> entries{"fld_reserve_earning_1", "fld_F50373", "fld_F50399"};
        for (int n = 1; n <= 6; ++n) {
            entries.insert(QStringLiteral("fld_emp_earning_%1").arg(n));
            entries.insert(QStringLiteral("fld_2nd_QPP_deduct_%1").arg(n));
        }
        QCOMPARE(editableBoxes(pages), entries);
        int texts = 0;
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, f), QStringList());
            QCOMPARE(unboundTexts(*p, f), QStringList());
            for (StringLineEdit* box : p->findChildren<StringLineEdit*>()) {
                if (qobject_cast<DoubleLineEdit*>(box))
                    continue;
                const QString name = box->objectName();
                const bool entry = name.startsWith("fld_emp_") || name == "fld_reserve_detail_1"
                                   || name == "fld_SignPhone";
                QVERIFY2(entry == (box->isEnabled() && !box->isReadOnly()), qPrintable(name));
                ++texts;
            }
        }
        QCOMPARE(texts, 19);
        QVERIFY(!pageWith(pages, "fld_addr")->findChild<StringLineEdit*>("fld_addr")->isEnabled());
        QCOMPARE(pages[0]->findChild<StringLineEdit*>("fld_emp_type_3")->maxLength(), 1);
        auto* phone = pages[1]->findChild<StringLineEdit*>("fld_SignPhone");
        QCOMPARE(phone->inputMask(), QStringLiteral("(000)-0000000"));
        QVERIFY(pages[1]->findChild<StyledDateEdit*>("fld_SignDate")->calendarPopup());
    }

    // T4 50000 with 2975.00 CPP deducted (50000 x 5.95%) and the basic
    // exemption 3500. Other earnings of 10000 typed in row 1: line 4 10000,
    // 5 60000, 8 56500, 9 50000, 14 6500, 15 6500. Line 16 typed as 20000 is
    // lowered to line 15; line 17 = 6500 - 6500 = 0.
    void editsRecalculate()
    {
        TaxData_CPT20_New f;
        f.setEntryN(1, 50000.0, 2975.0, 0.0, 0.0);
        f.m_dBasicExemption = 3500.0;
        f.Calculate();
        Pages pages = pagesOf(f);
        recalculateOnEdit(pages, [&f]() { f.Calculate(); });
        QCOMPARE(typeInto(pages, "fld_emp_earning_1", "10000"), &f.employment[0].otherEarning);
        QCOMPARE(amountBox(pages, "fld_emp_earning_total")->text(), QStringLiteral("10,000.00"));
        QCOMPARE(amountBox(pages, "fld_4")->text(), QStringLiteral("10,000.00"));
        QCOMPARE(amountBox(pages, "fld_4_1")->text(), QStringLiteral("10,000.00"));
        QCOMPARE(amountBox(pages, "fld_5")->text(), QStringLiteral("60,000.00"));
        QCOMPARE(amountBox(pages, "fld_7")->text(), QStringLiteral("56,500.00"));
        QCOMPARE(amountBox(pages, "fld_Line13_1")->text(), QStringLiteral("50,000.00"));
        QCOMPARE(amountBox(pages, "fld_max_earning")->text(), QStringLiteral("6,500.00"));
        QCOMPARE(typeInto(pages, "fld_F50373", "20000"), &f.fld_F50373);
        QCOMPARE(amountBox(pages, "fld_F50373")->text(), QStringLiteral("6,500.00"));
        QCOMPARE(amountBox(pages, "fld_F50399")->text(), QStringLiteral("0.00"));
    }
};

QTEST_MAIN(TestCPT20)
#include "tst_cpt20.moc"
