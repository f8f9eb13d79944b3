#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageChecks.h"
#include "t2222/CTaxData_T2222.h"
#include <QComboBox>
#include <QtTest>

using namespace PageChecks;

namespace {

// Chooses item i of the named list as a user does: the field the page reports.
CField* choose(const Pages& pages, const QString& name, int i)
{
    BaseTaxPage* page = pageWith(pages, name);
    auto* box = page ? page->findChild<QComboBox*>(name) : nullptr;
    if (!box)
        return nullptr;
    QSignalSpy calc(page, &BaseTaxPage::signalCalc);
    box->setCurrentIndex(i);
    return calc.size() == 1 ? calc.first().at(1).value<CField*>() : nullptr;
}

QString shown(const Pages& pages, const char* box)
{
    DoubleLineEdit* b = amountBox(pages, box);
    return b ? b->text() : QStringLiteral("no box");
}

QString money(double v)
{
    return DoubleLineEdit::format(v, 2);
}

} // namespace

// The two pages of T2222: every box bound to its field, only the entries take
// typing, an edit recalculates once and the pages show the new lines.
class TestT2222Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void pagesBindEveryBoxByName()
    {
        CTaxData_T2222 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList({"TaxForm_T2222New_tab1", "TaxForm_T2222New_tab2"}));
        // Line 5's right-hand box repeats line 5.
        QCOMPARE(unbound(*pages[0], f), QStringList{"fld_ZoneA_Final_2"});
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_ZoneA_Final_2")),
                 &f.fld_ZoneA_Final);
        QCOMPARE(unbound(*pages[1], f), QStringList());
        for (const auto& p : pages)
            QCOMPARE(unboundTexts(*p, f), QStringList());
        QCOMPARE(pages[0]->m_mapNameToComboBox.size(), 2);
        QCOMPARE(pages[1]->m_mapNameToComboBox.size(), CTaxData_T2222::kTrips);
        QCOMPARE(pages[1]->m_mapNameToStringEdit.size(), 56);
        QCOMPARE(readOnlyWithoutSource(pages), QStringList());

        // What takes typing: the day counts, Chart A's amounts and Chart B's columns 3 to 5.
        std::set<QString> entries = {"fld_ZoneA_Days", "fld_ZoneA_AddDays", "fld_ZoneB_Days", "fld_ZoneB_AddDays"};
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 3; ++k)
                entries.insert(QStringLiteral("fld_indv%1_amt_%2").arg(j).arg(k));
        for (int n = 1; n <= 20; ++n)
            for (int c = 3; c <= 5; ++c)
                entries.insert(QStringLiteral("fld_Other_Col%1_%2").arg(c).arg(n));
        QCOMPARE(editableBoxes(pages), entries);
        QCOMPARE(amountBox(pages, "fld_ZoneA_Days")->decimals(), 0);
        QCOMPARE(amountBox(pages, "fld_6757")->toolTip(),
                 QStringLiteral("The total of box 31 of your T4 slips and box 124 of your T4A slips marked Zone A."));

        // Every trip's zone: "Choose", "A", "B", numbered 0, 1, 2.
        for (int n = 1; n <= 20; ++n) {
            auto* zone = pages[1]->findChild<QComboBox*>(QStringLiteral("fld_OtherTravel_AorB_%1").arg(n));
            QVERIFY(zone);
            QCOMPARE(zone->count(), 3);
            QCOMPARE(zone->itemText(0), QStringLiteral("Choose"));
            QCOMPARE(zone->itemText(2), QStringLiteral("B"));
            QCOMPARE(zone->itemData(2).toInt(), 2);
            QCOMPARE(zone->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(pages[1]->m_mapComboBoxToField.value(zone), f.findField(zone->objectName()));
        }
    }

    // 100 Zone A days: line 1 1,100.00 = line 3 = line 5 (both boxes); net
    // income 30,000 (line 12: 6,000.00); line 13 1,100.00. A Zone A trip of
    // 1,200 / 900 / 1,000: column 6 900.00, line 14 900.00, line 19 2,000.00.
    void editsRecalculateThePages()
    {
        CTaxData_T2222 f;
        f.fld_Line236 = 30000.0;
        Pages pages = pagesOf(f);
        int runs = 0;
        recalculateOnEdit(pages, [&]() {
            ++runs;
            f.Calculate01();
        });
        QCOMPARE(typeInto(pages, "fld_ZoneA_Days", "100"), &f.fld_ZoneA_Days);
        QCOMPARE(runs, 1);
        QCOMPARE(shown(pages, "fld_ZoneA_Days"), QStringLiteral("100"));
        QCOMPARE(shown(pages, "fld_ZoneA_BasicAmt"), money(1100.0));
        QCOMPARE(shown(pages, "fld_ZoneA_Final"), money(1100.0));
        QCOMPARE(shown(pages, "fld_ZoneA_Final_2"), money(1100.0));
        QCOMPARE(shown(pages, "fld_Line236_Partial"), money(6000.0));
        QCOMPARE(shown(pages, "fld_Residency_Deduction"), money(1100.0));
        QCOMPARE(shown(pages, "fld_Residency_Deduction_1"), money(1100.0));

        QCOMPARE(choose(pages, "fld_OtherTravel_AorB_1", 1), &f.trips[0].zone);
        QCOMPARE(f.trips[0].zone.value(), int(CTaxData_T2222::kZoneA));
        typeInto(pages, "fld_Other_Col3_1", "1200");
        typeInto(pages, "fld_Other_Col4_1", "900");
        typeInto(pages, "fld_Other_Col5_1", "1000");
        QCOMPARE(runs, 5);
        QCOMPARE(shown(pages, "fld_Other_Col6_1"), money(900.0));
        QCOMPARE(shown(pages, "fld_6754"), money(900.0));
        QCOMPARE(shown(pages, "fld_Total_Deduction"), money(2000.0));

        QCOMPARE(choose(pages, "fld_OtherTravel_AorB_20", 2), &f.trips[19].zone);
        QCOMPARE(f.trips[19].zone.value(), int(CTaxData_T2222::kZoneB));
        QCOMPARE(choose(pages, "fld_iprov_1", PROV_YT), &f.residences[0].province);
        QCOMPARE(f.residences[0].province.value(), int(PROV_YT));
    }

    // At the width beside the form tree no entry is cut or lies over another,
    // Chart B's twenty rows included.
    void pagesLayOutWithoutOverlap()
    {
        CTaxData_T2222 f;
        Pages pages = pagesOf(f);
        for (const auto& p : pages)
            QCOMPARE(crowdedInputs(*p), QStringList());
    }
};

QTEST_MAIN(TestT2222Pages)
#include "tst_t2222_pages.moc"
