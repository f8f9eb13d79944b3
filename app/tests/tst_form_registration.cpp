#include "AppTestSupport.h"
#include "WSBaseData.h"
#include <QSet>

namespace {

// What a form registers wrongly: a field twice (in the form or in a worksheet
// as well), two fields or two worksheets under one name.
QStringList registrationFaults(const CTaxData_Form& form, const QString& what)
{
    QStringList faults;
    QSet<const CField*> seen;
    auto once = [&](const CField* f, const QString& where) {
        if (seen.contains(f))
            faults << QStringLiteral("%1: %2 registered again in %3").arg(what, QString(f->name()), where);
        seen.insert(f);
    };
    auto distinct = [&](QSet<QString>& names, const QString& name, const QString& where) {
        if (names.contains(name))
            faults << QStringLiteral("%1: two of %2 named %3").arg(what, where, name);
        names.insert(name);
    };
    QSet<QString> fieldNames, worksheetNames;
    for (const CField* f : form.fields()) {
        once(f, QStringLiteral("the form"));
        distinct(fieldNames, QString(f->name()), QStringLiteral("the form's fields"));
    }
    for (const CWSBaseData* w : form.worksheets()) {
        distinct(worksheetNames, QString(w->name()), QStringLiteral("its worksheets"));
        QSet<QString> names;
        for (const CField* f : w->registry().fields()) {
            once(f, QStringLiteral("worksheet ") + QString(w->name()));
            distinct(names, QString(f->name()), QStringLiteral("worksheet ") + QString(w->name()) + QStringLiteral("'s fields"));
        }
    }
    return faults;
}

} // namespace

// Every form the program has (each federal form and slip, each plug-in's
// forms and its T1) registers each field once and under a name of its own,
// and each worksheet likewise. A field registered twice is stored twice, so
// the files of earlier versions no longer read; two under one name are found
// as one by name. Release builds do not check it while registering.
class TestFormRegistration : public QObject
{
    Q_OBJECT

    QStringList m_faults;
    int m_forms = 0;

    void check(CTaxData_Form* form, const QString& what)
    {
        if (!form)
            return;
        ++m_forms;
        m_faults << registrationFaults(*form, what);
    }

private slots:
    void init()
    {
        m_faults.clear();
        m_forms = 0;
    }

    void federalFormsRegisterEachFieldOnce()
    {
        std::unique_ptr<CFamilyTaxData> couple = AppTest::newCouple(PROV_ON);
        AppTest::forEachFederalForm(*couple, [this](CTaxData_Form* f, CTaxData_Form*, const QString& what) {
            check(f, what);
        });
        QVERIFY(m_forms > 100);
        QVERIFY2(m_faults.isEmpty(), qPrintable(QLatin1Char('\n') + m_faults.join(QLatin1Char('\n'))));
    }

    void provincialFormsRegisterEachFieldOnce_data() { AppTest::addProvinceRows(); }
    void provincialFormsRegisterEachFieldOnce()
    {
        QFETCH(int, province);
        std::unique_ptr<CFamilyTaxData> couple = AppTest::newCouple(province);
        QCOMPARE(couple->primary()->province, province);
        AppTest::forEachProvincialForm(*couple, province,
                                       [this](CTaxData_Form* f, CTaxData_Form*, const QString& what) {
                                           check(f, what);
                                       });
        QVERIFY(m_forms > 1);
        QVERIFY2(m_faults.isEmpty(), qPrintable(QLatin1Char('\n') + m_faults.join(QLatin1Char('\n'))));
    }
};

APP_TEST_MAIN(TestFormRegistration)
#include "tst_form_registration.moc"
