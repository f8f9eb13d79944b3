// The T2121 pages hosted over a return as the return view hosts them: every
// field bound once, the single fisher's statement entered box by box, the
// lines the calculation fills, and the return file afterwards.
#include "CalcFixture.h"
#include "FormCatalog.h"
#include "HostedPages.h"
#include "ScriptedPrompts.h"
#include "StringLineEdit.h"
#include "t2121/TaxData_T2121New.h"
#include "t2121/TaxForm_T2121New_tab1.h"
#include "t2125/TaxData_T2125_New.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QScrollArea>
#include <algorithm>
#include <set>

using namespace CalcTest;

namespace {

TaxData_T2121New* addStatement(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_T2121New*>(person.GetFormData(FORM_T2121, 0, true));
}

std::set<const CField*> boundFields(const PageChecks::Pages& pages)
{
    std::set<const CField*> bound;
    for (const auto& p : pages) {
        for (CField* f : p->m_mapFloatEditToField)
            bound.insert(f);
        for (CField* f : p->m_mapFloatShowToField)
            bound.insert(f);
        for (CField* f : p->m_mapStringEditToField)
            bound.insert(f);
        for (CField* f : p->m_mapCheckBoxToField)
            bound.insert(f);
        for (CField* f : p->m_mapRadioGroupToField)
            bound.insert(f);
        for (CField* f : p->m_mapComboBoxToField)
            bound.insert(f);
        for (CField* f : p->m_mapDateEditToField)
            bound.insert(f);
    }
    return bound;
}

double shown(HostedPages& host, const char* box) { return host.box(box)->value(); }

} // namespace

class TestT2121Pages : public QObject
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

    // Eight pages in tab order; every field of the statement is bound but
    // those no page shows (two stored counters, the print copies and the
    // filed line 9600 with the recapture).
    void pagesBindEveryField()
    {
        auto family = newFamily(false);
        TaxData_T2121New* s = addStatement(*family->primary());
        QVERIFY(s);
        const PageChecks::Pages pages = PageChecks::pagesOf(*s);
        QStringList titles;
        for (const auto& p : pages) {
            titles << p->getTitle();
            QVERIFY2(PageChecks::unbound(*p, *s).isEmpty(), qPrintable(PageChecks::unbound(*p, *s).join(' ')));
            QVERIFY2(PageChecks::unboundTexts(*p, *s).isEmpty(), qPrintable(PageChecks::unboundTexts(*p, *s).join(' ')));
        }
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3"}));
        QVERIFY2(PageChecks::readOnlyWithoutSource(pages).isEmpty(),
                 qPrintable(PageChecks::readOnlyWithoutSource(pages).join(' ')));
        const std::set<const CField*> bound = boundFields(pages);
        QStringList notShown;
        for (const CField* f : s->fields())
            if (f != &s->m_sharedReserved && !bound.count(f))
                notShown << f->name();
        QCOMPARE(notShown, (QStringList{"fld_extra_cca", "fld_extra_cca_count", "fld_a_cca_forprint",
                                        "fld_9925_forprint", "fld_9927_forprint", "fld_9926_forprint",
                                        "fld_9928_forprint", "fld_9600_total"}));
        QVERIFY(bound.count(&s->m_keepOwnShare));
    }

    // The single fisher worked by hand in the form's suite, entered as a user
    // would: 8299 = 62,000 with the recapture of 2,000; 9281 = 8,250; 9936 =
    // 15,000; 9368 = 36,500; 9369 = 25,500; 9945 = 2,000; 9946 = 23,500. Each
    // edit recalculates once, and the return file keeps every field.
    void statementEnteredOnThePages()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T2121New* s = addStatement(me);
        QVERIFY(s);
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        int edits = 0;
        auto type = [&](const char* box, const char* text) {
            host.type(box, QString::fromLatin1(text));
            ++edits;
        };
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_accountmethod_1")));
        ++edits;
        QCOMPARE(s->fld_accountmethod.value(), 1);  // cash
        type("fld_inc_1", "60,000.00");
        type("fld_exp_1", "4,750.00");
        type("fld_exp_3", "6,000.00");
        type("fld_exp_14_a", "2,000.00");
        type("fld_exp_14_b", "1,000.00");
        type("fld_exp_14_e", "500.00");
        QCOMPARE_MONEY(shown(host, "fld_exp_14_d"), 3000.0);
        QCOMPARE_MONEY(shown(host, "fld_exp_14"), 2500.0);  // 8963
        type("fld_a_1_1", "7");
        type("fld_a_UCC1_1", "100,000.00");
        type("fld_a_1_2", "8");
        type("fld_a_UCC1_2", "3,000.00");
        type("fld_a_Disp_2", "5,000.00");
        QCOMPARE(host.box("fld_a_Rate_1")->value(), 15.0);
        QCOMPARE_MONEY(shown(host, "fld_a_Claim_1"), 15000.0);
        QCOMPARE_MONEY(shown(host, "fld_a_End_1"), 85000.0);
        QCOMPARE_MONEY(shown(host, "fld_exp_17"), 15000.0);  // 9936
        QCOMPARE_MONEY(shown(host, "fld_cca_recapture"), 2000.0);
        QCOMPARE_MONEY(shown(host, "fld_inc_a"), 62000.0);  // 8299
        QCOMPARE_MONEY(shown(host, "fld_8299_1"), 62000.0);
        // The leased vehicle: Chart C 8,362.00 (2024 limits), Chart A
        // (2,638 + 8,362) x 12,000 / 16,000 = 8,250.00.
        type("fld_chartC_4_1", "60,000.00");
        type("fld_GSTPSTHSTpercent_1", "13");
        type("fld_chartC_3_1", "360");
        type("fld_chartC_1_1", "10,200.00");
        QCOMPARE_MONEY(shown(host, "fld_chartC_5_1"), 51000.0);
        QCOMPARE_MONEY(shown(host, "fld_chartC_6_a_1"), 14238.0);
        QCOMPARE_MONEY(shown(host, "fld_chartC_7_1"), 8362.0);
        type("fld_chartA_3_1", "2,638.00");
        type("fld_chartA_1_1", "12,000");
        type("fld_chartA_2_1", "16,000");
        QCOMPARE_MONEY(shown(host, "fld_exp_9"), 8250.0);  // 9281
        type("fld_usehome_1", "1,200.00");
        type("fld_usehome_2", "800.00");
        QCOMPARE_MONEY(shown(host, "fld_exp_16"), 21500.0);  // 4Q
        QCOMPARE_MONEY(shown(host, "fld_b"), 36500.0);       // 9368
        QCOMPARE_MONEY(shown(host, "fld_9369"), 25500.0);
        QCOMPARE_MONEY(shown(host, "fld_usehome_17"), 2000.0);
        QCOMPARE_MONEY(shown(host, "fld_9945"), 2000.0);
        QCOMPARE_MONEY(shown(host, "fld_9946"), 23500.0);
        QCOMPARE_MONEY(me.t1()->fld_170, 62000.0);  // 14299
        QCOMPARE_MONEY(me.t1()->fld_143, 23500.0);  // 14300
        QCOMPARE(host.recalculations, edits);

        QMap<QString, QString> before, after;
        s->writeToStringMap(before);
        const QByteArray bytes = DocTest::writeBytes(*family);
        int result = -1;
        auto back = DocTest::readBytes(bytes, result);
        QCOMPARE(result, 0);
        // The recapture and the filed line 9600 are worked out again, never stored.
        back->Calculate(FROM_NONE, nullptr);
        back->primary()->GetFormData(FORM_T2121, 0, false)->writeToStringMap(after);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(after, before);
    }

    // The lines the calculation fills are read-only and say where they come
    // from; typing into any other amount box survives the calculation unless
    // the form limits it.
    void calculatedLinesAreReadOnly()
    {
        auto family = newFamily(false);
        TaxData_T2121New* s = addStatement(*family->primary());
        family->Calculate(FROM_FORM, s);
        HostedPages host(*family, *s);
        for (const char* box : {"fld_inc_a", "fld_exp_9", "fld_exp_17", "fld_b", "fld_9369", "fld_9946",
                                "fld_a_UCC2_1", "fld_a_UCCDiep_1", "fld_a_AddAfterImmExpDiep_1",
                                "fld_a_UCCAfterDiep_1", "fld_a_DispReduceAIIP_1", "fld_a_AdjHalfY_1",
                                "fld_a_BaseAmt_1", "fld_a_End_18", "fld_usehome_15", "fld_coowner_netincome_4"}) {
            DoubleLineEdit* b = host.box(box);
            QVERIFY2(b, box);
            QVERIFY2(b->isReadOnly() || !b->isEnabled(), box);
            QVERIFY2(!b->toolTip().isEmpty(), box);
        }
        const HostedPages::Typing typing = host.typeIntoEveryEntry();
        QVERIFY(typing.typed.contains(QStringLiteral("fld_inc_1")));
        QVERIFY(typing.typed.contains(QStringLiteral("fld_chartC_1_2")));
        const QStringList limited = {"fld_percentowner", "fld_usehome_9", "fld_usehome_personal_rate",
                                     "fld_coowner_percent_1", "fld_coowner_percent_2", "fld_coowner_percent_3",
                                     "fld_coowner_percent_4", "fld_cca_usehome"};
        QStringList lost;
        for (const QString& name : typing.lost)
            if (!limited.contains(name) && !name.startsWith(QLatin1String("fld_a_")))
                lost << name;
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(' ')));

        // The personal-use part and the home claim open with their boxes.
        QVERIFY(!host.box("fld_usehome_9")->isReadOnly());
        QVERIFY(host.box("fld_usehome_17")->isReadOnly());
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_usehome_usepersonalrate")));
        QVERIFY(PageChecks::click(host.pages, QStringLiteral("fld_ws_overwrite_homeuse")));
        QVERIFY(host.box("fld_usehome_9")->isReadOnly());
        QVERIFY(!host.box("fld_usehome_17")->isReadOnly());
        // The name and S.I.N. come from the return; codes take digits only.
        auto* sin = host.widget<StringLineEdit>("fld_SIN");
        QVERIFY(sin && sin->isReadOnly());
        QCOMPARE(host.widget<StringLineEdit>("fld_industrycode")->maxLength(), 6);
        QCOMPARE(host.widget<StringLineEdit>("fld_partnerID")->maxLength(), 9);
        QCOMPARE(host.box("fld_percentowner")->decimals(), 4);
    }

    // Each page laid out at the width a maximized window leaves beside the
    // form tree: no entry over another, none narrower than it asks.
    void pagesFitBesideTheTree()
    {
        auto family = newFamily(false);
        TaxData_T2121New* s = addStatement(*family->primary());
        const PageChecks::Pages pages = PageChecks::pagesOf(*s);
        for (const auto& p : pages)
            QVERIFY2(PageChecks::crowdedInputs(*p).isEmpty(),
                     qPrintable(p->getTitle() + ": " + PageChecks::crowdedInputs(*p).join(' ')));
    }

    // The Add Form list offers the statement, as many times as the return needs.
    void addFormOffersTheStatement()
    {
        auto family = newFamily(false);
        std::list<unsigned> provinces, available;
        family->GetActiveProvinces(provinces);
        family->GetAvailableTaxForms(provinces, available);
        QVERIFY(std::find(available.begin(), available.end(), unsigned(FORM_T2121)) != available.end());
        QVERIFY(FormCatalog::isMultipleForm(FORM_T2121));
    }

    // A page handed another form binds nothing and survives its refill.
    void pageOfAnotherFormBindsNothing()
    {
        TaxData_T2125_New other(FORM_T2125);
        TaxForm_T2121New_tab1 page(1, &other, nullptr);
        page.syncData();
        QVERIFY(page.m_mapFloatEditToField.isEmpty());
        QVERIFY(page.m_mapStringEditToField.isEmpty());
        QVERIFY(page.m_mapCheckBoxToField.isEmpty());
    }
};

QTEST_MAIN(TestT2121Pages)
#include "tst_t2121_pages.moc"
