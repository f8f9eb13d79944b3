#include "AppTestSupport.h"
#include "FormCatalog.h"
#include "PrintedForm.h"
#include "ReturnCalc.h"
#include "WSBaseData.h"
#include "slips/SlipFactory.h"

namespace {

// Values of one kind in every field of a form: amounts, counts and choices,
// texts, dates. The two fillings differ in sign and in every answer, so a
// page that shows or hides a line by a value lays out each one differently.
enum class Filling { Positive, Negative };

void fill(const std::vector<CField*>& fields, Filling filling)
{
    int n = 0;
    for (CField* f : fields) {
        ++n;
        if (dynamic_cast<CFloatField*>(f))
            f->readFromString(QString::number((filling == Filling::Positive ? 1000.25 : -2000.5) - n, 'f', 2));
        else if (dynamic_cast<CIntField*>(f))
            f->readFromString(filling == Filling::Positive ? QStringLiteral("1") : QStringLiteral("0"));
        else if (dynamic_cast<CStringField*>(f))
            f->readFromString(filling == Filling::Positive ? QStringLiteral("Text %1").arg(n) : QString());
        else if (auto* date = dynamic_cast<CDateField*>(f))
            *date = filling == Filling::Positive ? QDate(2024, 1, 1).addDays(n % 366) : QDate();
        else if (auto* when = dynamic_cast<CDateTimeField*>(f))
            *when = filling == Filling::Positive ? QDateTime(QDate(2024, 3, 1).addDays(n % 30), QTime(9, n % 60)) : QDateTime();
    }
}

// The form's fields, its worksheets' and those its pages show unregistered.
void fill(CTaxData_Form& form, Filling filling)
{
    std::vector<CField*> unregistered;
    for (const CField* f : form.shownUnregisteredFields())
        unregistered.push_back(const_cast<CField*>(f));  // as a calculation sets them
    fill(unregistered, filling);
    fill(form.fields(), filling);
    for (CWSBaseData* worksheet : form.worksheets())
        fill(worksheet->registry().fields(), filling);
}

// Sets fields by name ("fld_ReFile=1"); a name with "*" sets every field it
// matches ("fld_chart*_2=" empties vehicle 2).
void set(CTaxData_Form& form, const QStringList& values)
{
    QMap<QString, QString> all;
    form.writeToStringMap(all);
    for (const QString& value : values) {
        const int at = value.indexOf(QLatin1Char('='));
        const QString name = value.left(at);
        QStringList names{name};
        if (name.contains(QLatin1Char('*')))
            names = all.keys().filter(QRegularExpression(QRegularExpression::wildcardToRegularExpression(name)));
        if (names.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("no field ") + name), __FILE__, __LINE__);
        for (const QString& n : names) {
            if (CField* f = form.findField(n))
                f->readFromString(value.mid(at + 1));
            else
                QTest::qFail(qPrintable(QStringLiteral("no field ") + n), __FILE__, __LINE__);
        }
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

// The lines of one print that are not where the other has them (the rest of a long form hides them).
QStringList unlike(const QStringList& lines, const QStringList& others)
{
    QStringList out;
    for (int i = 0; i < lines.size(); ++i)
        if (i >= others.size() || lines[i] != others[i])
            out << QStringLiteral("%1: %2").arg(i).arg(lines[i]);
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

    void makeCouple(int province)
    {
        m_family = AppTest::newCouple(province);
        // Two children, whom the dependants' lists name.
        m_family->dependants.AllocData(2);
        m_family->dependants.dependant(1)->setFirstName(QStringLiteral("Ada"));
        m_family->dependants.dependant(1)->setLastName(QStringLiteral("Tremblay"));
        m_family->dependants.dependant(1)->birthDate = QDate(2015, 3, 4);
        m_family->dependants.dependant(2)->setFirstName(QStringLiteral("Louis"));
        m_family->dependants.dependant(2)->birthDate = QDate(2019, 11, 30);
    }

    // Each form prints from the other's tables as from its own pages. Both
    // take the values given after their fillings (what their layout keys
    // name); with mustHold, each prints from the other's tables.
    void compare(CTaxData_Form* one, CTaxData_Form* other, const QString& what, const QStringList& values = {},
                 bool mustHold = false)
    {
        if (!one || !other)
            return;
        fill(*one, Filling::Positive);
        fill(*other, Filling::Negative);
        set(*one, values);
        set(*other, values);
        for (auto [first, second] : {std::pair{one, other}, std::pair{other, one}}) {
            PrintedFormTables tables;
            PrintedForm::of(*first, &tables);
            if (mustHold && !tables.holds(*second))
                m_differ << what + QStringLiteral(": not printed from the other's tables");
            if (!tables.holds(*second))
                continue;
            ++m_fromTables;
            const QStringList fromTables = texts(PrintedForm::of(*second, &tables));
            const QStringList built = texts(PrintedForm::of(*second));
            if (fromTables != built)
                m_differ << QStringLiteral("%1:\n  from the tables: %2\n  built: %3")
                                .arg(what, unlike(fromTables, built).join(QStringLiteral("; ")),
                                     unlike(built, fromTables).join(QStringLiteral("; ")));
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

    // Forms whose pages lay out by some of their values name those in their
    // page layout key: two forms alike in those and unlike in all else print
    // from each other's tables as from their own pages.
    void keyedFormsPrintAsBuilt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("province");
        QTest::addColumn<QStringList>("calculatedWith");  // on both T1s, then the return calculated
        const QString ontario = QStringLiteral("fld_iTaxProv=%1").arg(int(PROV_ON));
        const QStringList none;
        QTest::newRow("T1, first filing")
            << int(FORM_T1) << QStringList{"fld_ReFile=0", ontario} << int(PROV_ON) << none;
        QTest::newRow("T1, re-filed (the re-filing notice)")
            << int(FORM_T1) << QStringList{"fld_ReFile=1", ontario} << int(PROV_ON) << none;
        QTest::newRow("T1, Yukon's identification")
            << int(FORM_T1) << QStringList{"fld_ReFile=0", QStringLiteral("fld_iTaxProv=%1").arg(int(PROV_YT))}
            << int(PROV_ON) << none;
        QTest::newRow("T1KS, refund") << int(FORM_T1KS) << QStringList{"TaxBalanceDue=0"} << int(PROV_ON) << none;
        QTest::newRow("T1KS, balance owing")
            << int(FORM_T1KS) << QStringList{"TaxBalanceDue=500.00"} << int(PROV_ON) << none;
        QTest::newRow("Schedule 5, the dependants' lists") << int(FORM_SCH5) << none << int(PROV_ON) << none;
        QTest::newRow("T778, the children's lists") << int(FORM_T778) << none << int(PROV_ON) << none;
        QTest::newRow("Yukon First Nations, the rates shown")
            << int(FORM_YT_FIRST_NATIONS) << none << int(PROV_YT) << QStringList{"fld_iFirstNation=1"};
        // Pages in use or not: a vehicle with nothing entered, the agreement, the T1139.
        const QStringList noAgreement{"fld_elect_105=-1", "fld_9923=0", "fld_9924=0", "fld_[cde]_?_*=", "fld_epop_*="};
        QTest::newRow("T2125, every page in use")
            << int(FORM_T2125) << QStringList{"fld_bT1139=1", "fld_elect_105=1"} << int(PROV_ON) << none;
        QTest::newRow("T2125, vehicles 1 and 3, no T1139")
            << int(FORM_T2125) << QStringList{"fld_bT1139=0", "fld_elect_105=1", "fld_chart*_2="} << int(PROV_ON)
            << none;
        QTest::newRow("T2125, no vehicle, no agreement")
            << int(FORM_T2125) << QStringList{"fld_bT1139=1", "fld_chart*="} + noAgreement << int(PROV_ON) << none;
        QTest::newRow("T2042, vehicle 2 and the agreement")
            << int(FORM_T2042) << QStringList{"fld_elect_105=1", "fld_chart*_1=", "fld_chart*_3="} << int(PROV_ON)
            << none;
        QTest::newRow("T2121, vehicles 1 and 2")
            << int(FORM_T2121) << QStringList{"fld_chart*_3="} << int(PROV_ON) << none;
        QTest::newRow("T2121, no vehicle") << int(FORM_T2121) << QStringList{"fld_chart*="} << int(PROV_ON) << none;
    }
    void keyedFormsPrintAsBuilt()
    {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(int, province);
        QFETCH(QStringList, calculatedWith);
        makeCouple(province);
        CTaxData_Form* one = m_family->primary()->GetFormData(ENUMTYPE_FORM(type), 0, true);
        CTaxData_Form* other = m_family->spouse()->GetFormData(ENUMTYPE_FORM(type), 0, true);
        QVERIFY(one && other);
        // What only the calculation sets (the forms' own fields are filled after).
        if (!calculatedWith.isEmpty()) {
            set(*m_family->primary()->t1(), calculatedWith);
            set(*m_family->spouse()->t1(), calculatedWith);
            ReturnCalc::calculate(*m_family, FROM_NONE, nullptr);
        }
        compare(one, other, QString::fromLatin1(QTest::currentDataTag()), values, true);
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
