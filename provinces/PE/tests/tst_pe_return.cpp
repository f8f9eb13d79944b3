// The Prince Edward Island plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"

using namespace CalcTest;

namespace {

// A full-year Prince Edward Island resident born in 1980, alone or with a
// spouse of the province (both filing in the one return).
std::unique_ptr<CFamilyTaxData> newPEFamily(bool couple)
{
    DocTest::usePluginFolder();
    auto family = std::make_unique<CFamilyTaxData>();
    NewReturnAnswers a;
    a.firstName = "Anne";
    a.lastName = "Shirley";
    a.sin = "046 454 286";
    a.birthDate = QDate(1980, 5, 17);
    a.province = PROV_PE;
    a.maritalStatus = couple ? MARITAL_MARRIED : MARITAL_SINGLE;
    a.coupleReturn = couple;
    if (couple) {
        a.spouseFirstName = "Gilbert";
        a.spouseLastName = "Blythe";
        a.spouseSin = "130 692 544";
        a.spouseBirthDate = QDate(1979, 2, 2);
        a.spouseProvince = PROV_PE;
    }
    family->NewData(a);
    return family;
}

CFloatField* amount(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CFloatField*>(form->findField(QString::fromLatin1(name))) : nullptr;
}

CIntField* flag(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CIntField*>(form->findField(QString::fromLatin1(name))) : nullptr;
}

void calculate(CFamilyTaxData& family)
{
    family.Calculate(FROM_NONE, nullptr);
    family.Calculate(FROM_NONE, nullptr);
}

} // namespace

class TestPEReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsPrinceEdwardIslandTax();
    void youngChildrenFromTheReturnsDependants();
    void firefighterCreditOnLine47900();
    void singlePersonClaimsTheLowIncomeReduction();
    void coupleExchangesTheUnusedReduction();
    void movingFromOntarioSwapsTheForms();
    void returnFileKeepsEveryPrinceEdwardIslandForm();
};

void TestPEReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newPEFamily(false);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(ENUMTYPE_FORM(78)));
    QVERIFY(!p.HasForm(ENUMTYPE_FORM(79)));
    QCOMPARE(FormCatalog::formProvince(80), int(PROV_PE));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_PE), 79);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_PE), 80);
    QVERIFY(FormCatalog::formUsesDependants(78));
    QCOMPARE(FormCatalog::formTitle(79), CString("PE(S2)"));
    QCOMPARE(FormCatalog::formListTitle(78), CString("PE428 - Prince Edward Island Tax"));
    // PE428 holds the return's dependants.
    CTaxData_Form* pe428 = p.GetFormData(ENUMTYPE_FORM(78), 0, false);
    QVERIFY(pe428 && pe428->GetDepInfo());
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_PE)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    QVERIFY(has(80));
    QVERIFY(!has(78));  // every return has it
}

// The federal part gives (Schedule 8, T2204): base CPP 3,361.75 x 4.95/5.95 =
// 2,796.75 (line 30800), first additional 565.00 (line 22215), EI 996.00
// (line 31200); taxable and net income 60,000 - 565.00 = 59,435.00.
// Prince Edward Island:
//   tax 3,151.30 + 26,779 x 13.63% = 3,649.9777 (3,649.98): 6,801.28
//   credits (13,500 + 2,796.75 + 996.00) = 17,292.75 x 9.65% = 1,668.750375 (1,668.75)
//   PE tax 5,132.53 on line 42800
void TestPEReturn::employmentReturnShowsPrinceEdwardIslandTax()
{
    auto family = newPEFamily(false);
    IndividualTaxData& p = *family->primary();
    addEmploymentT4(p);
    calculate(*family);
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.0);
    CTaxData_Form* pe428 = p.GetFormData(ENUMTYPE_FORM(78), 0, false);
    QCOMPARE_MONEY(*amount(pe428, "fld_tax_inc_tax"), 6801.28);
    QCOMPARE_MONEY(*amount(pe428, "fld_6150"), 1668.75);
    QCOMPARE_MONEY(*amount(pe428, "fld_PE_tax"), 5132.53);
    QCOMPARE_MONEY(t1->fld_428, 5132.53);
    QCOMPARE_MONEY(t1->fld_479, 0.0);
}

// A son born in 2021 is under 6 all year: 12 months, 1,200 on line 58230.
void TestPEReturn::youngChildrenFromTheReturnsDependants()
{
    auto family = newPEFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 40000.0;
    family->dependants.dependant(1)->setFirstName("Matthew");
    family->dependants.dependant(1)->birthDate = QDate(2021, 6, 1);
    family->dependants.dependant(1)->relationship = 0;
    calculate(*family);
    CTaxData_Form* pe428 = p.GetFormData(ENUMTYPE_FORM(78), 0, false);
    QCOMPARE_MONEY(*amount(pe428, "fld_YoungChild_Month"), 12.0);
    QCOMPARE_MONEY(*amount(pe428, "fld_YoungChild_Amount"), 1200.0);
}

// A single person with 25,000 of employment and CPP 1,279.25 on the T4
// ((25,000 - 3,500) x 5.95%): first additional CPP (25,000 - 3,500) x 1% =
// 215.00 on line 22215, so net income 24,785.00. Low-income tax reduction,
// claimed without ticking it: 350 (line 75) - (24,785 - 21,500) x 5% = 164.25
// (line 86) = 185.75 (line 87).
void TestPEReturn::singlePersonClaimsTheLowIncomeReduction()
{
    auto family = newPEFamily(false);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 25000.0;
    t4->box_16 = 1279.25;
    calculate(*family);
    QCOMPARE_MONEY(p.t1()->fld_22215, 215.0);
    QCOMPARE_MONEY(p.t1()->fld_236, 24785.0);
    CTaxData_Form* pe428 = p.GetFormData(ENUMTYPE_FORM(78), 0, false);
    QVERIFY(flag(pe428, "fld_bClaimLowIncCredit")->value() != 0);
    QCOMPARE_MONEY(*amount(pe428, "fld_adjusted_family_income"), 24785.0);
    QCOMPARE_MONEY(*amount(pe428, "fld_63"), 164.25);
    QCOMPARE_MONEY(*amount(pe428, "fld_lowincome_tax_reduction"), 185.75);
}

void TestPEReturn::firefighterCreditOnLine47900()
{
    auto family = newPEFamily(false);
    IndividualTaxData& p = *family->primary();
    addT4(p)->box_14 = 40000.0;
    CTaxData_Form* pe428 = p.GetFormData(ENUMTYPE_FORM(78), 0, false);
    *flag(pe428, "fld_bFireFighterCredit") = 1;
    calculate(*family);
    QCOMPARE_MONEY(*amount(pe428, "fld_6351"), 1000.0);
    QCOMPARE_MONEY(p.t1()->fld_479, 1000.0);
}

// Two Prince Edward Island spouses in one return, each with a manager of the
// one library. The spouse with 3,000 of employment claims the low-income tax
// reduction: tax 3,000 x 9.65% = 289.50 less at least 1,302.75 leaves none,
// so the reduction 350 + 350 (spouse) = 700 (adjusted family income below
// 21,500) is all unused, and the other spouse takes it on line 63360.
void TestPEReturn::coupleExchangesTheUnusedReduction()
{
    auto family = newPEFamily(true);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addT4(a)->box_14 = 15000.0;
    addT4(b)->box_14 = 3000.0;
    a.GetS2FormData();
    CTaxData_Form* aTax = a.GetFormData(ENUMTYPE_FORM(78), 0, false);
    CTaxData_Form* bTax = b.GetFormData(ENUMTYPE_FORM(78), 0, false);
    *flag(bTax, "fld_bClaimLowIncCredit") = 1;
    calculate(*family);
    QCOMPARE_MONEY(*amount(bTax, "fld_lowincome_tax_reduction"), 700.0);
    QCOMPARE_MONEY(*amount(bTax, "fld_unused_lowinccredit"), 700.0);
    QCOMPARE_MONEY(*amount(aTax, "fld_6342"), 700.0);
    QCOMPARE_MONEY(*amount(aTax, "fld_tax_b4_lowinccredit"),
                   std::max(0.0, amount(aTax, "fld_after_AMT")->value() - 700.0));
    // The spouse's basic amount reaches PE(S2).
    CTaxData_Form* s2 = a.GetFormData(ENUMTYPE_FORM(79), 0, false);
    QVERIFY(s2);
    QCOMPARE_MONEY(*amount(s2, "fld_SpF58040"), 13500.0);
    QVERIFY(!flag(s2, "fld_bSpouseNotResidentInPEI")->value());
}

// A person moved from Ontario to Prince Edward Island: the Ontario forms go,
// PE428 comes, and line 42800 is Prince Edward Island tax.
void TestPEReturn::movingFromOntarioSwapsTheForms()
{
    auto family = newFamily(false);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    p.GetS2FormData();
    calculate(*family);
    QVERIFY(p.HasForm(ENUMTYPE_FORM(24)));
    family->ChangeProvince(PROV_ON, PROV_PE, 0);
    QCOMPARE(p.province, int(PROV_PE));
    for (int ontario : {24, 25, 26})
        QVERIFY(!p.HasForm(ENUMTYPE_FORM(ontario)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(78)));
    calculate(*family);
    QVERIFY(p.HasForm(ENUMTYPE_FORM(79)));  // the federal Schedule 2 brings its twin
    QCOMPARE_MONEY(p.t1()->fld_428, 5132.53);
}

// Every Prince Edward Island form in a return file: read back, each holds what
// was saved, and saving again gives the same bytes.
void TestPEReturn::returnFileKeepsEveryPrinceEdwardIslandForm()
{
    auto family = newPEFamily(false);
    IndividualTaxData& p = *family->primary();
    for (int type : {78, 79, 80})
        QVERIFY2(p.GetFormData(ENUMTYPE_FORM(type), 0, true), qPrintable(QString::number(type)));
    *amount(p.GetFormData(ENUMTYPE_FORM(78), 0, false), "fld_6338") = 250.0;
    *amount(p.GetFormData(ENUMTYPE_FORM(78), 0, false), "fld_child_months_2") = 7.0;
    *amount(p.GetFormData(ENUMTYPE_FORM(80), 0, false), "fld_1") = 800.0;
    *amount(p.GetFormData(ENUMTYPE_FORM(79), 0, false), "fld_SpF58040") = 1234.0;
    calculate(*family);
    const QByteArray saved = DocTest::writeBytes(*family);
    QVERIFY(!saved.isEmpty());
    int result = -1;
    auto back = DocTest::readBytes(saved, result);
    QCOMPARE(result, 0);
    IndividualTaxData& q = *back->primary();
    for (int type : {78, 79, 80})
        QVERIFY2(q.HasForm(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(78), 0, false), "fld_6338"), 250.0);
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(78), 0, false), "fld_child_months_2"), 7.0);
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(80), 0, false), "fld_1"), 800.0);
    QCOMPARE_MONEY(*amount(q.GetFormData(ENUMTYPE_FORM(79), 0, false), "fld_SpF58040"), 1234.0);
    QCOMPARE(DocTest::writeBytes(*back), saved);
}

QTEST_MAIN(TestPEReturn)
#include "tst_pe_return.moc"
