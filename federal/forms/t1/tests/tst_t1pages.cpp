#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "LibraryEvents.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "WizardBase.h"
#include "WorksheetPages.h"
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

namespace {

// The income, net income, taxable income and balance steps of one person, in
// the driver's order (the federal tax step is left out: tests set its result).
void runIncomeChain(TaxData_T1New& t)
{
    t.CalculateTotalIncome(false);
    t.CalculateNetIncomeBeforeF21700();
    t.CalculateNetIncomeBeforeCCT();
    t.CalculateNetIncomeBeforeF23500();
    t.CalculateNetIncomeAfterCCT(false);
    t.CalculateTaxableIncome(false);
    t.CalculateBeforeLine437(false);
    t.CalculateBalance(false);
}

// A fixture return: T4 employment income of 50,000 and federal tax of 5,000.
std::unique_ptr<TaxData_T1New> fixtureReturn(ENUMTYPE_PROVINCE province = PROV_ON)
{
    auto t = std::make_unique<TaxData_T1New>();
    t->setMainTaxProvince(province);
    t->fld_ws_101 = 50000.0;
    t->fld_fedtax = 5000.0;
    runIncomeChain(*t);
    return t;
}

BaseTaxPage* makePage(int which, TaxData_T1New& t)
{
    switch (which) {
    case 2: return new TaxForm_T1New_tab2("Total Income", &t, nullptr);
    case 3: return new TaxForm_T1New_tab3("Net/Taxable Income", &t, nullptr);
    default: return new TaxForm_T1New_tab4("Refund/Due", &t, nullptr);
    }
}

template <typename W> W* child(QWidget* page, const char* name)
{
    return page->findChild<W*>(QString::fromLatin1(name));
}

// The field an amount box shows: its own, or for a carried copy "<name>_1"
// the field of the box it repeats.
CFloatField* shownField(TaxData_T1New& t, const QString& box)
{
    if (auto* f = dynamic_cast<CFloatField*>(t.findField(box)))
        return f;
    if (box.endsWith(QLatin1String("_1")))
        return dynamic_cast<CFloatField*>(t.findField(box.left(box.size() - 2)));
    return nullptr;
}


// Stands in for a line's worksheet page.
class FakeWorksheetPage : public PpgWizardPage
{
public:
    using PpgWizardPage::PpgWizardPage;
};

// Every worksheet id of the three pages and the T1 worksheet data it is built over.
struct WorksheetCase
{
    int page;
    int id;
    CWSBaseData* (*data)(TaxData_T1New&);
    const char* title;
    int width;   // size pair after opening (fake pages start at 0, 0)
    int height;
};

const WorksheetCase kWorksheets[] = {
    {2, 10400, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws10400; }, "Field 10400 - Other Employment Income Worksheet", 0, 0},
    {2, 11500, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws11500; }, "Field 11500 - Other Pension Income Worksheet", 50, 100},
    {2, 11700, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws11700; }, "Field 11700 - UCCB Worksheet", 0, 0},
    {2, 12200, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws12200; }, "Field 12200 - Partnership Income Worksheet", 100, 100},
    {2, 12900, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws12900; }, "Field 12900 - RRSP Income Worksheet", 0, 0},
    {2, 13000, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws13000; }, "Field 13000 - Other Income Worksheet", 0, 0},
    {2, 14400, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws14400; }, "Field 14400 - Workers' Compensation Worksheet", 0, 0},
    {2, 14500, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws14500; }, "Field 14500 - Social Assistance Worksheet", 0, 0},
    {2, 15000, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws15000; }, "Field 15000 - Foreign Income Details Worksheet", 0, 0},
    {3, 20700, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws20700; }, "Field 20700 - Registered Pension Deduction Worksheet", 0, 0},
    {3, 21200, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws21200; }, "Field 21200 - Union Dues Worksheet", 0, 0},
    {3, 21300, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws21300; }, "Field 21300 - UCCB Repayment Amount Worksheet", 0, 0},
    {3, 21700, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws21700; }, "Field 21700 - Allowable Business Investment Loss Worksheet", 0, 0},
    {3, 22900, [](TaxData_T1New&) -> CWSBaseData* { return nullptr; }, "Field 22900 - Other Employment Expenses", 0, 0},
    {3, 23200, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws23200; }, "Field 23200 - Other Deduction Worksheet", 200, 200},
    {3, 24900, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws24900; }, "Field 24900 - Security Options Deduction Worksheet", 0, 0},
    {3, 25100, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws25100; }, "Field 25100 - Limited Partnership Loss Worksheet", 0, 0},
    {3, 25200, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws25200; }, "Field 25200 - Non-capital Loss Worksheet", 0, 0},
    {3, 25600, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws25600; }, "Field 25600 - Additional Deduction Worksheet", 0, 0},
    {4, 43700, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws43700; }, "Field 43700 - Income Tax Deducted Worksheet", 0, 0},
    {4, 45200, [](TaxData_T1New& t) -> CWSBaseData* { return &t.m_ws45200; }, "Field 45200 - Refundable Medical Expense Supplement", 100, 100},
};

void registerFakeWorksheets()
{
    for (const WorksheetCase& c : kWorksheets)
        WorksheetPages::add(FROM_FORM, FORM_T1, c.id,
                            [](CWSBaseData* data, CTaxData_Form* form, QWidget* parent) -> PpgWizardPage* {
                                return new FakeWorksheetPage(data, form, parent);
                            });
}

void removeFakeWorksheets()
{
    for (const WorksheetCase& c : kWorksheets)
        WorksheetPages::remove(FROM_FORM, FORM_T1, c.id);
}
}

class TestT1Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*");
    }

    void cleanup()
    {
        removeFakeWorksheets();
        WizardBase::setTestRunner({});
    }

    void pageListInTabOrder()
    {
        TaxData_T1New t;
        std::list<BaseTaxPage*> pages;
        QCOMPARE(t.getUIPages(pages, nullptr), 1);
        QStringList titles, classes;
        for (BaseTaxPage* p : pages) {
            titles << p->getTitle();
            classes << QString::fromLatin1(p->metaObject()->className());
            QCOMPARE(p->getForm(), &t);
            QCOMPARE(p->objectName(), classes.last());
            QCOMPARE(p->windowTitle(), classes.last());
        }
        qDeleteAll(pages);
        QCOMPARE(titles, (QStringList{"Identification", "Total Income", "Net/Taxable Income", "Federal Tax and Credits",
                                      "Credits and Net Tax", "Refund/Due"}));
        QCOMPARE(classes, (QStringList{"TaxForm_T1New_tab1", "TaxForm_T1New_tab2", "TaxForm_T1New_tab3",
                                       "TaxForm_T1New_Sch1_NonRefCredit", "TaxForm_T1New_Sch1_FedTax",
                                       "TaxForm_T1New_tab4"}));
    }

    // Every entry of a page is bound to the T1 field of its name (a carried
    // copy to the field it repeats) and shows that field's value.
    void everyBoxShowsItsField_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("amounts");
        QTest::newRow("total income") << 2 << 52;
        QTest::newRow("net and taxable income") << 3 << 47;
        QTest::newRow("refund or balance owing") << 4 << 33;
    }
    void everyBoxShowsItsField()
    {
        QFETCH(int, page);
        QFETCH(int, amounts);
        TaxData_T1New t;
        t.setMainTaxProvince(PROV_ON);
        int i = 0;
        for (CField* f : t.fields()) {
            ++i;
            if (auto* a = dynamic_cast<CFloatField*>(f))
                *a = 1000.0 + i + 0.25;
            else if (auto* s = dynamic_cast<CStringField*>(f))
                *s = QStringLiteral("text %1").arg(i);
            else if (auto* b = dynamic_cast<CBoolField*>(f))
                *b = 1;
        }
        t.fld_profphone = "(613)-5551234";
        t.fld_490 = 1;
        t.fld_FileStatus = 2;
        t.m_actualFarmLoss = -250.0;  // keeps the section 31 claim
        std::unique_ptr<BaseTaxPage> p(makePage(page, t));
        p->syncData();

        const auto boxes = p->findChildren<DoubleLineEdit*>();
        QCOMPARE(boxes.size(), amounts);
        for (DoubleLineEdit* box : boxes) {
            CFloatField* f = shownField(t, box->objectName());
            QVERIFY2(f, qPrintable(box->objectName()));
            QVERIFY2(p->m_mapFloatEditToField.value(box) == f || p->m_mapFloatShowToField.value(box) == f,
                     qPrintable(box->objectName()));
            QCOMPARE(box->text(), DoubleLineEdit::format(f->value(), 2));
        }
        for (StringLineEdit* box : p->findChildren<StringLineEdit*>()) {
            if (qobject_cast<DoubleLineEdit*>(box))
                continue;
            auto* f = dynamic_cast<CStringField*>(t.findField(box->objectName()));
            QVERIFY2(f && p->m_mapStringEditToField.value(box) == f, qPrintable(box->objectName()));
            QCOMPARE(box->text(), f->str());
        }
        for (QCheckBox* box : p->findChildren<QCheckBox*>()) {
            QVERIFY2(p->m_mapCheckBoxToField.contains(box), qPrintable(box->objectName()));
            QVERIFY(box->isChecked());
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        }
        if (page == 4) {
            QCOMPARE(p->m_mapRadioGroupToField.size(), 2);
            QVERIFY(child<QRadioButton>(p.get(), "fld_490_1")->isChecked());
            QVERIFY(!child<QRadioButton>(p.get(), "fld_490_0")->isChecked());
            QVERIFY(child<QRadioButton>(p.get(), "fld_FileStatus_2")->isChecked());
        }
    }

    // Typing an amount and leaving the box stores it, asks for a recalculation,
    // and the refreshed page shows the new totals. Expected figures by hand from
    // the fixture (T4 income 50,000, federal tax 5,000, Ontario); line 12100
    // comes from worksheet D1 (the return view's tests type it there):
    //  - 12800 of 800 (15600 is 1,000): 15000 = 50,000 + 800 = 50,800.
    //  - 22000 of 3,000 (21999 is 5,000): 23300 = 3,000; 23400 = 50,000 - 3,000
    //    = 47,000; 23600 = 47,000 (no repayment); 26000 = 47,000 (no deductions).
    //  - 47600 of 7,000: 43500 = 5,000; 48200 = 7,000; 48300 = 5,000 - 7,000
    //    = -2,000, so a refund 48400 of 2,000, no balance owing, and with no
    //    donation the Ontario net refund 46600 is 2,000.
    void editRecalculatesAndRefreshes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");  // "box=text" after the refresh
        QTest::addColumn<QStringList>("entered");  // "field=amount" entered before

        QTest::newRow("support payments received") << 2 << "fld_128" << "800"
            << QStringList{"fld_after_13010=50,800.00", "fld_150=50,800.00"} << QStringList{"fld_156=1000"};
        QTest::newRow("support payments made") << 3 << "fld_220" << "3,000"
            << QStringList{"fld_233=3,000.00", "fld_233_1=3,000.00", "fld_234=47,000.00", "fld_236=47,000.00",
                           "fld_236_1=47,000.00", "fld_260=47,000.00"} << QStringList{"fld_21999=5000"};
        QTest::newRow("instalments") << 4 << "fld_476" << "7000"
            << QStringList{"fld_435=5,000.00", "fld_482=7,000.00", "fld_482_1=7,000.00", "fld_483=-2,000.00",
                           "fld_484=2,000.00", "fld_484_1=2,000.00", "fld_485=0.00", "fld_466=2,000.00"}
            << QStringList{};
    }
    void editRecalculatesAndRefreshes()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, entered);
        auto t = fixtureReturn();
        for (const QString& e : entered) {
            const QStringList kv = e.split('=');
            *dynamic_cast<CFloatField*>(t->findField(kv[0])) = kv[1].toDouble();
        }
        runIncomeChain(*t);
        std::unique_ptr<BaseTaxPage> p(makePage(page, *t));
        p->syncData();
        CTaxData_Form* calcForm = nullptr;
        CField* calcField = nullptr;
        connect(p.get(), &BaseTaxPage::signalCalc, this, [&](CTaxData_Form* form, CField* field) {
            calcForm = form;
            calcField = field;
            runIncomeChain(*t);
            p->GetDataFromDoc();
        });
        p->show();
        QApplication::setActiveWindow(p.get());
        QVERIFY(QTest::qWaitForWindowActive(p.get()));

        auto* edit = p->findChild<DoubleLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);  // leave the box

        QCOMPARE(calcForm, t.get());
        QCOMPARE(calcField, t->findField(box));
        for (const QString& s : shown) {
            const QStringList kv = s.split('=');
            QCOMPARE(child<DoubleLineEdit>(p.get(), qPrintable(kv[0]))->text(), kv[1]);
        }
    }

    // Calculated lines cannot be typed into, carried copies are disabled and
    // bound only for showing; every other amount box is an entry.
    void readOnlyAndCarriedBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<QStringList>("copies");
        // Lines the calculation fills from slips, worksheets and other forms
        // are read-only too.
        QTest::newRow("total income") << 2
            << QStringList{"fld_101", "fld_102", "fld_104", "fld_113", "fld_114", "fld_11410", "fld_115",
                           "fld_PensionSplitInc", "fld_UUCB", "fld_119", "fld_12000", "fld_12010", "fld_121", "fld_122",
                           "fld_125", "fld_160", "fld_126", "fld_127", "fld_12701", "fld_129", "fld_12905",
                           "fld_12906", "fld_130", "fld_13010", "fld_162", "fld_135", "fld_164", "fld_137",
                           "fld_166", "fld_139", "fld_168", "fld_141", "fld_170", "fld_143", "fld_144", "fld_145",
                           "fld_146", "fld_150",
                           "fld_185", "fld_afterF12701", "fld_after_13010", "fld_net_selfinc", "fld_after_selfinc", "fld_147"}
            << QStringList{"fld_afterF12701_1", "fld_net_selfinc_1", "fld_147_1"};
        QTest::newRow("net and taxable income") << 3
            << QStringList{"fld_206", "fld_207", "fld_208", "fld_20805", "fld_20810", "fld_PensionSplitDeduction",
                           "fld_212", "fld_213", "fld_214", "fld_215", "fld_21700", "fld_219", "fld_221", "fld_222",
                           "fld_22215", "fld_224", "fld_229", "fld_231", "fld_232", "fld_244", "fld_249", "fld_24901",
                           "fld_251", "fld_252", "fld_25395", "fld_254", "fld_255", "fld_256", "fld_25999",
                           "fld_150_1", "fld_233", "fld_234", "fld_235", "fld_236", "fld_236_1", "fld_257",
                           "fld_AfterF25700", "fld_260"}
            << QStringList{"fld_233_1", "fld_257_1"};
        QTest::newRow("refund or balance owing") << 4
            << QStringList{"fld_420", "fld_421", "fld_42120", "fld_422", "fld_428", "fld_432", "fld_437", "fld_440",
                           "fld_441", "fld_448", "fld_450", "fld_452", "fld_453", "fld_45350", "fld_45355", "fld_454",
                           "fld_456", "fld_457", "fld_47555", "fld_47556", "fld_479",
                           "fld_435", "fld_469", "fld_482", "fld_483", "fld_484", "fld_485", "fld_466"}
            << QStringList{"fld_482_1", "fld_484_1"};
    }
    void readOnlyAndCarriedBoxes()
    {
        QFETCH(int, page);
        QFETCH(QStringList, readOnly);
        QFETCH(QStringList, copies);
        auto t = fixtureReturn(PROV_YT);  // no province rule disables an entry
        t->fld_bSetStatus = 1;
        std::unique_ptr<BaseTaxPage> p(makePage(page, *t));
        p->syncData();
        QSignalSpy calc(p.get(), &BaseTaxPage::signalCalc);

        for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>()) {
            const QString name = box->objectName();
            if (copies.contains(name)) {
                QVERIFY2(!box->isEnabled(), qPrintable(name));
                QVERIFY2(p->m_mapFloatShowToField.contains(box) && !p->m_mapFloatEditToField.contains(box),
                         qPrintable(name));
            } else {
                QCOMPARE(box->isReadOnly(), readOnly.contains(name));
                QVERIFY2(box->isEnabled() && p->m_mapFloatEditToField.contains(box), qPrintable(name));
            }
        }
        // Typing into a calculated line changes nothing.
        auto* total = p->findChild<DoubleLineEdit*>(readOnly.last());
        const QString before = total->text();
        total->setFocus();
        QTest::keyClicks(total, "999");
        QTest::keyClick(total, Qt::Key_Return);
        QCOMPARE(total->text(), before);
        QCOMPARE(calc.count(), 0);
    }

    void formTexts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::newRow("two blanks") << 2 << "label22" << "Employment insurance maternity and  parental benefits and provincial";
        QTest::newRow("en dash") << 2 << "underlineLabel26" << QString::fromUtf8("FHSA income \u2013 other (boxes 24 and 28 of all T4FHSA slips)");
        QTest::newRow("no blank") << 2 << "underlineLabel20" << "Capital gains reduction(Schedule 3)";
        QTest::newRow("self-employment heading") << 2 << "label64" << "Self-employment income";
        QTest::newRow("total income caption") << 2 << "underlineLabel44" << "Total income";
        QTest::newRow("previous") << 3 << "underlineLabel" << "Enter your total income from the previous line.";
        QTest::newRow("max 838") << 3 << "underlineLabel19"
            << "Deduction for CPP or QPP enhanced contributions on employment income (Schedule 8 or Form RC381)(max $838)";
        QTest::newRow("taxable income") << 3 << "underlineLabel45" << "Taxable income";
        QTest::newRow("line 25700 copy operator") << 3 << "label88" << "-";
        QTest::newRow("leading blank") << 4 << "underlineLabel20" << " X 25% =";
        QTest::newRow("transfer mark") << 4 << "label54" << "=>";
        QTest::newRow("net refund") << 4 << "label72" << "46600=";
        QTest::newRow("filing status") << 4 << "label79" << "Netfile/Efile Filing Status";
    }
    void formTexts()
    {
        QFETCH(int, page);
        QFETCH(QString, object);
        QFETCH(QString, text);
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(page, t));
        auto* label = p->findChild<QLabel*>(object);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    void textLimits()
    {
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p3(makePage(3, t));
        p3->syncData();
        auto* specify = child<StringLineEdit>(p3.get(), "fld_256_specify");
        QTest::keyClicks(specify, QString(41, QLatin1Char('x')));
        QCOMPARE(specify->text().size(), 40);

        std::unique_ptr<BaseTaxPage> p4(makePage(4, t));
        p4->syncData();
        auto* efiler = child<StringLineEdit>(p4.get(), "fld_EfilerID");
        QTest::keyClicks(efiler, QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(efiler->text(), QStringLiteral("ABCDEFGHIJ"));
        auto* phone = child<StringLineEdit>(p4.get(), "fld_profphone");
        QCOMPARE(phone->inputMask(), QStringLiteral("(000)-0000000"));
        phone->clear();
        phone->setCursorPosition(0);
        QTest::keyClicks(phone, QStringLiteral("6135551234"));
        QCOMPARE(phone->text(), QStringLiteral("(613)-5551234"));
    }

    // Forward boxes lead to the form their amount comes from: line code ->
    // target form type and flag, the code also being the box's worksheet id.
    void forwardBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("province");
        QTest::addColumn<QStringList>("entries");  // "box:code:target:flag"
        QTest::newRow("total income") << 2 << int(PROV_ON) << QStringList{
            "fld_PensionSplitInc:11600:118:1", "fld_12000:12000:210:1", "fld_12010:12010:210:1",
            "fld_121:12100:210:1", "fld_127:12700:4:1", "fld_12701:12701:4:1", "fld_160:16000:12:1",
            "fld_126:15999:12:1", "fld_162:16200:125:1", "fld_135:16199:125:1", "fld_164:16400:125:1",
            "fld_137:16399:125:1", "fld_166:16600:131:1", "fld_139:16599:131:1", "fld_170:17000:51:1",
            "fld_143:16999:51:1"};
        QTest::newRow("net and taxable income") << 3 << int(PROV_ON) << QStringList{
            "fld_222:22200:150:0", "fld_22215:22215:150:0", "fld_221:22100:210:1", "fld_208:20800:7:1",
            "fld_20805:20805:205:1", "fld_PensionSplitDeduction:21000:118:1", "fld_214:21400:13:1",
            "fld_215:21500:14:1", "fld_219:21900:102:1", "fld_224:22400:107:1", "fld_231:23100:103:1",
            "fld_235:23500:210:1", "fld_24901:24901:210:1", "fld_254:25400:40:1", "fld_255:25500:49:1"};
        const QStringList balance{
            "fld_421:42100:150:0", "fld_42120:42120:139:1", "fld_448:44800:150:0", "fld_450:45000:23:1",
            "fld_453:45300:119:1", "fld_45350:45350:11:1", "fld_45355:45355:133:1", "fld_454:45400:20:1",
            "fld_457:45700:28:1", "fld_47556:47556:193:1"};
        QTest::newRow("balance, Ontario") << 4 << int(PROV_ON) << balance;
        QTest::newRow("balance, Yukon") << 4 << int(PROV_YT)
            << balance + QStringList{"fld_432:43200:85:1", "fld_441:44100:85:1"};
    }
    void forwardBoxes()
    {
        QFETCH(int, page);
        QFETCH(int, province);
        QFETCH(QStringList, entries);
        TaxData_T1New t;
        t.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        std::unique_ptr<BaseTaxPage> p(makePage(page, t));
        p->syncData();
        QCOMPARE(int(p->m_mapForward.size()), entries.size());
        for (const QString& e : entries) {
            const QStringList v = e.split(':');
            const int code = v[1].toInt();
            QVERIFY2(p->m_mapForward.count(code), qPrintable(e));
            const STRUCT_FORWARD_FORM_INFO_TYPE& fwd = p->m_mapForward.at(code);
            QCOMPARE(int(fwd.reserved), 0);
            QCOMPARE(fwd.targetForm, v[2].toInt());
            QCOMPARE(int(fwd.flag), v[3].toInt());
            auto* box = child<StringLineEdit>(p.get(), qPrintable(v[0]));
            QCOMPARE(box->worksheetId(), code);
            // A calculated box names its source ahead of the forward note.
            QVERIFY2(box->toolTip().endsWith(p->getTooltip(code)), qPrintable(box->toolTip()));
        }
    }

    // Slip-fed lines carry a fixed hint; some of them, and every worksheet
    // line, also carry the id under which the page answers for their details.
    void hintsAndWorksheetIds_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("id");
        QTest::newRow("10100") << 2 << "fld_101" << "Please add T4 slip, line 10100 is from box 14 of your T4 slips." << 10100;
        QTest::newRow("10120") << 2 << "fld_102" << "Please add T4 slip, line 10200 is from box 42 of your T4 slips." << 0;
        QTest::newRow("11410") << 2 << "fld_11410" << "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips." << 0;
        QTest::newRow("12906") << 2 << "fld_12906" << "from T4FHSA tax slip" << 0;
        QTest::newRow("14600") << 2 << "fld_146" << "Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips." << 0;
        QTest::newRow("15000") << 2 << "fld_150" << "Calculated: the total of the lines above." << 15000;
        QTest::newRow("20600") << 3 << "fld_206" << "Line 20600 comes from box 52 of T4 slips and box 34 of T4A slips." << 0;
        QTest::newRow("22900") << 3 << "fld_229" << "From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip." << 22900;
        QTest::newRow("24400") << 3 << "fld_244" << "Please add T4 slip, line 24400 is from box 43 of T4 slip." << 0;
        QTest::newRow("25600") << 3 << "fld_256" << "Calculated from the line 25600 worksheet." << 25600;
        QTest::newRow("42200") << 4 << "fld_422" << "Line 42200 comes from line 23500 on page 3 of T1." << 0;
        QTest::newRow("43700") << 4 << "fld_437" << "Line 437 comes from tax slips, like box 22 of T4 and T4A." << 43700;
        QTest::newRow("45200") << 4 << "fld_452" << "Calculated from the line 45200 worksheet." << 45200;
    }
    void hintsAndWorksheetIds()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, tooltip);
        QFETCH(int, id);
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(page, t));
        p->syncData();
        auto* edit = p->findChild<StringLineEdit*>(box);
        QCOMPARE(edit->toolTip(), tooltip);
        QCOMPARE(edit->worksheetId(), id);
        QCOMPARE(int(p->m_mapForward.count(id)), 0);
    }

    // Asking for a forward box's details sends the forward event, with the
    // target form, synchronously to the page's owner.
    void forwardBoxAsksOwnerToGoThere()
    {
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(3, t));
        p->syncData();
        PageChecks::ForwardRecorder owner;
        p->setEventTarget(&owner);
        child<StringLineEdit>(p.get(), "fld_219")->findChild<QAction*>("openWorksheet")->trigger();
        QCOMPARE(owner.forwarded, QList<int>{102});
    }

    // Each worksheet line opens a new page of its worksheet over the T1's own
    // worksheet data, with its title and size pair.
    void worksheetLines_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kWorksheets)); ++i)
            QTest::newRow(qPrintable(QString::number(kWorksheets[i].id))) << i;
    }
    void worksheetLines()
    {
        QFETCH(int, index);
        const WorksheetCase& c = kWorksheets[index];
        registerFakeWorksheets();
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(c.page, t));
        p->syncData();
        QString title = QStringLiteral("unchanged");
        std::unique_ptr<PpgWizardPage> ws(p->getWorksheetEditDlg(c.id, 0, title));
        QVERIFY(ws);
        QCOMPARE(ws->getRecord(), c.data(t));
        QCOMPARE(ws->getForm(), &t);
        QCOMPARE(ws->parentWidget(), p.get());
        QCOMPARE(title, QString::fromUtf8(c.title));
        QCOMPARE(ws->m_nExtraWidth, c.width);
        QCOMPARE(ws->m_nExtraHeight, c.height);
        // A second request builds a second page over the same data.
        std::unique_ptr<PpgWizardPage> again(p->getWorksheetEditDlg(c.id, 0, title));
        QVERIFY(again && again.get() != ws.get());
        QCOMPARE(again->getRecord(), ws->getRecord());
    }

    // Ids without a worksheet (forward boxes, plain lines) and lines whose
    // worksheet page is not there yet open nothing and keep the title.
    void idsWithoutWorksheet_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("registered");
        QTest::newRow("10120") << 2 << 10120 << true;
        QTest::newRow("12500") << 2 << 12500 << true;
        QTest::newRow("14100") << 2 << 14100 << true;
        QTest::newRow("forward 22200") << 3 << 22200 << true;
        QTest::newRow("forward 42100") << 4 << 42100 << true;
        QTest::newRow("10400 before its page exists") << 2 << 10400 << false;
        QTest::newRow("45200 before its page exists") << 4 << 45200 << false;
    }
    void idsWithoutWorksheet()
    {
        QFETCH(int, page);
        QFETCH(int, id);
        QFETCH(bool, registered);
        if (registered)
            registerFakeWorksheets();
        ScriptedPrompts prompts;
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(page, t));
        p->syncData();
        QString title = QStringLiteral("unchanged");
        QVERIFY(!p->getWorksheetEditDlg(id, 0, title));
        QCOMPARE(title, QStringLiteral("unchanged"));
        QVERIFY(prompts.shown.isEmpty());
    }

    // Slip-fed lines tell the user to add the slip instead of opening a page.
    void slipLinesShowMessage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("10100") << 10100 << "Employment Income" << "Please add T4 slip, line 10100 is from box 14 of your T4 slips.";
        QTest::newRow("11300") << 11300 << "OAS Income" << "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips.";
        QTest::newRow("11400") << 11400 << "CPP/QPP Income" << "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.";
    }
    void slipLinesShowMessage()
    {
        QFETCH(int, id);
        QFETCH(QString, title);
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(2, t));
        p->syncData();
        QString dlgTitle = QStringLiteral("unchanged");
        QVERIFY(!p->getWorksheetEditDlg(id, 0, dlgTitle));
        QCOMPARE(dlgTitle, QStringLiteral("unchanged"));
        QCOMPARE(prompts.titles, QStringList{title});
        QCOMPARE(prompts.shown, QStringList{text});
    }

    // The worksheet button of a line opens its worksheet in the dialog host;
    // accepting the dialog asks for a recalculation for that line's field.
    void worksheetButtonOpensDialog()
    {
        registerFakeWorksheets();
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(2, t));
        p->syncData();
        QSignalSpy calc(p.get(), &BaseTaxPage::signalCalc);
        QString shownTitle;
        CWSBaseData* shownData = nullptr;
        WizardBase::setTestRunner([&](WizardBase& dlg) {
            shownTitle = dlg.windowTitle();
            if (auto* ws = dynamic_cast<PpgWizardPage*>(dlg.page(dlg.startId())))
                shownData = ws->getRecord();
            return int(QDialog::Accepted);
        });
        child<StringLineEdit>(p.get(), "fld_115")->findChild<QAction*>("openWorksheet")->trigger();
        QCOMPARE(shownTitle, QStringLiteral("Field 11500 - Other Pension Income Worksheet"));
        QCOMPARE(shownData, static_cast<CWSBaseData*>(&t.m_ws11500));
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.at(0).at(1).value<CField*>(), static_cast<CField*>(&t.fld_115));
    }

    // The section 31 box is open only while the farming forms report a loss of
    // at least the money margin; otherwise a claim is withdrawn at the refresh.
    void section31FarmLoss_data()
    {
        QTest::addColumn<double>("loss");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("margin") << -0.009 << true;
        QTest::newRow("large loss") << -12000.0 << true;
        QTest::newRow("below margin") << -0.0089 << false;
        QTest::newRow("none") << 0.0 << false;
        QTest::newRow("income") << 500.0 << false;
    }
    void section31FarmLoss()
    {
        QFETCH(double, loss);
        QFETCH(bool, enabled);
        TaxData_T1New t;
        t.fld_ws141_farmincome_section31 = 1;
        t.m_actualFarmLoss = loss;
        std::unique_ptr<BaseTaxPage> p(makePage(2, t));
        p->syncData();
        auto* box = child<StyledCheckBox>(p.get(), "fld_ws141_farmincome_section31");
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(t.fld_ws141_farmincome_section31.isChecked(), enabled);
        QCOMPARE(box->isChecked(), enabled);
    }

    // Yukon lines are open only in Yukon; the Ontario fund only in Ontario.
    void provinceLines_data()
    {
        QTest::addColumn<int>("province");
        QTest::newRow("Ontario") << int(PROV_ON);
        QTest::newRow("Yukon") << int(PROV_YT);
        QTest::newRow("British Columbia") << int(PROV_BC);
    }
    void provinceLines()
    {
        QFETCH(int, province);
        TaxData_T1New t;
        t.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        std::unique_ptr<BaseTaxPage> p(makePage(4, t));
        p->syncData();
        const bool yukon = province == PROV_YT, ontario = province == PROV_ON;
        for (const char* name : {"fld_432", "fld_441"}) {
            auto* box = child<DoubleLineEdit>(p.get(), name);
            QCOMPARE(box->isEnabled(), yukon);
            QCOMPARE(box->worksheetId() != 0, yukon);
            QCOMPARE(box->toolTip().isEmpty(), !yukon);
        }
        for (const char* name : {"fld_484_1", "fld_465", "fld_466"})
            QCOMPARE(child<DoubleLineEdit>(p.get(), name)->isHidden(), !ontario);
        QVERIFY(!child<QLabel>(p.get(), "label69")->isHidden());  // the fund's caption stays
    }

    // The filing status can be edited by hand only while the preferences allow
    // it; a later refresh applies the lock again and keeps showing the status.
    void filingStatusLock()
    {
        TaxData_T1New t;
        t.fld_bSetStatus = 1;
        t.fld_FileStatus = 1;
        t.fld_ConfirmCode = "ABC123";
        std::unique_ptr<BaseTaxPage> p(makePage(4, t));
        p->syncData();
        const QStringList locked{"fld_FileStatus_0", "fld_FileStatus_1", "fld_FileStatus_2",
                                 "fld_FileStatus_3", "fld_ConfirmCode", "fld_FileDate"};
        for (const QString& n : locked)
            QVERIFY2(p->findChild<QWidget*>(n)->isEnabled(), qPrintable(n));
        t.fld_bSetStatus = 0;
        p->GetDataFromDoc();
        for (const QString& n : locked)
            QVERIFY2(!p->findChild<QWidget*>(n)->isEnabled(), qPrintable(n));
        QVERIFY(child<QRadioButton>(p.get(), "fld_FileStatus_1")->isChecked());
        QCOMPARE(child<StringLineEdit>(p.get(), "fld_ConfirmCode")->text(), QStringLiteral("ABC123"));
    }

    // A choice stores the button's id in its int field: the fee question and
    // the filing status are separate groups.
    void radioChoicesStoreIds()
    {
        TaxData_T1New t;
        t.fld_bSetStatus = 1;
        std::unique_ptr<BaseTaxPage> p(makePage(4, t));
        p->syncData();
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QSignalSpy calc(p.get(), &BaseTaxPage::signalCalc);
        QTest::mouseClick(child<QRadioButton>(p.get(), "fld_490_1"), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(p.get(), "fld_FileStatus_3"), Qt::LeftButton);
        QCOMPARE(t.fld_490.value(), 1);
        QCOMPARE(t.fld_FileStatus.value(), 3);
        QVERIFY(child<QRadioButton>(p.get(), "fld_490_1")->isChecked());
        QCOMPARE(calc.count(), 2);
        QCOMPARE(calc.at(0).at(1).value<CField*>(), static_cast<CField*>(&t.fld_490));
        QTest::mouseClick(child<QRadioButton>(p.get(), "fld_490_0"), Qt::LeftButton);
        QCOMPARE(t.fld_490.value(), 0);
        QVERIFY(child<QRadioButton>(p.get(), "fld_FileStatus_3")->isChecked());
    }

    // The preparer copy is a synchronous request to the page's owner.
    void preparerCopyAsksOwner()
    {
        TaxData_T1New t;
        std::unique_ptr<BaseTaxPage> p(makePage(4, t));
        p->syncData();
        struct Owner : QObject
        {
            TaxData_T1New* t1 = nullptr;
            int requests = 0;
            bool event(QEvent* e) override
            {
                if (e->type() != QEvent::Type(T1SyncPreparerEvent::kType))
                    return QObject::event(e);
                ++requests;
                t1->fld_profname = "Maple Tax Services";
                return true;
            }
        } owner;
        owner.t1 = &t;
        p->setEventTarget(&owner);
        QMetaObject::invokeMethod(p.get(), "OnCopyTaxPreparerAddr");
        QCOMPARE(owner.requests, 1);
        QCOMPARE(t.fld_profname.str(), QStringLiteral("Maple Tax Services"));
    }
};

QTEST_MAIN(TestT1Pages)
#include "tst_t1pages.moc"
