/*
 * Checks the slip pages against the slips behind them, without the rest of the program. A test
 * makes a slip, has its pages built, edits them through their widgets and compares both the stored
 * fields and what the boxes then show. Where a result depends on the slip's calculation,
 * recalculateOnEdit first ties Calculate02 to the page's edits. The expected amounts are worked
 * out by hand, and the slip is declared ahead of its pages so that it outlives the widgets bound
 * to its fields.
 */
#include "CT1ComboBox.h"
#include "PageChecks.h"
#include "slips/CSlipData_T4AOAS.h"
#include "slips/SlipFactory.h"
#include "slips/TaxData_Slip_T4.h"
#include "slips/TaxData_Slip_T4A.h"
#include "slips/TaxData_Slip_T4AP.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T5.h"
#include "slips/CSlipData_T5007.h"
#include "slips/TaxData_Slip_NR4.h"
#include "slips/TaxData_Slip_T2202.h"
#include "slips/TaxData_Slip_T5006.h"
#include "StringLineEdit.h"
#include <QPushButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

// Lets a pointer to a slip be held in a QVariant, the form in which QSignalSpy records the
// arguments of a signal.
Q_DECLARE_METATYPE(CTaxData_Form*)

using namespace PageChecks;

namespace {

// The widgets the T4 page enables and disables by the slip's values.
const char* const kGoverned[] = {
    "box_tax_quebec", "box_17", "box_55", "box_24", "box_26", "box_bOverwrite_box_24",
    "box_bOverwrite_box_26", "box_16", "box_29_code11_grossincome", "box_29_code12_grossincome",
    "box_29_code13_grossincome"};

// Gives the names in the order of kGoverned, so the expected lists in the test data have to keep
// that order too. A widget that is not found is left out just like a disabled one.
QStringList enabledOf(const BaseTaxPage& page)
{
    QStringList out;
    for (const char* name : kGoverned) {
        QWidget* w = page.findChild<QWidget*>(QString::fromLatin1(name));
        if (w && w->isEnabled())
            out << QString::fromLatin1(name);
    }
    return out;
}


// Whether the slip's check reports this message.
bool reports(CTaxData_Form& slip, const char* message)
{
    // The whole text has to match, so a reworded message counts as not reported. The tests that
    // expect a message to go away therefore confirm first that it was there.
    std::list<CString> messages;
    slip.Validate(0, messages);
    return std::find(messages.begin(), messages.end(), CString(message)) != messages.end();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test it is named after. The tests share no members: a test makes its own slip and pages, so
// their order does not matter.
class TestSlipPages : public QObject
{
    Q_OBJECT

private slots:
    // Every widget of every slip page is bound to the field of its name, and
    // each page binds what its slip shows: texts/amounts/checks/choices/lists.
    void everyWidgetIsBound_data()
    {
        // The slip type travels as a plain int and is cast back to the enumeration when the slip
        // is made.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QString>("counts");  // per page: text/amount/check/radio/list
        QTest::newRow("T4") << int(SLIP_T4) << QStringList{"TaxForm_Slip_T4_tab1"} << "2/36/7/2/1";
        QTest::newRow("T4A(OAS)") << int(SLIP_T4AOAS) << QStringList{"TaxForm_Slip_T4AOAS_tab1"} << "1/6/0/0/0";
        // Two pages give two groups of counts, parted by one blank and in page order: 36 amounts
        // on the first page, 16 on the second.
        QTest::newRow("T4A") << int(SLIP_T4A) << QStringList{"TaxForm_Slip_T4A_tab1", "TaxForm_Slip_T4A_tab2"}
                             << "2/36/9/2/0 0/16/0/0/0";
        QTest::newRow("T4E") << int(SLIP_T4E) << QStringList{"TaxForm_Slip_T4E_tab1"} << "1/15/1/0/0";
        QTest::newRow("T4A(P)") << int(SLIP_T4AP) << QStringList{"TaxForm_Slip_T4AP_tab1"} << "1/11/2/1/0";
        QTest::newRow("T4RSP") << int(SLIP_T4RSP) << QStringList{"TaxForm_Slip_T4RSP_tab1"} << "1/11/2/0/0";
        QTest::newRow("T4RIF") << int(SLIP_T4RIF) << QStringList{"TaxForm_Slip_T4RIF_tab1"} << "1/8/2/0/0";
        QTest::newRow("T4PS") << int(SLIP_T4PS) << QStringList{"TaxForm_Slip_T4PS_tab1"} << "1/13/1/0/0";
        QTest::newRow("T4A-RCA") << int(SLIP_T4ARCA) << QStringList{"TaxForm_Slip_T4ARCA_tab1"} << "1/7/0/0/0";
        QTest::newRow("T4FHSA") << int(SLIP_T4FHSA) << QStringList{"TaxForm_Slip_T4FHSA_tab1"} << "1/11/1/0/0";
        // Box 13 and the claimed parts are shown, not typed: not among the amounts.
        QTest::newRow("T5") << int(SLIP_T5) << QStringList{"TaxForm_Slip_T5_tab1"} << "2/19/3/0/0";
        QTest::newRow("T3") << int(SLIP_T3) << QStringList{"TaxForm_Slip_T3_tab1"} << "2/54/6/0/0";
        // One text is the slip title, the two amounts are boxes 10 and 11, the tick is the tax
        // exemption and the list is the province.
        QTest::newRow("T5007") << int(SLIP_T5007) << QStringList{"TaxForm_Slip_T5007_tab1"} << "1/2/1/0/1";
        QTest::newRow("RC210") << int(SLIP_RC210) << QStringList{"TaxForm_Slip_RC210_tab1"} << "0/2/0/0/0";
        QTest::newRow("RC62") << int(SLIP_RC62) << QStringList{"TaxForm_Slip_RC62_tab1"} << "0/2/0/0/0";
        QTest::newRow("T1204") << int(SLIP_T1204) << QStringList{"TaxForm_Slip_T1204_tab1"} << "0/2/0/0/0";
        QTest::newRow("MBShelterAssist") << int(SLIP_MBSHELTERASSIST) << QStringList{"TaxForm_Slip_MBShelterAssist_tab1"} << "1/1/0/0/0";
        QTest::newRow("T2202") << int(SLIP_T2202) << QStringList{"TaxForm_Slip_T2202_tab1"} << "14/12/0/0/0";
        QTest::newRow("NR4") << int(SLIP_NR4) << QStringList{"TaxForm_Slip_NR4_tab1"} << "4/5/0/0/0";
        QTest::newRow("PRPP") << int(SLIP_PRPP) << QStringList{"TaxForm_Slip_PRPP_tab1"} << "3/5/0/0/0";
        // The four texts are the nickname and boxes 2 to 4; the seven amounts are boxes 7, 8, 8a,
        // 9, 10, 10a and 11.
        QTest::newRow("T5006") << int(SLIP_T5006) << QStringList{"TaxForm_Slip_T5006_tab1"} << "4/7/0/0/0";
    }
    void everyWidgetIsBound()
    {
        QFETCH(int, type);
        QFETCH(QStringList, classes);
        QFETCH(QString, counts);
        // The test owns the new slip. Being declared before the pages, it is destroyed after them.
        std::unique_ptr<CTaxData_Form> slip(NewSlipData(ENUMTYPE_SLIP(type)));
        QVERIFY(slip);
        Pages pages = pagesOf(*slip);
        // Compares the number and the order of the pages as well as their classes, so the later
        // use of the first page is sure to find one.
        QCOMPARE(classNames(pages), classes);
        // Every slip's page offers "Delete this slip".
        const auto buttons = pages.front()->findChildren<QPushButton*>();
        // The size is settled before the first button is used, since front() may not be called on
        // an empty list.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.front()->text(), QStringLiteral("Delete this slip"));
        QStringList got;
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, *slip), QStringList());
            QCOMPARE(unboundTexts(*p, *slip), QStringList());
            // Counts the bindings a user can edit. Amounts that are merely shown sit in
            // m_mapFloatShowToField and do not count, and the order of the arg calls has to follow
            // the order given for the counts column.
            got << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(p->m_mapStringEditToField.size())
                       .arg(p->m_mapFloatEditToField.size())
                       .arg(p->m_mapCheckBoxToField.size())
                       .arg(p->m_mapRadioGroupToField.size())
                       .arg(p->m_mapComboBoxToField.size());
        }
        // Adding or removing a bound widget on a page changes this text, so the slip's row above
        // has to be changed with the page.
        QCOMPARE(got.join(QLatin1Char(' ')), counts);
    }

    // The T4 page's rules, from the slip's stored values.
    void t4EnablesBoxesByTheSlip_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("cppExempted");
        QTest::addColumn<bool>("eiExempted");
        QTest::addColumn<bool>("overwrite24");
        // This is the position of the choice, not the employment code itself: 0 stands for code
        // 11, 1 for code 12, 2 for code 13, 3 for not applicable and -1 for no choice yet.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("enabled");
        // On a new slip both overwrite ticks can be used, but boxes 24 and 26 stay closed until
        // their tick is set.
        QTest::newRow("new slip") << 0 << false << false << false << -1
                                  << QStringList{"box_bOverwrite_box_24", "box_bOverwrite_box_26", "box_16"};
        // Province 11 is Quebec and opens the three Quebec boxes. The overwrite of box 26 is
        // closed here; the row sets Quebec and the exemption together, so it does not tell which
        // of them closes it.
        QTest::newRow("Quebec, CPP exempted") << 11 << true << false << false << -1
                                              << QStringList{"box_tax_quebec", "box_17", "box_55",
                                                             "box_bOverwrite_box_24", "box_16"};
        // Position 1 opens the gross income of code 12 and leaves those of codes 11 and 13 closed.
        QTest::newRow("code 12") << 9 << false << false << false << 1
                                 << QStringList{"box_bOverwrite_box_24", "box_bOverwrite_box_26", "box_16",
                                                "box_29_code12_grossincome"};
        QTest::newRow("not applicable") << 9 << false << false << false << 3
                                        << QStringList{"box_bOverwrite_box_24", "box_bOverwrite_box_26", "box_16"};
        // EI exempted with the overwrite still set: box 24 stays open, its
        // overwrite does not.
        QTest::newRow("EI exempted, overwrite set") << 9 << false << true << true << 0
                                                    << QStringList{"box_24", "box_bOverwrite_box_26", "box_16",
                                                                   "box_29_code11_grossincome"};
        // Values no list offers show the default and open nothing.
        QTest::newRow("out of range") << 42 << false << false << false << 9
                                      << QStringList{"box_bOverwrite_box_24", "box_bOverwrite_box_26", "box_16"};
    }
    void t4EnablesBoxesByTheSlip()
    {
        QFETCH(int, province);
        QFETCH(bool, cppExempted);
        QFETCH(bool, eiExempted);
        QFETCH(bool, overwrite24);
        QFETCH(int, code);
        QFETCH(QStringList, enabled);
        TaxData_Slip_T4 t4;
        // The values are stored directly and Calculate02 is not run, so the page meets the row's
        // exact combination, including ones that no list offers.
        t4.box_prov = province;
        t4.box_cpp_exempted = cppExempted ? 1 : 0;
        t4.box_ei_exempted = eiExempted ? 1 : 0;
        t4.box_bOverwrite_box_24 = overwrite24 ? 1 : 0;
        t4.box_29 = code;
        // The pages are built after the slip is filled, so their first fill already has to apply
        // the rules.
        Pages pages = pagesOf(t4);
        QCOMPARE(enabledOf(*pages.front()), enabled);
        auto* list = pages.front()->findChild<QComboBox*>(QStringLiteral("box_prov"));
        // Positions 1 to 13 show a province. Position 0 is the blank entry, and a stored 42 has to
        // show as blank too instead of keeping some other text.
        QCOMPARE(list->currentText().isEmpty(), province < 1 || province > 13);
        // The last choice is ticked for a stored 3 alone; -1 and the out-of-range 9 must not fall
        // back to it.
        QCOMPARE(pages.front()->findChild<QRadioButton*>(QStringLiteral("box_29_3"))->isChecked(), code == 3);
        // No row sets this flag, so the check shows that a new slip starts with it ticked and that
        // the page shows it so.
        QCOMPARE(pages.front()->findChild<QCheckBox*>(QStringLiteral("box_85_claimed"))->isChecked(), true);
    }

    // A refill stores nothing and asks for no recalculation: the 40 percent
    // flag the slip's calculation clears comes back unticked without a signal.
    void refillingEmitsNothing()
    {
        TaxData_Slip_T4 t4;
        t4.box_40percent_control = 1;
        std::list<BaseTaxPage*> list;
        t4.getUIPages(list, nullptr);
        // getUIPages hands over bare pointers. The T4 has a single page, and the test takes
        // ownership of it here.
        std::unique_ptr<BaseTaxPage> page(list.front());
        // The spy is in place before syncData, so a signal sent during the first fill would be
        // counted along with one from the refill.
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        page->syncData();
        auto* box = page->findChild<QCheckBox*>(QStringLiteral("box_40percent_control"));
        QVERIFY(box->isChecked());
        t4.Calculate02();  // EI not exempted: the flag is cleared
        QCOMPARE(t4.box_40percent_control.value(), 0);
        // Calculate02 changed the slip; this reads the stored values back into the page, which
        // must untick the box without taking that for an edit.
        page->GetDataFromDoc();
        QVERIFY(!box->isChecked());
        QCOMPARE(calc.count(), 0);
        // A real click does send the signal and store the value, which proves that the count of 0
        // above was not due to a box that is not connected.
        box->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(t4.box_40percent_control.value(), 1);
    }

    // Province and code changes reach the slip and, after the recalculation,
    // open the boxes that go with them.
    void t4ChoicesReachTheSlip()
    {
        TaxData_Slip_T4 t4;
        Pages pages = pagesOf(t4);
        // Runs the slip's calculation after an edit. Without it the choice would be stored, but
        // the test could not expect the boxes that depend on it to open.
        recalculateOnEdit(pages, [&t4] { t4.Calculate02(); });
        // The helper returns the address of a field, so the comparison shows which field the click
        // reached; an equal value alone could not show that.
        QCOMPARE(click(pages, QStringLiteral("box_29_2")), &t4.box_29);
        // The number at the end of the button's name is the value stored, and 2 opens the gross
        // income of code 13.
        QCOMPARE(t4.box_29.value(), 2);
        QVERIFY(pages.front()->findChild<QWidget*>(QStringLiteral("box_29_code13_grossincome"))->isEnabled());
        auto* list = pages.front()->findChild<QComboBox*>(QStringLiteral("box_prov"));
        // The position in the list is the number stored, so choosing entry 11 stores 11, which is
        // Quebec.
        list->setCurrentIndex(11);
        QCOMPARE(t4.box_prov.value(), 11);
        QVERIFY(pages.front()->findChild<QWidget*>(QStringLiteral("box_tax_quebec"))->isEnabled());
    }

    // Tab moves through the boxes in the slip's order; Enter commits a box.
    void keyboardFollowsTheForm()
    {
        TaxData_Slip_T4 t4;
        Pages pages = pagesOf(t4);
        BaseTaxPage* page = pages.front().get();
        QStringList order;
        QWidget* w = page->findChild<QWidget*>(QStringLiteral("box_14"));
        // The focus chain is a ring without an end, so the walk is limited to 200 steps and a box
        // met again is not listed twice. Labels, ticks and other widgets on the way are passed
        // over.
        for (int i = 0; i < 200 && w; ++i, w = w->nextInFocusChain())
            if (qobject_cast<DoubleLineEdit*>(w) && !order.contains(w->objectName()))
                order << w->objectName();
        // Boxes that a new slip keeps closed, such as 17 and 24, are listed as well, because the
        // chain also holds disabled widgets.
        const QStringList expected{"box_14", "box_16", "box_16A", "box_17", "box_17A", "box_18", "box_20",
                                   "box_22", "box_tax_quebec", "box_24", "box_26"};
        QCOMPARE(order.mid(0, expected.size()), expected);
        // The boxes between are not compared one by one; this settles that no new amount box is
        // met after box 92.
        QCOMPARE(order.last(), QStringLiteral("box_92"));

        auto* box = page->findChild<DoubleLineEdit*>(QStringLiteral("box_14"));
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        box->setFocus();
        // With the old text selected, the typed digits replace it instead of being added to it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("52000"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(t4.box_14.value(), 52000.0);
        // One commit must ask for one recalculation, not one for the key and another for the end
        // of editing.
        QCOMPARE(calc.count(), 1);
    }

    // The T4A's second page is captioned by its title; both edit the one slip.
    void t4aSecondPage()
    {
        TaxData_Slip_T4A t4a;
        Pages pages = pagesOf(t4a);
        // QCOMPARE wants both sides to be of the same type, hence the cast of the 2.
        QCOMPARE(pages.size(), std::size_t(2));
        QCOMPARE(pages.back()->getTitle(), QStringLiteral("Box 152 and Up"));
        QVERIFY(!pages.back()->findChild<QPushButton*>());  // no top block
        // The helpers are given all the pages, so the test need not say which page holds a box.
        // Both pages were made from the one slip, whose members are compared here.
        QCOMPARE(typeInto(pages, QStringLiteral("box_202"), QStringLiteral("900")), &t4a.box_202);
        QCOMPARE(click(pages, QStringLiteral("box_105_edueligible_2")), &t4a.box_105_edueligible);
        QCOMPARE(t4a.box_105_edueligible.value(), 2);
        QCOMPARE(click(pages, QStringLiteral("box_124_iForZoneAorB_1")), &t4a.box_124_iForZoneAorB);
        QCOMPARE(t4a.box_124_iForZoneAorB.value(), 1);
    }

    // Box 20 of the T4A(P) is the slip's sum of boxes 14 to 19: shown, not typed.
    // By hand: 9,000 + 1,250.50 = 10,250.50.
    void t4apBox20IsTheSum()
    {
        TaxData_Slip_T4AP t4ap;
        Pages pages = pagesOf(t4ap);
        recalculateOnEdit(pages, [&t4ap] { t4ap.Calculate02(); });
        // A read-only box still shows its amount, which is how the sum is read below.
        QVERIFY(amountBox(pages, QStringLiteral("box_20"))->isReadOnly());
        typeInto(pages, QStringLiteral("box_14"), QStringLiteral("9000"));
        typeInto(pages, QStringLiteral("box_16"), QStringLiteral("1250.50"));
        // The expected text comes from the box's own formatter, so the test depends on the amount
        // and its two decimals, not on how separators are written.
        QCOMPARE(amountBox(pages, QStringLiteral("box_20"))->text(), DoubleLineEdit::format(10250.50, 2));
    }

    // A negative amount comes back as 0 after the recalculation.
    void oasNegativeAmountReadsBackAsZero()
    {
        CSlipData_T4AOAS oas;
        Pages pages = pagesOf(oas);
        recalculateOnEdit(pages, [&oas] { oas.Calculate02(); });
        // The edit is still reported for box 21, although the calculation has replaced the typed
        // -250 by the time the value is read.
        QCOMPARE(typeInto(pages, QStringLiteral("box_21"), QStringLiteral("-250")), &oas.box_21);
        QCOMPARE(oas.box_21.value(), 0.0);
        // The slip's zero is not enough: the page has to be refilled as well, or it would go on
        // showing the amount that was typed.
        QCOMPARE(amountBox(pages, QStringLiteral("box_21"))->value(), 0.0);
    }

    // A T5 in US dollars, half claimed: box 13 and the claimed parts are the
    // slip's figures, shown and never typed. By hand, rate corrected to 1.3698:
    //  box 10: 1,000 x 1.3698 x 50 % = 684.90;
    //  box 13: 200 + 300 = 500.00; claimed 136.98 + 205.47 = 342.45.
    void t5ShowsTheClaimedParts()
    {
        TaxData_Slip_T5 t5;
        Pages pages = pagesOf(t5);
        recalculateOnEdit(pages, [&t5] { t5.Calculate02(); });
        // The 19 are the claimed parts of 18 amounts and box 13 itself, which is the one shown
        // amount that is not a claimed part.
        QCOMPARE(int(pages.front()->m_mapFloatShowToField.size()), 19);
        for (DoubleLineEdit* box : pages.front()->m_mapFloatShowToField.keys())
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        QVERIFY(!editableBoxes(pages).count(QStringLiteral("box_13")));
        auto* currency = pages.front()->findChild<StringLineEdit*>(QStringLiteral("box_curcy_name"));
        QCOMPARE(currency->maxLength(), 20);
        // QLineEdit's setText clears the modified mark and does not send editingFinished, so both
        // are supplied by hand to make this count as a user's edit.
        currency->setText(QStringLiteral("usd"));
        currency->setModified(true);
        emit currency->editingFinished();
        // The rate was never typed: entering the currency brings it in. It is shown with four
        // decimals, unlike the amounts with two.
        QCOMPARE(amountBox(pages, QStringLiteral("box_curcy_rate"))->text(), DoubleLineEdit::format(1.3698, 4));
        QCOMPARE(typeInto(pages, QStringLiteral("box_percent"), QStringLiteral("50")), &t5.box_percent);
        QCOMPARE(typeInto(pages, QStringLiteral("box_10"), QStringLiteral("1000")), &t5.box_10);
        QCOMPARE(typeInto(pages, QStringLiteral("box_9909"), QStringLiteral("200")), &t5.box_9909);
        QCOMPARE(typeInto(pages, QStringLiteral("box_9910"), QStringLiteral("300")), &t5.box_9910);
        QCOMPARE(amountBox(pages, QStringLiteral("box_10_percent"))->text(), DoubleLineEdit::format(684.90, 2));
        // Box 13 stays in the currency of the slip, while its claimed part is converted and
        // shared: 500 x 1.3698 x 50 % = 342.45.
        QCOMPARE(amountBox(pages, QStringLiteral("box_13"))->text(), DoubleLineEdit::format(500.0, 2));
        QCOMPARE(amountBox(pages, QStringLiteral("box_13_percent"))->text(), DoubleLineEdit::format(342.45, 2));
    }

    // A T3 a quarter claimed. Box 53 is what box 21 leaves after box 52, and
    // box 52 is held to box 21. By hand:
    //  box 21 1,000, box 52 1,500 -> box 52 1,000, box 53 0; claimed 21: 250.00,
    //  52: 250.00, 53: 0; box 52 400 -> box 53 600, claimed 53: 600 x 25 % = 150.00.
    void t3Box53IsWorkedOut()
    {
        TaxData_Slip_T3 t3;
        Pages pages = pagesOf(t3);
        recalculateOnEdit(pages, [&t3] { t3.Calculate02(); });
        const std::set<QString> typed = editableBoxes(pages);
        QVERIFY(!typed.count(QStringLiteral("box_53")));
        QVERIFY(!typed.count(QStringLiteral("box_21_percent")));
        QVERIFY(typed.count(QStringLiteral("box_52")));
        QCOMPARE(typeInto(pages, QStringLiteral("box_percent"), QStringLiteral("25")), &t3.box_percent);
        // Box 21 has to be in place first, since it is the ceiling to which box 52 is cut.
        typeInto(pages, QStringLiteral("box_21"), QStringLiteral("1000"));
        typeInto(pages, QStringLiteral("box_52"), QStringLiteral("1500"));
        auto shows = [&pages](const char* box) { return amountBox(pages, QLatin1String(box))->text(); };
        QCOMPARE(shows("box_52"), DoubleLineEdit::format(1000.0, 2));
        QCOMPARE(shows("box_53"), DoubleLineEdit::format(0.0, 2));
        QCOMPARE(shows("box_21_percent"), DoubleLineEdit::format(250.0, 2));
        QCOMPARE(shows("box_52_percent"), DoubleLineEdit::format(250.0, 2));
        // This amount lies under the ceiling, so it is kept as typed, and the difference of 1,000
        // - 400 moves to box 53.
        typeInto(pages, QStringLiteral("box_52"), QStringLiteral("400"));
        QCOMPARE(shows("box_53"), DoubleLineEdit::format(600.0, 2));
        QCOMPARE(shows("box_53_percent"), DoubleLineEdit::format(150.0, 2));
        QCOMPARE(click(pages, QStringLiteral("box_26_53650")), &t3.box_26_53650);
        QVERIFY(t3.box_26_53650.isChecked());
    }

    // The T5007's province is stored at once and answers the slip's check.
    void t5007ProvinceIsChosen()
    {
        CSlipData_T5007 t5007;
        Pages pages = pagesOf(t5007);
        // The check is run afresh at every call, so the same question can be put before and after
        // the province is chosen.
        auto complains = [&t5007] {
            return reports(t5007, "please select the province where this T5007 slip was issued from.");
        };
        QVERIFY(complains());
        QSignalSpy calc(pages.front().get(), &BaseTaxPage::signalCalc);
        pages.front()->findChild<QComboBox*>(QStringLiteral("prov"))->setCurrentIndex(9);
        // No recalculation is tied to the page in this test, so the signal and the stored 9 come
        // from the choice alone.
        QCOMPARE(calc.count(), 1);
        QCOMPARE(t5007.prov.value(), 9);
        QVERIFY(!complains());
        QCOMPARE(typeInto(pages, QStringLiteral("box_11"), QStringLiteral("7200")), &t5007.box_11);
        QCOMPARE(click(pages, QStringLiteral("fld_bIsIndian")), &t5007.fld_bIsIndian);
    }

    // Every slip type Add slip offers opens its page, but the T5003.
    void everySlipTypeHasAPage()
    {
        // Types without a page are collected instead of ending the test at the first one. The
        // final comparison fails if another type has no page, and also if the T5003 gains one.
        QStringList without;
        for (ENUMTYPE_SLIP type : FederalSlipTypes()) {
            std::unique_ptr<CTaxData_Form> slip(NewSlipData(type));
            QVERIFY(slip);
            if (pagesOf(*slip).empty())
                without << QString::number(int(type));
        }
        QCOMPARE(without, QStringList{QString::number(int(SLIP_T5003))});
    }

    // The T2202's totals are the slip's sums of its study periods, shown only.
    // By hand: part-time 4 + 0 = 4; full-time 0 + 8 = 8;
    // fees 3,000.50 + 6,000.00 = 9,000.50.
    void t2202TotalsFollowThePeriods()
    {
        TaxData_Slip_T2202 t2202;
        Pages pages = pagesOf(t2202);
        recalculateOnEdit(pages, [&t2202] { t2202.Calculate02(); });
        QVERIFY(!editableBoxes(pages).count(QStringLiteral("box_TotalFee")));
        // Part-time months go into the first period and full-time months into the second, so a
        // total that read one period or mixed the two kinds would be wrong. The months left empty
        // count as 0.
        typeInto(pages, QStringLiteral("box_MonthPT_1"), QStringLiteral("4"));
        typeInto(pages, QStringLiteral("box_Fee_1"), QStringLiteral("3000.50"));
        typeInto(pages, QStringLiteral("box_MonthFT_2"), QStringLiteral("8"));
        typeInto(pages, QStringLiteral("box_Fee_2"), QStringLiteral("6000"));
        QCOMPARE(amountBox(pages, QStringLiteral("box_TotalMonthPT"))->value(), 4.0);
        QCOMPARE(amountBox(pages, QStringLiteral("box_TotalMonthFT"))->value(), 8.0);
        QCOMPARE(amountBox(pages, QStringLiteral("box_TotalFee"))->text(), DoubleLineEdit::format(9000.50, 2));
        auto* from = pages.front()->findChild<StringLineEdit*>(QStringLiteral("box_From_1"));
        QCOMPARE(from->maxLength(), 7);
    }

    // The NR4's income code takes digits only and can be cleared again; a
    // single digit is kept and the slip's check asks for two.
    void nr4IncomeCodeCanBeCleared()
    {
        TaxData_Slip_NR4 nr4;
        Pages pages = pagesOf(nr4);
        auto complains = [&nr4] {
            return reports(nr4, "The income code in box 14 of the NR4 slip must be two digits, such as 06.");
        };
        auto* code = pages.front()->findChild<StringLineEdit*>(QStringLiteral("box_14"));
        code->setFocus();
        // Typed characters go in at the cursor, so it is put at the start of the box first.
        code->setCursorPosition(0);
        // The letter is refused and the digit after it is still taken, which leaves 7.
        QTest::keyClicks(code, QStringLiteral("a7"));
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(code->text(), QStringLiteral("7"));
        // Blanks around the stored code are trimmed, so the comparison concerns the digit alone.
        QCOMPARE(QString(nr4.box_14.str()).trimmed(), QStringLiteral("7"));
        QVERIFY(complains());
        code->selectAll();
        QTest::keyClick(code, Qt::Key_Backspace);
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(nr4.box_14.str().trimmed(), QString());
        // An empty code is accepted while a single digit is not, so clearing the box is a valid
        // way out of the complaint.
        QVERIFY(!complains());
    }

    // The T5006's assistance is held to the consideration of its row.
    // By hand: box 8 5,000, box 8a 6,000 -> 8a 5,000; 8a 1,000 stays.
    void t5006AssistanceHeldToConsideration()
    {
        TaxData_Slip_T5006 t5006;
        Pages pages = pagesOf(t5006);
        recalculateOnEdit(pages, [&t5006] { t5006.Calculate02(); });
        // The consideration is entered first because it is the limit for the assistance typed
        // next.
        typeInto(pages, QStringLiteral("box_8"), QStringLiteral("5000"));
        // The field reported is the one typed into, even though the calculation then lowers its
        // value.
        QCOMPARE(typeInto(pages, QStringLiteral("box_8_assis"), QStringLiteral("6000")), &t5006.box_8_assis);
        QCOMPARE(amountBox(pages, QStringLiteral("box_8_assis"))->text(), DoubleLineEdit::format(5000.0, 2));
        typeInto(pages, QStringLiteral("box_8_assis"), QStringLiteral("1000"));
        QCOMPARE(amountBox(pages, QStringLiteral("box_8_assis"))->text(), DoubleLineEdit::format(1000.0, 2));
    }
};

// Supplies a main function that runs the class under a Qt application. The include after it brings
// in moc's output, needed because a class with Q_OBJECT is defined in a source file, and it must
// stay below that class.
QTEST_MAIN(TestSlipPages)
#include "tst_slippages.moc"
