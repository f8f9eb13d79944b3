#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "T2125Scenario.h"
#include "slips/TaxData_Slip_T4A.h"
#include "slips/TaxData_Slip_T5.h"
#include "t1032/TaxData_T1032_New.h"
#include "MultiProvsTaxMgr.h"
#include "FormCatalog.h"
#include "ProvinceTables.h"
#include "ScriptedPrompts.h"
#include "UserOnlyFile.h"
#include "MyDataStream.h"
#include "ReturnRoundTrip.h"
#include "TaxData_T1New.h"
#include "notes/TaxData_TaxNote.h"
#include "sch7/TaxData_Sch7.h"
#include "slips/TaxData_Slip_T4.h"
#include <QDir>
#include <QScopeGuard>
#include <QtEndian>
#include <cstring>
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

// A new return (CalcTest's answers) with the plug-ins of the folder set now.
std::unique_ptr<CFamilyTaxData> newFamily(bool couple)
{
    auto family = std::make_unique<CFamilyTaxData>();
    family->NewData(CalcTest::newReturnAnswers(couple));
    return family;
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
    auto family = newFamily(false);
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

// A double as the stream writes it: big-endian IEEE 754.
QByteArray bigEndian(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray out(8, 0);
    qToBigEndian(bits, out.data());
    return out;
}

// The single return with the T4's boxes 24, 26 and 55 stored as -0.0, as
// the fuzzer found them: the reader takes them as 0.0, so the first
// calculation changes nothing and both saves are the same.
QByteArray negativeZerosOnAT4()
{
    auto family = newFamily(false);
    TaxData_Slip_T4* t4 = CalcTest::addT4(*family->primary());
    t4->box_14 = 58400.0;
    const double marks[] = {24024.24, 26026.26, 55055.55};
    t4->box_24 = marks[0];
    t4->box_26 = marks[1];
    t4->box_55 = marks[2];
    QByteArray bytes;
    {
        MyDataStream ar(&bytes);
        if (family->serialize(1, ar, kCurrentFileVersion) != 0 || !ar.ok())
            bytes.clear();
    }
    family->FreeData();
    for (double mark : marks) {
        if (bytes.count(bigEndian(mark)) != 1)
            return QByteArray();
        bytes.replace(bigEndian(mark), bigEndian(-0.0));
    }
    return bytes;
}

// Last year's return, with its forms kept whatever they carry (the import's
// option 4), whose Schedule 7 left unused contributions of -0.004, as the
// fuzzer found one: carried to this year's line 1, they come to zero from
// below, and the save must open again to the same bytes.
QByteArray lastYearWithUnusedContributionsBelowACent()
{
    auto family = newFamily(false);
    CalcTest::addT4(*family->primary())->box_14 = 41000.0;
    STRUCT_FORMDATA_ITEM_2004* item = family->NewFormDataItem(FORM_SCH7, 0, true, 0, true);
    auto* sch7 = item ? dynamic_cast<TaxData_Sch7*>(item->data) : nullptr;
    if (!sch7)
        return QByteArray();
    const double mark = 77077.07;
    sch7->fld_Unused = mark;
    QByteArray bytes;
    {
        MyDataStream ar(&bytes);
        if (family->serialize(1, ar, kCurrentFileVersion) != 0 || !ar.ok())
            bytes.clear();
    }
    family->FreeData();
    if (bytes.count(bigEndian(mark)) != 1)
        return QByteArray();
    bytes.replace(bigEndian(mark), bigEndian(-0.004));
    return QByteArray(1, '\x04') + bytes;
}

// A couple of pensioners splitting a pension (T1032 on both sides).
QByteArray coupleSplittingAPension()
{
    auto family = newFamily(true);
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
    auto family = newFamily(false);
    IndividualTaxData& me = *family->primary();
    CalcTest::addT4(me)->box_14 = 12000.0;
    if (auto* statement = dynamic_cast<TaxData_T2125_New*>(me.NewFormDataItem(FORM_T2125, 0, true, 0, true)->data))
        fillT2125Scenario(*statement);
    const QByteArray bytes = bytesOf(*family);
    family->FreeData();
    return bytes;
}

// A return of the province with a T4, every form its plug-in offers and the
// newest statements: what the fuzzers start from with the real plug-ins.
QByteArray everyFormOf(ENUMTYPE_PROVINCE province, bool couple)
{
    NewReturnAnswers answers = CalcTest::newReturnAnswers(couple, province);
    auto family = std::make_unique<CFamilyTaxData>();
    family->NewData(answers);
    IndividualTaxData& me = *family->primary();
    TaxData_Slip_T4* t4 = CalcTest::addT4(me);
    t4->box_14 = 64000.0;
    t4->box_22 = 9800.0;
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(province))
        if (row.addable && !me.GetFormData(ENUMTYPE_FORM(row.type), 0, false))
            family->NewFormDataItem(ENUMTYPE_FORM(row.type), 0, true, 0, true);
    for (ENUMTYPE_FORM statement : {FORM_T2125, FORM_T776, FORM_T2121, FORM_T2042, FORM_T1163, FORM_T777, FORM_TL2,
                                    FORM_T2091, FORM_T1255})
        family->NewFormDataItem(statement, 0, true, 0, true);
    const QByteArray bytes = bytesOf(*family);
    family->FreeData();
    return bytes;
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files))
        out << QDir(folder).filePath(name);
    return out;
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
        for (const QString& name : QDir(RT_DOC_DATA).entryList({"*.r24"}, QDir::Files))
            QTest::newRow(qPrintable(name)) << fileBytes(QDir(RT_DOC_DATA).filePath(name));
        const QList<QPair<const char*, QByteArray>> made = {
            {"made", madeReturn()},
            {"single-t4-t5", singleWithT4AndT5()},
            {"couple-t1032", coupleSplittingAPension()},
            {"business-t2125", businessStatement()},
        };
        for (const auto& [name, bytes] : made)
            QTest::newRow(name) << bytes;
        QTest::newRow("id counter at 0, a form numbered 0") << madeReturn(true);
        QTest::newRow("T4 boxes 24, 26 and 55 stored as -0.0") << negativeZerosOnAT4();
    }
    void returnsRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(returnRoundTripFault(bytes), QString());
    }

    // Last year's returns imported: each calculates, saves and opens again
    // to the same bytes.
    void importsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Schedule 7 unused contributions of -0.004") << lastYearWithUnusedContributionsBelowACent();
    }
    void importsRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(priorYearImportFault(bytes), QString());
    }

    // The fuzz targets' seeds (app/fuzz/seeds) are returns of the real
    // plug-ins: each round trips and imports as last year's return with them.
    // QL_WRITE_FUZZ_SEEDS=<that folder> writes them anew first.
    void seedsRoundTripWithTheRealPlugins()
    {
        CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(RT_REAL_PLUGIN_DIR));
        const auto standIns = qScopeGuard([] { CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(RT_TEST_PLUGIN_DIR)); });
        ScriptedPrompts prompts;  // questions of the forms added are declined
        const QString seeds = qEnvironmentVariable("QL_WRITE_FUZZ_SEEDS");
        if (!seeds.isEmpty()) {
            QList<QPair<QString, QByteArray>> returns = {
                {"made", madeReturn()},
                {"single-t4-t5", singleWithT4AndT5()},
                {"couple-t1032", coupleSplittingAPension()},
                {"business-t2125", businessStatement()},
            };
            for (int p = 1; p <= kProvinceCount; ++p)
                if (FormCatalog::isProvinceSupported(p))
                    returns.append({QStringLiteral("%1-every-form").arg(QString(FormCatalog::provinceCode(p))),
                                    everyFormOf(ENUMTYPE_PROVINCE(p), p % 2 == 0)});
            QDir(seeds).mkpath(QStringLiteral("returnfile"));
            QDir(seeds).mkpath(QStringLiteral("r23import"));
            for (const auto& [name, bytes] : returns) {
                QVERIFY2(!bytes.isEmpty(), qPrintable(name));
                QVERIFY(UserOnlyFile::saveBytes(QDir(seeds).filePath("returnfile/" + name + ".r24"), bytes, nullptr));
                // The import's options: all off, and all on.
                for (const char options : {'\x00', '\x1f'})
                    QVERIFY(UserOnlyFile::saveBytes(
                        QDir(seeds).filePath(QStringLiteral("r23import/%1-%2.r23").arg(name).arg(int(options))),
                        QByteArray(1, options) + bytes, nullptr));
            }
        }
        const QStringList returns = filesIn(QStringLiteral(RT_FUZZ_SEEDS "/returnfile"), "*.r24");
        const QStringList imports = filesIn(QStringLiteral(RT_FUZZ_SEEDS "/r23import"), "*.r23");
        QVERIFY(returns.size() >= 16 && imports.size() >= 32);
        for (const QString& path : returns)
            QVERIFY2(returnRoundTripFault(fileBytes(path)).isEmpty(), qPrintable(path));
        for (const QString& path : imports)
            QVERIFY2(priorYearImportFault(fileBytes(path)).isEmpty(), qPrintable(path));
        // Each opens with them: none is refused for a form a stand-in lacks.
        for (const QString& path : returns) {
            int code = -1;
            std::unique_ptr<CFamilyTaxData> read(CFamilyTaxData::serializeFromFile(CString(path), code));
            QVERIFY2(read && code == 0, qPrintable(QStringLiteral("%1: %2").arg(path).arg(code)));
            read->FreeData();
        }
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
