#include "Dependants.h"
#include "MoneyCompare.h"
#include "TaxData_Benefit_CAI.h"
#include <QtTest>

namespace {
void addChild(DependantInfoStruct& deps, int n, int birthYear)
{
    deps.AllocData(n);
    deps.dependant(n)->setFirstName(QString("Child%1").arg(n));
    deps.dependant(n)->birthDate = QDate(birthYear, 1, 1);
}
}

class TestClimateAction : public QObject
{
    Q_OBJECT
private slots:
    void amounts_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("spouse");
        QTest::addColumn<bool>("eligibleDependant");
        QTest::addColumn<double>("children");
        QTest::addColumn<int>("noRural");
        QTest::addColumn<double>("total");
        // 140 + 70 + 2 x 35 = 280; + 20% = 336
        QTest::newRow("ON couple, two children, rural") << int(PROV_ON) << true << false << 2.0 << 0 << 336.0;
        QTest::newRow("ON couple, two children") << int(PROV_ON) << true << false << 2.0 << 1 << 280.0;
        // 225 + 112.5
        QTest::newRow("AB eligible dependant only child") << int(PROV_AB) << false << true << 0.0 << 1 << 337.5;
        QTest::newRow("AB same, rural") << int(PROV_AB) << false << true << 0.0 << 0 << 405.0;
        QTest::newRow("unanswered rural question") << int(PROV_SK) << false << false << 0.0 << -1 << 188.0;
        QTest::newRow("BC") << int(PROV_BC) << true << false << 2.0 << 0 << 0.0;
        QTest::newRow("QC") << int(PROV_QC) << true << false << 2.0 << 0 << 0.0;
        QTest::newRow("YT") << int(PROV_YT) << true << false << 2.0 << 0 << 0.0;
        QTest::newRow("negative child count") << int(PROV_ON) << false << true << -1.0 << 1 << 210.0;
    }
    void amounts()
    {
        QFETCH(int, province);
        QFETCH(bool, spouse);
        QFETCH(bool, eligibleDependant);
        QFETCH(double, children);
        QFETCH(int, noRural);
        QFETCH(double, total);
        TaxData_Benefit_CAI cai;
        cai.m_province = province;
        cai.m_spouse = spouse;
        cai.m_eligibleDependant = eligibleDependant;
        cai.fld_6013 = children;
        cai.fld_b6014 = noRural;
        cai.Calculate01();
        QCOMPARE_MONEY(cai.fld_cai, total);
        QVERIFY(cai.fld_6013 >= 0.0);
    }

    void childCountNeverNegative()
    {
        QCOMPARE(TaxData_Benefit_CAI::childCount(nullptr, true), 0);
        DependantInfoStruct deps;
        QCOMPARE(TaxData_Benefit_CAI::childCount(&deps, true), 0);
        addChild(deps, 1, 2010);
        addChild(deps, 2, 2005);  // 19: not a child here
        QCOMPARE(TaxData_Benefit_CAI::childCount(&deps, false), 1);
        QCOMPARE(TaxData_Benefit_CAI::childCount(&deps, true), 0);
    }

    void validateNotClaimed()
    {
        TaxData_Benefit_CAI cai;
        cai.fld_bClaim = 1;
        cai.fld_b6011 = 1;
        cai.fld_b6012 = 1;
        std::list<CString> messages;
        QCOMPARE(cai.Validate(0, messages), 0);
        QVERIFY(messages.empty());
    }

    void validateMessages()
    {
        TaxData_Benefit_CAI cai;
        cai.m_age = 16;
        std::list<CString> messages;
        QCOMPARE(cai.Validate(0, messages), 4);
        const QStringList texts(messages.begin(), messages.end());
        QCOMPARE(texts.at(0), QString("Please answer whether you want to claim CAI tax credit.."));
        QCOMPARE(texts.at(1), QString("Please answer whether you were confined in prison for more than 90 days.."));
        QVERIFY(texts.at(2).startsWith("The Climate Action Incentive (schedule 14)"));
        QCOMPARE(texts.at(3), QString("Please answer whether you live outside CMA at field 60104."));
    }

    void eligibleDependantWithoutChildrenIsNotTooMany()
    {
        TaxData_Benefit_CAI cai;
        DependantInfoStruct deps;
        cai.SetDepInfo(&deps);
        cai.fld_bClaim = 0;
        cai.fld_ws_bPrison = 1;
        cai.fld_b6012 = 1;
        cai.fld_b6014 = 1;
        cai.fld_6013 = 0;
        std::list<CString> messages;
        QCOMPARE(cai.Validate(0, messages), 0);
        cai.fld_6013 = 1;
        QCOMPARE(cai.Validate(0, messages), 1);
        QCOMPARE(QString(messages.back()),
                 QString("It seems that the amount for field 60103 (number of dependants) is too much."));
    }
};

QTEST_GUILESS_MAIN(TestClimateAction)
#include "tst_climate_action.moc"
