#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "T2125Scenario.h"
#include "slips/TaxData_Slip_T4A.h"
#include "slips/TaxData_Slip_T5.h"
#include "t1032/TaxData_T1032_New.h"
#include "MultiProvsTaxMgr.h"
#include "MyDataStream.h"
#include "ReturnRoundTrip.h"
#include "TaxData_T1New.h"
#include "notes/TaxData_TaxNote.h"
#include "slips/TaxData_Slip_T4.h"
#include <QDir>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A couple's return as a preparer makes one: T1s from the new-return answers,
// a T4, a note and dependants, some with values only a careless entry gives.
QByteArray madeReturn(bool counterAtZero = false)
{
    CFamilyTaxData family;
    NewReturnAnswers answers;
    answers.firstName = "Zoé";
    answers.lastName = "Tremblay";
    answers.birthDate = QDate(1980, 5, 17);
    answers.province = PROV_ON;
    family.NewData(answers);
    auto* slip = static_cast<TaxData_Slip_T4*>(family.NewSlipData(ENUMTYPE_SLIP(1), 0, 0)->data);
    slip->box_14 = 61234.56;
    slip->box_22 = 9876.54;
    IndividualTaxData* me = family.primary();
    STRUCT_NOTEDATA_ITEM_2004* note = me->NewNoteData(0);
    note->data->box_name = QStringLiteral("Re\u00e7us ") + QChar(0) + QChar(0xD83D);
    note->data->box_amount[0] = 12.5;
    family.dependants.AllocData(12);
    family.dependants.dependant(1)->setFirstName(QStringLiteral("Ada"));
    family.dependants.dependant(1)->birthDate = QDate(2015, 3, 4);
    family.dependants.dependant(1)->relationship = -1;
    family.dependants.dependant(2)->setFirstName(QStringLiteral("Bo"));
    family.dependants.dependant(2)->relationship = 99;
    if (counterAtZero) {
        // As a damaged or foreign file may hold them: the id counter at 0 and
        // a form numbered 0.
        me->nextUniqueId = 0;
        me->forms.back()->id = 0;
    }
    QByteArray bytes;
    {
        MyDataStream ar(&bytes);
        if (family.serialize(1, ar, kCurrentFileVersion) != 0 || !ar.ok())
            bytes.clear();
    }
    family.FreeData();
    return bytes;
}

QByteArray bytesOf(CFamilyTaxData& family)
{
    QString why;
    if (!calculateFamily(family, &why))
        return QByteArray();
    QByteArray bytes;
    MyDataStream ar(&bytes);
    return family.serialize(1, ar, kCurrentFileVersion) == 0 && ar.ok() ? bytes : QByteArray();
}

// Returns as preparers file them, so that the fuzzer starts inside the forms:
// a single person with a T4 and a T5.
QByteArray singleWithT4AndT5()
{
    auto family = CalcTest::newFamily(false);
    IndividualTaxData& me = *family->primary();
    me.t1()->fld_Addr = "12 Elm Street";
    me.t1()->fld_LargerCity = "Kingston";
    me.t1()->fld_PostCode = "K7L 3N6";
    TaxData_Slip_T4* t4 = CalcTest::addT4(me);
    t4->box_name = "Northern Widgets";
    t4->box_14 = 58400.0;
    t4->box_16 = 3200.0;
    t4->box_18 = 950.0;
    t4->box_22 = 9100.0;
    t4->box_24 = 58400.0;
    t4->box_26 = 58400.0;
    auto* t5 = static_cast<TaxData_Slip_T5*>(CalcTest::addSlip(me, SLIP_T5));
    t5->box_13 = 312.4;
    t5->box_24 = 1150.0;
    t5->box_25 = 1587.0;
    const QByteArray bytes = bytesOf(*family);
    family->FreeData();
    return bytes;
}

// A couple of pensioners splitting a pension (T1032 on both sides).
QByteArray coupleSplittingAPension()
{
    auto family = CalcTest::newFamily(true);
    family->primary()->t1()->fld_DOB = QDate(1954, 6, 1);
    family->spouse()->t1()->fld_DOB = QDate(1958, 3, 1);
    auto* t4a = static_cast<TaxData_Slip_T4A*>(CalcTest::addSlip(*family->primary(), SLIP_T4A));
    t4a->box_16 = 42000.0;
    t4a->box_22 = 6300.0;
    CalcTest::addT4(*family->spouse())->box_14 = 18500.0;
    // Adding the election to one spouse adds it to the other.
    family->NewFormDataItem(FORM_T1032, 0, true, 0, true);
    for (IndividualTaxData* person : {family->primary(), family->spouse()})
        if (auto* split = dynamic_cast<TaxData_T1032_New*>(person->GetFormData(FORM_T1032, 0, false))) {
            if (person == family->primary())
                split->fld_IsPensioner = TaxData_T1032_New::kPensioner;
            split->fld_E_overwrite = 1;
            split->fld_ElectedSplitAmt = 10000.0;
        }
    const QByteArray bytes = bytesOf(*family);
    family->FreeData();
    return bytes;
}

// A sole proprietor's business statement (T2125) beside a T4.
QByteArray businessStatement()
{
    auto family = CalcTest::newFamily(false);
    IndividualTaxData& me = *family->primary();
    CalcTest::addT4(me)->box_14 = 12000.0;
    if (auto* statement = dynamic_cast<TaxData_T2125_New*>(me.NewFormDataItem(FORM_T2125, 0, true, 0, true)->data))
        fillT2125Scenario(*statement);
    const QByteArray bytes = bytesOf(*family);
    family->FreeData();
    return bytes;
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(RT_TEST_PLUGIN_DIR)); }

    void returnsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const QString& folder : {QStringLiteral(RT_DOC_DATA), QStringLiteral(RT_FUZZ_SEEDS)})
            for (const QString& name : QDir(folder).entryList({"*.r24"}, QDir::Files))
                QTest::newRow(qPrintable(name)) << fileBytes(QDir(folder).filePath(name));
        const QList<QPair<const char*, QByteArray>> made = {
            {"made", madeReturn()},
            {"single-t4-t5", singleWithT4AndT5()},
            {"couple-t1032", coupleSplittingAPension()},
            {"business-t2125", businessStatement()},
        };
        for (const auto& [name, bytes] : made)
            QTest::newRow(name) << bytes;
        QTest::newRow("id counter at 0, a form numbered 0") << madeReturn(true);
        // QL_WRITE_FUZZ_SEEDS=<folder>: these returns become seeds of the fuzz
        // target (app/fuzz/seeds holds them).
        const QString seeds = qEnvironmentVariable("QL_WRITE_FUZZ_SEEDS");
        for (const auto& [name, bytes] : made) {
            QFile seed(QDir(seeds).filePath(QLatin1String(name) + QStringLiteral(".r24")));
            if (!seeds.isEmpty() && seed.open(QIODevice::WriteOnly))
                seed.write(bytes);
        }
    }
    void returnsRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(returnRoundTripFault(bytes), QString());
    }

    // Damage anywhere in a file is refused or, where it still reads, gives a
    // return that saves and opens again: one byte changed at a time, in steps
    // through the whole file.
    void damagedReturnsRefusedOrRoundTrip()
    {
        const QByteArray good = madeReturn();
        QVERIFY(!good.isEmpty());
        const int step = qMax(1, good.size() / 400);
        for (int at = 0; at < good.size(); at += step) {
            for (const char value : {char(0x00), char(0xff), char(good.at(at) ^ 0x01)}) {
                QByteArray damaged = good;
                damaged[at] = value;
                const QString fault = returnRoundTripFault(damaged);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("byte %1 = %2: %3").arg(at).arg(int(quint8(value))).arg(fault)));
            }
        }
    }
};

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
