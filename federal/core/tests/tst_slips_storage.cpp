#include "MyDataStream.h"
#include "slips/SlipFactory.h"
#include "SlipTestUtil.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4.h"
#include "slips/TaxData_Slip_T4E.h"
#include "slips/CSlipData_T5007.h"
#include "slips/TaxData_Slip_T5.h"
#include <memory>

Q_DECLARE_METATYPE(ENUMTYPE_SLIP)

namespace {
std::unique_ptr<CTaxData_Form> newSlip(int type)
{
    return std::unique_ptr<CTaxData_Form>(NewSlipData(type));
}

// Gives every field a value of its kind that differs from the defaults and from
// its neighbours, so that a swapped or skipped field shows.
void fillDistinct(CTaxData_Form& form)
{
    int i = 0;
    for (CField* f : form.fields()) {
        ++i;
        switch (f->GetType()) {
        case FIELD_KIND_FLOAT:
        case FIELD_KIND_PERCENT:
            f->readFromString(QString::number(i * 1.25 + 0.5));
            break;
        case FIELD_KIND_INT:
        case FIELD_KIND_BOOL:
            f->readFromString(QString::number(i + 2));
            break;
        case FIELD_KIND_DATE:
            f->readFromString(QDate(1950, 1, 1).addDays(i).toString(Qt::ISODate));
            break;
        case FIELD_KIND_STRING:
            f->readFromString(QStringLiteral("%1").arg(i % 10));
            break;
        default:
            break;
        }
    }
}

QByteArray stored(CTaxData_Form& form, unsigned version)
{
    QByteArray bytes;
    MyDataStream out(&bytes);
    form.Serialize(version, gSerializeKey, out);
    return bytes;
}

void load(CTaxData_Form& form, const QByteArray& bytes, unsigned version)
{
    MyDataStream in(bytes);
    form.Serialize(version, gSerializeKey, in);
    QVERIFY(in.ok());
    QCOMPARE(in.bytesLeft(), qint64(0));
}
}

class TestSlipsStorage : public QObject
{
    Q_OBJECT
private slots:
    void everySlipType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        // Counts and ends of the registration order (the T3 and T5 carry the two
        // shared-slip fields in front).
        QTest::newRow("T4") << int(SLIP_T4) << 53 << "box_name" << "box_92";
        QTest::newRow("T4A") << int(SLIP_T4A) << 70 << "box_title" << "box_211";
        QTest::newRow("T4A(P)") << int(SLIP_T4AP) << 15 << "box_title" << "box_23";
        QTest::newRow("T4RSP") << int(SLIP_T4RSP) << 16 << "box_title" << "box_40";
        QTest::newRow("T4E") << int(SLIP_T4E) << 17 << "box_title" << "box_37";
        QTest::newRow("T4A(OAS)") << int(SLIP_T4AOAS) << 7 << "box_title" << "box_23";
        QTest::newRow("T4RIF") << int(SLIP_T4RIF) << 11 << "box_title" << "box_37";
        QTest::newRow("T5") << int(SLIP_T5) << 27 << "fld_keep_own_share" << "box_34";
        QTest::newRow("T3") << int(SLIP_T3) << 65 << "fld_keep_own_share" << "box_59_percent";
        QTest::newRow("T5003") << int(SLIP_T5003) << 12 << "box_title" << "box_14";
        QTest::newRow("T5007") << int(SLIP_T5007) << 6 << "box_title" << "box_14";
        QTest::newRow("T4PS") << int(SLIP_T4PS) << 15 << "box_name" << "box_41";
        QTest::newRow("T4A-RCA") << int(SLIP_T4ARCA) << 8 << "box_name" << "box_22";
        QTest::newRow("T5006") << int(SLIP_T5006) << 11 << "box_name" << "box_11";
        QTest::newRow("RC62") << int(SLIP_RC62) << 3 << "box_10" << "box_12";
        QTest::newRow("RC210") << int(SLIP_RC210) << 2 << "box_10" << "box_11";
        QTest::newRow("MB shelter") << int(SLIP_MBSHELTERASSIST) << 2 << "box_payer" << "box_benefit";
        QTest::newRow("PRPP") << int(SLIP_PRPP) << 8 << "box_ContractNumber" << "box_ReportType";
        QTest::newRow("T1204") << int(SLIP_T1204) << 2 << "box_82" << "box_84";
        QTest::newRow("NR4") << int(SLIP_NR4) << 9 << "box_name" << "box_27";
        QTest::newRow("T2202") << int(SLIP_T2202) << 29 << "box_name" << "box_TotalFee";
        QTest::newRow("T4FHSA") << int(SLIP_T4FHSA) << 13 << "box_name" << "box_38";
    }

    void everySlipType()
    {
        QFETCH(int, type);
        QFETCH(int, fieldCount);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);

        auto original = newSlip(type);
        QVERIFY(original);
        QCOMPARE(original->kind(), FROM_SLIP);
        QCOMPARE(original->type(), type);
        QCOMPARE(int(original->fields().size()), fieldCount);
        QCOMPARE(QString(original->fields().front()->name()), firstName);
        QCOMPARE(QString(original->fields().back()->name()), lastName);

        fillDistinct(*original);

        // Through the stream.
        auto streamed = newSlip(type);
        QVERIFY(*streamed != *original);
        load(*streamed, stored(*original, kCurrentFileVersion), kCurrentFileVersion);
        QVERIFY(!(*streamed != *original));

        // Through the string map, by persistent names.
        QMap<QString, QString> map;
        original->writeToStringMap(map);
        QCOMPARE(map.size(), fieldCount);
        for (CField* f : original->fields())
            QVERIFY2(map.contains(f->name()), qPrintable(f->name()));
        auto mapped = newSlip(type);
        mapped->readFromStringMap(map);
        QVERIFY(!(*mapped != *original));

        // Copy through the base assignment.
        auto copied = newSlip(type);
        *copied = *original;
        QVERIFY(!(*copied != *original));
    }

    void unknownTypeHasNoSlip()
    {
        QVERIFY(!NewSlipData(SLIP_NONE));
        QVERIFY(!NewSlipData(12));
        QCOMPARE(int(FederalSlipTypes().size()), 23);
    }

    void fieldsOfLaterVersionsKeepDefaultsInOlderFiles()
    {
        CSlipData_T5007 written;
        written.box_title = "Ministry";
        written.prov = 3;
        written.fld_bIsIndian = 1;
        written.box_10 = 1200;
        written.box_14 = 0.5;
        const unsigned old = 65600;
        CSlipData_T5007 read;
        load(read, stored(written, old), old);
        QCOMPARE(read.box_10.value(), 1200.0);
        QCOMPARE(read.box_14.value(), 0.0);
        QVERIFY(read.box_title.str().isEmpty());
        QCOMPARE(read.prov.value(), 0);
        QCOMPARE(read.fld_bIsIndian.value(), 0);
        std::list<CString> messages;
        QCOMPARE(read.Validate(0, messages), 1);
        QCOMPARE(toStringList(messages),
                 QStringList{"please select the province where this T5007 slip was issued from."});

        // The T5 percentage arrived later: an older file claims the whole slip.
        TaxData_Slip_T5 t5;
        t5.box_percent = 40;
        t5.box_9909 = 10;
        TaxData_Slip_T5 t5read;
        load(t5read, stored(t5, 65700), 65700);
        QCOMPARE(t5read.box_percent.value(), 100.0);
        QCOMPARE(t5read.box_9909.value(), 10.0);
    }

    void t4eFromOldFilesDerivesRegularBenefits_data()
    {
        QTest::addColumn<unsigned>("version");
        QTest::addColumn<double>("box15");
        // 1000 - 200 - 0 - 100 = 700 from files that did not keep box 15.
        QTest::newRow("66000 derives") << 66000u << 700.0;
        QTest::newRow("66007 derives") << 66007u << 700.0;
        QTest::newRow("66008 as stored") << 66008u << 999.0;
        QTest::newRow("current as stored") << kCurrentFileVersion << 999.0;
    }

    void t4eFromOldFilesDerivesRegularBenefits()
    {
        QFETCH(unsigned, version);
        QFETCH(double, box15);
        TaxData_Slip_T4E written;
        written.box_14 = 1000;
        written.box_15 = 999;
        written.box_17 = 200;
        written.box_36 = 100;
        TaxData_Slip_T4E read;
        load(read, stored(written, version), version);
        QCOMPARE(read.box_15.value(), box15);
        // Writing never changes the slip.
        QCOMPARE(written.box_15.value(), 999.0);
    }

    void t4eDerivedRegularBenefitsNeverNegative()
    {
        TaxData_Slip_T4E written;
        written.box_14 = 100;
        written.box_17 = 300;
        TaxData_Slip_T4E read;
        load(read, stored(written, 66000), 66000);
        QCOMPARE(read.box_15.value(), 0.0);
    }

    void t5OldPercentNameIsRead()
    {
        TaxData_Slip_T5 t5;
        t5.readFromStringMap({{"fld_percent", "35"}});
        QCOMPARE(t5.box_percent.value(), 35.0);
    }

    void rateIsStoredWithFourDecimals()
    {
        TaxData_Slip_T3 t3;
        t3.box_curcy_rate = 1.369849;
        TaxData_Slip_T3 read;
        load(read, stored(t3, kCurrentFileVersion), kCurrentFileVersion);
        QCOMPARE(read.box_curcy_rate.value(), 1.3698);
    }

    void constructorValues()
    {
        TaxData_Slip_T4 t4;
        QCOMPARE(t4.box_85_claimed.value(), 1);
        QCOMPARE(t4.box_29.value(), -1);
        TaxData_Slip_T4E t4e;
        QCOMPARE(t4e.box_7.value(), 30.0);
        TaxData_Slip_T3 t3;
        QCOMPARE(t3.box_percent.value(), 100.0);
        QCOMPARE(QString(t3.box_curcy_name.str()), QStringLiteral("CAD"));
        QCOMPARE(t3.box_curcy_rate.value(), 1.0);
    }

    // Clearing a slip for a new year gives it back the constructor's values,
    // not bare zeros (a T5 claimed at 0% or a box 85 no longer claimed).
    void newYearClearedSlipsKeepConstructorValues()
    {
        TaxData_Slip_T5 t5;
        t5.box_percent = 60;
        t5.box_curcy_name = "USD";
        t5.box_9909 = 300;
        t5.ChangeToNewYearData(false);
        QCOMPARE(t5.box_9909.value(), 0.0);
        QCOMPARE(t5.box_percent.value(), 100.0);
        QCOMPARE(QString(t5.box_curcy_name.str()), QStringLiteral("CAD"));

        TaxData_Slip_T4 t4;
        t4.box_14 = 5000;
        t4.box_85_claimed = 0;
        t4.ChangeToNewYearData(false);
        QCOMPARE(t4.box_14.value(), 0.0);
        QCOMPARE(t4.box_85_claimed.value(), 1);

        TaxData_Slip_T4E t4e;
        t4e.box_7 = 10;
        t4e.ChangeToNewYearData(false);
        QCOMPARE(t4e.box_7.value(), 30.0);
    }

    // A T3 carried into a new year keeps its own rate; a Canadian-dollar slip
    // gets 1. No year's US rate is forced on any currency.
    void t3NewYearKeepsItsOwnRate_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("carried");
        QTest::addColumn<double>("afterCalculation");
        QTest::newRow("CAD") << "CAD" << 1.4 << 1.0 << 1.0;
        QTest::newRow("cad lower case") << "cad" << 1.3 << 1.0 << 1.0;
        QTest::newRow("blank") << "" << 0.0 << 1.0 << 1.0;
        QTest::newRow("USD own rate") << "USD" << 1.3500 << 1.35 << 1.35;
        QTest::newRow("USD neutral") << "USD" << 1.0 << 1.0 << 1.3698;
        QTest::newRow("EUR") << "EUR" << 1.4701 << 1.4701 << 1.4701;
        QTest::newRow("EUR no rate") << "EUR" << 0.0 << 0.0 << 1.0;
    }

    void t3NewYearKeepsItsOwnRate()
    {
        QFETCH(QString, currency);
        QFETCH(double, rate);
        QFETCH(double, carried);
        QFETCH(double, afterCalculation);
        TaxData_Slip_T3 t3;
        t3.box_curcy_name = currency;
        t3.box_curcy_rate = rate;
        t3.box_21 = 100;
        t3.ChangeToNewYearData(true);
        QCOMPARE(t3.box_curcy_rate.value(), carried);
        QCOMPARE(QString(t3.box_curcy_name.str()), currency);
        t3.Calculate02();
        QCOMPARE(t3.box_curcy_rate.value(), afterCalculation);
    }

    void t3NewYearClearedIsCanadian()
    {
        TaxData_Slip_T3 t3;
        t3.box_curcy_name = "USD";
        t3.box_curcy_rate = 1.35;
        t3.box_percent = 30;
        t3.ChangeToNewYearData(false);
        QCOMPARE(QString(t3.box_curcy_name.str()), QStringLiteral("CAD"));
        QCOMPARE(t3.box_curcy_rate.value(), 1.0);
        QCOMPARE(t3.box_percent.value(), 100.0);
    }
};

QTEST_GUILESS_MAIN(TestSlipsStorage)
#include "tst_slips_storage.moc"
