/*
 * Tests the rules of the tax slips: corrected boxes, validation messages, warnings, display names,
 * sharing between two people and the registry of pages. Most tests are tables whose rows name a
 * slip type and the boxes to enter; slipWith() builds the slip through NewSlipData(), and the test
 * calls it through the base class CTaxData_Form. Calculate02() corrects boxes in place, so the
 * same box can be input and result. Validate() and Warning() add their texts to a list given by
 * the caller. The slips are local to each test, but the page registry is shared by the whole
 * process and has to be cleared by hand.
 */
#include "FormPages.h"
#include "slips/SlipFactory.h"
#include "SlipTestUtil.h"
#include "slips/SmallSlips.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4.h"
#include "slips/TaxData_Slip_T4A.h"
#include "slips/TaxData_Slip_T4AP.h"
#include "slips/TaxData_Slip_T4E.h"
#include "slips/TaxData_Slip_T5.h"
#include <memory>

namespace {
// Builds a slip of the given type and fills boxes by name, and the caller owns the result. The new
// slip is used at once, so the type has to be one that NewSlipData() can build.
std::unique_ptr<CTaxData_Form> slipWith(int type, const FieldValues& values)
{
    std::unique_ptr<CTaxData_Form> slip(NewSlipData(type));
    setValues(*slip, values);
    return slip;
}

// Page objects only need to be told apart here.
BaseTaxPage* fakePage(int n) { return reinterpret_cast<BaseTaxPage*>(quintptr(n)); }
}

// The class holds no data of its own, so the order of its tests does not matter to the slips. A
// new correction usually needs only a new row in corrections_data().
class TestSlipsRules : public QObject
{
    Q_OBJECT
private slots:
    // Calculate02 of every slip that corrects its boxes: entered values in,
    // corrected values out.
    void corrections_data()
    {
        // The slip constants are cast to int in each row because a cell must have exactly the type
        // of its column.
        QTest::addColumn<int>("type");
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<FieldValues>("expected");

        // ---- T4 ----
        QTest::newRow("T4 Ontario drops Quebec boxes")
            << int(SLIP_T4)
            << FieldValues{{"box_prov", "9"}, {"box_tax_quebec", "500"}, {"box_17", "300"}, {"box_55", "40"}}
            << FieldValues{{"box_tax_quebec", "0"}, {"box_17", "0"}, {"box_55", "0"}};
        // Province 11 is Quebec here. With both contributions entered, box 16 is kept and box 17
        // is cleared, so they are not both counted.
        QTest::newRow("T4 Quebec CPP and QPP keeps CPP")
            << int(SLIP_T4)
            << FieldValues{{"box_prov", "11"}, {"box_14", "50000"}, {"box_16", "1000"}, {"box_17", "900"}}
            << FieldValues{{"box_16", "1000"}, {"box_17", "0"}};
        // The counterpart of the row above: with box 16 empty, the 900 in box 17 is the only
        // contribution and must survive.
        QTest::newRow("T4 Quebec QPP only stays")
            << int(SLIP_T4)
            << FieldValues{{"box_prov", "11"}, {"box_14", "50000"}, {"box_17", "900"}}
            << FieldValues{{"box_17", "900"}};
        // 80000 is over both ceilings, so box 24 stops at 63200 and box 26 at 73200.
        QTest::newRow("T4 2024 ceilings")
            << int(SLIP_T4) << FieldValues{{"box_14", "80000"}}
            << FieldValues{{"box_24", "63200"}, {"box_26", "73200"}};
        // One cent under the lower ceiling, so both boxes simply take the amount of box 14.
        QTest::newRow("T4 ceilings not reached")
            << int(SLIP_T4) << FieldValues{{"box_14", "63199.99"}}
            << FieldValues{{"box_24", "63199.99"}, {"box_26", "63199.99"}};
        // An overwrite flag with a zero amount counts as nothing entered, and box 24 is filled
        // from box 14 again.
        QTest::newRow("T4 overwrite keeps only non-zero entry")
            << int(SLIP_T4)
            << FieldValues{{"box_14", "50000"}, {"box_bOverwrite_box_24", "1"}, {"box_24", "0"}}
            << FieldValues{{"box_24", "50000"}};
        QTest::newRow("T4 overwrite keeps entry")
            << int(SLIP_T4)
            << FieldValues{{"box_14", "50000"}, {"box_bOverwrite_box_24", "1"}, {"box_24", "42000"},
                           {"box_bOverwrite_box_26", "1"}, {"box_26", "41000"}}
            << FieldValues{{"box_24", "42000"}, {"box_26", "41000"}};
        // With both exemptions set, the earnings boxes are 0 in spite of 50000 in box 14. The
        // contribution in box 16 is left alone, and the 40% control mark stays because the slip is
        // EI exempt.
        QTest::newRow("T4 exemptions clear earnings")
            << int(SLIP_T4)
            << FieldValues{{"box_14", "50000"}, {"box_ei_exempted", "1"}, {"box_cpp_exempted", "1"},
                           {"box_40percent_control", "1"}, {"box_16", "2000"}}
            << FieldValues{{"box_24", "0"}, {"box_26", "0"}, {"box_40percent_control", "1"},
                           {"box_16", "2000"}};
        // Without the EI exemption the 40% control mark has no meaning and is cleared.
        QTest::newRow("T4 not EI exempt clears 40% control")
            << int(SLIP_T4) << FieldValues{{"box_14", "100"}, {"box_40percent_control", "1"}}
            << FieldValues{{"box_40percent_control", "0"}};
        // box_29 holds a position in a list, not the code itself: 0 is code 11, 1 is code 12 and 2
        // is code 13. Since box 14 is empty, the code 12 income of 20000 supplies the earnings.
        QTest::newRow("T4 code 12 without box 14")
            << int(SLIP_T4)
            << FieldValues{{"box_29", "1"}, {"box_29_code12_grossincome", "20000"}}
            << FieldValues{{"box_24", "20000"}, {"box_26", "20000"}, {"box_29_code12_grossincome", "20000"}};
        // When box 14 is filled it decides alone. The result is 40000, neither the 20000 of the
        // code income nor a sum of 60000.
        QTest::newRow("T4 code 12 with box 14")
            << int(SLIP_T4)
            << FieldValues{{"box_29", "1"}, {"box_14", "40000"}, {"box_29_code12_grossincome", "20000"}}
            << FieldValues{{"box_24", "40000"}, {"box_26", "40000"}, {"box_29_code12_grossincome", "20000"}};
        // Position 3 means that no code applies, so the code 11 income is cleared. Boxes 30, 40
        // and 43 are parts of the employment income and are held at the 1000 in box 14.
        QTest::newRow("T4 code not applicable caps and clears")
            << int(SLIP_T4)
            << FieldValues{{"box_29", "3"}, {"box_14", "1000"}, {"box_30", "1500"}, {"box_40", "2000"},
                           {"box_43", "1200"}, {"box_29_code11_grossincome", "500"}}
            << FieldValues{{"box_30", "1000"}, {"box_40", "1000"}, {"box_43", "1000"},
                           {"box_29_code11_grossincome", "0"}};
        // An amount in box 71 lifts the cap on box 30, so 1500 stays above the 1000 in box 14. Box
        // 16 is capped all the same, from 3000 to 1000.
        QTest::newRow("T4 exempt income skips caps but caps 16")
            << int(SLIP_T4)
            << FieldValues{{"box_14", "1000"}, {"box_71", "5000"}, {"box_30", "1500"}, {"box_16", "3000"},
                           {"box_29_code13_grossincome", "70"}}
            << FieldValues{{"box_30", "1500"}, {"box_16", "1000"}, {"box_29_code13_grossincome", "0"}};
        // The fisher mark lifts the caps on boxes 30, 40 and 43 and also keeps the code 11 income,
        // although no code was entered.
        QTest::newRow("T4 fisher keeps boxes and code incomes")
            << int(SLIP_T4)
            << FieldValues{{"box_fisher_related", "1"}, {"box_14", "1000"}, {"box_30", "1500"},
                           {"box_40", "1600"}, {"box_43", "1700"}, {"box_29_code11_grossincome", "900"}}
            << FieldValues{{"box_30", "1500"}, {"box_40", "1600"}, {"box_43", "1700"},
                           {"box_29_code11_grossincome", "900"}};
        // Box 14 is empty, yet Quebec tax is allowed up to the retiring allowances: 1000 + 500 =
        // 1500, so 2000 is cut to that.
        QTest::newRow("T4 Quebec tax capped by retiring allowances")
            << int(SLIP_T4)
            << FieldValues{{"box_prov", "11"}, {"box_66", "1000"}, {"box_67", "500"}, {"box_tax_quebec", "2000"}}
            << FieldValues{{"box_tax_quebec", "1500"}};
        QTest::newRow("T4 government part capped at donations")
            << int(SLIP_T4) << FieldValues{{"box_46", "100"}, {"box_46_government", "150"}}
            << FieldValues{{"box_46_government", "100"}};
        // The donation has to be raised to 0 before it caps the government part; in the other
        // order the part would end at -20.
        QTest::newRow("T4 negative donations clear both")
            << int(SLIP_T4) << FieldValues{{"box_46", "-20"}, {"box_46_government", "150"}}
            << FieldValues{{"box_46", "0"}, {"box_46_government", "0"}};
        // Box 14 goes to 0 and takes the earnings boxes with it, while the negative box 38 stays
        // as entered. Not every box has a floor.
        QTest::newRow("T4 negative income clears earnings")
            << int(SLIP_T4) << FieldValues{{"box_14", "-500"}, {"box_38", "-7"}}
            << FieldValues{{"box_14", "0"}, {"box_24", "0"}, {"box_26", "0"}, {"box_38", "-7"}};

        // ---- T4A family ----
        QTest::newRow("T4A clears worksheet parts and negative 124")
            << int(SLIP_T4A)
            << FieldValues{{"box_ws_28_6811", "50"}, {"box_ws_28_6810", "60"}, {"box_124", "-3"}, {"box_16", "-4"}}
            << FieldValues{{"box_ws_28_6811", "0"}, {"box_ws_28_6810", "0"}, {"box_124", "0"}, {"box_16", "-4"}};
        // The negative box 19 becomes 0 before the sum is taken: 1000 + 200 + 0 = 1200. The 99999
        // entered in box 20 is replaced, because that box is calculated.
        QTest::newRow("T4A(P) total of benefits")
            << int(SLIP_T4AP)
            << FieldValues{{"box_14", "1000"}, {"box_15", "200"}, {"box_19", "-50"}, {"box_20", "99999"}}
            << FieldValues{{"box_19", "0"}, {"box_20", "1200"}};
        // Both month counts are brought down to 12, and the negative amount in box 22 becomes 0.
        QTest::newRow("T4A(P) months held within a year")
            << int(SLIP_T4AP) << FieldValues{{"box_21", "15"}, {"box_23", "13"}, {"box_22", "-1"}}
            << FieldValues{{"box_21", "12"}, {"box_23", "12"}, {"box_22", "0"}};
        QTest::newRow("T4A(P) negative months")
            << int(SLIP_T4AP) << FieldValues{{"box_21", "-2"}, {"box_23", "-1"}}
            << FieldValues{{"box_21", "0"}, {"box_23", "0"}};
        // 800 + 300 = 1100 is more than the 1000 entered, so the total is raised to the sum of its
        // parts.
        QTest::newRow("T4E parts raise the total")
            << int(SLIP_T4E) << FieldValues{{"box_14", "1000"}, {"box_15", "800"}, {"box_17", "300"}}
            << FieldValues{{"box_14", "1100"}};
        // The total becomes the largest of the three figures 1000, 800 + 300 = 1100 and 2000. Box
        // 18 is compared, not added to the rest.
        QTest::newRow("T4E exempt benefits raise the total")
            << int(SLIP_T4E)
            << FieldValues{{"box_14", "1000"}, {"box_15", "800"}, {"box_17", "300"}, {"box_18", "2000"}}
            << FieldValues{{"box_14", "2000"}};
        QTest::newRow("T4E rate capped, not floored")
            << int(SLIP_T4E) << FieldValues{{"box_7", "150"}} << FieldValues{{"box_7", "100"}};
        QTest::newRow("T4E negative rate stays")
            << int(SLIP_T4E) << FieldValues{{"box_7", "-5"}, {"box_30", "100"}, {"box_30_F23210", "250"}}
            << FieldValues{{"box_7", "-5"}, {"box_30_F23210", "100"}};
        QTest::newRow("T4A(OAS) negatives")
            << int(SLIP_T4AOAS) << FieldValues{{"box_18", "-1"}, {"box_20", "-2"}, {"box_23", "-3"}}
            << FieldValues{{"box_18", "0"}, {"box_20", "0"}, {"box_23", "0"}};
        // This slip has no corrections, and even a negative amount passes through unchanged.
        QTest::newRow("T4RSP as entered")
            << int(SLIP_T4RSP) << FieldValues{{"box_16", "-10"}} << FieldValues{{"box_16", "-10"}};

        // ---- other information slips ----
        QTest::newRow("NR4 usd at 1") << int(SLIP_NR4)
            << FieldValues{{"box_curcy_name", "usd"}, {"box_curcy_rate", "1"}}
            << FieldValues{{"box_curcy_rate", "1.3698"}};
        // A rate close to 1 counts as not entered, so US dollars still get 1.3698. The row keeps
        // the comparison from becoming an exact one.
        QTest::newRow("NR4 usd at 0.995") << int(SLIP_NR4)
            << FieldValues{{"box_curcy_name", "USD"}, {"box_curcy_rate", "0.995"}}
            << FieldValues{{"box_curcy_rate", "1.3698"}};
        // A rate that is clearly not 1 is the user's own and must not be replaced.
        QTest::newRow("NR4 usd own rate") << int(SLIP_NR4)
            << FieldValues{{"box_curcy_name", "usd"}, {"box_curcy_rate", "1.35"}}
            << FieldValues{{"box_curcy_rate", "1.35"}};
        // For other currencies there is no rate to fill in, so a missing one becomes 1 and the
        // amounts are not multiplied by zero.
        QTest::newRow("NR4 EUR without rate") << int(SLIP_NR4)
            << FieldValues{{"box_curcy_name", "EUR"}, {"box_curcy_rate", "0"}}
            << FieldValues{{"box_curcy_rate", "1"}};
        // Canadian dollars need no conversion, so an entered 1.4 is put back to 1. The name is
        // recognised in small letters too.
        QTest::newRow("NR4 cad") << int(SLIP_NR4)
            << FieldValues{{"box_curcy_name", "cad"}, {"box_curcy_rate", "1.4"}}
            << FieldValues{{"box_curcy_rate", "1"}};
        QTest::newRow("NR4 blank currency") << int(SLIP_NR4)
            << FieldValues{{"box_curcy_name", "  "}, {"box_curcy_rate", "0"}}
            << FieldValues{{"box_curcy_rate", "1"}};
        // The totals add up the numbered lines: 8 + 1 = 9 full-time months and 3000 + 2500 = 5500
        // in fees, with gaps between the lines allowed.
        QTest::newRow("T2202 totals") << int(SLIP_T2202)
            << FieldValues{{"box_MonthPT_1", "4"}, {"box_Fee_1", "3000"}, {"box_Fee_2", "2500"},
                           {"box_MonthFT_3", "8"}, {"box_MonthFT_4", "1"}}
            << FieldValues{{"box_TotalMonthPT", "4"}, {"box_TotalMonthFT", "9"}, {"box_TotalFee", "5500"}};
        // Each assistance amount is capped by its own box: 6000 falls to 5000 for box 8, while 200
        // is under the 300 of box 10 and stays.
        QTest::newRow("T5006 assistance capped") << int(SLIP_T5006)
            << FieldValues{{"box_8", "5000"}, {"box_8_assis", "6000"}, {"box_10", "300"}, {"box_10_assis", "200"}}
            << FieldValues{{"box_8_assis", "5000"}, {"box_10_assis", "200"}};
        QTest::newRow("T5007 fraction above 1") << int(SLIP_T5007)
            << FieldValues{{"box_14", "1.5"}} << FieldValues{{"box_14", "1"}};
        QTest::newRow("T5007 fraction below 0") << int(SLIP_T5007)
            << FieldValues{{"box_14", "-0.5"}} << FieldValues{{"box_14", "0"}};

        // ---- T3 ----
        QTest::newRow("T3 period 1 capped at box 21") << int(SLIP_T3)
            << FieldValues{{"box_21", "1000"}, {"box_52", "1500"}}
            << FieldValues{{"box_52", "1000"}, {"box_53", "0"}};
        // 50% of 1000 = 500; 50% of 400 = 200; 500 - 200 = 300.
        QTest::newRow("T3 periods and claimed parts") << int(SLIP_T3)
            << FieldValues{{"box_21", "1000"}, {"box_52", "400"}, {"box_percent", "50"}}
            << FieldValues{{"box_53", "600"}, {"box_21_percent", "500"}, {"box_52_percent", "200"},
                           {"box_53_percent", "300"}};
        // The rate goes back to 1 before the claimed part is worked out, so box 49 gives 100 and
        // not 140. No percentage was entered, which counts as the full 100.
        QTest::newRow("T3 CAD with rate") << int(SLIP_T3)
            << FieldValues{{"box_curcy_name", "CAD"}, {"box_curcy_rate", "1.4"}, {"box_49", "100"}}
            << FieldValues{{"box_curcy_rate", "1"}, {"box_49_percent", "100"}};
        // USD 200 at 1.3698 = 273.96; 25% of it = 68.49.
        QTest::newRow("T3 USD claimed part") << int(SLIP_T3)
            << FieldValues{{"box_curcy_name", "USD"}, {"box_curcy_rate", "1"}, {"box_percent", "25"},
                           {"box_59", "200"}, {"box_26", "-40"}}
            << FieldValues{{"box_curcy_rate", "1.3698"}, {"box_59_percent", "68.49"}, {"box_26", "-40"},
                           {"box_26_percent", "-13.70"}};
        QTest::newRow("T3 percentage above 100") << int(SLIP_T3)
            << FieldValues{{"box_percent", "150"}} << FieldValues{{"box_percent", "100"}};
        // The percentage is raised to 0 first, and the claimed part of the 80 is then 0 instead of
        // -4.
        QTest::newRow("T3 percentage below 0") << int(SLIP_T3)
            << FieldValues{{"box_percent", "-5"}, {"box_22", "80"}}
            << FieldValues{{"box_percent", "0"}, {"box_22_percent", "0"}};
        QTest::newRow("T5 percentage above 100") << int(SLIP_T5)
            << FieldValues{{"box_percent", "150"}} << FieldValues{{"box_percent", "100"}};
        QTest::newRow("T5 EUR without rate") << int(SLIP_T5)
            << FieldValues{{"box_curcy_name", "EUR"}, {"box_curcy_rate", "0"}}
            << FieldValues{{"box_curcy_rate", "1"}};
        QTest::newRow("T5 EUR own rate") << int(SLIP_T5)
            << FieldValues{{"box_curcy_name", "EUR"}, {"box_curcy_rate", "0.68"}}
            << FieldValues{{"box_curcy_rate", "0.68"}};
        // Box 13 is calculated from the interest parts after the negative one is dropped: 100 + 0
        // + 50 = 150, and the 999 entered is lost. Boxes 19 and 34 may stay negative.
        QTest::newRow("T5 interest and floors") << int(SLIP_T5)
            << FieldValues{{"box_9909", "100"}, {"box_9910", "-20"}, {"box_9912", "50"}, {"box_19", "-30"},
                           {"box_34", "-5"}, {"box_13", "999"}}
            << FieldValues{{"box_9910", "0"}, {"box_13", "150"}, {"box_19", "-30"}, {"box_34", "-5"}};
    }

    // Applies the corrections once and compares the listed boxes. It then makes sure that the
    // result is stable, since Calculate02() works on its own earlier output whenever the return is
    // calculated again.
    void corrections()
    {
        QFETCH(int, type);
        QFETCH(FieldValues, entered);
        QFETCH(FieldValues, expected);
        auto slip = slipWith(type, entered);
        QCOMPARE(slip->Calculate02(), 0L);
        checkValues(*slip, expected);
        // A second run changes nothing.
        std::unique_ptr<CTaxData_Form> once(NewSlipData(type));
        *once = *slip;
        // The copy was taken after the first run, so a box converted or reduced a second time
        // would show up as a difference in the comparison.
        slip->Calculate02();
        QVERIFY(!(*slip != *once));
    }

    // Follows one US dollar slip through conversion and sharing, then looks up the fields that
    // hold the claimed parts. The rate of 1 is replaced by 1.3698 before the parts are formed.
    void t5ClaimedParts()
    {
        // USD 100 at 1.3698 = 136.98, half of it = 68.49; box 13's part is the
        // sum of the interest parts.
        TaxData_Slip_T5 t5;
        t5.box_curcy_name = "usd";
        t5.box_curcy_rate = 1;
        t5.box_9909 = 100;
        t5.box_percent = 50;
        t5.box_19 = -10; // -10 x 1.3698 / 2 = -6.849, held as -6.85
        t5.Calculate02();
        QCOMPARE(t5.box_curcy_rate.value(), 1.3698);
        QVERIFY(qAbs(t5.box_9909_percent.value() - 68.49) < 1e-9);
        QVERIFY(qAbs(t5.box_13_percent.value() - 68.49) < 1e-9);
        // The margin of 1e-9 allows for binary fractions but is far smaller than the 0.001 between
        // -6.849 and -6.85, so the rounding to cents is really tested.
        QVERIFY(qAbs(t5.box_19_percent.value() + 6.85) < 1e-9);
        QCOMPARE(t5.claimedPartOf(t5.box_9909), &t5.box_9909_percent);
        // A field without a claimed part gives a null pointer, so callers have to test the result
        // before using it.
        QVERIFY(!t5.claimedPartOf(t5.box_curcy_rate));
        QCOMPARE(t5.claimedPartByName("box_9909_percent"), &t5.box_9909_percent);
        QCOMPARE(t5.claimedPartByName("box_13_percent"), &t5.box_13_percent);
        // The name ends like that of a claimed part, but this is the share itself. A lookup that
        // went by the ending alone would get it wrong.
        QVERIFY(!t5.claimedPartByName("box_percent"));
        QVERIFY(!t5.claimedPartByName("box_9909"));
    }

    // Rows for Validate(). The messages are compared as whole texts and in order, so rewording one
    // or moving a check means changing the row as well.
    void validation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("T4 clean") << int(SLIP_T4) << FieldValues{{"box_14", "100"}} << QStringList{};
        // Position 0 is code 11, a real choice, so a zero in this box must not be read as an empty
        // one.
        QTest::newRow("T4 code 11 without income") << int(SLIP_T4) << FieldValues{{"box_29", "0"}}
            << QStringList{"You entered code 11 in box 29 of T4 slip, however, you didn't enter the total related self-employment income in the T4 slip."};
        QTest::newRow("T4 code 12 without income") << int(SLIP_T4) << FieldValues{{"box_29", "1"}}
            << QStringList{"Code 12 was entered in box 29 of T4 slip, however, the related total self-employment income wasn't reported in the T4 slip."};
        QTest::newRow("T4 code 12 with income") << int(SLIP_T4)
            << FieldValues{{"box_29", "1"}, {"box_29_code12_grossincome", "20000"}} << QStringList{};
        // Three separate faults in one slip: all are reported, in the order of the checks, instead
        // of stopping at the first.
        QTest::newRow("T4 all three kinds") << int(SLIP_T4)
            << FieldValues{{"box_29", "2"}, {"box_ei_exempted", "1"}, {"box_55", "40"}, {"box_45", "6"}}
            << QStringList{"Code 13 was entered in box 29 of T4 slip, however, the related total self-employment income wasn't reported in the T4 slip.",
                           "PPIP amount in box 55 of T4 slip can NOT be claimed if the EI is exempted and the tax payer doesn't own more than 40% voting share of the company.",
                           "Box 45 value can only be from '1' to '5'."};
        // The same exempt slip with the 40% control mark set: the PPIP amount is now allowed.
        QTest::newRow("T4 PPIP with 40% control") << int(SLIP_T4)
            << FieldValues{{"box_ei_exempted", "1"}, {"box_40percent_control", "1"}, {"box_55", "40"}}
            << QStringList{};
        QTest::newRow("T4 dental 3") << int(SLIP_T4) << FieldValues{{"box_45", "3"}} << QStringList{};
        // An entered 0 is a value outside 1 to 5 and is reported. A single blank, in the next row,
        // counts as nothing entered.
        QTest::newRow("T4A dental 0") << int(SLIP_T4A) << FieldValues{{"box_15", "0"}}
            << QStringList{"Box 15 value can only be from '1' to '5'."};
        QTest::newRow("T4A dental blank") << int(SLIP_T4A) << FieldValues{{"box_15", " "}} << QStringList{};
        QTest::newRow("T4A(P) plan not chosen") << int(SLIP_T4AP) << FieldValues{}
            << QStringList{"Please specify the T4A(P) slip is from CPP or QPP benefit."};
        // box_IsCPP at 0 counts as a plan chosen, so the message of the row above is gone. What
        // remains is one message for each month count without its benefit.
        QTest::newRow("T4A(P) months without benefits") << int(SLIP_T4AP)
            << FieldValues{{"box_IsCPP", "0"}, {"box_21", "3"}, {"box_23", "4"}}
            << QStringList{"The number of months in box 21 on T4A(P) slip is not needed since no disability benefit is entered.",
                           "The number of months in box 23 on T4A(P) slip is not needed since no retirement benefit is entered."};
        QTest::newRow("T5007 province") << int(SLIP_T5007) << FieldValues{{"prov", "9"}} << QStringList{};
        QTest::newRow("T3 box 53 without 21") << int(SLIP_T3) << FieldValues{{"box_53", "100"}}
            << QStringList{"box 21 and 52/53 should both have an amount at the same time."};
        QTest::newRow("T3 both checks") << int(SLIP_T3)
            << FieldValues{{"box_53", "100"}, {"box_49", "10"}}
            << QStringList{"box 21 and 52/53 should both have an amount at the same time.",
                           "box 49 and 50 should both have an amount at the same time."};
        QTest::newRow("T3 amounts in pairs") << int(SLIP_T3)
            << FieldValues{{"box_21", "100"}, {"box_52", "100"}, {"box_49", "10"}, {"box_50", "13.8"}}
            << QStringList{};
        QTest::newRow("T5 box 10 alone") << int(SLIP_T5) << FieldValues{{"box_10", "100"}}
            << QStringList{"box 10 and 11 should both have an amount at the same time."};
        QTest::newRow("T5 box 25 alone") << int(SLIP_T5) << FieldValues{{"box_25", "138"}}
            << QStringList{"box 24 and 25 should both have an amount at the same time."};
        const QStringList nr4Code{"The income code in box 14 of the NR4 slip must be two digits, such as 06."};
        QTest::newRow("NR4 code empty") << int(SLIP_NR4) << FieldValues{{"box_14", ""}} << QStringList{};
        QTest::newRow("NR4 code two digits") << int(SLIP_NR4) << FieldValues{{"box_14", "06"}} << QStringList{};
        QTest::newRow("NR4 code one digit") << int(SLIP_NR4) << FieldValues{{"box_14", "7"}} << nr4Code;
        // Two characters are not enough; both have to be digits.
        QTest::newRow("NR4 code letters") << int(SLIP_NR4) << FieldValues{{"box_14", "A1"}} << nr4Code;
        QTest::newRow("T4A-RCA none") << int(SLIP_T4ARCA) << FieldValues{{"box_22", "-5"}} << QStringList{};
        QTest::newRow("T4FHSA none") << int(SLIP_T4FHSA) << FieldValues{{"box_30", "-5"}} << QStringList{};
    }

    void validation()
    {
        QFETCH(int, type);
        QFETCH(FieldValues, entered);
        QFETCH(QStringList, messages);
        auto slip = slipWith(type, entered);
        // The list starts with a message from elsewhere. Validate() has to add after it and return
        // only the number of its own messages.
        std::list<CString> out{"earlier message"};
        QCOMPARE(slip->Validate(0, out), messages.size());
        QCOMPARE(toStringList(out), QStringList{"earlier message"} + messages);
    }

    // The same entry gives a message when it is checked before calculating, as in the row "T3 box
    // 53 without 21". Here the calculation sets box 53 to 0 - 0 = 0 first, and nothing is left to
    // report.
    void t3ValidationAfterCalculation()
    {
        TaxData_Slip_T3 t3;
        t3.box_53 = 100;
        t3.Calculate02(); // box 21 is 0: period 2 becomes 0 as well
        std::list<CString> out;
        QCOMPARE(t3.Validate(0, out), 0);
    }

    // Rows for the warnings that depend on age and months. The two month counts are added with
    // 0.05 and cut to whole months; 12 is a full year and raises no question about a first year.
    void t4apWarnings_data()
    {
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<int>("age");
        QTest::addColumn<QStringList>("warnings");
        const QString firstYear = "Please confirm that this is NOT first year receiving CPP retirement benefit as indicated in T4A(P) slip";
        const QString disability = "Please confirm the number of months for disability benefits in box 21 of T4A(P) tax slip is zero.";
        const QString retirement = "Please confirm the number of months for retirement benefits in box 23 of T4A(P) tax slip is zero.";
        // From 70 on the question about the first year is no longer asked, and only the missing
        // months are mentioned. The row for 69 has the same entry and gets both.
        QTest::newRow("age 70 retirement without months") << FieldValues{{"box_14", "9000"}} << 70
                                                           << QStringList{retirement};
        QTest::newRow("age 69 retirement without months") << FieldValues{{"box_14", "9000"}} << 69
                                                           << QStringList{firstYear, retirement};
        // 5.96 + 5.99 + 0.05 = 12: a full year.
        QTest::newRow("full year of months") << FieldValues{{"box_21", "5.96"}, {"box_23", "5.99"}, {"box_16", "100"}}
                                             << 60 << QStringList{};
        // 6 + 5 + 0.05 = 11.05 -> 11.
        QTest::newRow("eleven months") << FieldValues{{"box_21", "6"}, {"box_23", "5"}} << 60
                                       << QStringList{firstYear};
        // The first-year mark is set, so that question does not come up in spite of only 3 months.
        // The 500 in box 16 without months in box 21 leaves one warning.
        QTest::newRow("disability without months")
            << FieldValues{{"box_16", "500"}, {"box_23", "3"}, {"box_14", "1"}, {"box_FirstYearRetirement", "1"}}
            << 50 << QStringList{disability};
    }

    void t4apWarnings()
    {
        QFETCH(FieldValues, entered);
        QFETCH(int, age);
        QFETCH(QStringList, warnings);
        TaxData_Slip_T4AP slip;
        setValues(slip, entered);
        // The age is not a box of the slip, so it is set directly, and that has to happen before
        // Warning() reads it.
        slip.m_age = age;
        std::list<CString> out;
        slip.Warning(out);
        QCOMPARE(toStringList(out), warnings);
    }

    // The age the warnings read starts defined before any calculation set it.
    void t4apAgeStartsAtZero()
    {
        TaxData_Slip_T4AP slip;
        QCOMPARE(slip.m_age, 0);
    }

    // An empty slip gives no warning. With 500 in box 14 and nothing in box 15, the user is asked
    // to confirm the zero.
    void t4eWarning()
    {
        TaxData_Slip_T4E t4e;
        std::list<CString> out;
        t4e.Warning(out);
        QVERIFY(out.empty());
        t4e.box_14 = 500;
        t4e.Warning(out);
        QCOMPARE(toStringList(out),
                 QStringList{"Please confirm box 15 of T4E slip is zero, it affects field 23500 on page 3 of T1."});
    }

    // The slips do not share one naming rule. Some fall back to the slip's short name when the
    // text is blank, some have a fallback of their own, and some give an empty name.
    void displayNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<QString>("name");
        QTest::newRow("T4 named") << int(SLIP_T4) << FieldValues{{"box_name", "Acme Ltd"}} << "Acme Ltd";
        QTest::newRow("T4 blanks") << int(SLIP_T4) << FieldValues{{"box_name", "   "}} << "T4";
        QTest::newRow("T4FHSA blanks") << int(SLIP_T4FHSA) << FieldValues{{"box_name", "  "}} << "T4FHSA";
        // Unlike the T4, this slip does not treat blanks as an empty title and shows them as they
        // are.
        QTest::newRow("T4A two blanks shown") << int(SLIP_T4A) << FieldValues{{"box_title", "  "}} << "  ";
        QTest::newRow("T4A empty") << int(SLIP_T4A) << FieldValues{} << "T4A";
        QTest::newRow("T4PS nickname") << int(SLIP_T4PS) << FieldValues{{"box_name", "Plan"}} << "Plan";
        QTest::newRow("T4E untitled") << int(SLIP_T4E) << FieldValues{} << "Employment Insurance Benefit";
        QTest::newRow("T4E titled") << int(SLIP_T4E) << FieldValues{{"box_title", "EI"}} << "EI";
        QTest::newRow("T5 payer") << int(SLIP_T5) << FieldValues{{"box_name", "Bank"}} << "Bank";
        QTest::newRow("T5007 title") << int(SLIP_T5007) << FieldValues{{"box_title", "WSIB"}} << "WSIB";
        QTest::newRow("RC62 base") << int(SLIP_RC62) << FieldValues{{"box_10", "5"}} << "RC62";
        // The payer is filled in, but this slip does not use it as a name, and the expected name
        // is empty.
        QTest::newRow("MB shelter empty") << int(SLIP_MBSHELTERASSIST) << FieldValues{{"box_payer", "X"}} << "";
        QTest::newRow("T1204 empty") << int(SLIP_T1204) << FieldValues{{"box_82", "9"}} << "";
        // The employer and the contract number are joined with a single space; the two rows after
        // this one make sure that none is left over when one part is missing.
        QTest::newRow("PRPP both") << int(SLIP_PRPP)
            << FieldValues{{"box_Employer", "Acme"}, {"box_ContractNumber", "123"}} << "Acme Contract 123";
        QTest::newRow("PRPP contract only") << int(SLIP_PRPP) << FieldValues{{"box_ContractNumber", "123"}}
                                            << "Contract 123";
        QTest::newRow("PRPP employer only") << int(SLIP_PRPP) << FieldValues{{"box_Employer", "Acme"}} << "Acme";
    }

    void displayNames()
    {
        QFETCH(int, type);
        QFETCH(FieldValues, entered);
        QFETCH(QString, name);
        auto slip = slipWith(type, entered);
        // The old text must be replaced even when the slip has no name to give; otherwise the rows
        // that expect an empty name would show "stale".
        CString shown = "stale";
        slip->GetDisplayName(shown);
        QCOMPARE(QString(shown), name);
    }

    // The box counts from one cent upwards: half a cent and negative amounts do not, 0.01 does.
    void containIndianItem()
    {
        TaxData_Slip_T4 t4;
        t4.box_71.readFromString("0.005");  // as a file may hold it
        QVERIFY(!t4.containIndianItem());
        t4.box_71 = -10;
        QVERIFY(!t4.containIndianItem());
        t4.box_71 = 0.01;
        QVERIFY(t4.containIndianItem());
    }

    // A slip is shared when the percentage is below 100 by more than a small margin. 99.995 still
    // counts as whole and 99.99 does not; a new slip is not shared.
    void isShared()
    {
        TaxData_Slip_T5 t5;
        QVERIFY(!t5.IsShared());
        t5.box_percent = 99.995;
        QVERIFY(!t5.IsShared());
        t5.box_percent = 99.99;
        QVERIFY(t5.IsShared());
    }

    void sharing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("keepFlag");
        QTest::addColumn<double>("twinPercent");
        QTest::newRow("T5 complement") << int(SLIP_T5) << false << 40.0;
        QTest::newRow("T5 keeps own") << int(SLIP_T5) << true << 70.0;
        QTest::newRow("T3 complement") << int(SLIP_T3) << false << 40.0;
        QTest::newRow("T3 keeps own") << int(SLIP_T3) << true << 70.0;
    }

    // One person's copy is edited, and the twin is brought into line with it. Everything listed is
    // copied except the percentage, which becomes 100 - 60 = 40 or, with the keep flag set, stays
    // at the twin's own 70.
    void sharing()
    {
        QFETCH(int, type);
        QFETCH(bool, keepFlag);
        QFETCH(double, twinPercent);
        auto changed = slipWith(type, {{"box_name", "Joint"}, {"box_percent", "60"}, {"box_24", "500"},
                                       {"box_curcy_name", "USD"}, {"box_curcy_rate", "1.35"},
                                       {"box_bOverwritePercentIfShared", keepFlag ? "1" : "0"}});
        // The twin had its own 70% and its flag clear: the edited copy's flag decides.
        auto twin = slipWith(type, {{"box_percent", "70"}, {"box_24", "1"}});
        // The edited slip is calculated before the copy is made, so the twin receives corrected
        // boxes.
        changed->Calculate02();
        twin->SyncSharedData(changed.get());
        checkValues(*twin, {{"box_name", "Joint"}, {"box_24", "500"}, {"box_curcy_name", "USD"},
                            {"box_curcy_rate", "1.35"}, {"box_percent", QString::number(twinPercent)},
                            {"box_bOverwritePercentIfShared", keepFlag ? "1" : "0"}});
    }

    // The claimed parts are copied as they are and belong to the other person's share until the
    // twin is calculated again. After a sync the twin therefore has to run Calculate02(), which
    // takes its part from 50 to 150.
    void t5SharingCopiesClaimedParts()
    {
        TaxData_Slip_T5 changed, twin;
        changed.box_9909 = 200;
        changed.box_percent = 25;
        changed.Calculate02(); // 200 x 25% = 50
        twin.SyncSharedData(&changed);
        QCOMPARE(twin.box_9909_percent.value(), 50.0);
        QCOMPARE(twin.box_percent.value(), 75.0);
        twin.Calculate02(); // 200 x 75% = 150
        QCOMPARE(twin.box_9909_percent.value(), 150.0);
    }

    // The source is a different kind of slip, so nothing may be taken from it. Had the T3 been
    // accepted, the share would have become 100 - 10 = 90.
    void sharingIgnoresOtherSlips()
    {
        TaxData_Slip_T5 t5;
        TaxData_Slip_T3 t3;
        t3.box_percent = 10;
        t5.box_percent = 80;
        t5.SyncSharedData(&t3);
        QCOMPARE(t5.box_percent.value(), 80.0);
    }

    // Pages come from functions registered for a form and slip type. They are called in the order
    // they were added, and a type with none yields no pages.
    void pagesComeFromTheRegistry()
    {
        // The library registers its own slip pages when it loads: set them
        // aside so that only what this test adds is in the registry.
        FormPages::clear(FROM_SLIP, SLIP_T4A);
        FormPages::clear(FROM_SLIP, SLIP_T4);
        TaxData_Slip_T4A t4a;
        std::list<BaseTaxPage*> pages;
        QCOMPARE(t4a.getUIPages(pages, nullptr), 0);
        FormPages::add(FROM_SLIP, SLIP_T4A, [](CTaxData_Form&, QWidget*) { return fakePage(1); });
        FormPages::add(FROM_SLIP, SLIP_T4A, [](CTaxData_Form&, QWidget*) { return fakePage(2); });
        // The result tells whether there are pages, not how many: two were added and 1 is
        // expected.
        QCOMPARE(t4a.getUIPages(pages, nullptr), 1);
        QCOMPARE(pages, (std::list<BaseTaxPage*>{fakePage(1), fakePage(2)}));
        TaxData_Slip_T4 t4;
        std::list<BaseTaxPage*> none;
        // Pages added for the T4A must not turn up for the T4, whose entry was emptied at the
        // start.
        QCOMPARE(t4.getUIPages(none, nullptr), 0);
        QVERIFY(none.empty());
        // The registry outlives this test, and the fake pages are not real objects. Left in place,
        // they could be handed to code that uses them as pages.
        FormPages::clear(FROM_SLIP, SLIP_T4A);
    }
};

// No real page is ever created, since the fake ones are only compared by address, so the tests can
// run without a window system.
QTEST_GUILESS_MAIN(TestSlipsRules)
#include "tst_slips_rules.moc"
