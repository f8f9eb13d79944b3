#include "FamilyTaxData.h"
#include "SlipSummary.h"
#include "TaxData_T1New.h"
#include "slips/SlipFactory.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4.h"
#include "slips/TaxData_Slip_T5.h"
#include <QTextStream>
#include <QtTest>

namespace {

template <class Slip> Slip* addSlip(IndividualTaxData& person, int type)
{
    auto* slip = dynamic_cast<Slip*>(NewSlipData(type));
    person.slips.push_back(new STRUCT_SLIPDATA_ITEM_2004{type, int(person.slips.size()) + 100, 0, slip});
    return slip;
}

QString row(const char* amount, const char* label)
{
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td></td></tr>").arg(amount, label);
}

QString summaryOf(IndividualTaxData& person)
{
    QString text;
    QTextStream out(&text);
    person.getSlipSummary(out);
    out.flush();
    return text;
}

} // namespace

class TestSlipSummary : public QObject
{
    Q_OBJECT
private slots:
    void coupleSlipTotals()
    {
        CFamilyTaxData family;
        for (IndividualTaxData* p : {family.primary(), family.spouse()})
            p->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, 99, 0, new TaxData_T1New));
        IndividualTaxData& me = *family.primary();
        IndividualTaxData& partner = *family.spouse();

        auto* first = addSlip<TaxData_Slip_T4>(me, SLIP_T4);
        first->box_14 = 30000.0;
        first->box_16 = 1500.0;
        first->box_18 = 500.0;
        first->box_22 = 4000.0;
        auto* second = addSlip<TaxData_Slip_T4>(me, SLIP_T4);
        second->box_14 = 20000.5;
        second->box_22 = 3000.0;

        // A joint T5: half each. Interest 1,000 gives 500.00 in each summary.
        for (IndividualTaxData* p : {&me, &partner}) {
            auto* t5 = addSlip<TaxData_Slip_T5>(*p, SLIP_T5);
            t5->box_curcy_name = "CAD";
            t5->box_curcy_rate = 1.0;
            t5->box_percent = 50.0;
            t5->box_9909 = 1000.0;  // box 13 is the sum of its interest parts
            t5->box_24 = 300.0;
        }
        auto* t3 = addSlip<TaxData_Slip_T3>(partner, SLIP_T3);
        t3->box_curcy_name = "CAD";
        t3->box_curcy_rate = 1.0;
        t3->box_percent = 100.0;
        t3->box_23 = 200.0;
        t3->box_35 = 10100.0;  // 100 above the 10,000 exemption counts as income

        const QString mine = summaryOf(me);
        QVERIFY(mine.startsWith("*this summary is only for purpose of return preparation check, not accurate/full*"
                                "<br><br>\n<b>There are totally 3 tax slip(s)</b><br><br>\n"));
        QVERIFY(mine.contains("<br><br>T4 tax slip: 2 <br>\n"));
        // 30,000 + 20,000.50; 4,000 + 3,000 withheld.
        for (const QString& r : {row("50,000.50", "Total Income"), row("1,500.00", "CPP Payment"),
                                 row("0.00", "QPP Payment"), row("500.00", "EI Payment"),
                                 row("7,000.00", "Income Tax Withheld"), row("500.00", "Interest income"),
                                 row("150.00", "Actual eligible dividend")})
            QVERIFY2(mine.contains(r), qPrintable(r));
        QVERIFY(mine.indexOf("T4 tax slip") < mine.indexOf("T5 tax slip"));
        QVERIFY(!mine.contains("T3 tax slip"));

        const QString theirs = summaryOf(partner);
        QVERIFY(theirs.contains("<br><br>T3 tax slip: 1 <br>"));
        QVERIFY(theirs.contains(row("200.00", "Actual non-eligible dividend")));
        QVERIFY(theirs.contains(row("100.00", "Total Income")));
        QVERIFY(theirs.contains(row("500.00", "Interest income")));
        QVERIFY(theirs.indexOf("T3 tax slip") < theirs.indexOf("T5 tax slip"));
    }

    void box35UpToTheExemptionAddsNothing()
    {
        CFamilyTaxData family;
        IndividualTaxData& me = *family.primary();
        me.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, 99, 0, new TaxData_T1New));
        auto* t3 = addSlip<TaxData_Slip_T3>(me, SLIP_T3);
        t3->box_curcy_name = "CAD";
        t3->box_curcy_rate = 1.0;
        t3->box_percent = 100.0;
        t3->box_35 = 10000.0;
        QVERIFY(summaryOf(me).contains(row("0.00", "Total Income")));
    }

    void noSlipsNoTables()
    {
        CFamilyTaxData family;
        const QString text = summaryOf(*family.primary());
        QVERIFY(text.contains("There are totally 0 tax slip(s)"));
        QVERIFY(!text.contains("<table"));
    }
};

QTEST_MAIN(TestSlipSummary)
#include "tst_slipsummary.moc"
