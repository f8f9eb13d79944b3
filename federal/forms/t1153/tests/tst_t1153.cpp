/*
 * Pins down the T1153 data from three sides: the registered names with their defaults and limits,
 * a write and read back through MyDataStream, and the cutting of overlong text. Each test builds
 * its own forms, so none relies on what another left behind. Qt Test feeds the rows of the _data
 * slot to the test of the same name.
 */
#include "MyDataStream.h"
#include "t1153/CTaxData_T1153.h"
#include <QtTest>

// T1153: the stored discounter and client blocks.
class TestT1153 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInStreamOrder()
    {
        CTaxData_T1153 f;
        QCOMPARE(f.type(), int(FORM_T1153));
        QStringList names;
        for (CField* field : f.fields())
            names << field->name();
        // The lists are compared position by position, so two swapped fields fail as surely as a
        // missing one.
        QCOMPARE(names, (QStringList{"fld_busi_name", "fld_discountercode", "fld_busi_addr", "fld_efilenum",
                                     "fld_busi_city", "fld_busi_prov", "fld_busi_postcode", "fld_client_name",
                                     "fld_SIN", "fld_client_addr", "fld_DOB", "fld_client_city", "fld_client_prov",
                                     "fld_client_postcode", "fld_retyear"}));
        QCOMPARE(f.fld_SIN.str(), CString("000000000"));
        QVERIFY(f.fld_busi_name.str().isEmpty());
        QVERIFY(!f.fld_DOB.IsValid());
        QCOMPARE(f.fld_busi_name.maxLength(), 160);
        QCOMPARE(f.fld_client_city.maxLength(), 80);
        QCOMPARE(f.fld_client_prov.maxLength(), 30);
        QCOMPARE(f.fld_client_postcode.maxLength(), 10);
    }

    void storedBlocksComeBack()
    {
        CTaxData_T1153 f;
        f.fld_busi_name = "Ledger & Co";
        f.fld_efilenum = "K1234";
        f.fld_client_name = QStringLiteral("Zoë Ngô");
        f.fld_DOB = QDate(1980, 5, 17);
        f.fld_retyear = "2024";
        QByteArray bytes;
        {
            // The inner block destroys the writing stream before the bytes are read back.
            MyDataStream out(&bytes);
            f.Serialize(kCurrentFileVersion, gSerializeKey, out);
        }
        CTaxData_T1153 back;
        MyDataStream in(bytes);
        back.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        // No bytes may be left over, which shows that reading consumed exactly what writing
        // produced.
        QCOMPARE(in.bytesLeft(), 0);
        QVERIFY(!(back != f));
        QCOMPARE(back.fld_client_name.str(), QStringLiteral("Zoë Ngô"));
    }

    // Texts longer than a box holds are cut to it, never inside a character
    // that takes two UTF-16 units.
    void longTextsAreCutOnACharacterBoundary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString nine = QStringLiteral("K1A 0B1 X");
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two units
        QTest::newRow("fits") << QStringLiteral("K1A 0B1") << QStringLiteral("K1A 0B1");
        QTest::newRow("plain text cut at 10") << QStringLiteral("K1A 0B1 CANADA") << QStringLiteral("K1A 0B1 CA");
        // The nine plain units leave room for one more, but the pair needs units 10 and 11, so it
        // goes as a whole and 9 units remain.
        QTest::newRow("pair across the limit dropped whole") << nine + face + QStringLiteral("Z") << nine;
        // Here 7 units and the pair make 9, so one Z still fits and the second is cut.
        QTest::newRow("pair inside the limit kept") << QStringLiteral("K1A 0B1") + face + QStringLiteral("ZZ")
                                                    << QStringLiteral("K1A 0B1") + face + QStringLiteral("Z");
    }
    void longTextsAreCutOnACharacterBoundary()
    {
        QFETCH(QString, text);
        CTaxData_T1153 f;
        f.fld_client_postcode = text;
        QTEST(QString(f.fld_client_postcode.str()), "kept");
        // QString::size() counts UTF-16 units, not characters, so the pair counts as two.
        QVERIFY(f.fld_client_postcode.str().size() <= 10);
    }
};

QTEST_MAIN(TestT1153)
#include "tst_t1153.moc"
