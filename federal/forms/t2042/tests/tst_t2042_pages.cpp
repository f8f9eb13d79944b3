#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageChecks.h"
#include "StringLineEdit.h"
#include "T2042Scenario.h"
#include "t2121/TaxData_T2121New.h"
#include <QtTest>

using namespace PageChecks;

namespace {
QString shown(const Pages& pages, const char* box)
{
    DoubleLineEdit* b = amountBox(pages, box);
    return b ? b->text() : QStringLiteral("no box");
}

QString money(double v) { return DoubleLineEdit::format(v, 2); }
} // namespace

// The eight T2042 pages: every box bound to its field, calculated lines
// read-only with their sources, each edit recalculating once.
class TestT2042Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void pagesBindEveryBox()
    {
        TaxData_T2042New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages),
                 QStringList({"TaxForm_T2042New_tab1", "TaxForm_T2042New_tab2", "TaxForm_T2042New_tab3",
                              "TaxForm_T2042New_CCA01", "TaxForm_T2042New_CCA02", "TaxForm_MotorVehicle",
                              "TaxForm_MotorVehicle", "TaxForm_MotorVehicle"}));
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, f), QStringList());
            QCOMPARE(unboundTexts(*p, f), QStringList());
        }
        QCOMPARE(readOnlyWithoutSource(pages), QStringList());
        // The vehicle pages bind the farm's own charts.
        QCOMPARE(typeInto(pages, "fld_chartA_3_2", "100"), static_cast<CField*>(&f.m_vehicles[1].fuel));
        QCOMPARE(f.m_vehicles[1].fuel.value(), 100.0);
        for (const char* calculated : {"fld_inc_34", "fld_9659", "fld_b4_9936", "fld_cca", "fld_expense_total",
                                       "fld_9899", "fld_c", "fld_9369_yourshare", "fld_after_9974", "fld_9943",
                                       "fld_b4_9945", "fld_9945", "fld_9946", "fld_9819", "fld_9790",
                                       "fld_deduct_partnership_6", "fld_usehome_8", "fld_usehome_17",
                                       "fld_coowner_netincome_1", "fld_allowance_1", "fld_allowance_5", "fld_9925",
                                       "fld_9927", "fld_a_cca", "fld_a_Claim_1", "fld_total_immExp"})
            QVERIFY2(amountBox(pages, calculated) && amountBox(pages, calculated)->isReadOnly(), calculated);
        for (const char* typed : {"fld_inc_1", "fld_9662", "fld_9974", "fld_usehome_1", "fld_a_UCC1_1",
                                  "fld_cost_1", "fld_9929", "fld_percentowner"})
            QVERIFY2(amountBox(pages, typed) && !amountBox(pages, typed)->isReadOnly(), typed);
    }

    // The Saskatchewan farmer typed through the pages: gross 91,000.00; 4B
    // 21,000.00; CCA 1,000 (class 8) + 6,000 (class 10) = 7,000.00; 9898
    // 28,000.00; 9899 = 9946 = 63,000.00. Ticking the box beside 5A opens it.
    void editsRecalculateThePages()
    {
        TaxData_T2042New f;
        Pages pages = pagesOf(f);
        int runs = 0;
        recalculateOnEdit(pages, [&]() {
            ++runs;
            f.Calculate01();
        });
        const struct
        {
            const char* box;
            const char* text;
        } typed[] = {{"fld_inc_1", "90000"},  {"fld_inc_33", "1000"},  {"fld_9662", "12000"},
                     {"fld_9764", "6000"},    {"fld_9805", "3000"},    {"fld_a_1_1", "8"},
                     {"fld_a_Add_1", "10000"}, {"fld_a_1_2", "10"},    {"fld_a_UCC1_2", "20000"}};
        int edits = 0;
        for (const auto& t : typed) {
            QVERIFY2(typeInto(pages, t.box, t.text), t.box);
            QCOMPARE(runs, ++edits);
        }
        QCOMPARE(shown(pages, "fld_inc_34"), money(91000.0));
        QCOMPARE(shown(pages, "fld_b4_9936"), money(21000.0));
        QCOMPARE(shown(pages, "fld_a_Claim_1"), money(1000.0));
        QCOMPARE(shown(pages, "fld_a_Claim_2"), money(6000.0));
        QCOMPARE(shown(pages, "fld_cca"), money(7000.0));
        QCOMPARE(shown(pages, "fld_expense_total"), money(28000.0));
        QCOMPARE(shown(pages, "fld_9899"), money(63000.0));
        QCOMPARE(shown(pages, "fld_9946"), money(63000.0));

        QVERIFY(amountBox(pages, "fld_9369_yourshare")->isReadOnly());
        QCOMPARE(click(pages, "fld_ws_9369_yourshare"), static_cast<CField*>(&f.fld_ws_9369_yourshare));
        QVERIFY(!amountBox(pages, "fld_9369_yourshare")->isReadOnly());
        QVERIFY(typeInto(pages, "fld_9369_yourshare", "30000"));
        QCOMPARE(shown(pages, "fld_9946"), money(30000.0));

        // The postal code names the farm's province.
        f.fld_postcode = "T2P 1A1";
        f.Calculate01();
        for (const auto& p : pages)
            p->GetDataFromDoc();
        QCOMPARE(f.fld_iProv.value(), int(PROV_AB));
        // A CCA class shows as the number it is, refilled from the form: "10", not "10.0".
        QCOMPARE(shown(pages, "fld_a_1_1"), QStringLiteral("8"));
        QCOMPARE(shown(pages, "fld_a_1_2"), QStringLiteral("10"));
        auto* province = pageWith(pages, "fld_iProv")->findChild<CT1ComboBox*>(QStringLiteral("fld_iProv"));
        QVERIFY(province);
        QVERIFY2(province->currentText().contains(QStringLiteral("Alberta")), qPrintable(province->currentText()));

        // A partner's province is chosen from the list.
        auto* partnerProvince =
            pageWith(pages, "fld_coowner_iprov_2")->findChild<CT1ComboBox*>(QStringLiteral("fld_coowner_iprov_2"));
        QVERIFY(partnerProvince);
        partnerProvince->setCurrentIndex(partnerProvince->findText(QStringLiteral("Saskatchewan"), Qt::MatchContains));
        QCOMPARE(f.m_coOwners[1].province.value(), int(PROV_SK));

        // Cash is 1.
        QCOMPARE(click(pages, "fld_accountmethod_1"), static_cast<CField*>(&f.fld_accountmethod));
        QCOMPARE(f.fld_accountmethod.value(), 1);
    }

    // The industry code and the partnership number take digits only, on the
    // farming statement as on the fishing one, as the filing takes them.
    void codesTakeDigitsOnly_data()
    {
        QTest::addColumn<bool>("farming");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        for (const bool farming : {true, false}) {
            const char* form = farming ? "T2042" : "T2121";
            QTest::addRow("%s industry code", form) << farming << "fld_industrycode" << "1a1b1c0d0e0f9" << "111000";
            QTest::addRow("%s partnership", form) << farming << "fld_partnerID" << "P12-345-678-9" << "123456789";
        }
    }
    void codesTakeDigitsOnly()
    {
        QFETCH(bool, farming);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TaxData_T2042New farm;
        TaxData_T2121New fishing;
        CTaxData_Form& f = farming ? static_cast<CTaxData_Form&>(farm) : fishing;
        Pages pages = pagesOf(f);
        BaseTaxPage* page = pageWith(pages, box);
        QVERIFY(page);
        auto* edit = page->findChild<StringLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        CString text;
        f.findField(box)->toString(text);
        QCOMPARE(QString(text), stored);
    }
};

QTEST_MAIN(TestT2042Pages)
#include "tst_t2042_pages.moc"
