#include "FormReturnView.h"
#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A caption as the PDF's text shows it: its words, wrapped or not.
QString captionPattern(const QString& caption)
{
    QStringList words;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << QRegularExpression::escape(word);
    return words.join(QStringLiteral("\\s+"));
}

} // namespace

// A whole return printed to PDF with the real Ontario plug-in and read back
// as text: each line under its own caption, with the amounts worked by hand.
//
// Jean Tremblay, single, Ontario, born 1980. T4: box 14 50,000.00, box 16
// 2,766.75 (5.95 % of 50,000.00 - 3,500.00), box 18 830.00 (1.66 %), box 22
// 7,000.00; medical expenses 3,000.00.
//   Enhanced CPP deduction 2,766.75 x 1/5.95 = 465.00; net and taxable
//   income 50,000.00 - 465.00 = 49,535.00.
//   Federal tax 49,535.00 x 15 % = 7,430.25. Credits: basic personal amount
//   15,705.00 (30000), base CPP 2,301.75, EI 830.00, Canada employment amount
//   1,433.00 (31260): 20,269.75 (104); medical 3,000.00 (33099) less the lesser of 3 % of
//   49,535.00 = 1,486.05 and 2,759.00: 1,513.95; total 21,783.70 x 15 % =
//   3,267.56 (35000). Net federal tax 7,430.25 - 3,267.56 = 4,162.69 (42000).
//   Ontario: 49,535.00 x 5.05 % = 2,501.52 less (12,399.00 + 2,301.75 +
//   830.00 + 1,513.95) x 5.05 % = 860.76: 1,640.76; no surtax; no reduction
//   (2 x 286.00 < 1,640.76); low-income credit 875.00 - 5 % x (49,535.00 -
//   32,500.00) = 23.25: 1,617.51; health premium 450.00 + 25 % x 1,535.00
//   capped at 600.00. Provincial tax 2,217.51 (42800).
//   Total payable 4,162.69 + 2,217.51 = 6,380.20 (43500); tax deducted
//   7,000.00 (43700, 48200); refund 619.80 (48400).
class TestPrintedReturn : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_init = -1;
    QString m_text;  // the return as printed, made once

    QString printed()
    {
        if (!m_text.isEmpty())
            return m_text;
        QString path;
        CFamilyTaxData* family = RvFixture::openSingleForFiling(m_dir.path(), &path);
        if (!family)
            return QString();
        IndividualTaxData& me = *family->primary();
        auto* t4 = static_cast<TaxData_Slip_T4*>(me.slips.front()->data);
        t4->box_14 = 50000.0;
        t4->box_16 = 2766.75;
        t4->box_18 = 830.0;
        t4->box_22 = 7000.0;
        me.t1()->m_medExpInfo.fld_medexp_other = 3000.0;
        ReturnCalc::calculate(*family, FROM_NONE, nullptr);
        if (!family->saveToFile(path))
            return QString();
        FormReturnView owner(family, path, 1, 10, nullptr);
        ScriptedPrompts prompts;
        prompts.answers = {PromptService::No};  // do not open the PDF
        CString pdf;
        if (owner.form()->CreatePDF(0, 0, 0, 0, 0, &pdf) != 0)
            return QString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                  QStringLiteral("UTF-8"), QString(pdf), QStringLiteral("-")});
        if (!text.waitForFinished(60000) || text.exitCode() != 0)
            return QString();
        m_text = QString::fromUtf8(text.readAllStandardOutput());
        return m_text;
    }

    // The Tax Result page as printed: from its title to the next page.
    QString resultPart()
    {
        const QString all = printed();
        const int from = all.indexOf(QStringLiteral("Tax Result"));
        return from < 0 ? QString() : all.mid(from, all.indexOf(QStringLiteral("Jean Tremblay - taxpayer"), from) - from);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_init = JavaVMEnv::getInstance()->Init();
    }

    void linesCarryTheirOwnCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("amount");
        QTest::newRow("employment income") << "Employment income (box 14 of all T4 slips)" << "10100" << "50,000.00";
        QTest::newRow("basic personal amount")
            << "Basic personal amount: Otherwise, use the Federal Worksheet to calculate the amount to enter. "
               "(max. $15,705)"
            << "30000" << "15,705.00";
        QTest::newRow("Canada employment amount")
            << "Canada employment amount (Enter $1,433 or the total of your employment income you reported on "
               "lines 1 and 2, whichever is less.)"
            << "31260" << "1,433.00";
        QTest::newRow("medical expenses") << "Medical expenses for self, spouse or common-law partner, and your "
                                             "dependent children under 18 years of age."
                                          << "33099" << "3,000.00";
        QTest::newRow("3 % of net income") << "Amount from line 23600 X 3% =" << "114" << "1,486.05";
        QTest::newRow("credits after the pension amount") << "Add lines 90, 102, and 103." << "104" << "20,269.75";
        QTest::newRow("total credits") << "Total federal non-refundable tax credits" << "35000" << "3,267.56";
        QTest::newRow("credits carried to Part C")
            << "Enter your total federal non-refundable tax credits from line 35000 of the previous page."
            << "35000" << "3,267.56";
        QTest::newRow("net federal tax") << "Add lines 144 to 146. Net federal tax" << "42000" << "4,162.69";
        QTest::newRow("refund") << "Refund" << "48400" << "619.80";
    }

    void linesCarryTheirOwnCaptions()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        QFETCH(QString, caption);
        QFETCH(QString, line);
        QFETCH(QString, amount);
        const QString text = printed();
        QVERIFY(!text.isEmpty());
        const QRegularExpression printedLine(QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s*$")
                                                 .arg(captionPattern(caption), line, QRegularExpression::escape(amount)),
                                             QRegularExpression::MultilineOption);
        QVERIFY2(printedLine.match(text).hasMatch(), qPrintable(printedLine.pattern()));
    }

    // The summary: five-digit line numbers, the provincial tax, each total
    // once, and it ends with the tax deducted, total credits and the refund.
    void summaryNamesItsLines()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        const QString result = resultPart();
        QVERIFY(!result.isEmpty());
        const QStringList expected{
            "Employment income (line 10100) 10100 50,000.00",
            "Total income (line 15000) 15000 50,000.00",
            "Net federal tax (line 42000) 42000 4,162.69",
            "Provincial or territorial tax (line 42800) 42800 2,217.51",
            "Total tax 6,380.20",
            "Total payable (line 43500) 43500 6,380.20",
            "Total income tax deducted (line 43700) 43700 7,000.00",
            "Total credits (line 48200) 48200 7,000.00",
            "Refund (line 48400) 48400 619.80",
        };
        int at = 0;
        for (const QString& line : expected) {
            const QRegularExpression re(QStringLiteral("^\\s*") + captionPattern(line) + QStringLiteral("\\s*$"),
                                        QRegularExpression::MultilineOption);
            const QRegularExpressionMatch m = re.match(result, at);
            QVERIFY2(m.hasMatch(), qPrintable(line + QStringLiteral(" in order in\n") + result));
            at = m.capturedEnd();
        }
        QVERIFY2(result.mid(at).trimmed().isEmpty(), qPrintable(result.mid(at)));
        QCOMPARE(result.count(QStringLiteral("Total payable")), 1);
        QVERIFY(!result.contains(QRegularExpression(QStringLiteral("\\s(101|150|420|437|482|484)\\s"))));
    }

    void sinStaysMasked()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        const QString text = printed();
        QVERIFY(!text.isEmpty());
        for (const char* full : {"130692544", "130 692 544", "130-692-544"})
            QVERIFY2(!text.contains(QLatin1String(full)), full);
        QVERIFY(text.contains(QStringLiteral("SIN *** *** 544")));
    }
};

QTEST_MAIN(TestPrintedReturn)
#include "tst_printed_return.moc"
