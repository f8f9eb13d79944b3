#include "MainWindowCase.h"
#include "DataShareAmtDlg.h"
#include "DialogRunner.h"
#include "DlgOptimizeReturn.h"
#include "DlgTaxPlanning.h"
#include "DocTypes.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ShareAmtDlg_tab1.h"
#include "WizardBase.h"
#include "FolderView.h"
#include "credits/TaxData_Sch9.h"
#include "d1/TaxData_WS_D1.h"
#include "sch7/TaxData_Sch7.h"
#include "slips/CSlipData_T4AOAS.h"
#include "slips/TaxData_Slip_T4A.h"
#include "t1032/TaxData_T1032_New.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include "DoubleLineEdit.h"
#include <QStackedWidget>

// The Planning/Optimize menu, with the real Ontario plug-in: tax planning on a
// working copy, and the Optimize command of a couple's return (the shareable
// amounts page, then the optimiser dialog over a working copy).
class TestPlanningOptimize : public QObject, private AppTest::MainWindowCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A married couple of one last name, both in one province.
    static NewReturnAnswers coupleAnswers(const char* first, const char* spouseFirst, const char* last,
                                          ENUMTYPE_PROVINCE province, int birthYear)
    {
        NewReturnAnswers a = AppTest::answersFor(QLatin1String(first), QLatin1String(last));
        a.birthDate = QDate(birthYear, 3, 1);
        a.province = province;
        a.maritalStatus = MARITAL_MARRIED;
        a.coupleReturn = true;
        a.spouseFirstName = CString(QLatin1String(spouseFirst));
        a.spouseLastName = CString(QLatin1String(last));
        a.spouseBirthDate = QDate(birthYear, 5, 1);
        a.spouseProvince = province;
        return a;
    }

    // An Ontario couple, both 66. The pensioner has 40,000 of other pension
    // (line 11500, so 20,000 may be split) and 80,000 of other employment
    // income; the spouse 30,000 of other employment income. Each has a T1032.
    QString pensionCouple(const QString& name, bool withElections = true, int pensionerSide = 0)
    {
        CFamilyTaxData couple;
        couple.NewData(coupleAnswers("Pat", "Sam", "Penn", PROV_ON, 1958));
        couple.primary()->t1()->m_ws11500.fld_ws_otherpension = 40000.0;
        couple.primary()->t1()->m_ws10400.fld_ws_104_other = 80000.0;
        couple.spouse()->t1()->m_ws10400.fld_ws_104_other = 30000.0;
        if (withElections) {
            IndividualTaxData* sides[] = {couple.primary(), couple.spouse()};
            for (int i = 0; i < 2; ++i) {
                auto* f = dynamic_cast<TaxData_T1032_New*>(sides[i]->GetFormData(FORM_T1032, 0, true));
                // Side 2: neither has answered who transfers the pension.
                f->fld_IsPensioner = pensionerSide > 1   ? TaxData_T1032_New::kNoSide
                                     : i == pensionerSide ? TaxData_T1032_New::kPensioner
                                                          : TaxData_T1032_New::kTransferee;
                f->fld_E_overwrite = 1;
                f->fld_ElectedSplitAmt = 0.0;
            }
        }
        const QString path = m_dir.filePath(name);
        const bool ok = couple.saveToFile(path);
        couple.FreeData();
        return ok ? path : QString();
    }
    static TaxData_T1032_New* election(IndividualTaxData* p)
    {
        return dynamic_cast<TaxData_T1032_New*>(p->GetFormData(FORM_T1032, 0, false));
    }
    // A British Columbia couple, both 44, of other employment income: Bea
    // 100,000 with 4,000 of her own bank interest (worksheet D1, so taxable
    // income 104,000), Cal 48,000.
    QString interestCouple(const QString& name)
    {
        CFamilyTaxData couple;
        couple.NewData(coupleAnswers("Bea", "Cal", "Bond", PROV_BC, 1980));
        couple.primary()->t1()->m_ws10400.fld_ws_104_other = 100000.0;
        auto* d1 = dynamic_cast<TaxData_WS_D1*>(couple.primary()->GetFormData(FORM_WS_D1, 0, true));
        d1->m_wsOtherInterest.fld_ws_9909_2 = 4000.0;
        couple.spouse()->t1()->m_ws10400.fld_ws_104_other = 48000.0;
        const QString path = m_dir.filePath(name);
        const bool ok = couple.saveToFile(path);
        couple.FreeData();
        return ok ? path : QString();
    }
    // An Ontario couple, both 70, each with 8,900 of old age security (T4A(OAS)
    // box 18) and a pension (T4A box 16), and donations of their own
    // (Schedule 9 line 1). With `split` of the pension elected (T1032 on both,
    // the first spouse the pensioner) or, below 0, no T1032.
    QString pensioners(const QString& name, const char* first, const char* second, double pension1,
                       double pension2, double donations1, double split)
    {
        CFamilyTaxData couple;
        couple.NewData(coupleAnswers(first, second, "Moss", PROV_ON, 1954));
        IndividualTaxData* sides[] = {couple.primary(), couple.spouse()};
        const double pensions[] = {pension1, pension2};
        for (int i = 0; i < 2; ++i) {
            if (auto* oas = dynamic_cast<CSlipData_T4AOAS*>(sides[i]->NewSlipData(SLIP_T4AOAS, 0, 0)->data))
                oas->box_18 = 8900.0;
            if (IsPositiveAmount(pensions[i]))
                if (auto* t4a = dynamic_cast<TaxData_Slip_T4A*>(sides[i]->NewSlipData(SLIP_T4A, 0, 0)->data))
                    t4a->box_16 = pensions[i];
            if (split >= 0.0) {
                auto* f = dynamic_cast<TaxData_T1032_New*>(sides[i]->GetFormData(FORM_T1032, 0, true));
                f->fld_IsPensioner = i == 0 ? TaxData_T1032_New::kPensioner : TaxData_T1032_New::kTransferee;
                f->fld_E_overwrite = 1;
                f->fld_ElectedSplitAmt = split;
            }
        }
        auto* sch9 = dynamic_cast<TaxData_Sch9*>(couple.primary()->GetFormData(FORM_SCH9, 0, true));
        sch9->fld_ws_1.fld_1_fromother = donations1;
        const QString path = m_dir.filePath(name);
        const bool ok = couple.saveToFile(path);
        couple.FreeData();
        return ok ? path : QString();
    }
    // The shareable amounts page accepted with the taxpayer's own donations shareable.
    void shareTaxpayersDonations(double amount)
    {
        WizardBase::setTestRunner([amount](WizardBase& wizard) {
            auto* box = wizard.findChild<DoubleLineEdit*>(QStringLiteral("fld_Donation_1"));
            box->selectAll();
            QTest::keyClicks(box, QString::number(amount, 'f', 2));
            return wizard.findChild<ShareAmtDlg_tab1*>()->validatePage() ? int(QDialog::Accepted)
                                                                          : int(QDialog::Rejected);
        });
    }
    // The shareable amounts page accepted as the user leaves it.
    void acceptShareablePage(DataShareAmtDlg** seen = nullptr)
    {
        WizardBase::setTestRunner([seen](WizardBase& wizard) {
            auto* page = wizard.findChild<ShareAmtDlg_tab1*>();
            if (seen)
                *seen = page->recordAs<DataShareAmtDlg>();
            return wizard.validateCurrentPage() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    // A single Ontario filer with 50,000 of other employment income, an RRSP
    // deduction limit of 5,000 and 2,000 already contributed; 500 of other income.
    QString planner(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        const bool ok = AppTest::writeReturn(path, QStringLiteral("Lou"), QStringLiteral("Plan"), [](CFamilyTaxData& f) {
            TaxData_T1New* t1 = f.primary()->t1();
            t1->m_ws10400.fld_ws_104_other = 50000.0;
            t1->m_ws13000.fld_ws_other_130 = 500.0;
            auto* sch7 = dynamic_cast<TaxData_Sch7*>(f.primary()->GetFormData(DocForm::Sch7, 0, true));
            sch7->fld_10 = 5000.0;
            sch7->fld_ws_2 = 2000.0;
        });
        return ok ? path : QString();
    }

    static QString text(QDialog& d, const char* name)
    {
        if (auto* l = d.findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        return d.findChild<QLineEdit*>(QLatin1String(name))->text();
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Every dollar split leaves the pensioner's 20.5% federal and 9.15% Ontario
    // bands (taxable income 100,000 to 120,000) for the spouse's 15% and 5.05%
    // ones (30,000 to 50,000); the spouse's age-amount reduction (15% of
    // income above 44,325, 0.15 x 15% = 2.25%) and Ontario's do not close the
    // gap, so the whole 20,000 that may be split is best, and that is what
    // the dialog shows and what the return then holds.
    void optimiserShowsAndAppliesTheSameSplit()
    {
        QVERIFY(m_window->openReturnFile(pensionCouple(QStringLiteral("penn.r24"))));
        CFamilyTaxData* family = front()->family();
        QCOMPARE(election(family->primary())->fld_MaxSplitPension.value(), 20000.0);
        const int formsBefore = int(family->primary()->forms.size() + family->spouse()->forms.size());
        acceptShareablePage();
        QString title, edit, bestFamily;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgOptimizeReturn&>(d);
            dlg.updateResult();
            title = text(d, "lblBestResultTitle");
            edit = text(d, "edtPension");
            bestFamily = text(d, "lblFamilyBest");
            // Trying another split does not change what is set.
            d.findChild<QSlider*>(QStringLiteral("sldPensionSplit"))->setValue(5000);
            d.findChild<QPushButton*>(QStringLiteral("btnOptimize"))->click();
            return d.result();
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QCOMPARE(title, QStringLiteral("Best Result: pension split = [20000.00]"));
        QCOMPARE(edit, QStringLiteral("20000.00"));
        QCOMPARE(election(family->primary())->fld_ElectedSplitAmt.value(), 20000.0);
        QCOMPARE(election(family->spouse())->fld_ElectedSplitAmt.value(), 20000.0);
        // The best result shown is the return as it now is.
        QCOMPARE(bestFamily, QString(family->GetFamilyReturnStatusString()));
        // Nothing was added to the return (no Schedule 9 for reading line 1).
        QCOMPARE(int(family->primary()->forms.size() + family->spouse()->forms.size()), formsBefore);
    }

    // Bea's 4,000 of interest is taxed at 20.5% federal (55,867 to 111,733)
    // and 10.5% BC (95,875 to 110,076); Cal's next 4,000 at 15% and 7.70%
    // (47,937 to 95,875), so the optimiser gives Cal all of it, and each of
    // the four lines moves by exactly 4,000 times its rate (2024 rates):
    //   Bea federal 48,133 x 20.5% = 9,867.27 becomes 44,133 x 20.5% = 9,047.27 (-820.00);
    //   Bea BC 8,125 x 10.5% = 853.13 becomes 4,125 x 10.5% = 433.13 (-420.00);
    //   Cal federal 48,000 x 15% = 7,200.00 becomes 52,000 x 15% = 7,800.00 (+600.00);
    //   Cal BC 63 x 7.70% = 4.85 becomes 4,063 x 7.70% = 312.85 (+308.00);
    // both above BC's tax reduction (none from 39,703): the family's refund
    // rises by 820.00 + 420.00 - 600.00 - 308.00 = 332.00. "Current Result"
    // is the return, "Best Result" the advice; No Change leaves the return alone.
    void interestMovesToTheLowerIncome()
    {
        QVERIFY(m_window->openReturnFile(interestCouple(QStringLiteral("bond.r24"))));
        CFamilyTaxData* family = front()->family();
        QCOMPARE(family->primary()->t1()->fld_260.value(), 104000.0);
        const double before = family->familyBalance();
        const QString returnLine = family->GetFamilyReturnStatusString();
        WizardBase::setTestRunner([](WizardBase& wizard) {
            auto* box = wizard.findChild<DoubleLineEdit*>(QStringLiteral("fld_BankInterest_1"));
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("4000"));
            // Finishing keeps what the page shows.
            return wizard.findChild<ShareAmtDlg_tab1*>()->validatePage() ? int(QDialog::Accepted)
                                                                          : int(QDialog::Rejected);
        });
        double best = 0.0;
        QString current, shownBest, interest[2];
        QList<double> lines;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgOptimizeReturn&>(d);
            dlg.updateResult();
            best = dlg.workingCopy()->familyBalance();
            current = text(d, "lblFamilyResult");
            shownBest = text(d, "lblFamilyBest");
            interest[0] = text(d, "edtInterest1");
            interest[1] = text(d, "edtInterest2");
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QCOMPARE(interest[0], QStringLiteral("0.00"));
        QCOMPARE(interest[1], QStringLiteral("4000.00"));
        QCOMPARE(qRound64((before - best) * 100), qint64(33200));
        QCOMPARE(current, returnLine);
        QVERIFY(shownBest != returnLine);
        QCOMPARE(family->GetFamilyReturnStatusString(), returnLine);
        QCOMPARE(family->primary()->t1()->fld_121.value(), 4000.0);
    }

    // Walter (pension 60,000, his own 2,500 of donations) and Mary (pension
    // 4,000), both 70 with 8,900 of OAS, split Walter's pension as the
    // optimiser finds best. With a pension of 45,000 Mary's taxable income
    // ends the higher; given to her, the donations would cost Walter the
    // Ontario tax reduction he keeps only with them. Either way the advice
    // leaves them with Walter, the best result is the return as it is, never
    // worse, and Re-Calculate shows it again after another split was tried.
    void bestResultIsNeverWorseThanTheReturn_data()
    {
        QTest::addColumn<double>("pension");
        QTest::addColumn<double>("split");
        QTest::newRow("pension 60,000") << 60000.0 << 23100.0;
        QTest::newRow("pension 45,000, Mary ends the higher") << 45000.0 << 22500.0;
    }
    void bestResultIsNeverWorseThanTheReturn()
    {
        QFETCH(double, pension);
        QFETCH(double, split);
        QVERIFY(m_window->openReturnFile(
            pensioners(QStringLiteral("moss.r24"), "Walter", "Mary", pension, 4000.0, 2500.0, split)));
        CFamilyTaxData* family = front()->family();
        const double before = family->familyBalance();
        const QString returnLine = family->GetFamilyReturnStatusString();
        shareTaxpayersDonations(2500.0);
        double best = 0.0, afterReCalc = 0.0;
        QString shownBest, trialAfterReCalc, donation[2];
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgOptimizeReturn&>(d);
            dlg.updateResult();
            best = dlg.workingCopy()->familyBalance();
            shownBest = text(d, "lblFamilyBest");
            donation[0] = text(d, "edtDonation1");
            donation[1] = text(d, "edtDonation2");
            // Another split tried, then Re-Calculate: back to the best result.
            d.findChild<QSlider*>(QStringLiteral("sldDonation"))->setValue(0);
            dlg.on_btnReCalc();
            afterReCalc = dlg.workingCopy()->familyBalance();
            trialAfterReCalc = text(d, "lblFamilyTrial");
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QCOMPARE(donation[0], QStringLiteral("2500.00"));
        QCOMPARE(donation[1], QStringLiteral("0.00"));
        QCOMPARE(best, before);
        QCOMPARE(afterReCalc, best);
        QCOMPARE(trialAfterReCalc, shownBest);
        QCOMPARE(family->GetFamilyReturnStatusString(), returnLine);
    }

    // Ann, 70, has only 8,900 of OAS: her own 2,500 of donations lower no tax
    // of hers. Ben, 70, has 8,900 of OAS and 60,000 of pension; the optimiser
    // runs on a copy without T1032, so only the donations move: all of them
    // go to Ben, whose tax they lower by their credits (2024 rates), worked
    // by hand:
    //   federal: 200 x 15% = 30.00 and 2,300 x 29% = 667.00, 697.00;
    //   Ontario: 200 x 5.05% = 10.10 and 2,300 x 11.16% = 256.68, 266.78;
    // his taxable income of 68,900 leaves federal and Ontario tax after
    // both, his Ontario tax stays above the tax reduction's 572.00 (2 x 286)
    // and below the surtax, and Ann's tax is 0 either way: the family pays
    // 963.78 less.
    void donationsMoveWhereTheyLowerTax()
    {
        QVERIFY(m_window->openReturnFile(pensioners(QStringLiteral("ann.r24"), "Ann", "Ben", 0.0, 60000.0, 2500.0, -1.0)));
        CFamilyTaxData copy(front()->family()->mode);
        copy = *front()->family();
        copy.Calculate(FROM_NONE, nullptr);
        const double before = copy.familyBalance();
        ShareableAmounts shares;
        shares.ownDonation = 2500.0;
        copy.DoCoupledReturnOptimize(shares);
        auto* ann = dynamic_cast<TaxData_Sch9*>(copy.primary()->GetFormData(FORM_SCH9, 0, false));
        auto* ben = dynamic_cast<TaxData_Sch9*>(copy.spouse()->GetFormData(FORM_SCH9, 0, false));
        QVERIFY(ann && ben);
        QCOMPARE(ann->dDonationShare, -2500.0);
        QCOMPARE(ben->dDonationShare, 2500.0);
        QCOMPARE(qRound64((before - copy.familyBalance()) * 100), qint64(96378));
        copy.FreeData();
    }

    // Set T1032 makes both elections; the tree shows them at once, so Add a
    // Tax Form does not offer a T1032 it would then refuse.
    void electionsMadeShowInTheTree()
    {
        QVERIFY(m_window->openReturnFile(pensionCouple(QStringLiteral("tree.r24"), false)));
        acceptShareablePage();
        DialogRunner::install([](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btnOptimize"))->click();
            return d.result();
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        FolderView* tree = front()->folderView();
        QStringList forms;
        for (int i = 0; i < tree->formsItem()->childCount(); ++i)
            forms << tree->formsItem()->child(i)->text(0);
        QVERIFY2(std::any_of(forms.begin(), forms.end(), [](const QString& t) { return t.contains(QLatin1String("T1032")); }),
                 qPrintable(forms.join(QLatin1String(", "))));
    }

    // Without T1032 the pension is still shareable: half of Pat's 40,000 of
    // eligible pension, 20,000, is offered, the whole of it is the best split
    // (as above), and Set T1032 makes both elections with their sides, the
    // split, and the names and S.I.N.s of both returns.
    void pensionSplitOfferedWithoutT1032()
    {
        QVERIFY(m_window->openReturnFile(pensionCouple(QStringLiteral("nopen.r24"), false)));
        CFamilyTaxData* family = front()->family();
        QVERIFY(!election(family->primary()));
        QVERIFY(!election(family->spouse()));
        family->primary()->t1()->fld_SinNum = CString("046454286");
        family->spouse()->t1()->fld_SinNum = CString("046454294");
        double offered = -1.0;
        WizardBase::setTestRunner([&offered](WizardBase& wizard) {
            auto* page = wizard.findChild<ShareAmtDlg_tab1*>();
            offered = page->recordAs<DataShareAmtDlg>()->fld_Pension_1.value();
            return wizard.validateCurrentPage() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        QString title;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgOptimizeReturn&>(d);
            dlg.updateResult();
            title = text(d, "lblBestResultTitle");
            d.findChild<QPushButton*>(QStringLiteral("btnOptimize"))->click();
            return d.result();
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QCOMPARE(offered, 20000.0);
        QCOMPARE(title, QStringLiteral("Best Result: pension split = [20000.00]"));
        TaxData_T1032_New* pat = election(family->primary());
        TaxData_T1032_New* sam = election(family->spouse());
        QVERIFY(pat && sam);
        QVERIFY(pat->isPensioner());
        QVERIFY(sam->isTransferee());
        QCOMPARE(pat->fld_ElectedSplitAmt.value(), 20000.0);
        QCOMPARE(sam->fld_ElectedSplitAmt.value(), 20000.0);
        for (TaxData_T1032_New* f : {pat, sam}) {
            QCOMPARE(QString(f->fld_FirstName.str()), QStringLiteral("Pat"));
            QCOMPARE(QString(f->fld_SIN.str()), QStringLiteral("046454286"));
            QCOMPARE(QString(f->fld_FirstName2.str()), QStringLiteral("Sam"));
            QCOMPARE(QString(f->fld_SIN2.str()), QStringLiteral("046454294"));
        }
    }

    // Closed with No Change: no election is made.
    void noChangeMakesNoElection()
    {
        QVERIFY(m_window->openReturnFile(pensionCouple(QStringLiteral("nochange.r24"), false)));
        CFamilyTaxData* family = front()->family();
        acceptShareablePage();
        DialogRunner::install([](QDialog&) { return int(QDialog::Rejected); });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QVERIFY(!election(family->primary()));
        QVERIFY(!election(family->spouse()));
    }

    // Moving the RRSP slider by 1,000 (2,000 to 3,000) lowers taxable income by
    // exactly 1,000: 50,000 + 500 - 2,000 = 48,500 becomes 47,500. The other
    // income entry is kept (income item 1,000: line 13000 = 1,500). The return
    // itself does not change.
    void planningMovesOnlyTheWorkingCopy()
    {
        QVERIFY(m_window->openReturnFile(planner(QStringLiteral("plan.r24"))));
        CFamilyTaxData* family = front()->family();
        const double before = family->primary()->t1()->fld_260.value();
        QCOMPARE(before, 48500.0);
        double opened = 0.0, moved = 0.0, line245 = 0.0, line130 = 0.0, lowered = 0.0;
        QString beforeLine, afterLine;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgTaxPlanning&>(d);
            TaxData_T1New* t1 = dlg.workingCopy()->primary()->t1();
            opened = t1->fld_260.value();
            auto* rrsp = d.findChild<QSlider*>(QStringLiteral("sldRRSP"));
            rrsp->setValue(rrsp->value() + 1000);
            moved = t1->fld_260.value();
            line245 = dynamic_cast<TaxData_Sch7*>(dlg.workingCopy()->primary()->GetFormData(DocForm::Sch7, 0, false))
                          ->fld_245.value();
            auto* income = d.findChild<QLineEdit*>(QStringLiteral("edtIncomeMax"));
            income->setText(QStringLiteral("1000"));
            emit income->editingFinished();
            d.findChild<QSlider*>(QStringLiteral("sldIncome"))->setValue(1000);
            line130 = t1->fld_130.value();
            // Lowering the limit below the amount brings the amount down with it.
            income->setText(QStringLiteral("-5"));
            emit income->editingFinished();
            lowered = dlg.amount(DlgTaxPlanning::Income);
            beforeLine = d.findChild<QLabel*>(QStringLiteral("lblResult1_2"))->text();
            afterLine = d.findChild<QLabel*>(QStringLiteral("lblResult1_1"))->text();
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionTax_Planning"))->trigger();
        QCOMPARE(opened, 48500.0);
        QCOMPARE(moved, 47500.0);
        QCOMPARE(line245, 3000.0);
        QCOMPARE(line130, 1500.0);
        QCOMPARE(lowered, 0.0);
        QVERIFY(beforeLine.startsWith(QStringLiteral("Lou Plan - [Total Income]=50500.00")));
        QVERIFY(afterLine != beforeLine);
        QCOMPARE(family->primary()->t1()->fld_260.value(), before);
        QVERIFY(!front()->isChanged());
    }

    // A donation moved up and back to 0 leaves the copy with no donation.
    void donationBackToZeroIsWritten()
    {
        QVERIFY(m_window->openReturnFile(planner(QStringLiteral("gift.r24"))));
        double line1 = -1.0;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgTaxPlanning&>(d);
            auto* max = d.findChild<QLineEdit*>(QStringLiteral("edtDonationMax"));
            max->setText(QStringLiteral("800"));
            emit max->editingFinished();
            auto* slider = d.findChild<QSlider*>(QStringLiteral("sldDonation"));
            slider->setValue(800);
            slider->setValue(0);
            auto* sch9 = dynamic_cast<TaxData_Sch9*>(dlg.workingCopy()->primary()->GetFormData(FORM_SCH9, 0, false));
            line1 = sch9 ? sch9->fld_1.value() : -1.0;
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionTax_Planning"))->trigger();
        QCOMPARE(line1, 0.0);
        QVERIFY(!front()->family()->primary()->GetFormData(FORM_SCH9, 0, false));
    }

    void noChangeLeavesTheReturnAlone()
    {
        QVERIFY(m_window->openReturnFile(pensionCouple(QStringLiteral("nochange.r24"))));
        CFamilyTaxData* family = front()->family();
        const int forms = int(family->primary()->forms.size() + family->spouse()->forms.size());
        acceptShareablePage();
        DialogRunner::install([](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
            return d.result();
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QCOMPARE(election(family->primary())->fld_ElectedSplitAmt.value(), 0.0);
        QCOMPARE(election(family->spouse())->fld_ElectedSplitAmt.value(), 0.0);
        QCOMPARE(int(family->primary()->forms.size() + family->spouse()->forms.size()), forms);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("couple");
        QTest::addColumn<int>("pensionerSide");
        QTest::addColumn<QString>("message");
        QTest::newRow("single return")
            << false << 0
            << QStringLiteral("Right now, optimize function is only targeted coupled tax return for "
                              "married/common-law tax returns.");
        QTest::newRow("no pensioner") << true << 2
                                      << QStringLiteral("Please answer who is the pension transferer in form T1032 first.");
    }
    void refusals()
    {
        QFETCH(bool, couple);
        QFETCH(int, pensionerSide);
        QFETCH(QString, message);
        const QString path = couple ? pensionCouple(QStringLiteral("r.r24"), true, pensionerSide)
                                    : m_dir.filePath(QStringLiteral("single.r24"));
        if (!couple)
            QVERIFY(AppTest::writeReturn(path, QStringLiteral("Al"), QStringLiteral("One")));
        QVERIFY(m_window->openReturnFile(path));
        bool asked = false;
        WizardBase::setTestRunner([&](WizardBase&) {
            asked = true;
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionOptimize"))->trigger();
        QVERIFY(!asked);
        QCOMPARE(m_prompts->shown, QStringList{message});
    }

    // Donation shares are capped at what each spouse claims; no entered amount is negative.
    void shareableAmountsAreLimited_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("kept");
        QTest::newRow("donation above its claim") << "fld_Donation_1" << 500.0 << 300.0;
        QTest::newRow("bank interest as typed") << "fld_BankInterest_1" << 500.0 << 500.0;
        QTest::newRow("negative interest") << "fld_BankInterest_3" << -250.0 << 0.0;
        QTest::newRow("negative capital gain") << "fld_CapGain_2" << -1.0 << 0.0;
    }
    void shareableAmountsAreLimited()
    {
        QFETCH(QString, field);
        QFETCH(double, typed);
        QFETCH(double, kept);
        DataShareAmtDlg record;
        record.fld_Donation_1_Claimed = 300.0;
        static_cast<CFloatField*>(record.findField(field))->operator=(typed);
        record.Calculate();
        QCOMPARE(static_cast<CFloatField*>(record.findField(field))->value(), kept);
    }

    // 668.75 of donations: the slider reaches whole dollars, the spouse's box the cents.
    void donationSliderStopsAtWholeDollars()
    {
        QVERIFY(m_window->openReturnFile(pensionCouple(QStringLiteral("don.r24"))));
        CFamilyTaxData copy(front()->family()->mode);
        copy = *front()->family();
        DataShareAmtDlg record;
        record.fld_Donation_3 = 668.75;
        DlgOptimizeReturn dlg(&copy, &record, nullptr);
        dlg.updateResult();
        auto* slider = dlg.findChild<QSlider*>(QStringLiteral("sldDonation"));
        QCOMPARE(slider->maximum(), 668);
        // Half of the unclaimed donations start with the taxpayer: 334.375, held 334.38.
        QCOMPARE(text(dlg, "edtDonation1"), QStringLiteral("334.38"));
        slider->setValue(668);
        QCOMPARE(text(dlg, "edtDonation1"), QStringLiteral("668.00"));
        QCOMPARE(text(dlg, "edtDonation2"), QStringLiteral("0.75"));
        dlg.on_btnReCalc();
        QCOMPARE(text(dlg, "edtDonation1"), QStringLiteral("334.38"));
        copy.FreeData();
    }
};

APP_TEST_MAIN(TestPlanningOptimize)
#include "tst_planning_optimize.moc"
