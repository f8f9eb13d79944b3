/*
 * Checks that IndividualTaxData carries values from interviews to forms and back. Each case builds
 * a Person, whose family holds a real T1, and adds interviews and schedules made of StandIn
 * objects with just the fields it needs. It then calls ReadDataFromWizards or WriteDataToWizards
 * and compares both ends. Starting values mostly differ from the expected ones, so that a copy
 * that did not happen shows up as a failure.
 */
#include "Dependants.h"
#include "FamilyTaxData.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// An interview or a form with the fields a case names, of the kinds it needs.
class StandIn : public CTaxData_Form
{
public:
    // The argument's type picks the constructor: an ENUMTYPE_TAXWIZARD makes an interview, while a
    // plain int is cast to a form type, so StandIn(9) is a form.
    explicit StandIn(ENUMTYPE_TAXWIZARD type) : CTaxData_Form(type) {}
    explicit StandIn(int formType) : CTaxData_Form(ENUMTYPE_FORM(formType)) {}

    StandIn& amount(const char* name, double value = 0.0)
    {
        // Each field has its own allocation, so the address given to addField still holds when the
        // vector grows. The reference returned lets a case chain several fields.
        m_amounts.push_back(std::make_unique<CFloatField>(0.0, 0));
        *m_amounts.back() = value;
        addField(*m_amounts.back(), name);
        return *this;
    }
    StandIn& integer(const QString& name, int value = 0)
    {
        m_ints.push_back(std::make_unique<CIntField>(0, 0));
        *m_ints.back() = value;
        // The Latin-1 bytes are kept in m_names, so the pointer given to addField outlives this
        // call even when the name was built on the fly. amount needs no such copy, as its callers
        // pass literals.
        m_names.push_back(name.toLatin1());
        addField(*m_ints.back(), m_names.back().constData());
        return *this;
    }
    StandIn& text(const QString& name, const QString& value = QString())
    {
        m_texts.push_back(std::make_unique<CStringField>(0, "", 200, 65536));
        *m_texts.back() = value;
        m_names.push_back(name.toLatin1());
        addField(*m_texts.back(), m_names.back().constData());
        return *this;
    }
    StandIn& date(const QString& name, const QDate& value = QDate())
    {
        m_dates.push_back(std::make_unique<CDateField>(0, 0));
        *m_dates.back() = value;
        m_names.push_back(name.toLatin1());
        addField(*m_dates.back(), m_names.back().constData());
        return *this;
    }
    double value(const char* name) const
    {
        CField* f = findField(name);
        if (auto* d = dynamic_cast<CFloatField*>(f))
            return d->value();
        if (auto* i = dynamic_cast<CIntField*>(f))
            return i->value();
        // A value the cases do not use, so a field that is missing or not numeric fails a
        // comparison with 0 instead of passing as 0.
        return -12345.0;
    }
    QString str(const QString& name) const
    {
        auto* s = dynamic_cast<CStringField*>(findField(name));
        // Tells a missing or non-text field from one that is there but empty.
        return s ? QString(s->str()) : QStringLiteral("<missing>");
    }

private:
    std::vector<std::unique_ptr<CFloatField>> m_amounts;
    std::vector<std::unique_ptr<CIntField>> m_ints;
    std::vector<std::unique_ptr<CStringField>> m_texts;
    std::vector<std::unique_ptr<CDateField>> m_dates;
    std::vector<QByteArray> m_names;
};

struct Person
{
    CFamilyTaxData family;
    // Refers into family, which therefore has to be declared, and so constructed, before it.
    IndividualTaxData& me = *family.primary();
    TaxData_T1New* t1 = new TaxData_T1New;
    int id = 200;
    // The T1 must be in me.forms before a case runs, since the exchange reaches it through the
    // individual. Forms take rising ids: the T1 gets 200 and the next form 201.
    Person() { me.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, id++, 0, t1)); }
    // The interview is already in the list when it is returned, so the fields a case chains on are
    // added to the very object the exchange will find.
    StandIn& wizard(ENUMTYPE_TAXWIZARD type)
    {
        auto* w = new StandIn(type);
        me.wizards.push_back(new STRUCT_WIZDATA_ITEM_2004{type, w});
        return *w;
    }
    StandIn& form(int type)
    {
        auto* f = new StandIn(type);
        me.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(type, id++, 0, f));
        return *f;
    }
    double t1Value(const char* name) const
    {
        // Looks on the T1 itself first and then on its worksheets, the same order as
        // FormFieldAccess::find. The cases can thus name a field without knowing which of them
        // holds it.
        CField* f = t1->findField(name);
        for (CWSBaseData* ws : t1->worksheets())
            if (!f)
                f = ws->findField(name);
        if (auto* d = dynamic_cast<CFloatField*>(f))
            return d->value();
        if (auto* i = dynamic_cast<CIntField*>(f))
            return i->value();
        return -12345.0;
    }
};

} // namespace

class TestWizards : public QObject
{
    Q_OBJECT
private slots:
    void generalAnswersReachTheT1AndSchedule9()
    {
        Person p;
        p.wizard(TAXWIZARD_GENERAL)
            .integer("fld_language", 1)
            .integer("fld_citizen", 1)
            .integer("fld_elector", 2)
            .integer("fld_foreignprop", 1)
            .integer("fld_samename", 1)
            .amount("fld_taxinstalment", 1200.0)
            .amount("fld_uniondue", 340.0)
            .amount("fld_otherdonation", 75.0)
            .amount("fld_342", 5.0)
            .integer("fld_bFireFighter", 1)
            .amount("fld_StudentLoanInterest", 410.0)
            .integer("fld_bRescueVol", 0);
        // Both amounts start at 1, so the 75 and the 5 expected below can only come from the
        // interview.
        StandIn& sch9 = p.form(9).amount("fld_1_fromother", 1.0).amount("fld_34200", 1.0);
        p.me.ReadDataFromWizards(TAXWIZARD_GENERAL);
        const QList<QPair<const char*, double>> expected = {
            {"fld_nLanguage", 1}, {"fld_nCitizen", 1}, {"fld_nElectoral", 2}, {"fld_nForeignProperty", 1},
            {"fld_m_iSameNameAddrAsLastYear", 1}, {"fld_476", 1200}, {"fld_ws_212fromother", 340},
            {"fld_ws_b31220", 1}, {"fld_319", 410}, {"fld_ws_b31240", 0}};
        for (const auto& [name, value] : expected)
            QCOMPARE(p.t1Value(name), value);
        QCOMPARE(sch9.value("fld_1_fromother"), 75.0);
        QCOMPARE(sch9.value("fld_34200"), 5.0);

        // And back: a general interview shows the forms' values.
        p.t1->fld_476 = 900.0;
        // The 900 set on the T1 has to replace the 1200 typed in the interview, while fld_342
        // comes back from Schedule 9 as the 5 just written there.
        p.me.WriteDataToWizards(false);
        auto* general = static_cast<StandIn*>(p.me.GetWizData(TAXWIZARD_GENERAL, false));
        QCOMPARE(general->value("fld_taxinstalment"), 900.0);
        QCOMPARE(general->value("fld_342"), 5.0);
    }

    void lastYearAmounts()
    {
        Person p;
        p.wizard(TAXWIZARD_LASTYEAR)
            .amount("fld_RRSP_limit", 21000.0)
            .amount("fld_RRSP_Unused", 1500.0)
            .amount("fld_RRSP_HBPRepay", 1000.0)
            .amount("fld_RRSP_LLPRepay", 500.0)
            .amount("fld_TuitionUnusedAmtFed", 3200.0)
            .amount("fld_TuitionUnusedAmtProv", 2800.0)
            .amount("fld_NetCapitalLoss", 640.0)
            .amount("fld_Section31FarmLoss", 90.0)
            .amount("fld_CloseDeferSecOptAmt", 7000.0);
        // The schedules have to exist before the call, because the last-year answers fill
        // Schedules 7 and 11 but do not make them.
        StandIn& sch7 = p.form(7).amount("fld_1").amount("fld_10");
        StandIn& sch11 = p.form(11).amount("fld_Unused");
        // Made through NewFormDataItem with its own fields rather than as a StandIn, since the
        // exchange takes this form's first field by position and not by name.
        CTaxData_Form* t1212 = p.me.NewFormDataItem(ENUMTYPE_FORM(18), 0, true, 0, false)->data;
        p.me.ReadDataFromWizards(TAXWIZARD_LASTYEAR);
        QCOMPARE(p.t1->fld_RRSP_limit_LYA.value(), 21000.0);
        QCOMPARE(p.t1->fld_RRSP_HBPRepay_LYA.value(), 1000.0);
        QCOMPARE(p.t1Value("fld_RRSP_LLPRepay_LYA"), 500.0);
        QCOMPARE(p.t1Value("fld_NetCapitalLoss_LYA"), 640.0);
        QCOMPARE(p.t1Value("fld_Section31FarmLoss_LYA"), 90.0);
        // This amount takes two steps: 1500 goes from the interview's fld_RRSP_Unused to the T1's
        // fld_RRSP_Unused_LYA, and from there to fld_1.
        QCOMPARE(sch7.value("fld_1"), 1500.0);
        QCOMPARE(sch7.value("fld_10"), 21000.0);
        QCOMPARE(sch11.value("fld_Unused"), 3200.0);
        QCOMPARE(p.t1Value("fld_TuitionUnusedAmtProv_LYA"), 2800.0);
        QCOMPARE(p.t1Value("fld_CloseDeferSecOptAmt_LYA"), 7000.0);
        auto* firstAmount = dynamic_cast<CFloatField*>(t1212->fields().front());
        // Stops the case here if the first field is not an amount, before the pointer is used.
        QVERIFY(firstAmount);
        QCOMPARE(firstAmount->value(), 7000.0);
    }

    void lastYearWrittenBackKeepsTheStoredProvincialTuition()
    {
        Person p;
        // The tuition starts at 1 and the limit at 0, so 4400 and 18000 show that both were
        // overwritten.
        StandIn& wizard = p.wizard(TAXWIZARD_LASTYEAR).amount("fld_TuitionUnusedAmtProv", 1.0).amount("fld_RRSP_limit");
        p.form(7).amount("fld_1", 300.0).amount("fld_10", 18000.0);
        p.t1->fld_TuitionUnusedAmtProv_LYA = 4400.0;  // no plug-in answers for it
        p.me.WriteDataToWizards(true);
        QCOMPARE(wizard.value("fld_TuitionUnusedAmtProv"), 4400.0);
        // Schedule 7 is the source of the limit: first into the T1, then into the interview.
        QCOMPARE(p.t1->fld_RRSP_limit_LYA.value(), 18000.0);
        QCOMPARE(wizard.value("fld_RRSP_limit"), 18000.0);
    }

    void dependantNamesAreCutOnACharacterBoundary()
    {
        Person p;
        StandIn& wizard = p.wizard(TAXWIZARD_DEPENDANT);
        // 50 two-byte characters: 100 bytes; 79 bytes hold 39 of them whole.
        const QString longName(50, QChar(0x00E9));
        // Only slots 1 and 2 get fields, and slot 2 just a first name. The exchange has to cope
        // with the fields the other slots lack.
        wizard.text("fld_firstname1", longName)
            .text("fld_lastname1", QStringLiteral("Tremblay"))
            .integer("fld_relation1", 1)
            .date("fld_dob1", QDate(2015, 3, 4))
            .integer("fld_Infirm1", 1)
            .text("fld_infirmnature1", QStringLiteral("sight"))
            .amount("fld_netinc1", 1250.5)
            .text("fld_addr1", QStringLiteral("1 Main St"))
            .integer("fld_iProv1", PROV_MB)
            .text("fld_firstname2", QString(100, QLatin1Char('a')));
        p.me.ReadDataFromWizards(TAXWIZARD_DEPENDANT);
        const _OneDependantInfoStru* first = p.family.dependants.dependant(1);
        QVERIFY(first);
        // 39 characters take 78 bytes; a 40th would need bytes 79 and 80 and is dropped whole.
        QCOMPARE(QString(first->firstName), QString(39, QChar(0x00E9)));
        QCOMPARE(QString(first->lastName), QStringLiteral("Tremblay"));
        QCOMPARE(first->relationship, 1);
        QCOMPARE(first->birthDate, QDate(2015, 3, 4));
        QCOMPARE(first->infirm, 1);
        QCOMPARE(QString(first->infirmNature), QStringLiteral("sight"));
        QCOMPARE(first->netIncome, 1250.5);
        QCOMPARE(QString(first->address), QStringLiteral("1 Main St"));
        QCOMPARE(first->province, double(PROV_MB));
        // With one byte per character the limit is used in full: 79 of the 100 letters stay.
        QCOMPARE(p.family.dependants.dependant(2)->firstName.toUtf8().size(), 79);

        // Back into a fresh interview.
        *static_cast<CStringField*>(wizard.findField("fld_firstname1")) = QString();
        p.me.WriteDataToWizards(false);
        QCOMPARE(wizard.str("fld_firstname1"), QString(39, QChar(0x00E9)));
        QCOMPARE(wizard.value("fld_iProv1"), double(PROV_MB));
    }

    void rrspAnswers_data()
    {
        QTest::addColumn<bool>("withSchedule7");
        // Runs rrspAnswers once without and once with a Schedule 7. The T1 must end the same in
        // both.
        QTest::newRow("nothing to carry, no Schedule 7") << false;
        QTest::newRow("Schedule 7 present") << true;
    }
    void rrspAnswers()
    {
        QFETCH(bool, withSchedule7);
        Person p;
        // fld_3 holds 250, yet it is not among the amounts that decide whether a Schedule 7 is
        // made. The three that do are 0, so the first row has nothing to carry.
        p.wizard(TAXWIZARD_RRSP)
            .amount("fld_2", 0.0)
            .amount("fld_spouse_2", 0.0)
            .amount("fld_3", 250.0)
            .amount("fld_spouse_3", 0.0)
            .amount("fld_245", 0.0)
            .amount("fld_RRSP_limit", 0.0)
            .amount("fld_RRSP_Unused", 0.0);
        // Old amounts that the interview's zeros have to replace.
        p.t1->fld_RRSP_limit_LYA = 9000.0;
        p.t1->fld_RRSP_Unused_LYA = 77.0;
        StandIn* sch7 = nullptr;
        // The six fields start at 5. Five must fall to 0, which shows that zeros are written to an
        // existing schedule, and the sixth must take the 250.
        if (withSchedule7)
            sch7 = &p.form(7).amount("fld_ws_2", 5.0).amount("fld_ws_spouse_2", 5.0).amount("fld_ws_3", 5.0)
                        .amount("fld_ws_spouse_3", 5.0).amount("fld_1", 5.0).amount("fld_10", 5.0);
        p.me.ReadDataFromWizards(TAXWIZARD_RRSP);
        QCOMPARE(p.t1->fld_RRSP_limit_LYA.value(), 0.0);
        // Both twins take the interview's amounts, Schedule 7 or not: a 0
        // typed as the unused amount stays 0.
        QCOMPARE(p.t1->fld_RRSP_Unused_LYA.value(), 0.0);
        if (sch7) {
            for (const char* name : {"fld_ws_2", "fld_ws_spouse_2", "fld_ws_spouse_3", "fld_1", "fld_10"})
                QCOMPARE(sch7->value(name), 0.0);
            QCOMPARE(sch7->value("fld_ws_3"), 250.0);
        }
    }

    // An interview or a form removed and made anew takes the values, not the old one.
    void exchangeReachesFormsMadeAnew()
    {
        Person p;
        StandIn* general = &p.wizard(TAXWIZARD_GENERAL).amount("fld_taxinstalment");
        p.t1->fld_476 = 100.0;
        // This first exchange works on the old interview's fields. Anything remembered about them
        // must not be used once that interview is gone.
        p.me.WriteDataToWizards(false);
        QCOMPARE(general->value("fld_taxinstalment"), 100.0);
        p.me.wizards.remove_if([](STRUCT_WIZDATA_ITEM_2004* item) {
            if (item->type != TAXWIZARD_GENERAL)
                return false;
            // The interview is deleted before the item that points to it. Returning true then
            // takes the entry out of the list, so no pointer to the deleted item stays behind.
            delete item->data;
            delete item;
            return true;
        });
        // The new interview has its fields in another order and more of them, so 250 arrives only
        // if they are looked up afresh.
        general = &p.wizard(TAXWIZARD_GENERAL).amount("fld_uniondue").amount("fld_taxinstalment")
                       .amount("fld_otherdonation").amount("fld_342");
        p.t1->fld_476 = 250.0;
        p.me.WriteDataToWizards(false);
        QCOMPARE(general->value("fld_taxinstalment"), 250.0);
        *static_cast<CFloatField*>(general->findField("fld_otherdonation")) = 30.0;
        // Schedule 9 is added only after two exchanges have run without one. The 30 must still
        // reach it.
        StandIn& sch9 = p.form(9).amount("fld_1_fromother").amount("fld_34200");
        p.me.ReadDataFromWizards(TAXWIZARD_GENERAL);
        QCOMPARE(sch9.value("fld_1_fromother"), 30.0);
    }

    void missingInterviewChangesNothing()
    {
        Person p;
        p.t1->fld_476 = 12.0;
        // With no interviews added, the general read ends at its null test, the provincial one
        // goes to the manager, and the write finds nothing to refresh. The T1 has to keep its 12
        // through all three.
        p.me.ReadDataFromWizards(TAXWIZARD_GENERAL);
        p.me.ReadDataFromWizards(TAXWIZARD_PROVINCIAL);
        p.me.WriteDataToWizards(false);
        QCOMPARE(p.t1->fld_476.value(), 12.0);
    }
};

QTEST_MAIN(TestWizards)
#include "tst_wizards.moc"
