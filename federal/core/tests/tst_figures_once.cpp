// The year's figures stand only in the figures headers (FederalFigures.h and
// each plug-in's <Province>Figures.h), the tax year only in DateUtil.h and a
// form type's number only in TaxTypes.h: a form, page, caption or tooltip that
// states one takes it from there. This suite reads the sources and names every
// other place that types one.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString kRoot = QStringLiteral(QL_SOURCE_DIR);

bool isFiguresHeader(const QString& path) { return path.endsWith(QLatin1String("Figures.h")); }

// The sources of the program: code and Designer forms, not the suites.
QStringList sources()
{
    QStringList files;
    for (const char* folder : {"basis", "federal", "document", "provinces", "app", "services", "filing", "download"}) {
        QDirIterator it(kRoot + QLatin1Char('/') + QLatin1String(folder), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(QLatin1String("/tests/")))
                files << path;
        }
    }
    files.sort();
    return files;
}

// The figure as code writes it (15705.0) or a text states it (15,705); a line
// code of the same digits (12399) is no figure.
QRegularExpression figureIn(int figure)
{
    const QString digits = QString::number(figure);
    QString grouped = digits;
    for (int i = grouped.size() - 3; i > 0; i -= 3)
        grouped.insert(i, QLatin1Char(','));
    return QRegularExpression(QStringLiteral("(?<![\\d.,])(?:%1\\.\\d*|%2(?!\\d|,\\d))")
                                  .arg(digits, QRegularExpression::escape(grouped)));
}

QStringList linesMatching(const QString& path, const QRegularExpression& re)
{
    QStringList hits;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {path + QStringLiteral(": cannot be read")};
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++number;
        if (re.match(line).hasMatch())
            hits << QStringLiteral("%1:%2: %3").arg(path.mid(kRoot.size() + 1)).arg(number).arg(line.trimmed().left(120));
    }
    return hits;
}

// Where the pattern matches in the file, which it may do across lines: the
// line of each match's start.
QStringList matchesIn(const QString& path, const QRegularExpression& re)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {path + QStringLiteral(": cannot be read")};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList hits;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const int start = it.next().capturedStart();
        const int line = text.leftRef(start).count(QLatin1Char('\n')) + 1;
        const int from = text.lastIndexOf(QLatin1Char('\n'), start) + 1;
        hits << QStringLiteral("%1:%2: %3")
                    .arg(path.mid(kRoot.size() + 1))
                    .arg(line)
                    .arg(text.mid(from, text.indexOf(QLatin1Char('\n'), start) - from).trimmed().left(120));
    }
    return hits;
}
} // namespace

class TestFiguresOnce : public QObject
{
    Q_OBJECT
private slots:
    void figureOnlyInItsHeader_data()
    {
        QTest::addColumn<int>("figure");
        // Federal: brackets, basic personal amount, age and disability amounts,
        // adoption, CPP and EI ceilings; Ontario's basic personal amount; the
        // caregiver amounts of Schedules 1 and 5 (British Columbia's medical cap
        // and Yukon's caregiver base share two of them); the vehicle limits and
        // last year's that an older lease keeps; the Canada employment amount;
        // the self-employed CPP and the QPP maxima; the workers benefit's amounts
        // (federal, Alberta's, Nunavut's) and its secondary earner exemption; the
        // pension splitting ceiling of T1032. The plug-ins: Alberta's first bracket and personal, pension,
        // disability and medical amounts; British Columbia's personal amounts,
        // first bracket and tax reduction; Manitoba's family tax reduction and
        // personal, disability and medical amounts; Saskatchewan's personal,
        // child, disability and medical amounts; Prince Edward Island's personal,
        // disability and medical amounts.
        for (int figure : {15705, 14156, 55867, 111733, 173205, 246752, 8790, 44325, 9872, 19066, 68500, 73200, 3500,
                           63200, 12399, 2616, 8397, 28041, 8375, 37000, 61000, 43529, 1050, 42353, 1433, 6435, 3510,
                           29833, 48091, 31911, 48918, 35957, 65595, 15955, 148269, 21885, 1685, 16882, 2828, 12580,
                           10772, 5641, 9435, 47937, 24338, 39703, 2065, 2752, 15780, 9134, 3728, 6180, 1728,
                           18491, 20340, 5633, 7015, 10894, 2610, 13500, 5595, 11466, 6890, 1678, 126350})
            QTest::newRow(qPrintable(QString::number(figure))) << figure;
        // The other plug-ins' first brackets and personal, age, spouse, disability
        // and medical amounts (New Brunswick, Newfoundland and Labrador, Nova Scotia,
        // the Northwest Territories, Nunavut, Ontario, Saskatchewan, Manitoba, Prince
        // Edward Island), and Manitoba's largest equity credit cap.
        for (int figure : {13044, 5878, 10223, 9747, 2724, 49958, 10818, 6905, 8840, 7299, 2356, 43198, 8481, 4141,
                           7341, 1637, 29590, 17373, 8498, 14088, 2759, 50597, 18767, 11980, 15973, 53268, 10528,
                           10017, 2806, 15127, 51446, 7108, 52057, 47000, 32656, 202500})
            QTest::newRow(qPrintable(QString::number(figure))) << figure;
    }
    void figureOnlyInItsHeader()
    {
        QFETCH(int, figure);
        const QRegularExpression re = figureIn(figure);
        QStringList inHeaders, elsewhere;
        for (const QString& path : sources())
            (isFiguresHeader(path) ? inHeaders : elsewhere) << linesMatching(path, re);
        // The pattern finds the figure where it belongs, so it would find it elsewhere too.
        QVERIFY2(!inHeaders.isEmpty(), "the figure is in no figures header");
        QVERIFY2(elsewhere.isEmpty(), qPrintable(QStringLiteral("typed outside the figures headers:\n")
                                                     + elsewhere.join(QLatin1Char('\n'))));
    }

    void taxYearDefinedOnce()
    {
        // A constant or a stored text holding the year: "= 2024;" or "= \"2024\";".
        const QRegularExpression re(QStringLiteral("=\\s*\"?2024\"?\\s*;"));
        QStringList definitions;
        for (const QString& path : sources())
            definitions << linesMatching(path, re);
        QCOMPARE(definitions.size(), 1);
        QVERIFY2(definitions.first().startsWith(QLatin1String("basis/DateUtil.h:")), qPrintable(definitions.first()));
    }

    void provincialPagesNameTheYearByToken()
    {
        // A year the tax year sets (the three before 2024 to the two after it) typed
        // in a provincial page's text instead of "{taxYear}", "{priorYear}", ...
        // (PageFigures.h). The dates of past rules stay as the forms print them:
        // Manitoba's small business venture capital dates of April 2021 and
        // Saskatchewan's renovations of 2021 and 2022.
        const QRegularExpression re(QStringLiteral("(?:<string>[^<]*|\"[^\"\\n]*)(?<![\\d.])202[1-6](?!\\d)"));
        QVERIFY(re.match(QStringLiteral("<string>carry back to 2023.</string>")).hasMatch());
        QVERIFY(!re.match(QStringLiteral("<string>carry back to {priorYear}, line 32020</string>")).hasMatch());
        QStringList typed;
        for (const QString& path : sources()) {
            if (!path.contains(QLatin1String("/provinces/")) || !path.contains(QLatin1String("/pages/"))
                || path.endsWith(QLatin1String(".h")) || path.endsWith(QLatin1String("/MB/pages/TaxForm_T1256_1_tab1.ui"))
                || path.endsWith(QLatin1String("/SK/pages/TaxForm_SK_Sch12_tab1.ui")))
                continue;
            typed << linesMatching(path, re);
        }
        QVERIFY2(typed.isEmpty(), qPrintable(QStringLiteral("years typed in page texts:\n") + typed.join(QLatin1Char('\n'))));
    }

    void formTypeNumberedOnlyInTaxTypes()
    {
        // Ways a form type can be written as its number instead of naming FORM_T1032
        // or FORM_NB428: made from the number; a form class's kType (event kinds, which
        // start at QEvent::User = 1000, are no form types); a case label that names the
        // form only in its comment; a plug-in's form row whose federal twin is a number;
        // a comment that gives a form's type number; a row of the form catalogue's
        // tables that opens with one.
        const QRegularExpression re(
            QStringLiteral("\\bENUMTYPE_FORM\\s*[({]\\s*\\d|static_cast<\\s*ENUMTYPE_FORM\\s*>\\s*\\(\\s*\\d"
                           "|\\bkType\\s*=\\s*\\d{1,3}\\b"
                           "|\\bcase\\s+\\d+\\s*:\\s*//\\s*(?:T\\d|RC\\d|Schedule)"
                           "|\\b[1-9]\\d*\\s*,\\s*&makeForm<"
                           "|\\b(?:form|slip)\\s+(?://\\s*)?types?\\s+\\d"));
        const QRegularExpression catalogueRow(QStringLiteral("^\\s*\\{\\s*\\d+\\s*,"),
                                              QRegularExpression::MultilineOption);
        for (const char* typed : {"GetFormData(ENUMTYPE_FORM(118), 0, false)", "static constexpr int kType = 62;",
                                  "case 15:   // T1163 AgriStability", "false, true, false, 11,\n &makeForm<Sch11>},",
                                  "// Form NB428, New Brunswick tax (form\n// type 62): Parts A and B"})
            QVERIFY2(re.match(QLatin1String(typed)).hasMatch(), typed);
        for (const char* named : {"GetFormData(ENUMTYPE_FORM(type), 0, false)", "static constexpr int kType = FORM_NB428;",
                                  "static constexpr int kType = 5000;", "case FORM_T1163:  // AgriStability",
                                  "false, true, false, FORM_SCH11, &makeForm<Sch11>},", "0, &makeForm<T1258>},"})
            QVERIFY2(!re.match(QLatin1String(named)).hasMatch(), named);
        QVERIFY(catalogueRow.match(QStringLiteral("    {62, 94, 95},    // NB")).hasMatch());
        QStringList literals;
        for (const QString& path : sources()) {
            if (path.endsWith(QLatin1String("/basis/TaxTypes.h")))
                continue;
            literals << matchesIn(path, re);
            if (path.endsWith(QLatin1String("/document/FormCatalog.cpp")))
                literals << matchesIn(path, catalogueRow);
        }
        QVERIFY2(literals.isEmpty(), qPrintable(QStringLiteral("form types typed as numbers:\n")
                                                    + literals.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestFiguresOnce)
#include "tst_figures_once.moc"
