#include "AppTestSupport.h"
#include "FormCatalog.h"
#include "PrintedForm.h"
#include "slips/SlipFactory.h"

namespace {

// Values of one kind in every field of a form: amounts, counts and choices,
// texts. The two fillings differ in sign and in every answer, so a page that
// shows or hides a line by a value lays out each one differently.
enum class Filling { Positive, Negative };

void fill(CTaxData_Form& form, Filling filling)
{
    int n = 0;
    for (CField* f : form.fields()) {
        ++n;
        if (dynamic_cast<CFloatField*>(f))
            f->readFromString(QString::number((filling == Filling::Positive ? 1000.25 : -2000.5) - n, 'f', 2));
        else if (dynamic_cast<CIntField*>(f))
            f->readFromString(filling == Filling::Positive ? QStringLiteral("1") : QStringLiteral("0"));
        else if (dynamic_cast<CStringField*>(f))
            f->readFromString(filling == Filling::Positive ? QStringLiteral("Text %1").arg(n) : QString());
    }
}

QStringList texts(const PrintedForm& printed)
{
    QStringList out;
    for (const PrintedSection& s : printed.sections)
        for (const PrintedLine& l : s.lines)
            out << QStringList{s.title, l.number, l.caption, l.value, l.sin ? QStringLiteral("sin") : QString()}.join(
                QLatin1Char('|'));
    return out;
}

} // namespace

// A form of a kind read before prints from that kind's tables, with no page
// built. Its lines must be those its own built pages give, whatever its
// values: for every form and slip the program has (federal ones and each
// plug-in's), two forms filled unlike each other each print from the
// other's tables exactly as from their own pages. A page whose layout
// follows its values and does not say so fails here.
class TestPrintTables : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<CFamilyTaxData> m_family;
    QStringList m_differ;
    int m_fromTables = 0;

    void makeCouple(int province) { m_family = AppTest::newCouple(province); }

    // Each form prints from the other's tables as from its own pages.
    void compare(CTaxData_Form* one, CTaxData_Form* other, const QString& what)
    {
        if (!one || !other)
            return;
        fill(*one, Filling::Positive);
        fill(*other, Filling::Negative);
        for (auto [first, second] : {std::pair{one, other}, std::pair{other, one}}) {
            PrintedFormTables tables;
            PrintedForm::of(*first, &tables);
            if (!tables.holds(*second))
                continue;
            ++m_fromTables;
            const QStringList fromTables = texts(PrintedForm::of(*second, &tables));
            const QStringList built = texts(PrintedForm::of(*second));
            if (fromTables != built)
                m_differ << QStringLiteral("%1:\n  from the tables: %2\n  built: %3")
                                .arg(what, fromTables.join(QStringLiteral("; ")), built.join(QStringLiteral("; ")));
        }
    }

private slots:
    void init()
    {
        m_differ.clear();
        m_fromTables = 0;
    }
    void cleanup() { m_family.reset(); }

    void federalFormsPrintAsBuilt()
    {
        makeCouple(PROV_ON);
        AppTest::forEachFederalForm(*m_family, [this](CTaxData_Form* one, CTaxData_Form* other, const QString& what) {
            compare(one, other, what);
        });
        // The T1's pages and the slips' print from their tables.
        QVERIFY2(m_fromTables > 40, qPrintable(QString::number(m_fromTables)));
        QVERIFY2(m_differ.isEmpty(), qPrintable(QLatin1Char('\n') + m_differ.join(QLatin1Char('\n'))));
    }

    void provincialFormsPrintAsBuilt_data() { AppTest::addProvinceRows(); }
    void provincialFormsPrintAsBuilt()
    {
        QFETCH(int, province);
        makeCouple(province);
        IndividualTaxData* me = m_family->primary();
        QCOMPARE(me->province, province);
        // The T1 of the province too, whose last page follows it.
        AppTest::forEachProvincialForm(*m_family, province,
                                       [this](CTaxData_Form* one, CTaxData_Form* other, const QString& what) {
                                           compare(one, other, what);
                                       });
        QVERIFY(m_fromTables > 0);
        QVERIFY2(m_differ.isEmpty(), qPrintable(QLatin1Char('\n') + m_differ.join(QLatin1Char('\n'))));
    }
};

APP_TEST_MAIN(TestPrintTables)
#include "tst_print_tables.moc"
