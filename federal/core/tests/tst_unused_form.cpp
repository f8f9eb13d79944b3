#include "MyDataStream.h"
#include "TaxData_UnusedForm.h"
#include <QtTest>

// A record of a retired form type is read and written back unchanged.
class TestUnusedForm : public QObject
{
    Q_OBJECT
private slots:
    void writtenBackByteForByte_data()
    {
        QTest::addColumn<int>("retiredType");
        QTest::addColumn<unsigned>("version");
        for (int type : {2, 5, 151, 166, 198}) {
            QTest::addRow("type %d, first version", type) << type << kFirstFileVersion;
            QTest::addRow("type %d, current version", type) << type << kCurrentFileVersion;
        }
    }

    void writtenBackByteForByte()
    {
        QFETCH(int, retiredType);
        QFETCH(unsigned, version);
        // The record as a file holds it, built from the stream's primitives:
        // three answers, then four amounts.
        QByteArray record;
        {
            MyDataStream out(&record);
            out << qint32(1) << qint32(-1) << qint32(0);
            out << 4612.37 << -0.01 << 1e9 << 496.5;
        }
        QCOMPARE(record.size(), 3 * 4 + 4 * 8);

        TaxData_UnusedForm form(retiredType);
        QCOMPARE(form.retiredType(), retiredType);
        QCOMPARE(form.type(), int(FORM_UNUSED));
        MyDataStream in(record);
        form.Serialize(version, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QCOMPARE(form.Calculate01(), 0L);
        std::list<BaseTaxPage*> pages;
        QCOMPARE(form.getUIPages(pages, nullptr), 0);
        QVERIFY(pages.empty());
        std::list<CString> messages;
        QCOMPARE(form.Validate(1, messages), 0);
        QVERIFY(messages.empty());

        QByteArray back;
        {
            MyDataStream out(&back);
            form.Serialize(version, gSerializeKey, out);
            QVERIFY(out.ok());
        }
        QCOMPARE(back, record);
    }
};

QTEST_GUILESS_MAIN(TestUnusedForm)
#include "tst_unused_form.moc"
