#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FormCatalog.h"
#include "PrintJobData.h"
#include "ScriptedPrompts.h"
#include <QXmlStreamReader>

using namespace CalcTest;

// Every form and slip a return can hold prints from its pages as the client
// reads it: well-formed print data, no internal field name, and every printed
// value under a caption or a line number.
class TestPrintedForms : public QObject
{
    Q_OBJECT

private slots:
    void everyFormPrintsReadably_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        std::vector<int> forms = {FORM_T1, 93};
        forms.insert(forms.end(), FormCatalog::addableFederalForms().begin(),
                     FormCatalog::addableFederalForms().end());
        forms.insert(forms.end(), FormCatalog::statementForms().begin(), FormCatalog::statementForms().end());
        for (int type : forms)
            QTest::addRow("form %d", type) << int(FROM_FORM) << type;
        for (int type = SLIP_T4; type <= SLIP_T4FHSA; ++type)
            QTest::addRow("slip %d", type) << int(FROM_SLIP) << type;
    }

    void everyFormPrintsReadably()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        ScriptedPrompts prompts;
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        addSlip(me, SLIP_T4);
        CTaxData_Form* form = kind == FROM_FORM ? me.GetFormData(ENUMTYPE_FORM(type), 0, true)
                                                : addSlip(me, ENUMTYPE_SLIP(type));
        if (!form)
            return;  // a type the document does not create
        static_cast<TaxData_Slip_T4*>(me.slips.front()->data)->box_14 = 50000.00;
        QVERIFY(calculateFamily(*family));
        // The calculation drops a form that does not apply to the person.
        if (kind == FROM_FORM && !me.findFormRecord(form))
            return;
        const QByteArray xml = PrintJobData::toXml(QStringLiteral("/r/quill.r24"), false, {{form, 1}});
        QVERIFY2(!xml.contains("fld_") && !xml.contains("box_"), xml.constData());
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("line"))
                continue;
            const QXmlStreamAttributes a = reader.attributes();
            const QString value = reader.readElementText();
            QVERIFY2(!a.value(QLatin1String("no")).isEmpty() || !a.value(QLatin1String("caption")).isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" prints with neither caption nor number").arg(value)));
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        family->FreeData();
    }

    // The social insurance numbers of the deduction forms print marked for
    // masking: the other person's on T778, a payee's name and number typed on
    // T778, the employee's on T1223.
    void deductionFormSinsPrintMasked()
    {
        ScriptedPrompts prompts;
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_Form* t778 = me.GetFormData(FORM_T778, 0, true);
        CTaxData_Form* t1223 = me.GetFormData(FORM_T1223, 0, true);
        QVERIFY(t778 && t1223);
        QVERIFY(t778->findField("fld_sin_lowincome")->readFromString("130692544"));
        QVERIFY(t778->findField("fld_kid_org_1")->readFromString("Jane Roe 527000145"));
        QVERIFY(t778->findField("fld_name_lowincome")->readFromString("Odo Quill"));
        QVERIFY(calculateFamily(*family));
        const QByteArray xml = PrintJobData::toXml(QStringLiteral("/r/quill.r24"), false, {{t778, 1}, {t1223, 2}});
        QMap<QString, bool> masked;
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("line"))
                continue;
            const bool sin = reader.attributes().value(QLatin1String("sin")) == QLatin1String("1");
            masked[reader.readElementText()] = sin;
        }
        QCOMPARE(masked.value("130692544", false), true);
        QCOMPARE(masked.value("Jane Roe 527000145", false), true);
        QCOMPARE(masked.value("046454286", false), true);  // T1223's, from the T1
        QCOMPARE(masked.value("Odo Quill", true), false);
    }
};

QTEST_MAIN(TestPrintedForms)
#include "tst_printed_forms.moc"
