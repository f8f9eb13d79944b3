#include "DialogRunner.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "t2125/TaxData_T2125_New.h"
#include "t776/TaxData_T776New.h"
#include "T776Scenario.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The whole return printed by the view, as text (empty when it could not be printed).
QString printedText(FormReturnView& owner)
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

// The view's print command through the print bridge and our engine (needs a JVM).
class TestReturnViewPdf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_init = -1;
    QString m_couplePdfText;  // the couple's whole print, made once
    QString m_businessPdfText;  // Jean's business statement as printed, made once
    QString m_rentalPdfText;    // Jean's rental statement as printed, made once

    // The part of Jean's printed return that one statement takes, from its
    // title to the next form; empty when it did not print.
    QString statementPrint(const QString& title, const std::function<void(CFamilyTaxData&)>& fill)
    {
        QTemporaryDir dir;
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(dir.path(), &path);
        if (!family)
            return QString();
        fill(*family);
        ReturnCalc::calculate(*family, FROM_NONE, nullptr);
        if (!family->saveToFile(path))
            return QString();
        FormReturnView owner(family, path, 1, 10, nullptr);
        ScriptedPrompts prompts;
        prompts.answers = {PromptService::No};
        const QString all = printedText(owner);
        const int from = all.indexOf(title);
        return from < 0 ? QString() : all.mid(from, all.indexOf(QStringLiteral("T4 - T4"), from) - from);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_init = JavaVMEnv::getInstance()->Init();
    }

    void printCommandWritesThePdfBesideTheReturn()
    {
        if (m_init != 0)
            QSKIP(qPrintable(QStringLiteral("the print engine cannot start here (code %1)").arg(m_init)));
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        ScriptedPrompts prompts;
        // Validation finds messages: do not list them, then print anyway, and
        // do not open the PDF.
        prompts.answers = {PromptService::No, PromptService::Yes, PromptService::No};
        // The print options as they open: the client copy of the whole return.
        DialogRunner::install([](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("btnPrint"))->click();
            return d.result();
        });
        view.OnFileCreatePdfFile();
        DialogRunner::install({});
        QCOMPARE(prompts.shown.size(), 3);
        const QFileInfoList pdfs = QDir(m_dir.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        QVERIFY(prompts.shown.last().contains(QDir::toNativeSeparators(pdfs.first().absoluteFilePath())));
        QVERIFY(pdfs.first().size() > 0);
        QFile f(pdfs.first().absoluteFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
    }

    // The user learns where the PDF went and may open it; the return file is
    // written only when it holds unsaved changes, and then the user is told.
    void printingTellsWhereThePdfWentAndSavesOnlyChanges()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        QTemporaryDir dir;
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        QStringList opened;
        const auto realOpener = Form_Return::pdfOpener();
        Form_Return::pdfOpener() = [&opened](const QString& pdf) { opened << pdf; };
        ScriptedPrompts prompts;
        auto fileBytes = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = fileBytes();

        QVERIFY(!owner.isChanged());
        prompts.answers = {PromptService::Yes};
        CString pdf;
        QCOMPARE(view.CreatePDF(0, 0, 0, 0, 0, &pdf), 0);
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("The printable return (PDF) was written to:\n%1\n\nDo you "
                                                           "want to open it now?")
                                                .arg(QString(pdf))});
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QDir::toNativeSeparators(opened.first()), QString(pdf));
        QCOMPARE(fileBytes(), before); // nothing to save, nothing written

        family->primary()->t1()->fld_Addr = "9 Print St";
        QVERIFY(owner.isChanged());
        prompts.shown.clear();
        prompts.answers = {PromptService::No};
        QCOMPARE(view.CreatePDF(0, 0, 0, 0, 0, &pdf), 0);
        QVERIFY(prompts.shown.last().startsWith(
            QStringLiteral("The return's changes were saved to %1 first").arg(QDir::toNativeSeparators(path))));
        QVERIFY(!owner.isChanged());
        QVERIFY(fileBytes() != before);
        QCOMPARE(opened.size(), 1);
        Form_Return::pdfOpener() = realOpener;
    }

    // The couple's T1 prints as the pages show it: each line's caption, its
    // number and its amount on one printed line, the taxpayer's name and
    // masked SIN, and no internal field name.
    void printsTheT1AsItsPagesShowIt_data()
    {
        QTest::addColumn<QString>("printedLine");
        // Jean's only income is the T4's 50,000.00 of box 14, and nothing is
        // deducted from it: total (15000), net (23600) and taxable income
        // (26000) are all 50,000.00.
        QTest::newRow("10100") << R"(Employment income \(box 14 of all T4 slips\)\s+10100\s+50,000\.00)";
        QTest::newRow("15000") << R"(Total income\s+15000\s+50,000\.00)";
        QTest::newRow("23600") << R"(Line 56 minus line 57 \(if negative, enter '0'\)\s+23600\s+50,000\.00)";
        QTest::newRow("26000") << R"(Taxable income\s+26000\s+50,000\.00)";
        QTest::newRow("page titles") << R"(^\s*Total Income\s*$)";
        QTest::newRow("title band") << R"(Jean Tremblay\s+SIN \*\*\* \*\*\* 286\s*\n\s*T1 General\s*$)";
        QTest::newRow("slip") << R"(^\s*T4 - T4\s*\n(.*\n)*?\s*Employment income\s+14\s+50,000\.00)";
        QTest::newRow("running header") << R"(Jean Tremblay - taxpayer\s+Page 1 of \d+)";
    }

    void printsTheT1AsItsPagesShowIt()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        QFETCH(QString, printedLine);
        if (m_couplePdfText.isEmpty()) {
            QTemporaryDir dir;
            QString path;
            CFamilyTaxData* family = RvFixture::openCouple(dir.path(), &path);
            QVERIFY(family);
            FormReturnView owner(family, path, 1, 10, nullptr);
            ScriptedPrompts prompts;
            prompts.answers = {PromptService::No};
            m_couplePdfText = printedText(owner);
            QVERIFY(!m_couplePdfText.isEmpty());
        }
        QVERIFY2(!m_couplePdfText.contains(QStringLiteral("fld_")), qPrintable(m_couplePdfText));
        QVERIFY2(!m_couplePdfText.contains(QStringLiteral("046 454")) && !m_couplePdfText.contains(QStringLiteral("046454")),
                 "the full SIN is printed");
        const QRegularExpression line(printedLine, QRegularExpression::MultilineOption);
        QVERIFY2(line.match(m_couplePdfText).hasMatch(), qPrintable(m_couplePdfText));
    }

    // Jean's business statement prints its lines with the captions of its
    // pages: 3A 60,000 less 3B 2,000 gives 8299 58,000; office expenses 500
    // and the CCA of class 8 (20 % of 10,000 = 2,000, leaving 8,000) leave
    // 9369 and 9946 at 55,500. The unused vehicles, page 5 and the T1139 not
    // included are left out.
    void printsTheBusinessStatement_data()
    {
        QTest::addColumn<QString>("printedLine");
        QTest::addColumn<bool>("printed");
        QTest::newRow("title") << R"(^\s*T2125 - Statement of Business or Professional Activities\s*$)" << true;
        QTest::newRow("business name") << R"(Business name\s+Quill Repairs)" << true;
        QTest::newRow("share") << R"(Your percentage of ownership\s+100 %)" << true;
        QTest::newRow("3A") << R"(\(including GST/HST collected or collectible\)\s+60,000\.00)" << true;
        QTest::newRow("8299") << R"(Line 8000 plus amount 3O\s+8299\s+58,000\.00)" << true;
        QTest::newRow("8810") << R"(Office expenses\s+8810\s+500\.00)" << true;
        QTest::newRow("9936") << R"(\(from Area A on page 4\)\s+9936\s+2,000\.00)" << true;
        QTest::newRow("9946") << R"(\(Amount 5D minus line 9945\)\s+9946\s+55,500\.00)" << true;
        QTest::newRow("class") << R"(^Class number\s+1\s+8$)" << true;
        QTest::newRow("rate") << R"(^CCA Rate \(%\)\s+20 %$)" << true;
        QTest::newRow("claim") << R"(^CCA claim for the year\s+2,000\.00$)" << true;
        QTest::newRow("UCC at the end") << R"(^UCC at end of the year\s+8,000\.00$)" << true;
        QTest::newRow("page 5 unused") << R"(Immediate expensing limit)" << false;
        QTest::newRow("vehicles") << R"(^\s*Vehicle \d\s*$)" << false;
        QTest::newRow("T1139") << R"(Alternative method)" << false;
    }
    void printsTheBusinessStatement()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        QFETCH(QString, printedLine);
        QFETCH(bool, printed);
        if (m_businessPdfText.isEmpty())
            m_businessPdfText = statementPrint(QStringLiteral("T2125 - Statement"), [](CFamilyTaxData& family) {
                auto* s = dynamic_cast<TaxData_T2125_New*>(family.primary()->GetFormData(FORM_T2125, 0, true));
                s->fld_IsBusiOrProf = 0;
                s->fld_businessname = "Quill Repairs";
                s->m_wsBusiness.fld_ws_a = 60000.0;
                s->fld_busi_gst = 2000.0;
                s->fld_exp_8810 = 500.0;
                s->m_areaA[0].classNumber = 8.0;
                s->m_areaA[0].uccStart = 10000.0;
            });
        QVERIFY(!m_businessPdfText.isEmpty());
        const QRegularExpression line(printedLine, QRegularExpression::MultilineOption);
        QVERIFY2(line.match(m_businessPdfText).hasMatch() == printed, qPrintable(m_businessPdfText));
    }

    // Jean's rental statement, the sole proprietor worked by hand in the
    // form's suite, prints the lines of its four pages: 8299 24,000, 9369
    // 13,000, class 1 claiming 8,000, Chart A 1,000, 9946 5,500.
    void printsTheRentalStatement_data()
    {
        QTest::addColumn<QString>("printedLine");
        QTest::newRow("title") << R"(^\s*T776 - Statement of Real Estate Rentals\s*$)";
        QTest::newRow("8299") << R"(Total gross rental income\s+8299\s+24,000\.00)";
        QTest::newRow("9369") << R"(9369\s+13,000\.00)";
        QTest::newRow("class") << R"(^Class number\s+1\s+1$)";
        QTest::newRow("claim") << R"(^CCA claim for the year\s+8,000\.00$)";
        QTest::newRow("SIN") << R"(^Social Insurance Number\s+\*+286$)";
        QTest::newRow("Chart A") << R"(^Non-compliant amount \(col\. 3 multiplied by col\. 4 divided by col\. 5\)\s+1,000\.00$)";
        QTest::newRow("amount 2") << R"(result on amount 2\s+2\s+13,000\.00)";
        QTest::newRow("9946") << R"(9946\s+5,500\.00)";
    }
    void printsTheRentalStatement()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        QFETCH(QString, printedLine);
        if (m_rentalPdfText.isEmpty())
            m_rentalPdfText = statementPrint(QStringLiteral("T776 - Statement"), [](CFamilyTaxData& family) {
                auto* s = dynamic_cast<TaxData_T776New*>(family.primary()->GetFormData(FORM_T776, 0, true));
                fillT776Scenario(*s);
                identifyT776(*s);
            });
        QVERIFY(!m_rentalPdfText.isEmpty());
        const QRegularExpression line(printedLine, QRegularExpression::MultilineOption);
        QVERIFY2(line.match(m_rentalPdfText).hasMatch(), qPrintable(m_rentalPdfText));
    }

    // The print command on a return never saved says so first: no
    // validation question, no print options.
    void printCommandOnAnUnsavedReturnAsksNothing()
    {
        FormReturnView owner(RvFixture::makeCouple().release(), QString(), 2, 10, nullptr);
        ScriptedPrompts prompts;
        QStringList dialogs;
        DialogRunner::install([&dialogs](QDialog& d) {
            dialogs << QString::fromLatin1(d.metaObject()->className());
            return int(QDialog::Rejected);
        });
        owner.form()->OnFileCreatePdfFile();
        DialogRunner::install({});
        QCOMPARE(prompts.shown, QStringList{"Please save tax return to a tax return file first by menu Start | Save "
                                            "or Start | Save As."});
        QCOMPARE(dialogs, QStringList());
    }

    void unsavedReturnIsNotPrinted()
    {
        if (m_init != 0)
            QSKIP("no print engine");
        FormReturnView owner(RvFixture::makeCouple().release(), QString(), 2, 10, nullptr);
        Form_Return& view = *owner.form();
        ScriptedPrompts prompts;
        CString pdf;
        QVERIFY(view.CreatePDF(0, 0, 0, 0, 0, &pdf) != 0);
        QCOMPARE(prompts.shown, QStringList{"Please save tax return to a tax return file first by menu Start | Save "
                                            "or Start | Save As."});
        QVERIFY(pdf.isEmpty());
    }
};

QTEST_MAIN(TestReturnViewPdf)
#include "tst_returnview_pdf.moc"
