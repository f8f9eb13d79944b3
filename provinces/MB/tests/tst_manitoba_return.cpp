// The Manitoba plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"

using namespace CalcTest;

namespace {

CFloatField* amount(CTaxData_Form* form, const char* name)
{
    return form ? dynamic_cast<CFloatField*>(form->findField(QString::fromLatin1(name))) : nullptr;
}

double valueOf(CTaxData_Form* form, const char* name)
{
    const CFloatField* f = amount(form, name);
    return f ? f->value() : -1.0e9;
}

} // namespace

class TestManitobaReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsManitobaTax();
    void rentersCreditReachesLine47900();
    void coupleScheduleTwoTransfersTheSpousesAmounts();
};

void TestManitobaReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newFamily(false, PROV_MB);
    IndividualTaxData& p = *family->primary();
    for (int type : {60, 61, 126})
        QVERIFY2(p.HasForm(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
    QCOMPARE(FormCatalog::formProvince(211), int(PROV_MB));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_MB), 90);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_MB), 91);
    QVERIFY(FormCatalog::formUsesDependants(60));
    QCOMPARE(FormCatalog::formTitle(126), CString("MB428-A"));
    QCOMPARE(FormCatalog::formListTitle(60), CString("MB428 - Manitoba Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_MB)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    for (unsigned type : {87u, 90u, 91u, 98u, 130u, 132u, 152u, 211u})
        QVERIFY2(has(type), qPrintable(QString::number(type)));
    QVERIFY(!has(120));  // the tuition fee rebate ended after 2017
    QVERIFY(!has(114));  // the odour-control credit ended
    QVERIFY(!has(60));   // every return has it
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
//   Schedule 8: base CPP 3,361.75 x 4.95 / 5.95 = 2,796.75 on line 30800,
//   565.00 on line 22215; taxable income 59,435.00
//   MB428: 5,076 + 12,435 x 12.75% = 6,661.46 (1,585.4625 held as 1,585.46);
//   credits (15,780 + 2,796.75 + 996.00) = 19,572.75 x 10.8% = 2,113.86;
//   Manitoba tax 4,547.60 on line 42800
//   MB479: 195 - 1% x 59,435 -> no credit on line 47900
void TestManitobaReturn::employmentReturnShowsManitobaTax()
{
    auto family = newFamily(false, PROV_MB);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.0);
    CTaxData_Form* mb428 = p.GetFormData(ENUMTYPE_FORM(60), 0, false);
    QCOMPARE_MONEY(valueOf(mb428, "fld_tax_inc_tax"), 6661.46);
    QCOMPARE_MONEY(valueOf(mb428, "fld_6150"), 2113.86);
    QCOMPARE_MONEY(t1->fld_428, 4547.60);
    QCOMPARE_MONEY(t1->fld_479, 0.0);
    // MB479 line 6, the family income (59,435, no spouse), kept on the T1 for
    // the paper return's barcode.
    QCOMPARE_MONEY(t1->m_manitobaAdjustedFamilyIncome, 59435.0);
}

// T4 of 20,000, CPP 981.75 (base 816.75, first additional 165.00), EI 332.00,
// rent 6,000 for the whole year; net = taxable income 19,835.00.
//   MB428-A: 2,065 - 9% x 19,835 = 2,065 - 1,785.15 = 279.85
//   credits (15,780 + 816.75 + 332.00 + 279.85) = 17,208.60 x 10.8% = 1,858.53
//   tax 19,835 x 10.8% = 2,142.18 - 1,858.53 = 283.65 on line 42800
//   MB479: personal credit 195 - 198.35 -> 0; renters 43.75 x 12 = 525.00
//   (less than the rent), on line 47900
void TestManitobaReturn::rentersCreditReachesLine47900()
{
    auto family = newFamily(false, PROV_MB);
    IndividualTaxData& p = *family->primary();
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 20000.0;
    t4->box_16 = 981.75;
    t4->box_18 = 332.0;
    CTaxData_Form* mb479 = p.GetFormData(ENUMTYPE_FORM(61), 0, false);
    QVERIFY(mb479);
    *amount(mb479, "fld_RentPaid_1") = 6000.0;
    *amount(mb479, "fld_RentMonth_1") = 12.0;
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    TaxData_T1New* t1 = p.t1();
    QCOMPARE_MONEY(t1->fld_236, 19835.0);
    CTaxData_Form* mb428 = p.GetFormData(ENUMTYPE_FORM(60), 0, false);
    QCOMPARE_MONEY(valueOf(mb428, "fld_6147"), 279.85);
    QCOMPARE_MONEY(t1->fld_428, 283.65);
    QCOMPARE_MONEY(valueOf(mb479, "fld_RenterTC"), 525.0);
    QCOMPARE_MONEY(t1->fld_479, 525.0);
}

// A Manitoba couple: this person has the T4 of 60,000 (tax 4,547.60 alone); the
// spouse is 70 with a T4 of 12,000 and no CPP or EI.
//   Spouse's MB428: age amount 3,728 (net income below 27,749), basic 15,780.
//   This person's Manitoba Schedule 2: line 1 = 3,728; lines 2 to 4 = 0;
//   line 5 = 3,728; line 6 = 12,000; line 10 = 15,780 + 0 + 0; line 11 =
//   12,000 - 15,780 -> 0; line 12 = 3,728 to MB428 line 58640.
//   MB428: credits (19,572.75 + 3,728) = 23,300.75 x 10.8% = 2,516.48;
//   tax 6,661.46 - 2,516.48 = 4,144.98. MB428-A: 2,065 + 2,065 (spouse's age
//   amount transferred) - 5,349.15 -> 0.
void TestManitobaReturn::coupleScheduleTwoTransfersTheSpousesAmounts()
{
    auto family = newFamily(true, PROV_MB);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    b.t1()->fld_DOB = QDate(1954, 2, 2);
    a.t1()->fld_DOBSpouse = QDate(1954, 2, 2);
    TaxData_Slip_T4* t4 = addT4(a);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    addT4(b)->box_14 = 12000.0;
    a.GetS2FormData();
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    CTaxData_Form* s2 = a.GetFormData(ENUMTYPE_FORM(90), 0, false);
    QVERIFY(s2);
    CTaxData_Form* spouse428 = b.GetFormData(ENUMTYPE_FORM(60), 0, false);
    QCOMPARE_MONEY(valueOf(spouse428, "fld_age_amount"), 3728.0);
    QCOMPARE_MONEY(valueOf(s2, "fld_1"), 3728.0);
    QCOMPARE_MONEY(valueOf(s2, "fld_5"), 3728.0);
    QCOMPARE_MONEY(valueOf(s2, "fld_6"), 12000.0);
    QCOMPARE_MONEY(valueOf(s2, "fld_SpF58040"), 15780.0);
    QCOMPARE_MONEY(valueOf(s2, "fld_59120"), 0.0);
    QCOMPARE_MONEY(valueOf(s2, "fld_result"), 3728.0);
    CTaxData_Form* mb428 = a.GetFormData(ENUMTYPE_FORM(60), 0, false);
    QCOMPARE_MONEY(valueOf(mb428, "fld_spouse_transfer"), 3728.0);
    QCOMPARE_MONEY(valueOf(mb428, "fld_6150"), 2516.48);
    QCOMPARE_MONEY(a.t1()->fld_428, 4144.98);
}

QTEST_GUILESS_MAIN(TestManitobaReturn)
#include "tst_manitoba_return.moc"
