#include "Dependants.h"
#include "TaxData_T1New.h"
#include <QtTest>

namespace {
// The address both text cases start from: "c/o A, RR 5 1 Main St, Town, AB T1X 1X1".
void giveAddress(TaxData_T1New& t)
{
    t.fld_AddrCareOf = "A";
    t.fld_Addr_RR = "5";
    t.fld_Addr = "1 Main St";
    t.fld_LargerCity = "Town";
    t.fld_iProvResidence = PROV_AB;
    t.fld_PostCode = "T1X 1X1";
}
} // namespace

class TestT1Predicates : public QObject
{
    Q_OBJECT
private slots:
    void invalidBirthDate()
    {
        TaxData_T1New t;
        t.fld_DOD = QDate(2024, 3, 15);
        QCOMPARE(t.GetAge(), -1);
        QVERIFY(t.IsAgeUnder18());
        QVERIFY(!t.IsAgeNotUnder65());
        // 12 - death month
        QCOMPARE(t.getBill51AmountK(), 9);
    }

    void ageIgnoresTheDay()
    {
        TaxData_T1New t;
        t.fld_DOB = QDate(1959, 12, 31);
        QCOMPARE(t.GetAge(), 65);
        QVERIFY(t.IsAgeNotUnder65());
        QCOMPARE(t.GetAgeOnDate(2024, 6, 1), 64);
        QCOMPARE(t.GetAgeOnDate(2024, 12, 31), 65);
    }

    void bankruptcyDaysAndMonths_data()
    {
        QTest::addColumn<bool>("pre");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("months");
        QTest::newRow("pre, January 1") << true << QDate(2024, 1, 1) << 0 << 0;
        QTest::newRow("post, January 1") << false << QDate(2024, 1, 1) << 366 << 12;
        // March 1 is day 61 of 2024: 60 days before it; 306 from it.
        QTest::newRow("pre, March 1") << true << QDate(2024, 3, 1) << 60 << 2;
        QTest::newRow("post, March 1") << false << QDate(2024, 3, 1) << 306 << 10;
        QTest::newRow("post, 2023") << false << QDate(2023, 5, 1) << 366 << 0;
        QTest::newRow("pre, 2023") << true << QDate(2023, 5, 1) << 0 << 0;
    }
    void bankruptcyDaysAndMonths()
    {
        QFETCH(bool, pre);
        QFETCH(QDate, date);
        QFETCH(int, days);
        QFETCH(int, months);
        TaxData_T1New t;
        (pre ? t.fld_bBankrupt : t.fld_bPostBankrupt) = 1;
        t.fld_BankruptDate = date;
        QCOMPARE(t.GetBankruptDaysInTaxYear(), days);
        QCOMPARE(t.GetBankruptMonthsInTaxYear(), months);
    }

    void notBankrupt()
    {
        TaxData_T1New t;
        QCOMPARE(t.GetBankruptDaysInTaxYear(), 366);
        QCOMPARE(t.GetBankruptMonthsInTaxYear(), 12);
    }

    void death_data()
    {
        QTest::addColumn<QDate>("death");
        QTest::addColumn<bool>("deceased");
        QTest::addColumn<bool>("forEfile");
        QTest::addColumn<bool>("eligibleForCai");
        QTest::newRow("none") << QDate() << false << false << true;
        QTest::newRow("december 31") << QDate(2024, 12, 31) << true << true << false;
        QTest::newRow("march 2025") << QDate(2025, 3, 15) << false << true << false;
        QTest::newRow("april 2025") << QDate(2025, 4, 1) << false << true << true;
    }
    void death()
    {
        QFETCH(QDate, death);
        QFETCH(bool, deceased);
        QFETCH(bool, forEfile);
        QFETCH(bool, eligibleForCai);
        TaxData_T1New t;
        t.fld_DOB = QDate(1980, 1, 1);
        t.fld_iTaxProv = PROV_ON;
        t.fld_DOD = death;
        QCOMPARE(t.IsDeceased(), deceased);
        QCOMPARE(t.IsDeceasedForEfileReporting(), forEfile);
        QCOMPARE(t.isEligibleForCAI(), eligibleForCai);
    }

    void caiEligibility()
    {
        TaxData_T1New t;
        t.fld_DOB = QDate(2008, 1, 1);  // 16
        t.fld_iTaxProv = PROV_ON;
        QVERIFY(!t.isEligibleForCAI());
        t.fld_nMaritalStatus = 1;
        QVERIFY(t.isEligibleForCAI());
        t.fld_iTaxProv = PROV_PE;
        QVERIFY(!t.isProvEligibleForCAI());
        QVERIFY(!t.isEligibleForCAI());
        t.fld_iTaxProv = 14;
        QVERIFY(!t.isProvEligibleForCAI());
    }

    void proration_data()
    {
        QTest::addColumn<double>("canadian");
        QTest::addColumn<double>("other");
        QTest::addColumn<bool>("prorate");
        QTest::newRow("nothing reported") << 0.0 << 0.0 << true;
        QTest::newRow("exactly 90 per cent") << 900.0 << 100.0 << false;
        QTest::newRow("just under") << 899.99 << 100.01 << true;
        QTest::newRow("sum zero") << 100.0 << -100.0 << true;
    }
    void proration()
    {
        QFETCH(double, canadian);
        QFETCH(double, other);
        QFETCH(bool, prorate);
        TaxData_T1New t;
        t.fld_DOEntry = QDate(2024, 7, 1);
        t.m_ws15000.fld_5292 = canadian;
        t.m_ws15000.fld_5293 = other;
        QCOMPARE(t.shouldProrateAsImmigrant(), prorate);
        t.fld_DOEntry.setZero();
        QVERIFY(!t.shouldProrateAsImmigrant());
    }

    void spouseNetIncomeForCredit()
    {
        TaxData_T1New t;
        t.m_spouseNetIncome = -500;
        QCOMPARE(t.getSpouseNetIncForSpouseCredit(false), -500.0);
        t.fld_DODepart = QDate(2024, 6, 30);
        t.m_wsSpouseInc.fld_5263 = 1200;
        QCOMPARE(t.getSpouseNetIncForSpouseCredit(true), 1200.0);
        QCOMPARE(t.getSpouseNetIncForSpouseCredit(false), 0.0);
    }

    void claimAllowedUsesTheFormProvince()
    {
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_AB);
        QVERIFY(!t.isClaimAllowed(PROV_ON, 62140));
        t.setMainTaxProvince(PROV_ON);
        QVERIFY(t.isClaimAllowed(PROV_NONE, 62140));
        t.fld_DODepart = QDate(2024, 12, 31);
        QVERIFY(t.isClaimAllowed(PROV_NONE, 62140));
        t.fld_DODepart = QDate(2024, 12, 30);
        QVERIFY(!t.isClaimAllowed(PROV_NONE, 62140));
    }

    void trainingCredit_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<QDate>("entry");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("aged 26") << 1998 << QDate() << true;
        QTest::newRow("aged 25") << 1999 << QDate() << false;
        QTest::newRow("aged 66") << 1958 << QDate() << false;
        QTest::newRow("entered january 1") << 1980 << QDate(2024, 1, 1) << true;
        QTest::newRow("entered later") << 1980 << QDate(2024, 1, 2) << false;
    }
    void trainingCredit()
    {
        QFETCH(int, birthYear);
        QFETCH(QDate, entry);
        QFETCH(bool, allowed);
        TaxData_T1New t;
        t.fld_DOB = QDate(birthYear, 5, 5);
        t.fld_DOEntry = entry;
        QCOMPARE(t.isClaimAllowed(PROV_NONE, 45350), allowed);
    }

    void maritalStatus()
    {
        TaxData_T1New t;
        t.fld_nMaritalStatus = 5;
        t.fld_m_bMarritalChange = 1;
        QVERIFY(!t.CanClaimSpouse());
        t.fld_nMaritalStatus = 2;
        QVERIFY(t.CanClaimSpouse());
        QVERIFY(t.IsWidowedInTaxYear());
        QVERIFY(t.canClaimSch2());
        QVERIFY(t.canClaimT1032());
        t.fld_nMaritalStatus = 4;
        t.fld_m_bMarritalChange = 0;
        QVERIFY(!t.canClaimSch2());
        t.fld_m_bSepLess90Days = 1;
        QVERIFY(t.canClaimSch2());
    }

    void texts()
    {
        TaxData_T1New t;
        CString name;
        t.ConstructFullName(name);
        QCOMPARE(QString(name), QString(" "));

        giveAddress(t);
        CString line;
        t.GetFullAddressWithoutPostcode(0, line);
        QCOMPARE(QString(line), QString("c/o A, RR 5 1 Main St, Town, AB T1X 1X1"));
        t.GetFullAddressWithoutPostcode(10, line);
        QCOMPARE(QString(line), QString("RR 5 1 Main St"));
        t.GetFullAddressWithoutPostcode(11, line);
        QCOMPARE(QString(line), QString("c/o A, 1 Main St"));

        // A province number out of range gives no code rather than a stray read.
        t.fld_iProvResidence = 99;
        t.ConstructCityProvPostCode(line);
        QCOMPARE(QString(line), QString("Town,  T1X 1X1"));
    }

    // The name and address kept for the forms follow every part they are made of.
    void identityTextsFollowTheirParts_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("address");
        QTest::newRow("first name") << "first" << "Ada Quill" << "c/o A, RR 5 1 Main St, Town, AB T1X 1X1";
        QTest::newRow("care of") << "careOf" << "Mira Quill" << "c/o B, RR 5 1 Main St, Town, AB T1X 1X1";
        QTest::newRow("street") << "street" << "Mira Quill" << "c/o A, RR 5 9 Elm Rd, Town, AB T1X 1X1";
        QTest::newRow("post code cleared") << "postCode" << "Mira Quill" << "c/o A, RR 5 1 Main St, Town, AB";
        QTest::newRow("province") << "province" << "Mira Quill" << "c/o A, RR 5 1 Main St, Town, BC T1X 1X1";
        QTest::newRow("address abroad") << "abroad" << "Mira Quill" << "c/o A, RR 5 1 Main St, Town, T1X 1X1";
    }
    void identityTextsFollowTheirParts()
    {
        QFETCH(QString, part);
        QFETCH(QString, fullName);
        QFETCH(QString, address);
        TaxData_T1New t;
        t.fld_FirstName = "Mira";
        t.fld_LastName = "Quill";
        giveAddress(t);
        QCOMPARE(QString(t.identityTexts().fullName), QString("Mira Quill"));
        QCOMPARE(QString(t.identityTexts().address), QString("c/o A, RR 5 1 Main St, Town, AB T1X 1X1"));
        if (part == "first")
            t.fld_FirstName = "Ada";
        else if (part == "careOf")
            t.fld_AddrCareOf = "B";
        else if (part == "street")
            t.fld_Addr = "9 Elm Rd";
        else if (part == "postCode")
            t.fld_PostCode = "";
        else if (part == "province")
            t.fld_iProvResidence = PROV_BC;
        else if (part == "abroad")
            t.fld_bUseForeignAddr = 1;
        QCOMPARE(QString(t.identityTexts().fullName), fullName);
        QCOMPARE(QString(t.identityTexts().address), address);
    }

    void monthCountK_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<int>("birthMonth");
        QTest::addColumn<QDate>("death");
        QTest::addColumn<int>("k");
        QTest::newRow("aged 69, alive") << 1955 << 3 << QDate() << 0;
        QTest::newRow("aged 70, alive") << 1954 << 3 << QDate() << 0;
        QTest::newRow("aged 70, died in october") << 1954 << 3 << QDate(2024, 10, 5) << 2;
        QTest::newRow("aged 70, born in november") << 1954 << 11 << QDate(2024, 3, 5) << 1;
        QTest::newRow("aged 71") << 1953 << 3 << QDate() << 12;
    }
    void monthCountK()
    {
        QFETCH(int, birthYear);
        QFETCH(int, birthMonth);
        QFETCH(QDate, death);
        QFETCH(int, k);
        TaxData_T1New t;
        t.fld_DOB = QDate(birthYear, birthMonth, 10);
        t.fld_DOD = death;
        QCOMPARE(t.getBill51AmountK(), k);
    }

    void cppElectionLines_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("noT4Cpp");
        QTest::addColumn<bool>("line372");
        QTest::addColumn<bool>("line374");
        QTest::newRow("stop") << 0 << false << true << false;
        QTest::newRow("revoke") << 1 << false << false << true;
        QTest::newRow("status 2 without T4 CPP") << 2 << true << true << true;
        QTest::newRow("status 3 with T4 CPP") << 3 << false << false << false;
        QTest::newRow("other status") << 4 << true << false << false;
    }
    void cppElectionLines()
    {
        QFETCH(int, status);
        QFETCH(bool, noT4Cpp);
        QFETCH(bool, line372);
        QFETCH(bool, line374);
        TaxData_T1New t;
        t.fld_DOB = QDate(1957, 1, 1);  // 67
        t.fld_ws_5540 = 12;
        t.m_businessCount = 1;
        t.fld_135 = 20000;
        t.m_noT4Cpp = noT4Cpp;
        QVERIFY(t.isCPT30AnswerNeeded());
        QCOMPARE(t.isField372Allowed(status), line372);
        QCOMPARE(t.isField374Allowed(status), line374);
        t.fld_DOB = QDate(1953, 1, 1);  // 71: no longer asked
        QVERIFY(!t.isField372Allowed(status));
    }

    void selfEmployment()
    {
        TaxData_T1New t;
        QVERIFY(!t.HasSelfEmploymentIncome());
        t.m_rentalCount = 2;
        QVERIFY(!t.HasSelfEmploymentIncome());
        t.fld_122 = 100;
        QVERIFY(t.HasSelfEmploymentIncome());
        QVERIFY(!t.HasSelfEmploymentIncome2(0));
        t.m_fishingCount = 1;
        QVERIFY(t.HasSelfEmploymentIncome2(0));

        t.fld_DOB = QDate(1980, 1, 1);
        t.fld_135 = 5000;
        t.fld_ws_PlacementAgency_Income = 1000;
        t.fld_137 = -300;
        t.m_t5013NetIncome = 200;
        double self = 0, other = 0;
        t.getSelfEmploymentIncomeForCPP(self, other);
        QCOMPARE(self, 3500.0);   // 5000 - 1000 - 300 - 200
        QCOMPARE(other, 300.0);   // 100 + 200
        QCOMPARE(t.getSelfEmploymentIncomeWithoutLoss(), 5100.0);
    }

    void clearSpouse()
    {
        TaxData_T1New t;
        t.fld_FirstNameOfSpouse = "Pat";
        t.fld_DOBSpouse = QDate(1980, 1, 1);
        t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 20000;
        t.m_spouseNetIncome = 20000;
        t.clearSpouseInfo();
        QVERIFY(t.fld_FirstNameOfSpouse.str().isEmpty());
        QVERIFY(t.fld_DOBSpouse.IsZero());
        QCOMPARE(t.m_wsSpouseInc.fld_SpouseIncomeLine236.value(), 0.0);
        QCOMPARE(t.m_spouseNetIncome, 0.0);
    }

    void oeptcDependant()
    {
        TaxData_T1New t;
        QVERIFY(!t.hasOEPTCDependant());
        DependantInfoStruct deps;
        deps.AllocData(1);
        deps.dependant(1)->setFirstName("Kid");
        deps.dependant(1)->birthDate = QDate(2006, 1, 1);
        t.SetDepInfo(&deps);
        QVERIFY(!t.hasOEPTCDependant());  // 18
        deps.dependant(1)->birthDate = QDate(2007, 12, 31);
        QVERIFY(t.hasOEPTCDependant());   // 17
    }
};

QTEST_GUILESS_MAIN(TestT1Predicates)
#include "tst_t1_predicates.moc"
