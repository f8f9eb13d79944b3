#include "CalcFixture.h"
#include "DocTestSupport.h"
#include "FamilyCalculation.h"
#include "HostedPages.h"
#include "ScriptedPrompts.h"
#include "StringLineEdit.h"
#include "FormCatalog.h"
#include "TaxDataForm.h"
#include "auxforms/AuxAmountForms.h"
#include "auxforms/AuxFilingForms.h"
#include "slips/TaxData_Slip_T4A.h"
#include "TaxData_T1New.h"
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The further federal forms: created by type, streamed, copied, calculated,
// and the entry pages of those the preparer types into.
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
        // Part B (not the subscriber): the 5,000 of box 040 go on line 68280 and are
        // taxed in full, the contributions reducing nothing: 5,000 x 0.20 = 1,000.
        t1172.fld_province = PROV_ON;
        t1172.fld_part_a_not_applicable = true;
        t1172.setPayments(5000.0);
        t1172.Calculate01();
        QCOMPARE(t1172.fld_aip_received.value(), 0.0);
        QCOMPARE(t1172.fld_68280.value(), 5000.0);
        QCOMPARE(t1172.fld_tax.value(), 1000.0);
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

    // Each form the preparer types into opens on a page of its own: what is
    // typed is kept, the calculated line is read-only with the hand-worked
    // figure, and both come back after a save and reopen.
    void entryPagesKeepWhatIsTyped_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("typed");  // "box=amount"
        QTest::addColumn<QString>("calculated");
        QTest::addColumn<QString>("expected");
        // 20,000 less the loss of 1,500, within the limit of 500,000.
        QTest::newRow("T657") << 40 << QStringList{"fld_available_limit=500000", "fld_taxable_gains=20000", "fld_cnil=1500"}
                              << "fld_25400" << "18,500.00";
        // The lesser of the refund of 3,000 and the limit of 2,000.
        QTest::newRow("T746") << 105 << QStringList{"fld_excess_withdrawn=3000", "fld_limit=2000"} << "fld_deduction"
                              << "2,000.00";
        // 15% of 60,000 held at 50,000.
        QTest::newRow("Schedule 12") << 133 << QStringList{"fld_expenses=60000"} << "fld_45355" << "7,500.00";
        // 4,000 x 25%.
        QTest::newRow("T777S") << 179 << QStringList{"fld_home_expenses=4000", "fld_work_use_percent=25"}
                               << "fld_deduction" << "1,000.00";
        // 12,000 held at 8,000 + 3,000 of room carried.
        QTest::newRow("Schedule 15") << 205 << QStringList{"fld_contributions=12000", "fld_carryforward_room=3000"}
                                     << "fld_20805" << "11,000.00";
        // 1,500 revised from 1,000.
        QTest::newRow("T1-ADJ") << 116 << QStringList{"fld_previous_amount=1000", "fld_revised_amount=1500"}
                                << "fld_change" << "500.00";
    }
    void entryPagesKeepWhatIsTyped()
    {
        QFETCH(int, type);
        QFETCH(QStringList, typed);
        QFETCH(QString, calculated);
        QFETCH(QString, expected);
        ScriptedPrompts prompts;
        auto family = CalcTest::newFamily(false);
        IndividualTaxData& me = *family->primary();
        CalcTest::addT4(me)->box_14 = 50000.0;
        CTaxData_Form* form = me.GetFormData(ENUMTYPE_FORM(type), 0, true);
        QVERIFY(form && calculateFamily(*family));
        {
            HostedPages host(*family, *form);
            QCOMPARE(int(host.pages.size()), 1);
            QVERIFY(host.typeIntoEveryEntry().lost.isEmpty());
            for (const QString& entry : typed) {
                const QStringList pair = entry.split(QLatin1Char('='));
                QVERIFY2(host.box(qPrintable(pair.at(0))) && !host.box(qPrintable(pair.at(0)))->isReadOnly(),
                         qPrintable(entry));
                host.type(qPrintable(pair.at(0)), pair.at(1));
            }
            DoubleLineEdit* result = host.box(qPrintable(calculated));
            QVERIFY(result && result->isReadOnly() && !result->toolTip().isEmpty());
            QCOMPARE(result->text(), expected);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aux.r24"));
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
        int code = -1;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, code));
        QCOMPARE(code, 0);
        CTaxData_Form* reopened = back->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false);
        QVERIFY(reopened);
        HostedPages again(*back, *reopened);
        for (const QString& entry : typed) {
            const QStringList pair = entry.split(QLatin1Char('='));
            QCOMPARE(again.box(qPrintable(pair.at(0)))->value(), pair.at(1).toDouble());
        }
        QCOMPARE(again.box(qPrintable(calculated))->text(), expected);
        back->FreeData();
    }

    // The pre-authorized debit takes the balance owing, read-only, until the
    // preparer ticks that the amount is theirs.
    void debitAgreementTakesTheBalanceUnlessTicked()
    {
        ScriptedPrompts prompts;
        auto family = CalcTest::newFamily(false);
        IndividualTaxData& me = *family->primary();
        CalcTest::addT4(me)->box_14 = 50000.0;  // nothing deducted: a balance owing
        auto* t185 = dynamic_cast<TaxData_T185*>(me.GetFormData(ENUMTYPE_FORM(181), 0, true));
        QVERIFY(t185 && calculateFamily(*family));
        const double owing = me.t1()->fld_485.value();
        QVERIFY(owing > 0.0);
        HostedPages host(*family, *t185);
        QVERIFY(host.box("fld_debit_amount")->isReadOnly());
        QCOMPARE(host.box("fld_debit_amount")->value(), owing);
        QVERIFY(host.box("fld_balance_owing")->isReadOnly());
        host.widget<QCheckBox>("fld_debit_overwrite")->click();
        QVERIFY(t185->fld_debit_overwrite.isChecked());
        QVERIFY(!host.box("fld_debit_amount")->isReadOnly());
        host.type("fld_debit_amount", QStringLiteral("100"));
        QCOMPARE(t185->fld_debit_amount.value(), 100.0);
    }

    // The business consent's texts and level of access are typed and kept.
    void businessConsentIsTyped()
    {
        ScriptedPrompts prompts;
        auto family = CalcTest::newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* rc59 = dynamic_cast<TaxData_RC59_e*>(me.GetFormData(ENUMTYPE_FORM(184), 0, true));
        QVERIFY(rc59 && calculateFamily(*family));
        HostedPages host(*family, *rc59);
        auto* bn = host.widget<StringLineEdit>("fld_business_number");
        QVERIFY(bn && !bn->isReadOnly());
        bn->setText(QStringLiteral("123456789RC0001"));
        bn->setModified(true);
        emit bn->editingFinished();
        auto* level = host.widget<QComboBox>("fld_access_level");
        QVERIFY(level);
        QCOMPARE(level->currentText(), QStringLiteral("Level 1 - disclose information"));
        level->setCurrentIndex(1);
        QCOMPARE(QString(rc59->fld_business_number.str()), QStringLiteral("123456789RC0001"));
        QCOMPARE(rc59->fld_access_level.value(), 2);
    }

    // T4A box 040 of 5,000 goes to the part of T1172 the preparer's answer picks:
    // Part A taxes it less the 2,000 contributed, (5,000 - 2,000) x 20% = 600;
    // Part B (line 68280) taxes all of it, 5,000 x 20% = 1,000, on line 41800.
    void accumulatedIncomeTakesThePartAnswered()
    {
        ScriptedPrompts prompts;
        auto family = CalcTest::newFamily(false);
        IndividualTaxData& me = *family->primary();
        CalcTest::addT4(me)->box_14 = 50000.0;
        auto* t4a = dynamic_cast<TaxData_Slip_T4A*>(CalcTest::addSlip(me, SLIP_T4A));
        QVERIFY(t4a);
        t4a->box_40 = 5000.0;
        QVERIFY(calculateFamily(*family));
        auto* t1172 = dynamic_cast<TaxData_T1172New*>(me.GetFormData(ENUMTYPE_FORM(17), 0, false));
        QVERIFY(t1172);
        {
            HostedPages host(*family, *t1172);
            QVERIFY(host.box("fld_aip_received")->isReadOnly());
            QVERIFY(host.box("fld_68280")->isReadOnly());
            host.type("fld_aip_transferred", QStringLiteral("2000"));
        }
        QVERIFY(calculateFamily(*family));
        QCOMPARE(t1172->fld_aip_received.value(), 5000.0);
        QCOMPARE(t1172->fld_tax.value(), 600.0);
        QCOMPARE(me.t1()->fld_418.value(), 600.0);
        {
            HostedPages host(*family, *t1172);
            host.widget<QCheckBox>("fld_part_a_not_applicable")->click();
        }
        QVERIFY(t1172->fld_part_a_not_applicable.isChecked());
        QVERIFY(calculateFamily(*family));
        QCOMPARE(t1172->fld_aip_received.value(), 0.0);
        QCOMPARE(t1172->fld_68280.value(), 5000.0);
        QCOMPARE(t1172->fld_tax.value(), 1000.0);
        QCOMPARE(me.t1()->fld_418.value(), 1000.0);
    }

    // Schedule 15's page holds box 68930, which the warnings before filing ask the preparer to tick.
    void scheduleFifteenTicksTheFirstFhsaBox()
    {
        auto family = CalcTest::newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* sch15 = dynamic_cast<TaxData_Sch15*>(me.GetFormData(FORM_SCH15, 0, true));
        QVERIFY(sch15 && calculateFamily(*family));
        QVERIFY(!sch15->fld_68930.isChecked());
        {
            HostedPages host(*family, *sch15);
            auto* box = host.widget<QCheckBox>("fld_68930");
            QVERIFY(box && box->isEnabled());
            box->click();
        }
        QVERIFY(sch15->fld_68930.isChecked());
        QVERIFY(calculateFamily(*family));
        QVERIFY(sch15->fld_68930.isChecked());
    }

    // Add a Tax Form offers one Schedule 8: the one of earlier years only opens with old returns.
    void onlyTheCurrentScheduleEightIsAddable()
    {
        const auto& addable = FormCatalog::addableFederalForms();
        QVERIFY(std::find(addable.begin(), addable.end(), int(FORM_SCH8)) != addable.end());
        QVERIFY(std::find(addable.begin(), addable.end(), int(FORM_SCH8_FORMER)) == addable.end());
    }

    // The fields added to a form are kept in the return file; a file of the
    // version before them opens with them at 0 and the rest of the form unchanged.
    void addedFieldsSavedAndOlderFilesOpen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<unsigned>("version");  // the version that added the fields
        QTest::addColumn<QString>("kept");      // "field=value", there before them
        QTest::addColumn<QStringList>("added"); // "field=value"
        QTest::newRow("T936 lines") << 32 << kT936LinesVersion << "fld_cnil_prior=900"
                                    << QStringList{"fld_68080=100", "fld_68100=200.5", "fld_68110=300",
                                                   "fld_68140=400", "fld_68150=500.25"};
        QTest::newRow("T1172 Part B") << 17 << kT1172PartBVersion << "fld_aip_transferred=700"
                                      << QStringList{"fld_part_a_not_applicable=1", "fld_68280=5000"};
        QTest::newRow("Schedule 15 box 68930") << 205 << kSch15FirstFhsaVersion << "fld_contributions=3000"
                                               << QStringList{"fld_68930=1"};
    }
    void addedFieldsSavedAndOlderFilesOpen()
    {
        QFETCH(int, type);
        QFETCH(unsigned, version);
        QFETCH(QString, kept);
        QFETCH(QStringList, added);
        auto family = CalcTest::newFamily(false);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        CTaxData_Form* form = me.GetFormData(ENUMTYPE_FORM(type), 0, true);
        QVERIFY(form);
        const std::unique_ptr<CTaxData_Form> fresh = create(type);
        auto name = [](const QString& entry) { return entry.section(QLatin1Char('='), 0, 0); };
        const QStringList typed = QStringList(added) << kept;
        for (const QString& entry : typed) {
            CField* field = form->findField(name(entry));
            QVERIFY2(field && field->readFromString(entry.section(QLatin1Char('='), 1)), qPrintable(entry));
            QVERIFY(!field->sameValue(*fresh->findField(name(entry))));
        }
        for (unsigned written : {kCurrentFileVersion, version - 1}) {
            int result = -1;
            auto back = DocTest::readBytes(DocTest::writeBytes(*family, written), result);
            QCOMPARE(result, 0);
            CTaxData_Form* read = back->getCurIndvTaxData()->GetFormData(ENUMTYPE_FORM(type), 0, false);
            QVERIFY(read);
            QVERIFY(read->findField(name(kept))->sameValue(*form->findField(name(kept))));
            for (const QString& entry : added) {
                const CTaxData_Form& expected = written >= version ? *form : *fresh;
                QVERIFY2(read->findField(name(entry))->sameValue(*expected.findField(name(entry))),
                         qPrintable(entry));
            }
        }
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
