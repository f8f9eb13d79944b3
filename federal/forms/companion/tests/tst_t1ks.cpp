#include "MyDataStream.h"
#include "TaxData_T1KSNew.h"
#include <QtTest>
#include <memory>

namespace {

// A summary as files written before the password rule hold it: the same
// layout, with the password slot a plain text, and no date stamp.
#undef QL_FIELD_S
#define QL_FIELD_S(name, arg) CStringField name{0, "", arg, kFirstFileVersion};
class OldSummary : public CTaxData_Form
{
public:
    OldSummary() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1KS)) { QL_T1KS_FIELDS(QL_REGISTER_FIELD) }
    QL_T1KS_FIELDS(QL_DECLARE_FIELD)
};

QByteArray write(CTaxData_Form& form, unsigned version)
{
    QByteArray bytes;
    MyDataStream ar(&bytes);
    form.Serialize(version, gSerializeKey, ar);
    return bytes;
}

// Reads the bytes into a new summary; the stream must end with the record.
std::unique_ptr<TaxData_T1KSNew> read(const QByteArray& bytes, unsigned version)
{
    auto form = std::make_unique<TaxData_T1KSNew>();
    MyDataStream ar(bytes);
    form->Serialize(version, gSerializeKey, ar);
    if (!ar.ok() || ar.bytesLeft() != 0)
        return nullptr;
    return form;
}

// Gives every field of the form a value of its kind that differs from the default.
void fillAll(CTaxData_Form& form)
{
    int n = 1;
    for (CField* f : form.fields()) {
        ++n;
        if (auto* a = dynamic_cast<CFloatField*>(f))
            *a = n + 0.25;
        else if (auto* i = dynamic_cast<CIntField*>(f))
            *i = n % 2 ? 1 : 3;
        else if (auto* t = dynamic_cast<CStringField*>(f))
            *t = QStringLiteral("t%1").arg(n);
        else if (auto* d = dynamic_cast<CDateField*>(f))
            *d = QDate(2020, 1, 1).addDays(n);
    }
}

bool atDefault(const CField* f)
{
    CString text;
    f->writeToString(text);
    if (auto* a = dynamic_cast<const CFloatField*>(f))
        return a->value() == 0.0;
    if (auto* b = dynamic_cast<const CBoolField*>(f))
        return b->value() == 0;
    if (auto* i = dynamic_cast<const CIntField*>(f))
        return i->value() == -1;
    if (auto* d = dynamic_cast<const CDateField*>(f))
        return !d->date().isValid();
    return text.isEmpty();
}

} // namespace

class TestT1KS : public QObject
{
    Q_OBJECT
private slots:
    void newRecordHoldsTheDefaults()
    {
        TaxData_T1KSNew s;
        QCOMPARE(int(s.fields().size()), TaxData_T1KSNew::kFieldCount);
        QCOMPARE(s.type(), int(FORM_T1KS));
        for (const CField* f : s.fields())
            QVERIFY2(atDefault(f), qPrintable(f->name()));
        s.Calculate01();
        QCOMPARE(s.field_taxyear.str(), CString("2024"));
    }

    void totals()
    {
        TaxData_T1KSNew s;
        s.field_420 = 5210.40;
        s.field_428 = 2100.15;
        s.field_135 = 1000;
        s.field_137 = 200;
        s.field_139 = 30;
        s.field_141 = -4;
        s.field_143 = 0.5;
        s.fld_cai_quarter = 112.5;
        s.Calculate01();
        QCOMPARE(s.fld_totaltax.value(), 7310.55);     // 5,210.40 + 2,100.15
        QCOMPARE(s.field_selfinc.value(), 1226.5);     // 1,000 + 200 + 30 - 4 + 0.50
        QCOMPARE(s.fld_cai.value(), 450.0);            // 4 x 112.50
    }

    // The invoice worked by hand; items: amount and "Tax N/A" mark.
    void invoice_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QList<int>>("noTax");
        QTest::addColumn<double>("typedTax");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("total");
        // 13% of 100; the 50 is marked Tax N/A.
        QTest::newRow("13%, one item without tax") << 13.0 << QList<double>{100, 50} << QList<int>{0, 1} << 0.0
                                                   << 13.0 << 150.0 << 163.0;
        QTest::newRow("13%, every item marked: a typed tax goes")
            << 13.0 << QList<double>{100, 50} << QList<int>{1, 1} << 7.0 << 0.0 << 150.0 << 150.0;
        QTest::newRow("no rate: the typed tax stays") << 0.0 << QList<double>{100, 50} << QList<int>{0, 1} << 5.0
                                                      << 5.0 << 150.0 << 155.0;
        QTest::newRow("a rate of 0.005 counts as none")
            << 0.005 << QList<double>{100} << QList<int>{0} << 5.0 << 5.0 << 100.0 << 105.0;
        // 0.009% of 1,000 = 0.09
        QTest::newRow("a rate of 0.009 applies") << 0.009 << QList<double>{1000} << QList<int>{0} << 5.0 << 0.09
                                                 << 1000.0 << 1000.09;
        QTest::newRow("a rate of -0.009 applies") << -0.009 << QList<double>{1000} << QList<int>{0} << 5.0
                                                  << -0.09 << 1000.0 << 999.91;
        // 5% of (80 - 20 + 40); the 40 of item 8 is taxed too; item 3 (15) is not.
        QTest::newRow("a credit item lowers subtotal and tax")
            << 5.0 << QList<double>{80, -20, 15, 0, 0, 0, 0, 40} << QList<int>{0, 0, 1, 0, 0, 0, 0, 0} << 0.0
            << 5.0 << 115.0 << 120.0;
    }
    void invoice()
    {
        QFETCH(double, rate);
        QFETCH(QList<double>, amounts);
        QFETCH(QList<int>, noTax);
        QFETCH(double, typedTax);
        TaxData_T1KSNew s;
        s.fld_tax_rate = rate;
        s.fld_fee_tax = typedTax;
        for (int i = 0; i < amounts.size(); ++i) {
            s.itemAmount(i + 1) = amounts[i];
            s.itemNoTax(i + 1) = noTax[i];
        }
        s.Calculate01();
        QFETCH(double, tax);
        QFETCH(double, subtotal);
        QFETCH(double, total);
        QVERIFY(qAbs(s.fld_fee_tax.value() - tax) < 1e-9);
        QVERIFY(qAbs(s.fld_sub_total.value() - subtotal) < 1e-9);
        QVERIFY(qAbs(s.fld_fee_total.value() - total) < 1e-9);
    }

    void resetT1PartClearsTheCopyOfTheReturnOnly()
    {
        TaxData_T1KSNew s;
        fillAll(s);
        s.resetT1Part();
        // Cleared: among them one of each kind.
        for (const CField* f : std::initializer_list<const CField*>{&s.FirstName, &s.fld_profaddr2, &s.DOD, &s.DOB,
                                                                    &s.nLanguage, &s.m_bRefundTransfer,
                                                                    &s.field_farmincome_section31, &s.field_101,
                                                                    &s.field_483, &s.fld_RRSP_Limit_NextYear,
                                                                    &s.fld_FarmLoss, &s.field_taxyear, &s.fld_5229})
            QVERIFY2(atDefault(f), qPrintable(f->name()));
        // Kept.
        for (const CField* f : std::initializer_list<const CField*>{
                 &s.fld_SIN, &s.FullName, &s.field_TP_name, &s.field_TP_name2, &s.field_preparer, &s.fld_iTaxProv,
                 &s.FirstNameSpouse, &s.DateOfSavingFile, &s.SpouseDOB, &s.field_12905, &s.field_12906,
                 &s.field_13010, &s.field_430, &s.field_453, &s.field_468, &s.field_469, &s.fld_GST_credit,
                 &s.fld_instalment1, &s.fld_5804, &s.clnt_lter_sgmt, &s.fld_fee_total})
            QVERIFY2(!atDefault(f), qPrintable(f->name()));
        s.Calculate01();
        QCOMPARE(s.fld_totaltax.value(), 0.0);
        QCOMPARE(s.field_selfinc.value(), 0.0);
    }

    void clearProvincialPartKeepsThePluginsThreeLines()
    {
        TaxData_T1KSNew s;
        fillAll(s);
        s.clearProvincialPart();
        bool inPart = false;
        for (const CField* f : s.fields()) {
            inPart = inPart || f == &s.fld_5600;
            const bool kept = f == &s.fld_5829 || f == &s.fld_5838 || f == &s.fld_5833;
            if (inPart)
                QVERIFY2(atDefault(f) != kept, qPrintable(f->name()));
            else
                QVERIFY2(!atDefault(f) || f == &s.fld_ws_savePassword, qPrintable(f->name()));
            if (f == &s.fld_5920)
                inPart = false;
        }
        QCOMPARE(s.fld_6326.value(), -1);
        QVERIFY(!atDefault(&s.clnt_lter_sgmt));
    }

    void roundTripKeepsEveryValueAndStampsTheDay()
    {
        TaxData_T1KSNew s;
        fillAll(s);
        s.setFilePassword("secret-word");
        const QByteArray bytes = write(s, kCurrentFileVersion);
        QVERIFY(!bytes.contains("secret-word"));
        auto back = read(bytes, kCurrentFileVersion);
        QVERIFY(back);
        QCOMPARE(back->DateOfSavingFile.date(), QDate::currentDate());
        s.DateOfSavingFile = QDate::currentDate();
        QVERIFY(!(*back != s));
        QVERIFY(back->filePassword().isEmpty());
        // Writing leaves the password in memory.
        QCOMPARE(s.filePassword(), QStringLiteral("secret-word"));
    }

    void olderFilesKeepTheLaterFieldsAtTheirDefaults_data()
    {
        QTest::addColumn<unsigned>("version");
        QTest::addColumn<QStringList>("absent");
        const QStringList all{"fld_CAN_emp_amt", "fld_361", "fld_5838", "fld_5833", "fld_317", "fld_5829", "fld_5229"};
        QTest::newRow("65807") << 65807u << all;
        QTest::newRow("65808") << 65808u << QStringList(all.mid(1));
        QTest::newRow("65860") << 65860u << QStringList(all.mid(4));
        QTest::newRow("65953") << 65953u << QStringList(all.mid(6));
        QTest::newRow("65959") << 65959u << QStringList();
    }
    void olderFilesKeepTheLaterFieldsAtTheirDefaults()
    {
        QFETCH(unsigned, version);
        QFETCH(QStringList, absent);
        OldSummary old;
        fillAll(old);
        auto back = read(write(old, version), version);
        QVERIFY(back);
        for (const CField* f : back->fields()) {
            const bool missing = absent.contains(f->name());
            if (f != &back->fld_ws_savePassword)
                QVERIFY2(atDefault(f) == missing, qPrintable(f->name()));
        }
        // A file of this age holds the date it was saved on, and reading keeps it.
        QCOMPARE(back->DateOfSavingFile.date(), old.DateOfSavingFile.date());
    }

    void passwordSlotOfAnOlderFileIsDropped()
    {
        OldSummary old;
        old.fld_ws_savePassword = "clear-text";
        old.clnt_lter_sgmt = "Dear client";
        auto back = read(write(old, 66064), 66064);
        QVERIFY(back);
        QVERIFY(back->fld_ws_savePassword.str().isEmpty());
        QVERIFY(back->filePassword().isEmpty());
        QCOMPARE(back->clnt_lter_sgmt.str(), CString("Dear client"));
    }

    void clientLetterIsStoredTwiceFrom66096()
    {
        TaxData_T1KSNew s;
        s.clnt_lter_sgmt = "first";
        const QByteArray once = write(s, 66095);
        const QByteArray twice = write(s, 66096);
        QCOMPARE(once.count("first"), 1);
        QCOMPARE(twice.count("first"), 2);
        QVERIFY(read(once, 66095));
        // The second copy is the one kept.
        QByteArray bytes = once;
        {
            MyDataStream ar(&bytes);
            ar << QStringLiteral("second");
        }
        auto back = read(bytes, 66096);
        QVERIFY(back);
        QCOMPARE(back->clnt_lter_sgmt.str(), CString("second"));
    }

    void passwordNeverLeavesThroughCopiesMapsOrPrint()
    {
        TaxData_T1KSNew s;
        s.setFilePassword("secret-word");
        s.field_150 = 1234.5;
        TaxData_T1KSNew refiled;
        static_cast<CTaxData_Form&>(refiled) = s;
        QCOMPARE(refiled.field_150.value(), 1234.5);
        QVERIFY(refiled.filePassword().isEmpty());
        QMap<QString, QString> map;
        s.writeToStringMap(map);
        QString xml;
        s.SerializeXml(xml);
        QVERIFY(!map.values().join(' ').contains("secret"));
        QVERIFY(!xml.contains("secret"));
    }

    void typedPasswordIsHandedOnOnce()
    {
        TaxData_T1KSNew s;
        QString taken;
        QVERIFY(!s.takePasswordChange(taken));
        s.setOpenedPassword("opened");
        QVERIFY(!s.takePasswordChange(taken));
        s.setFilePassword("");
        QVERIFY(s.takePasswordChange(taken));
        QVERIFY(taken.isEmpty());
        QVERIFY(!s.takePasswordChange(taken));
    }
};

QTEST_MAIN(TestT1KS)
#include "tst_t1ks.moc"
