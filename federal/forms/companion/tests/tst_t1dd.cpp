#include "CTaxData_T1DD.h"
#include "StreamRoundTrip.h"
#include "Netfile.h"
#include <QtTest>

namespace {
const QString kIncomplete = QStringLiteral("Account number for income tax refund or GST/HST credit is not complete. "
                                           "Make sure 5-digit branch number, 3-digit institution number and account "
                                           "number.");
const QString kDigits = QStringLiteral("Bank account must only contain digits, remove space and dash characters.");

void setBank(CTaxData_T1DD& dd, const QString& branch, const QString& institution, const QString& account)
{
    dd.fld_460 = branch;
    dd.fld_461 = institution;
    dd.fld_462 = account;
}

QStringList messagesOf(CTaxData_T1DD& dd)
{
    std::list<CString> list;
    const int count = dd.Validate(0, list);
    QStringList out(list.begin(), list.end());
    return count == out.size() ? out : QStringList{QStringLiteral("count %1").arg(count)};
}

QString linesOf(const NetfileGenObjParamStru& block)
{
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
    return out.join(' ');
}
} // namespace

class TestT1DD : public QObject
{
    Q_OBJECT
private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("institution");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("before");  // messages before the calculation trims
        QTest::addColumn<QStringList>("after");
        QTest::newRow("complete, leading zeros") << "12345" << "001" << "1234567" << QStringList() << QStringList();
        QTest::newRow("blanks around the branch") << " 12345 " << "001" << "1234567"
                                                  << QStringList{kIncomplete, kDigits} << QStringList();
        QTest::newRow("a dash") << "12-45" << "001" << "1234567" << QStringList{kDigits} << QStringList{kDigits};
        QTest::newRow("four digits") << "1234" << "001" << "1234567" << QStringList{kIncomplete}
                                     << QStringList{kIncomplete};
        QTest::newRow("an inner blank, four characters")
            << "12 3" << "001" << "1234567" << QStringList{kIncomplete, kDigits} << QStringList{kIncomplete, kDigits};
        QTest::newRow("13-digit account: refused when filing, not here")
            << "12345" << "001" << "1234567890123" << QStringList() << QStringList();
        QTest::newRow("new form") << "" << "" << "" << QStringList{kIncomplete} << QStringList{kIncomplete};
        QTest::newRow("letters in the account") << "12345" << "001" << "12A45" << QStringList{kDigits}
                                                << QStringList{kDigits};
    }
    void validate()
    {
        QFETCH(QString, branch);
        QFETCH(QString, institution);
        QFETCH(QString, account);
        CTaxData_T1DD dd;
        setBank(dd, branch, institution, account);
        QTEST(messagesOf(dd), "before");
        dd.Calculate01();
        QTEST(messagesOf(dd), "after");
    }

    void calculationTrimsOnlyTheEnds()
    {
        CTaxData_T1DD dd;
        setBank(dd, QStringLiteral("\t 12345"), QStringLiteral("001  "), QStringLiteral(" 12 34 "));
        dd.Calculate01();
        QCOMPARE(dd.fld_460.str(), CString("12345"));
        QCOMPARE(dd.fld_461.str(), CString("001"));
        QCOMPARE(dd.fld_462.str(), CString("12 34"));
    }

    // Written in an electronic return only: not in a NETFILE return, not in the barcode's data.
    void filingLines_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("barcode");
        QTest::addColumn<QString>("lines");
        QTest::newRow("EFILE") << 1 << false << "46000=12345 46100=001 46200=1234567";
        QTest::newRow("barcode data") << 1 << true << "";
        QTest::newRow("NETFILE") << 0 << false << "";
        QTest::newRow("other flags") << 3 << false << "";
    }
    void filingLines()
    {
        QFETCH(int, flags);
        QFETCH(bool, barcode);
        CTaxData_T1DD dd;
        setBank(dd, "12345", "001", "1234567");
        NetfileGenObjParamStru block;
        block.barcodeData = barcode;
        dd.WriteNetfile(static_cast<unsigned char>(flags), block);
        QTEST(linesOf(block), "lines");
    }

    // Only digits, in the number's own length, reach the filing.
    void filingTakesOnlyDigitsInTheirLength_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("institution");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("lines");
        QTest::newRow("dash in the branch") << "12-45" << "001" << "987" << "46100=001 46200=987";
        QTest::newRow("six-digit branch") << "123456" << "001" << "987" << "46100=001 46200=987";
        QTest::newRow("markup in the institution") << "12345" << "<a>" << "987" << "46000=12345 46200=987";
        QTest::newRow("12-digit account") << "12345" << "001" << "123456789012"
                                          << "46000=12345 46100=001 46200=123456789012";
        QTest::newRow("13-digit account") << "12345" << "001" << "1234567890123" << "46000=12345 46100=001";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void filingTakesOnlyDigitsInTheirLength()
    {
        QFETCH(QString, branch);
        QFETCH(QString, institution);
        QFETCH(QString, account);
        CTaxData_T1DD dd;
        setBank(dd, branch, institution, account);
        NetfileGenObjParamStru block;
        dd.WriteNetfile(1, block);
        QTEST(linesOf(block), "lines");
    }

    void filingXmlHoldsTheNumbersAsTyped()
    {
        CTaxData_T1DD dd;
        setBank(dd, "00012", "004", "0001234");
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        dd.WriteNetfile(1, block);
        QCOMPARE(block.xml, QStringLiteral("<_46000>00012</_46000>\n<_46100>004</_46100>\n<_46200>0001234</_46200>\n"));
    }

    // Whatever text reaches the filing writer is escaped in the filing XML.
    void filingWriterEscapesText()
    {
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        NETFILE_STRING_VALUE_Func(46200, 0, QStringLiteral("1</_46200><x>&"), block);
        QCOMPARE(block.xml, QStringLiteral("<_46200>1&lt;/_46200&gt;&lt;x&gt;&amp;</_46200>\n"));
    }

    void roundTrip()
    {
        CTaxData_T1DD dd;
        dd.fld_firstname = "Ada";
        dd.fld_prov = PROV_NS;
        dd.fld_postcode = "B3H 1A1";
        setBank(dd, "12345", "001", "000123456789");
        QCOMPARE(int(dd.fields().size()), 11);
        auto back = streamed(dd);
        QVERIFY(back);
        QVERIFY(!(*back != dd));
        QCOMPARE(back->fld_462.str(), CString("000123456789"));
        QCOMPARE(back->fld_460.lineCode(), 460);
    }
};

QTEST_MAIN(TestT1DD)
#include "tst_t1dd.moc"
