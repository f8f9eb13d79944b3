#include "FamilyTaxData.h"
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

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(RT_TEST_PLUGIN_DIR)); }

    void returnsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const QString& name : QDir(QStringLiteral(RT_DOC_DATA)).entryList({"*.r24"}, QDir::Files))
            QTest::newRow(qPrintable(name)) << fileBytes(QStringLiteral(RT_DOC_DATA "/") + name);
        QTest::newRow("made by the program") << madeReturn();
        QTest::newRow("id counter at 0, a form numbered 0") << madeReturn(true);
        // QL_WRITE_FUZZ_SEEDS=<folder>: these returns become seeds of the fuzz target.
        const QString seeds = qEnvironmentVariable("QL_WRITE_FUZZ_SEEDS");
        if (!seeds.isEmpty()) {
            QFile seed(QDir(seeds).filePath(QStringLiteral("made.r24")));
            if (seed.open(QIODevice::WriteOnly))
                seed.write(madeReturn());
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
