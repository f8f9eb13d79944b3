#include "FamilyTaxData.h"
#include "MyDataStream.h"
#include "PriorYearImport.h"
#include "ReturnFileTexts.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList g_log;  // "type:copy" for each form told to move to the new year

// Last year's form: says whether it wants to be imported and logs how it was moved.
class CarriedForm : public CTaxData_Form
{
public:
    CarriedForm(int type, bool importable) : CTaxData_Form(ENUMTYPE_FORM(type)), m_importable(importable) {}
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override { return m_importable; }
    void ChangeToNewYearData(bool copy) override { g_log << QStringLiteral("%1:%2").arg(type()).arg(copy); }

private:
    bool m_importable;
};

class CarriedSlip : public CTaxData_Form
{
public:
    CarriedSlip() : CTaxData_Form(SLIP_T5) {}
    void ChangeToNewYearData(bool copy) override { g_log << QStringLiteral("slip:%1").arg(copy); }
};

struct LastYear
{
    CFamilyTaxData family;
    int id = 300;
    IndividualTaxData& me() { return *family.primary(); }
    void form(int type, bool importable = true)
    {
        me().forms.push_back(new STRUCT_FORMDATA_ITEM_2004(type, id++, 0, new CarriedForm(type, importable)));
    }
    LastYear()
    {
        me().forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, id++, 0, new TaxData_T1New));
        me().province = PROV_NONE;  // no plug-in: forms stay federal
        form(205);          // carries forward
        form(206, false);   // declines the import
        form(34);           // never carried
        form(125);          // a statement form
        form(148);          // RC381: a new, empty Schedule 8 takes its place
        me().slips.push_back(new STRUCT_SLIPDATA_ITEM_2004{SLIP_T5, id++, 0, new CarriedSlip});
        me().NewNoteData(0);
    }
    QList<int> types()
    {
        QList<int> out;
        for (auto* item : me().forms)
            out << item->type;
        return out;
    }
};

} // namespace

class TestImport : public QObject
{
    Q_OBJECT
private slots:
    void init() { g_log.clear(); }

    void options_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // keep notes, self-employment, keep forms, copy all, couple
        QTest::addColumn<QList<int>>("forms");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("slips");
        QTest::addColumn<int>("notes");
        QTest::newRow("all off") << QByteArray("\0\0\0\0\0", 5) << QList<int>{FORM_T1, 205, 125, FORM_T1KS, FORM_T1KS_LASTYEAR, FORM_SCH8}
                                 << QStringList{"205:0", "125:0"} << 0 << 0;
        QTest::newRow("keep notes, self-employment copied")
            << QByteArray("\1\1\0\0\0", 5) << QList<int>{FORM_T1, 205, 125, FORM_T1KS, FORM_T1KS_LASTYEAR, FORM_SCH8} << QStringList{"205:0", "125:1"} << 0
            << 1;
        QTest::newRow("keep forms and slips, copy all")
            << QByteArray("\0\0\1\1\0", 5) << QList<int>{FORM_T1, 205, 206, 125, FORM_T1KS, FORM_T1KS_LASTYEAR, FORM_SCH8}
            << QStringList{"205:1", "206:1", "125:1", "slip:1"} << 1 << 0;
        QTest::newRow("keep forms, copy nothing")
            << QByteArray("\1\0\1\0\0", 5) << QList<int>{FORM_T1, 205, 206, 125, FORM_T1KS, FORM_T1KS_LASTYEAR, FORM_SCH8}
            << QStringList{"205:0", "206:0", "125:0", "slip:0"} << 1 << 1;
    }
    void options()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, forms);
        QFETCH(QStringList, log);
        QFETCH(int, slips);
        QFETCH(int, notes);
        LastYear last;
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        options.keepNotes = bytes[0];
        options.includeSelfEmployment = bytes[1];
        options.keepFormsWithoutCarryForward = bytes[2];
        options.copyAllOldData = bytes[3];
        options.makeCoupled = bytes[4];
        last.family.Build2003DataTo2004(&options);
        QCOMPARE(last.types(), forms);
        QCOMPARE(g_log, log);
        QCOMPARE(int(last.me().slips.size()), slips);
        QCOMPARE(int(last.me().notes.size()), notes);
        QVERIFY(!last.family.IsCoupledReturn());
    }

    void unusedMovingExpenses_data()
    {
        QTest::addColumn<double>("unused");
        QTest::addColumn<double>("line21900");
        // Every unused amount is carried, however large: there is no 20,000 bound.
        QTest::newRow("carried") << 19999.99 << 19999.99;
        QTest::newRow("20,000") << 20000.0 << 20000.0;
        QTest::newRow("above 20,000") << 35000.0 << 35000.0;
        QTest::newRow("nothing") << 0.005 << 0.0;
    }
    void unusedMovingExpenses()
    {
        QFETCH(double, unused);
        QFETCH(double, line21900);
        LastYear last;
        last.me().t1mUnusedAmount = unused;
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        last.family.Build2003DataTo2004(&options);
        QCOMPARE(last.me().t1()->fld_219A.value(), line21900);
    }

    void personWithoutT1IsLeftAsRead()
    {
        CFamilyTaxData family;
        IndividualTaxData& me = *family.primary();
        me.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(34, 100, 0, new CarriedForm(34, false)));
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        options.keepNotes = 0;
        family.Build2003DataTo2004(&options);
        QCOMPARE(int(me.forms.size()), 1);
        QVERIFY(g_log.isEmpty());
    }

    void singleReturnBecomesACouple()
    {
        CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(PROV_TEST_PLUGIN_DIR));
        CFamilyTaxData family;
        IndividualTaxData& me = *family.primary();
        me.NewData(PROV_ON, "Rene", "Cote", "046454286", QDate(1970, 2, 3), MARITAL_SINGLE, "Lise", "Roy",
                   "130692544", QDate(1972, 4, 5), false);
        QVERIFY(me.t1());
        // Last year's T1 kept the partner's identification.
        me.t1()->fld_FirstNameOfSpouse = "Lise";
        me.t1()->fld_LastNameOfSpouse = "Roy";
        me.t1()->fld_SinNumOfSpouse = "130692544";
        me.t1()->fld_DOBSpouse = QDate(1972, 4, 5);
        QVERIFY(!family.IsCoupledReturn());
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        options.makeCoupled = 1;
        family.Build2003DataTo2004(&options);
        QVERIFY(family.IsCoupledReturn());
        QCOMPARE(me.GetMaritalStatus(), int(MARITAL_MARRIED));
        IndividualTaxData& spouse = *family.spouse();
        QCOMPARE(QString(spouse.GetFirstName()), QStringLiteral("Lise"));
        QCOMPARE(QString(spouse.GetSIN()), QStringLiteral("130692544"));
        QCOMPARE(spouse.GetDOB(), QDate(1972, 4, 5));
        QCOMPARE(QString(spouse.GetSpouseFirstName()), QStringLiteral("Rene"));
        QCOMPARE(spouse.province, int(PROV_ON));
    }

    void priorYearFileIsReadLikeAReturnFile()
    {
        CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(PROV_TEST_PLUGIN_DIR));
        QByteArray bytes;
        {
            CFamilyTaxData family;
            family.primary()->NewData(PROV_ON, "Rene", "Cote", "046454286", QDate(1970, 2, 3), MARITAL_SINGLE,
                                      "", "", "", QDate(), false);
            MyDataStream ar(&bytes);
            QCOMPARE(family.serialize(1, ar), 0);
        }
        // Last year's tax year in the first record.
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = char((quint32(2023) >> (24 - 8 * i)) & 0xff);
        QTemporaryDir dir;
        const QString good = dir.filePath("last.r23"), cut = dir.filePath("cut.r23"), junk = dir.filePath("junk.r23");
        auto write = [](const QString& path, const QByteArray& data) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        };
        write(good, bytes);
        write(cut, bytes.left(bytes.size() / 2));
        write(junk, QByteArray(64, '\xff'));

        ScriptedPrompts prompts;
        int result = -99;
        std::unique_ptr<CFamilyTaxData> family(PriorYearImport::readFile(good, result));
        QCOMPARE(result, 0);
        QVERIFY(family);
        QCOMPARE(family->primary()->dataYear, 2023);
        QVERIFY(prompts.shown.isEmpty());

        for (const QString& path : {cut, junk}) {
            prompts.shown.clear();
            result = 0;
            QVERIFY(!PriorYearImport::readFile(path, result));
            QVERIFY2(result != 0, qPrintable(path));
            QCOMPARE(prompts.shown.size(), 1);
        }
        result = 0;
        QVERIFY(!PriorYearImport::readFile(dir.filePath("missing.r23"), result));
        QCOMPARE(result, int(RESULT_CANNOT_OPEN));
    }
};

QTEST_MAIN(TestImport)
#include "tst_import.moc"
