#include "FormReturnView.h"
#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "PrintJobData.h"
#include "PrintedForm.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "T2125Scenario.h"
#include "T776Scenario.h"
#include "slips/TaxData_Slip_T5.h"
#include <QFile>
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

// The view's whole return printed to PDF, as text; empty when it did not print.
QString pdfText(FormReturnView& owner)
{
    CString pdf;
    if (owner.form()->CreatePDF(0, 0, 0, 0, 0, &pdf) != 0)
        return QString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              QString(pdf), QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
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
//   Ontario: 49,535.00 x 5.05 % (line 5) = 2,501.52 less (12,399.00 + 2,301.75 +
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
    QString m_businessText;  // the return with a business and a rental statement, made once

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
        m_text = pdfText(owner);
        return m_text;
    }

    // Jean's return with a business and a rental statement beside the T4,
    // calculated; null when it could not be opened.
    static CFamilyTaxData* makeStatementReturn(const QString& dir, QString* path)
    {
        CFamilyTaxData* family = RvFixture::openSingleForFiling(dir, path);
        if (!family)
            return nullptr;
        IndividualTaxData& me = *family->primary();
        auto* business = dynamic_cast<TaxData_T2125_New*>(me.GetFormData(FORM_T2125, 0, true));
        fillT2125Scenario(*business);
        business->fld_businessname = "Quill Repairs";
        business->fld_ws_9369_yourshare = 1;
        business->fld_9369_yourshare = 40000.0;
        business->fld_usehome_1 = 1000.0;
        business->fld_usehome_2 = 500.0;
        business->fld_usehome_usepersonalrate = 1;
        business->fld_usehome_personal_rate = 80.0;
        business->fld_ws_overwrite_homeuse = 1;
        business->fld_usehome_17 = 250.0;
        auto* rental = dynamic_cast<TaxData_T776New*>(me.GetFormData(FORM_T776, 0, true));
        fillT776Scenario(*rental);
        identifyT776(*rental);
        rental->fld_c_overwrite = 1;
        rental->fld_c = 5000.0;
        // The class 1 claim typed (the box "o" before it ticked) at the 8,000.00 it would be.
        auto* claimTyped = dynamic_cast<CIntField*>(rental->findField(QStringLiteral("fld_ws_claim_overwrite_1")));
        auto* claim = dynamic_cast<CFloatField*>(rental->findField(QStringLiteral("fld_a_Claim_1")));
        if (!claimTyped || !claim)
            return nullptr;
        *claimTyped = 1;
        *claim = 8000.0;
        ReturnCalc::calculate(*family, FROM_NONE, nullptr);
        return family;
    }

    QString businessPrinted()
    {
        if (!m_businessText.isEmpty())
            return m_businessText;
        QTemporaryDir dir;
        QString path;
        CFamilyTaxData* family = makeStatementReturn(dir.path(), &path);
        if (!family || !family->saveToFile(path))
            return QString();
        FormReturnView owner(family, path, 1, 10, nullptr);
        ScriptedPrompts prompts;
        prompts.answers = {PromptService::No};
        m_businessText = pdfText(owner);
        return m_businessText;
    }

    // The Tax Result page as printed: from its title to the next page.
    QString resultPart()
    {
        const QString all = printed();
        const int from = all.indexOf(QStringLiteral("Tax Result"));
        return from < 0 ? QString() : all.mid(from, all.indexOf(QStringLiteral("Jean Tremblay - taxpayer"), from) - from);
    }

    // Slips of one kind that differ in every kind of box: texts, lists,
    // choices, check boxes, amounts, rates, shares.
    static void addVariedSlips(IndividualTaxData& person)
    {
        auto* quebec = static_cast<TaxData_Slip_T4*>(RvFixture::addSlip(&person, SLIP_T4)->data);
        quebec->box_name = "Rive-Sud Transport";
        quebec->box_prov = 11;
        quebec->box_14 = 12345.67;
        quebec->box_17 = 600.0;
        quebec->box_tax_quebec = 900.0;
        quebec->box_ei_exempted = 1;
        quebec->box_29 = 1;
        quebec->box_29_code12_grossincome = 2000.0;
        quebec->box_45 = "3";
        auto* commissions = static_cast<TaxData_Slip_T4*>(RvFixture::addSlip(&person, SLIP_T4)->data);
        commissions->box_name = "Lakeshore Sales";
        commissions->box_14 = 8000.0;
        commissions->box_42 = 2500.0;
        commissions->box_bOverwrite_box_24 = 1;
        commissions->box_24 = 7000.0;
        commissions->box_46 = 150.0;
        commissions->box_46_government = 50.0;
        commissions->box_29 = 3;
        auto* dividends = static_cast<TaxData_Slip_T5*>(RvFixture::addSlip(&person, SLIP_T5)->data);
        dividends->box_name = "Northern Trust";
        dividends->box_curcy_name = "USD";
        dividends->box_curcy_rate = 1.3698;
        dividends->box_24 = 1000.0;
        dividends->box_25 = 1380.0;
        auto* interest = static_cast<TaxData_Slip_T5*>(RvFixture::addSlip(&person, SLIP_T5)->data);
        interest->box_name = "Credit Union";
        interest->box_bOverwritePercentIfShared = 1;
        interest->box_percent = 60.0;
        interest->box_9909 = 400.0;
        interest->box_17_workorinvention = 1;
    }

    // Types an amount into a field of the person's form of that type.
    static bool typeAmount(IndividualTaxData& person, int type, const char* field, double amount)
    {
        for (STRUCT_FORMDATA_ITEM_2004* item : person.forms) {
            if (item->type != type)
                continue;
            if (auto* f = dynamic_cast<CFloatField*>(item->data->findField(QString::fromLatin1(field)))) {
                *f = amount;
                return true;
            }
        }
        return false;
    }

    // What the print engine is given for each person of the return: every
    // printed line with its number, caption and value.
    static QByteArray jobText(const CFamilyTaxData& family)
    {
        QByteArray out;
        const QString file = QStringLiteral("return.r24");
        out += PrintJobData::toXml(file, false, Form_Return::printItems(*family.primary()));
        if (!family.spouse()->forms.empty())
            out += PrintJobData::toXml(file, true, Form_Return::printItems(*family.spouse()));
        return out;
    }

    // Printed once, the return prints again from the tables of its kinds of
    // form with the same lines and no page built; names each form that builds.
    static bool printsAgainWithNoPageBuilt(const CFamilyTaxData& family)
    {
        PrintedFormTables& tables = PrintedFormTables::shared();
        const QByteArray first = jobText(family);
        const int built = tables.pagesBuilt();
        bool ok = jobText(family) == first && tables.pagesBuilt() == built;
        for (const IndividualTaxData* person : {family.primary(), family.spouse()})
            for (const PrintForm& item : Form_Return::printItems(*person)) {
                const int before = tables.pagesBuilt();
                PrintedForm::of(*item.data, &tables);
                if (tables.pagesBuilt() != before) {
                    CString title;
                    item.data->GetDisplayName(title);
                    qWarning("%d pages built for each print: %s (type %d)", tables.pagesBuilt() - before,
                             qPrintable(QString(title)), int(item.data->type()));
                    ok = false;
                }
            }
        return ok;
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
        QTest::newRow("Ontario tax rate") << "Provincial tax rate" << "5" << "5.05 %";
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

    // Jean's return with the business and rental statements: the T4 of
    // 52,000.00; the business nets 42,500.00 (its suite's scenario), of which
    // 40,000.00 is typed as her share (5A, overwrite); home expenses heat
    // 1,000.00 and electricity 500.00, 80 % personal: 1,200.00, and a claim of
    // 250.00 typed (7P, overwrite); the rental nets 5,500.00, its class 1 claim
    // typed at 8,000.00. Line 26000 is
    // 94,487.37; Schedule 1's second column: 94,487.37 - 55,867.00 =
    // 38,620.37 (77), x 20.5 % = 7,917.18 (79), + 8,380.05 = 16,297.23 (81).
    // Ontario: 94,487.37 lies between 51,446 and 102,894, at 9.15 % (5);
    // line 65 5,810.80 - 5,554.00 = 256.80 x 20 % = 51.36 (66); the
    // basic reduction 286.00 x 2 = 572.00 (78). Each line under its own
    // caption: a check box under its question, or under its line's caption
    // when it only qualifies that line.
    void statementLinesCarryTheirOwnCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("amount");
        const QString share = "Your share of the amount on line 9369 in Part 4 or the amount from your T5013 or "
                              "T5013A slip";
        QTest::newRow("5A overwritten") << share + " - overwrite" << "" << "Yes";
        QTest::newRow("5A") << share << "" << "40,000.00";
        QTest::newRow("personal use by percentage") << "Minus: Personal-use part - Use percentage" << "" << "Yes";
        QTest::newRow("personal-use part") << "Minus: Personal-use part" << "" << "1,200.00";
        const QString claim =
            "Allowable claim (the lesser of amounts 1 and 2 - Enter your share of this amount on line 9945)";
        QTest::newRow("home claim overwritten") << claim + " - overwrite" << "" << "Yes";
        QTest::newRow("home claim") << claim << "" << "250.00";
        QTest::newRow("rental share overwritten") << "Co-owner - calculate your share of net income from line "
                                                     "9369. Enter your result on amount 2 - overwrite"
                                                  << "" << "Yes";
        QTest::newRow("Schedule 1 line 77") << "Line 75 minus line 76 (cannot be negative)" << "77" << "38,620.37";
        QTest::newRow("Schedule 1 line 79") << "Multiply line 77 by line 78." << "79" << "7,917.18";
        QTest::newRow("Schedule 1 line 81") << "Add lines 79 and 80." << "81" << "16,297.23";
        QTest::newRow("ON428 line 5") << "Provincial tax rate" << "5" << "9.15 %";
        QTest::newRow("ON428 line 66") << "(Line 65 - $5,554) X 20% (if negative, enter '0')" << "66" << "51.36";
        QTest::newRow("ON428 line 78") << "Enter the amount from line 77 X 2" << "78" << "572.00";
        QTest::newRow("ON428 line 68, carried") << "Line 66 plus line 67" << "68" << "51.36";
        QTest::newRow("rental CCA claim typed") << "CCA claim for the year - overwrite" << "" << "Yes";
        // (94,487.37 - 35,000.00) x 5 % = 2,974.37, carried beside its number at the margin.
        QTest::newRow("ON479 line 11") << "Line 9 multiplied by the percentage from line 10" << "11" << "2,974.37";
    }

    void statementLinesCarryTheirOwnCaptions()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        QFETCH(QString, caption);
        QFETCH(QString, line);
        QFETCH(QString, amount);
        const QString text = businessPrinted();
        QVERIFY(!text.isEmpty());
        const QString number = line.isEmpty() ? QString() : QStringLiteral("\\s+") + line;
        const QRegularExpression printedLine(QStringLiteral("^\\s*%1%2\\s+%3\\s*$")
                                                 .arg(captionPattern(caption), number, QRegularExpression::escape(amount)),
                                             QRegularExpression::MultilineOption);
        QVERIFY2(printedLine.match(text).hasMatch(), qPrintable(printedLine.pattern()));
    }

    // No line takes a check box's text or a neighbour's caption for its own.
    void noLineTakesAnotherLinesCaption()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        const QString text = businessPrinted();
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("^\\s*overwrite\\b"), QRegularExpression::MultilineOption)),
                 qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("Amount on line 26000.")), 1);
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("^\\s*o\\s+Yes"), QRegularExpression::MultilineOption)),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Reduction for dependants with a mental or physical impairment")));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("Part 7 - Calculation of business-use-of-home expenses\\s+[\\d,.]+"))));
    }

    // The fixed figures of a part left empty print nothing: the vehicle's
    // loan and lease limits without interest or a lease, the immediate
    // expensing limit without a claim or an agreement. The title band names
    // the result as the tree does.
    void emptyPartsPrintNothing()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        const QString text = businessPrinted();
        QVERIFY(!text.isEmpty());
        for (const char* part : {"Daily interest limit", "Enter GST and PST (or HST) rate", "Limit on the list price",
                                 "Monthly lease limit", "Capital cost limit", "Immediate expensing limit"})
            QVERIFY2(!text.contains(QLatin1String(part)), part);
        QVERIFY(text.contains(QStringLiteral("Allowable motor vehicle expenses")));
        QVERIFY(!text.contains(QStringLiteral("T1KS")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("SIN \\*\\*\\* \\*\\*\\* 544\\s*\\n\\s*Tax Result\\s*$"),
                                                 QRegularExpression::MultilineOption)));
    }

    // The lines a couple's return and the statement return print, kept
    // whole (data/printed_*.xml): how a print finds its lines may change,
    // what it prints may not. A text unlike the kept one is written beside
    // the suite to be compared.
    void printedLinesStayAsKept_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("couple") << "printed_couple.xml";
        QTest::newRow("statements") << "printed_statements.xml";
    }

    void printedLinesStayAsKept()
    {
        QFETCH(QString, kept);
        QTemporaryDir dir;
        QByteArray actual;
        if (kept == QLatin1String("printed_couple.xml")) {
            auto family = RvFixture::makeCouple();
            addVariedSlips(*family->primary());
            constexpr int kOntarioCredits = 25;  // the ON479's form type
            // Every part of the ON479: CARE, seniors' care at home, transit, political contributions.
            for (const char* field : {"fld_63050", "fld_F58769", "fld_63100", "fld_63110", "fld_63220", "fld_63260", "fld_6320"})
                QVERIFY2(typeAmount(*family->spouse(), kOntarioCredits, field, 400.0), field);
            ReturnCalc::calculate(*family, FROM_NONE, nullptr);
            actual = jobText(*family);
            QVERIFY2(printsAgainWithNoPageBuilt(*family), "pages built again");
        } else {
            QString path;
            std::unique_ptr<CFamilyTaxData> family(makeStatementReturn(dir.path(), &path));
            QVERIFY(family);
            actual = jobText(*family);
            QVERIFY2(printsAgainWithNoPageBuilt(*family), "pages built again");
        }
        QFile golden(QStringLiteral(RV_TEST_DATA "/") + kept);
        QVERIFY(golden.open(QIODevice::ReadOnly));
        if (actual != golden.readAll()) {
            QFile out(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kept);
            if (out.open(QIODevice::WriteOnly))
                out.write(actual);
            QFAIL(qPrintable(QStringLiteral("printed lines differ from the kept ones; written to ") + out.fileName()));
        }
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
