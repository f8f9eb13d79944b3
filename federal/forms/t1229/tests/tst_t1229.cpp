#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "PageChecks.h"
#include "t1229/TaxData_T1229.h"
#include <QtTest>

using namespace PageChecks;

namespace {
void enter(CTaxData_Form& f, const QStringList& amounts)
{
    for (const QString& a : amounts) {
        const QStringList kv = a.split('=');
        QVERIFY2(f.findField(kv[0]), qPrintable(kv[0]));
        QVERIFY(f.findField(kv[0])->readFromString(kv[1]));
    }
}

double amount(const CTaxData_Form& f, const QString& name)
{
    auto* field = dynamic_cast<CFloatField*>(f.findField(name));
    return field ? field->value() : -999999.0;
}
} // namespace

// T1229: the resource pools, their claims, the accelerated investment
// incentive, Parts III and IV, the review check, the negative balances and
// the two pages.
class TestT1229 : public QObject
{
    Q_OBJECT

private slots:
    void record()
    {
        CTaxData_T1229 f;
        QCOMPARE(int(f.fields().size()), 109);
        QCOMPARE(QString(f.fields()[21]->name()), QStringLiteral("fld_cee_renun_4"));
        QCOMPARE(QString(f.fields()[97]->name()), QStringLiteral("fld_other_expense"));
        QCOMPARE(QString(f.fields().back()->name()), QStringLiteral("fld_part5_1"));
        QCOMPARE(f.fld_other_expense.firstVersion(), 65987u);
    }

    // A file older than the other-expenses line reads without it; a current one keeps it.
    void otherExpensesFromTheirVersion_data()
    {
        QTest::addColumn<uint>("version");
        QTest::addColumn<double>("other");
        QTest::newRow("before") << 65986u << 0.0;
        QTest::newRow("from") << 65987u << 55.0;
    }
    void otherExpensesFromTheirVersion()
    {
        QFETCH(uint, version);
        QFETCH(double, other);
        CTaxData_T1229 written;
        written.fld_other_expense = 55.0;
        written.fld_part5_1 = 700.0;
        written.fld_id_2 = "T101-0042";
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            written.Serialize(version, gSerializeKey, out);
        }
        CTaxData_T1229 read;
        MyDataStream in(bytes);
        read.Serialize(version, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QCOMPARE(read.fld_other_expense.value(), other);
        QCOMPARE(read.fld_part5_1.value(), 700.0);
        QCOMPARE(QString(read.fld_id_2.str()), QStringLiteral("T101-0042"));
    }

    // CCDE: opening balance 20,000, other resource expenses 10,000, accelerated
    // CDE 10,000 and claims of 99,999 on lines B and H:
    //   line A = 30,000; line 4 = 30% = 9,000, so line B becomes 9,000;
    //   C = 10,000, D = 0, E = 10,000 - 10,000 = 0, F = 0, G = 10,000;
    //   line 5 = 15% = 1,500, so line H becomes 1,500;
    //   year-end CCDE = 30,000 - 9,000 - 1,500 = 19,500; line 22400 = 9,000 + 1,500 = 10,500.
    void pools()
    {
        CTaxData_T1229 f;
        enter(f, {"fld_ccde_line_1=20000", "fld_ccde_line_3=10000", "fld_cde_other=10000", "fld_ccde_line_14=99999",
                  "fld_cde_claimed=99999"});
        QCOMPARE(f.Calculate01(), 0L);
        QCOMPARE_MONEY(f.fld_ccde_line_12.value(), 30000.0);
        QCOMPARE_MONEY(f.fld_ccde_line_13.value(), 9000.0);
        QCOMPARE_MONEY(f.fld_ccde_line_14.value(), 9000.0);
        QCOMPARE_MONEY(f.fld_cde_linec_total.value(), 10000.0);
        QCOMPARE_MONEY(f.fld_cde_add_other.value(), 0.0);
        QCOMPARE_MONEY(f.fld_cde_bal.value(), 10000.0);
        QCOMPARE_MONEY(f.fld_cde_max.value(), 1500.0);
        QCOMPARE_MONEY(f.fld_cde_claimed.value(), 1500.0);
        QCOMPARE_MONEY(f.fld_ccde_bal_end.value(), 19500.0);
        QCOMPARE_MONEY(f.fld_part3_4.value(), 10500.0);
    }

    // The edge cases of the pools and the incentive, worked by hand:
    //   CCDE 10,000 alone: 30% = 3,000; a claim of 5,000 becomes 3,000, 7,000 left;
    //   CCOGPE of -500 (deductions above the balance): no maximum, the claim becomes 0;
    //   accelerated CDE 1,000 alone: E = -1,000, F = 1,000, G = 0, no incentive;
    //   with 1,000 of other CCDE additions too: E = 0, F = 0, G = 1,000, 15% = 150;
    //   CCEE renounced on two slips (700 + 300) less assistance 200: all 800 deductible.
    void poolCases_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CCDE claim above 30%") << QStringList{"fld_ccde_line_1=10000", "fld_ccde_line_14=5000"}
            << QStringList{"fld_ccde_line_13=3000", "fld_ccde_line_14=3000", "fld_ccde_bal_end=7000"};
        QTest::newRow("negative CCOGPE") << QStringList{"fld_ccogpe_line_10=500", "fld_ccogpe_line_14=100",
                                                        "fld_cogpe_claimed=50"}
            << QStringList{"fld_ccogpe_line_12=-500", "fld_ccogpe_line_13=0", "fld_ccogpe_line_14=0",
                           "fld_cogpe_claimed=0", "fld_ccogpe_bal_end=-500"};
        QTest::newRow("accelerated CDE alone") << QStringList{"fld_cde_after20181120=1000"}
            << QStringList{"fld_cde_linec_total=1000", "fld_cde_add_other=-1000", "fld_cde_lineF=1000",
                           "fld_cde_bal=0", "fld_cde_max=0"};
        QTest::newRow("accelerated CDE with additions") << QStringList{"fld_cde_after20181120=1000",
                                                                       "fld_ccde_line_3=1000"}
            << QStringList{"fld_cde_add_other=0", "fld_cde_lineF=0", "fld_cde_bal=1000", "fld_cde_max=150"};
        QTest::newRow("accelerated COGPE at 5%") << QStringList{"fld_cogpe_other=1000", "fld_ccogpe_line_3=1000",
                                                                "fld_cogpe_claimed=200"}
            << QStringList{"fld_cogpe_bal=1000", "fld_cogpe_max=50", "fld_cogpe_claimed=50"};
        QTest::newRow("CCEE from the slips") << QStringList{"fld_cee_renun_1=700", "fld_cee_renun_3=300",
                                                            "fld_cee_assis_2=200", "fld_ccee_line_14=800"}
            << QStringList{"fld_cee_renun_4=1000", "fld_ccee_line_5=1000", "fld_ccee_line_11=200",
                           "fld_ccee_line_13=800", "fld_ccee_line_14=800", "fld_part3_4=800"};
        QTest::newRow("ITC expenditures") << QStringList{"fld_exp_itc_1=400", "fld_exp_itc_2=100", "fld_part4_2=600",
                                                         "fld_exp_cmetc_itc_3=900", "fld_part4_cmetc_2=100"}
            << QStringList{"fld_part4_1=500", "fld_part4_3=0", "fld_part4_cmetc_1=900", "fld_part4_cmetc_3=800"};
    }
    void poolCases()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, expected);
        CTaxData_T1229 f;
        enter(f, amounts);
        f.Calculate01();
        for (const QString& e : expected) {
            const QStringList kv = e.split('=');
            QVERIFY2(qAbs(amount(f, kv[0]) - kv[1].toDouble()) < 0.005,
                     qPrintable(QStringLiteral("%1 is %2").arg(kv[0]).arg(amount(f, kv[0]))));
        }
    }

    // The review box decides alone, whatever the amounts.
    void reviewCheck()
    {
        CTaxData_T1229 f;
        std::list<CString> messages;
        QCOMPARE(f.Validate(0, messages), 1);
        QCOMPARE(messages.front(), CString("Please check the checkbox at the bottom of part 3 to indicate that you "
                                           "have reviewed the supporting fields for the line above it."));
        f.fld_F224_supportfield = 1;
        messages.clear();
        QCOMPARE(f.Validate(0, messages), 0);
    }

    // A negative balance available names where the user must enter it.
    void negativeBalancesWarn_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("none") << QStringList{"fld_ccee_line_1=100", "fld_ccogpe_line_10=0.004"} << QStringList{};
        QTest::newRow("CCEE") << QStringList{"fld_ccee_line_9=1250.5"}
            << QStringList{"The CCEE balance available (line A) of form T1229 is negative: make sure 1250.50 is "
                           "included in income on line 13000 of your return."};
        QTest::newRow("CCDE and CCOGPE") << QStringList{"fld_ccde_line_10=300", "fld_ccogpe_line_9=40"}
            << QStringList{"The CCDE balance available (line A) of form T1229 is negative: make sure 300.00 is "
                           "included in income on line 13000 of your return.",
                           "The CCOGPE balance available (line A) of form T1229 is negative: it reduces your CCDE. "
                           "Enter 40.00 on the lines \"Other (specify)\" of form T1229, under Add in the CCOGPE "
                           "column and under Deduct in the CCDE column."};
    }
    void negativeBalancesWarn()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, warnings);
        CTaxData_T1229 f;
        enter(f, amounts);
        f.Calculate01();
        std::list<CString> list;
        f.Warning(list);
        QCOMPARE(QStringList(list.begin(), list.end()), warnings);
    }

    // Doing what the CCOGPE warning says clears it and lowers the CCDE.
    void ccogpeWarningFollowed()
    {
        CTaxData_T1229 f;
        enter(f, {"fld_ccde_line_1=5000", "fld_ccogpe_line_9=40", "fld_ccogpe_line_4=40", "fld_ccde_line_10=40"});
        f.Calculate01();
        std::list<CString> list;
        f.Warning(list);
        QVERIFY(list.empty());
        QCOMPARE_MONEY(f.fld_ccde_line_12.value(), 4960.0);
    }

    void pages()
    {
        CTaxData_T1229 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_T1229_tab1", "TaxForm_T1229_tab2"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, f), QStringList());
        int amounts = 0, texts = 0;
        QStringList readOnly;
        for (const auto& p : pages) {
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>()) {
                ++amounts;
                if (box->isReadOnly())
                    readOnly << box->objectName();
            }
            texts += p->m_mapNameToStringEdit.size();
        }
        QCOMPARE(amounts, 62 + 41);
        QCOMPARE(texts, 5);
        for (const char* name : {"fld_cee_renun_4", "fld_ccee_line_2", "fld_ccde_line_12", "fld_ccogpe_line_13",
                                 "fld_cde_linec_total", "fld_cde_bal", "fld_ccde_bal_end", "fld_part3_4",
                                 "fld_part4_cmetc_3"})
            QVERIFY2(readOnly.contains(name), name);
        for (const char* name : {"fld_ccee_line_14", "fld_cde_claimed", "fld_part5_1", "fld_other_expense"})
            QVERIFY2(!readOnly.contains(name), name);
        QCOMPARE(amountBox(pages, "fld_ccee_line_7")->parentWidget(), pages.front().get());
        QVERIFY(!amountBox(pages, "fld_ccogpe_line_2"));  // no CCOGPE renunciation
        QCOMPARE(pageWith(pages, "fld_id_1")->findChild<QLineEdit*>("fld_id_1")->maxLength(), 40);
    }

    // With a CDE balance G of 1,000 the maximum is 150: 200 typed on line H
    // comes back as 150, 100 stays.
    void claimAboveTheMaximumIsLowered()
    {
        CTaxData_T1229 f;
        enter(f, {"fld_cde_other=1000", "fld_ccde_line_3=1000"});
        f.Calculate01();
        Pages pages = pagesOf(f);
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                f.Calculate01();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(amountBox(pages, "fld_cde_max")->text(), QStringLiteral("150.00"));
        QCOMPARE(typeInto(pages, "fld_cde_claimed", "200"), &f.fld_cde_claimed);
        QCOMPARE(amountBox(pages, "fld_cde_claimed")->text(), QStringLiteral("150.00"));
        QCOMPARE(typeInto(pages, "fld_cde_claimed", "100"), &f.fld_cde_claimed);
        QCOMPARE(amountBox(pages, "fld_cde_claimed")->text(), QStringLiteral("100.00"));
        QCOMPARE(amountBox(pages, "fld_part3_4")->text(), QStringLiteral("100.00"));
        QCOMPARE(click(pages, "fld_F224_supportfield"), &f.fld_F224_supportfield);
    }
};

QTEST_MAIN(TestT1229)
#include "tst_t1229.moc"
