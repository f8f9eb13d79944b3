#include "XmlText.h"
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// The text of the one element a line holds, as a reader sees it; empty when unreadable.
QString readBack(const QString& line)
{
    QXmlStreamReader r(line);
    r.setNamespaceProcessing(false);
    if (!r.readNextStartElement())
        return QStringLiteral("<unreadable>");
    const QString text = r.readElementText();
    return r.hasError() ? QStringLiteral("<unreadable>") : text;
}
} // namespace

// Elements of the filing documents: user text never changes the document.
class TestXmlText : public QObject
{
    Q_OBJECT

private slots:
    void elementsReadBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("read");
        QTest::newRow("markup") << "12 Smith & <Sons>" << 0 << "12 Smith & <Sons>";
        QTest::newRow("end of a section") << "a]]>b" << 0 << "a]]>b";
        QTest::newRow("control characters dropped") << QStringLiteral("a\x01" "b\x1f" "c") << 0 << "abc";
        QTest::newRow("cut to the length") << "Ottawa" << 3 << "Ott";
        // A character beyond the basic plane is two units: never cut in half.
        QTest::newRow("cut before a whole emoji") << QStringLiteral("ab\U0001F3E0") << 3 << "ab";
        QTest::newRow("emoji kept whole") << QStringLiteral("ab\U0001F3E0") << 4 << QStringLiteral("ab\U0001F3E0");
        QTest::newRow("lone half dropped") << QString(QStringLiteral("ab") + QChar(0xD83C)) << 0 << "ab";
    }
    void elementsReadBackAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, limit);
        QFETCH(QString, read);
        CString out;
        writeXMLString(out, QStringLiteral("comm:AddressStreetText"), typed, limit);
        QCOMPARE(readBack(out), read);
    }
};

QTEST_GUILESS_MAIN(TestXmlText)
#include "tst_xmltext.moc"
