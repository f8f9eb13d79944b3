#include "CalcFixture.h"
#include "Netfile.h"
#include "ScriptedPrompts.h"
#include "schedules/TaxData_Sch3.h"
#include "slips/TaxData_Slip_T4PS.h"
#include "slips/TaxData_Slip_T5.h"

using namespace CalcTest;
using namespace DocTest;

namespace {

TaxData_Sch3* schedule3(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_Sch3*>(person.GetFormData(FORM_SCH3, 0, true));
}

void sell(TaxData_Sch3& s, int period, int row, double proceeds, double costbase)
{
    Sch3Row& r = s.rows[period][TaxData_Sch3::kPublicShares][row];
    r.disposition = proceeds;
    r.costbase = costbase;
}

CString filed(TaxData_T1New& t1, int code)
{
    NetfileGenObjParamStru block;
    t1.WriteNetfile(1, block);
    return block.valueOf(code);
}

} // namespace

// Schedule 3 in a return: what the calculation hands it and takes from it,
// sharing between spouses and the return file.
class TestSchedule3 : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;

private slots:
    void init() { prompts = new ScriptedPrompts; }
    void cleanup()
    {
        delete prompts;
        prompts = nullptr;
    }

    // Shares sold before June 25 (20,000 less 12,000 = 8,000) and after June 24
    // (15,000 less 5,000 = 10,000): total gain 18,000, one half of it, 9,000, on
    // line 12700 and in total income.
    void gainsOfBothPeriodsReachLine12700()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Sch3* s = schedule3(me);
        QVERIFY(s);
        sell(*s, TaxData_Sch3::kPeriod1, 0, 20000, 12000);
        sell(*s, TaxData_Sch3::kPeriod2, 0, 15000, 5000);
        family->Calculate(FROM_FORM, s);
        QCOMPARE_MONEY(s->fld_Line27, 18000);
        QCOMPARE_MONEY(s->fld_19900, 9000);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_127, 9000);
        QCOMPARE_MONEY(t1.fld_150, 9000);
        QCOMPARE(QString(filed(t1, 12700)), QString("9000"));
    }

    // A net capital loss of 2,000 (line 19900 = -1,000) reaches line 12700 only for a
    // deceased person; line 12700 is filed as the T1 holds it.
    void netCapitalLossOnlyForADeceasedPerson_data()
    {
        QTest::addColumn<bool>("deceased");
        QTest::addColumn<double>("line12700");
        QTest::addColumn<QString>("filedText");
        QTest::newRow("living") << false << 0.0 << QString();
        QTest::newRow("deceased") << true << -1000.0 << QString("-1000");
    }
    void netCapitalLossOnlyForADeceasedPerson()
    {
        QFETCH(bool, deceased);
        QFETCH(double, line12700);
        QFETCH(QString, filedText);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        if (deceased)
            me.t1()->fld_DOD = QDate(2024, 8, 1);
        TaxData_Sch3* s = schedule3(me);
        sell(*s, TaxData_Sch3::kPeriod2, 0, 1000, 3000);
        family->Calculate(FROM_FORM, s);
        QCOMPARE_MONEY(s->fld_19900, -1000);
        QCOMPARE_MONEY(me.t1()->fld_127, line12700);
        QCOMPARE(QString(filed(*me.t1(), 12700)), filedText);
        QCOMPARE(s->m_bTaxpayerDeceased, deceased);
    }

    // Amounts typed on lines 14, 15 and 19 are replaced by their sources: no slip and
    // no Form T2017 here, so 0.
    void linesFromOtherFormsAreFilledAgain()
    {
        auto family = newFamily(false);
        TaxData_Sch3* s = schedule3(*family->primary());
        for (CFloatField* f : {&s->fld_17399, &s->fld_17600, &s->fld_19199, &s->fld_19200})
            *f = 500.0;
        family->Calculate(FROM_FORM, s);
        for (CFloatField* f : {&s->fld_17399, &s->fld_17600, &s->fld_19199, &s->fld_19200})
            QCOMPARE(f->value(), 0.0);
        QCOMPARE(s->fld_19900.value(), 0.0);
    }

    void withoutSchedule3NothingReachesLine12700()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_127 = 500.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(me.t1()->fld_127, 0);
        QVERIFY(!filed(*me.t1(), 12700).size());
    }

    // A T5 with box 18 of 10,000.00 typed into a return already open (no
    // Schedule 3 yet): the first calculation adds Schedule 3 and line 12700
    // takes half of the gain, 5,000.00, at once.
    void slipEnteredInAnOpenReturnBringsSchedule3()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(!me.HasForm(ENUMTYPE_FORM(4)));
        auto* t5 = dynamic_cast<TaxData_Slip_T5*>(addSlip(me, SLIP_T5));
        t5->box_percent = 100.0;
        t5->box_18 = 10000.0;
        QVERIFY(family->Calculate(FROM_SLIP, t5) > 0);  // forms were added
        QVERIFY(me.HasForm(ENUMTYPE_FORM(4)));
        QCOMPARE_MONEY(me.t1()->fld_127, 5000);
    }

    // Slips by period: T5 box 34 (period 1) 300 and box 18 (period 2) 400; T4PS box 34
    // of period 1, 200; T3 box 21 of 1,000 of which box 52 (period 1) 600 and so box 53
    // 400. Period 1: 300 + 200 + 600 = 1,100; period 2: 400 + 400 = 800; line 21 1,900,
    // line 12700 950.
    void slipsFeedLines14And15ByPeriod()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Sch3* s = schedule3(me);
        auto* t5 = dynamic_cast<TaxData_Slip_T5*>(addSlip(me, SLIP_T5));
        t5->box_percent = 100.0;
        t5->box_34 = 300;
        t5->box_18 = 400;
        auto* t4ps = dynamic_cast<TaxData_Slip_T4PS*>(addSlip(me, SLIP_T4PS));
        t4ps->box_34 = 200;
        t4ps->box_ws_bBox34Prd1 = 1;
        TaxData_Slip_T3* t3 = addT3(me, 0);
        t3->box_21 = 1000;
        t3->box_52 = 600;
        family->Calculate(FROM_FORM, s);
        QCOMPARE_MONEY(s->fld_17399, 500);
        QCOMPARE_MONEY(s->fld_17400, 400);
        QCOMPARE_MONEY(s->fld_17599, 600);
        QCOMPARE_MONEY(s->fld_17600, 400);
        QVERIFY(s->m_bT3GainPrd1);
        QVERIFY(s->m_bT3GainPrd2);
        QCOMPARE_MONEY(s->fld_Line27, 1900);
        QCOMPARE_MONEY(me.t1()->fld_127, 950);
    }

    // One disposition of shares held 60 / 40 (gain 10,000 - 4,000 = 6,000): each spouse
    // claims his share, 3,600 and 2,400, and half of it, 1,800 and 1,200, on line 12700.
    void sharedDispositionSplitsByShare()
    {
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& spouse = *family->spouse();
        TaxData_Sch3* mine = schedule3(me);
        sell(*mine, TaxData_Sch3::kPeriod2, 0, 10000, 4000);
        mine->fld_132_percent = 60.0;
        family->ShareTaxFormWithSpouse(mine);
        family->Calculate(FROM_FORM, mine);
        auto* theirs = dynamic_cast<TaxData_Sch3*>(family->findFormTwin(mine));
        QVERIFY(theirs);
        QCOMPARE(static_cast<CTaxData_Form*>(theirs), spouse.GetFormData(FORM_SCH3, 0, false));
        QCOMPARE_MONEY(theirs->rows[TaxData_Sch3::kPeriod2][TaxData_Sch3::kPublicShares][0].disposition, 10000);

        family->setCurIndv(CFamilyTaxData::kSpouse);
        theirs->fld_132_percent = 40.0;
        family->Calculate(FROM_FORM, theirs);
        QCOMPARE_MONEY(mine->fld_132_percent, 60);
        QCOMPARE_MONEY(mine->fld_13200, 3600);
        QCOMPARE_MONEY(theirs->fld_13200, 2400);
        QCOMPARE_MONEY(me.t1()->fld_127, 1800);
        QCOMPARE_MONEY(spouse.t1()->fld_127, 1200);
        QVERIFY(mine->IsShared());
    }

    void returnWithSchedule3RoundTripsByteForByte()
    {
        auto family = newFamily(true);
        TaxData_Sch3* s = schedule3(*family->primary());
        sell(*s, TaxData_Sch3::kPeriod1, 3, 2500.25, 1000);
        s->rows[TaxData_Sch3::kPeriod1][TaxData_Sch3::kPublicShares][3].name = QStringLiteral("Maple Corp. cl. A");
        s->fld_179 = 1;
        s->fld_17906_life[6] = 1;
        QVERIFY(s->AllocateMoreEquityEntries(2));
        s->fld_ws_moreentry_num = 2;
        s->moreEquityEntry(1)->fld_name = QString::fromUtf8("Soci\xc3\xa9t\xc3\xa9 G\xc3\xa9n\xc3\xa9rale");
        s->moreEquityEntry(1)->fld_disposition = 1234.56;
        family->Calculate(FROM_FORM, s);
        const QByteArray first = writeBytes(*family);
        QVERIFY(!first.isEmpty());
        int result = -1;
        auto back = readBytes(first, result);
        QCOMPARE(result, 0);
        QVERIFY(!(*back != *family));
        auto* read = dynamic_cast<TaxData_Sch3*>(back->primary()->GetFormData(FORM_SCH3, 0, false));
        QVERIFY(read);
        QCOMPARE(read->moreEquityEntryCount(), 2);
        QCOMPARE(read->moreEquityEntry(1)->fld_name.str(), s->moreEquityEntry(1)->fld_name.str());
        QCOMPARE(writeBytes(*back), first);
    }

    // A return whose extra share count cannot be honoured is refused whole.
    void forgedRowCountIsADamagedReturn()
    {
        auto family = newFamily(false);
        TaxData_Sch3* s = schedule3(*family->primary());
        QVERIFY(s->AllocateMoreEquityEntries(1));
        s->fld_ws_moreentry_num = 1;
        const QByteArray good = writeBytes(*family);
        // The stored count (int 1) is followed by the number asked for (the double 1.0).
        QByteArray forged = good;
        const QByteArray pattern = QByteArray::fromHex("00000001") + QByteArray::fromHex("3ff0000000000000");
        const int at = forged.indexOf(pattern);
        QVERIFY(at > 0);
        QCOMPARE(forged.indexOf(pattern, at + 1), -1);
        putInt(forged, at, 2'000'000);
        int result = 0;
        auto back = readBytes(forged, result);
        QCOMPARE(result, int(RESULT_DAMAGED));
    }
};

QTEST_MAIN(TestSchedule3)
#include "tst_schedule3.moc"
