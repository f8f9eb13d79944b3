#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "CTaxData_T1DD.h"
#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledPlainTextEdit.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1ANew.h"
#include "StyledDateEdit.h"
#include <QButtonGroup>
#include <QRadioButton>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

namespace {

using Pages = std::list<std::unique_ptr<BaseTaxPage>>;

Pages pagesOf(CTaxData_Form& form)
{
    std::list<BaseTaxPage*> raw;
    form.getUIPages(raw, nullptr);
    Pages pages;
    for (BaseTaxPage* p : raw) {
        p->syncData();
        pages.emplace_back(p);
    }
    return pages;
}

BaseTaxPage* page(Pages& pages, int index)
{
    auto it = pages.begin();
    std::advance(it, index);
    return it->get();
}

template <typename W> W* child(QWidget* page, const char* name)
{
    return page->findChild<W*>(QString::fromLatin1(name));
}

// Every input box of the page that bears a field's name is bound to it.
QStringList unboundNamedBoxes(BaseTaxPage& page, CTaxData_Form& form)
{
    QStringList out;
    for (QLineEdit* e : page.findChildren<QLineEdit*>()) {
        const QString name = e->objectName();
        if (!form.findField(name))
            continue;
        auto* amount = qobject_cast<DoubleLineEdit*>(e);
        auto* text = qobject_cast<StringLineEdit*>(e);
        const bool bound = amount ? (page.m_mapFloatEditToField.contains(amount) || page.m_mapFloatShowToField.contains(amount))
                                  : (page.m_mapStringEditToField.contains(text) || page.m_mapStringShowToField.contains(text));
        if (!bound)
            out << name;
    }
    return out;
}

void type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
}

} // namespace

class TestCompanionPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<CTaxData_Form*>(); }

    void summaryPagesAreBoundByName()
    {
        TaxData_T1KSNew s;
        Pages pages = pagesOf(s);
        QCOMPARE(int(pages.size()), 2);
        QCOMPARE(page(pages, 0)->getTitle(), QStringLiteral("Tax Result"));
        QCOMPARE(page(pages, 1)->getTitle(), QStringLiteral("Invoice"));
        for (BaseTaxPage* p : {page(pages, 0), page(pages, 1)})
            QCOMPARE(unboundNamedBoxes(*p, s), QStringList());
        BaseTaxPage* summary = page(pages, 0);
        QVERIFY(summary->m_mapCheckBoxToField.value(child<StyledCheckBox>(summary, "fld_CAI_switch")) == &s.fld_CAI_switch);
        QVERIFY(summary->m_mapMultiLineEditToField.value(child<QPlainTextEdit>(summary, "clnt_lter_sgmt"))
                == &s.clnt_lter_sgmt);
        for (const char* name : {"field_101", "field_150", "fld_totaltax", "fld_GST_credit", "fld_cai"})
            QVERIFY2(child<DoubleLineEdit>(summary, name)->isReadOnly(), name);
        for (const char* name : {"fld_instalment1", "fld_instalment4"})
            QVERIFY2(!child<DoubleLineEdit>(summary, name)->isReadOnly(), name);
        // The password entry is no field's box.
        auto* password = child<StringLineEdit>(summary, "filePassword");
        QVERIFY(password);
        QCOMPARE(password->maxLength(), 18);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(!summary->m_mapStringEditToField.contains(password));
        QCOMPARE(child<StringLineEdit>(page(pages, 1), "fld_InvNumber")->maxLength(), 20);
        QVERIFY(child<DoubleLineEdit>(page(pages, 1), "fld_fee_total")->isReadOnly());
        QVERIFY(!child<DoubleLineEdit>(page(pages, 1), "fld_fee_tax")->isReadOnly());
    }

    void passwordEntryGoesToTheSummaryNotAField()
    {
        TaxData_T1KSNew s;
        Pages pages = pagesOf(s);
        BaseTaxPage* summary = page(pages, 0);
        QSignalSpy calc(summary, &BaseTaxPage::signalCalc);
        auto* password = child<StringLineEdit>(summary, "filePassword");
        type(password, QStringLiteral("Northern-Lights"));
        QCOMPARE(calc.count(), 1);
        QCOMPARE(s.filePassword(), QStringLiteral("Northern-Lights"));
        QVERIFY(s.fld_ws_savePassword.str().isEmpty());
        QString taken;
        QVERIFY(s.takePasswordChange(taken));
        // Leaving the box again without a change asks for nothing.
        emit password->editingFinished();
        QCOMPARE(calc.count(), 1);
        s.setOpenedPassword("other");
        summary->GetDataFromDoc();
        QCOMPARE(password->text(), QStringLiteral("other"));
    }

    // The client letter is stored when the box is left, not on each key.
    void clientLetterCommitsOnLeaving()
    {
        TaxData_T1KSNew s;
        Pages pages = pagesOf(s);
        BaseTaxPage* summary = page(pages, 0);
        summary->show();
        QApplication::setActiveWindow(summary);
        QVERIFY(QTest::qWaitForWindowActive(summary));
        auto* letter = child<StyledPlainTextEdit>(summary, "clnt_lter_sgmt");
        QSignalSpy calc(summary, &BaseTaxPage::signalCalc);
        letter->setFocus();
        QTest::keyClicks(letter, QStringLiteral("Thank you"));
        QCOMPARE(calc.count(), 0);
        QVERIFY(s.clnt_lter_sgmt.str().isEmpty());
        child<DoubleLineEdit>(summary, "fld_instalment1")->setFocus();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(s.clnt_lter_sgmt.str(), CString("Thank you"));
        // A refill keeps the cursor where it was: the text is not set again.
        letter->setFocus();
        QTextCursor cursor = letter->textCursor();
        cursor.setPosition(5);
        letter->setTextCursor(cursor);
        summary->GetDataFromDoc();
        QCOMPARE(letter->textCursor().position(), 5);
    }

    void switchStoresAndAsksForACalculation()
    {
        TaxData_T1KSNew s;
        Pages pages = pagesOf(s);
        QSignalSpy calc(page(pages, 0), &BaseTaxPage::signalCalc);
        child<StyledCheckBox>(page(pages, 0), "fld_GST_switch")->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(s.fld_GST_switch.value(), 1);
        // A refill emits nothing.
        page(pages, 0)->GetDataFromDoc();
        QCOMPARE(calc.count(), 1);
    }

    // The Tax Result offers the Ontario benefits only on an Ontario return.
    void ontarioBenefitsOnlyOnAnOntarioReturn_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Ontario") << int(PROV_ON) << true;
        QTest::newRow("Alberta") << int(PROV_AB) << false;
        QTest::newRow("Nova Scotia") << int(PROV_NS) << false;
    }
    void ontarioBenefitsOnlyOnAnOntarioReturn()
    {
        QFETCH(int, province);
        QFETCH(bool, shown);
        TaxData_T1KSNew s;
        s.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        Pages pages = pagesOf(s);
        for (const char* name : {"fld_TrilliumBenefit_switch", "fld_TrilliumBenefit", "fld_ProvChildBenefit_switch",
                                 "fld_ProvChildBenefit"})
            QVERIFY2(child<QWidget>(page(pages, 0), name)->isVisibleTo(page(pages, 0)) == shown, name);
        QVERIFY(child<QWidget>(page(pages, 0), "fld_GST_credit")->isVisibleTo(page(pages, 0)));
    }

    void directDepositShowsTheIdentityAndTakesTheBankNumbers()
    {
        CTaxData_T1DD dd;
        dd.fld_firstname = "Ada";
        dd.fld_prov = PROV_NS;
        Pages pages = pagesOf(dd);
        QCOMPARE(int(pages.size()), 1);
        BaseTaxPage* p = page(pages, 0);
        QCOMPARE(unboundNamedBoxes(*p, dd), QStringList());
        for (const char* name : {"fld_firstname", "fld_lastname", "fld_SIN", "fld_addr", "fld_pobox", "fld_city",
                                 "fld_postcode"}) {
            auto* e = child<StringLineEdit>(p, name);
            QVERIFY2(!e->isEnabled() && p->m_mapStringShowToField.contains(e), name);
        }
        QCOMPARE(child<StringLineEdit>(p, "fld_firstname")->text(), QStringLiteral("Ada"));
        auto* province = child<CT1ComboBox>(p, "fld_prov");
        QVERIFY(!province->isEnabled());
        QCOMPARE(province->currentIndex(), int(PROV_NS));
        QCOMPARE(child<StringLineEdit>(p, "fld_460")->maxLength(), 10);
        QCOMPARE(child<StringLineEdit>(p, "fld_461")->maxLength(), 10);
        QCOMPARE(child<StringLineEdit>(p, "fld_462")->maxLength(), 20);
        QSignalSpy calc(p, &BaseTaxPage::signalCalc);
        type(child<StringLineEdit>(p, "fld_461"), QStringLiteral("004"));
        QCOMPARE(calc.count(), 1);
        QCOMPARE(dd.fld_461.str(), CString("004"));
    }

    void movingExpensesPagesBindEveryField()
    {
        TaxData_T1MNew m;
        Pages pages = pagesOf(m);
        QCOMPARE(int(pages.size()), 2);
        BaseTaxPage* first = page(pages, 0);
        BaseTaxPage* second = page(pages, 1);
        for (BaseTaxPage* p : {first, second})
            QCOMPARE(unboundNamedBoxes(*p, m), QStringList());
        // Page 1: identification shown only, line 3 calculated, the reason as a radio group.
        for (const char* name : {"fld_firstname", "fld_lastname", "fld_SIN"})
            QVERIFY2(first->m_mapStringShowToField.contains(child<StringLineEdit>(first, name)), name);
        QCOMPARE(child<StringLineEdit>(first, "fld_SIN")->maxLength(), 9);
        QCOMPARE(child<StringLineEdit>(first, "fld_oldaddr_postcode")->maxLength(), 20);
        QVERIFY(child<DoubleLineEdit>(first, "fld_3")->isReadOnly());
        auto* reason = first->findChild<QButtonGroup*>(QStringLiteral("fld_move_reason"));
        QVERIFY(reason && first->m_mapRadioGroupToField.value(reason) == &m.fld_move_reason);
        QVERIFY(reason->checkedId() < 0);
        QSignalSpy calc(first, &BaseTaxPage::signalCalc);
        child<QRadioButton>(first, "fld_move_reason_1")->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(m.fld_move_reason.value(), 1);
        QVERIFY(first->m_mapDateEditToField.size() == 2);
        // Page 2: the four results shown only; the 29 entries bound.
        for (const char* name : {"fld_total_move_exp", "fld_net_move_exp", "fld_allowable_move_exp", "fld_unused_amt"}) {
            auto* box = child<DoubleLineEdit>(second, name);
            QVERIFY2(!box->isEnabled() && second->m_mapFloatShowToField.contains(box), name);
        }
        QCOMPARE(second->m_mapFloatEditToField.size() + second->m_mapStringEditToField.size(), 29);
        m.fld_exp_maintain_old = 6000;
        m.Calculate01();
        second->GetDataFromDoc();
        QCOMPARE(child<DoubleLineEdit>(second, "fld_exp_maintain_old")->value(), 5000.0);
        QCOMPARE(child<DoubleLineEdit>(second, "fld_total_move_exp")->value(), 5000.0);
    }

    void lossCarryBackPagesBindEveryField()
    {
        TaxData_T1ANew a;
        Pages pages = pagesOf(a);
        QCOMPARE(int(pages.size()), 2);
        BaseTaxPage* first = page(pages, 0);
        BaseTaxPage* second = page(pages, 1);
        for (BaseTaxPage* p : {first, second})
            QCOMPARE(unboundNamedBoxes(*p, a), QStringList());
        // Page 1: the rows come from the return; only line 12701 is typed.
        QCOMPARE(first->m_mapFloatEditToField.size(), 32);
        for (DoubleLineEdit* box : first->findChildren<DoubleLineEdit*>())
            QCOMPARE(box->isReadOnly(), box->objectName() != QLatin1String("fld_loss_12701"));
        QCOMPARE(child<StringLineEdit>(first, "fld_SIN")->maxLength(), 20);
        // Page 2: the six carried subtotals are disabled copies of their fields.
        for (const char* copy : {"fld_c_1", "fld_g_1", "fld_j_1", "fld_area5_2_1", "fld_o_1", "fld_area4_2_1"}) {
            auto* box = child<DoubleLineEdit>(second, copy);
            QVERIFY2(box && !box->isEnabled() && second->m_mapFloatShowToField.contains(box), copy);
        }
        QVERIFY(second->m_mapFloatShowToField.value(child<DoubleLineEdit>(second, "fld_area5_2_1")) == &a.fld_area5_2);
        QCOMPARE(child<DoubleLineEdit>(second, "fld_amt_s")->decimals(), 4);
        QVERIFY(second->m_mapCheckBoxToField.value(child<StyledCheckBox>(second, "fld_a1_overwrite"))
                == &a.fld_a1_overwrite);
        QVERIFY(second->m_mapDateEditToField.value(child<StyledDateEdit>(second, "fld_6655")) == &a.fld_6655);
        for (const char* typed : {"fld_a1", "fld_h1", "fld_h2", "fld_6625", "fld_66380", "fld_area5_1",
                                  "fld_area4_1", "fld_amt_s_inclusion_rate"})
            QVERIFY2(!child<DoubleLineEdit>(second, typed)->isReadOnly(), typed);
        a.fld_g = 1234.5;
        second->GetDataFromDoc();
        QCOMPARE(child<DoubleLineEdit>(second, "fld_g_1")->value(), 1234.5);
    }
};

QTEST_MAIN(TestCompanionPages)
#include "tst_companion_pages.moc"
