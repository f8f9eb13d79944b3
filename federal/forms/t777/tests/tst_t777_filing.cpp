#include "EmploymentExpenseScenario.h"
#include "FixedBarcode.h"
#include "Netfile.h"
#include <QtTest>

namespace {
QByteArray barcodeRecord(FilingStatement& statement)
{
    SFDBarcodeFixedData record;
    record.item(2).SetValue(QStringLiteral("01"));
    statement.fillBarcodeRecord(0, record, QStringLiteral("46454286"));
    return record.OutputToMemoryBlock();
}
} // namespace

// The selected financial data and barcode records of T777 and TL2.
class TestT777Filing : public QObject
{
    Q_OBJECT

private slots:
    // The worked example files 8810 640, 9281 6,248 (6,248.57), 8523 625,
    // 9945 420 and 9368 7,933 (7,933.57), the cents dropped; zero lines are left out.
    void t777Record()
    {
        TaxData_T777New f;
        EmploymentExpenseScenario::fillT777(f);
        f.m_employmentIncome = EmploymentExpenseScenario::kT4Box14;
        f.Calculate01();
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        f.WriteNetfile(0, block);
        QCOMPARE(QString(block.xml), QStringLiteral("<sfd:EmploymentExpenseData>\n"
                                                    "<_09281>6248</_09281>\n"
                                                    "<_08523>625</_08523>\n"
                                                    "<_08810>640</_08810>\n"
                                                    "<_09945>420</_09945>\n"
                                                    "<_09368>7933</_09368>\n"
                                                    "</sfd:EmploymentExpenseData>\n"));
        NetfileGenObjParamStru barcode;
        barcode.barcodeData = true;
        f.writeStatement(0, 1, barcode);
        QVERIFY(barcode.xml.isEmpty());
        QCOMPARE(renderFreeData(barcode), QByteArray("8523625-8810640-92816248-93687933-9945420"));
    }

    // 8523 920 (before the non-taxable 120), 8528 690, 9200 190.
    void tl2Record()
    {
        TaxData_TL2_New f;
        EmploymentExpenseScenario::fillTl2(f);
        f.Calculate01();
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        f.WriteNetfile(0, block);
        QCOMPARE(QString(block.xml), QStringLiteral("<sfd:MealLodgingExpenseData>\n"
                                                    "<_08523>920</_08523>\n"
                                                    "<_08528>690</_08528>\n"
                                                    "<_09200>190</_09200>\n"
                                                    "</sfd:MealLodgingExpenseData>\n"));
    }

    // Code "07" and "08", then the defaults of a statement without a business:
    // no method, industry, name, address or dates; the taxpayer's SIN.
    void barcodeRecords()
    {
        TaxData_T777New t777;
        TaxData_TL2_New tl2;
        const QByteArray a = barcodeRecord(t777);
        const QByteArray b = barcodeRecord(tl2);
        QCOMPARE(a.size(), 564);
        QCOMPARE(a.left(6), QByteArray("030107"));
        QCOMPARE(b.left(6), QByteArray("030108"));
        QCOMPARE(a.mid(6), b.mid(6));
        QCOMPARE(a.mid(6, 18), QByteArray("  0000000046454286"));
        QCOMPARE(a.mid(24, 66), QByteArray(66, ' '));
        QCOMPARE(a.mid(90, 38), QByteArray(29, '0') + QByteArray(8, ' ') + "0");  // items 11 to 16
        QCOMPARE(a.mid(128, 214), QByteArray(214, ' '));                          // items 17 to 21
        QCOMPARE(a.mid(342, 74), QByteArray(60, ' ') + QByteArray(14, '0'));
    }
};

QTEST_MAIN(TestT777Filing)
#include "tst_t777_filing.moc"
