#include "MoneyCompare.h"
#include "FormChecks.h"
#include "PageChecks.h"
#include "foreignpension/TaxData_RC267New.h"
#include "foreignpension/TaxData_RC268New.h"
#include "foreignpension/TaxData_RC269.h"
#include <QtTest>

using namespace FormChecks;
using namespace PageChecks;

namespace {
const QString k51204 = "Field 51204 requires an amount in field 51220, and vice versa.";
const QString k51230From51204 = "Field 51230 requires an amount in field 51204.";
const QString kPlanOption = "Please choose the benefit plan option in prescribed amount section.";
const QString k51230From51205 = "Field 51230 requires an amount in field 51205. ";
const QString k51180 = "Field 51180 requires an amount in field 51190, and vice versa.";
const QString k51220Required =
    "Field 51220 is required if there is a claim in field 51210, or field 51190 is greater than field 51200.";
const QString k51220Needs = "Field 51220 requires an amount in field 51190 or field 51210.";
const QString k51230Needs = "Field 51230 requires an amount in field 51190 or field 51210.";
} // namespace

// RC267, RC268 and RC269 worked by hand from the 2024 figures (money purchase
// limit 32,490; YAMPE 73,200, YMPE 68,500, basic exemption 3,500).
class TestForeignPension : public QObject
{
    Q_OBJECT

private slots:
    void rc267_data()
    {
        QTest::addColumn<QList<double>>("in");   // contributions, qualifying, compensation
        QTest::addColumn<QList<double>>("out");  // lines 3, 6, 7, 8
        // 18% of 200,000 is 36,000, above the limit.
        QTest::newRow("qualifying amount is less") << QList<double>{5000, 3000, 200000}
                                                   << QList<double>{3000, 36000, 32490, 32490};
        QTest::newRow("contributions are less") << QList<double>{2000, 3000, 100000}
                                                << QList<double>{2000, 18000, 32490, 18000};
        QTest::newRow("negative entries") << QList<double>{-500, 1000, -1000} << QList<double>{0, -180, 32490, 0};
    }
    void rc267()
    {
        QFETCH(QList<double>, in);
        QFETCH(QList<double>, out);
        TaxData_RC267New f;
        f.fld_contribution = in[0];
        f.fld_exclusion = in[1];
        f.fld_5122 = in[2];
        f.fld_PurchaseLimit = 1.0;  // stored values give way
        QCOMPARE(f.Calculate(), 0L);
        QCOMPARE_MONEY(f.fld_5124.value(), out[0]);
        QCOMPARE_MONEY(f.fld_part2_1.value(), out[1]);
        QCOMPARE_MONEY(f.fld_PurchaseLimit.value(), out[2]);
        QCOMPARE_MONEY(f.fld_5123.value(), out[3]);
    }

    void rc267Checks_data()
    {
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("compensation");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("both") << 3000.0 << 200000.0 << QStringList();
        QTest::newRow("deduction alone") << 3000.0 << 0.0 << QStringList{k51204};
        // 18% of 1,000 gives line 8 without line 3.
        QTest::newRow("compensation alone") << 0.0 << 1000.0 << QStringList{k51204, k51230From51204};
        QTest::newRow("negative compensation") << 0.0 << -1000.0 << QStringList{k51204};
    }
    void rc267Checks()
    {
        QFETCH(double, deduction);
        QFETCH(double, compensation);
        TaxData_RC267New f;
        f.fld_contribution = deduction;
        f.fld_exclusion = deduction;
        f.fld_5122 = compensation;
        f.Calculate();
        QTEST(messagesOf(f), "messages");
    }

    void rc267Filing()
    {
        TaxData_RC267New f;
        f.fld_contribution = 5000.0;
        f.fld_exclusion = 3000.0;
        f.fld_5122 = 200000.0;
        f.Calculate();
        QCOMPARE(filed(f), (QStringList{"51204=3000", "51220=200000", "51230=32490"}));
        // A compensation below a dollar is filed as 1 beside a deduction above a dollar.
        f.fld_5122 = 0.4;
        f.fld_contribution = 1.01;
        f.Calculate();
        QCOMPARE(filed(f), (QStringList{"51204=1", "51220=1"}));
        f.fld_contribution = 1.0;
        f.Calculate();
        QCOMPARE(filed(f), (QStringList{"51204=1"}));
    }

    void rc268_data()
    {
        QTest::addColumn<QList<double>>("in");   // 1, 2, RRSP limit, Schedule 7, option, 2, 3a, 4, 5a
        QTest::addColumn<QList<double>>("out");  // 3, 6, 7 (deduction), 3 (10%), 5 (10%), 6, prescribed
        // 4,000 < 5,000; 10,000 - 8,000 = 2,000; 10% of 100,000 = 10,000.
        QTest::newRow("defined benefit") << QList<double>{5000, 4000, 10000, 8000, 1, 0, 100000, 0, 0}
                                         << QList<double>{4000, 2000, 2000, 10000, 0, 0, 10000};
        QTest::newRow("Schedule 7 above the limit") << QList<double>{5000, 4000, 10000, 12000, 0, 40000, 0, 0, 0}
                                                    << QList<double>{4000, 0, 0, 0, 0, 0, 32490};
        // 10% of 80,000 = 8,000, more than 3,000 of employer contributions.
        QTest::newRow("combination") << QList<double>{0, 0, 0, 0, 2, 0, 0, 3000, 80000}
                                     << QList<double>{0, 0, 0, 0, 8000, 8000, 8000};
        QTest::newRow("combination above the limit") << QList<double>{0, 0, 0, 0, 2, 0, 0, 40000, 80000}
                                                     << QList<double>{0, 0, 0, 0, 8000, 40000, 32490};
        QTest::newRow("no option") << QList<double>{0, 0, 0, 0, -1, 5000, 50000, 0, 0}
                                   << QList<double>{0, 0, 0, 0, 0, 0, 0};
    }
    void rc268()
    {
        QFETCH(QList<double>, in);
        QFETCH(QList<double>, out);
        TaxData_RC268New f;
        f.fld_1 = in[0];
        f.fld_2 = in[1];
        f.fld_RRSP_limit = in[2];
        f.fld_5 = in[3];
        f.fld_option = int(in[4]);
        f.fld_line2 = in[5];
        f.fld_line3_a = in[6];
        f.fld_line4 = in[7];
        f.fld_line5_a = in[8];
        QCOMPARE(f.Calculate(), 0L);
        const CFloatField* lines[] = {&f.fld_5125, &f.fld_6, &f.fld_F20700, &f.fld_line3, &f.fld_line5,
                                      &f.fld_line6, &f.fld_5123};
        for (int i = 0; i < out.size(); ++i)
            QCOMPARE_MONEY(lines[i]->value(), out[i]);
        QCOMPARE(f.fld_yearlimit.value(), 32490.0);
    }

    void rc268ChecksAndFiling()
    {
        TaxData_RC268New f;
        f.Calculate();
        QCOMPARE(messagesOf(f), QStringList{kPlanOption});
        f.fld_option = 0;
        f.fld_line2 = 5000.0;
        f.Calculate();
        QCOMPARE(messagesOf(f), QStringList{k51230From51205});
        QCOMPARE(filed(f), QStringList{"51230=5000"});
        f.fld_1 = 4000.0;
        f.fld_2 = 4000.0;
        f.fld_line2 = 0.4;  // below a dollar beside a deduction: filed as 1
        f.Calculate();
        QCOMPARE(messagesOf(f), QStringList());
        QCOMPARE(filed(f), (QStringList{"51205=4000", "51230=1"}));
    }

    // Months 12, T4 box 26 60,000, earnings 10,000 and contributions 500;
    // T1 line 30800 2,796.75 and line 22215 565.
    //   4 = least of 70,000 and 73,200; 6 = 70,000 - 68,500 = 1,500; 7 = 68,500;
    //   9 = 68,500 - 3,500 = 65,000; 10 = 3,217.50; 11 = 650; 12 = 60; 13 = 710;
    //   16 = 3,217.50 - 2,796.75 = 420.75; 19 = 710 - 565 = 145;
    //   21 = 420.75; 22 = 79.25; 23 = least of 145 and 79.25; 24 = 500.
    void rc269Part1()
    {
        TaxData_RC269 f;
        QCOMPARE(f.fld_cpp_months.value(), 12.0);
        f.fld_cpp_earning = 60000.0;
        f.fld_51180 = 10000.0;
        f.fld_5119 = 500.0;
        f.fld_F30800 = 2796.75;
        f.fld_F22215 = 565.0;
        QCOMPARE(f.Calculate01(), 0L);
        const std::pair<const CFloatField*, double> lines[] = {
            {&f.fld_YAMPE, 73200}, {&f.fld_YMPE, 68500}, {&f.fld_BasicExempt, 3500},
            {&f.fld_total_earning, 70000}, {&f.fld_pension_earning, 70000}, {&f.fld_IncSubj2ndCPP, 1500},
            {&f.fld_Line7, 68500}, {&f.fld_IncSubj1stCPP, 65000}, {&f.fld_BaseCPP, 3217.50},
            {&f.fld_EnhCPP, 650}, {&f.fld_2ndCPP, 60}, {&f.fld_AddnCPP, 710}, {&f.fld_Line16, 420.75},
            {&f.fld_Line19, 145}, {&f.fld_51200, 420.75}, {&f.fld_Line22, 79.25}, {&f.fld_51201, 79.25},
            {&f.fld_Line24, 500}, {&f.fld_partB_2, 0}, {&f.fld_partB_6, 0}, {&f.fld_5123, 0}};
        for (const auto& [line, expected] : lines)
            QCOMPARE_MONEY(line->value(), expected);
        // Contributions above the CPP they replace, and no resident compensation.
        QCOMPARE(messagesOf(f), QStringList{k51220Required});
        QCOMPARE(filed(f), (QStringList{"51180=10000", "51190=500", "51200=420", "51201=79"}));
    }

    void rc269Months_data()
    {
        QTest::addColumn<double>("months");
        QTest::addColumn<QList<double>>("out");  // A, B, C, D
        QTest::newRow("six") << 6.0 << QList<double>{6, 36600, 34250, 1750};
        QTest::newRow("fifteen") << 15.0 << QList<double>{12, 73200, 68500, 3500};
        QTest::newRow("negative") << -3.0 << QList<double>{0, 0, 0, 0};
    }
    void rc269Months()
    {
        QFETCH(double, months);
        QFETCH(QList<double>, out);
        TaxData_RC269 f;
        f.fld_cpp_months = months;
        f.fld_cpp_earning = 50000.0;
        f.Calculate01();
        QCOMPARE(f.fld_cpp_months.value(), out[0]);
        QCOMPARE_MONEY(f.fld_YAMPE.value(), out[1]);
        QCOMPARE_MONEY(f.fld_YMPE.value(), out[2]);
        QCOMPARE_MONEY(f.fld_BasicExempt.value(), out[3]);
        if (out[0] == 0.0)
            QCOMPARE(f.fld_BaseCPP.value() + f.fld_AddnCPP.value(), 0.0);
    }

    // Part 2: contributions 2,000 to the plan and resident compensation 50,000;
    // Part 1 as above but with 800 contributed: 21 = 420.75, 22 = 379.25,
    // 23 = 145, 24 = 565.75.
    //   4 = 800 - 565.75 = 234.25; 5 = 2,234.25; 8 = 9% = 4,500; 9 = 16,245;
    //   10 = 2,234.25; 13 = 18% = 9,000; 15 = 9,000.
    void rc269Part2()
    {
        TaxData_RC269 f;
        f.fld_cpp_earning = 60000.0;
        f.fld_51180 = 10000.0;
        f.fld_5119 = 800.0;
        f.fld_F30800 = 2796.75;
        f.fld_F22215 = 565.0;
        f.fld_5121 = 2000.0;
        f.fld_5122 = 50000.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_Line24.value(), 565.75);
        QCOMPARE_MONEY(f.fld_Line20PartA.value(), 800.0);
        QCOMPARE_MONEY(f.fld_partB_2.value(), 234.25);
        QCOMPARE_MONEY(f.fld_partB_3.value(), 2234.25);
        QCOMPARE_MONEY(f.fld_partB_4.value(), 4500.0);
        QCOMPARE_MONEY(f.fld_partB_5.value(), 16245.0);
        QCOMPARE_MONEY(f.fld_partB_6.value(), 2234.25);
        QCOMPARE_MONEY(f.fld_partC_1.value(), 9000.0);
        QCOMPARE_MONEY(f.fld_5123.value(), 9000.0);
        QCOMPARE(messagesOf(f), QStringList());
        // Compensation of 400,000: 36,000, 72,000 and the limits.
        f.fld_5122 = 400000.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_partB_4.value(), 36000.0);
        QCOMPARE_MONEY(f.fld_partC_1.value(), 72000.0);
        QCOMPARE_MONEY(f.fld_5123.value(), 32490.0);
    }

    void rc269Checks_data()
    {
        QTest::addColumn<QList<double>>("in");  // 51180, 51190, 51210, 51220
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("nothing") << QList<double>{0, 0, 0, 0} << QStringList();
        QTest::newRow("earnings without contributions") << QList<double>{10000, 0, 0, 0} << QStringList{k51180};
        // Contributions without earnings are lowered to 0 before the check.
        QTest::newRow("contributions without earnings") << QList<double>{0, 500, 0, 0} << QStringList();
        QTest::newRow("plan contributions without compensation") << QList<double>{0, 0, 2000, 0}
                                                                 << QStringList{k51220Required};
        QTest::newRow("compensation alone") << QList<double>{0, 0, 0, 1000} << QStringList{k51220Needs, k51230Needs};
    }
    void rc269Checks()
    {
        QFETCH(QList<double>, in);
        TaxData_RC269 f;
        f.fld_51180 = in[0];
        f.fld_5119 = in[1];
        f.fld_5121 = in[2];
        f.fld_5122 = in[3];
        f.Calculate01();
        QTEST(messagesOf(f), "messages");
    }

    void rc269OldNames()
    {
        TaxData_RC269 f;
        QCOMPARE(int(f.fields().size()), 43);
        QCOMPARE(f.findField("fld_5118"), static_cast<CField*>(&f.fld_51180));
        QCOMPARE(f.findField("fld_5120"), static_cast<CField*>(&f.fld_51200));
    }

    void pagesBindEveryEntry()
    {
        TaxData_RC267New rc267;
        TaxData_RC268New rc268;
        TaxData_RC269 rc269;
        rc269.fld_IncSubj2ndCPP = 1500.0;
        const std::pair<CTaxData_Form*, QStringList> forms[] = {
            {&rc267, {"TaxForm_RC267New_tab1"}},
            {&rc268, {"TaxForm_RC268New_tab1"}},
            {&rc269, {"TaxForm_RC269_tab1", "TaxForm_RC269_tab2"}}};
        for (const auto& [form, names] : forms) {
            Pages pages = pagesOf(*form);
            QCOMPARE(classNames(pages), names);
            for (const auto& p : pages)
                QCOMPARE(unbound(*p, *form), QStringList());
        }
        Pages pages = pagesOf(rc269);
        QCOMPARE(amountBox(pages, "fld_cpp_months")->text(), QStringLiteral("12"));
        QCOMPARE(amountBox(pages, "fld_IncSubj2ndCPP_1")->text(), QStringLiteral("1,500.00"));
        for (const char* copy : {"fld_pension_earning_1", "fld_IncSubj2ndCPP_1", "fld_AddnCPP_1", "fld_Line16_1",
                                 "fld_Line19_1", "fld_51200_1", "fld_partB_2_1", "fld_5122_1"})
            QVERIFY2(!amountBox(pages, copy)->isEnabled(), copy);
        for (const char* entry : {"fld_cpp_months", "fld_51180", "fld_5119", "fld_5121", "fld_5122"}) {
            QVERIFY2(amountBox(pages, entry)->isEnabled() && !amountBox(pages, entry)->isReadOnly(), entry);
        }
        QVERIFY(amountBox(pages, "fld_51201")->isReadOnly());
    }

    void pageEditsStoreAndRecalculate()
    {
        TaxData_RC268New f;
        Pages pages = pagesOf(f);
        recalculateOnEdit(pages, [&f] { f.Calculate(); });
        QCOMPARE(click(pages, "fld_option_1"), &f.fld_option);
        QCOMPARE(f.fld_option.value(), 1);
        QCOMPARE(typeInto(pages, "fld_line3_a", "100,000"), &f.fld_line3_a);
        QCOMPARE(amountBox(pages, "fld_line3")->text(), QStringLiteral("10,000.00"));
        QCOMPARE(amountBox(pages, "fld_5123")->text(), QStringLiteral("10,000.00"));
        QCOMPARE(click(pages, "fld_option_2"), &f.fld_option);
        QCOMPARE(typeInto(pages, "fld_line5_a", "80000"), &f.fld_line5_a);
        QCOMPARE(amountBox(pages, "fld_line6_1")->text(), QStringLiteral("8,000.00"));
    }
};

QTEST_MAIN(TestForeignPension)
#include "tst_foreignpension.moc"
