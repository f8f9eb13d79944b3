// The pages of the Saskatchewan forms on returns of the document with the
// plug-in loaded, used as the user uses them.
#include "DocTestSupport.h"
#include "PpgWizardPage.h"
#include "ProvincePages.h"
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <tuple>

using namespace CalcTest;
using namespace PageChecks;
using namespace ProvincePages;

namespace {

constexpr int kSK428 = 81, kSch2 = 82, kSch11 = 83, kT1237 = 88, kBenefit = 127, kRC360 = 144, kSch12 = 189,
              kT1279 = 206;

// The Saskatchewan forms with pages that a return may add.
const QList<int> kForms = {kSK428, kBenefit, kSch2, kSch11, kRC360, kT1237, kT1279};

// The T4 return of 60,000 the province suites work by hand, of a full-year
// Saskatchewan resident born in 1980, with every form of kForms.
struct SKReturn : EmploymentReturn
{
    explicit SKReturn(Spouse spouse = Spouse::None, const QList<int>& forms = kForms)
        : EmploymentReturn(PROV_SK, forms, spouse)
    {
    }
    // A field's stored text.
    QString stored(int type, const char* name) const
    {
        QMap<QString, QString> values;
        form(type)->writeToStringMap(values);
        return values.value(QString::fromLatin1(name));
    }
};

// A dependant record, as the dependants page fills it.
void setChild(CFamilyTaxData& family, int record, const char* name, const QDate& birth)
{
    if (family.dependants.count() < record)
        family.dependants.AllocData(record);
    _OneDependantInfoStru& d = *family.dependants.dependant(record);
    d.setFirstName(QString::fromLatin1(name));
    d.setLastName(QStringLiteral("Quill"));
    d.birthDate = birth;
    d.setRelationship(0);
}

// The spouse, who files a return of their own, had a net and taxable income
// of 20,000.
void setSpouseIncome(SKReturn& r)
{
    r.person->t1()->m_wsSpouseInc.fld_SpouseIncomeLine236 = 20000.0;
    r.person->t1()->m_wsSpouseInc.fld_SpouseIncomeLine260 = 20000.0;
}

// The family as a return file holds it, read back; null when either fails.
std::unique_ptr<CFamilyTaxData> savedAndReadBack(CFamilyTaxData& family)
{
    const QByteArray bytes = DocTest::writeBytes(family);
    int result = -1;
    auto back = bytes.isEmpty() ? nullptr : DocTest::readBytes(bytes, result);
    return result == 0 ? std::move(back) : nullptr;
}

// Picks an item of a choice list as the user does.
void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
}

// Entries the form only limits, by form type: a typed amount may come back
// under the form's own rule.
const QMap<int, QStringList> kLimited = {
    // Line 18 counts the children unless "overwrite" is ticked.
    {kSK428, {"fld_6370"}},
    // Lines 2 and 3 are the spouse's amounts unless "overwrite" is ticked, and at most those.
    {kSch2, {"fld_5902", "fld_5903"}},
    // A certificate's maximum stands only beside a program type.
    {kRC360, {"fld_5972", "fld_5975", "fld_5978"}},
};

} // namespace

class TestSKPages : public QObject
{
    Q_OBJECT
private slots:
    void everyPageOpensBound_data();
    void everyPageOpensBound();
    void employeeReturnOnTheTaxPages();
    void activeFamiliesBenefitOfAChild();
    void childChosenByRecordNumber_data();
    void childChosenByRecordNumber();
    void childListsFollowTheDependants();
    void chartFollowsTheDependants();
    void worksheetsOpenByLine();
    void forwardBoxes_data();
    void forwardBoxes();
    void typedAmountsAreKept();
    void certificateMaximumTypedStays();
    void scheduleTwoInACouplesReturn();
    void saveAndReopenKeepsWhatWasTyped();
    void everyEntryShowsTheSameReopened();
    void storedScheduleTwelveOnlyShows();
};

void TestSKPages::everyPageOpensBound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("allowed");
    const QStringList none;
    // The disability claim of the worksheet is bound by hand.
    QTest::newRow("SK428") << kSK428
                           << QStringList{"TaxForm_SK_Tax_tab1", "TaxForm_SK_Tax_tab2", "TaxForm_SK_Tax_tab3"}
                           << QStringList{"fld_5844_fld_ws5844_claim"};
    QTest::newRow("active families benefit") << kBenefit << QStringList{"TaxForm_SK_Credit_tab1"} << none;
    QTest::newRow("SK(S2)") << kSch2 << QStringList{"TaxForm_SK_Sch2_tab1"} << none;
    QTest::newRow("SK(S11)") << kSch11 << QStringList{"TaxForm_SK_Sch11_tab1"} << none;
    QTest::newRow("RC360") << kRC360 << QStringList{"TaxForm_SK_RC360_tab1"} << none;
    QTest::newRow("T1237") << kT1237 << QStringList{"TaxForm_T1237New_tab1"} << none;
    QTest::newRow("T1279") << kT1279 << QStringList{"TaxForm_T1279_tab1"} << none;
}

// Every page of the form opens and binds every box, list and date to the
// field of its name (but for the few bound by hand), each text box taking
// what its field holds; no box is disabled: each line the calculation fills
// is read-only with a tooltip naming its source.
void TestSKPages::everyPageOpensBound()
{
    QFETCH(int, type);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, allowed);
    SKReturn r(Spouse::FilesAlone);
    QVERIFY(r.calculated);
    CTaxData_Form* f = r.form(type);
    QVERIFY(f);
    Pages pages = pagesOf(*f);
    QCOMPARE(classNames(pages), classes);
    QStringList faults = faultsOfPages(*f);
    std::sort(faults.begin(), faults.end());
    std::sort(allowed.begin(), allowed.end());
    QVERIFY2(faults == allowed, qPrintable(faults.join(", ")));
    for (auto& page : pages)
        for (QComboBox* list : page->findChildren<QComboBox*>())
            QVERIFY2(page->m_mapComboBoxToField.value(list) == f->findField(list->objectName()),
                     qPrintable(list->objectName()));
    if (type != kSK428)
        return;
    // The hand-bound boxes show the fields they stand for.
    QCOMPARE(pages[1]->m_mapCheckBoxToField.value(pages[1]->findChild<QCheckBox*>("fld_5844_fld_ws5844_claim")),
             f->findField("fld_5844.fld_ws5844_claim"));
    QVERIFY(pages[0]->m_mapFloatEditToField.value(pages[0]->findChild<DoubleLineEdit*>("fld_spouseamt_a")));
}

// The T4 return of 60,000 (see tst_sk_return):
//   line 1 59,435.00 (60,000 less the enhanced CPP of 565.00), 52,057 to 148,734 at 12.5%;
//   line 8 5,465.99 + (59,435.00 - 52,057) x 12.5% = 5,465.99 + 922.25 = 6,388.24;
//   line 50 18,491 + 2,796.75 + 996.00 = 22,283.75; line 52 x 10.5% = 2,339.79375 -> 2,339.79;
//   line 81 6,388.24 - 2,339.79 = 4,048.45.
// Political contributions of 400 on page 3: 75% of 400 = 300.00 on line 72,
// and line 81 4,048.45 - 300.00 = 3,748.45, on T1 line 42800 too.
// T1237 without gains: line 21 is line 1, 59,435.00, taxed at 12.5% above
// 52,057; its rate shows all three decimals, and its lines 27 and 33 are
// both 6,388.24, leaving no credit.
void TestSKPages::employeeReturnOnTheTaxPages()
{
    SKReturn r;
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kSK428));
    const QMap<QString, QString> shown = {
        {"fld_t1_260", "59,435.00"},     {"fld_rate", "0.125"},        {"fld_margin_tax", "922.25"},
        {"fld_tax_inc_tax", "6,388.24"}, {"fld_base_amount", "18,491.00"}, {"fld_cpp_emp", "2,796.75"},
        {"fld_ei", "996.00"},            {"fld_after_58357", "3,792.75"}, {"fld_after_58357_1", "3,792.75"},
        {"fld_5880", "22,283.75"},       {"fld_5884", "2,339.79"},     {"fld_6150", "2,339.79"},
        {"fld_6150_1", "2,339.79"},      {"fld_after_6154", "2,339.79"}, {"fld_after_6154_1", "2,339.79"},
        {"fld_before_AMT", "4,048.45"},  {"fld_SK_tax", "4,048.45"},
    };
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QVERIFY2(host.box(qPrintable(it.key()))->text() == it.value(),
                 qPrintable(it.key() + ": " + host.box(qPrintable(it.key()))->text()));
    QVERIFY(host.box("fld_tax_inc_tax")->isReadOnly());
    QVERIFY(host.box("fld_after_6154_1")->isReadOnly());
    QVERIFY(host.box("fld_polcredit")->isReadOnly());

    host.type("fld_6368", "400");
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_polcredit")->text(), QString("300.00"));
    QCOMPARE(host.box("fld_after_polcredit")->text(), QString("3,748.45"));
    QCOMPARE(host.box("fld_SK_tax")->text(), QString("3,748.45"));
    QCOMPARE_MONEY(r.person->t1()->fld_428, 3748.45);

    HostedPages t1237(*r.family, *r.form(kT1237));
    QCOMPARE(notShown(t1237, {{"fld_18", "59,435.00"}, {"fld_baseamt", "52,057.00"}, {"fld_rate", "0.125"},
                              {"fld_tax_ex_capgain", "6,388.24"}, {"fld_30", "6,388.24"}, {"fld_taxcredit", "0.00"}}),
             QStringList());
}

// On the T4 return the family income is 59,435.00 (line 23600), under 60,000.
// A child with 400 paid and 100 reimbursed: 400 - 100 = 300, at most 150:
// 150.00 on the row, on line 7 (59800) and on T1 line 47900.
void TestSKPages::activeFamiliesBenefitOfAChild()
{
    SKReturn r;
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kBenefit));
    QCOMPARE(host.box("fld_t1_236")->text(), QString("59,435.00"));
    QVERIFY(host.box("fld_t1_236")->isReadOnly());
    QCOMPARE(host.box("fld_adjusted_family_income")->text(), QString("59,435.00"));
    host.type("fld_activeexp_child_1", "400");
    host.type("fld_reimbursement_1", "100");
    QCOMPARE(host.recalculations, 2);
    QCOMPARE(host.box("fld_claim_child_1")->text(), QString("150.00"));
    QCOMPARE(host.box("fld_total_active_benefit")->text(), QString("150.00"));
    QCOMPARE(host.box("fld_5980")->text(), QString("150.00"));
    QCOMPARE_MONEY(r.person->t1()->fld_479, 150.0);
    for (const char* calculated : {"fld_claim_child_1", "fld_5980"})
        QVERIFY2(host.box(calculated)->isReadOnly(), calculated);
}

void TestSKPages::childChosenByRecordNumber_data()
{
    QTest::addColumn<bool>("listShrinks");
    QTest::newRow("record emptied") << false;
    QTest::newRow("record removed") << true;
}

// Dependants 1 and 3 (record 2 has no name): the list shows them in that
// order and a row stores the record number of its child. The same child on a
// second row is refused; deleting the child clears the row.
void TestSKPages::childChosenByRecordNumber()
{
    QFETCH(bool, listShrinks);
    SKReturn r;
    setChild(*r.family, 1, "Ada", QDate(2012, 5, 1));
    setChild(*r.family, 3, "Ben", QDate(2015, 8, 2));
    QVERIFY(calculateFamily(*r.family));
    CTaxData_Form* afb = r.form(kBenefit);
    {
        HostedPages host(*r.family, *afb);
        auto* row1 = host.widget<QComboBox>("fld_idx_child_1");
        auto* row2 = host.widget<QComboBox>("fld_idx_child_2");
        QVERIFY(row1 && row2);
        QCOMPARE(row1->count(), 3);
        QVERIFY(row1->itemText(2).contains("Ben"));
        choose(row1, 2);
        QCOMPARE(host.recalculations, 1);
        QCOMPARE(r.stored(kBenefit, "fld_idx_child_1"), QString("3"));
        QCOMPARE(r.stored(kBenefit, "fld_name_child_1"), QString("Ben Quill"));
        QCOMPARE(row1->currentIndex(), 2);
        // Ben again on row 2: refused with a message, nothing stored or recalculated.
        choose(row2, 2);
        QCOMPARE(host.recalculations, 1);
        QCOMPARE(r.stored(kBenefit, "fld_idx_child_2"), QString("0"));
        QCOMPARE(row2->currentIndex(), 0);
        QCOMPARE(r.prompts.kinds.size(), 1);
        QVERIFY(r.prompts.shown.last().contains("Ben Quill"));
        // Ada on row 2 is taken.
        choose(row2, 1);
        QCOMPARE(r.stored(kBenefit, "fld_idx_child_2"), QString("1"));
    }
    // Ben leaves the list.
    if (listShrinks)
        r.family->dependants.AllocData(2);
    else
        *r.family->dependants.dependant(3) = _OneDependantInfoStru();
    QVERIFY(calculateFamily(*r.family));
    QCOMPARE(r.stored(kBenefit, "fld_idx_child_1"), QString("0"));
    QCOMPARE(r.stored(kBenefit, "fld_name_child_1"), QString());
    QCOMPARE(r.stored(kBenefit, "fld_idx_child_2"), QString("1"));
    HostedPages again(*r.family, *afb);
    QCOMPARE(again.widget<QComboBox>("fld_idx_child_1")->currentIndex(), 0);
    QCOMPARE(again.widget<QComboBox>("fld_idx_child_2")->currentText(), again.widget<QComboBox>("fld_idx_child_2")->itemText(1));
}

// The page is kept while the return is open: a child added to the dependants
// afterwards can be chosen on the next refill, and the child chosen stays.
void TestSKPages::childListsFollowTheDependants()
{
    SKReturn r;
    setChild(*r.family, 1, "Ada", QDate(2012, 5, 1));
    QVERIFY(calculateFamily(*r.family));
    HostedPages host(*r.family, *r.form(kBenefit));
    auto* row1 = host.widget<QComboBox>("fld_idx_child_1");
    auto* row2 = host.widget<QComboBox>("fld_idx_child_2");
    QVERIFY(row1 && row2);
    QCOMPARE(row2->count(), 2);
    choose(row1, 1);
    QCOMPARE(r.stored(kBenefit, "fld_idx_child_1"), QString("1"));

    setChild(*r.family, 2, "Ben", QDate(2015, 8, 2));
    QVERIFY(calculateFamily(*r.family));
    for (auto& page : host.pages)
        page->GetDataFromDoc();
    QCOMPARE(row2->count(), 3);
    QVERIFY(row2->itemText(2).contains("Ben"));
    QCOMPARE(row1->currentIndex(), 1);
    QCOMPARE(host.recalculations, 1);
    choose(row2, 2);
    QCOMPARE(r.stored(kBenefit, "fld_idx_child_2"), QString("2"));
    QCOMPARE(r.stored(kBenefit, "fld_name_child_2"), QString("Ben Quill"));
    QCOMPARE(r.stored(kBenefit, "fld_idx_child_1"), QString("1"));
}

// The chart of page 3 is filled from the dependants aged 18 or younger at each
// calculation: names, relationships and dates only show. A social insurance
// number typed for a child stays with that child, whatever row it moves to;
// rows past the last child are emptied.
void TestSKPages::chartFollowsTheDependants()
{
    SKReturn r;
    setChild(*r.family, 1, "Cai", QDate(2010, 2, 3));
    setChild(*r.family, 2, "Dot", QDate(2000, 1, 1));  // 24: not in the chart
    setChild(*r.family, 3, "Eve", QDate(2015, 6, 7));
    QVERIFY(calculateFamily(*r.family));
    CTaxData_Form* sk428 = r.form(kSK428);
    {
        HostedPages host(*r.family, *sk428);
        auto* name1 = host.widget<StringLineEdit>("fld_childname_1");
        QCOMPARE(name1->text(), QString("Cai Quill"));
        QVERIFY(name1->isReadOnly());
        QVERIFY(!host.widget<StyledDateEdit>("fld_date_1")->isEnabled());
        QCOMPARE(host.widget<StringLineEdit>("fld_childname_2")->text(), QString("Eve Quill"));
        auto* sin = host.widget<StringLineEdit>("fld_sin_2");
        sin->setFocus();
        QTest::keyClicks(sin, "046 454-2861");  // only nine digits go in
        emit sin->editingFinished();
        QCOMPARE(host.recalculations, 1);
        QCOMPARE(r.stored(kSK428, "fld_sin_2"), QString("046454286"));
        host.widget<QPushButton>("btnCOPY_DEP_INFO")->click();
        QCOMPARE(host.recalculations, 2);
        QCOMPARE(r.stored(kSK428, "fld_sin_2"), QString("046454286"));
    }
    std::list<CString> messages;
    sk428->Validate(0, messages);
    QVERIFY(std::none_of(messages.begin(), messages.end(), [](const CString& m) { return m.contains("child 2"); }));
    // Eve moves up to row 1 once Cai leaves; her number goes with her.
    r.family->dependants.dependant(1)->setFirstName(QString());
    r.family->dependants.dependant(1)->setLastName(QString());
    QVERIFY(calculateFamily(*r.family));
    QCOMPARE(r.stored(kSK428, "fld_childname_1"), QString("Eve Quill"));
    QCOMPARE(r.stored(kSK428, "fld_sin_1"), QString("046454286"));
    QCOMPARE(r.stored(kSK428, "fld_childname_2"), QString());
    QCOMPARE(r.stored(kSK428, "fld_sin_2"), QString());
    QCOMPARE(r.stored(kSK428, "fld_date_2"), QString());
    // A number that is none is reported without being repeated.
    sk428->readFromStringMap({{"fld_sin_1", "123456789"}});
    messages.clear();
    sk428->Validate(0, messages);
    QStringList texts;
    for (const CString& m : messages)
        texts << m;
    QVERIFY2(texts.filter("child 1").size() == 1, qPrintable(texts.join('|')));
    QVERIFY(!texts.join('|').contains("123456789"));
}

// The worksheets of SK428's lines open from their boxes. The dependants of
// lines 58200 and 58400 are chosen on their pages; those of line 58480 come
// from the line-31800 worksheet of the return and are only shown.
void TestSKPages::worksheetsOpenByLine()
{
    SKReturn r;
    setChild(*r.family, 1, "Noor", QDate(2012, 3, 4));
    r.family->dependants.dependant(1)->infirm = 1;
    r.person->t1()->m_ws318Dep[0].fld_depIndex = 1;
    QVERIFY(calculateFamily(*r.family));
    Pages pages = pagesOf(*r.form(kSK428));
    QString title = "kept";
    for (const auto& [page, id] : QList<QPair<int, int>>{{0, 58080}, {1, 58440}}) {
        std::unique_ptr<PpgWizardPage> ws(pages[page]->getWorksheetEditDlg(id, 0, title));
        QVERIFY2(ws, qPrintable(QString::number(id)));
        QCOMPARE(ws->parent(), pages[page].get());
        ws->syncData();
    }
    QCOMPARE(title, QString("kept"));
    const QList<std::tuple<int, int, bool>> lists = {{0, 58200, true}, {1, 58400, true}, {1, 58480, false}};
    for (const auto& [page, id, choosable] : lists) {
        QVERIFY(!pages[page]->getWorksheetEditDlg(id, 0, title));
        std::list<PpgWizardPage*> list;
        QCOMPARE(pages[page]->getWorksheetEditDlg(id, 0, title, list), 3);
        QStringList chosen;
        for (PpgWizardPage* ws : list) {
            ws->syncData();
            auto* choice = ws->findChild<QComboBox*>("fld_depIndex");
            QVERIFY(choice);
            QCOMPARE(choice->isEnabled(), choosable);
            chosen << choice->currentText();
            delete ws;
        }
        if (id == 58480)
            QVERIFY2(chosen.at(0).contains("Noor") && chosen.at(1).isEmpty(), qPrintable(chosen.join('|')));
    }
    const QMap<QString, int> ids = {{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200},
                                    {"fld_caregiver", 58400},  {"fld_disability", 58440},
                                    {"fld_disability_transfer", 58480}};
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        QCOMPARE(amountBox(pages, it.key())->worksheetId(), it.value());
    std::list<PpgWizardPage*> none;
    QCOMPARE(pages[2]->getWorksheetEditDlg(58200, 0, title, none), 0);
}

void TestSKPages::forwardBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("target");
    QTest::newRow("line 39") << "fld_tuition" << 58560 << kSch11;
    QTest::newRow("line 58") << "fld_6355" << 61499 << kT1237;
    QTest::newRow("line 78") << "fld_mineralcredit" << 63600 << kT1279;
    QTest::newRow("line 80") << "fld_gradtuition_credit" << 63640 << kRC360;
}

// The SK428 lines that other forms work out lead there.
void TestSKPages::forwardBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, code);
    QFETCH(int, target);
    SKReturn r;
    QVERIFY(r.calculated);
    Pages pages = pagesOf(*r.form(kSK428));
    BaseTaxPage* page = pageWith(pages, box);
    QVERIFY(page);
    QCOMPARE(page->m_mapForward.at(code).targetForm, target);
    QCOMPARE(amountBox(pages, box)->worksheetId(), code);
    QVERIFY(amountBox(pages, box)->isReadOnly());
    ForwardRecorder owner;
    page->setEventTarget(&owner);
    amountBox(pages, box)->findChild<QAction*>("openWorksheet")->trigger();
    QCOMPARE(owner.forwarded, QList<int>{target});
}

// Whatever an amount box of a Saskatchewan page lets the user type survives
// the calculation, but for the entries the form only limits.
void TestSKPages::typedAmountsAreKept()
{
    SKReturn r(Spouse::FilesAlone);
    setSpouseIncome(r);
    QVERIFY(calculateFamily(*r.family));
    const Typing t = typeIntoEveryEntry(r, kForms, kLimited);
    QVERIFY2(t.lost.isEmpty(), qPrintable(t.lost.join(QStringLiteral(", "))));
    QStringList typed = t.typed;
    // The amounts the user enters are exactly these; the rest of what the
    // pages take goes into lists, check boxes, texts and dates.
    QStringList open = {
        "fld_6370", "fld_58357", "fld_6368", "fld_vc_sk", "fld_vc_fed",                          // SK428
        "fld_activeexp_child_1", "fld_reimbursement_1", "fld_activeexp_child_2", "fld_reimbursement_2",
        "fld_activeexp_child_3", "fld_reimbursement_3", "fld_activeexp_child_4", "fld_reimbursement_4",
        "fld_5901", "fld_5902", "fld_5903", "fld_5907", "fld_SpF58040", "fld_SpLine24", "fld_SpF58560",  // SK(S2)
        "fld_1",                                                                                    // SK(S11)
        "fld_AmtFromAssess", "fld_5972", "fld_5971", "fld_5975", "fld_5974", "fld_5978", "fld_5977",  // RC360
        "fld_L15T2017",                                                                             // T1237
        "fld_unused_credit", "fld_ElgbleAmt", "fld_63601_request", "fld_63602_request",
        "fld_63603_request",                                                                        // T1279
    };
    std::sort(typed.begin(), typed.end());
    std::sort(open.begin(), open.end());
    QCOMPARE(typed, open);
}

// RC360 on the T4 return: picking program type 4 puts its maximum of 20,000
// in column 2; the certificate's own 24,000 typed over it stays. With fees of
// 25,000: line 2 = 24,000; line 7 = 24,000 x 10% = 2,400.00; line 9 is SK428
// line 79, 4,048.45; the credit (line 10) 2,400.00 goes to SK428 line 80, and
// line 81 = 4,048.45 - 2,400.00 = 1,648.45. Picking type 1 refills 3,000.
void TestSKPages::certificateMaximumTypedStays()
{
    SKReturn r;
    QVERIFY(r.calculated);
    HostedPages host(*r.family, *r.form(kRC360));
    auto* type = host.widget<QComboBox>("fld_5970");
    QVERIFY(type);
    QCOMPARE(type->count(), 5);
    choose(type, 4);
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(r.stored(kRC360, "fld_5970"), QString("4"));
    QCOMPARE(host.box("fld_5972")->text(), QString("20,000.00"));
    host.type("fld_5972", "24000");
    host.type("fld_5971", "25000");
    QCOMPARE(host.recalculations, 3);
    QCOMPARE(host.box("fld_5972")->text(), QString("24,000.00"));
    QCOMPARE(host.box("fld_2")->text(), QString("24,000.00"));
    QCOMPARE(host.box("fld_7")->text(), QString("2,400.00"));
    QCOMPARE(host.box("fld_7_1")->text(), QString("2,400.00"));
    QCOMPARE(host.box("fld_AmtFromSKTax")->text(), QString("4,048.45"));
    QCOMPARE(host.box("fld_GradTaxCredit")->text(), QString("2,400.00"));
    QCOMPARE_MONEY(*amountField(r.form(kSK428), "fld_SK_tax"), 1648.45);
    QVERIFY(calculateFamily(*r.family));
    host.pages[0]->GetDataFromDoc();
    QCOMPARE(host.box("fld_5972")->text(), QString("24,000.00"));
    choose(type, 1);
    QCOMPARE(host.box("fld_5972")->text(), QString("3,000.00"));
    QCOMPARE(host.box("fld_2")->text(), QString("3,000.00"));
}

// In a couple's return the spouse's own Form SK428 gives the spouse's amounts:
// nothing on the schedule takes typing, and each line says so.
void TestSKPages::scheduleTwoInACouplesReturn()
{
    SKReturn r(Spouse::InThisReturn, {kSch2});
    QVERIFY(r.calculated);
    CTaxData_Form* s2 = r.form(kSch2);
    QVERIFY(s2);
    QVERIFY(s2->isCoupledReturn());
    Pages pages = pagesOf(*s2);
    QCOMPARE(editableBoxes(pages), std::set<QString>());
    for (const char* line : {"fld_5901", "fld_5902", "fld_5903", "fld_5907", "fld_SpF58040", "fld_SpLine24"})
        QCOMPARE(amountBox(pages, line)->toolTip(), QString("From your spouse's Form SK428."));
    for (QCheckBox* overwrite : pages[0]->findChildren<QCheckBox*>())
        QVERIFY2(!overwrite->isEnabled(), qPrintable(overwrite->objectName()));
}

// Values typed on the pages are in the return file: every field of every
// Saskatchewan form is the same after saving, reopening and recalculating.
void TestSKPages::saveAndReopenKeepsWhatWasTyped()
{
    SKReturn r(Spouse::FilesAlone);
    setChild(*r.family, 1, "Fay", QDate(2013, 4, 5));
    setSpouseIncome(r);
    QVERIFY(calculateFamily(*r.family));
    const QList<QPair<int, QStringList>> amounts = {
        {kSK428, {"fld_6368", "250", "fld_vc_sk", "500", "fld_vc_fed", "200", "fld_58357", "10000"}},
        {kBenefit, {"fld_activeexp_child_1", "180", "fld_reimbursement_1", "20"}},
        {kSch2, {"fld_5901", "700", "fld_SpF58040", "18491", "fld_SpLine24", "300.5", "fld_5907", "100"}},
        {kSch11, {"fld_1", "2000"}},
        {kRC360, {"fld_AmtFromAssess", "150", "fld_5971", "9000"}},
        {kT1237, {"fld_L15T2017", "1200"}},
        {kT1279, {"fld_unused_credit", "75", "fld_ElgbleAmt", "1000"}},
    };
    for (const auto& [type, boxes] : amounts) {
        HostedPages host(*r.family, *r.form(type));
        for (int i = 0; i < boxes.size(); i += 2)
            host.type(qPrintable(boxes[i]), boxes[i + 1]);
        if (auto* choice = host.widget<QComboBox>(type == kBenefit ? "fld_idx_child_1" : "fld_5970"))
            choose(choice, 1);
        if (auto* sin = host.widget<StringLineEdit>("fld_sin_1")) {
            sin->setText("046454286");
            sin->setModified(true);
            emit sin->editingFinished();
        }
        if (auto* date = host.widget<StyledDateEdit>("fld_CertDate"))
            date->setDate(QDate(2024, 11, 30));
        for (const char* tick : {"fld_ws_b58317", "fld_6370_overwrite", "fld_overwrite_5902"})
            if (auto* box = host.widget<QCheckBox>(tick))
                box->setChecked(true);
    }
    QVERIFY(calculateFamily(*r.family));
    QMap<int, QMap<QString, QString>> before;
    for (int type : kForms)
        r.form(type)->writeToStringMap(before[type]);
    QCOMPARE(before[kSK428].value("fld_sin_1"), QString("046454286"));
    QCOMPARE(before[kSK428].value("fld_ws_b58317"), QString("1"));
    QCOMPARE(before[kBenefit].value("fld_idx_child_1"), QString("1"));
    QCOMPARE(before[kRC360].value("fld_5970"), QString("1"));
    QCOMPARE(before[kT1279].value("fld_CertDate"), QString("2024-11-30"));

    std::unique_ptr<CFamilyTaxData> reopened = savedAndReadBack(*r.family);
    QVERIFY(reopened);
    QVERIFY(calculateFamily(*reopened));
    QStringList changed;
    for (int type : kForms) {
        QMap<QString, QString> after;
        reopened->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false)->writeToStringMap(after);
        for (auto it = before[type].cbegin(); it != before[type].cend(); ++it)
            if (after.value(it.key()) != it.value())
                changed << QStringLiteral("%1/%2: %3 became %4").arg(type).arg(it.key(), it.value(), after.value(it.key()));
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
}

// Every open entry of every page typed, ticked or dated, the return saved and
// read back: the pages show the same.
void TestSKPages::everyEntryShowsTheSameReopened()
{
    SKReturn r(Spouse::FilesAlone);
    QVERIFY(r.calculated);
    const Reopening reopened = fillSaveAndReopen(r, kForms);
    QCOMPARE(reopened.result, 0);
    QCOMPARE(reopened.changed, QList<int>());
    QVERIFY(reopened.shown[kT1279].filter(QRegularExpression("^fld_CertDate=2024")).size() == 1);
}

// A stored Schedule SK(S12) opens under the line that says the credit gives
// nothing for 2024, shows its expenses and lets nothing be changed.
void TestSKPages::storedScheduleTwelveOnlyShows()
{
    SKReturn r(Spouse::None, {kSch12});
    CTaxData_Form* s12 = r.form(kSch12);
    QVERIFY(s12);
    s12->readFromStringMap({{"fld_date_1", "2022-05-02"}, {"fld_SupplierName_1", "Deck Co."},
                            {"fld_Amount_1", "4000"}, {"fld_AddrSameAsT1", "1"}});
    std::unique_ptr<CFamilyTaxData> reopened = savedAndReadBack(*r.family);
    QVERIFY(reopened);
    QVERIFY(calculateFamily(*reopened));
    CTaxData_Form* stored = reopened->primary()->GetFormData(ENUMTYPE_FORM(kSch12), 0, false);
    QVERIFY(stored);
    Pages pages = pagesOf(*stored);
    QCOMPARE(classNames(pages), QStringList{"TaxForm_SK_Sch12_tab1"});
    QCOMPARE(enabledInputs(*pages[0]), QStringList());
    QVERIFY(labelTexts(pages).contains("gives nothing for 2024"));
    // 4,000 less the base of 1,000 (line 3): 3,000.
    QCOMPARE(amountBox(pages, "fld_Amount_1")->text(), QString("4,000.00"));
    QCOMPARE(amountBox(pages, "fld_3")->text(), QString("3,000.00"));
    QCOMPARE(pages[0]->findChild<StringLineEdit*>("fld_SupplierName_1")->text(), QString("Deck Co."));
    QCOMPARE(pages[0]->findChild<QDateEdit*>("fld_date_1")->date(), QDate(2022, 5, 2));
    QVERIFY(pages[0]->findChild<QCheckBox*>("fld_AddrSameAsT1")->isChecked());
    QVERIFY(unbound(*pages[0], *stored).isEmpty());
    QVERIFY(unboundTexts(*pages[0], *stored).isEmpty());
}

QTEST_MAIN(TestSKPages)
#include "tst_sk_pages.moc"
