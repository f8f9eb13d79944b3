#include "Netfile.h"
#include "SlipTestUtil.h"
#include "schedules/TaxData_Sch2.h"

// Schedule 2 figures are worked by hand from the 2024 limits: pension 2,000,
// disability 9,872 (15,630 for a spouse under 18), tuition transfer 5,000, and the
// spouse's age amount 8,790 reduced by 15% of net income above 44,325 (the
// calculation hands that amount in; the rows below show its working).
class TestSch2 : public QObject
{
    Q_OBJECT
private slots:
    void calculation_data()
    {
        QTest::addColumn<bool>("canClaim");
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<bool>("spouse18");
        QTest::addColumn<double>("ageAmount");
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<FieldValues>("expected");

        QTest::newRow("single: nothing transferred")
            << false << false << true << 8790.0
            << FieldValues{{"fld_35300", "3000"}, {"fld_357", "5000"}, {"fld_tax_inc", "30000"},
                           {"fld_SpF30000", "15705"}, {"fld_SpTaxInc", "4500"}}
            << FieldValues{{"fld_35200", "0"}, {"fld_35300", "0"}, {"fld_357", "0"}, {"fld_5", "0"},
                           {"fld_tax_inc", "0"}, {"fld_351", "0"}, {"fld_after_351", "0"},
                           {"fld_SpF30000", "15705"}, {"fld_SpTaxInc", "4500"}};

        // Spouse 70 with net income 20,000: full age amount 8,790 (below 44,325).
        // Line 6 = 8790 + 0 + 2000 + 9872 + 5000 = 25662.
        // Line 11 = 15705 + 1200 + 0 = 16905; line 12 = 20000 - 16905 = 3095.
        // Line 13 = 25662 - 3095 = 22567.
        QTest::newRow("low-income spouse at every limit")
            << true << false << true << 8790.0
            << FieldValues{{"fld_355", "2000"}, {"fld_357", "9872"}, {"fld_360", "5000.01"},
                           {"fld_tax_inc", "20000"}, {"fld_SpF30000", "15705"}, {"fld_SpLine24", "1200"}}
            << FieldValues{{"fld_35200", "8790"}, {"fld_355", "2000"}, {"fld_357", "9872"},
                           {"fld_360", "5000"}, {"fld_5", "25662"}, {"fld_before_351", "16905"},
                           {"fld_351", "3095"}, {"fld_after_351", "22567"}};

        // Spouse 67 with net income 50,000: age amount 8790 - 0.15 x (50000 - 44325)
        // = 8790 - 851.25 = 7938.75. Pension 2,500 entered -> 2,000.
        // Line 6 = 7938.75 + 2000 = 9938.75. Line 11 = 15705 + 4055.45 = 19760.45.
        // Line 12 = 50000 - 19760.45 = 30239.55 > line 6: line 13 = 0.
        QTest::newRow("spouse above the age threshold uses own credits")
            << true << false << true << 7938.75
            << FieldValues{{"fld_355", "2500"}, {"fld_tax_inc", "50000"}, {"fld_SpF30000", "15705"},
                           {"fld_SpLine24", "4055.45"}}
            << FieldValues{{"fld_35200", "7938.75"}, {"fld_355", "2000"}, {"fld_5", "9938.75"},
                           {"fld_before_351", "19760.45"}, {"fld_351", "30239.55"},
                           {"fld_after_351", "0"}};

        // Lines 1-5: 0 + 5000 + 2000 + 8000 + 5000 = 20000; taxable 30000, lines 8-10
        // 18000: line 12 = 12000, line 13 = 20000 - 12000 = 8000.
        QTest::newRow("partial transfer")
            << true << false << true << 0.0
            << FieldValues{{"fld_35300", "5000"}, {"fld_355", "2000"}, {"fld_357", "8000"},
                           {"fld_360", "5000"}, {"fld_tax_inc", "30000"}, {"fld_SpF30000", "15705"},
                           {"fld_SpLine24", "2295"}}
            << FieldValues{{"fld_5", "20000"}, {"fld_before_351", "18000"}, {"fld_351", "12000"},
                           {"fld_after_351", "8000"}};

        // Line 12 exactly equal to line 6: nothing left to transfer.
        QTest::newRow("adjusted income equals the amounts")
            << true << false << true << 0.0
            << FieldValues{{"fld_35300", "5000"}, {"fld_tax_inc", "20705"}, {"fld_SpF30000", "15705"}}
            << FieldValues{{"fld_5", "5000"}, {"fld_351", "5000"}, {"fld_after_351", "0"}};
        // One cent less adjusted income leaves one cent.
        QTest::newRow("one cent below")
            << true << false << true << 0.0
            << FieldValues{{"fld_35300", "5000"}, {"fld_tax_inc", "20704.99"}, {"fld_SpF30000", "15705"}}
            << FieldValues{{"fld_351", "4999.99"}, {"fld_after_351", "0.01"}};

        QTest::newRow("entered age amount above computed is lowered")
            << true << false << true << 8790.0
            << FieldValues{{"fld_overwrite_353", "1"}, {"fld_35200", "9000"}}
            << FieldValues{{"fld_35200", "8790"}, {"fld_5", "8790"}, {"fld_after_351", "8790"}};
        QTest::newRow("entered age amount below computed stays")
            << true << false << true << 8790.0
            << FieldValues{{"fld_overwrite_353", "1"}, {"fld_35200", "5000"}}
            << FieldValues{{"fld_35200", "5000"}, {"fld_after_351", "5000"}};
        QTest::newRow("entered age amount without overwrite is replaced")
            << true << false << true << 7938.75
            << FieldValues{{"fld_35200", "5000"}} << FieldValues{{"fld_35200", "7938.75"}};
        QTest::newRow("coupled return keeps the spouse's age amount")
            << true << true << true << 8790.0
            << FieldValues{{"fld_35200", "6000"}} << FieldValues{{"fld_35200", "6000"}, {"fld_5", "6000"}};

        QTest::newRow("disability spouse 17 keeps 12000")
            << true << false << false << 0.0
            << FieldValues{{"fld_357", "12000"}} << FieldValues{{"fld_357", "12000"}};
        QTest::newRow("disability spouse 17 above 15630")
            << true << false << false << 0.0
            << FieldValues{{"fld_357", "15630.01"}} << FieldValues{{"fld_357", "15630"}};
        QTest::newRow("disability spouse 18 lowered to 9872")
            << true << false << true << 0.0
            << FieldValues{{"fld_357", "12000"}} << FieldValues{{"fld_357", "9872"}};
        QTest::newRow("disability just below the limit")
            << true << false << true << 0.0
            << FieldValues{{"fld_357", "9871.99"}} << FieldValues{{"fld_357", "9871.99"}};
        QTest::newRow("pension just above the limit")
            << true << false << true << 0.0
            << FieldValues{{"fld_355", "2000.01"}} << FieldValues{{"fld_355", "2000"}};
        QTest::newRow("negative entries")
            << true << false << true << 0.0
            << FieldValues{{"fld_355", "-100"}, {"fld_357", "-5"}, {"fld_360", "-1"}, {"fld_35300", "-50"},
                           {"fld_tax_inc", "-500"}, {"fld_SpF30000", "-300"}}
            << FieldValues{{"fld_355", "0"}, {"fld_357", "0"}, {"fld_360", "0"}, {"fld_35300", "-50"},
                           {"fld_tax_inc", "0"}, {"fld_before_351", "0"}, {"fld_351", "0"},
                           {"fld_after_351", "0"}};
    }

    void calculation()
    {
        QFETCH(bool, canClaim);
        QFETCH(bool, coupled);
        QFETCH(bool, spouse18);
        QFETCH(double, ageAmount);
        QFETCH(FieldValues, entered);
        QFETCH(FieldValues, expected);
        TaxData_Sch2 s2;
        setValues(s2, entered);
        s2.setCoupledReturn(coupled);
        s2.m_bCanClaimSch2 = canClaim;
        s2.m_bSpouseAge18 = spouse18;
        s2.m_spouseAgeAmount = ageAmount;
        QCOMPARE(s2.Calculate01(), 0L);
        checkValues(s2, expected);
    }

    void membersStartCleared()
    {
        TaxData_Sch2 s2;
        QVERIFY(!s2.m_bCanClaimSch2 && !s2.m_bSpouseAge65 && !s2.m_bSpouseAge18);
        QCOMPARE(s2.m_spouseAgeAmount, 0.0);
        QCOMPARE(s2.m_iDaysInYear, 0);
        QCOMPARE(s2.m_iDaysInCanada, 0);
        QCOMPARE(int(s2.fields().size()), 16);
        QCOMPARE(s2.type(), int(FORM_SCH2));
    }

    void validation_data()
    {
        QTest::addColumn<FieldValues>("entered");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("clean") << FieldValues{{"fld_355", "2000"}, {"fld_360", "5000"}} << QStringList{};
        QTest::newRow("within the margin") << FieldValues{{"fld_355", "2000.005"}, {"fld_360", "5000.008"}}
                                           << QStringList{};
        QTest::newRow("all three")
            << FieldValues{{"fld_355", "2000.01"}, {"fld_357", "0.01"}, {"fld_360", "5000.01"}}
            << QStringList{"Field 35500 (pension income amount) cannot exceed $2,000.",
                           "Please confirm that CRA already has your spouse's approved Form T2201 on your account.",
                           "Line 360 cannot be greater than $5,000."};
        QTest::newRow("disability confirmed") << FieldValues{{"fld_357", "9000"}, {"fld_bSpouseHasT2201", "1"}}
                                              << QStringList{};
    }

    void validation()
    {
        QFETCH(FieldValues, entered);
        QFETCH(QStringList, messages);
        TaxData_Sch2 s2;
        setValues(s2, entered);
        std::list<CString> out;
        QCOMPARE(s2.Validate(0, out), messages.size());
        QCOMPARE(toStringList(out), messages);
    }

    void warning()
    {
        TaxData_Sch2 s2;
        s2.fld_351.readFromString("0.005");  // as a file may hold it
        std::list<CString> out;
        s2.Warning(out);
        QCOMPARE(toStringList(out),
                 QStringList{"Please confirm field 36100 of Federal Schedule 2, Spouse Adjusted Taxable Income, is zero."});
        out.clear();
        s2.fld_351 = 0.01;
        s2.Warning(out);
        QVERIFY(out.empty());
    }

    void filing()
    {
        TaxData_Sch2 s2;
        s2.fld_35200 = 8790;
        s2.fld_355 = 1999.5;
        s2.fld_360 = 5000;
        s2.fld_351 = 0.3; // positive but 0 whole dollars: filed as 1
        NetfileGenObjParamStru block;
        s2.WriteNetfile(0, block);
        QCOMPARE(int(block.entries.size()), 4);
        QCOMPARE(block.entries[0].code, 35200);
        QCOMPARE(QString(block.valueOf(35200)), QStringLiteral("8790"));
        QCOMPARE(QString(block.valueOf(35500)), QStringLiteral("1999"));  // 1,999.50: the cents dropped
        QCOMPARE(QString(block.valueOf(36000)), QStringLiteral("5000"));
        QCOMPARE(QString(block.valueOf(36100)), QStringLiteral("1"));
        QVERIFY(!block.has(35300) && !block.has(35700));
        NetfileGenObjParamStru empty;
        TaxData_Sch2().WriteNetfile(0, empty);
        QVERIFY(empty.entries.empty());
    }
};

QTEST_GUILESS_MAIN(TestSch2)
#include "tst_sch2.moc"
