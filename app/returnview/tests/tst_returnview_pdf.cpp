#include "FormReturnView.h"
#include "Form_Return.h"
#include "JavaVMEnv.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QDir>
#include <QFileInfo>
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
        // Validation finds messages: do not list them, then print anyway.
        prompts.answers = {PromptService::No, PromptService::Yes};
        view.OnFileCreatePdfFile();
        QCOMPARE(prompts.shown.size(), 2);
        const QFileInfoList pdfs = QDir(m_dir.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        QVERIFY(pdfs.first().size() > 0);
        QFile f(pdfs.first().absoluteFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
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
