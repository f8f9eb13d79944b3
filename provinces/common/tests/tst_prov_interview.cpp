// The interview records' answers and the return's forms that hold them: each
// plug-in's table names a field of one of its forms, the answers go into the
// forms when the interview changes and come back after the calculation, each
// to its own line, as the kind of the two fields takes it.
#include "CABTaxManager.h"
#include "CBCTaxManager.h"
#include "CMBTaxManager.h"
#include "COntarioTaxManager.h"
#include "CSKTaxManager.h"
#include "CWizData_AB.h"
#include "CWizData_BC.h"
#include "CWizData_MB.h"
#include "CWizData_NB.h"
#include "CWizData_NL.h"
#include "CWizData_NS.h"
#include "CWizData_PE.h"
#include "CWizData_SK.h"
#include "NBTaxManager.h"
#include "NLTaxManager.h"
#include "NSTaxManager.h"
#include "OntarioStoredForms.h"
#include "PETaxManager.h"
#include "ProvInterview.h"
#include "ProvTestReturn.h"
#include <QtTest>
#include <functional>

namespace {

bool isCheckBox(const CField& f) { return dynamic_cast<const CBoolField*>(&f) != nullptr; }

double numberOf(const CField& f)
{
    if (auto* amount = dynamic_cast<const CFloatField*>(&f))
        return amount->value();
    if (auto* number = dynamic_cast<const CIntField*>(&f))
        return number->value();
    return -1.0;
}

void setNumber(CField& f, double value)
{
    if (auto* amount = dynamic_cast<CFloatField*>(&f))
        *amount = value;
    else if (auto* number = dynamic_cast<CIntField*>(&f))
        *number = int(value);
}

// Each answer of the record goes to its form's line and back, the n-th with
// the value 11 + n (a check box ticked) one way and 31 + n (cleared) the other.
template <class Manager, class Record>
void checkAnswersBothWays()
{
    std::vector<int> types;
    for (const ProvInterviewAnswer<Record>& row : Record::answers())
        types.push_back(row.formType);
    ProvTestReturn<Manager> r(std::initializer_list<int>{});
    for (int type : types)
        if (!r.manager.keptForm(type))
            r.add(type);
    auto* record = dynamic_cast<Record*>(r.manager.NewWizardData());
    QVERIFY(record);
    auto answerOf = [record](const ProvInterviewAnswer<Record>& row) -> CField& {
        return std::visit([record](auto member) -> CField& { return record->*member; }, row.answer);
    };
    auto lineOf = [&r](const ProvInterviewAnswer<Record>& row) -> CField* {
        CTaxData_Form* form = r.manager.keptForm(row.formType);
        return form ? form->findField(row.field) : nullptr;
    };

    int n = 0;
    for (const auto& row : Record::answers())
        setNumber(answerOf(row), isCheckBox(answerOf(row)) ? 1.0 : 11.0 + n++);
    r.manager.ReadDataFromWizards();
    n = 0;
    for (const auto& row : Record::answers()) {
        CField* line = lineOf(row);
        QVERIFY2(line, row.field);
        QCOMPARE(isCheckBox(*line), isCheckBox(answerOf(row)));
        QCOMPARE(numberOf(*line), isCheckBox(*line) ? 1.0 : 11.0 + n++);
    }

    n = 0;
    for (const auto& row : Record::answers())
        setNumber(*lineOf(row), isCheckBox(*lineOf(row)) ? 0.0 : 31.0 + n++);
    r.manager.WriteDataToWizards();
    n = 0;
    for (const auto& row : Record::answers())
        QCOMPARE(numberOf(answerOf(row)), isCheckBox(answerOf(row)) ? 0.0 : 31.0 + n++);
    r.manager.FreeWizardData();
}

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class TestProvInterview : public QObject
{
    Q_OBJECT

private slots:
    void answersGoBothWays_data()
    {
        QTest::addColumn<std::function<void()>>("check");
        QTest::newRow("AB") << std::function<void()>(checkAnswersBothWays<CABTaxManager, CWizData_AB>);
        QTest::newRow("BC") << std::function<void()>(checkAnswersBothWays<CBCTaxManager, CWizData_BC>);
        QTest::newRow("MB") << std::function<void()>(checkAnswersBothWays<CMBTaxManager, CWizData_MB>);
        QTest::newRow("NB") << std::function<void()>(checkAnswersBothWays<NBTaxManager, CWizData_NB>);
        QTest::newRow("NL") << std::function<void()>(checkAnswersBothWays<NLTaxManager, CWizData_NL>);
        QTest::newRow("NS") << std::function<void()>(checkAnswersBothWays<NSTaxManager, CWizData_NS>);
        QTest::newRow("ON") << std::function<void()>(checkAnswersBothWays<COntarioTaxManager, CWizData_Ontario>);
        QTest::newRow("PE") << std::function<void()>(checkAnswersBothWays<PETaxManager, CWizData_PE>);
        QTest::newRow("SK") << std::function<void()>(checkAnswersBothWays<CSKTaxManager, CWizData_SK>);
    }
    void answersGoBothWays()
    {
        QFETCH(std::function<void()>, check);
        check();
    }

    // The value as an assignment of one kind to the other takes it: a count
    // typed with cents keeps its whole part; a check box copied as such is 1
    // for any ticked value.
    void copyValueByKind()
    {
        CFloatField amount{0.0, 0};
        CIntField count{0, 0};
        CBoolField box{0};
        amount = 3.75;
        ProvInterview::copyValue(amount, count, false);
        QCOMPARE(count.value(), 3);
        count = 4;
        ProvInterview::copyValue(count, amount, false);
        QCOMPARE(amount.value(), 4.0);
        CBoolField ticked{0};
        ticked = 2;
        ProvInterview::copyValue(ticked, box, false);
        QCOMPARE(box.value(), 2);
        ProvInterview::copyValue(ticked, box, true);
        QCOMPARE(box.value(), 1);
        CStringField text;
        ProvInterview::copyValue(text, amount, false);
        QCOMPARE(amount.value(), 4.0);
    }
};

QTEST_GUILESS_MAIN(TestProvInterview)
#include "tst_prov_interview.moc"
