// The British Columbia plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "slips/TaxData_Slip_T5.h"

using namespace CalcTest;

namespace {

// A full-year British Columbia resident born in 1980, alone or with a spouse
// of British Columbia (both filing in the one return).
std::unique_ptr<CFamilyTaxData> newBCFamily(bool couple)
{
    DocTest::usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a;
    a.firstName = "Lena";
    a.lastName = "Fraser";
    a.sin = "046 454 286";
    a.birthDate = QDate(1980, 5, 17);
    a.province = PROV_BC;
    a.maritalStatus = couple ? MARITAL_MARRIED : MARITAL_SINGLE;
    a.coupleReturn = couple;
    if (couple) {
        a.spouseFirstName = "Theo";
        a.spouseLastName = "Fraser";
        a.spouseSin = "130 692 544";
        a.spouseBirthDate = QDate(1979, 2, 2);
        a.spouseProvince = PROV_BC;
    }
    family->NewData(a);
    return family;
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
void addEmployment(IndividualTaxData& person)
{
    TaxData_Slip_T4* t4 = addT4(person);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
}

CFloatField* amount(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CFloatField*>(form->findField(QString::fromLatin1(name))) : nullptr;
}

} // namespace

class TestBCReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsBritishColumbiaTax();
    void movingFromOntarioToBritishColumbiaSwapsTheForms();
    void coupleReturnExchangesBetweenBritishColumbiaManagers();
    void splitIncomeTax_data();
    void splitIncomeTax();
    void foreignTaxCreditOfT2036();
    void returnFileKeepsEveryBritishColumbiaForm();
};

void TestBCReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newBCFamily(false);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(ENUMTYPE_FORM(41)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(42)));
    QCOMPARE(FormCatalog::formProvince(143), int(PROV_BC));
    QCOMPARE(FormCatalog::formProvince(208), int(PROV_BC));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_BC), 43);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_BC), 44);
    QVERIFY(FormCatalog::formUsesDependants(41));
    QCOMPARE(FormCatalog::formTitle(122), CString("T1014-1"));
    QCOMPARE(FormCatalog::formListTitle(41), CString("BC428 - British Columbia Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_BC)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    QVERIFY(has(143));
    QVERIFY(has(50));
    QVERIFY(!has(56));  // FIN 542 is filed with the province
    QVERIFY(!has(41));  // every return has it
}

// The federal part gives (Schedule 8, T2204): base CPP 3,361.75 x 4.95/5.95 =
// 2,796.75 (line 30800), first additional 565.00 (line 22215), EI 996.00
// (line 31200); taxable and net income 60,000 - 565.00 = 59,435.00.
// British Columbia:
//   tax 2,425.61 + (59,435 - 47,937) x 7.7% = 885.346 (885.35); 3,310.96
//   credits (12,580 + 2,796.75 + 996.00) = 16,372.75 x 5.06% = 828.46115 (828.46)
//   no reduction at 59,435: BC tax 2,482.50 on line 42800; nothing on line 47900
void TestBCReturn::employmentReturnShowsBritishColumbiaTax()
{
    auto family = newBCFamily(false);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    TaxData_T1New* t1 = p.t1();
    QVERIFY(t1);
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.0);
    CTaxData_Form* bc428 = p.GetFormData(ENUMTYPE_FORM(41), 0, false);
    QVERIFY(amount(bc428, "fld_total_tax"));
    QCOMPARE_MONEY(*amount(bc428, "fld_total_tax"), 3310.96);
    QCOMPARE_MONEY(*amount(bc428, "fld_6150"), 828.46);
    QCOMPARE_MONEY(t1->fld_428, 2482.50);
    QCOMPARE_MONEY(t1->fld_479, 0.0);
    // The balance counts the provincial tax: refund less balance owing is the
    // tax deducted less the total payable, which includes line 42800.
    QVERIFY(t1->fld_435 >= t1->fld_420 + 2482.50 - 0.005);
}

// A person moved from Ontario to British Columbia: the Ontario forms go, the
// British Columbia ones come, and line 42800 is British Columbia tax.
void TestBCReturn::movingFromOntarioToBritishColumbiaSwapsTheForms()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    p.GetS2FormData();
    family->Calculate(FROM_NONE, nullptr);
    QVERIFY(p.HasForm(ENUMTYPE_FORM(24)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(26)));
    const double ontarioTax = p.t1()->fld_428;
    const int federal = p.GetCountOfForm(FORM_T1) + p.GetCountOfForm(FORM_SCH2);

    family->ChangeProvince(PROV_ON, PROV_BC, 0);
    QCOMPARE(p.province, int(PROV_BC));
    for (int ontario : {24, 25, 26})
        QVERIFY(!p.HasForm(ENUMTYPE_FORM(ontario)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(41)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(42)));
    QCOMPARE(p.GetCountOfForm(FORM_T1) + p.GetCountOfForm(FORM_SCH2), federal);
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    // The federal Schedule 2 brings its British Columbia twin along.
    QVERIFY(p.HasForm(ENUMTYPE_FORM(43)));
    QCOMPARE_MONEY(p.t1()->fld_428, 2482.50);
    QVERIFY(qAbs(ontarioTax - 2482.50) > 1.0);
}

// Two British Columbia spouses in one return: each has its own manager of the
// one library, and the spouse's amounts reach BC(S2).
//   The spouse with 8,000 of employment: tax 8,000 x 5.06% = 404.80 less at
//   least 12,580 x 5.06% = 636.55: no BC tax.
void TestBCReturn::coupleReturnExchangesBetweenBritishColumbiaManagers()
{
    auto family = newBCFamily(true);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addT4(a)->box_14 = 60000.0;
    addT4(b)->box_14 = 8000.0;
    a.GetS2FormData();
    QVERIFY(a.HasForm(ENUMTYPE_FORM(43)));
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    QCOMPARE_MONEY(b.t1()->fld_428, 0.0);
    CTaxData_Form* s2 = a.GetFormData(ENUMTYPE_FORM(43), 0, false);
    QVERIFY(amount(s2, "fld_SpF58040"));
    QCOMPARE_MONEY(*amount(s2, "fld_SpF58040"), 12580.0);
}

// British Columbia tax with split income (T1206): the split-income tax at
// 20.5% goes on BC428 line 62, and T1206 line 52, the greater of BC428 line 91
// and the split-income tax after credits, is British Columbia tax.
//   Employment 60,000 of which 40,000 split income: taxable income 20,000.
//     T1206 line 33 = line 50: 40,000 x 20.5% = 8,200.00
//     BC428: 20,000 x 5.06% = 1,012.00 + 8,200.00 = 9,212.00 (line 63) less
//     12,580 x 5.06% = 636.55: 8,575.45; no reduction (adjusted net income
//     60,000); line 52 = 8,575.45
//   Employment 15,000 of which 5,000 split income: taxable income 10,000.
//     T1206 line 33 = line 50: 1,025.00
//     BC428: 506.00 + 1,025.00 - 636.55 = 894.45; reduction 547 (adjusted net
//     income 15,000, below 24,338): 347.45; the split-income tax stands:
//     line 52 = 1,025.00
void TestBCReturn::splitIncomeTax_data()
{
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("splitIncome");
    QTest::addColumn<double>("line33");
    QTest::addColumn<double>("line91");
    QTest::addColumn<double>("bcTax");
    QTest::newRow("40,000 of 60,000") << 60000.0 << 40000.0 << 8200.0 << 8575.45 << 8575.45;
    QTest::newRow("split-income tax stands") << 15000.0 << 5000.0 << 1025.0 << 347.45 << 1025.0;
}

void TestBCReturn::splitIncomeTax()
{
    QFETCH(double, employment);
    QFETCH(double, splitIncome);
    QFETCH(double, line33);
    QFETCH(double, line91);
    QFETCH(double, bcTax);
    auto family = newBCFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = employment;
    CTaxData_Form* t1206 = p.GetFormData(FORM_T1206, 0, true);
    QVERIFY(t1206);
    *amount(t1206, "fld_other_split_income") = splitIncome;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    CTaxData_Form* bc428 = p.GetFormData(ENUMTYPE_FORM(41), 0, false);
    QCOMPARE_MONEY(*amount(t1206, "fld_prov_splittax_b4_credit"), line33);
    QCOMPARE_MONEY(*amount(bc428, "fld_6151"), line33);
    QCOMPARE_MONEY(*amount(t1206, "fld_linefrom_provtax"), line91);
    QCOMPARE_MONEY(*amount(bc428, "fld_bc_tax"), bcTax);
    QCOMPARE_MONEY(p.t1()->fld_428, bcTax);
}

// A T5 with foreign interest 2,000 taxed 300; interest of 52,000 in all on
// line 12100, nothing else. Federal (as for Ontario): line 40500 209.39, T2036
// line 3 = 300 - 209.39 = 90.61.
//   British Columbia: 2,425.61 + 4,063 x 7.7% = 312.851 (312.85); 2,738.46 less
//   12,580 x 5.06% = 636.55: 2,101.91 (line 68, T2036 line 4c); no reduction
//   T2036 line 4 = 2,000 / 52,000 x 2,101.91 = 80.8427 (80.84); line 5 80.84
//   BC tax 2,101.91 - 80.84 = 2,021.07
void TestBCReturn::foreignTaxCreditOfT2036()
{
    auto family = newBCFamily(false);
    IndividualTaxData& p = *family->primary();
    auto* t5 = dynamic_cast<TaxData_Slip_T5*>(addSlip(p, SLIP_T5));
    t5->box_15 = 2000.0;
    t5->box_16 = 300.0;
    addOtherInterest(p, 50000.0);
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    auto* f = dynamic_cast<TaxData_T2209_2036*>(p.GetFormData(FORM_T2209, 0, false));
    QVERIFY(f);
    QCOMPARE_MONEY(f->fld_t2036_3, 90.61);
    QCOMPARE_MONEY(f->fld_t2036_4c, 2101.91);
    QCOMPARE_MONEY(f->fld_t2036_5, 80.84);
    CTaxData_Form* bc428 = p.GetFormData(ENUMTYPE_FORM(41), 0, false);
    QCOMPARE_MONEY(*amount(bc428, "fld_foreign_taxcredit"), 80.84);
    QCOMPARE_MONEY(p.t1()->fld_428, 2021.07);
}

// Every British Columbia form in a return file: read back, each holds what was
// saved, FIN 542's twelve amounts among them, and saving again gives the same bytes.
void TestBCReturn::returnFileKeepsEveryBritishColumbiaForm()
{
    auto family = newBCFamily(false);
    IndividualTaxData& p = *family->primary();
    const int types[] = {41, 42, 43, 44, 50, 56, 121, 122, 143, 146, 208};
    for (int type : types)
        QVERIFY2(p.GetFormData(ENUMTYPE_FORM(type), 0, true), qPrintable(QString::number(type)));
    *amount(p.GetFormData(ENUMTYPE_FORM(56), 0, false), "fld_part2_h") = 1234.56;
    *amount(p.GetFormData(ENUMTYPE_FORM(41), 0, false), "fld_6040") = 250.0;
    *amount(p.GetFormData(ENUMTYPE_FORM(44), 0, false), "fld_1") = 800.0;
    *amount(p.GetFormData(ENUMTYPE_FORM(122), 0, false), "fld_part4_salary_col2") = 30000.0;
    family->Calculate(FROM_NONE, nullptr);
    const QByteArray saved = DocTest::writeBytes(*family);
    QVERIFY(!saved.isEmpty());
    int result = -1;
    auto back = DocTest::readBytes(saved, result);
    QCOMPARE(result, 0);
    IndividualTaxData& q = *back->primary();
    for (int type : types)
        QVERIFY2(q.HasForm(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(56), 0, false), "fld_part2_h"), 1234.56);
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(41), 0, false), "fld_6040"), 250.0);
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(44), 0, false), "fld_1"), 800.0);
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(122), 0, false), "fld_part4_salary_col2"), 30000.0);
    QCOMPARE(DocTest::writeBytes(*back), saved);
}

QTEST_MAIN(TestBCReturn)
#include "tst_bc_return.moc"
