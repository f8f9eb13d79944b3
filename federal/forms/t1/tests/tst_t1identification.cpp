#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "LibraryEvents.h"
#include "PageChecks.h"
#include "ProvinceTables.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "identification/TaxForm_T1New_tab1.h"
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

namespace {

// The T1's first page for a return of this tax province, bound and filled.
std::unique_ptr<BaseTaxPage> firstPage(TaxData_T1New& t)
{
    std::list<BaseTaxPage*> list;
    t.getUIPages(list, nullptr);
    std::unique_ptr<BaseTaxPage> first(list.front());
    list.pop_front();
    qDeleteAll(list);
    first->syncData();
    return first;
}

// Every input the page binds, over all widget kinds.
int boundInputs(const BaseTaxPage& p)
{
    return p.m_mapFloatEditToField.size() + p.m_mapFloatShowToField.size() + p.m_mapStringEditToField.size()
           + p.m_mapStringShowToField.size() + p.m_mapCheckBoxToField.size() + p.m_mapRadioGroupToField.size()
           + p.m_mapComboBoxToField.size() + p.m_mapDateEditToField.size();
}

template <typename W> W* child(BaseTaxPage& page, const char* name)
{
    return page.findChild<W*>(QString::fromLatin1(name));
}

// Records the events a page sends to its owner.
class EventRecorder : public QObject
{
public:
    QList<int> types;
    bool event(QEvent* e) override
    {
        types << int(e->type());
        return true;
    }
};

}  // namespace

class TestT1Identification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CTaxData_Form*>(); }

    // The province's own sections show, and nothing of another province's;
    // every input is bound to the field of its name.
    void pageOfEachProvince_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("bindings");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("absent");
        const QStringList all{"fld_nCliActInc", "fld_nOrganDonor_0", "fld_iLivingInInuit_0", "fld_iTlicho_0",
                              "fld_iIsYTFirstNation_0"};
        auto without = [&all](const QStringList& own) {
            QStringList rest = all;
            for (const QString& name : own)
                rest.removeAll(name);
            return rest;
        };
        struct Row
        {
            const char* tag;
            int province;
            const char* pageClass;
            int bindings;  // the 61 every page binds and the province's own
            QStringList own;
        };
        const Row rows[] = {
            {"PE: common page", PROV_PE, "TaxForm_T1New_tab1", 61, {}},
            {"QC: common page", PROV_QC, "TaxForm_T1New_tab1", 61, {}},
            {"damaged province: common page", 14, "TaxForm_T1New_tab1", 61, {}},
            {"AB: rural box", PROV_AB, "TaxForm_T1New_AB_tab1", 62, {"fld_nCliActInc"}},
            {"SK: the rural box page", PROV_SK, "TaxForm_T1New_AB_tab1", 62, {"fld_nCliActInc"}},
            {"BC: donor consent", PROV_BC, "TaxForm_T1New_BC_tab1", 62, {"fld_nOrganDonor_0"}},
            {"NL: Inuit lands and rural box", PROV_NL, "TaxForm_T1New_NL_tab1", 63,
             {"fld_iLivingInInuit_0", "fld_nCliActInc"}},
            {"NT: Tlicho and Deline", PROV_NT, "TaxForm_T1New_NT_tab1", 64, {"fld_iTlicho_0"}},
            {"NU: donor consent", PROV_NU, "TaxForm_T1New_NU_tab1", 62, {"fld_nOrganDonor_0"}},
            {"ON: rural box and donor consent", PROV_ON, "TaxForm_T1New_ON_tab1", 63,
             {"fld_nCliActInc", "fld_nOrganDonor_0"}},
            {"YT: Self-Governing First Nation", PROV_YT, "TaxForm_T1New_YT_tab1", 65, {"fld_iIsYTFirstNation_0"}},
        };
        for (const Row& r : rows)
            QTest::newRow(r.tag) << r.province << QString::fromLatin1(r.pageClass) << r.bindings << r.own
                                 << without(r.own);
    }
    void pageOfEachProvince()
    {
        QFETCH(int, province);
        QFETCH(QString, pageClass);
        QFETCH(int, bindings);
        QFETCH(QStringList, own);
        QFETCH(QStringList, absent);
        TaxData_T1New t;
        t.fld_iTaxProv = province;
        auto page = firstPage(t);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), pageClass);
        QCOMPARE(page->getTitle(), QStringLiteral("Identification"));
        QCOMPARE(PageChecks::unbound(*page, t), QStringList());
        QCOMPARE(PageChecks::unboundTexts(*page, t), QStringList());
        QCOMPARE(boundInputs(*page), bindings);
        for (const QString& name : own)
            QVERIFY2(page->findChild<QWidget*>(name), qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(!page->findChild<QWidget*>(name), qPrintable(name));
    }

    void answerClickStoresItsButtonNumber()
    {
        TaxData_T1New t;
        t.fld_iTaxProv = PROV_ON;
        auto page = firstPage(t);
        QCOMPARE(t.fld_nOrganDonor.value(), -1);
        QVERIFY(!child<QRadioButton>(*page, "fld_nOrganDonor_0")->isChecked());
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        child<QRadioButton>(*page, "fld_nMaritalStatus_3")->click();
        QCOMPARE(t.fld_nMaritalStatus.value(), 3);
        child<QRadioButton>(*page, "fld_nOrganDonor_2")->click();
        QCOMPARE(t.fld_nOrganDonor.value(), 2);
        QCOMPARE(calc.size(), 2);
    }

    // The province's explanations replace the form's placeholders, and a
    // change of language does not bring the placeholders back.
    void provinceTextsOutliveRetranslation()
    {
        TaxData_T1New t;
        t.fld_iTaxProv = PROV_ON;
        auto page = firstPage(t);
        auto* rural = child<QLabel>(*page, "CAI_Desc");
        auto* donor = child<QLabel>(*page, "OrganDon_Desc");
        auto* link = child<QLabel>(*page, "Label_CountryCode3");
        const QString ruralText = rural->text();
        const QString donorText = donor->text();
        QVERIFY(ruralText.startsWith(QLatin1String("Tick this box if you reside outside of the census metropolitan "
                                                   "areas (CMA) in Ontario")));
        QVERIFY(donorText.startsWith(QLatin1String("I authorize the CRA to provide my name and email address to "
                                                   "Ontario Health")));
        QVERIFY(link->text().contains(QLatin1String("href=\"https://www.canada.ca/")));
        QVERIFY(link->text().contains(QLatin1String("3-Letter Country Code")));

        QEvent retranslate(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &retranslate);
        QCOMPARE(rural->text(), ruralText);
        QCOMPARE(donor->text(), donorText);
        QVERIFY(link->text().contains(QLatin1String("href=\"https://")));
    }

    // The spouse amounts are open while spouse amounts can be claimed; what a
    // person who can claim them typed stays when the page is written back.
    void spouseAmounts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("separatedUnder90Days");
        QTest::addColumn<bool>("statusChanged");
        QTest::addColumn<bool>("open");
        QTest::newRow("married") << 0 << false << false << true;
        QTest::newRow("common law") << 1 << false << false << true;
        QTest::newRow("separated less than 90 days") << 4 << true << false << true;
        QTest::newRow("widowed in the year") << 2 << false << true << true;
        QTest::newRow("separated") << 4 << false << false << false;
        QTest::newRow("divorced") << 3 << false << false << false;
        QTest::newRow("single") << 5 << false << false << false;
        QTest::newRow("no answer") << -1 << false << false << false;
    }
    void spouseAmounts()
    {
        QFETCH(int, status);
        QFETCH(bool, separatedUnder90Days);
        QFETCH(bool, statusChanged);
        QFETCH(bool, open);
        TaxData_T1New t;
        t.fld_iTaxProv = PROV_NU;
        t.fld_nMaritalStatus = status;
        t.fld_m_bSepLess90Days = separatedUnder90Days ? 1 : 0;
        t.fld_m_bMarritalChange = statusChanged ? 1 : 0;
        t.fld_SpouseUUCB = 250.0;
        t.fld_spouse_RDSP_income = 120.0;
        t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 18000.0;
        auto page = firstPage(t);
        for (const char* box : {"fld_SpouseF236", "fld_SpouseUUCB", "fld_SpouseUCCBRepayment", "fld_spouse_RDSP_income",
                                "fld_spouse_RDSP_repayment"})
            QCOMPARE(child<QWidget>(*page, box)->isEnabled(), open);
        page->PutDataToDoc();
        QCOMPARE(t.fld_SpouseUUCB.value(), open ? 250.0 : 0.0);
        QCOMPARE(t.fld_spouse_RDSP_income.value(), open ? 120.0 : 0.0);
        QCOMPARE(t.m_wsSpouseInc.fld_SpouseIncomeLine236.value(), open ? 18000.0 : 0.0);
    }

    void coupledReturnLocksWhatTheSpouseReturnDecides()
    {
        TaxData_T1New t;
        t.fld_iTaxProv = PROV_YT;
        t.setCoupledReturn(true);
        auto page = firstPage(t);
        for (const char* locked : {"fld_nMaritalStatus_3", "fld_nMaritalStatus_4", "fld_nMaritalStatus_5",
                                   "fld_bSpouseSelfEmp", "fld_SpouseDOEntry"})
            QVERIFY2(!child<QWidget>(*page, locked)->isEnabled(), locked);
        for (const char* open : {"fld_nMaritalStatus_0", "fld_nMaritalStatus_1", "fld_nMaritalStatus_2"})
            QVERIFY2(child<QWidget>(*page, open)->isEnabled(), open);
    }

    void copyAddressAsksTheReturnView()
    {
        TaxData_T1New t;
        auto page = firstPage(t);
        EventRecorder owner;
        page->setEventTarget(&owner);
        child<QAbstractButton>(*page, "btnCOPY_ADDR_TO_SPOUSE_RETURN")->click();
        QCOMPARE(owner.types, QList<int>{T1SyncSpouseAddrEvent::kType});
    }

    // Only the user's tick brings the reminder; showing a return never does.
    void foreignAddressReminder()
    {
        ScriptedPrompts prompts;
        TaxData_T1New t;
        t.fld_bUseForeignAddr = 1;
        auto page = firstPage(t);
        auto* box = child<QAbstractButton>(*page, "fld_bUseForeignAddr");
        QVERIFY(box->isChecked());
        box->click();
        QVERIFY(prompts.titles.isEmpty());
        QCOMPARE(t.fld_bUseForeignAddr.value(), 0);
        box->click();
        QCOMPARE(t.fld_bUseForeignAddr.value(), 1);
        QCOMPARE(prompts.titles, QStringList{QStringLiteral("Use Foregin Address")});
    }

    void accessCodeEchoesAsAPassword()
    {
        TaxData_T1New t;
        t.fld_nac = "AB12CD34";
        auto page = firstPage(t);
        auto* code = child<QLineEdit>(*page, "fld_nac");
        QCOMPARE(code->text(), QStringLiteral("AB12CD34"));
        QVERIFY(code->echoMode() == QLineEdit::Password);
        QVERIFY(!code->displayText().contains(QLatin1String("AB12")));
        QCOMPARE(code->maxLength(), 10);
    }

    // Printing gets the T1's fields but never the access code.
    void accessCodeIsNotPrinted()
    {
        TaxData_T1New t;
        t.fld_FirstName = "Alice";
        t.fld_nac = "QX7K2M9P";
        QString xml;
        t.SerializeXml(xml);
        QVERIFY(xml.contains(QLatin1String("Alice")));
        QVERIFY(!xml.contains(QLatin1String("QX7K2M9P")));
    }

    // The tax province shows only: a move of its list, which only the
    // change-of-province command may make, writes nothing.
    void taxProvinceListWritesNothing()
    {
        TaxData_T1New t;
        t.fld_iTaxProv = PROV_ON;
        auto page = firstPage(t);
        auto* list = child<QComboBox>(*page, "fld_iTaxProv");
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->currentIndex(), int(PROV_ON));
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        list->setCurrentIndex(PROV_AB);
        page->PutDataToDoc();
        QCOMPARE(t.fld_iTaxProv.value(), int(PROV_ON));
        QVERIFY(calc.isEmpty());
        // The mailing province, which the page leaves open, still writes.
        child<QComboBox>(*page, "fld_iProvResidence")->setCurrentIndex(PROV_AB);
        QCOMPARE(t.fld_iProvResidence.value(), int(PROV_AB));
        QCOMPARE(calc.size(), 1);
    }

    void yukonFirstNationList()
    {
        TaxData_T1New t;
        t.fld_iTaxProv = PROV_YT;
        std::list<BaseTaxPage*> list;
        t.getUIPages(list, nullptr);
        std::unique_ptr<BaseTaxPage> page(list.front());
        list.pop_front();
        qDeleteAll(list);
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        page->syncData();
        QVERIFY(calc.isEmpty());
        QCOMPARE(t.fld_iFirstNation.value(), -1);

        auto* nations = child<QComboBox>(*page, "fld_iFirstNation");
        QCOMPARE(nations->count(), g_FirstNationTotal);
        for (int i = 0; i < nations->count(); ++i)
            QCOMPARE(nations->itemData(i).toInt(), i);
        QCOMPARE(nations->itemText(3), QString::fromUtf8(g_FirstNationInfo[3].name));
        nations->setCurrentIndex(3);
        QCOMPARE(t.fld_iFirstNation.value(), 3);
        QCOMPARE(calc.size(), 1);
        QVERIFY(child<QLineEdit>(*page, "fld_FirstNationID")->isReadOnly());
    }

    void refileNotice()
    {
        TaxData_T1New t;
        auto page = firstPage(t);
        auto* notice = child<QLabel>(*page, "REFILE_DESCRIPTION");
        QVERIFY(!notice->isVisibleTo(page.get()));
        t.fld_ReFile = 1;
        page->GetDataFromDoc();
        QVERIFY(notice->isVisibleTo(page.get()));
        QCOMPARE(notice->styleSheet(), QStringLiteral("QLabel{color:red;}"));
    }
};

QTEST_MAIN(TestT1Identification)
#include "tst_t1identification.moc"
