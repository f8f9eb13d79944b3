// The pages of the Manitoba forms on returns of the document with the plug-in
// loaded, used as the user uses them.
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "HostedPages.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include "StyledDateEdit.h"
#include "credits/TaxData_Sch11.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

using namespace CalcTest;
using namespace PageChecks;

namespace {

constexpr int kMB428 = 60, kMB479 = 61, kMB428A = 126, kSch2 = 90, kSch11 = 91, kT1241 = 87, kT1256 = 98,
              kT1256_1 = 130, kT1256_2 = 152, kT1294 = 211, kT1299 = 132, kT1005 = 120;

// The forms the user works on that have pages (T1005 ended: its page only shows).
const QList<int> kPagedForms = {kMB428, kMB479, kMB428A, kSch2, kSch11, kT1241, kT1256, kT1256_1, kT1256_2, kT1294,
                                kT1299};

// The T4 return of 60,000 (addEmploymentT4; see tst_manitoba_return) of a
// full-year Manitoba resident born in 1980, alone or married to a spouse who
// files a return of their own, with the forms of these types added, calculated.
struct EmploymentReturn
{
    explicit EmploymentReturn(const QList<int>& forms = {}, bool married = false)
    {
        NewReturnAnswers a = newReturnAnswers(married, PROV_MB);
        a.coupleReturn = false;
        family = newFamily(a);
        person = family->primary();
        addEmploymentT4(*person);
        for (int type : forms)
            person->GetFormData(ENUMTYPE_FORM(type), 0, true);
        calculated = calculateFamily(*family);
    }
    CTaxData_Form* form(int type) const { return person->GetFormData(ENUMTYPE_FORM(type), 0, false); }
    ScriptedPrompts prompts;
    std::unique_ptr<CFamilyTaxData> family;
    IndividualTaxData* person = nullptr;
    bool calculated = false;
};

// Entries the form only limits, by form type: a typed amount may come back
// under the form's own rule.
const QMap<int, QStringList> kLimited = {
    // Lines 8 and 9 count the dependants unless "overwrite" is ticked.
    {kMB428A, {"fld_60740", "fld_60760"}},
    // The fraction of line 76 is 1 or 0 but with the third answer, and at most 0.99.
    {kMB479, {"fld_61255"}},
    // Line 1 is the spouse's age amount unless "overwrite" is ticked, and at most that.
    {kSch2, {"fld_1"}},
    // Line 8 is line 7 unless "overwrite" is ticked, and at most that.
    {kT1241, {"fld_currentclaim"}},
};

} // namespace

class TestManitobaPages : public QObject
{
    Q_OBJECT
private slots:
    void everyPageOpensBound_data();
    void everyPageOpensBound();
    void mb428OnTheEmploymentReturn();
    void disabilityClaimOnPageTwo();
    void worksheetsOpenByLine();
    void forwardBoxes_data();
    void forwardBoxes();
    void typedAmountsAreKept();
    void entriesTakeWhatTheyHold_data();
    void entriesTakeWhatTheyHold();
    void educationAdvanceOutlivesTheClaim();
    void socialAssistanceAnswer();
    void scheduleElevenMonthsOfOneYear();
    void ventureCapitalCarriedForward();
    void bookPublishingShare();
    void storedTuitionRebateOnlyShows();
    void savedAndReopened();
};

void TestManitobaPages::everyPageOpensBound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("explicitlyBound");
    const QStringList none;
    QTest::newRow("MB428") << kMB428
                           << QStringList{"TaxForm_MB_Tax_tab1", "TaxForm_MB_Tax_tab2", "TaxForm_MB_Tax_tab3"}
                           << QStringList{"fld_5844_fld_ws5844_claim"};
    QTest::newRow("MB479") << kMB479
                           << QStringList{"TaxForm_MB_Credit_tab1", "TaxForm_MB_Credit_tab2", "TaxForm_MB_Credit_tab3",
                                          "TaxForm_MB_Credit_tab4", "TaxForm_MB_Credit_tab5", "TaxForm_MB_Credit_tab6"}
                           << none;
    QTest::newRow("MB428-A") << kMB428A << QStringList{"TaxForm_MB_428A_tab1"} << none;
    QTest::newRow("MB(S2)") << kSch2 << QStringList{"TaxForm_MB_Sch2_tab1"} << none;
    QTest::newRow("MB(S11)") << kSch11 << QStringList{"TaxForm_MB_Sch11_tab1"} << none;
    QTest::newRow("T1241") << kT1241 << QStringList{"TaxForm_T1241New_tab1"} << none;
    QTest::newRow("T1256") << kT1256 << QStringList{"TaxForm_T1256New_tab1"} << none;
    QTest::newRow("T1256-1") << kT1256_1 << QStringList{"TaxForm_T1256_1_tab1"} << QStringList{"fld_line8", "fld_line9"};
    QTest::newRow("T1256-2") << kT1256_2 << QStringList{"TaxForm_T1256_2_tab1"} << none;
    QTest::newRow("T1294") << kT1294 << QStringList{"TaxForm_T1294_tab1"} << none;
    QTest::newRow("T1299") << kT1299 << QStringList{"TaxForm_T1299_tab1"} << none;
    QTest::newRow("T1005") << kT1005 << QStringList{"TaxForm_T1005_tab1"} << none;
}

// Every box is bound to the field its name gives, but for the bindings the
// page makes itself; every box the calculation fills is read-only and says
// where its value comes from; a disabled box only repeats a line.
void TestManitobaPages::everyPageOpensBound()
{
    QFETCH(int, type);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, explicitlyBound);
    EmploymentReturn r({type});
    QVERIFY(r.calculated);
    CTaxData_Form* form = r.form(type);
    QVERIFY(form);
    Pages pages = pagesOf(*form);
    QCOMPARE(classNames(pages), classes);
    QStringList loose;
    for (auto& page : pages) {
        loose << unbound(*page, *form) << unboundTexts(*page, *form);
        if (type == kT1005)
            continue;
        for (StringLineEdit* box : page->findChildren<StringLineEdit*>())
            if (!box->isEnabled())
                QVERIFY2(box->objectName().endsWith("_1") || explicitlyBound.contains(box->objectName()),
                         qPrintable(box->objectName()));
    }
    // A text box takes what its field holds, no more.
    for (auto& page : pages)
        for (StringLineEdit* box : page->findChildren<StringLineEdit*>())
            if (auto* text = dynamic_cast<CStringField*>(form->findField(box->objectName())))
                QVERIFY2(box->maxLength() == text->maxLength(), qPrintable(box->objectName()));
    std::sort(loose.begin(), loose.end());
    QCOMPARE(loose, explicitlyBound);
    QCOMPARE(readOnlyWithoutSource(pages), QStringList());
    // The boxes bound by hand show the fields they stand for.
    if (type == kMB428)
        QCOMPARE(pages[1]->m_mapCheckBoxToField.value(pages[1]->findChild<QCheckBox*>("fld_5844_fld_ws5844_claim")),
                 form->findField("fld_5844.fld_ws5844_claim"));
    if (type == kT1256_1) {
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_line8")), form->findField("fld_totalcredit"));
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_line9")), form->findField("fld_CurClaim"));
    }
}

// The T4 return of 60,000 (see tst_manitoba_return): taxable income 59,435.00.
//   line 4: 59,435 - 47,000 = 12,435.00; line 6: 12,435 x 12.75% = 1,585.4625, 1,585.46;
//   line 8: 1,585.46 + 5,076.00 = 6,661.46
//   line 51: 15,780 + 2,796.75 (CPP, line 19) + 996.00 (EI, line 21) = 19,572.75;
//   line 53: 19,572.75 x 10.8% = 2,113.857, 2,113.86; line 82: 6,661.46 - 2,113.86 = 4,547.60
// Political contributions of 800 typed on page 3: 75% of 400 = 300.00, 50% of
// the next 350 = 175.00, a third of the last 50 = 16.67: 491.67 on line 69;
// line 82 = 4,547.60 - 491.67 = 4,055.93, which T1 line 42800 takes.
void TestManitobaPages::mb428OnTheEmploymentReturn()
{
    EmploymentReturn r;
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kMB428));
    const QList<QPair<const char*, const char*>> shown = {
        {"fld_t1_260", "59,435.00"}, {"fld_margin_inc", "12,435.00"}, {"fld_rate", "0.1275"},
        {"fld_margin_tax", "1,585.46"}, {"fld_tax_inc_tax", "6,661.46"}, {"fld_base_amount", "15,780.00"},
        {"fld_after_58330", "3,792.75"}, {"fld_after_58330_1", "3,792.75"}, {"fld_b4_58360", "19,572.75"},
        {"fld_b4_58360_1", "19,572.75"}, {"fld_3PcntF23600", "1,783.05"}, {"fld_after_5868", "1,728.00"},
        {"fld_5880", "19,572.75"}, {"fld_nonref_rate", "0.1080"}, {"fld_5884", "2,113.86"},
        {"fld_6150", "2,113.86"}, {"fld_nonref_credit_1", "2,113.86"}, {"fld_after_6154_1", "2,113.86"},
        {"fld_mb_tax", "4,547.60"},
    };
    for (const auto& [box, text] : shown)
        QVERIFY2(host.box(box)->text() == QLatin1String(text), qPrintable(QString(box) + ": " + host.box(box)->text()));

    host.type("fld_61794", "800");
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_polcredit")->text(), QString("491.67"));
    QCOMPARE(host.box("fld_mb_tax")->text(), QString("4,055.93"));
    QCOMPARE_MONEY(r.person->t1()->fld_428, 4055.93);
}

// Ticking the disability claim on page 2 recalculates once and claims 6,180:
// line 51 19,572.75 + 6,180 = 25,752.75 x 10.8% = 2,781.297, 2,781.30; line 82
// 6,661.46 - 2,781.30 = 3,880.16. The return's line-31600 claim follows.
void TestManitobaPages::disabilityClaimOnPageTwo()
{
    EmploymentReturn r;
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kMB428));
    auto* claim = host.widget<QCheckBox>("fld_5844_fld_ws5844_claim");
    QVERIFY(claim);
    claim->setChecked(true);
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_disability")->text(), QString("6,180.00"));
    QCOMPARE(host.box("fld_5884")->text(), QString("2,781.30"));
    QCOMPARE(host.box("fld_mb_tax")->text(), QString("3,880.16"));
    QVERIFY(r.person->t1()->m_ws31600.fld_ws316_claim.isChecked());
    claim->setChecked(false);
    QCOMPARE(host.box("fld_disability")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_mb_tax")->text(), QString("4,547.60"));
}

// Each worksheet opens from its line: one page, or one per dependant slot.
// The age worksheet only shows; without a spouse so does the adoption
// worksheet (the return's line-31300 worksheet fills it); the line-31800
// worksheet chooses the dependants of line 58480.
void TestManitobaPages::worksheetsOpenByLine()
{
    EmploymentReturn r;
    QVERIFY(r.calculated);
    CTaxData_Form* mb428 = r.form(kMB428);
    Pages pages = pagesOf(*mb428);
    QString title = "kept";
    const QList<QPair<int, int>> single = {{0, 58080}, {0, 58330}, {1, 58440}, {1, 58600}};
    for (const auto& [page, id] : single) {
        std::unique_ptr<PpgWizardPage> ws(pages[page]->getWorksheetEditDlg(id, 0, title));
        QVERIFY2(ws, qPrintable(QString::number(id)));
        QCOMPARE(ws->parent(), pages[page].get());
        std::list<PpgWizardPage*> none;
        QCOMPARE(pages[page]->getWorksheetEditDlg(id, 0, title, none), 0);
    }
    std::unique_ptr<PpgWizardPage> adoption(pages[0]->getWorksheetEditDlg(58330, 0, title));
    adoption->syncData();
    QVERIFY(adoption->findChild<DoubleLineEdit*>("fld_child1")->isReadOnly());
    QCOMPARE(adoption->m_mapFloatEditToField.value(adoption->findChild<DoubleLineEdit*>("fld_child1")),
             mb428->findField("fld_ws58330.fld_child1"));

    const QList<QPair<int, int>> lists = {{0, 58200}, {1, 58400}, {1, 58480}};
    for (const auto& [page, id] : lists) {
        QVERIFY(!pages[page]->getWorksheetEditDlg(id, 0, title));
        std::list<PpgWizardPage*> list;
        QCOMPARE(pages[page]->getWorksheetEditDlg(id, 0, title, list), 3);
        std::vector<std::unique_ptr<PpgWizardPage>> owned(list.begin(), list.end());
        auto* choice = owned[2]->findChild<QComboBox*>("fld_depIndex");
        QVERIFY(choice);
        // The infirm dependants and the caregiver's are chosen here.
        QCOMPARE(choice->isEnabled(), id != 58480);
        if (id == 58480)
            QCOMPARE(choice->toolTip(), QString("Chosen on the worksheet of line 31800 of your return at each calculation."));
    }
    QCOMPARE(title, QString("kept"));

    // Every box with a worksheet id that is no forward box opens its worksheet.
    QCOMPARE(worksheetsThatDoNotOpen(pages), QStringList());
}

void TestManitobaPages::forwardBoxes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("target");
    QTest::newRow("MB428 58560") << kMB428 << "fld_tuition" << 58560 << kSch11;
    QTest::newRow("MB428 60830") << kMB428 << "fld_60830" << 60830 << kT1256;
    QTest::newRow("MB428 60850") << kMB428 << "fld_60850" << 60850 << kT1256_1;
    QTest::newRow("MB428 60860") << kMB428 << "fld_60860" << 60860 << kT1256_2;
    QTest::newRow("MB428 60920") << kMB428 << "fld_60920" << 60920 << kT1241;
    QTest::newRow("MB479 61380") << kMB479 << "fld_61380" << 61380 << kT1294;
    QTest::newRow("MB479 61430") << kMB479 << "fld_6143" << 61430 << kT1299;
    QTest::newRow("MB479 61484") << kMB479 << "fld_61484" << 61484 << kT1256;
    QTest::newRow("MB479 61490") << kMB479 << "fld_61490" << 61490 << kT1256_2;
}

// A line fed by another form is read-only and takes the user to that form.
void TestManitobaPages::forwardBoxes()
{
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(int, code);
    QFETCH(int, target);
    EmploymentReturn r;
    Pages pages = pagesOf(*r.form(type));
    BaseTaxPage* page = pageWith(pages, box);
    QVERIFY(page);
    auto* edit = page->findChild<DoubleLineEdit*>(box);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->worksheetId(), code);
    QCOMPARE(forwardedFrom(*page, *edit), QList<int>{target});
}

// Whatever an amount box of a Manitoba page lets the user type survives the
// calculation, but for the entries the form only limits. The person is
// married to a spouse filing alone, so that Schedule MB(S2) may be claimed.
void TestManitobaPages::typedAmountsAreKept()
{
    EmploymentReturn r(kPagedForms, true);
    QVERIFY(r.calculated);
    QStringList lost, typed;
    for (int type : kPagedForms) {
        HostedPages host(*r.family, *r.form(type));
        const HostedPages::Typing t = host.typeIntoEveryEntry();
        typed << t.typed;
        for (const QString& box : t.lost)
            if (!kLimited.value(type).contains(box))
                lost << QString::number(type) + QLatin1Char('/') + box;
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
    // The entries the user makes are open.
    for (const char* entry : {"fld_5839", "fld_61794", "fld_60800", "fld_SchoolTax_1", "fld_RentPaid_4", "fld_61170",
                              "fld_61268", "fld_60720", "fld_SpF58040", "fld_1", "fld_box144", "fld_60856",
                              "fld_Line2", "fld_line3_a", "fld_pages2"})
        QVERIFY2(typed.contains(entry), entry);
}

void TestManitobaPages::entriesTakeWhatTheyHold_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("months, whole") << kMB479 << "fld_RentMonth_1" << "5.5" << "5";
    QTest::newRow("months, at most 12") << kMB479 << "fld_RentMonth_2" << "13" << "1";
    QTest::newRow("days, at most 366") << kMB479 << "fld_days_1" << "367" << "36";
    QTest::newRow("days, a leap year") << kMB479 << "fld_days_2" << "366" << "366";
    QTest::newRow("count, whole") << kMB479 << "fld_6095" << "2.5" << "25";
    QTest::newRow("children, whole") << kMB428A << "fld_60760" << "-3" << "3";
    QTest::newRow("fraction, to the cent") << kMB479 << "fld_61255" << "0.257" << "0.25";
    QTest::newRow("fraction, below 1") << kMB479 << "fld_61255" << "1.5" << ".5";
    QTest::newRow("pages, whole") << kT1299 << "fld_pages1" << "1,2a3.4" << "1,234";
}

// What a count, day, month or fraction box refuses never reaches it as the
// user types.
void TestManitobaPages::entriesTakeWhatTheyHold()
{
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    EmploymentReturn r({type});
    HostedPages host(*r.family, *r.form(type));
    DoubleLineEdit* edit = host.box(qPrintable(box));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), shown);
}

// MB479 page 2 of the single T4 return: school tax 1,200 at one address all
// year, an advance of 400 typed: the 400 stays as typed, line 21 allows 350,
// and line 32 shows the same 350 after the one calculation; line 22 = 1,550; line 24 = 775; line 28
// = 350 (under 65); line 29 = 366 / 366 = 1.0000; line 31 = 350; line 33 =
// 350 - 350 = 0. An advance of 100: line 22 = 1,300; line 24 = 650; line 31 =
// 350; line 33 = 350 - 100 = 250.00, which is line 100 (no other credit: the
// personal credit 195 - 594.35 is 0) and T1 line 47900. Clearing the claim
// keeps the advance typed; ticking it again counts it again.
void TestManitobaPages::educationAdvanceOutlivesTheClaim()
{
    EmploymentReturn r;
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kMB479));
    auto* claim = host.widget<QCheckBox>("fld_bClaimEduCredit");
    QVERIFY(claim && claim->isChecked());
    host.type("fld_SchoolTax_1", "1200");
    host.type("fld_days_1", "366");
    host.type("fld_61140_request", "400");
    QCOMPARE(host.recalculations, 3);
    QCOMPARE(host.box("fld_61140_request")->text(), QString("400.00"));
    QVERIFY(host.box("fld_61140")->isReadOnly());
    QCOMPARE(host.box("fld_61140")->text(), QString("350.00"));
    QCOMPARE(host.box("fld_61140_1")->text(), QString("350.00"));
    QCOMPARE(host.box("fld_61160")->text(), QString("1,550.00"));
    QCOMPARE(host.box("fld_after_61160")->text(), QString("775.00"));
    QCOMPARE(host.box("fld_61163_rate")->text(), QString("1.0000"));
    QCOMPARE(host.box("fld_edu_credit")->text(), QString("0.00"));
    host.type("fld_61140_request", "100");
    QCOMPARE(host.box("fld_after_61160")->text(), QString("650.00"));
    QCOMPARE(host.box("fld_edu_credit")->text(), QString("250.00"));
    QCOMPARE(host.box("fld_mb_credit")->text(), QString("250.00"));
    QCOMPARE_MONEY(r.person->t1()->fld_479, 250.0);

    claim->setChecked(false);
    QCOMPARE(host.box("fld_61140")->text(), QString("100.00"));
    QCOMPARE(host.box("fld_61140_1")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_edu_credit")->text(), QString("0.00"));
    QCOMPARE_MONEY(r.person->t1()->fld_479, 0.0);
    claim->setChecked(true);
    QCOMPARE(host.box("fld_61140")->text(), QString("100.00"));
    QCOMPARE(host.box("fld_61140_1")->text(), QString("100.00"));
    QCOMPARE(host.box("fld_edu_credit")->text(), QString("250.00"));
    QCOMPARE_MONEY(r.person->t1()->fld_479, 250.0);
}

// A married person whose spouse files alone must answer the EIA/MSPD
// question. Rent of 12,000 for 12 months under 65: 43.75 x 12 = 525.00 on
// line 44; the personal credit (195 + 195 for the spouse, less 1% of the
// 59,435 of family income) is 0: line 75 = 525.00. The answers: none received
// gives line 76 = 1 and line 77 = 525.00; all year 0 and 0.00; part of the
// year with 0.25 typed gives 525 x 0.25 = 131.25.
void TestManitobaPages::socialAssistanceAnswer()
{
    EmploymentReturn r({}, true);
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kMB479));
    host.type("fld_RentPaid_1", "12000");
    host.type("fld_RentMonth_1", "12");
    QCOMPARE(host.box("fld_before_61255")->text(), QString("525.00"));
    QList<QRadioButton*> answers;
    for (const char* name : {"fld_61255_option_0", "fld_61255_option_1", "fld_61255_option_2"})
        answers << host.widget<QRadioButton>(name);
    QVERIFY(!answers.contains(nullptr));
    for (QRadioButton* b : answers)
        QVERIFY(!b->isChecked());  // not answered
    QCOMPARE(host.pages[4]->m_mapRadioGroupToField.size(), 1);
    QCOMPARE(host.pages[4]->m_mapRadioGroupToField.first(), r.form(kMB479)->findField("fld_61255_option"));

    const int before = host.recalculations;
    answers[1]->click();
    QCOMPARE(host.recalculations, before + 1);
    QCOMPARE(host.box("fld_61255")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_after_61255")->text(), QString("0.00"));
    answers[2]->click();
    host.type("fld_61255", "0.25");
    QCOMPARE(host.box("fld_after_61255")->text(), QString("131.25"));
    QCOMPARE(host.box("fld_mb_credit")->text(), QString("131.25"));
    answers[0]->click();
    QCOMPARE(host.box("fld_61255")->text(), QString("1.00"));
    QCOMPARE(host.box("fld_after_61255")->text(), QString("525.00"));
    QVERIFY(answers[0]->isChecked() && !answers[2]->isChecked());
}

// Box 32005 of the federal Schedule 11 ticked, 12 part-time and 12 full-time
// months: the part-time months count as full-time ones, a year at most, so
// line 3 = 0 and line 4 = 12 x 400 = 4,800 (not 24 x 400); the check still
// reports the 24 months given.
void TestManitobaPages::scheduleElevenMonthsOfOneYear()
{
    EmploymentReturn r({kSch11});
    auto* federal = dynamic_cast<TaxData_Sch11*>(r.person->GetFormData(ENUMTYPE_FORM(11), 0, true));
    QVERIFY(federal);
    federal->fld_345 = 1;
    federal->fld_ColB_Month = 12.0;
    federal->fld_ColC_Month = 12.0;
    QVERIFY(calculateFamily(*r.family));
    HostedPages host(*r.family, *r.form(kSch11));
    QCOMPARE(host.box("fld_ColB_Edu_Month")->text(), QString("0"));
    QCOMPARE(host.box("fld_ColC_Edu_Month")->text(), QString("12"));
    QCOMPARE(host.box("fld_3")->text(), QString("0.00"));
    QCOMPARE(host.box("fld_4")->text(), QString("4,800.00"));
    QVERIFY(host.box("fld_ColC_Edu_Month")->isReadOnly());
    std::list<CString> messages;
    QCOMPARE(r.form(kSch11)->Validate(0, messages), 1);
}

// T1256-1 with 30,000 unused from last year and 210,000 on line 2A (at most
// 225,000): 240,000 together, line 3 at most 225,000; line 4 = 120,000. Line 5
// is MB428 line 76, the 4,547.60 of Manitoba tax of the T4 return: line 6 =
// 4,547.60, which MB428 line 77 takes (line 82 = 0); line 9 = 225,000 -
// 4,547.60 = 220,452.40 carried forward.
void TestManitobaPages::ventureCapitalCarriedForward()
{
    EmploymentReturn r({kT1256_1});
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kT1256_1));
    host.type("fld_unusedlastyear", "30000");
    host.type("fld_60856", "210000");
    QCOMPARE(host.box("fld_60856")->text(), QString("210,000.00"));
    QCOMPARE(host.box("fld_totalcredit")->text(), QString("225,000.00"));
    QCOMPARE(host.box("fld_line8")->text(), QString("225,000.00"));
    QCOMPARE(host.box("fld_maxallowance")->text(), QString("120,000.00"));
    QCOMPARE(host.box("fld_LineFrom428")->text(), QString("4,547.60"));
    QCOMPARE(host.box("fld_CurClaim")->text(), QString("4,547.60"));
    QCOMPARE(host.box("fld_line9")->text(), QString("4,547.60"));
    QCOMPARE(host.box("fld_unused")->text(), QString("220,452.40"));
    HostedPages mb428(*r.family, *r.form(kMB428));
    QCOMPARE(mb428.box("fld_60850")->text(), QString("4,547.60"));
    QCOMPARE(mb428.box("fld_mb_tax")->text(), QString("0.00"));
}

// T1299: salaries 100,000; contracted labour 50,000 x 65% = 32,500 (line 4,
// both columns); line 5 = 132,500; 80 of 100 pages: line 8 = 0.8000 (both
// columns), line 9 = 132,500 x 0.8 = 106,000; advances 10,000: line 11 =
// 116,000, line 13 = 40% = 46,400; printing 20,000 x 15% = 3,000 (line 16,
// both columns); line 17 = 49,400, which MB479 line 61430 takes. 120 eligible
// pages of 100 count as all of them: line 8 = 1.0000, line 9 = 132,500.
void TestManitobaPages::bookPublishingShare()
{
    EmploymentReturn r({kT1299});
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kT1299));
    const QStringList typed = {"fld_salary", "100000", "fld_feepaid", "50000", "fld_pages1", "80", "fld_pages2", "100",
                               "fld_money_inadv", "10000", "fld_print_cost2", "20000"};
    for (int i = 0; i < typed.size(); i += 2)
        host.type(qPrintable(typed[i]), typed[i + 1]);
    const QList<QPair<const char*, const char*>> shown = {
        {"fld_allowable_amount", "32,500.00"}, {"fld_allowable_amount_1", "32,500.00"}, {"fld_total_cost", "132,500.00"},
        {"fld_line8", "0.8000"}, {"fld_line8_1", "0.8000"}, {"fld_line9", "106,000.00"}, {"fld_b4_rate", "116,000.00"},
        {"fld_after_rate", "46,400.00"}, {"fld_print_bonus", "3,000.00"}, {"fld_print_bonus_1", "3,000.00"},
        {"fld_credit", "49,400.00"},
    };
    for (const auto& [box, text] : shown)
        QVERIFY2(host.box(box)->text() == QLatin1String(text), qPrintable(QString(box) + ": " + host.box(box)->text()));
    HostedPages mb479(*r.family, *r.form(kMB479));
    QCOMPARE(mb479.box("fld_6143")->text(), QString("49,400.00"));
    host.type("fld_pages1", "120");
    QCOMPARE(host.box("fld_line8")->text(), QString("1.0000"));
    QCOMPARE(host.box("fld_line9")->text(), QString("132,500.00"));
    // The identification is the return's, refilled at each calculation.
    auto* name = host.widget<StringLineEdit>("fld_name");
    QVERIFY(name->isReadOnly());
    QVERIFY2(name->text().contains("Quill"), qPrintable(name->text()));
    QCOMPARE(host.widget<StringLineEdit>("fld_SIN")->maxLength(), 20);
    QCOMPARE(host.widget<StringLineEdit>("fld_addr")->maxLength(), 160);
    QVERIFY(!host.widget<StringLineEdit>("fld_businame")->isReadOnly());
}

// A stored T1005 opens under the line that says the rebate ended, shows its
// lines and lets nothing be changed.
void TestManitobaPages::storedTuitionRebateOnlyShows()
{
    EmploymentReturn r;
    CTaxData_Form* rebate = r.person->GetFormData(ENUMTYPE_FORM(kT1005), 0, true);
    QVERIFY(rebate);
    rebate->readFromStringMap({{"fld_6084", "2016"}, {"fld_6087", "4000"}, {"fld_6088", "1"}});
    QVERIFY(calculateFamily(*r.family));
    Pages pages = pagesOf(*rebate);
    QStringList open;
    for (QWidget* w : pages[0]->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QDateEdit*>(w))
            && w->isEnabled())
            open << w->objectName();
    QVERIFY2(open.isEmpty(), qPrintable(open.join(", ")));
    QStringList texts;
    for (QLabel* l : pages[0]->findChildren<QLabel*>())
        texts << l->text();
    QVERIFY(texts.join('\n').contains("ended after the 2017 tax year"));
    QCOMPARE(pages[0]->findChild<StringLineEdit*>("fld_6084")->text(), QString("2016"));
    QCOMPARE(amountBox(pages, "fld_6087")->text(), QString("4,000.00"));
    QCOMPARE(amountBox(pages, "fld_6087_after_1")->text(), QString("4,000.00"));
    QCOMPARE(amountBox(pages, "fld_claim")->text(), QString("0.00"));
}

// Every entry of every page typed, ticked or dated, the return saved and read
// back: the pages show the same.
void TestManitobaPages::savedAndReopened()
{
    EmploymentReturn r(kPagedForms);
    QVERIFY(r.calculated);
    int n = 0;
    for (int type : kPagedForms) {
        HostedPages host(*r.family, *r.form(type));
        fillEveryEntry(host.pages, n);
    }
    QVERIFY(calculateFamily(*r.family));
    QMap<int, QStringList> before;
    for (int type : kPagedForms)
        before[type] = whatPagesShow(pagesOf(*r.form(type)));
    // The chart's last child took its typing too.
    QCOMPARE(before[kMB428A].filter(QRegularExpression("^fld_(childname|relation|sin)_5=Text")).size(), 3);

    int result = -1;
    auto back = DocTest::readBytes(DocTest::writeBytes(*r.family), result);
    QCOMPARE(result, 0);
    QVERIFY(calculateFamily(*back));
    for (int type : kPagedForms)
        QCOMPARE(whatPagesShow(pagesOf(*back->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false))), before[type]);
}

QTEST_MAIN(TestManitobaPages)
#include "tst_manitoba_pages.moc"
