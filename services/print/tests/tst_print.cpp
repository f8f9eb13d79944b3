/*
 * Checks printing from form objects through to the text of the finished PDF. The forms are filled
 * once in initTestCase, then given either to PrintJobData, whose job file is parsed here, or to
 * JavaVMEnv::doJob, whose PDF is read back with pdftotext and pdfinfo. The tests share the
 * settings, two temporary folders and the two forms, and steer the bridge by changing m_settings
 * before a call. Qt Test runs the slots in the order they are declared, and that order counts: the
 * tests of a JVM that cannot load come first, then startsTheEngineOnce starts the one the later
 * tests print with.
 */
#include "JavaVMEnv.h"
#include "PrintJobData.h"
#include "PrintTestForms.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <unistd.h>

// Prints small returns through the bridge, the system's JVM and our engine,
// and reads the PDFs back with poppler.
class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jobDataIsPrivateAndCarriesPrintedLines();
    void staleJobFoldersAreRemoved();
    void missingJvmLibrary_data();
    void missingJvmLibrary();
    void notAJvmLibrary();
    void startsTheEngineOnce();
    void printsReturn_data();
    void printsReturn();
    void emptyOutputFolderMeansRetPdfPath_data();
    void emptyOutputFolderMeansRetPdfPath();
    void keepsNonAsciiPathsWhole();
    void unwritableOutputIsWriteFailure_data();
    void unwritableOutputIsWriteFailure();
    void returnWithoutFormsStillPrints();
    void partFilesKilledJobsLeftAreRemoved();
    void customizedClientLetter_data();
    void customizedClientLetter();
    void longValuesPrintWhole();

private:
    void requireEngine();
    static QString pdfText(const QString& pdf);
    static bool pdfOpens(const QString& pdf);
    QStringList jobLeftovers() const;

    // Holds what the tests make on purpose: output folders, templates, fake libraries. It is kept
    // apart from m_tmp, where anything found after a print counts as left behind.
    QTemporaryDir m_work;
    QTemporaryDir m_tmp;
    JavaPrintSettings m_settings;
    // Counts the calls to the settings source, so that startsTheEngineOnce can tell whether a
    // second Init asked for the settings again.
    int m_settingsReads = 0;
    // Starts at a value other than 0, so requireEngine counts the engine as not started when a
    // print test is run by itself, without startsTheEngineOnce before it.
    int m_initResult = 1;
    TinyIncomeForm m_income;
    TinySlip m_slip;
    QString m_returnPath;
};

void TestPrint::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(m_tmp.isValid());
    // Job files go under TMPDIR: a private one shows whether any are left behind.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));

    // A class path far longer than any fixed buffer would hold: missing entries
    // in front of the engine's jars, which the JVM skips.
    QStringList classPath;
    // The size check below keeps this premise true: a hundred entries have to average about 41
    // bytes to pass 4096, which depends on how long the temporary folder's path is.
    for (int i = 0; i < 100; ++i)
        classPath << m_work.filePath(QStringLiteral("missing/library-%1.jar").arg(i));
    classPath << QStringLiteral(QL_PRINT_ENGINE_CLASSPATH);
    m_settings.classPath = classPath.join(QLatin1Char(':'));
    QVERIFY(m_settings.classPath.toUtf8().size() > 4096);
    m_settings.jvmPath = defaultJvmLibraryPath();
    m_settings.retPdfPath = m_work.filePath(QStringLiteral("default-pdf"));
    QVERIFY(QDir().mkpath(m_settings.retPdfPath));
    // The template folder where a customized client letter may be installed.
    m_settings.templateFolder = m_work.filePath(QStringLiteral("templates"));
    QVERIFY(QDir().mkpath(m_settings.templateFolder));
    // The source returns a copy of m_settings as it stands at each call, so a test changes a
    // member and the next read sees it. The lambda holds this object's pointer, so the object must
    // outlive every use of the source.
    JavaVMEnv::setSettingsSource([this] {
        ++m_settingsReads;
        return m_settings;
    });

    m_income.fld_SIN = "046 454 286";
    m_income.fld_10100 = 52000.0;
    m_income.fld_12100 = 1250.5;
    m_income.fld_11500 = 0.0;
    m_slip.box_14 = 52000.0;
    m_slip.box_22 = 7345.12;
    // Nothing is written at this path here: the prints that run before
    // unwritableOutputIsWriteFailure succeed with no such file on disk. Its base name gives the
    // PDF its name, and the full file name shows in the page headers.
    m_returnPath = m_work.filePath(QStringLiteral("smith-2024.qtx"));
}

// The job file holds each form's title and its filled lines (number, caption,
// value as printed), never a field's name.
void TestPrint::jobDataIsPrivateAndCarriesPrintedLines()
{
    // Declared outside the block so that the folder's path is still known once data is destroyed,
    // when the last check looks for it.
    QString dir;
    {
        PrintJobData data;
        // The ids 7 and 9 differ from the forms' positions, so finding them in the file shows that
        // the ids given here are written, not a count. The true marks the spouse's return and
        // comes back as spouse="1".
        QVERIFY2(data.write(m_returnPath, true, {{&m_income, 7}, {&m_slip, 9}}), qPrintable(data.error()));
        const QFileInfo file(data.filePath());
        dir = file.absolutePath();
        QVERIFY(dir.startsWith(m_tmp.path()));
        // Qt reports the current user's rights beside the owner's, so the User bits are masked out
        // first. What remains must be exactly the owner's read and write: a single group or other
        // bit fails the comparison.
        QCOMPARE(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFileInfo(dir).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QFile f(data.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Looks at the raw bytes, so a field name fails the test wherever it stands in the file,
        // even in an attribute the loop below does not read.
        QVERIFY2(!bytes.contains("fld_") && !bytes.contains("box_"), bytes.constData());
        QXmlStreamReader xml(bytes);
        QMap<QString, QString> values;  // "item/number/caption" -> value
        QStringList items, titles;
        QString returnFile, spouse, item;
        // Elements come in document order, so item still holds the id of the latest item element
        // when its lines are met, and each line is filed under its own form.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("return")) {
                returnFile = a.value(QLatin1String("file")).toString();
                spouse = a.value(QLatin1String("spouse")).toString();
            } else if (xml.name() == QLatin1String("item")) {
                item = a.value(QLatin1String("id")).toString();
                items << item;
            } else if (xml.name() == QLatin1String("form")) {
                titles << a.value(QLatin1String("title")).toString();
            } else if (xml.name() == QLatin1String("line")) {
                const QString key = QStringList{item, a.value(QLatin1String("no")).toString(),
                                                a.value(QLatin1String("caption")).toString(),
                                                a.value(QLatin1String("sin")).toString()}
                                        .join(QLatin1Char('/'));
                values.insert(key, xml.readElementText());
            }
        }
        // The loop also ends at a parse error, since atEnd is true then too. Without this check a
        // broken file would show up only as missing values further down.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(returnFile, m_returnPath);
        QCOMPARE(spouse, QStringLiteral("1"));
        QCOMPARE(items, QStringList({QStringLiteral("7"), QStringLiteral("9")}));
        QCOMPARE(titles, QStringList({QStringLiteral("Tiny income summary"), QStringLiteral("Tiny employment slip")}));
        // The zero amount of line 11500 is a blank line and stays out; the
        // engine masks the number marked as a SIN.
        const QMap<QString, QString> expected{
            {QStringLiteral("7//Social insurance number/1"), QStringLiteral("046 454 286")},
            {QStringLiteral("7/10100//"), QStringLiteral("52,000.00")},
            {QStringLiteral("7/12100//"), QStringLiteral("1,250.50")},
            {QStringLiteral("9//Box 14/"), QStringLiteral("52,000.00")},
            {QStringLiteral("9//Box 22/"), QStringLiteral("7,345.12")},
        };
        // Compares the whole map, so an extra line fails as surely as a missing one. That is how
        // the absence of 11500 is checked.
        QCOMPARE(values, expected);
    }
    QVERIFY2(!QFileInfo::exists(dir), "the job folder outlives the job");
}

// A job folder left by a program that died while printing holds the full
// S.I.N.: removed at the next start. A link of that name, and what it points
// to, and other folders stay.
void TestPrint::staleJobFoldersAreRemoved()
{
    QTemporaryDir temp;
    const QDir base(temp.path());
    QVERIFY(base.mkpath(QStringLiteral("quillora-print-a1B2c3")));
    QVERIFY(base.mkpath(QStringLiteral("elsewhere")));
    QVERIFY(base.mkpath(QStringLiteral("quillora-other")));
    // Both folders get a file inside: the stale one must go although it is not empty, and the file
    // in the other shows whether removal went through the link.
    for (const char* file : {"quillora-print-a1B2c3/return.xml", "elsewhere/return.xml"}) {
        QFile f(base.filePath(QLatin1String(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<return sin=\"046454286\"/>");
    }
    QVERIFY(QFile::link(base.filePath(QStringLiteral("elsewhere")), base.filePath(QStringLiteral("quillora-print-link"))));

    // Of the four names in the folder one qualifies. The link has the right prefix but is no real
    // folder, and "quillora-other" shares only the first part of the prefix.
    QCOMPARE(PrintJobData::removeStaleFolders(temp.path()), 1);
    QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("quillora-print-a1B2c3"))));
    QVERIFY(QFileInfo(base.filePath(QStringLiteral("quillora-print-link"))).isSymLink());
    QVERIFY(QFileInfo::exists(base.filePath(QStringLiteral("elsewhere/return.xml"))));
    QVERIFY(QFileInfo::exists(base.filePath(QStringLiteral("quillora-other"))));
}

void TestPrint::missingJvmLibrary_data()
{
    QTest::addColumn<QString>("jvmPath");
    QTest::newRow("empty setting") << QString();
    QTest::newRow("no such file") << m_work.filePath(QStringLiteral("nowhere/libjvm.so"));
    QTest::newRow("a folder") << m_work.path();
}

// Must run before a JVM has started: after a successful start Init returns 0 without reading the
// settings, and the bad path would go unnoticed. In all three rows there is no file to load, a
// folder included, and the result is the same code.
void TestPrint::missingJvmLibrary()
{
    QFETCH(QString, jvmPath);
    const JavaPrintSettings saved = m_settings;
    m_settings.jvmPath = jvmPath;
    JavaVMEnv* env = JavaVMEnv::getInstance();
    QCOMPARE(env->Init(), int(JavaVMEnv::ErrNoJre));
    QVERIFY(!env->isStarted());
    QVERIFY(!env->isLibraryLoaded());
    m_settings = saved;
}

void TestPrint::notAJvmLibrary()
{
    const QString fake = m_work.filePath(QStringLiteral("libjvm.so"));
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a shared library");
    // Closing writes the buffered text out, so the file has its content on disk before Init tries
    // to load it.
    file.close();
    const JavaPrintSettings saved = m_settings;
    m_settings.jvmPath = fake;
    // Has to be set before Init, which gives the warning. It also works as a check: Qt Test fails
    // the test if no warning matching the pattern arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("libjvm.so")));
    // The file exists, so this is not the ErrNoJre of a missing path: a library that is found but
    // cannot be used has its own code.
    QCOMPARE(JavaVMEnv::getInstance()->Init(), int(JavaVMEnv::ErrNoDefaultInitArgs));
    QVERIFY(!JavaVMEnv::getInstance()->isStarted());
    m_settings = saved;
}

void TestPrint::startsTheEngineOnce()
{
    JavaVMEnv* env = JavaVMEnv::getInstance();
    m_initResult = env->Init();
    // Two results are put down to the machine and skip the test: no library at the path, or a JVM
    // that will not start in this process. Any other code but 0 fails at the comparison below.
    if (m_initResult == JavaVMEnv::ErrNoJre)
        QSKIP(qPrintable(QStringLiteral("no JVM library at %1 (package default-jdk-headless)").arg(m_settings.jvmPath)));
    if (m_initResult == JavaVMEnv::ErrCreateVM)
        QSKIP(qPrintable(QStringLiteral("the JVM at %1 cannot start in this process").arg(m_settings.jvmPath)));
    QCOMPARE(m_initResult, 0);
    QVERIFY(env->isStarted());

    const int reads = m_settingsReads;
    // This path would give ErrNoJre if it were read. A result of 0 with the read count unchanged
    // shows that a second Init returns before it asks for the settings.
    m_settings.jvmPath = m_work.filePath(QStringLiteral("nowhere/libjvm.so"));
    QCOMPARE(env->Init(), 0);
    QCOMPARE(m_settingsReads, reads);
    m_settings.jvmPath = defaultJvmLibraryPath();
}

void TestPrint::requireEngine()
{
    if (m_initResult != 0)
        QSKIP("the print engine did not start (see startsTheEngineOnce)");
}

// In these rows 0 stands for no restriction or the plain case: mode 0 is the normal print,
// selection 0 takes every kind and form 0 every form. A value other than 0 in one of the three
// also changes the PDF's name, as in "-kind1" or "-condensed".
void TestPrint::printsReturn_data()
{
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("printHeader");
    QTest::addColumn<QString>("pdfName");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");

    const QString income = QStringLiteral("Tiny income summary");
    const QString slip = QStringLiteral("Tiny employment slip");
    // Zero amounts and the full social insurance number stay off a default print.
    QTest::newRow("whole return")
        << false << 0 << 0 << 0 << 0 << true << "smith-2024.pdf"
        << QStringList{income, slip, "10100", "52,000.00", "12100", "1,250.50", "Box 22", "7,345.12",
                       "Social insurance number", "*** *** 286", "smith-2024.qtx - taxpayer", "Page 1 of 2",
                       "Page 2 of 2"}
        << QStringList{"fld_", "box_", "11500", "046", "Receipt", "Your 2024 income tax return"};
    // The flags add up to 0x3C. customizedClientLetter passes 0x24 alone and gets a letter, so the
    // other two bits account for the receipt and the unmasked number.
    QTest::newRow("client letter, receipt, full SIN")
        << false << 0 << 0 << 0 << (0x24 | 0x08 | 0x10) << true << "smith-2024.pdf"
        << QStringList{"Your 2024 income tax return", "Receipt", "046 454 286", income, slip}
        << QStringList{"*** ***"};
    // Ids count from 1 in the order the forms are passed: printsReturn passes the income form and
    // then the slip, so 2 is the slip.
    QTest::newRow("one form by its id")
        << false << 0 << 0 << 2 << 0 << true << "smith-2024-form2.pdf"
        << QStringList{slip, "7,345.12"} << QStringList{income, "1,250.50"};
    QTest::newRow("slips only")
        << false << 0 << 1 << 0 << 0 << true << "smith-2024-kind1.pdf"
        << QStringList{slip} << QStringList{income};
    // The words "taxpayer" and "spouse" come from the page header, so with headers off neither may
    // appear, although the file name still says "-spouse".
    QTest::newRow("spouse without page headers")
        << true << 0 << 0 << 0 << 0 << false << "smith-2024-spouse.pdf"
        << QStringList{income, slip} << QStringList{"Page 1", "taxpayer", "spouse"};
    QTest::newRow("spouse with page headers")
        << true << 0 << 0 << 0 << 0 << true << "smith-2024-spouse.pdf"
        << QStringList{"smith-2024.qtx - spouse", "Page 1", "Page 2"} << QStringList{"taxpayer"};
    QTest::newRow("condensed on one page")
        << false << 1 << 0 << 0 << 0 << true << "smith-2024-condensed.pdf"
        << QStringList{income, slip, "52,000.00"} << QStringList{"Page 2"};
    // A choice that matches nothing is still a success: the job returns 0 and makes a PDF whose
    // text says that no form matches.
    QTest::newRow("authorization form alone, none in the return")
        << false << 1013 << 0 << 0 << 0 << true << "smith-2024-T1013.pdf"
        << QStringList{"No form of this return matches"} << QStringList{income, slip};
}

void TestPrint::printsReturn()
{
    requireEngine();
    QFETCH(bool, spouse);
    QFETCH(int, mode);
    QFETCH(int, selection);
    QFETCH(int, form);
    QFETCH(int, flags);
    QFETCH(bool, printHeader);
    QFETCH(QString, pdfName);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);

    // Made under m_work, not in the default temporary folder: TMPDIR points at m_tmp, and an
    // output folder there would be listed by jobLeftovers.
    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    QVERIFY(out.isValid());
    m_settings.printHeader = printHeader;
    CString pdfPath;
    const int rc = JavaVMEnv::getInstance()->doJob(m_returnPath, {&m_income, &m_slip}, spouse, mode,
                                                   selection, form, flags, out.path().toUtf8().constData(),
                                                   pdfPath);
    // Put back before the checks, because a failed check leaves the function at once and the next
    // rows would then print without headers.
    m_settings.printHeader = true;
    QCOMPARE(rc, 0);
    QCOMPARE(pdfPath, out.filePath(pdfName));
    QVERIFY(QFileInfo(pdfPath).size() > 0);
    // Comes before the text checks because pdfText returns an empty string when it fails, and an
    // empty text would satisfy every "not shown" entry.
    QVERIFY2(pdfOpens(pdfPath), "pdfinfo cannot read the PDF");
    const QString text = pdfText(pdfPath);
    for (const QString& s : qAsConst(shown))
        QVERIFY2(text.contains(s), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(s, text)));
    for (const QString& s : qAsConst(notShown))
        QVERIFY2(!text.contains(s), qPrintable(QStringLiteral("unexpected \"%1\" in:\n%2").arg(s, text)));
    // Nothing but the PDF in the output folder, nothing left of the job elsewhere.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{pdfName});
    QCOMPARE(jobLeftovers(), QStringList());
}

void TestPrint::emptyOutputFolderMeansRetPdfPath_data()
{
    QTest::addColumn<bool>("null");
    QTest::newRow("null folder") << true;
    QTest::newRow("empty folder") << false;
}

void TestPrint::emptyOutputFolderMeansRetPdfPath()
{
    requireEngine();
    QFETCH(bool, null);
    const QString expected = QDir(m_settings.retPdfPath).filePath(QStringLiteral("smith-2024.pdf"));
    // Both rows expect the same file, so without this the second row could pass on the PDF the
    // first one left.
    QFile::remove(expected);
    CString pdfPath;
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, {&m_income}, false, 0, 0, 0, 0,
                                             null ? nullptr : "", pdfPath),
             0);
    QCOMPARE(pdfPath, expected);
    QVERIFY(QFileInfo(expected).size() > 0);
}

void TestPrint::keepsNonAsciiPathsWhole()
{
    requireEngine();
    // The accented letters exist in Latin-1 but the last character does not, so a path that went
    // through an 8-bit character set on its way to the engine would not come back whole.
    const QString folder = m_work.filePath(QStringLiteral("sortie été 税"));
    QVERIFY(QDir().mkpath(folder));
    const QString returnPath = m_work.filePath(QStringLiteral("Élise Tremblay 2024.qtx"));
    CString pdfPath;
    QCOMPARE(JavaVMEnv::getInstance()->doJob(returnPath, {&m_income}, false, 0, 0, 0, 0,
                                             folder.toUtf8().constData(), pdfPath),
             0);
    const QString expected = QDir(folder).filePath(QStringLiteral("Élise Tremblay 2024.pdf"));
    QCOMPARE(pdfPath, expected);
    QVERIFY(QFileInfo(expected).size() > 0);
    // The name travels two ways, as the PDF's file name and as text in the page header, and each
    // is checked.
    QVERIFY(pdfText(expected).contains(QStringLiteral("Élise Tremblay 2024.qtx - taxpayer")));
}

void TestPrint::unwritableOutputIsWriteFailure_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("missing folder") << m_work.filePath(QStringLiteral("no/such/folder"));
    QTest::newRow("a file, not a folder") << m_returnPath;
}

void TestPrint::unwritableOutputIsWriteFailure()
{
    requireEngine();
    QFETCH(QString, folder);
    QFile file(m_returnPath);
    // Creates the return file, empty, so that the second row's folder really is an existing file
    // and not just another missing path.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CString pdfPath;
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, {&m_income}, false, 0, 0, 0, 0,
                                             folder.toUtf8().constData(), pdfPath),
             int(JavaVMEnv::ErrWriteFailed));
    // A failed job gives no path back, so a caller cannot take the name of a PDF that was never
    // finished for a result.
    QVERIFY(pdfPath.isEmpty());
    QCOMPARE(jobLeftovers(), QStringList());
}

void TestPrint::returnWithoutFormsStillPrints()
{
    requireEngine();
    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    CString pdfPath;
    // The engine reads an empty return as 5166, which is no failure.
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, std::vector<CTaxData_Form*>{}, false, 0, 0, 0,
                                             0, out.path().toUtf8().constData(), pdfPath),
             0);
    QVERIFY(pdfText(pdfPath).contains(QStringLiteral("No form of this return matches")));
}

// A job killed part way leaves its hidden part file beside the PDF: the next
// job of that name removes such files of this user's, and nothing else.
void TestPrint::partFilesKilledJobsLeftAreRemoved()
{
    requireEngine();
    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    QVERIFY(out.isValid());
    const QDir folder(out.path());
    // The names to be removed are a dot, the PDF's name, digits and ".part", whatever the number
    // of digits.
    const QStringList stale{".smith-2024.pdf1234567890123.part", ".smith-2024.pdf42.part"};
    // Each name breaks that pattern in one way: a letter before the digit, another PDF's name, no
    // digits at all, no leading dot, and something after ".part".
    const QStringList kept{".smith-2024.pdfx1.part", ".other-2024.pdf77.part", ".smith-2024.pdf.part",
                           "smith-2024.pdf5.part", ".smith-2024.pdf9.part.keep"};
    for (const QString& name : stale + kept) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, 'p'));
    }
    // A link of such a name is not followed, nor removed.
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("precious.pdf"));
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // The name fits the pattern exactly, so only its being a link can spare it. The target lies in
    // another folder, and its content is read again at the end.
    QVERIFY(QFile::link(target, folder.filePath(QStringLiteral(".smith-2024.pdf77.part"))));
    // Another user's file of such a name stays (only root can make one).
    const QString othersPart = folder.filePath(QStringLiteral(".smith-2024.pdf55.part"));
    // Only root may give a file to another user. Without root the file is not made and is not
    // expected in the listing either, so the test holds for both.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        QFile f(othersPart);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(::chown(QFile::encodeName(othersPart).constData(), 65534, 65534), 0);
    }
    CString pdfPath;
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, {&m_income, &m_slip}, false, 0, 0, 0, 0,
                                             out.path().toUtf8().constData(), pdfPath),
             0);
    QStringList expected = kept;
    expected << QStringLiteral("smith-2024.pdf") << QStringLiteral(".smith-2024.pdf77.part");
    if (asRoot)
        expected << QStringLiteral(".smith-2024.pdf55.part");
    expected.sort();
    // QDir::System also lists links whose target is gone, so the link shows up here even if its
    // target was wrongly removed. Both lists are sorted the same way because entryList has a sort
    // order of its own.
    QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, expected);
    QFile precious(target);
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("keep me"));
}

void TestPrint::customizedClientLetter_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("letterText");
    QTest::newRow("installed letter printed first") << true << false << "No form of this return matches";
    QTest::newRow("damaged letter: the built-in one") << true << true << "Your 2024 income tax return";
    QTest::newRow("none installed: the built-in one") << false << false << "Your 2024 income tax return";
}

// A letter installed in the template folder takes the built-in letter's
// place; one that cannot be read leaves the built-in letter.
void TestPrint::customizedClientLetter()
{
    requireEngine();
    QFETCH(bool, installed);
    QFETCH(bool, damaged);
    QFETCH(QString, letterText);
    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    const QString own = QDir(m_settings.templateFolder).filePath(QStringLiteral("t1_clientletter_own.pdf"));
    CString letter;
    // A PDF of the engine's own making serves as the registered letter.
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, std::vector<CTaxData_Form*>{}, false, 0, 0, 0, 0,
                                             out.path().toUtf8().constData(), letter),
             0);
    // QFile::rename does not replace an existing file, so a letter left by an earlier row has to
    // go first.
    QFile::remove(own);
    if (installed && !damaged)
        QVERIFY(QFile::rename(letter, own));
    if (installed && damaged) {
        QFile bad(own);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Begins like a PDF but has nothing after its header, so the file is found and only
        // reading it fails. It is written out when bad goes out of scope, before the job starts.
        bad.write("%PDF-1.4 cut");
    }
    // The next job writes the same name in the same folder. In the installed row the file has
    // already been moved and this does nothing.
    QFile::remove(letter);
    CString pdfPath;
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, {&m_income, &m_slip}, false, 0, 0, 0, 0x24,
                                             out.path().toUtf8().constData(), pdfPath),
             0);
    QFile::remove(own);
    const QString text = pdfText(pdfPath);
    QVERIFY2(text.contains(letterText), qPrintable(text));
    // The built-in letter must be there exactly when no readable one is installed: the first row
    // expects false, the damaged and the absent letter expect true.
    QCOMPARE(text.contains(QStringLiteral("Your 2024 income tax return")), !installed || damaged);
    // The forms follow the letter.
    QVERIFY(text.indexOf(letterText) < text.indexOf(QStringLiteral("Tiny income summary")));
}

QString TestPrint::pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A tool that is not installed, takes over a minute or reports an error gives an empty string,
    // so a caller that looks for some text fails instead of crashing.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool TestPrint::pdfOpens(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    // The exit status is checked as well as the code, since the code means nothing after a crash.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && p.readAllStandardOutput().contains("Pages:");
}

QStringList TestPrint::jobLeftovers() const
{
    // Hidden entries count too, so a leftover whose name starts with a dot is also reported. An
    // empty list means the job cleaned up after itself.
    return QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A value wider than its box (a business's description) goes on in the box
// on the lines below, whole, never cut with "...".
void TestPrint::longValuesPrintWhole()
{
    requireEngine();
    struct DescribedForm : CTaxData_Form
    {
        DescribedForm() : CTaxData_Form(FORM_T1) { addField(fld_13499, "fld_13499"); }
        void GetDisplayName(CString& name) override { name = QStringLiteral("Business description"); }
        // The positive line number matters: without pages a form prints only fields numbered above
        // 0, apart from a social insurance number.
        CStringField fld_13499{13499, "", 400};
    } form;
    const QString description = QStringLiteral(
        "Repairs of fountain pens, mechanical pencils and antique writing instruments for collectors across "
        "Eastern Ontario and Western Quebec, with restorations of nibs, sacs and converters, and appraisals for "
        "estates and insurers");
    form.fld_13499 = description;
    QTemporaryDir out(m_work.filePath(QStringLiteral("out-XXXXXX")));
    QVERIFY(out.isValid());
    CString pdfPath;
    QCOMPARE(JavaVMEnv::getInstance()->doJob(m_returnPath, {&form}, false, 0, 0, 0, 0,
                                             out.path().toUtf8().constData(), pdfPath),
             0);
    // The value is wrapped over several lines in the PDF. simplified() turns each run of spaces
    // and line breaks into one space, so the text can be compared with the unbroken description.
    const QString text = pdfText(pdfPath).simplified();
    QVERIFY2(text.contains(description), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(text));
}

// The guiless main creates a QCoreApplication and no QApplication, so PrintedForm::of builds no
// pages and each form prints from its numbered fields. That is why the expected captions read "Box
// 14", and why the tests need no display.
QTEST_GUILESS_MAIN(TestPrint)
#include "tst_print.moc"
