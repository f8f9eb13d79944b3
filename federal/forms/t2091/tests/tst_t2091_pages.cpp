#include "CT1ComboBox.h"
#include "MoneyCompare.h"
#include "PageChecks.h"
#include "t2091/TaxData_T2091.h"
#include <QtTest>

using namespace PageChecks;

// The four pages of a designation: every box bound by name, calculated lines
// read-only with their source, the representative's row on a T1255 only, and
// an edit recalculating once.
class TestT2091Pages : public QObject
{
    Q_OBJECT

private slots:
    void fourPagesBoundByName()
    {
        TaxData_T2091 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_T2091_tab1", "TaxForm_T2091_tab2", "TaxForm_T2091_tab3",
                                                 "TaxForm_T2091_tab4"}));
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, f), QStringList());
            QCOMPARE(unboundTexts(*p, f), QStringList());
        }
        QCOMPARE(readOnlyWithoutSource(pages), QStringList());
        // Every amount field of the form is on a page, once; a few results
        // are repeated where the form carries them, and only shown.
        QStringList shown;
        QStringList copies;
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
                (box->isEnabled() ? shown : copies) << box->objectName();
        QCOMPARE(copies, (QStringList{"fld_16_1", "fld_22_1", "fld_31_1", "fld_37_1", "fld_43_1", "fld_52_1",
                                      "fld_p1Line17_1", "fld_p1Line26_1", "fld_p2Line35_1", "fld_p2Line40_1",
                                      "fld_p2Line46_1", "fld_p2NetGain_1", "fld_part3AfterDiv_1"}));
        int amounts = 0;
        for (const CField* field : f.fields())
            amounts += field->GetType() == FIELD_KIND_FLOAT;
        QCOMPARE(shown.size(), amounts);
        QCOMPARE(int(QSet<QString>(shown.begin(), shown.end()).size()), amounts);
        // The lines the calculation fills take no typing; the entries do.
        const std::set<QString> editable = editableBoxes(pages);
        for (const char* name : {"fld_9956", "fld_Year1Total", "fld_Year2Total", "fld_17", "fld_56", "fld_p1Line19",
                                 "fld_part3Result"})
            QVERIFY2(!editable.count(QLatin1String(name)), name);
        for (const char* name : {"fld_year1", "fld_7", "fld_9954", "fld_p1year1res", "fld_p2Line38",
                                 "fld_part3numofmonth"})
            QVERIFY2(editable.count(QLatin1String(name)), name);
        QCOMPARE(amountBox(pages, "fld_year1")->decimals(), 0);
        QCOMPARE(amountBox(pages, "fld_Year2Total")->decimals(), 0);
        QVERIFY(amountBox(pages, "fld_7")->decimals() > 0);
        // Opening the pages leaves the place as it was.
        QCOMPARE(f.fld_iprov.value(), 0);
        QCOMPARE(f.fld_iCountry.value(), 1);
    }

    void representativeRowOnT1255Only_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("T2091(IND)") << int(FORM_T2091);
        QTest::newRow("T1255") << int(FORM_T1255);
    }
    void representativeRowOnT1255Only()
    {
        QFETCH(int, type);
        TaxData_T2091 f{ENUMTYPE_FORM(type)};
        Pages pages = pagesOf(f);
        BaseTaxPage& first = *pages.front();
        for (int reload = 0; reload < 2; ++reload) {
            first.GetDataFromDoc();
            for (const char* name : {"DESC_LEGALREP", "fld_RepName"}) {
                QWidget* w = first.findChild<QWidget*>(QLatin1String(name));
                QVERIFY(w);
                QCOMPARE(w->isVisibleTo(&first), type == FORM_T1255);
            }
        }
    }

    // Typing the proceeds recalculates once and the lines follow; a property
    // in the United States lists the states in the province box.
    void editRecalculatesAndPagesFollow()
    {
        TaxData_T2091 f;
        f.fld_9955 = "2012";
        f.fld_year1 = 8;
        f.fld_8 = 30000;
        f.fld_9 = 420000;
        Pages pages = pagesOf(f);
        int calculations = 0;
        recalculateOnEdit(pages, [&f, &calculations]() {
            ++calculations;
            f.Calculate01();
        });
        QCOMPARE(typeInto(pages, "fld_7", "900000"), static_cast<CField*>(&f.fld_7));
        QCOMPARE(calculations, 1);
        QCOMPARE_MONEY(f.fld_56, 138461.54);
        QCOMPARE(amountBox(pages, "fld_56")->text().remove(QLatin1Char(',')), QStringLiteral("138461.54"));
        // The copy of line 23 shows it too.
        QCOMPARE(amountBox(pages, "fld_22_1")->text().remove(QLatin1Char(',')), QStringLiteral("311538.46"));
        f.fld_iCountry = 2;
        f.Calculate01();
        pages.front()->GetDataFromDoc();
        auto* province = pages.front()->findChild<CT1ComboBox*>(QStringLiteral("fld_iprov"));
        QVERIFY(province);
        QCOMPARE(province->itemText(5), QStringLiteral("California"));
        QCOMPARE(province->currentIndex(), f.fld_iprov.value());
    }
};

QTEST_MAIN(TestT2091Pages)
#include "tst_t2091_pages.moc"
