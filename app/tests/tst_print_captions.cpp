#include "AppTestSupport.h"
#include "BaseTaxPage.h"
#include "PageLines.h"
#include "PrintedForm.h"
#include "WSBaseData.h"
#include <QFile>
#include <QRegularExpression>

namespace {

// Every field of the form, its worksheets' and those its pages show
// unregistered holds a value of its own, so each printed value names the
// field it came from: amounts 1,000.25 less the field's place, counts and
// choices 1, texts "Text <place>".
void fillDistinct(CTaxData_Form& form)
{
    std::vector<CField*> fields;
    for (const CField* f : form.shownUnregisteredFields())
        fields.push_back(const_cast<CField*>(f));  // as a calculation sets them
    fields.insert(fields.end(), form.fields().begin(), form.fields().end());
    for (CWSBaseData* worksheet : form.worksheets())
        fields.insert(fields.end(), worksheet->registry().fields().begin(), worksheet->registry().fields().end());
    int n = 0;
    for (CField* f : fields) {
        ++n;
        if (dynamic_cast<CFloatField*>(f))
            f->readFromString(QString::number(1000.25 + n, 'f', 2));
        else if (dynamic_cast<CIntField*>(f))
            f->readFromString(QStringLiteral("1"));
        else if (dynamic_cast<CStringField*>(f))
            f->readFromString(QStringLiteral("Text %1").arg(n));
    }
}

} // namespace

// Every line of every page, federal and each plug-in's, amount, text, date,
// choice or check box, prints under a caption of its own: none without one,
// none under a caption cut at its start (the rest of a sentence begun on the
// row above or on its left, the lower row of a column's heading) and none
// under a remark in brackets alone ("(amounts from line 12200 ...)").
class TestPrintCaptions : public QObject
{
    Q_OBJECT

    QStringList m_faults;
    QFile m_dump;

    void check(CTaxData_Form* form, const QString& what)
    {
        if (!form)
            return;
        fillDistinct(*form);
        const PrintedForm printed = PrintedForm::of(*form);
        for (const PrintedSection& s : printed.sections) {
            for (const PrintedLine& l : s.lines) {
                if (m_dump.isOpen())
                    m_dump.write(QStringList{what, s.title, l.number, l.caption, l.value}.join(QLatin1Char('|')).toUtf8() + '\n');
                const QString where = QStringLiteral("%1, %2: line %3 \"%4\" %5").arg(what, s.title, l.number, l.caption, l.value);
                if (l.caption.isEmpty() && !s.title.isEmpty())  // a form without pages prints its lines by number
                    m_faults << where + QStringLiteral(" (no caption)");
                else if (!l.caption.isEmpty() && l.caption.front().isLower() && !PageLines::isEnumerated(l.caption))
                    m_faults << where + QStringLiteral(" (caption cut at its start)");
                else if (PageLines::isRemark(l.caption))
                    m_faults << where + QStringLiteral(" (caption only a remark)");
            }
        }
    }

    // What each entry of every page prints as, whatever its value:
    // - a rate box as the per cent the paper form states (9.15 %, not 0.0915):
    //   each box of a rate held as a fraction is marked so, and no other. A
    //   rate box is one whose caption names a rate and whose field holds no
    //   money; an exchange rate, and a rate the caption already gives in per
    //   cent ("Prescribed inclusion rate (%)"), stay as held;
    // - each answer of a choice as its own label, never as the question or
    //   heading the line prints under.
    void checkEntries(CTaxData_Form* form, const QString& what)
    {
        if (!form)
            return;
        static const QRegularExpression namesRate(QStringLiteral("\\brates?\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        std::list<BaseTaxPage*> pages;
        form->getUIPages(pages, nullptr);
        for (BaseTaxPage* raw : pages) {
            std::unique_ptr<BaseTaxPage> page(raw);
            if (!page->inUse())
                continue;
            page->syncData();
            for (const PageLines::Entry& e : PageLines::tableOf(*page).entries) {
                for (const auto& choice : e.choices)
                    if (choice.second == e.caption)
                        m_faults << QStringLiteral("%1, %2: %3 \"%4\" (answer %5 prints as its question)")
                                        .arg(what, page->getTitle(), e.name, e.caption)
                                        .arg(choice.first);
                const auto* f = dynamic_cast<const CFloatField*>(e.field);
                if (e.reads != PageLines::Reads::Amount || !f)
                    continue;
                const bool money = f->holdsCents() || f->GetType() == FIELD_KIND_PERCENT;
                const bool rate = namesRate.match(e.caption).hasMatch() && !e.caption.contains(QLatin1Char('%'))
                    && !e.caption.contains(QLatin1String("exchange"), Qt::CaseInsensitive);
                const QString where = QStringLiteral("%1, %2: %3 \"%4\"").arg(what, page->getTitle(), e.name, e.caption);
                if (!money && rate && !e.fractionRate)
                    m_faults << where + QStringLiteral(" (a rate printed as a fraction)");
                else if (money && e.fractionRate)
                    m_faults << where + QStringLiteral(" (an amount printed as a per cent)");
            }
        }
    }

private slots:
    void initTestCase()
    {
        const QByteArray dump = qgetenv("QL_PRINT_CAPTIONS_DUMP");
        if (!dump.isEmpty()) {
            m_dump.setFileName(QString::fromLocal8Bit(dump));
            QVERIFY(m_dump.open(QIODevice::WriteOnly | QIODevice::Append));
        }
    }
    void init() { m_faults.clear(); }

    void federalLinesCarryTheirOwnCaptions()
    {
        auto couple = AppTest::newCouple(PROV_ON);
        AppTest::forEachFederalForm(*couple, [this](CTaxData_Form* mine, CTaxData_Form*, const QString& what) {
            check(mine, what);
            checkEntries(mine, what);
        });
        for (const QString& fault : m_faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(m_faults.isEmpty(), "printed lines at fault (above)");
    }

    void provincialLinesCarryTheirOwnCaptions_data() { AppTest::addProvinceRows(); }
    void provincialLinesCarryTheirOwnCaptions()
    {
        QFETCH(int, province);
        auto couple = AppTest::newCouple(province);
        AppTest::forEachProvincialForm(*couple, province, [this](CTaxData_Form* mine, CTaxData_Form*, const QString& what) {
            check(mine, what);
            checkEntries(mine, what);
        });
        for (const QString& fault : m_faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(m_faults.isEmpty(), "printed lines at fault (above)");
    }
};

APP_TEST_MAIN(TestPrintCaptions)
#include "tst_print_captions.moc"
