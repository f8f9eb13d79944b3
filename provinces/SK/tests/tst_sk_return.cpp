// The Saskatchewan plug-in loaded by the document, as in the program.
#include "CalcFixture.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "validation/ValidationRecord.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
void addEmployment(IndividualTaxData& person)
{
    TaxData_Slip_T4* t4 = addT4(person);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
}

CField* field(CTaxData_Form* form, const char* name)
{
    return form ? form->findField(QString::fromLatin1(name)) : nullptr;
}

CFloatField* amount(CTaxData_Form* form, const char* name) { return dynamic_cast<CFloatField*>(field(form, name)); }

void addChild(CFamilyTaxData& family, const char* name, const QDate& birth)
{
    // The first empty record of the list, as the dependants page fills them.
    DependantInfoStruct& deps = family.dependants;
    int n = 1;
    while (deps.dependant(n) && deps.dependant(n)->isInUse())
        ++n;
    if (n > deps.count())
        deps.AllocData(n);
    _OneDependantInfoStru* d = deps.dependant(n);
    d->setFirstName(QString::fromLatin1(name));
    d->setLastName(QStringLiteral("Quill"));
    d->birthDate = birth;
    d->setRelationship(0);
}

} // namespace

class TestSKReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsSaskatchewanTax();
    void twoChildrenGetTheActiveFamiliesBenefit();
    void coupleReturnExchangesBetweenSaskatchewanManagers();
    void tradeOccupationFormDoesNotStopFiling();
};

void TestSKReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newFamily(false, PROV_SK);
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(ENUMTYPE_FORM(81)));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(127)));
    QCOMPARE(FormCatalog::formProvince(127), int(PROV_SK));
    QCOMPARE(FormCatalog::formProvince(206), int(PROV_SK));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_SK), 82);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_SK), 83);
    QVERIFY(FormCatalog::formUsesDependants(81));
    QVERIFY(FormCatalog::formUsesDependants(127));
    QCOMPARE(FormCatalog::formTitle(127), CString("SK479"));
    QCOMPARE(FormCatalog::formListTitle(81), CString("SK428 - Saskatchewan Tax"));
    std::list<unsigned> offered;
    family->GetAvailableTaxForms({unsigned(PROV_SK)}, offered);
    auto has = [&offered](unsigned t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
    for (unsigned type : {88u, 144u, 206u})
        QVERIFY2(has(type), qPrintable(QString::number(type)));
    QVERIFY(!has(189));  // the home renovation credit is not for 2024
    QVERIFY(!has(115));
    QVERIFY(!has(81));   // every return has them
    QVERIFY(!has(127));
}

// The federal part gives (Schedule 8, T2204): base CPP 3,361.75 x 4.95/5.95 =
// 2,796.75 (line 30800), first additional 565.00 (line 22215), EI 996.00
// (line 31200); taxable and net income 60,000 - 565.00 = 59,435.00.
// Saskatchewan (J1): 5,465.99 + 7,378 x 12.5% (922.25) = 6,388.24; credits
// (18,491 + 2,796.75 + 996.00) = 22,283.75 x 10.5% = 2,339.79 (2,339.79375);
// Saskatchewan tax 4,048.45 on line 42800.
void TestSKReturn::employmentReturnShowsSaskatchewanTax()
{
    auto family = newFamily(false, PROV_SK);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    TaxData_T1New* t1 = p.t1();
    QVERIFY(t1);
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.0);
    CTaxData_Form* sk428 = p.GetFormData(ENUMTYPE_FORM(81), 0, false);
    QVERIFY(amount(sk428, "fld_SK_tax"));
    QCOMPARE_MONEY(*amount(sk428, "fld_tax_inc_tax"), 6388.24);
    QCOMPARE_MONEY(*amount(sk428, "fld_6150"), 2339.79);
    QCOMPARE_MONEY(*amount(sk428, "fld_SK_tax"), 4048.45);
    QCOMPARE_MONEY(t1->fld_428, 4048.45);
    QCOMPARE_MONEY(t1->fld_479, 0.0);
    QVERIFY(t1->fld_435 >= t1->fld_420 + 4048.45 - 0.005);
}

// As a preparer would: two children in the family's dependants, their
// activity fees on the active families benefit (picker and amount, as its
// page binds them): 150 + 120 = 270 on line 47900, kept through saving and
// reopening the return. The children also count on SK428 line 58210.
void TestSKReturn::twoChildrenGetTheActiveFamiliesBenefit()
{
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("children.r24"));
    {
        auto family = newFamily(false, PROV_SK);
        IndividualTaxData& p = *family->primary();
        addChild(*family, "Rae", QDate(2014, 6, 1));
        addChild(*family, "Sol", QDate(2017, 9, 12));
        addT4(p)->box_14 = 45000.0;
        CTaxData_Form* afb = p.GetFormData(ENUMTYPE_FORM(127), 0, false);
        QVERIFY(afb);
        *dynamic_cast<CIntField*>(field(afb, "fld_idx_child_1")) = 1;
        *amount(afb, "fld_activeexp_child_1") = 200.0;
        *dynamic_cast<CIntField*>(field(afb, "fld_idx_child_2")) = 2;
        *amount(afb, "fld_activeexp_child_2") = 120.0;
        family->Calculate(FROM_NONE, nullptr);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(*amount(afb, "fld_5980"), 270.0);
        QCOMPARE(dynamic_cast<CStringField*>(field(afb, "fld_name_child_2"))->str(), CString("Sol Quill"));
        QCOMPARE_MONEY(p.t1()->fld_479, 270.0);
        CTaxData_Form* sk428 = p.GetFormData(ENUMTYPE_FORM(81), 0, false);
        QCOMPARE(amount(sk428, "fld_6370")->value(), 2.0);
        QCOMPARE_MONEY(*amount(sk428, "fld_5821"), 14030.0);
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
    }
    int result = -1;
    std::unique_ptr<CFamilyTaxData> reopened(CFamilyTaxData::serializeFromFile(CString(path), result));
    QVERIFY(reopened);
    QCOMPARE(result, 0);
    reopened->Calculate(FROM_NONE, nullptr);
    IndividualTaxData& p = *reopened->primary();
    QCOMPARE_MONEY(p.t1()->fld_479, 270.0);
    CTaxData_Form* afb = p.GetFormData(ENUMTYPE_FORM(127), 0, false);
    QCOMPARE_MONEY(*amount(afb, "fld_claim_child_2"), 120.0);
}

// Two Saskatchewan spouses in one return: each has its own manager of the one
// library, and the spouse's amounts reach Saskatchewan Schedule 2.
//   The spouse with 8,000 of employment: 8,000 x 10.5% = 840 less at least
//   18,491 x 10.5% = 1,941.56: no Saskatchewan tax; Schedule 2 line 7 = 8,000.
void TestSKReturn::coupleReturnExchangesBetweenSaskatchewanManagers()
{
    auto family = newFamily(true, PROV_SK);
    IndividualTaxData& a = *family->primary();
    IndividualTaxData& b = *family->spouse();
    addT4(a)->box_14 = 60000.0;
    addT4(b)->box_14 = 8000.0;
    a.GetS2FormData();
    QVERIFY(a.HasForm(ENUMTYPE_FORM(82)));
    family->Calculate(FROM_NONE, nullptr);
    family->Calculate(FROM_NONE, nullptr);
    QCOMPARE_MONEY(b.t1()->fld_428, 0.0);
    CTaxData_Form* s2 = a.GetFormData(ENUMTYPE_FORM(82), 0, false);
    QVERIFY(amount(s2, "fld_SpF58040"));
    QCOMPARE_MONEY(*amount(s2, "fld_SpF58040"), 18491.0);
    QCOMPARE_MONEY(*amount(s2, "fld_SpTaxInc"), b.t1()->fld_260);
}

// A stored T1284 without its answers: the review lists nothing for it (its
// questions come as warnings before filing, which the preparer may pass).
void TestSKReturn::tradeOccupationFormDoesNotStopFiling()
{
    auto family = newFamily(false, PROV_SK);
    IndividualTaxData& p = *family->primary();
    addEmployment(p);
    QVERIFY(p.GetFormData(ENUMTYPE_FORM(115), 0, true));
    family->Calculate(FROM_NONE, nullptr);
    ValidateRecordList records;
    CString name;
    family->ValidateTaxReturn(0, records, name, false, false);
    for (const _STRUCT_FORM_VALIDATE_INFO* r : records)
        for (const CString& m : r->messages)
            QVERIFY2(!m.contains(QStringLiteral("part 2")) && !m.contains(QStringLiteral("part 3")),
                     qPrintable(QString(m)));
    freeValidateRecords(records);
}

QTEST_MAIN(TestSKReturn)
#include "tst_sk_return.moc"
