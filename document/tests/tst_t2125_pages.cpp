// The T2125 pages hosted over a return as the return view hosts them: a
// business statement entered box by box, the T1139, a couple's shared
// statement, and what the return file and the filing carry afterwards.
#include "CalcFixture.h"
#include "HostedPages.h"
#include "Netfile.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include "WizardBase.h"
#include "t2125/TaxData_T2125_New.h"
#include <QAction>
#include <QCheckBox>

using namespace CalcTest;

namespace {

TaxData_T2125_New* addStatement(IndividualTaxData& person, int type)
{
    return dynamic_cast<TaxData_T2125_New*>(person.GetFormData(ENUMTYPE_FORM(type), 0, true));
}

// The primary filer's statement of business income (Part 3A).
TaxData_T2125_New* businessStatement(CFamilyTaxData& family)
{
    TaxData_T2125_New* s = addStatement(*family.primary(), FORM_T2125);
    s->fld_IsBusiOrProf = 0;
    return s;
}

// The stored values of a form, by persistent name.
QMap<QString, QString> valuesOf(CTaxData_Form& form)
{
    QMap<QString, QString> values;
    form.writeToStringMap(values);
    return values;
}

// The return saved and read again.
std::unique_ptr<CFamilyTaxData> reopened(CFamilyTaxData& family)
{
    const QByteArray bytes = DocTest::writeBytes(family);
    int result = -1;
    auto again = DocTest::readBytes(bytes, result);
    return result == 0 ? std::move(again) : nullptr;
}

// Opens the worksheet of the box as the user does (its open action), types the
// four amounts into the worksheet page and accepts it.
void enterWorksheet(HostedPages& host, const char* box, const QStringList& amounts, QString* title)
{
    WizardBase::setTestRunner([&](WizardBase& dlg) {
        *title = dlg.windowTitle();
        auto* page = dynamic_cast<PpgWizardPage*>(dlg.page(dlg.startId()));
        const char* names[] = {"fld_ws_a", "fld_ws_5345", "fld_ws_5507", "fld_ws_6765"};
        for (int i = 0; i < amounts.size(); ++i) {
            auto* edit = page->findChild<DoubleLineEdit*>(QLatin1String(names[i]));
            edit->setText(amounts[i]);
            edit->setModified(true);
        }
        return int(QDialog::Accepted);
    });
    host.box(box)->findChild<QAction*>(QStringLiteral("openWorksheet"))->trigger();
    WizardBase::setTestRunner({});
}

double shown(HostedPages& host, const char* box) { return host.box(box)->value(); }

// The field an amount box of the pages is bound to.
CFloatField* boundField(HostedPages& host, DoubleLineEdit* box)
{
    for (auto& page : host.pages)
        if (CFloatField* field = page->m_mapFloatEditToField.value(box))
            return field;
    return nullptr;
}

// Boxes typed in turn, and amounts the boxes show.
using Typing = QVector<QPair<const char*, const char*>>;
using Amounts = QVector<QPair<const char*, double>>;

// Types a text into a text box and leaves it, as the user does.
void typeText(HostedPages& host, const char* name, const QString& text)
{
    auto* box = host.widget<StringLineEdit>(name);
    box->setText(text);
    box->setModified(true);
    emit box->editingFinished();
}

} // namespace

Q_DECLARE_METATYPE(Typing)
Q_DECLARE_METATYPE(Amounts)

class TestT2125Pages : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;

private slots:
    void init() { prompts = new ScriptedPrompts; }
    void cleanup()
    {
        delete prompts;
        prompts = nullptr;
    }

    // Both statements show the same pages in tab order, every box bound to
    // the field of its name.
    void pagesInTabOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("business") << int(FORM_T2125);
        QTest::newRow("commission") << int(FORM_T2125_COMMISSION);
    }
    void pagesInTabOrder()
    {
        QFETCH(int, type);
        auto family = newFamily(false);
        TaxData_T2125_New* statement = addStatement(*family->primary(), type);
        QVERIFY(statement);
        const PageChecks::Pages pages = PageChecks::pagesOf(*statement);
        QStringList titles;
        for (const auto& p : pages) {
            titles << p->getTitle();
            QVERIFY2(PageChecks::unbound(*p, *statement).isEmpty(),
                     qPrintable(PageChecks::unbound(*p, *statement).join(QLatin1Char(' '))));
            QVERIFY2(PageChecks::unboundTexts(*p, *statement).isEmpty(),
                     qPrintable(PageChecks::unboundTexts(*p, *statement).join(QLatin1Char(' '))));
        }
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3", "Page 9", "Page 10"}));
        // The schedule's pages bind every entry: page 4 its 378 amounts, 72
        // check boxes (three overrides and "no property left" a class) and 8
        // texts; page 5 its 111 amounts, 40 texts and the agreement's answer.
        const BaseTaxPage& page4 = *pages[3];
        QCOMPARE(page4.m_mapNameToFloatEdit.size() + page4.m_mapNameToCheckBox.size()
                     + page4.m_mapNameToStringEdit.size(),
                 458);
        QCOMPARE(page4.m_mapNameToCheckBox.size(), 72);
        const BaseTaxPage& page5 = *pages[4];
        QCOMPARE(page5.m_mapNameToFloatEdit.size() + page5.m_mapNameToStringEdit.size()
                     + page5.m_mapNameToRadioGroup.size(),
                 152);
        QCOMPARE(page5.m_mapNameToRadioGroup.size(), 1);
        // Each vehicle page shows its own vehicle's fields.
        for (int n = 1; n <= 3; ++n) {
            auto* fuel = pages[4 + n]->findChild<DoubleLineEdit*>(QStringLiteral("fld_chartA_3_%1").arg(n));
            QVERIFY(fuel);
            QCOMPARE(pages[4 + n]->m_mapFloatEditToField.value(fuel),
                     static_cast<CFloatField*>(&statement->m_vehicles[n - 1].fuel));
        }
    }

    // The statement worked by hand, entered as a user would (business income,
    // 100 %, no capital cost allowance).
    void statementEnteredOnThePages()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T2125_New* s = addStatement(me, FORM_T2125);
        QVERIFY(s);
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        int edits = 0;
        auto type = [&](const char* box, const char* text) {
            host.type(box, QString::fromLatin1(text));
            ++edits;
        };

        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_IsBusiOrProf_0")));
        ++edits;
        // Worksheet 100: 60,000 of which 5,000 with tax withheld, 58,000 RRSP
        // earned income, 300 of a tax shelter: all four are stored.
        QString title;
        enterWorksheet(host, "fld_busi_sales", {"60,000.00", "5,000.00", "58,000.00", "300.00"}, &title);
        ++edits;
        QCOMPARE(title, QStringLiteral("Business Income Worksheet"));
        QCOMPARE(s->m_wsBusiness.fld_ws_a.value(), 60000.0);
        QCOMPARE(s->m_wsBusiness.fld_ws_5345.value(), 5000.0);
        QCOMPARE(s->m_wsBusiness.fld_ws_5507.value(), 58000.0);
        QCOMPARE(s->m_wsBusiness.fld_ws_6765.value(), 300.0);
        type("fld_busi_gst", "2,000.00");
        // 3C = 3G = 8000 = 8299 = 60,000 - 2,000 = 58,000.
        QCOMPARE(shown(host, "fld_busi_sales"), 60000.0);
        for (const char* line : {"fld_b4_8000_busi", "fld_8000_busi", "fld_8000", "fld_8299", "fld_8299_1"})
            QCOMPARE_MONEY(shown(host, line), 58000.0);

        // Cost of goods sold: 1,000 + 20,000 - 3,000 = 18,000; 8519 = 58,000 - 18,000.
        type("fld_8300", "1,000.00");
        type("fld_8320", "20,000.00");
        type("fld_8500", "3,000.00");
        QCOMPARE_MONEY(shown(host, "fld_8518"), 18000.0);
        QCOMPARE_MONEY(shown(host, "fld_8518_1"), 18000.0);
        QCOMPARE_MONEY(shown(host, "fld_8519"), 40000.0);

        // Vehicle 1, leased, 13 %: line 24 = the greater of 50,000 and
        // 1.13 x 43,529 = 49,187.77, x 85 % = 42,500.00; line 25 =
        // 1.13 x 1,050 x 365 / 30 = 14,435.75 = line 26; line 27 =
        // 1.13 x 37,000 x 14,000 / 42,500 = 13,772.7059 -> 13,772.71 = line 28 = line 8.
        type("fld_chartC_4_1", "50,000.00");
        type("fld_chartC_3_1", "365");
        type("fld_chartC_1_1", "14,000.00");
        QCOMPARE_MONEY(shown(host, "fld_chartC_5_1"), 42500.0);
        QCOMPARE_MONEY(shown(host, "fld_chartC_6_1"), 14435.75);
        QCOMPARE_MONEY(shown(host, "fld_chartC_7_1"), 13772.71);
        QCOMPARE_MONEY(shown(host, "fld_chartA_8_1"), 13772.71);
        // Line 12 = 2,400 + 1,600 + 400 + 13,772.71 = 18,172.71; line 13 =
        // 18,172.71 x 12,000 / 16,000 = 13,629.5325 -> 13,629.53; line 16 adds
        // parking of 200 = 13,829.53, line 9281.
        type("fld_chartA_3_1", "2,400.00");
        type("fld_chartA_5_1", "1,600.00");
        type("fld_chartA_7_1", "400.00");
        QCOMPARE_MONEY(shown(host, "fld_chartA_TotalExp_1"), 18172.71);
        type("fld_chartA_1_1", "12,000");
        type("fld_chartA_2_1", "16,000");
        QCOMPARE_MONEY(shown(host, "fld_chartA_BusiPart_1"), 13629.53);
        type("fld_chartA_13_1", "200.00");
        QCOMPARE_MONEY(shown(host, "fld_chartA_AllowExp_1"), 13829.53);
        QCOMPARE_MONEY(shown(host, "fld_exp_9281"), 13829.53);

        // 9368 = 1,000 + 500 + 13,829.53 = 15,329.53; 9369 = 40,000 - 15,329.53.
        type("fld_exp_8521", "1,000.00");
        type("fld_exp_8810", "500.00");
        QCOMPARE_MONEY(shown(host, "fld_exp_total"), 15329.53);
        QCOMPARE_MONEY(shown(host, "fld_9369"), 24670.47);

        // Home: 1,200 + 600 + 300 + 2,400 + 1,500 = 6,000; 80 % personal = 4,800;
        // amount 1 = 1,200, amount 2 = 24,670.47: claim 1,200 = 9945;
        // 9946 = 24,670.47 - 1,200 = 23,470.47.
        type("fld_usehome_1", "1,200.00");
        type("fld_usehome_2", "600.00");
        type("fld_usehome_3", "300.00");
        type("fld_usehome_5", "2,400.00");
        type("fld_usehome_6", "1,500.00");
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_usehome_usepersonalrate")));
        ++edits;
        type("fld_usehome_personal_rate", "80");
        QCOMPARE_MONEY(shown(host, "fld_usehome_9"), 4800.0);
        QCOMPARE_MONEY(shown(host, "fld_usehome_14"), 1200.0);
        QCOMPARE_MONEY(shown(host, "fld_usehome_15"), 24670.47);
        QCOMPARE_MONEY(shown(host, "fld_9945"), 1200.0);
        QCOMPARE_MONEY(shown(host, "fld_9946"), 23470.47);
        QCOMPARE_MONEY(me.t1()->fld_162, 58000.0);    // 13499
        QCOMPARE_MONEY(me.t1()->fld_135, 23470.47);   // 13500

        // Capital cost allowance, page 4. Class 8 (20 %), UCC 10,000: claim
        // 2,000, UCC at the end 8,000. Class 50 (55 %), additions 2,000, all
        // accelerated (column 11): no half-year adjustment, claim 1,100, end 900.
        type("fld_a_1_1", "8");
        type("fld_a_UCC1_1", "10,000.00");
        QCOMPARE(host.box("fld_a_Rate_1")->value(), 20.0);
        QCOMPARE_MONEY(shown(host, "fld_a_Claim_1"), 2000.0);
        QCOMPARE_MONEY(shown(host, "fld_a_End_1"), 8000.0);
        type("fld_a_1_2", "50");
        type("fld_a_Add_2", "2,000.00");
        type("fld_a_AdditionAIIP_2", "2,000.00");
        QCOMPARE(host.box("fld_a_Rate_2")->value(), 55.0);
        QCOMPARE_MONEY(shown(host, "fld_a_AdjHalfY_2"), 0.0);
        QCOMPARE_MONEY(shown(host, "fld_a_Claim_2"), 1100.0);
        QCOMPARE_MONEY(shown(host, "fld_a_End_2"), 900.0);
        // 9936 = 2,000 + 1,100 = 3,100; 9368 = 15,329.53 + 3,100 = 18,429.53;
        // 9369 = 40,000 - 18,429.53 = 21,570.47 = amount 2 of the home;
        // 9946 = 21,570.47 - 1,200 = 20,370.47.
        QCOMPARE_MONEY(shown(host, "fld_a_cca"), 3100.0);
        QCOMPARE_MONEY(shown(host, "fld_cca"), 3100.0);
        QCOMPARE_MONEY(shown(host, "fld_exp_total"), 18429.53);
        QCOMPARE_MONEY(shown(host, "fld_9369"), 21570.47);
        QCOMPARE_MONEY(shown(host, "fld_9946"), 20370.47);
        QCOMPARE_MONEY(me.t1()->fld_135, 20370.47);   // 13500
        // Area B: the laptop of class 50, 2,000 -> line 9925.
        type("fld_b_1_1", "50");
        typeText(host, "fld_b_2_1", QStringLiteral("Laptop"));
        ++edits;
        type("fld_b_3_1", "2,000.00");
        QCOMPARE_MONEY(shown(host, "fld_b_5_1"), 2000.0);
        QCOMPARE_MONEY(shown(host, "fld_9925"), 2000.0);
        // Page 5, Area C: a building addition of 40,000, 10,000 of it personal.
        type("fld_c_3_1", "40,000.00");
        type("fld_c_4_1", "10,000.00");
        QCOMPARE_MONEY(shown(host, "fld_c_5_1"), 30000.0);
        QCOMPARE_MONEY(shown(host, "fld_9927"), 30000.0);
        QCOMPARE(host.recalculations, edits);

        // The return file keeps every line.
        const QMap<QString, QString> before = valuesOf(*s);
        auto back = reopened(*family);
        QVERIFY(back);
        auto* read = dynamic_cast<TaxData_T2125_New*>(back->primary()->GetFormData(FORM_T2125, 0, false));
        QVERIFY(read);
        const QMap<QString, QString> after = valuesOf(*read);
        QCOMPARE(after, before);

        // The filing record and the barcode carry the amounts, in whole dollars.
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        me.WriteNetfile(0, block);
        QCOMPARE(block.xml.count(QStringLiteral("<sfd:SelectedFinancialData>")), 1);
        QCOMPARE(QString(block.valueOf(8299)), QStringLiteral("58000"));
        QCOMPARE(QString(block.valueOf(9281)), QStringLiteral("13829"));
        QCOMPARE(QString(block.valueOf(9936)), QStringLiteral("3100"));
        QCOMPARE(QString(block.valueOf(9925)), QStringLiteral("2000"));
        QCOMPARE(QString(block.valueOf(9927)), QStringLiteral("30000"));
        QCOMPARE(QString(block.valueOf(9946)), QStringLiteral("20370"));
        const std::map<int, CString> barcode = IndividualTaxData::GenerateT2125Barcode(*s);
        QCOMPARE(QString(barcode.at(8518)), QStringLiteral("18000"));
        QCOMPARE(QString(barcode.at(9936)), QStringLiteral("3100"));
        QCOMPARE(QString(barcode.at(9369)), QStringLiteral("21570"));
        QCOMPARE(QString(barcode.at(9946)), QStringLiteral("20370"));
    }

    // The overrides of Area A, each on its own, over two classes: class 8 with
    // UCC 10,000 (claim 2,000) and class 50 with additions 2,000 in column 11
    // (claim 1,100); 9936 is 3,100 before the change.
    void scheduleOverrides_data()
    {
        QTest::addColumn<QString>("box");     // the override ticked first, if any
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("kept");
        QTest::addColumn<double>("line9936");
        // At most the claim worked out: 2,000.
        QTest::newRow("claim above") << "fld_ws_claim_overwrite_1" << "fld_a_Claim_1" << "9,000" << 2000.0 << 3100.0;
        // Less is kept: 1,000 + 1,100.
        QTest::newRow("claim below") << "fld_ws_claim_overwrite_1" << "fld_a_Claim_1" << "1,000" << 1000.0 << 2100.0;
        // At most 100 %: the claim becomes 10,000, 9936 10,000 + 1,100.
        QTest::newRow("rate above 100") << "fld_ws_rate_overwrite_1" << "fld_a_Rate_1" << "150" << 100.0 << 11100.0;
        // At most the total of column 18, 3,100: nothing is left for 9936.
        QTest::newRow("home use above the claims") << "" << "fld_cca_usehome" << "6,000" << 3100.0 << 0.0;
    }
    void scheduleOverrides()
    {
        QFETCH(QString, box);
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(double, kept);
        QFETCH(double, line9936);
        auto family = newFamily(false);
        TaxData_T2125_New* s = businessStatement(*family);
        s->m_areaA[0].classNumber = 8.0;
        s->m_areaA[0].uccStart = 10000.0;
        s->m_areaA[1].classNumber = 50.0;
        s->m_areaA[1].additions = 2000.0;
        s->m_areaA[1].additionsAiip = 2000.0;
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        QCOMPARE_MONEY(shown(host, "fld_cca"), 3100.0);
        const QByteArray name = entry.toLatin1();
        if (!box.isEmpty()) {
            // Worked out, the entry takes no typing until its box is ticked.
            QVERIFY(host.box(name.constData())->isReadOnly());
            QVERIFY(PageChecks::click(host.pages, box));
            QVERIFY(!host.box(name.constData())->isReadOnly());
        }
        host.type(name.constData(), typed);
        QCOMPARE(host.box(name.constData())->value(), kept);
        QCOMPARE_MONEY(shown(host, "fld_cca"), line9936);
        QCOMPARE(host.recalculations, box.isEmpty() ? 1 : 2);
    }

    // One class 8 row of Area A entered on page 4 as a user does, and what the
    // pages then show. A part of a line the schedule fills is read-only with its
    // source in a tooltip; the part typed beside it stays typable and stored as
    // typed, and the line adds the two.
    void areaAOnThePages_data()
    {
        QTest::addColumn<Typing>("typed");             // in order
        QTest::addColumn<QString>("ticked");           // a check box clicked last, if any
        QTest::addColumn<Amounts>("amounts");
        QTest::addColumn<QStringList>("calculated");   // read-only, with a tooltip
        QTest::addColumn<QStringList>("typable");      // open, and stored as shown
        // Immediate expensing of an addition of 10,000: column 4 typed as 12,000
        // and column 9 as 15,000 are both held to 10,000; the claim is the 10,000
        // expensed (the base of column 16 is 0) and nothing is left.
        QTest::newRow("immediate expensing")
            << Typing{{"fld_a_1_1", "8"}, {"fld_a_Add_1", "10,000.00"}, {"fld_a_AddDiep_1", "12,000.00"},
                      {"fld_a_ImmExpDiep_1", "15,000.00"}}
            << QString()
            << Amounts{{"fld_a_AddDiep_1", 10000.0}, {"fld_a_ImmExpDiep_1", 10000.0}, {"fld_a_BaseAmt_1", 0.0},
                       {"fld_a_Claim_1", 10000.0}, {"fld_a_End_1", 0.0}, {"fld_total_immExp", 10000.0}}
            << QStringList{"fld_total_immExp"} << QStringList{};
        // 3,000 left and 5,000 of proceeds recaptures 2,000; with 500 of other
        // income typed, 8230 = 2,500 = 3O = 8299.
        QTest::newRow("recapture beside the other income")
            << Typing{{"fld_a_1_1", "8"}, {"fld_a_UCC1_1", "3,000.00"}, {"fld_a_Disp_1", "5,000.00"},
                      {"fld_8230", "500.00"}}
            << QString()
            << Amounts{{"fld_8230", 500.0}, {"fld_cca_recapture", 2000.0}, {"fld_8230_total", 2500.0},
                       {"fld_before_8299", 2500.0}, {"fld_8299", 2500.0}}
            << QStringList{"fld_cca_recapture", "fld_8230_total"} << QStringList{"fld_8230"};
        // A UCC of 10,000 sold for 4,000 claims 6,000 x 20 % = 1,200 while
        // property is left ...
        QTest::newRow("property left")
            << Typing{{"fld_a_1_1", "8"}, {"fld_a_UCC1_1", "10,000.00"}, {"fld_a_Disp_1", "4,000.00"},
                      {"fld_exp_9270", "300.00"}}
            << QString()
            << Amounts{{"fld_a_UCC2_1", 6000.0}, {"fld_a_Claim_1", 1200.0}, {"fld_a_End_1", 4800.0},
                       {"fld_cca", 1200.0}, {"fld_cca_terminalloss", 0.0}, {"fld_9270_total", 300.0},
                       {"fld_exp_total", 1500.0}}
            << QStringList{"fld_cca_terminalloss", "fld_9270_total"} << QStringList{"fld_exp_9270"};
        // ... and with "no property left" ticked claims nothing: the 6,000 is a
        // terminal loss beside the 300 of other expenses typed, 9270 = 6,300 = 9368.
        QTest::newRow("terminal loss beside the other expenses")
            << Typing{{"fld_a_1_1", "8"}, {"fld_a_UCC1_1", "10,000.00"}, {"fld_a_Disp_1", "4,000.00"},
                      {"fld_exp_9270", "300.00"}}
            << QStringLiteral("fld_ws_noPropertyLeft_1")
            << Amounts{{"fld_a_UCC2_1", 6000.0}, {"fld_a_Claim_1", 0.0}, {"fld_a_End_1", 0.0}, {"fld_cca", 0.0},
                       {"fld_exp_9270", 300.0}, {"fld_cca_terminalloss", 6000.0}, {"fld_9270_total", 6300.0},
                       {"fld_exp_total", 6300.0}, {"fld_9369", -6300.0}}
            << QStringList{"fld_cca_terminalloss", "fld_9270_total"} << QStringList{"fld_exp_9270"};
    }
    void areaAOnThePages()
    {
        QFETCH(Typing, typed);
        QFETCH(QString, ticked);
        QFETCH(Amounts, amounts);
        QFETCH(QStringList, calculated);
        QFETCH(QStringList, typable);
        auto family = newFamily(false);
        TaxData_T2125_New* s = businessStatement(*family);
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        for (const auto& entry : typed)
            host.type(entry.first, QString::fromLatin1(entry.second));
        if (!ticked.isEmpty())
            QVERIFY(PageChecks::click(host.pages, ticked));
        QCOMPARE(host.recalculations, typed.size() + (ticked.isEmpty() ? 0 : 1));
        for (const auto& line : amounts)
            QVERIFY2(qAbs(shown(host, line.first) - line.second) < 0.005, line.first);
        for (const QString& line : calculated) {
            QVERIFY2(host.box(qPrintable(line))->isReadOnly(), qPrintable(line));
            QVERIFY2(!host.box(qPrintable(line))->toolTip().isEmpty(), qPrintable(line));
        }
        for (const QString& line : typable) {
            DoubleLineEdit* box = host.box(qPrintable(line));
            QVERIFY2(!box->isReadOnly(), qPrintable(line));
            QCOMPARE(boundField(host, box)->value(), box->value());
        }
    }

    // "No property left" of a class row is a check box on page 4 under that
    // title, bound to the row's switch; ticked (class 8, 10,000 sold for 4,000: a terminal loss of
    // 6,000) it comes back ticked from the return file, with the same 9368.
    void noPropertyLeftOnTheSchedulePage()
    {
        auto family = newFamily(false);
        TaxData_T2125_New* s = businessStatement(*family);
        s->m_areaA[0].classNumber = 8.0;
        s->m_areaA[0].uccStart = 10000.0;
        s->m_areaA[0].dispositions = 4000.0;
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        auto* box = host.widget<QCheckBox>("fld_ws_noPropertyLeft_1");
        QVERIFY(box);
        QVERIFY(!box->toolTip().isEmpty());
        // Its column's title names it, not the "o" of an override.
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->accessibleName(), QStringLiteral("No property left"));
        QCOMPARE(PageChecks::click(host.pages, QStringLiteral("fld_ws_noPropertyLeft_1")),
                 static_cast<CField*>(&s->m_areaA[0].noPropertyLeft));
        QCOMPARE_MONEY(s->fld_9270_total, 6000.0);
        QCOMPARE_MONEY(shown(host, "fld_exp_total"), 6000.0);

        auto back = reopened(*family);
        QVERIFY(back);
        auto* read = dynamic_cast<TaxData_T2125_New*>(back->primary()->GetFormData(FORM_T2125, 0, false));
        QVERIFY(read);
        QVERIFY(read->m_areaA[0].noPropertyLeft.isChecked());
        back->Calculate(FROM_NONE, nullptr);
        HostedPages again(*back, *read);
        QVERIFY(again.widget<QCheckBox>("fld_ws_noPropertyLeft_1")->isChecked());
        QVERIFY(!again.widget<QCheckBox>("fld_ws_noPropertyLeft_2")->isChecked());
        QCOMPARE_MONEY(again.box("fld_exp_total")->value(), 6000.0);
        QCOMPARE_MONEY(again.box("fld_cca_terminalloss")->value(), 6000.0);
    }
    // The agreement on page 5: "Yes" stores 0 and shares the limit by row 1's
    // percentage (40 % of 1,500,000 = 600,000); "No" stores 1 and keeps it whole.
    void agreementOnPage5()
    {
        auto family = newFamily(false);
        TaxData_T2125_New* s = addStatement(*family->primary(), FORM_T2125);
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        QCOMPARE(host.box("fld_epop_pcnt_1")->decimals(), 4);
        QCOMPARE(host.box("fld_epop_pcnt_total")->decimals(), 4);
        QVERIFY(host.box("fld_epop_limit")->isReadOnly());
        host.type("fld_epop_pcnt_1", QStringLiteral("40"));
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_elect_105_0")));
        QCOMPARE(s->fld_elect_105.value(), 0);
        QCOMPARE_MONEY(shown(host, "fld_epop_limit"), 600000.0);
        QCOMPARE(host.box("fld_epop_pcnt_total")->text(), QStringLiteral("40.0000"));
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_elect_105_1")));
        QCOMPARE(s->fld_elect_105.value(), 1);
        QCOMPARE_MONEY(shown(host, "fld_epop_limit"), 1500000.0);
    }

    // T1139 Part 2 on a statement whose line 9946 is 40,000: with no capital
    // gain, 2C is 0 and 2D is 40,000; B = 40,000 x 92 / 365 = 10,082.1918 -> 10,082.19.
    void t1139AlternativeMethodOnThePages()
    {
        auto family = newFamily(false);
        TaxData_T2125_New* s = businessStatement(*family);
        s->m_wsBusiness.fld_ws_a = 40000.0;
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_bT1139")));
        host.type("fld_2E", QStringLiteral("92"));
        host.type("fld_2F", QStringLiteral("365"));
        QCOMPARE_MONEY(shown(host, "fld_1_a"), 40000.0);
        QCOMPARE_MONEY(shown(host, "fld_2C"), 0.0);
        QCOMPARE_MONEY(shown(host, "fld_2D"), 40000.0);
        QCOMPARE(host.box("fld_2G")->text(), QStringLiteral("0.2521"));
        QCOMPARE_MONEY(shown(host, "fld_AmtB"), 10082.19);
        QCOMPARE(host.recalculations, 3);
        // Part 5 chosen on the next page: Part 2 and line A give way to H.
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_ws_iPart1_1")));
        QCOMPARE(s->fld_ws_iPart1.value(), 1);
        QCOMPARE_MONEY(shown(host, "fld_AmtB"), 0.0);
        QCOMPARE_MONEY(shown(host, "fld_5_g"), 40000.0);
    }

    // A couple shares the statement entered at 40 %. With "overwrite ownership
    // percentage" ticked each spouse keeps the share entered; without it the
    // other spouse takes what is left of 100 %.
    void coupleKeepsEachShare_data()
    {
        QTest::addColumn<bool>("keepOwn");
        QTest::addColumn<double>("spouseAfterSharing");
        QTest::addColumn<double>("mineAfterSpouse");   // mine after the spouse enters 35
        QTest::newRow("overwrite ticked") << true << 40.0 << 40.0;
        QTest::newRow("overwrite clear") << false << 60.0 << 65.0;
    }
    void coupleKeepsEachShare()
    {
        QFETCH(bool, keepOwn);
        QFETCH(double, spouseAfterSharing);
        QFETCH(double, mineAfterSpouse);
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        TaxData_T2125_New* mine = addStatement(*family->primary(), FORM_T2125);
        mine->fld_IsBusiOrProf = 0;
        mine->m_wsBusiness.fld_ws_a = 50000.0;
        family->Calculate(FROM_FORM, mine);
        {
            HostedPages host(*family, *mine);
            auto* box = host.widget<QCheckBox>("fld_keep_own_share");
            QVERIFY(box && box->isEnabled());
            if (keepOwn)
                QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_keep_own_share")));
            host.type("fld_percentowner", QStringLiteral("40"));
        }
        family->ShareTaxFormWithSpouse(mine);
        auto* theirs = dynamic_cast<TaxData_T2125_New*>(family->spouse()->GetFormData(FORM_T2125, 0, false));
        QVERIFY(theirs && theirs != mine);
        family->Calculate(FROM_FORM, mine);
        QCOMPARE(mine->fld_percentowner.value(), 40.0);
        QCOMPARE(theirs->fld_percentowner.value(), spouseAfterSharing);
        family->setCurIndv(CFamilyTaxData::kSpouse);
        {
            HostedPages host(*family, *theirs);
            host.type("fld_percentowner", QStringLiteral("35"));
        }
        QCOMPARE(theirs->fld_percentowner.value(), 35.0);
        QCOMPARE(mine->fld_percentowner.value(), mineAfterSpouse);
        // 50,000 x 40 % = 20,000 (or x 65 % = 32,500); 50,000 x 35 % = 17,500.
        QCOMPARE_MONEY(family->primary()->t1()->fld_135, 50000.0 * mineAfterSpouse / 100.0);
        QCOMPARE_MONEY(family->spouse()->t1()->fld_135, 17500.0);

        // Saved and opened again, each keeps its share.
        auto back = reopened(*family);
        QVERIFY(back);
        back->Calculate(FROM_NONE, nullptr);
        auto* readMine = dynamic_cast<TaxData_T2125_New*>(back->primary()->GetFormData(FORM_T2125, 0, false));
        auto* readTheirs = dynamic_cast<TaxData_T2125_New*>(back->spouse()->GetFormData(FORM_T2125, 0, false));
        QVERIFY(readMine && readTheirs);
        QCOMPARE(readMine->fld_percentowner.value(), mineAfterSpouse);
        QCOMPARE(readTheirs->fld_percentowner.value(), 35.0);
        QCOMPARE(readMine->m_keepOwnShare.isChecked(), keepOwn);
    }
};

QTEST_MAIN(TestT2125Pages)
#include "tst_t2125_pages.moc"
