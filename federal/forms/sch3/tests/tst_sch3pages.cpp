#include "DialogRunner.h"
#include "DlgSch3ExtraShares.h"
#include "DlgSch3ImportF13200.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageChecks.h"
#include "CsvFile.h"
#include "ScriptedPrompts.h"
#include "Sch3ImportRunner.h"
#include "Sch3ExtraShareCommands.h"
#include "StyledCheckBox.h"
#include "TaxForm_Sch3_PrincipalResiDesgn.h"
#include "TaxForm_Sch3_TotalGainLoss.h"
#include "TblMdlSch3ExtraShares.h"
#include "schedules/TaxData_Sch3.h"
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

namespace {

template <typename W> W* child(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QString::fromLatin1(name));
}

// A page shown as the return view shows it: every edit recalculates the
// schedule and reloads the page.
template <typename Page> std::unique_ptr<Page> hosted(TaxData_Sch3& s)
{
    auto page = std::make_unique<Page>("page", &s, nullptr);
    Page* p = page.get();
    QObject::connect(p, &BaseTaxPage::signalCalc, p, [p, &s](CTaxData_Form*, CField*) {
        s.CalculateBeforeLine193();
        s.CalculateTaxableCapGain();
        p->GetDataFromDoc();
    });
    p->syncData();
    return page;
}

void type(DoubleLineEdit* box, double amount)
{
    box->setText(QString::number(amount));
    box->setModified(true);
    emit box->editingFinished();
}

QString csvFile(QTemporaryDir& dir, const QByteArray& content, const char* name = "trades.csv")
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(content);
    return f.fileName();
}

// Three trades: number, name (one with a comma, quoted), proceeds, cost, commission.
const QByteArray kThreeTrades = "100,ACME,2000,1500,10\n"
                                "50,\"Maple, Inc.\",\"1,250.50\",1000,9.95\n"
                                "10,Beta,300,500,0\n";

} // namespace

class TestSch3Pages : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;

private slots:
    void init() { prompts = new ScriptedPrompts; }
    void cleanup()
    {
        DialogRunner::install({});
        delete prompts;
        prompts = nullptr;
    }

    void schedulePagesInTabOrder()
    {
        TaxData_Sch3 s;
        PageChecks::Pages pages = PageChecks::pagesOf(s);
        QCOMPARE(PageChecks::classNames(pages),
                 QStringList({"TaxForm_Sch3_PrincipalResiDesgn", "TaxForm_Sch3_Prd1Page1", "TaxForm_Sch3_Prd1Page2",
                              "TaxForm_Sch3_Page1", "TaxForm_Sch3_Page2", "TaxForm_Sch3_TotalGainLoss"}));
        QStringList titles;
        for (const auto& p : pages) {
            titles << p->getTitle();
            QCOMPARE(p->getForm(), static_cast<CTaxData_Form*>(&s));
        }
        QCOMPARE(titles.mid(1), QStringList({"period 1", "period 1 (cont.)", "period 2", "period 2 (cont.)",
                                            "Total Gain/Loss"}));
    }

    // Every box of a period page is bound to the field of its name: amounts,
    // texts and the province lists of the property rows. Binding stores and
    // recalculates nothing; filling the province lists leaves every province at
    // none.
    void periodPagesBindEveryBoxByName_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bindings");
        QTest::newRow("period 1") << 1 << 177;
        // With the proceeds and cost base used of sections 8 and 9 (32 boxes).
        QTest::newRow("period 1 (cont.)") << 2 << 385;
        QTest::newRow("period 2") << 3 << 177;
        QTest::newRow("period 2 (cont.)") << 4 << 386;
    }
    void periodPagesBindEveryBoxByName()
    {
        QFETCH(int, index);
        QFETCH(int, bindings);
        TaxData_Sch3 s;
        std::list<BaseTaxPage*> list;
        s.getUIPages(list, nullptr);
        PageChecks::Pages pages;
        for (BaseTaxPage* p : list)
            pages.emplace_back(p);
        BaseTaxPage& page = *pages.at(size_t(index));
        QSignalSpy calcs(&page, &BaseTaxPage::signalCalc);
        page.syncData();
        QCOMPARE(calcs.count(), 0);
        QCOMPARE(PageChecks::unbound(page, s), QStringList());
        QCOMPARE(PageChecks::unboundTexts(page, s), QStringList());
        QCOMPARE(page.m_mapFloatEditToField.size() + page.m_mapStringEditToField.size()
                     + page.m_mapComboBoxToField.size(),
                 bindings);
        const auto provinces = page.findChildren<CT1ComboBox*>();
        QCOMPARE(provinces.size(), 16);
        for (CT1ComboBox* province : provinces) {
            QCOMPARE(static_cast<CField*>(page.m_mapComboBoxToField.value(province)), s.findField(province->objectName()));
            QVERIFY(province->count() > 1);
            QCOMPARE(province->currentIndex(), 0);
            QCOMPARE(static_cast<CIntField*>(s.findField(province->objectName()))->value(), 0);
        }
        // Choosing a province stores it and recalculates once.
        provinces.front()->setCurrentIndex(1);
        QCOMPARE(calcs.count(), 1);
        QCOMPARE(static_cast<CIntField*>(s.findField(provinces.front()->objectName()))->value(), 1);
    }

    // The boxes the calculation fills take no typing, Tab passes them by, and
    // their hint says where the amount comes from.
    void calculatedBoxesSayWhereTheyComeFrom_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("source");
        QTest::newRow("row gain") << "fld_10684_gain_8" << "proceeds less the adjusted cost base";
        QTest::newRow("proceeds, section 1") << "fld_10683" << "your share of the proceeds of the rows.";
        QTest::newRow("T1170 proceeds") << "fld_F68214T1170" << "form T1170";
        QTest::newRow("T1170 gain") << "fld_10690_fromT1170" << "form T1170";
        QTest::newRow("T1170 gain after June 24") << "fld_15300_fromT1170" << "form T1170";
        QTest::newRow("shares and extra entries") << "fld_13199" << "extra entries";
        QTest::newRow("section 7 gain") << "fld_155" << "your share of the gains (or losses) of the rows.";
        QTest::newRow("T2091 before June 25") << "fld_GainFromT2091_percent_prd1" << "T2091(IND)";
        QTest::newRow("personal-use gain") << "fld_158_netgain" << "a loss counts as nil";
        QTest::newRow("listed personal property") << "fld_10698_netgain" << "less the unapplied losses";
        QTest::newRow("period total") << "fld_P2_afterF15900" << "nine sections";
    }
    void calculatedBoxesSayWhereTheyComeFrom()
    {
        QFETCH(QString, box);
        QFETCH(QString, source);
        TaxData_Sch3 s;
        PageChecks::Pages pages = PageChecks::pagesOf(s);
        DoubleLineEdit* b = PageChecks::amountBox(pages, box);
        QVERIFY(b);
        QVERIFY(b->isReadOnly());
        QVERIFY(b->toolTip().contains(source));
        QCOMPARE(b->focusPolicy(), Qt::ClickFocus);
    }

    // Text boxes stop at their fields' lengths.
    void textBoxesStopAtTheirFieldsLength_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::newRow("year") << "fld_10686_year_3" << 6;
        QTest::newRow("name and class") << "fld_132_name_8" << 40;
        QTest::newRow("maturity date") << "fld_10694_date_1" << 10;
        QTest::newRow("issuer") << "fld_153_issuer_2" << 80;
        QTest::newRow("description") << "fld_159_desc_5" << 80;
    }
    void textBoxesStopAtTheirFieldsLength()
    {
        QFETCH(QString, box);
        QFETCH(int, length);
        TaxData_Sch3 s;
        PageChecks::Pages pages = PageChecks::pagesOf(s);
        StringLineEdit* b = nullptr;
        for (const auto& p : pages)
            if (!b)
                b = p->findChild<StringLineEdit*>(box);
        QVERIFY(b);
        QTest::keyClicks(b, QString(length + 5, QLatin1Char('7')));
        QCOMPARE(b->text().size(), length);
    }

    // The count of extra share rows is whole; the shares of personal-use and
    // listed personal property keep four decimals, the others two.
    void boxDecimals_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("count of extra rows") << "fld_ws_moreentry_num" << "2.9" << 3.0;
        QTest::newRow("personal-use share") << "fld_158_percent" << "33.33333" << 33.3333;
        QTest::newRow("listed personal property share") << "fld_10698_percent" << "12.34567" << 12.3457;
        QTest::newRow("shares share") << "fld_132_percent" << "33.333" << 33.33;
    }
    void boxDecimals()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        TaxData_Sch3 s;
        PageChecks::Pages pages = PageChecks::pagesOf(s);
        QVERIFY(PageChecks::typeInto(pages, box, typed));
        QCOMPARE(static_cast<CFloatField*>(s.findField(box))->value(), stored);
    }

    // Shares sold before June 25 (gain 8,000) and after June 24 (gain 10,000): the
    // totals page shows 18,000 on line 21 and 9,000 (one half) on line 23.
    void totalsPageShowsBothPeriods()
    {
        TaxData_Sch3 s;
        Sch3Row& early = s.rows[TaxData_Sch3::kPeriod1][TaxData_Sch3::kPublicShares][0];
        early.disposition = 20000;
        early.costbase = 12000;
        Sch3Row& late = s.rows[TaxData_Sch3::kPeriod2][TaxData_Sch3::kPublicShares][0];
        late.disposition = 15000;
        late.costbase = 5000;
        s.CalculateBeforeLine193();
        s.CalculateTaxableCapGain();
        auto page = hosted<TaxForm_Sch3_TotalGainLoss>(s);
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_P1_afterF15900_1")->text(), QString("8,000.00"));
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_P2_afterF15900_1")->text(), QString("10,000.00"));
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_Line27")->text(), QString("18,000.00"));
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_19900")->text(), QString("9,000.00"));
        QCOMPARE(child<QLabel>(page.get(), "lblInclusionRate")->text(), QString("50%"));

        // 22 boxes, the calculated ones read-only.
        const auto boxes = page->findChildren<DoubleLineEdit*>();
        QCOMPARE(boxes.size(), 22);
        for (const char* name : {"fld_P1_afterF15900_1", "fld_after_16100", "fld_after_17599", "fld_19100",
                                 "fld_19699", "fld_Line27", "fld_19900"})
            QVERIFY2(child<DoubleLineEdit>(page.get(), name)->isReadOnly(), name);
    }

    // Lines 12 and 17 keep what is typed and carry it down; line 14 is filled
    // again from the slips (none here: 0).
    void typedLinesCarryOrRevert()
    {
        TaxData_Sch3 s;
        s.rows[TaxData_Sch3::kPeriod2][TaxData_Sch3::kRealEstate][0].disposition = 5000;  // gain 5,000
        auto page = hosted<TaxForm_Sch3_TotalGainLoss>(s);
        QSignalSpy calcs(page.get(), &BaseTaxPage::signalCalc);
        type(child<DoubleLineEdit>(page.get(), "fld_16100"), 1000);
        type(child<DoubleLineEdit>(page.get(), "fld_17800"), 500);
        type(child<DoubleLineEdit>(page.get(), "fld_17400"), 700);
        QCOMPARE(calcs.count(), 3);
        // 5,000 - 1,000 = 4,000 (line 13); - 500 = 3,500 (line 18); line 23 = 1,750.
        QCOMPARE(s.fld_after_16100.value(), 4000.0);
        QCOMPARE(s.fld_19100.value(), 3500.0);
        QCOMPARE(s.fld_17400.value(), 0.0);
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_17400")->text(), QString("0.00"));
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_19900")->text(), QString("1,750.00"));
        QCOMPARE(child<DoubleLineEdit>(page.get(), "fld_16100")->text(), QString("1,000.00"));
    }

    void principalResidenceAnswersAreTheButtonIds()
    {
        TaxData_Sch3 s;
        auto page = std::make_unique<TaxForm_Sch3_PrincipalResiDesgn>(1, &s, nullptr);
        page->syncData();
        auto* designation = child<QButtonGroup>(page.get(), "fld_179");
        auto* flipping = child<QButtonGroup>(page.get(), "fld_17905");
        QVERIFY(designation && flipping);
        QCOMPARE(designation->buttons().size(), 4);
        QCOMPARE(flipping->buttons().size(), 3);
        QVERIFY(!designation->checkedButton());
        QVERIFY(!flipping->checkedButton());

        QSignalSpy calcs(page.get(), &BaseTaxPage::signalCalc);
        child<QRadioButton>(page.get(), "fld_179_3")->click();  // "0 - This section doesn't apply to me!"
        QCOMPARE(s.fld_179.value(), 3);
        child<QRadioButton>(page.get(), "fld_17905_0")->click();  // Yes
        QCOMPARE(s.fld_17905.value(), 0);
        child<StyledCheckBox>(page.get(), "fld_17906_8")->click();
        QCOMPARE(s.fld_17906_life[7].value(), 1);
        QCOMPARE(calcs.count(), 3);
        std::list<CString> messages;
        QCOMPARE(s.Validate(0, messages), 0);
    }

    // The number asked for on the page sizes the rows; the table's edits go into the
    // rows at once and the totals follow. Two rows at 50%: 1,000 - 400 = 600 and
    // 300 - 100 = 200 make line 13200 (600 + 200) / 2 = 400.
    void extraShareRowsAreAddedEditedAndRemoved()
    {
        TaxData_Sch3 s;
        s.fld_132_percent = 50.0;
        TaxForm_Sch3_TotalGainLoss page("page", &s, nullptr);
        QSignalSpy calcs(&page, &BaseTaxPage::signalCalc);
        int shown = 0;
        int rowsShown = -1;
        QString gainShown;
        double line13200WhileOpen = -1;
        DialogRunner::install([&](QDialog& d) -> int {
            auto* dlg = qobject_cast<DlgSch3ExtraShares*>(&d);
            TblMdlSch3ExtraShares* m = dlg->model();
            if (++shown == 1) {
                rowsShown = m->rowCount();
                m->setData(m->index(0, TblMdlSch3ExtraShares::kDisposition), "1000");
                m->setData(m->index(0, TblMdlSch3ExtraShares::kCostbase), " 400 ");
                m->setData(m->index(1, TblMdlSch3ExtraShares::kDisposition), "300");
                m->setData(m->index(1, TblMdlSch3ExtraShares::kCostbase), "100");
                m->setData(m->index(1, TblMdlSch3ExtraShares::kName), "Beta");
                gainShown = m->data(m->index(0, TblMdlSch3ExtraShares::kGain)).toString();
                line13200WhileOpen = s.fld_13200.value();
            }
            return QDialog::Accepted;
        });
        s.fld_ws_moreentry_num = 2;
        Sch3ExtraShareCommands::viewExtraShares(page, s);
        QCOMPARE(shown, 1);
        QCOMPARE(rowsShown, 2);
        QCOMPARE(gainShown, QString("600.00"));
        QCOMPARE(line13200WhileOpen, 400.0);  // the totals follow each cell
        QCOMPARE(s.moreEquityEntryCount(), 2);
        QCOMPARE(s.moreEquityEntry(1)->fld_name.str(), QString("Beta"));
        QCOMPARE(calcs.count(), 1);

        // Fewer rows: asked first; No keeps them and puts the number back.
        prompts->answers.push_back(PromptService::No);
        s.fld_ws_moreentry_num = 1;
        Sch3ExtraShareCommands::viewExtraShares(page, s);
        QCOMPARE(prompts->titles.last(), QString("Extra Shares"));
        QCOMPARE(prompts->shown.last(), QString("Please click 'Yes' to confirm deleting some extra share entries?"));
        QCOMPARE(s.moreEquityEntryCount(), 2);
        QCOMPARE(s.fld_ws_moreentry_num.value(), 2.0);
        QCOMPARE(shown, 1);
        QCOMPARE(calcs.count(), 1);

        // Yes drops the last row before the table opens: 600 / 2 = 300.
        prompts->answers.push_back(PromptService::Yes);
        s.fld_ws_moreentry_num = 1;
        Sch3ExtraShareCommands::viewExtraShares(page, s);
        QCOMPARE(shown, 2);
        QCOMPARE(s.moreEquityEntryCount(), 1);
        s.CalculateBeforeLine193();
        QCOMPARE(s.fld_13200.value(), 300.0);

        // None asked for: the rows go without a table.
        s.fld_ws_moreentry_num = 0;
        Sch3ExtraShareCommands::viewExtraShares(page, s);
        QCOMPARE(shown, 2);
        QCOMPARE(s.moreEquityEntryCount(), 0);
        s.CalculateBeforeLine193();
        QCOMPARE(s.fld_13200.value(), 0.0);
    }

    void tableCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount") << int(TblMdlSch3ExtraShares::kDisposition) << "1234.5" << true << "1234.50";
        QTest::newRow("negative amount") << int(TblMdlSch3ExtraShares::kExpenses) << "-7" << true << "-7.00";
        QTest::newRow("nothing is 0") << int(TblMdlSch3ExtraShares::kCostbase) << " " << true << "0.00";
        QTest::newRow("year as text") << int(TblMdlSch3ExtraShares::kYear) << "2019" << true << "2019";
        QTest::newRow("position") << int(TblMdlSch3ExtraShares::kPosition) << "9" << false << "1";
        QTest::newRow("gain") << int(TblMdlSch3ExtraShares::kGain) << "5" << false << "0.00";
    }
    void tableCells()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        QFETCH(QString, shown);
        TaxData_Sch3 s;
        QVERIFY(s.AllocateMoreEquityEntries(1));
        DlgSch3ExtraShares dlg(&s);
        QCOMPARE(dlg.windowTitle(), QString("More Shares/Mutual Funds"));
        TblMdlSch3ExtraShares* m = dlg.model();
        const QModelIndex cell = m->index(0, column);
        QCOMPARE(bool(m->flags(cell) & Qt::ItemIsEditable), stored);
        QCOMPARE(m->setData(cell, typed), stored);
        QCOMPARE(m->data(cell).toString(), shown);
        QCOMPARE(m->headerData(TblMdlSch3ExtraShares::kGain, Qt::Horizontal).toString(), QString("Net Gain (Loss)"));
        QVERIFY(!m->headerData(0, Qt::Vertical).isValid());
    }

    // As a page's box, a cell refuses an amount beyond the largest one, and
    // as the import, text that is no plain amount, with a word why: the row
    // keeps what it held, the schedule its totals.
    void tableRefusesWhatIsNoAmount_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        const QString beyond = QStringLiteral("is beyond the largest amount, 999,999,999,999.99.");
        QTest::newRow("1e308 shares") << int(TblMdlSch3ExtraShares::kNumShares) << "1e308" << beyond;
        QTest::newRow("a trillion") << int(TblMdlSch3ExtraShares::kDisposition) << "1000000000000" << beyond;
        QTest::newRow("minus infinity") << int(TblMdlSch3ExtraShares::kCostbase) << "-inf" << beyond;
        QTest::newRow("NaN") << int(TblMdlSch3ExtraShares::kDisposition) << "NaN" << "\"NaN\" is not an amount";
        QTest::newRow("decimal comma") << int(TblMdlSch3ExtraShares::kDisposition) << "12,5" << "\"12,5\"";
        QTest::newRow("grouped by a space") << int(TblMdlSch3ExtraShares::kCostbase) << "1 000" << "\"1 000\"";
        QTest::newRow("grouped by a comma") << int(TblMdlSch3ExtraShares::kNumShares) << "1,000" << "\"1,000\"";
        QTest::newRow("letters") << int(TblMdlSch3ExtraShares::kExpenses) << "abc" << "\"abc\"";
    }
    void tableRefusesWhatIsNoAmount()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        TaxData_Sch3 s;
        QVERIFY(s.AllocateMoreEquityEntries(1));
        DlgSch3ExtraShares dlg(&s);
        TblMdlSch3ExtraShares* m = dlg.model();
        const QModelIndex cell = m->index(0, column);
        QVERIFY(m->setData(cell, QStringLiteral("12.5")));
        const QString gain = m->data(m->index(0, TblMdlSch3ExtraShares::kGain)).toString();
        QVERIFY(!m->setData(cell, typed));
        QCOMPARE(m->data(cell).toString(), QString("12.50"));
        QCOMPARE(m->data(m->index(0, TblMdlSch3ExtraShares::kGain)).toString(), gain);
        QTRY_COMPARE(prompts->shown.size(), 1);
        QVERIFY2(prompts->shown.first().contains(said), qPrintable(prompts->shown.first()));
        QVERIFY(prompts->shown.first().endsWith(QLatin1String("The cell keeps 12.50.")));
        QCOMPARE(prompts->kinds.first(), PromptService::Warning);
    }

    // A 3-row file imported after two rows (append) and in place of them (replace).
    void csvImportAppendsOrReplaces_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstImported");
        QTest::newRow("append") << true << 5 << 2;
        QTest::newRow("clear all, then import") << false << 3 << 0;
    }
    void csvImportAppendsOrReplaces()
    {
        QFETCH(bool, append);
        QFETCH(int, rows);
        QFETCH(int, firstImported);
        QTemporaryDir dir;
        TaxData_Sch3 s;
        QVERIFY(s.AllocateMoreEquityEntries(2));
        for (int i = 0; i < 2; ++i) {
            s.moreEquityEntry(i)->fld_name = QStringLiteral("Old %1").arg(i);
            s.moreEquityEntry(i)->fld_year = QStringLiteral("2001");
            s.moreEquityEntry(i)->fld_disposition = 99.0;
        }
        TaxForm_Sch3_TotalGainLoss page("page", &s, nullptr);
        QSignalSpy calcs(&page, &BaseTaxPage::signalCalc);
        DialogRunner::install(sch3ImportRunner(csvFile(dir, kThreeTrades), append, {"1", "2", "3", "4", "5"}));
        Sch3ExtraShareCommands::importShares(page, s);
        QVERIFY(prompts->shown.isEmpty());
        QCOMPARE(s.moreEquityEntryCount(), rows);
        QCOMPARE(s.fld_ws_moreentry_num.value(), double(rows));
        QCOMPARE(calcs.count(), 1);
        if (append)
            QCOMPARE(s.moreEquityEntry(1)->fld_name.str(), QString("Old 1"));
        const Type_MoreEquityEntryStruct& maple = *s.moreEquityEntry(firstImported + 1);
        QCOMPARE(maple.fld_num.value(), 50.0);
        QCOMPARE(maple.fld_name.str(), QString("Maple, Inc."));
        QCOMPARE(maple.fld_disposition.value(), 1250.5);
        QCOMPARE(maple.fld_costbase.value(), 1000.0);
        QCOMPARE(maple.fld_expenses.value(), 9.95);
        QVERIFY(maple.fld_year.str().isEmpty());  // nothing of an old row stays behind
        // Gains: 2,000 - 1,510 = 490; 1,250.50 - 1,009.95 = 240.55; 300 - 500 = -200.
        s.CalculateBeforeLine193();
        const double old = append ? 2 * 99.0 : 0.0;
        QCOMPARE(s.fld_13200.value(), old + 490.0 + 240.55 - 200.0);
    }

    // Columns left at 0 or beyond a row give empty values, as does an empty cell.
    void importColumnsOutsideTheRowGiveNothing()
    {
        QTemporaryDir dir;
        TaxData_Sch3 s;
        TaxForm_Sch3_TotalGainLoss page("page", &s, nullptr);
        DialogRunner::install(sch3ImportRunner(csvFile(dir, "Name,\nACME,100\n"), true, {"0", "1", "2", "9", "x"}));
        Sch3ExtraShareCommands::importShares(page, s);
        QVERIFY(prompts->shown.isEmpty());
        QCOMPARE(s.moreEquityEntryCount(), 2);
        QCOMPARE(s.moreEquityEntry(0)->fld_name.str(), QString("Name"));
        QCOMPARE(s.moreEquityEntry(0)->fld_disposition.value(), 0.0);
        QCOMPARE(s.moreEquityEntry(1)->fld_disposition.value(), 100.0);
        QCOMPARE(s.moreEquityEntry(1)->fld_costbase.value(), 0.0);
        QCOMPARE(s.moreEquityEntry(1)->fld_num.value(), 0.0);
    }

    // A file that cannot be imported is reported and changes nothing.
    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Selected import file doesn't exist!";
        QTest::newRow("not CSV") << QByteArray("%PDF-1.7\n\x00\x00\xff", 12)
                                 << "Selected import file is not a comma-separated values (.csv) file; it was not imported.";
        QTest::newRow("broken quotes") << QByteArray("1,\"ACME,100\n") 
                                       << "Selected import file is not a comma-separated values (.csv) file; it was not imported.";
        QTest::newRow("too large") << QByteArray(int(CsvFile::kMaxBytes) + 1, '1')
                                   << "Selected import file is larger than 10 MB; it was not imported.";
        // "Clear all" with no row would empty the extra rows: refused.
        QTest::newRow("empty") << QByteArray("") << "Selected import file holds no entries; nothing was imported.";
        QTest::newRow("blank lines") << QByteArray("\r\n\n") << "Selected import file holds no entries; nothing was imported.";
        // An amount beyond the largest one would overflow the schedule's sums.
        QTest::newRow("1e308 shares in row 2")
            << QByteArray("100,ACME\n1e308,Beta\n")
            << "Row 2 of the import file holds an amount beyond 999,999,999,999.99; the file was not imported.";
        QTest::newRow("infinite shares in row 3")
            << QByteArray("100,ACME\n50,Gamma\n-inf,Beta\n")
            << "Row 3 of the import file holds an amount beyond 999,999,999,999.99; the file was not imported.";
        // Text where an amount belongs would be taken as 0 without a word.
        QTest::newRow("a heading line")
            << QByteArray("Shares,Name\n100,ACME\n")
            << "Row 1 of the import file holds \"Shares\" where an amount belongs; the file was not imported.";
        QTest::newRow("a word among the amounts")
            << QByteArray("100,ACME\nmany,Beta\n")
            << "Row 2 of the import file holds \"many\" where an amount belongs; the file was not imported.";
        QTest::newRow("a trillion, with separators")
            << QByteArray("\"1,000,000,000,000\",ACME\n")
            << "Row 1 of the import file holds an amount beyond 999,999,999,999.99; the file was not imported.";
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = content.isNull() ? dir.filePath("gone.csv") : csvFile(dir, content);
        TaxData_Sch3 s;
        QVERIFY(s.AllocateMoreEquityEntries(2));
        s.moreEquityEntry(1)->fld_name = QStringLiteral("Kept");
        TaxForm_Sch3_TotalGainLoss page("page", &s, nullptr);
        QSignalSpy calcs(&page, &BaseTaxPage::signalCalc);
        DialogRunner::install(sch3ImportRunner(path, false, {"1", "2"}));
        Sch3ExtraShareCommands::importShares(page, s);
        QCOMPARE(prompts->shown, QStringList{message});
        QCOMPARE(prompts->titles, QStringList{"Error"});
        QCOMPARE(s.moreEquityEntryCount(), 2);
        QCOMPARE(s.moreEquityEntry(1)->fld_name.str(), QString("Kept"));
        QCOMPARE(calcs.count(), 0);
    }

    void cancelledImportChangesNothing()
    {
        TaxData_Sch3 s;
        TaxForm_Sch3_TotalGainLoss page("page", &s, nullptr);
        DialogRunner::install([](QDialog&) { return int(QDialog::Rejected); });
        Sch3ExtraShareCommands::importShares(page, s);
        QCOMPARE(s.moreEquityEntryCount(), 0);
        QVERIFY(prompts->shown.isEmpty());
    }

    void importDialogStartsFromItsDefaults()
    {
        DlgSch3ImportF13200 dlg;
        auto* numShares = child<QLineEdit>(&dlg, "edtNumShares");
        QCOMPARE(dlg.windowTitle(), QString("Import extra shares/trading"));
        QCOMPARE(numShares->text(), QString("0"));
        QCOMPARE(child<QLineEdit>(&dlg, "edtExpense")->text(), QString("0"));
        QVERIFY(child<QRadioButton>(&dlg, "rdoAppend")->isChecked());
        QVERIFY(dlg.m_bAppend);
        numShares->clear();
        QTest::keyClicks(numShares, "123");
        QCOMPARE(numShares->text(), QString("12"));  // two digits at most
        child<QRadioButton>(&dlg, "rdoClearAll")->setChecked(true);
        child<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_strColNumShares, QString("12"));
        QVERIFY(!dlg.m_bAppend);
    }
};

QTEST_MAIN(TestSch3Pages)
#include "tst_sch3pages.moc"
