#include "DocTestSupport.h"
#include "TaxDataForm.h"
#include "auxforms/AuxAmountForms.h"
#include "auxforms/AuxFilingForms.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <memory>

// The further federal forms: created by type, streamed, copied, calculated.
class TestAuxForms : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<CTaxData_Form> create(int type)
    {
        IndividualTaxData person(MULTIPROVS_SINGLE, nullptr);
        return std::unique_ptr<CTaxData_Form>(person.AllocFedFormData(ENUMTYPE_FORM(type)));
    }

    // Gives every field a value other than its default.
    static void fill(CTaxData_Form& form)
    {
        int n = 1;
        for (CField* f : form.fields()) {
            if (auto* amount = dynamic_cast<CFloatField*>(f))
                *amount = 10.25 * n;
            else if (auto* number = dynamic_cast<CIntField*>(f))
                *number = n;
            else if (auto* text = dynamic_cast<CStringField*>(f))
                *text = QStringLiteral("v%1").arg(n);
            else if (auto* date = dynamic_cast<CDateField*>(f))
                *date = QDate(2024, 1, 1).addDays(n);
            else if (auto* stamp = dynamic_cast<CDateTimeField*>(f))
                *stamp = QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6));
            ++n;
        }
    }

private slots:
    void everyTypeStreamsAndCopies_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {17, 18, 20, 32, 40, 53, 55, 96, 101, 105, 116, 117, 124, 133, 179, 181,
                         184, 185, 186, 193, 199, 205, 207, 209, 212, 213})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void everyTypeStreamsAndCopies()
    {
        QFETCH(int, type);
        auto form = create(type);
        QVERIFY(form);
        QCOMPARE(form->type(), type);
        QVERIFY(!form->fields().empty());
        fill(*form);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            form->Serialize(kCurrentFileVersion, gSerializeKey, out);
            QVERIFY(out.ok());
        }
        auto back = create(type);
        QVERIFY(*back != *form);
        MyDataStream in(bytes);
        back->Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QVERIFY(!(*back != *form));
        auto copy = create(type);
        *copy = *form;
        QVERIFY(!(*copy != *form));
    }

    void calculations()
    {
        // Schedule 12: 15% of eligible expenses up to $50,000.
        // 62,000 capped at 50,000; 50,000 x 0.15 = 7,500.
        TaxData_Sch12_MultigHomeReno s12;
        s12.fld_expenses = 62000.0;
        s12.Calculate01();
        QCOMPARE(s12.fld_45355.value(), 7500.0);
        // T1172: 20% additional tax on AIP not transferred: (12,000 - 4,000) x 0.20 = 1,600.
        TaxData_T1172New t1172;
        t1172.fld_aip_received = 12000.0;
        t1172.fld_aip_transferred = 4000.0;
        t1172.Calculate01();
        QCOMPARE(t1172.fld_tax.value(), 1600.0);
        // A resident of Quebec pays 12% instead: 8,000 x 0.12 = 960.
        t1172.fld_province = PROV_QC;
        t1172.Calculate01();
        QCOMPARE(t1172.fld_tax.value(), 960.0);
        // Instalments: a balance of 2,400 is below the 3,000 threshold, but above the
        // 1,800 one of a Quebec resident: 2,400 / 4 = 600 each quarter.
        TaxData_T1New t1;
        t1.fld_485 = 2400.0;
        TaxData_InstalmentCalc instalments;
        instalments.Calculate(&t1, nullptr);
        QCOMPARE(instalments.fld_instalment_1.value(), 0.0);
        t1.setMainTaxProvince(PROV_QC);
        instalments.Calculate(&t1, nullptr);
        QCOMPARE(instalments.fld_instalment_1.value(), 600.0);
        QCOMPARE(instalments.fld_instalment_4.value(), 600.0);
        // Schedule 15: deduction limited to $8,000 plus carried-forward room up to $8,000:
        // contributions 20,000, room 3,000 -> 8,000 + 3,000 = 11,000.
        TaxData_Sch15 s15;
        s15.fld_contributions = 20000.0;
        s15.fld_carryforward_room = 3000.0;
        s15.Calculate01();
        QCOMPARE(s15.fld_20805.value(), 11000.0);
        // T2038: credits 500 + 200 = 700 at line C; tax 450 limits line D to 450.
        TaxData_T2038New t2038;
        t2038.fld_current_credits = 500.0;
        t2038.fld_carried_forward = 200.0;
        t2038.CalculateToLineC();
        t2038.fld_tax_otherwise_payable = 450.0;
        t2038.CalculateToLineD();
        t2038.CalculateToEnd(true);
        QCOMPARE(t2038.fld_line_c.value(), 700.0);
        QCOMPARE(t2038.fld_ITCFromT2038.value(), 450.0);
    }

    void signDates()
    {
        TaxData_T183New t183;
        QVERIFY(!t183.hasSignDate());
        t183.fld_sign_date = QDate(2025, 3, 1);
        QVERIFY(t183.hasSignDate());
        TaxData_T1248SchD schD;
        CString text;
        schD.fld_factual_resident = 1;
        QVERIFY(schD.isFactualResident());
        QCOMPARE(schD.ValidateWithT1(1, text, false, true, false, false), 1);
        QVERIFY(!text.isEmpty());
        QCOMPARE(schD.ValidateWithT1(1, text, true, true, false, false), 0);
    }
};

QTEST_MAIN(TestAuxForms)
#include "tst_auxforms.moc"
