// A T4 slip as a user meets it in the return view: added from the slips menu,
// typed box by box, each box changing the return's lines and its result.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "slips/TaxData_Slip_T4.h"
#include "widgets/DoubleLineEdit.h"
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestT4SlipView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Jean Tremblay (one T4 of 50,000) gets a second T4. Expected by hand:
    //  - box 14 of 10,000: line 10100 = 50,000 + 10,000 = 60,000.00;
    //  - box 22 of 1,500: line 43700 rises by exactly 1,500.00 (no other slip
    //    holds tax);
    //  - boxes 16 and 18 change the CPP and EI credit lines 30800 and 31200.
    // The result line changes after every box.
    void typingABoxRecalculatesTheReturn()
    {
        ScriptedPrompts prompts;
        QString path;
        FormReturnView owner(RvFixture::openCouple(m_dir.path(), &path), path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        TaxData_T1New& t1 = *view.family()->primary()->t1();
        view.addTaxSlip(SLIP_T4);
        auto* t4 = dynamic_cast<TaxData_Slip_T4*>(view.currentObject());
        QVERIFY(t4);
        QCOMPARE(view.tabForm()->count(), 1);
        QWidget* page = view.tabForm()->widget(0);
        auto type = [&](const char* box, const char* text) {
            auto* edit = page->findChild<DoubleLineEdit*>(QLatin1String(box));
            QVERIFY2(edit && edit->isEnabled(), box);
            edit->setText(QLatin1String(text));
            edit->setModified(true);
            emit edit->editingFinished();
        };
        const double tax = t1.fld_437.value();
        QString result = view.resultLine(0)->text();

        type("box_14", "10000");
        QCOMPARE(t1.fld_101.value(), 60000.0);
        QVERIFY(view.resultLine(0)->text() != result);
        result = view.resultLine(0)->text();

        const double cpp = t1.fld_308.value();
        type("box_16", "500");
        QVERIFY(t1.fld_308.value() != cpp);
        QVERIFY(view.resultLine(0)->text() != result);
        result = view.resultLine(0)->text();

        const double ei = t1.fld_312.value();
        type("box_18", "150");
        QVERIFY(t1.fld_312.value() != ei);
        QVERIFY(view.resultLine(0)->text() != result);
        result = view.resultLine(0)->text();

        type("box_22", "1500");
        QCOMPARE(t1.fld_437.value(), tax + 1500.0);
        QVERIFY(view.resultLine(0)->text() != result);
        // The page shows the slip's own figures after each recalculation.
        QCOMPARE(page->findChild<DoubleLineEdit*>(QStringLiteral("box_24"))->text(),
                 DoubleLineEdit::format(10000.0, 2));
    }

    // "Delete this slip" removes the shown slip as the remove command does, and
    // the return is worked out again without it.
    void deleteButtonRemovesTheSlip()
    {
        ScriptedPrompts prompts;
        QString path;
        FormReturnView owner(RvFixture::openCouple(m_dir.path(), &path), path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& jean = *view.family()->primary();
        const std::size_t slips = jean.slips.size();
        view.addTaxSlip(SLIP_T4);
        QCOMPARE(jean.slips.size(), slips + 1);
        QWidget* page = view.tabForm()->widget(0);
        auto* box = page->findChild<DoubleLineEdit*>(QStringLiteral("box_14"));
        box->setText(QStringLiteral("10000"));
        box->setModified(true);
        emit box->editingFinished();
        QCOMPARE(jean.t1()->fld_101.value(), 60000.0);

        page->findChild<QPushButton*>(QStringLiteral("btnDELETE_THIS_SLIP"))->click();
        QCOMPARE(jean.slips.size(), slips);
        QCOMPARE(view.tabForm()->count(), 0);
        QCOMPARE(jean.t1()->fld_101.value(), 50000.0);
    }
};

QTEST_MAIN(TestT4SlipView)
#include "tst_t4slip_view.moc"
