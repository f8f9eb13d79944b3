// Auto-fill in the return view: the person on view gets the downloaded
// slips, marked in the tree, and a second auto-fill replaces them even while
// one of them is shown.
#include "DataAFR.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "SinText.h"
#include "TaxData_T1New.h"
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

// Jean Tremblay's stored download: a T4 of 20,000 and a T5 of 300 interest.
QByteArray jeanItem(const QString& sin = QStringLiteral("046454286"))
{
    return "<ns2:EFileIndividualIncomeTaxDataItem xmlns:ns2=\"http://example.test/ccms\">"
           "<IndividualTaxpayerIdentifier>"
           + SinText::identifier(sin).toLatin1()
           + "</IndividualTaxpayerIdentifier><Slips>"
             "<T4Slip><EmployerName>Hydro</EmployerName><Amount boxNumber=\"14\">20000.00</Amount></T4Slip>"
             "<T5Slip><PayerName>Bank</PayerName><Amount boxNumber=\"13\">300.00</Amount></T5Slip>"
             "</Slips></ns2:EFileIndividualIncomeTaxDataItem>";
}

QStringList treeTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

int slipCount(const IndividualTaxData* p, int type)
{
    int n = 0;
    for (const STRUCT_SLIPDATA_ITEM_2004* s : p->slips)
        n += s->type == type ? 1 : 0;
    return n;
}

} // namespace

class TestAutoFillView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    std::unique_ptr<FormReturnView> openTremblay()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        return std::make_unique<FormReturnView>(family, path, 1, 10, nullptr);
    }

    // By hand: Jean's own T4 of 50,000 plus the downloaded 20,000 gives line
    // 10100 70,000.00; line 12100 gets the T5's 300.00; the tree names the two
    // downloaded slips.
    static void checkJeanAfterOneAutoFill(Form_Return& view)
    {
        IndividualTaxData* jean = view.family()->primary();
        QCOMPARE(slipCount(jean, SLIP_T4), 2);
        QCOMPARE(slipCount(jean, SLIP_T5), 1);
        QCOMPARE(jean->t1()->fld_101.value(), 70000.00);
        QCOMPARE(jean->t1()->fld_121.value(), 300.00);
        QCOMPARE(treeTexts(view.folderView()).filter(QStringLiteral("by Auto-Fill")).size(), 2);
    }

private slots:
    // By hand: Jean's own T4 of 50,000 plus the downloaded 20,000 gives line
    // 10100 70,000.00; line 12100 gets the T5's 300.00. Twice over, the same.
    void autoFillTwiceWhileAnAutoFilledSlipIsShown()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<FormReturnView> owner = openTremblay();
        Form_Return& view = *owner->form();
        DataAFR all;
        all.fld_iFillOption = 0;
        for (int run = 1; run <= 2; ++run) {
            QString error;
            QVERIFY2(view.autoFillReturn(jeanItem(), 2024, all, &error), qPrintable(error));
            IndividualTaxData* jean = view.family()->primary();
            checkJeanAfterOneAutoFill(view);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(view.isChanged());
            // The view shows a form the return still holds: the T1.
            QCOMPARE(view.currentObject(), static_cast<CTaxData_Form*>(jean->t1()));
            // The downloaded T4 on screen when the next run frees it.
            view.showTaxForm(0, jean->slips.back()->data);
            QVERIFY(view.tabForm()->count() > 0);
        }
        QCOMPARE(slipCount(view.family()->spouse(), SLIP_T4), 1);
    }

    // The marks travel with the return file: after saving, closing and
    // opening it again the tree still names the downloaded slips, and a second
    // auto-fill replaces them: the return is as after one auto-fill.
    void autoFillAgainAfterReopening()
    {
        ScriptedPrompts prompts;
        QString path;
        DataAFR all;
        all.fld_iFillOption = 0;
        QString error;
        {
            CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
            QVERIFY(family);
            FormReturnView owner(family, path, 1, 10, nullptr);
            QVERIFY2(owner.form()->autoFillReturn(jeanItem(), 2024, all, &error), qPrintable(error));
            QCOMPARE(owner.form()->saveReturnFile(false, &error), 0);
        }
        int result = -1;
        CFamilyTaxData* reopened = CFamilyTaxData::serializeFromFile(path, result);
        QCOMPARE(result, 0);
        FormReturnView owner(reopened, path, 2, 10, nullptr);
        Form_Return& view = *owner.form();
        QCOMPARE(treeTexts(view.folderView()).filter(QStringLiteral("by Auto-Fill")).size(), 2);
        QVERIFY2(view.autoFillReturn(jeanItem(), 2024, all, &error), qPrintable(error));
        checkJeanAfterOneAutoFill(view);
    }

    // Another taxpayer's download is refused with the S.I.N. masked; the
    // pages on screen and the return stay as they were.
    void anotherTaxpayersDataChangesNothing()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<FormReturnView> owner = openTremblay();
        Form_Return& view = *owner->form();
        IndividualTaxData* jean = view.family()->primary();
        view.showTaxForm(0, jean->slips.front()->data);
        const int tabs = view.tabForm()->count();
        DataAFR all;
        all.fld_iFillOption = 0;
        QString error;
        QVERIFY(!view.autoFillReturn(jeanItem(QStringLiteral("130692544")), 2024, all, &error));
        QVERIFY(error.contains(QStringLiteral("xxxxx4286")));
        QVERIFY(!error.contains(QStringLiteral("046454286")));
        QCOMPARE(view.tabForm()->count(), tabs);
        QCOMPARE(view.currentObject(), jean->slips.front()->data);
        QCOMPARE(slipCount(jean, SLIP_T4), 1);
        QVERIFY(!view.isChanged());
    }
};

QTEST_MAIN(TestAutoFillView)
#include "tst_autofill_view.moc"
