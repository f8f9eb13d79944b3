#include "Dependants.h"
#include "FamilyTaxData.h"
#include "GstCreditClaim.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include "schedules/TaxData_Sch5.h"
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// The return summary, read and set by field name as the cases list them.
class Summary : public TaxData_T1KSNew
{
public:
    double operator[](const char* name) const
    {
        const CField* f = findField(name);
        if (auto* amount = dynamic_cast<const CFloatField*>(f))
            return amount->value();
        auto* choice = dynamic_cast<const CIntField*>(f);
        return choice ? choice->value() : qQNaN();
    }
    void set(const char* name, double v)
    {
        CField* f = findField(name);
        if (auto* amount = dynamic_cast<CFloatField*>(f))
            *amount = v;
        else if (auto* choice = dynamic_cast<CIntField*>(f))
            *choice = int(v);
    }
    QString text(const char* name) const { return static_cast<CStringField*>(findField(name))->str(); }
};

Summary* newSummary() { return new Summary; }

struct Couple
{
    CFamilyTaxData family;
    TaxData_T1New* t1[2] = {new TaxData_T1New, new TaxData_T1New};
    Summary* summary[2] = {newSummary(), newSummary()};
    IndividualTaxData* person[2] = {family.primary(), family.spouse()};

    explicit Couple(bool withSpouse)
    {
        for (int i = 0; i < (withSpouse ? 2 : 1); ++i) {
            person[i]->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, 100, 0, t1[i]));
            person[i]->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(93, 101, 0, summary[i]));
            person[i]->province = PROV_ON;
            t1[i]->fld_iTaxProv = PROV_ON;
            t1[i]->setMainTaxProvince(PROV_ON);
            t1[i]->fld_DOB = QDate(1980, 5, 5);
            t1[i]->fld_nMaritalStatus = withSpouse ? MARITAL_MARRIED : MARITAL_SINGLE;
        }
        if (!withSpouse) {
            delete t1[1];
            delete summary[1];
        }
    }
    void update()
    {
        person[0]->UpdateT1KS(true, family.IsCoupledReturn() ? person[1] : nullptr);
        if (family.IsCoupledReturn())
            person[1]->UpdateT1KS(false, person[0]);
    }
};

} // namespace

class TestSummary : public QObject
{
    Q_OBJECT
private slots:
    void gstClaimant_data()
    {
        QTest::addColumn<double>("own");
        QTest::addColumn<double>("partner");
        QTest::addColumn<bool>("ownSwitch");
        QTest::addColumn<bool>("partnerSwitch");
        QTest::addColumn<bool>("primaryClaims");
        QTest::addColumn<bool>("spouseClaims");
        QTest::newRow("lower income claims") << 30000.0 << 40000.0 << false << false << true << false;
        QTest::newRow("switch on the higher return moves it") << 30000.0 << 40000.0 << false << true << false << true;
        QTest::newRow("switch on the lower return removes it") << 30000.0 << 40000.0 << true << false << false << false;
        QTest::newRow("equal incomes: the primary only") << 35000.0 << 35000.0 << false << false << true << false;
        QTest::newRow("equal incomes, spouse asks for it") << 35000.0 << 35000.0 << false << true << false << true;
    }
    void gstClaimant()
    {
        QFETCH(double, own);
        QFETCH(double, partner);
        QFETCH(bool, ownSwitch);
        QFETCH(bool, partnerSwitch);
        QFETCH(bool, primaryClaims);
        QFETCH(bool, spouseClaims);
        const GstCreditClaim::Side primary{true, ownSwitch, true, own};
        const GstCreditClaim::Side spouse{true, partnerSwitch, false, partner};
        QCOMPARE(GstCreditClaim::claims(primary, spouse), primaryClaims);
        QCOMPARE(GstCreditClaim::claims(spouse, primary), spouseClaims);
        // Never both.
        QVERIFY(!(primaryClaims && spouseClaims));
    }

    void gstWithoutAnEligiblePartner()
    {
        const GstCreditClaim::Side self{true, false, false, 90000.0};
        const GstCreditClaim::Side partner{false, false, true, 10000.0};
        QVERIFY(GstCreditClaim::claims(self, partner));
        QVERIFY(!GstCreditClaim::claims(GstCreditClaim::Side{true, true, false, 90000.0}, partner));
        QVERIFY(!GstCreditClaim::claims(partner, self));
    }

    void coupleWithEqualIncomesGetsOneCredit()
    {
        Couple c(true);
        for (int i : {0, 1}) {
            c.t1[i]->fld_236 = 20000.0;
            c.t1[i]->m_wsSpouseInc.fld_SpouseIncomeLine236 = 20000.0;
        }
        c.update();
        // Two adult amounts of 340; family income 40,000 is under the 44,324 threshold.
        QCOMPARE(c.summary[0]->operator[]("fld_GST_credit"), 680.0);
        QCOMPARE(c.summary[1]->operator[]("fld_GST_credit"), 0.0);
    }

    void singleWithTheSwitchGetsNoCredit()
    {
        Couple c(false);
        c.t1[0]->fld_236 = 20000.0;
        c.update();
        // 340 plus the single supplement: 2% of (20,000 - 11,039) = 179.22, capped at 179.
        QCOMPARE(c.summary[0]->operator[]("fld_GST_credit"), 519.0);
        c.summary[0]->set("fld_GST_switch", 1);
        c.update();
        QCOMPARE(c.summary[0]->operator[]("fld_GST_credit"), 0.0);
    }

    void nextYearRrspLimit_data()
    {
        QTest::addColumn<double>("employment");
        QTest::addColumn<double>("support");
        QTest::addColumn<double>("pensionAdjustment");
        QTest::addColumn<double>("limit");
        QTest::newRow("dollar limit less PA") << 200000.0 << 0.0 << 1000.0 << 31490.0;  // 32,490 - 1,000
        QTest::newRow("18 percent") << 100000.0 << 0.0 << 0.0 << 18000.0;             // 0.18 x 100,000
        QTest::newRow("negative earned income") << 0.0 << 5000.0 << 0.0 << 0.0;
        QTest::newRow("PA above the room") << 10000.0 << 0.0 << 2500.0 << 0.0;       // 1,800 - 2,500 < 0
    }
    void nextYearRrspLimit()
    {
        QFETCH(double, employment);
        QFETCH(double, support);
        QFETCH(double, pensionAdjustment);
        QFETCH(double, limit);
        Couple c(false);
        c.t1[0]->fld_101 = employment;
        c.t1[0]->fld_220 = support;
        c.t1[0]->fld_206 = pensionAdjustment;
        c.update();
        QCOMPARE(c.summary[0]->operator[]("fld_RRSP_Limit_NextYear"), limit);
    }

    void climateActionChildren_data()
    {
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<bool>("eligibleDependant");
        QTest::addColumn<double>("incentive");
        // Ontario 2024: 140 base, 70 spouse or eligible dependant, 35 a child; no rural supplement.
        QTest::newRow("married, child born 2006") << 2006 << false << 245.0;
        QTest::newRow("married, dependant born 2005") << 2005 << false << 210.0;
        QTest::newRow("single, eligible dependant born 2005: no child, never below 0") << 2005 << true << 210.0;
        QTest::newRow("single, eligible dependant is the one child") << 2010 << true << 210.0;
    }
    void climateActionChildren()
    {
        QFETCH(int, birthYear);
        QFETCH(bool, eligibleDependant);
        QFETCH(double, incentive);
        Couple c(!eligibleDependant);
        if (eligibleDependant) {
            auto* sch5 = new TaxData_Sch5;
            sch5->fld_idxDep = 1;
            c.person[0]->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(6, 102, 0, sch5));
        }
        c.family.dependants.AllocData(DependantInfoStruct::kSlots);
        c.family.dependants.dependant(1)->setFirstName("Kim");
        c.family.dependants.dependant(1)->birthDate = QDate(birthYear, 3, 1);
        c.summary[0]->set("fld_CAI_switch", 1);
        c.update();
        QCOMPARE(c.summary[0]->operator[]("fld_cai_quarter"), incentive);
    }

    void linesAndIdentification()
    {
        Couple c(false);
        c.t1[0]->fld_FirstName = "Rene";
        c.t1[0]->fld_LastName = "Cote";
        c.t1[0]->fld_150 = 50000.0;
        c.t1[0]->fld_435 = 5000.0;
        c.summary[0]->set("fld_5600", 3);
        c.summary[0]->set("fld_iTaxProv", 0);
        c.update();
        QCOMPARE(c.summary[0]->operator[]("field_150"), 50000.0);
        QCOMPARE(c.summary[0]->operator[]("field_taxrate"), 10.0);
        QCOMPARE(c.summary[0]->operator[]("IsRefund"), 1.0);
        QCOMPARE(c.summary[0]->operator[]("fld_iTaxProv"), double(PROV_ON));
        QCOMPARE(c.summary[0]->operator[]("fld_5600"), 0.0);
        QCOMPARE(c.summary[0]->operator[]("fld_6326"), -1.0);
        QCOMPARE(c.summary[0]->text("field_taxyear"), QStringLiteral("2024"));
        QVERIFY(c.summary[0]->text("FullName").contains("Cote"));
    }

    void passwordFollowsTheShownPerson()
    {
        Couple c(true);
        c.summary[1]->setFilePassword("abc123");
        c.person[1]->UpdateT1KS(true, c.person[0]);
        QCOMPARE(c.summary[0]->filePassword(), QStringLiteral("abc123"));
        QVERIFY(c.person[0]->checkReadPassword("abc123"));
        QVERIFY(c.person[1]->checkReadPassword("abc123"));
    }

    void noSummaryNothingHappens()
    {
        CFamilyTaxData family;
        family.primary()->UpdateT1KS(true, nullptr);
        QVERIFY(family.primary()->forms.empty());
    }
};

QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
