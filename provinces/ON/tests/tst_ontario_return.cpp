// The Ontario plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "ScriptedPrompts.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "slips/TaxData_Slip_T5.h"
#include "schedules/TaxData_Sch3.h"
#include "t691/TaxData_T691New.h"
#include <QProcess>
#include <QTemporaryDir>

using namespace CalcTest;

class TestOntarioReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsOntarioTax();
    void provincialTaxMovesTheBalance();
    void dividendCreditReadsWorksheetD1();
    void coupleReturnExchangesBetweenOntarioManagers();
    void minimumTaxAddsOntarioTax();
    void splitIncomeTaxTakesTheSurtaxOnce_data();
    void splitIncomeTaxTakesTheSurtaxOnce();
    void foreignTaxCreditOfT2036();
    void printResultCountsOntarioTax();
    void missingPluginNamesThePath();
    void donationsGiveTheOntarioCredit();
    void lowIncomeCreditWorkedOnEveryReturn();
    void noMinimumTaxWithoutT691();

private:
    // The balance due that `quillora printresult` reports for a new Ontario return
    // with a T4 of 50,000, saved and reported with the plug-ins of pluginDir.
    double reportedBalanceDue(const QString& pluginDir);
};

void TestOntarioReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(ENUMTYPE_FORM(24)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(25)));
    QCOMPARE(FormCatalog::formProvince(140), int(PROV_ON));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_ON), 26);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_ON), 27);
    QVERIFY(FormCatalog::formUsesDependants(24));
    QCOMPARE(FormCatalog::formTitle(169), CString("ON428-A"));
    QCOMPARE(FormCatalog::formListTitle(24), CString("ON428 - Ontario Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_ON)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    QVERIFY(has(140));
    QVERIFY(has(170));
    QVERIFY(!has(142));  // Schedule 12 ended with 2016
    QVERIFY(!has(24));   // every return has it
    // Every Ontario return works the low-income credit (ON428-A).
    QVERIFY(p.HasForm(ENUMTYPE_FORM(169)));
    QVERIFY(!has(169));
}

// The employment of employmentReturnShowsOntarioTax with 3,000 of donations
// on Schedule 9: lines 47 and 48 take its two parts, 200 x 5.05% = 10.10 and
// 2,800 x 11.16% = 312.48, so line 49 = 322.58; the Ontario tax before the
// health premium 2,511.33 - 322.58 = 2,188.75 (above the reduction's 572),
// and the Ontario tax 2,188.75 + 600 = 2,788.75.
void TestOntarioReturn::donationsGiveTheOntarioCredit()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    addEmploymentT4(p);
    auto* sch9 = dynamic_cast<TaxData_Sch9*>(p.GetFormData(FORM_SCH9, 0, true));
    QVERIFY(sch9);
    sch9->fld_ws_1.fld_1_fromother = 3000.0;
    family->Calculate(FROM_FORM, sch9);
    family->Calculate(FROM_NONE, nullptr);
    CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QCOMPARE_MONEY(amountOf(on428, "fld_345FromS9"), 200.0);
    QCOMPARE_MONEY(amountOf(on428, "fld_347FromS9"), 2800.0);
    QCOMPARE_MONEY(amountOf(on428, "fld_5896"), 322.58);
    QCOMPARE_MONEY(p.t1()->fld_428, 2788.75);
}

// A single person with 25,000 of employment (T4 box 14 only): ON428-A line 3
// = 25,000, line 5 = the lesser of 875 and 5.05% x 25,000 = 1,262.50, so 875;
// adjusted net income below 32,500, nothing is taken back: line 20 = 875.00,
// carried to ON428 line 85 before it is limited to the Ontario tax.
void TestOntarioReturn::lowIncomeCreditWorkedOnEveryReturn()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 25000.0;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    CTaxData_Form* lift = p.GetFormData(ENUMTYPE_FORM(169), 0, false);
    QVERIFY(lift);
    QCOMPARE_MONEY(amountOf(lift, "fld_MaxCredit"), 875.0);
    QCOMPARE_MONEY(amountOf(lift, "fld_Line20"), 875.0);
    CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QCOMPARE_MONEY(amountOf(on428, "fld_62140"), 875.0);
    // A return moved to Ontario gets the form too.
    auto moved = newFamily(false, PROV_BC);
    QVERIFY(!moved->primary()->HasForm(ENUMTYPE_FORM(169)));
    moved->ChangeProvince(PROV_BC, PROV_ON, 1);
    QVERIFY(moved->primary()->HasForm(ENUMTYPE_FORM(169)));
}

// Employment 120,000 and no T691: Ontario's additional tax for minimum tax
// purposes (line 72) is 0.00, the surtax of line 68 compared in cents.
void TestOntarioReturn::noMinimumTaxWithoutT691()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 120000.0;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QVERIFY(amountOf(on428, "fld_SurTax_Total") > 0.0);
    QCOMPARE(amountOf(on428, "fld_TaxFromT691"), 0.0);
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
// Ontario tax worked from the T1 lines the federal part gives (Schedule 8, T2204):
//   base CPP 3,361.75 x 4.95/5.95 = 2,796.75 (line 30800), first additional 565.00 (line 22215),
//   EI 996.00 (line 31200); taxable income 60,000 - 565.00 = 59,435.00
//   tax 2,598.02 + (59,435.00 - 51,446) x 9.15% = 2,598.02 + 730.99 = 3,329.01
//   credits (12,399 + 2,796.75 + 996.00) = 16,191.75 x 5.05% = 817.68; 2,511.33
//   health premium on 59,435.00: 600; Ontario tax 3,111.33
void TestOntarioReturn::employmentReturnShowsOntarioTax()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    TaxData_T1New* t1 = p.t1();
    QVERIFY(t1);
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_312, 996.00);
    QCOMPARE_MONEY(t1->fld_428, 3111.33);
}

void TestOntarioReturn::provincialTaxMovesTheBalance()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
    family->Calculate(FROM_NONE, nullptr);
    TaxData_T1New* t1 = p.t1();
    const double ontarioTax = t1->fld_428;
    QVERIFY(ontarioTax > 3000.0);
    // Total payable is federal plus Ontario tax; the refund is what the deductions leave.
    // The balance moves by the Ontario tax: refund less balance owing is the
    // tax deducted less the total payable, which includes line 42800.
    QVERIFY(t1->fld_435 >= t1->fld_420 + ontarioTax - 0.005);
    QCOMPARE_MONEY(t1->fld_484 - t1->fld_485, 9000.0 - t1->fld_435);
}

// The Ontario dividend tax credit takes the other than eligible dividends from
// worksheet D1: eligible 1,000 and other 1,000 received without slips give
// line 12000 1,380 + 1,150 = 2,530 and line 12010 1,150; the credit is
// 1,380 x 10% = 138.00 plus 1,150 x 2.9863% = 34.34 (34.342), 172.34.
void TestOntarioReturn::dividendCreditReadsWorksheetD1()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 60000.0;
    auto* d1 = dynamic_cast<TaxData_WS_D1*>(p.GetFormData(FORM_WS_D1, 0, true));
    QVERIFY(d1);
    d1->fld_OtherElgDiv = 1000.0;
    d1->fld_OtherNonElgDiv = 1000.0;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    QCOMPARE_MONEY(p.t1()->fld_12000, 2530.0);
    QCOMPARE_MONEY(p.t1()->fld_12010, 1150.0);
    CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QVERIFY(on428);
    auto* credit = dynamic_cast<CFloatField*>(on428->findField(QStringLiteral("fld_61520")));
    QVERIFY(credit);
    QCOMPARE_MONEY(*credit, 172.34);
}

// Two Ontario spouses in one return: each has its own manager of the one
// library, and the spouse exchanges run between them.
void TestOntarioReturn::coupleReturnExchangesBetweenOntarioManagers()
{
    auto family = newFamily(true);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addT4(a)->box_14 = 60000.0;
    addT4(b)->box_14 = 8000.0;
    a.GetS2FormData();
    QVERIFY(a.HasForm(ENUMTYPE_FORM(26)));
    // The first calculation adds Schedule 8 and T2204 for each spouse's T4; then nothing changes.
    QCOMPARE(family->Calculate(FROM_NONE, nullptr), 4);
    QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);
    // The spouse with 8,000: tax 404.00 less 626.15, nothing left; no premium.
    QCOMPARE_MONEY(b.t1()->fld_428, 0.0);
    // The spouse's Ontario Schedule 2 took the partner's basic amount (line 58040).
    auto* s2 = a.GetFormData(ENUMTYPE_FORM(26), 0, false);
    QVERIFY(s2);
    auto* basic = dynamic_cast<CFloatField*>(s2->findField(QStringLiteral("fld_SpF58040")));
    QVERIFY(basic);
    QCOMPARE_MONEY(*basic, 12399.0);
}

// 400,000 of capital gains and no other income (taxable income 200,000).
// Federal minimum tax, T691 line 95 (Part 5 line 11): 45,357.43 - 41,314.75 =
// 4,042.68. Ontario tax before it: 12,562.54 + 50,000 x 12.16% = 18,642.54, less
// 626.15 = 18,016.39; surtax 20% x 12,462.39 + 36% x 10,908.39 = 2,492.478 +
// 3,927.0204 = 6,419.50; 24,435.89. Additional tax for minimum tax purposes:
// 24.63% x 4,042.68 = 995.712084, and the surtax on the tax with it (19,012.102084)
// is 2,691.620417 + 4,285.476750 = 6,977.097167, 557.597167 more: 1,553.31.
// The tax reduction stays 0 and the health premium (750) is the same.
void TestOntarioReturn::minimumTaxAddsOntarioTax()
{
    auto withT691 = [](bool add) {
        auto family = newFamily(false);
        IndividualTaxData& p = *family->primary();
        auto* s = dynamic_cast<TaxData_Sch3*>(p.GetFormData(FORM_SCH3, 0, true));
        Sch3Row& r = s->rows[TaxData_Sch3::kPeriod1][TaxData_Sch3::kPublicShares][0];
        r.disposition = 500000.0;
        r.costbase = 100000.0;
        if (add)
            p.GetFormData(FORM_T691, 0, true);
        family->Calculate(FROM_NONE, nullptr);
        return family;
    };
    auto without = withT691(false);
    auto family = withT691(true);
    IndividualTaxData& p = *family->primary();
    auto* t691 = dynamic_cast<TaxData_T691New*>(p.GetFormData(FORM_T691, 0, false));
    QVERIFY(t691);
    QCOMPARE_MONEY(p.t1()->fld_260, 200000.0);
    QCOMPARE_MONEY(t691->fld_95, 4042.68);
    CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QVERIFY(on428);
    auto amount = [on428](const char* name) {
        auto* f = dynamic_cast<CFloatField*>(on428->findField(QString::fromLatin1(name)));
        return f ? f->value() : -1.0;
    };
    QCOMPARE_MONEY(amount("fld_Line95FromT691"), 4042.68);
    QCOMPARE_MONEY(amount("fld_after_6152"), 24435.89);
    QCOMPARE_MONEY(amount("fld_TaxFromT691"), 1553.31);
    QCOMPARE_MONEY(amount("fld_after_TaxFromT691"), 25989.20);
    QCOMPARE_MONEY(without->primary()->t1()->fld_428, 24435.89 + 750.0);
    QCOMPARE_MONEY(p.t1()->fld_428, 25989.20 + 750.0);
}

// Ontario tax with split income (T1206), the plug-in as the program loads it.
// T1206's Ontario rate 20.53% (13.16% x 1.56) has the surtax built in: ON428
// adds line 33 on line 54 and takes it out again on line 64, so the surtax
// (line 68) is worked on the other Ontario tax alone. T1206 line 52, the
// greater of line 50 and ON428 line 88 (line 51), goes on to line 89.
void TestOntarioReturn::splitIncomeTaxTakesTheSurtaxOnce_data()
{
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("line1");
    QTest::addColumn<double>("line2");
    QTest::addColumn<double>("line3");
    QTest::addColumn<double>("line54");
    QTest::addColumn<double>("line65");
    QTest::addColumn<double>("line47");
    QTest::addColumn<double>("line51");
    QTest::addColumn<double>("line52");
    QTest::addColumn<double>("ontarioTax");
    // Dividends 10,000 of which 4,000 other than eligible; taxable income 40,000.
    //   T1206: line 33 2,053; line 42 6,000 x 10% = 600; line 45 4,000 x 2.9863%
    //   = 119.45; line 47 = line 50 = 1,333.55 (1,333.548 before cents)
    //   ON428: 40,000 x 5.05% = 2,020 - 626.15 = 1,393.85 (line 53); + 2,053 =
    //   3,446.85 (line 61); line 65 = 3,446.85 - 2,053 = 1,393.85: no surtax;
    //   no reduction (2 x 286 = 572 < 3,446.85); LIFT 875 - 5% x (50,000 -
    //   32,500) = 0;
    //   line 88 3,446.85 = line 51 = line 52; health premium on 40,000 +
    //   10,000: 600; Ontario tax 4,046.85
    QTest::newRow("dividends 10,000") << 50000.0 << 10000.0 << 4000.0 << 0.0 << 2053.0 << 1393.85 << 1333.55
                                      << 3446.85 << 3446.85 << 4046.85;
    // Other split income 40,000 of employment 60,000; taxable income 20,000.
    //   T1206 line 33 = line 47 = 8,212.00
    //   ON428: 1,010 - 626.15 = 383.85; + 8,212 = 8,595.85 (line 61); line 65
    //   383.85: no surtax (counting the split-income tax it would be
    //   (8,595.85 - 5,554) x 20% + (8,595.85 - 7,108) x 36% = 1,144.00);
    //   LIFT 0 (60,000 adjusted net income); line 88 8,595.85 = line 52;
    //   premium on 60,000: 600; Ontario tax 9,195.85
    QTest::newRow("split income 40,000") << 60000.0 << 0.0 << 0.0 << 40000.0 << 8212.0 << 383.85 << 8212.0
                                         << 8595.85 << 8595.85 << 9195.85;
    // Other split income 5,000 of employment 15,000; taxable income 10,000.
    //   T1206 line 33 = line 47 = 1,026.50
    //   ON428: 505 - 626.15: line 53 0; line 61 1,026.50; line 65 0; no
    //   reduction (572 < 1,026.50); LIFT 15,000 x 5.05% = 757.50 (adjusted net
    //   income 15,000): line 88 269.00 = line 51; the split-income tax stands:
    //   line 52 1,026.50; no premium on 15,000; Ontario tax 1,026.50
    QTest::newRow("LIFT credit cannot lower it") << 15000.0 << 0.0 << 0.0 << 5000.0 << 1026.50 << 0.0 << 1026.50
                                                 << 269.0 << 1026.50 << 1026.50;
}

void TestOntarioReturn::splitIncomeTaxTakesTheSurtaxOnce()
{
    QFETCH(double, employment);
    QFETCH(double, line1);
    QFETCH(double, line2);
    QFETCH(double, line3);
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = employment;
    CTaxData_Form* t1206 = p.GetFormData(FORM_T1206, 0, true);
    QVERIFY(t1206);
    QVERIFY(p.GetFormData(ENUMTYPE_FORM(169), 0, true));  // ON428-A, the LIFT credit
    auto amount = [](const CTaxData_Form* form, const char* name) {
        auto* f = dynamic_cast<CFloatField*>(form->findField(QLatin1String(name)));
        return f ? f->value() : -1.0e9;
    };
    auto set = [](CTaxData_Form* form, const char* name, double v) {
        *dynamic_cast<CFloatField*>(form->findField(QLatin1String(name))) = v;
    };
    set(t1206, "fld_6835", line1);
    set(t1206, "fld_6834", line2);
    set(t1206, "fld_other_split_income", line3);
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    const CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QVERIFY(on428);
    QFETCH(double, line54);
    QFETCH(double, line65);
    QFETCH(double, line47);
    QFETCH(double, line51);
    QFETCH(double, line52);
    QFETCH(double, ontarioTax);
    QCOMPARE_MONEY(amount(t1206, "fld_prov_splittax_b4_credit"), line54);
    QCOMPARE_MONEY(amount(on428, "fld_61510"), line54);
    QCOMPARE_MONEY(amount(on428, "fld_ForSurtax"), line65);
    QCOMPARE_MONEY(amount(on428, "fld_SurTax_Total"), 0.0);
    QCOMPARE_MONEY(amount(t1206, "fld_prov_splitax_aftercredit"), line47);
    QCOMPARE_MONEY(amount(t1206, "fld_prov_splittax_afterforeigncredit"), line47);
    QCOMPARE_MONEY(amount(t1206, "fld_linefrom_provtax"), line51);
    QCOMPARE_MONEY(amount(t1206, "fld_prov_splitax"), line52);
    QCOMPARE_MONEY(amount(on428, "fld_after_FoodCredit"), line52);
    QCOMPARE_MONEY(p.t1()->fld_428, ontarioTax);
}

// A T5 with foreign interest 2,000 taxed 300; interest of 52,000 in all on
// line 12100, nothing else.
//   federal: 42900 = 7,800 - 15,705 x 15% = 5,444.25; T2209 line 3 =
//   2,000 / 52,000 x 5,444.25 = 209.39 (line 40500)
//   Ontario: 51,446 x 5.05% = 2,598.02 + 554 x 9.15% = 50.69; 2,648.71 less
//   12,399 x 5.05% = 626.15: 2,022.56; no surtax; reduction 2 x 286 = 572 is
//   below it: basic Ontario tax 2,022.56
//   T2036: line 3 = 300 - 209.39 = 90.61; line 4 = 2,000 / 52,000 x 2,022.56
//   = 77.79; line 5 = 77.79 (ON428 line 82)
//   Ontario tax 2,022.56 - 77.79 = 1,944.77 + health premium 600 = 2,544.77
void TestOntarioReturn::foreignTaxCreditOfT2036()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    auto* t5 = dynamic_cast<TaxData_Slip_T5*>(addSlip(p, SLIP_T5));
    t5->box_15 = 2000.0;
    t5->box_16 = 300.0;
    TaxData_T1New* t1 = p.t1();
    addOtherInterest(p, 50000.0);  // with the slip's 2,000 on line 12100: 52,000
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    auto* f = dynamic_cast<TaxData_T2209_2036*>(p.GetFormData(FORM_T2209, 0, false));
    QVERIFY(f);
    QCOMPARE_MONEY(t1->fld_405, 209.39);
    QCOMPARE_MONEY(f->fld_t2036_1, 300.0);
    QCOMPARE_MONEY(f->fld_t2036_2, 209.39);
    QCOMPARE_MONEY(f->fld_t2036_3, 90.61);
    QCOMPARE_MONEY(f->fld_t2036_4c, 2022.56);
    QCOMPARE_MONEY(f->fld_t2036_4, 77.79);
    QCOMPARE_MONEY(f->fld_t2036_5, 77.79);
    CTaxData_Form* on428 = p.GetFormData(ENUMTYPE_FORM(24), 0, false);
    QVERIFY(on428);
    auto* line82 = dynamic_cast<CFloatField*>(on428->findField(QStringLiteral("fld_CreditFromT2036")));
    QVERIFY(line82);
    QCOMPARE_MONEY(*line82, 77.79);
    QCOMPARE_MONEY(t1->fld_428, 2544.77);
}

double TestOntarioReturn::reportedBalanceDue(const QString& pluginDir)
{
    QTemporaryDir work;
    CMultiProvsTaxMgr::setPluginDirectory(pluginDir);
    {
        CFamilyTaxData family;
        NewReturnAnswers answers;
        answers.firstName = "Tia";
        answers.lastName = "Four";
        answers.sin = "046 454 286";
        answers.birthDate = QDate(1980, 1, 1);
        answers.province = PROV_ON;
        family.NewData(answers);
        addT4(*family.primary())->box_14 = 50000.0;
        QString error;
        if (!family.saveToFile(work.filePath(QStringLiteral("t4.r24")), &error))
            return -1.0;
        family.FreeData();
    }
    DocTest::usePluginFolder();
    QFile list(work.filePath(QStringLiteral("list.txt")));
    if (!list.open(QIODevice::WriteOnly))
        return -2.0;
    list.write("t4.r24\n");
    list.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLORA_DOC_DIR"), work.filePath(QStringLiteral("docs/2024")));
    env.insert(QStringLiteral("QUILLORA_KEY_DIR"), work.filePath(QStringLiteral("keys")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILLORA_PLUGIN_DIR"), pluginDir);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(QUILLORA_EXE),
                  {QStringLiteral("printresult"), work.path() + QLatin1Char('/'), list.fileName()});
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return -3.0;
    QFile report(work.filePath(QStringLiteral("taxresult.txt")));
    if (!report.open(QIODevice::ReadOnly | QIODevice::Text))
        return -4.0;
    const QString text = QString::fromUtf8(report.readAll());
    const int at = text.indexOf(QStringLiteral("[Balance Due]="));
    return at < 0 ? -5.0 : text.mid(at + 14).section(QLatin1Char('\n'), 0, 0).toDouble();
}

// Employment income 50,000 and nothing else. Ontario tax:
//   50,000 x 5.05% = 2,525.00 - 12,399 x 5.05% = 626.15 -> 1,898.85
//   no surtax, no reduction; health premium at 50,000: 600; 2,498.85
// The stand-in plug-in of the document's tests has no provincial tax, so the two
// reports differ by exactly the Ontario tax.
void TestOntarioReturn::printResultCountsOntarioTax()
{
    const double withOntario = reportedBalanceDue(QStringLiteral(DOC_TEST_PLUGIN_DIR));
    const double withoutTax = reportedBalanceDue(QStringLiteral(STAND_IN_PLUGIN_DIR));
    QVERIFY2(withOntario > 0.0 && withoutTax > 0.0, qPrintable(QString("%1 %2").arg(withOntario).arg(withoutTax)));
    QCOMPARE_MONEY(withOntario - withoutTax, 2498.85);
}

void TestOntarioReturn::missingPluginNamesThePath()
{
    QTemporaryDir empty;
    CMultiProvsTaxMgr::setPluginDirectory(empty.path());
    ScriptedPrompts prompts;
    CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
    QVERIFY(!mgr.getProvMgr(PROV_ON, true));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.front(), QDir(empty.path()).absoluteFilePath(QStringLiteral("libProvON.so")));
    DocTest::usePluginFolder();
}

QTEST_MAIN(TestOntarioReturn)
#include "tst_ontario_return.moc"
