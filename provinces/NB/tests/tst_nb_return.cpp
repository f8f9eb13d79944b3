// The New Brunswick plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "ScriptedPrompts.h"
#include "d1/TaxData_WS_D1.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {

constexpr ENUMTYPE_FORM kNB428 = ENUMTYPE_FORM(62);

double amount(const CTaxData_Form* form, const char* name)
{
    auto* f = form ? dynamic_cast<CFloatField*>(form->findField(QLatin1String(name))) : nullptr;
    return f ? f->value() : -1.0e9;
}

void set(CTaxData_Form* form, const char* name, double value)
{
    *dynamic_cast<CFloatField*>(form->findField(QLatin1String(name))) = value;
}

void calculateTwice(CFamilyTaxData& family)
{
    family.Calculate(FROM_NONE, nullptr);
    family.Calculate(FROM_NONE, nullptr);
}

} // namespace

class TestNBReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsNewBrunswickTax();
    void dividendCreditReadsWorksheetD1();
    void volunteerFirefighterClaimedOnBothForms();
    void coupleShareTheUnusedReduction();
    void renovationCreditOnLine47900();
    void formsSurviveTheReturnFile();
};

void TestNBReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(kNB428));
    QCOMPARE(FormCatalog::formProvince(153), int(PROV_NB));
    QCOMPARE(FormCatalog::formProvince(99), int(PROV_NB));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_NB), 94);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_NB), 95);
    QVERIFY(FormCatalog::formUsesDependants(62));
    QCOMPARE(FormCatalog::formTitle(153), CString("NB(S12)"));
    QCOMPARE(FormCatalog::formListTitle(62), CString("NB428 - New Brunswick Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_NB)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    QVERIFY(has(153));
    QVERIFY(has(99));
    QVERIFY(!has(62));  // every return has it
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
// Schedule 8 splits the CPP: base 3,361.75 x 4.95/5.95 = 2,796.75 (line 30800),
// first additional 565.00 (line 22215); taxable income 59,435.00.
//   NB428 line 8: 4,696.05 + 9,477 x 14% = 6,022.83
//   credits (13,044 + 2,796.75 + 996.00) x 9.4% = 1,582.65; New Brunswick tax 4,440.18
void TestNBReturn::employmentReturnShowsNewBrunswickTax()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
    calculateTwice(*family);
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.0);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(amount(nb428, "fld_tax_inc_tax"), 6022.83);
    QCOMPARE_MONEY(amount(nb428, "fld_6150"), 1582.65);
    QCOMPARE_MONEY(t1->fld_428, 4440.18);
}

// Dividends received without slips, worksheet D1: eligible 1,000 (grossed up
// 1,380) and other 2,000 (grossed up 2,300): line 12000 3,680, line 12010 2,300.
//   credit 1,380 x 14% = 193.20 + 2,300 x 2.75% = 63.25; 256.45
void TestNBReturn::dividendCreditReadsWorksheetD1()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 60000.0;
    auto* d1 = dynamic_cast<TaxData_WS_D1*>(p.GetFormData(FORM_WS_D1, 0, true));
    QVERIFY(d1);
    d1->fld_OtherElgDiv = 1000.0;
    d1->fld_OtherNonElgDiv = 2000.0;
    calculateTwice(*family);
    QCOMPARE_MONEY(p.t1()->fld_12000, 3680.0);
    QCOMPARE_MONEY(p.t1()->fld_12010, 2300.0);
    QCOMPARE_MONEY(amount(p.GetFormData(kNB428, 0, false), "fld_6152"), 256.45);
}

// The volunteer firefighters' amount ticked on the T1 is claimed on NB428 too
// (5,000 x 9.4% = 470 less New Brunswick tax); cleared on the T1, it goes from
// NB428 as well.
void TestNBReturn::volunteerFirefighterClaimedOnBothForms()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 60000.0;
    calculateTwice(*family);
    const double before = p.t1()->fld_428;
    p.t1()->fld_ws_b31220 = 1;
    family->Calculate(FROM_FORM, p.t1());
    family->Calculate(FROM_NONE, nullptr);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(amount(nb428, "fld_58315"), 5000.0);
    QCOMPARE_MONEY(before - p.t1()->fld_428, 470.0);
    p.t1()->fld_ws_b31220 = 0;
    family->Calculate(FROM_FORM, p.t1());
    QCOMPARE_MONEY(amount(nb428, "fld_58315"), 0.0);
    QCOMPARE_MONEY(p.t1()->fld_428, before);
}

// A couple, both in New Brunswick. A earns 2,000 and claims the low-income tax
// reduction; B earns 30,000. Adjusted family income 32,000:
//   1,562 - 3% x (32,000 - 21,343) = 1,562 - 319.71 = 1,242.29
// A has no tax left after the basic amount: all of it is unused (line 90) and
// B takes it over on line 61560 in the next pass.
void TestNBReturn::coupleShareTheUnusedReduction()
{
    auto family = newFamily(true, PROV_NB);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addT4(a)->box_14 = 2000.0;
    addT4(b)->box_14 = 30000.0;
    CTaxData_Form* aForm = a.GetFormData(kNB428, 0, false);
    CTaxData_Form* bForm = b.GetFormData(kNB428, 0, false);
    QVERIFY(aForm && bForm);
    *dynamic_cast<CBoolField*>(aForm->findField(QStringLiteral("fld_bClaimLowIncCredit"))) = 1;
    calculateTwice(*family);
    QCOMPARE_MONEY(amount(aForm, "fld_adjusted_family_income"), 32000.0);
    QCOMPARE_MONEY(amount(aForm, "fld_lowinc_reduction"), 1242.29);
    QCOMPARE_MONEY(amount(aForm, "fld_unused_lowinccredit"), 1242.29);
    QCOMPARE_MONEY(amount(bForm, "fld_6156"), 1242.29);
    QCOMPARE_MONEY(amount(bForm, "fld_after_6156"),
                   std::max(0.0, amount(bForm, "fld_after_T2036") - 1242.29));
    QCOMPARE_MONEY(b.t1()->fld_428, amount(bForm, "fld_nbtax"));
    std::list<CString> messages;
    family->primary()->provMgr.ValidateWithCoupled(messages, &family->spouse()->provMgr);
    QVERIFY(messages.empty());
}

// NB(S12) with receipts of 12,000 and assistance of 500: a credit of 1,000 on line 47900.
void TestNBReturn::renovationCreditOnLine47900()
{
    auto family = newFamily(false, PROV_NB);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 30000.0;
    calculateTwice(*family);
    const double without = p.t1()->fld_479;
    CTaxData_Form* s12 = p.GetFormData(ENUMTYPE_FORM(153), 0, true);
    QVERIFY(s12);
    set(s12, "fld_Amount_1", 12000.0);
    set(s12, "fld_AmtGovAssistant", 500.0);
    calculateTwice(*family);
    QCOMPARE_MONEY(p.t1()->fld_479 - without, 1000.0);
}

// The New Brunswick forms are saved with the return and read back whole.
void TestNBReturn::formsSurviveTheReturnFile()
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("nb.r24"));
    double tax = 0.0;
    {
        auto family = newFamily(false, PROV_NB);
        IndividualTaxData& p = *family->primary();
        addT4(p)->box_14 = 60000.0;
        CTaxData_Form* t1258 = p.GetFormData(ENUMTYPE_FORM(99), 0, true);
        set(t1258, "fld_6169", 1500.0);
        set(p.GetFormData(kNB428, 0, false), "fld_6155", 800.0);
        CTaxData_Form* s12 = p.GetFormData(ENUMTYPE_FORM(153), 0, true);
        set(s12, "fld_Amount_3", 2000.0);
        calculateTwice(*family);
        tax = p.t1()->fld_428;
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
    }
    int result = -1;
    std::unique_ptr<CFamilyTaxData> read(CFamilyTaxData::serializeFromFile(path, result));
    QCOMPARE(result, 0);
    QVERIFY(read);
    IndividualTaxData& p = *read->primary();
    calculateTwice(*read);
    const CTaxData_Form* nb428 = p.GetFormData(kNB428, 0, false);
    QCOMPARE_MONEY(amount(nb428, "fld_6155"), 800.0);
    QCOMPARE_MONEY(amount(nb428, "fld_polcredit"), 408.33);
    QCOMPARE_MONEY(amount(nb428, "fld_fromT1258"), 1500.0);
    QCOMPARE_MONEY(amount(p.GetFormData(ENUMTYPE_FORM(153), 0, false), "fld_FinalCredit"), 200.0);
    QCOMPARE_MONEY(p.t1()->fld_428, tax);
}

QTEST_MAIN(TestNBReturn)
#include "tst_nb_return.moc"
