#include "DialogRunner.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The view's print command through the print bridge and our engine (needs a JVM).
class TestReturnViewPdf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_init = -1;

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
