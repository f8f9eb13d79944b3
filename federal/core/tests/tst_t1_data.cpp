/*
 * Exercises how a T1 return is stored, loaded, copied, compared, moved to a new year and matched
 * to an identification page. The storage tests write one object into a byte array and load it into
 * a second, then check both the stream state and the values. The version passed to Serialize
 * decides whether the medical block follows the registered fields, so both sides of a round trip
 * must use the same one. Older and damaged layouts are made by writing the registered part alone
 * and, where needed, adding the block by hand. Each test builds its own objects and depends on no
 * other test.
 */
#include "MyDataStream.h"
#include "TaxData_T1New.h"
#include <QtTest>

namespace {
// These two versions lie on either side of a layout change: bytes of 66047 end after the
// registered fields, while 66048 is the first version where the medical block follows them.
constexpr unsigned kBeforeMedicalBlock = 66047;
constexpr unsigned kWithMedicalBlock = 66048;

// Gives each filled member a different value, so that a swapped or skipped one shows up after a
// round trip. The count of 2 matches the two dependant slots filled below.
void fillMedicalBlock(_MedExpInfoStruct& m)
{
    m.fld_nDepNum = 2;
    m.fld_medexp = 1500;
    m.fld_disabled_nodisablityclaim = 1;
    m.fld_medexp_other = 1200;
    m.fld_medexp_attcare_spouse = 300;
    m.deps[0].fld_medexp_other = 450.25;
    m.deps[1].fld_medexp_van = 80;
}

// A stream built on a pointer to the array writes, and one built on the array itself reads.
// Serialize is called the same way for both, so the stream sets the direction and t is not const.
QByteArray store(TaxData_T1New& t, unsigned version)
{
    QByteArray bytes;
    MyDataStream out(&bytes);
    t.Serialize(version, gSerializeKey, out);
    return bytes;
}
}

class TestT1Data : public QObject
{
    Q_OBJECT
private slots:
    void registration()
    {
        TaxData_T1New t;
        QCOMPARE(t.type(), int(FORM_T1));
        // The counts and the first and last names pin down the registered set, so adding or
        // removing a field or worksheet means updating these numbers too.
        QCOMPARE(t.fields().size(), size_t(399));
        QCOMPARE(t.worksheets().size(), size_t(37));
        QCOMPARE(QString(t.fields().front()->name()), QString("fld_ReFile"));
        QCOMPARE(QString(t.fields().back()->name()), QString("fld_ws_ConPrntOptions"));
        QCOMPARE(QString(t.worksheets().front()->name()), QString("fld_ws_TPEmail"));
        QCOMPARE(QString(t.worksheets().back()->name()), QString("fld_ws45200"));
        QCOMPARE(t.findField("fld_185_apply")->firstVersion(), 65960u);
        // A field inside a worksheet is looked up by a path: worksheet name, dot, field name.
        QCOMPARE(t.findField("fld_ws_12200.fld_5330")->lineCode(), 5330);
        QCOMPARE(t.m_medExpInfo.deps.size(), size_t(12));
        // A new return starts this field at -1, not 0.
        QCOMPARE(t.m_ws12200.fld_5330.value(), -1);
    }

    void roundTripWithMedicalBlock()
    {
        TaxData_T1New a;
        a.fld_FirstName = "Ann";
        a.fld_DOB = QDate(1970, 4, 2);
        a.fld_iTaxProv = PROV_MB;
        a.fld_101 = 52000.5;
        a.m_ws25200.fld_ws_5496 = 700;
        fillMedicalBlock(a.m_medExpInfo);
        const QByteArray bytes = store(a, kCurrentFileVersion);

        TaxData_T1New b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        // ok() alone would not show a reader that stops early; no bytes left means that it took
        // exactly what the writer produced.
        QCOMPARE(in.bytesLeft(), qint64(0));
        QVERIFY(!(b != a));
        QCOMPARE(b.m_medExpInfo.deps[0].fld_medexp_other, 450.25);
        QCOMPARE(b.fld_101.value(), 52000.5);
    }

    void olderFileHasNoMedicalBlock()
    {
        // A file of the earlier layout: the registered part only.
        TaxData_T1New a;
        a.fld_101 = 100;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            // The qualified call bypasses the derived Serialize, so no medical block is written.
            // The enclosing scope ends the writer before the bytes are read.
            a.CTaxData_Form::Serialize(kBeforeMedicalBlock, gSerializeKey, out);
        }
        TaxData_T1New b;
        // Filling and then clearing the block means that the 0 checked at the end cannot simply be
        // the starting state of a new object.
        fillMedicalBlock(b.m_medExpInfo);
        b.m_medExpInfo.ClearData();
        MyDataStream in(bytes);
        b.Serialize(kBeforeMedicalBlock, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QCOMPARE(b.fld_101.value(), 100.0);
        QCOMPARE(b.m_medExpInfo.fld_nDepNum, 0);
    }

    void medicalBlockFromItsFirstVersion()
    {
        TaxData_T1New a;
        fillMedicalBlock(a.m_medExpInfo);
        const QByteArray bytes = store(a, kWithMedicalBlock);
        TaxData_T1New b;
        MyDataStream in(bytes);
        b.Serialize(kWithMedicalBlock, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QVERIFY(b.m_medExpInfo == a.m_medExpInfo);
    }

    // Each row spoils one value and keeps the other two acceptable, so a refusal points to that
    // value. The limits are 12 dependants, 12 entries and province 13.
    void damagedFile_data()
    {
        QTest::addColumn<int>("depNum");
        QTest::addColumn<int>("entryCount");
        QTest::addColumn<int>("province");
        QTest::newRow("dependant count above the slots") << 13 << 12 << int(PROV_ON);
        QTest::newRow("negative dependant count") << -1 << 12 << int(PROV_ON);
        QTest::newRow("more entries than slots") << 2 << 13 << int(PROV_ON);
        QTest::newRow("province above 13") << 2 << 12 << 14;
        QTest::newRow("negative province") << 2 << 12 << -1;
    }
    void damagedFile()
    {
        QFETCH(int, depNum);
        QFETCH(int, entryCount);
        QFETCH(int, province);
        // Bytes as a damaged or hostile file would hold them.
        TaxData_T1New a;
        // The registered part written alone carries the province unchanged. The full Serialize
        // would replace it, as outOfRangeValuesAreNeverWritten shows, and the row would test
        // nothing.
        a.fld_iTaxProv = province;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            a.CTaxData_Form::Serialize(kCurrentFileVersion, gSerializeKey, out);
            // This repeats the block's stored order by hand: count, amount, flag, four amounts,
            // then amount, flag, four amounts, then the counted entries of five amounts each. Keep
            // it in step with the block, or the rows may be refused for the wrong reason and still
            // pass.
            out << qint32(depNum) << 99.0 << qint32(0);
            for (int i = 0; i < 4; ++i)
                out << 0.0;
            out << 0.0 << qint32(0);
            for (int i = 0; i < 4; ++i)
                out << 0.0;
            out.writeCount(quint32(entryCount));
            // The amounts follow the declared count, 13 x 5 = 65 for the oversized row, so the
            // load cannot fail there merely because the data ran out.
            for (int i = 0; i < entryCount * 5; ++i)
                out << 1.0;
        }

        TaxData_T1New b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(!in.ok());
        // A refused load must still leave a usable object, with the count inside 0 to 12 and all
        // 12 slots present.
        QVERIFY(b.m_medExpInfo.fld_nDepNum >= 0
                && b.m_medExpInfo.fld_nDepNum <= _MedExpInfoStruct::kDependantSlots);
        QCOMPARE(b.m_medExpInfo.deps.size(), size_t(12));
    }

    void outOfRangeValuesAreNeverWritten()
    {
        TaxData_T1New a;
        a.fld_iTaxProv = -1;
        a.fld_iProvResidence = 20;
        a.m_medExpInfo.fld_nDepNum = 15;
        // Writing corrects what loading would refuse: both provinces fall back to 0, while the
        // dependant count is cut from 15 to the 12 slots.
        const QByteArray bytes = store(a, kCurrentFileVersion);
        TaxData_T1New b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(b.fld_iTaxProv.value(), 0);
        QCOMPARE(b.fld_iProvResidence.value(), 0);
        QCOMPARE(b.m_medExpInfo.fld_nDepNum, 12);
    }

    void truncatedMedicalBlock()
    {
        TaxData_T1New a;
        fillMedicalBlock(a.m_medExpInfo);
        QByteArray bytes = store(a, kCurrentFileVersion);
        // The medical block comes last, so losing 20 bytes cuts into its entries and leaves the
        // registered part whole.
        bytes.chop(20);
        TaxData_T1New b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(!in.ok());
    }

    void copyAndCompareIncludeTheMedicalBlock()
    {
        TaxData_T1New a, b;
        QVERIFY(!(a != b));
        fillMedicalBlock(a.m_medExpInfo);
        QVERIFY(a != b);
        // Assigning through the base type must still carry the medical block, which is not one of
        // the registered fields.
        b = static_cast<CTaxData_Form&>(a);
        QVERIFY(!(a != b));
        QCOMPARE(b.m_medExpInfo.deps[1].fld_medexp_van, 80.0);
    }

    void newYear_data()
    {
        QTest::addColumn<bool>("keepAll");
        QTest::newRow("copy all") << true;
        QTest::newRow("this year cleared") << false;
    }
    void newYear()
    {
        QFETCH(bool, keepAll);
        TaxData_T1New t;
        fillMedicalBlock(t.m_medExpInfo);
        t.fld_specify_130 = "prize";
        t.fld_ReFile = 1;
        // This field and the next start at 0 because the rollover sets them to -1 and 1; starting
        // from those values would hide a missing reset.
        t.fld_iLastnameChanged = 0;
        t.fld_iFirstTimeFiler = 0;
        t.fld_nac = "ABCD1234";
        t.fld_DateOfMove = QDate(2024, 2, 1);
        t.fld_DOEntry = QDate(2024, 3, 1);
        t.fld_SpouseDOEntry = QDate(2024, 3, 1);
        t.fld_DODepart = QDate(2024, 9, 1);
        t.fld_ws_maritalchg_date = QDate(2024, 4, 1);
        t.fld_m_bMarritalChange = 1;
        t.m_wsTpEmail.fld_bAgreeTPEmail = 1;
        t.m_wsTpEmail.fld_TPEmail1 = "a@b.c";
        t.fld_TPEmail = "a@b.c";
        t.fld_FileStatus = 1;
        t.fld_FileDate = "2025-03-01";
        t.fld_ConfirmCode = "X123";
        t.fld_FirstName = "Ann";
        t.fld_DOB = QDate(1970, 4, 2);
        t.fld_nMaritalStatus = 1;
        t.m_wsTpEmail.fld_TPEmail2 = "a@b.c";
        t.fld_101 = 40000;

        t.ChangeToNewYearData(keepAll);
        // Identification stays; this year's amounts go unless all is kept.
        QCOMPARE(QString(t.fld_FirstName.str()), QString("Ann"));
        QCOMPARE(t.fld_DOB.date(), QDate(1970, 4, 2));
        QCOMPARE(t.fld_nMaritalStatus.value(), 1);
        QCOMPARE(QString(t.m_wsTpEmail.fld_TPEmail2.str()), QString("a@b.c"));
        QCOMPARE(t.fld_101.value(), keepAll ? 40000.0 : 0.0);
        QCOMPARE(t.m_medExpInfo.fld_medexp_other, keepAll ? 1200.0 : 0.0);
        QCOMPARE(t.m_medExpInfo.deps.size(), size_t(12));
        // The description text follows the amounts, kept or emptied with them. The resets checked
        // below it apply in both rows, whatever keepAll says.
        QCOMPARE(QString(t.fld_specify_130.str()), keepAll ? QString("prize") : QString());
        QCOMPARE(t.fld_ReFile.value(), 0);
        QCOMPARE(t.fld_iLastnameChanged.value(), -1);
        QCOMPARE(t.fld_iFirstTimeFiler.value(), 1);
        QVERIFY(t.fld_nac.str().isEmpty());
        QVERIFY(t.fld_DateOfMove.IsZero());
        QVERIFY(t.fld_DOEntry.IsZero());
        QVERIFY(t.fld_SpouseDOEntry.IsZero());
        QVERIFY(t.fld_DODepart.IsZero());
        QVERIFY(t.fld_ws_maritalchg_date.IsZero());
        QCOMPARE(t.fld_m_bMarritalChange.value(), 0);
        QCOMPARE(t.m_wsTpEmail.fld_bAgreeTPEmail.value(), 0);
        QVERIFY(t.fld_TPEmail.str().isEmpty());
        QCOMPARE(t.fld_FileStatus.value(), 0);
        QVERIFY(t.fld_FileDate.str().isEmpty());
        QVERIFY(t.fld_ConfirmCode.str().isEmpty());
    }

    void oldNameLoads()
    {
        TaxData_T1New t;
        QMap<QString, QString> map;
        // Both keys are earlier names and must still reach the present check boxes, so that saved
        // maps keep loading.
        map.insert("fld_362_claimed", "1");
        map.insert("fld_395_claimed", "1");
        t.readFromStringMap(map);
        QVERIFY(t.fld_ws_b31220.isChecked());
        QVERIFY(t.fld_ws_b31240.isChecked());
    }

    void identificationPage_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("page");
        using P = TaxData_T1New::IdentificationPage;
        QTest::newRow("none") << 0 << int(P::Generic);
        QTest::newRow("PE") << int(PROV_PE) << int(P::Generic);
        QTest::newRow("QC") << int(PROV_QC) << int(P::Generic);
        // Zero and negative provinces get the generic page, but 14, above the highest province,
        // gets None. MB and SK share the AB page.
        QTest::newRow("negative") << -1 << int(P::Generic);
        QTest::newRow("MB carries the rebate") << int(PROV_MB) << int(P::AB);
        QTest::newRow("SK carries the rebate") << int(PROV_SK) << int(P::AB);
        QTest::newRow("ON") << int(PROV_ON) << int(P::ON);
        QTest::newRow("BC") << int(PROV_BC) << int(P::BC);
        QTest::newRow("YT") << int(PROV_YT) << int(P::YT);
        QTest::newRow("out of range") << 14 << int(P::None);
    }
    void identificationPage()
    {
        QFETCH(int, province);
        QFETCH(int, page);
        TaxData_T1New t;
        t.fld_iTaxProv = province;
        QCOMPARE(int(t.identificationPage()), page);
    }

    void passwordIsNeverStoredInClear()
    {
        TaxData_T1New a;
        a.setSavePassword("s3cret");
        // The field no longer holds the plain text, so a password is tested through
        // checkSavePassword, which distinguishes upper and lower case.
        QVERIFY(!a.fld_ws_savePassword.str().contains("s3cret"));
        QVERIFY(a.checkSavePassword("s3cret"));
        QVERIFY(!a.checkSavePassword("S3cret"));

        const QByteArray bytes = store(a, kCurrentFileVersion);
        QVERIFY(!bytes.contains("s3cret"));
        TaxData_T1New b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(b.checkSavePassword("s3cret"));
    }

    void clearPasswordOfEarlierReleaseIsAcceptedThenProtected()
    {
        TaxData_T1New a;
        // Setting the field directly leaves plain text in it, as an earlier release did. The check
        // accepts that form, and storing must not let it reach the bytes.
        a.fld_ws_savePassword = "oldpass";
        QVERIFY(a.checkSavePassword("oldpass"));
        QVERIFY(!a.checkSavePassword("other"));
        const QByteArray bytes = store(a, kCurrentFileVersion);
        QVERIFY(!bytes.contains("oldpass"));
        // The same object is checked again because its field must still match after having been
        // stored.
        QVERIFY(a.checkSavePassword("oldpass"));
    }
};

// The guiless main needs no display. The moc include after it is required because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestT1Data)
#include "tst_t1_data.moc"
