#include "AppTestSupport.h"
#include "WSBaseData.h"
#include <QCryptographicHash>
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

// What a form stores, in its stream order: its fields' names, then each
// worksheet's name and its fields' names.
QString storedLayout(const CTaxData_Form& form)
{
    QStringList names;
    for (const CField* f : form.fields())
        names << QString(f->name());
    for (const CWSBaseData* w : form.worksheets()) {
        names << QLatin1Char('[') + QString(w->name()) + QLatin1Char(']');
        for (const CField* f : w->registry().fields())
            names << QString(f->name());
    }
    return names.join(QLatin1Char(' '));
}

// The stored layouts of every plug-in's forms as the files of this version
// hold them, one digest per plug-in over its forms in the catalogue's order.
// A return file stores each form's values by position in this order: a
// changed digest means the files saved before no longer read, unless the
// change is a new file version that reads them.
const QMap<int, QString>& recordedLayouts()
{
    static const QMap<int, QString> digests = {
        {PROV_NL, QStringLiteral("be879d29e0357169")},
        {PROV_PE, QStringLiteral("df902b7c28157709")},
        {PROV_NS, QStringLiteral("3003f65ca87eee36")},
        {PROV_NB, QStringLiteral("570b933b1e39c544")},
        {PROV_ON, QStringLiteral("42ac443a70d78546")},
        {PROV_MB, QStringLiteral("93ea39df508e57e1")},
        {PROV_SK, QStringLiteral("f81d3def39e42dc5")},
        {PROV_AB, QStringLiteral("d91038a9eb0d5c1b")},
        {PROV_BC, QStringLiteral("f6e4acf4f56628a2")},
        {PROV_YT, QStringLiteral("0bd8a6667bdd5805")},
        {PROV_NT, QStringLiteral("25a1819e33651687")},
        {PROV_NU, QStringLiteral("79a532a2844e9902")},
    };
    return digests;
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

    void provincialFormsKeepTheirStoredLayout_data() { AppTest::addProvinceRows(); }
    void provincialFormsKeepTheirStoredLayout()
    {
        QFETCH(int, province);
        std::unique_ptr<CFamilyTaxData> couple = AppTest::newCouple(province);
        QCryptographicHash digest(QCryptographicHash::Sha1);
        for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(province)) {
            CTaxData_Form* f = couple->primary()->GetFormData(ENUMTYPE_FORM(row.type), 0, true);
            QVERIFY2(f, qPrintable(QStringLiteral("form %1").arg(row.type)));
            digest.addData(QStringLiteral("%1: %2\n").arg(row.type).arg(storedLayout(*f)).toUtf8());
        }
        QCOMPARE(QString(digest.result().toHex().left(16)), recordedLayouts().value(province));
    }
};

APP_TEST_MAIN(TestFormRegistration)
#include "tst_form_registration.moc"
