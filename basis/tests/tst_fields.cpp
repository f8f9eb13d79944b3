#include "FieldKind.h"
#include "FieldTables.h"
#include "Fields.h"
#include "Money.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "TaxStairs.h"
#include "WSBaseData.h"
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <vector>

namespace {
class SmallWorksheet : public CWSBaseData
{
public:
    SmallWorksheet()
    {
        addField(slip, "fld_ws_144_slip");
        addField(other, "fld_ws_144_other");
    }
    CFloatField slip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField other{0.0, 0};
};

class SampleForm : public CTaxData_Form
{
public:
    SampleForm() : CTaxData_Form(FORM_T1)
    {
        addField(amount, "fld_10100");
        addField(later, "fld_later");
        addField(retired, "fld_retired_notused");
        addField(choice, "fld_choice");
        addField(ticked, "fld_ticked");
        addField(born, "fld_DOB");
        addField(name, "fld_Name");
        addField(percent, "fld_pct");
        addWorksheet(ws, "fld_ws_14400");
        addFieldOldName("fld_10100", "fld_101");
    }
    CFloatField amount{0.0, 10100};
    CFloatField later{0.0, 0, false, 65828, 0};
    CFloatFieldNotused retired{65537, 65730};
    CIntField choice{-1, 0};
    CBoolField ticked{0, 0};
    CDateField born{0};
    CStringField name{"", 10};
    CPercentField percent{100.0};
    SmallWorksheet ws;
};

// A field kind that corrects its value before a calculation: a count kept within 0..9.
class DigitField : public CIntField
{
public:
    using CIntField::CIntField;
    using CIntField::operator=;
    void ValidateAndCorrect() override { m_value = qBound(0, m_value, 9); }
    bool correctsValue() const override { return true; }
};

class CorrectingForm : public CTaxData_Form
{
public:
    CorrectingForm() : CTaxData_Form(FORM_T1)
    {
        addField(plain, "fld_plain");
        addField(digit, "fld_digit");
    }
    CIntField plain{-1, 0};
    DigitField digit{-1, 0};
};

// A form whose fields stand in an order of its own making.
class OrderedForm : public CTaxData_Form
{
public:
    explicit OrderedForm(bool reversed) : CTaxData_Form(FORM_T1)
    {
        if (reversed)
            addFields({{second, "fld_second"}, {first, "fld_first"}});
        else
            addFields({{first, "fld_first"}, {second, "fld_second"}});
    }
    CFloatField first{0.0, 0};
    CFloatField second{0.0, 0};
};

// Rounding to the cent as it always was: the nudged value through std::round.
double referenceCents(double a)
{
    return std::round(a * 100.0 + (a >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class SecretForm : public CTaxData_Form
{
public:
    SecretForm() : CTaxData_Form(FORM_T1)
    {
        addField(code, "fld_nac");
        addField(after, "fld_after");
    }
    CSecretStringField code{0, "", 10, 65536};
    CStringField after{"", 10};
};
}

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void roundTripEveryKind()
    {
        SampleForm a;
        a.amount = 1234.56;
        a.later = 7.25;
        a.choice = 2;
        a.ticked = 1;
        a.born = QDate(1960, 2, 29);
        a.name = QStringLiteral("Émilie Tremblay-Longname");
        a.percent = 37.5;
        a.ws.slip = 11.0;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            a.Serialize(kCurrentFileVersion, gSerializeKey, out);
            QVERIFY(out.ok());
        }
        SampleForm b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), 0);
        QVERIFY(!(static_cast<CTaxData_Form&>(b) != a));
        QCOMPARE(b.name.str(), QStringLiteral("Émilie Tre"));
        QCOMPARE(b.ws.slip.value(), 11.0);
    }

    // A secret text (an access code) is never written to a return file: its
    // place holds an empty text, so the layout stays and what follows reads back.
    void secretTextIsNotStored()
    {
        SecretForm a;
        a.code = QStringLiteral("QX7K2M9P");
        a.after = QStringLiteral("kept");
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            a.Serialize(kCurrentFileVersion, gSerializeKey, out);
            QVERIFY(out.ok());
        }
        QVERIFY(!bytes.contains("QX7K2M9P"));
        QVERIFY(!bytes.contains(QByteArray::fromRawData(reinterpret_cast<const char*>(u"QX7K"), 8)));
        QCOMPARE(a.code.str(), QStringLiteral("QX7K2M9P"));
        SecretForm b;
        b.code = QStringLiteral("OLD");
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), 0);
        QVERIFY(b.code.str().isEmpty());
        QCOMPARE(b.after.str(), QStringLiteral("kept"));
    }

    // A calculated amount is held to the cent, half away from zero.
    void amountsHoldCents_data()
    {
        QTest::addColumn<double>("assigned");
        QTest::addColumn<double>("held");
        QTest::newRow("chart 4133 x 20.5%") << 4133 * 0.205 << 847.27;
        QTest::newRow("half cent up") << 0.125 << 0.13;
        QTest::newRow("negative half cent away") << -6.845 << -6.85;
        QTest::newRow("below half") << 2454.4549 << 2454.45;
        QTest::newRow("large") << 1234567.895 << 1234567.90;
        QTest::newRow("whole") << 15705.0 << 15705.0;
    }
    void amountsHoldCents()
    {
        QFETCH(double, assigned);
        QFETCH(double, held);
        CFloatField f{0.0, 0};
        f = assigned;
        QCOMPARE(f.value(), held);
        CFloatField sum{0.0, 0};
        sum = 100.0;
        sum += assigned;
        QCOMPARE(sum.value(), RoundToCents(100.0 + assigned));
        sum -= assigned;
        QCOMPARE(sum.value(), RoundToCents(RoundToCents(100.0 + assigned) - assigned));
        CFloatField capped{0.0, 0};
        capped = 1e9;
        capped.capAt(assigned);
        QCOMPARE(capped.value(), held);
        CFloatField copy{0.0, 0};
        CNumberField rate{0.0, 0};
        rate = assigned;
        copy = rate;  // a rate copied into an amount becomes an amount
        QCOMPARE(copy.value(), held);
    }

    // A line that comes to zero from below holds a plain zero, whatever the
    // step that put it there: a -0.0 saves other bytes than the 0.0 it reads
    // back as, so a return would save differently once reopened.
    void heldZeroHasNoSign_data()
    {
        QTest::addColumn<bool>("amount");
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("operand");
        QTest::newRow("amount = -0.004") << true << "=" << 0.0 << -0.004;
        QTest::newRow("amount = -0.0") << true << "=" << 0.0 << -0.0;
        QTest::newRow("amount += -0.001") << true << "+=" << 0.0 << -0.001;
        QTest::newRow("amount -= 0.0049") << true << "-=" << 0.0 << 0.0049;
        QTest::newRow("amount capped at -0.003") << true << "capAt" << 5.0 << -0.003;
        QTest::newRow("amount copied from a rate of -0.002") << true << "copy" << 0.0 << -0.002;
        QTest::newRow("rate = -0.0") << false << "=" << 0.0 << -0.0;
        QTest::newRow("rate capped at -0.0") << false << "capAt" << 5.0 << -0.0;
    }
    void heldZeroHasNoSign()
    {
        QFETCH(QString, step);
        QFETCH(bool, amount);
        QFETCH(double, start);
        QFETCH(double, operand);
        CFloatField cents{0.0, 0};
        CNumberField rate{0.0, 0};
        CFloatField& f = amount ? cents : rate;
        f = start;
        if (step == "=")
            f = operand;
        else if (step == "+=")
            f += operand;
        else if (step == "-=")
            f -= operand;
        else if (step == "capAt")
            f.capAt(operand);
        else {
            CNumberField source{0.0, 0};
            source = operand;
            f = source;
        }
        QCOMPARE(f.value(), 0.0);
        QVERIFY2(!std::signbit(f.value()), "held as -0.0");
    }

    // Rounding to the cent gives the very bits it gave before it was made
    // cheaper: half a cent away from zero, the sign of a zero kept.
    void roundingToTheCentIsUnchanged_data()
    {
        QTest::addColumn<double>("amount");
        const double inf = std::numeric_limits<double>::infinity();
        const double cases[] = {0.0, -0.0, 0.005, -0.005, 0.125, -0.125, 1.005, 2.675, -2.675, 0.0049999,
                                -0.0049999, 0.001, -0.001, 12345.675, 999999999999.99, -999999999999.99,
                                45035996273.70495, 45035996273.70496, 1e15, -1e15, 1e300, inf, -inf,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()};
        for (double a : cases)
            QTest::newRow(qPrintable(QString::number(a, 'g', 17))) << a;
    }
    void roundingToTheCentIsUnchanged()
    {
        QFETCH(double, amount);
        QVERIFY2(sameBits(RoundToCents(amount), referenceCents(amount)),
                 qPrintable(QString::number(RoundToCents(amount), 'g', 17)));
    }

    // A sweep of amounts of every size, every half cent among them.
    void roundingToTheCentIsUnchangedForAnyAmount()
    {
        std::mt19937_64 random(2024);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        for (int i = 0; i < 400000; ++i) {
            const double scale = std::pow(10.0, double(i % 16) - 3.0);
            const double amount = unit(random) * scale;
            const double halfCent = double(qint64(unit(random) * 2e9)) / 200.0;
            for (double a : {amount, halfCent, halfCent + 1e-9, halfCent - 1e-9})
                if (!sameBits(RoundToCents(a), referenceCents(a)))
                    QFAIL(qPrintable(QString::number(a, 'g', 17)));
        }
    }

    // The sweep before a calculation corrects what a field kind corrects, and only that.
    void sweepCorrectsTheFieldsThatCorrect()
    {
        CorrectingForm form;
        form.plain = 42;
        form.digit = 42;
        form.ValidateAndCorrect();
        QCOMPARE(form.plain.value(), 42);
        QCOMPARE(form.digit.value(), 9);
    }

    // A name the code spells out finds what the name as text finds (current, old,
    // a worksheet's field, none), also when the same memory later holds another name.
    void literalNamesFindTheirFields()
    {
        SampleForm form;
        for (const char* name : {"fld_10100", "fld_101", "fld_Name", "fld_ws_14400.fld_ws_144_slip", "fld_none"}) {
            QCOMPARE(form.findField(name), form.findField(QString::fromLatin1(name)));
            QCOMPARE(form.findField(name), form.findField(QString::fromLatin1(name)));  // from the cache
        }
        char reused[16];
        qstrcpy(reused, "fld_Name");
        QCOMPARE(form.findField(reused), static_cast<CField*>(&form.name));
        qstrcpy(reused, "fld_pct");
        QCOMPARE(form.findField(reused), static_cast<CField*>(&form.percent));
        QVERIFY(form.findField("fld_ws_14400.fld_ws_144_slip"));
        // Names made on the fly, more than the table keeps: each still finds its field.
        std::vector<QByteArray> made;
        for (int i = 0; i < 5000; ++i) {
            made.push_back(i % 2 ? QByteArray("fld_pct") : QByteArray("fld_Name"));
            QCOMPARE(form.findField(made.back().constData()),
                     i % 2 ? static_cast<CField*>(&form.percent) : static_cast<CField*>(&form.name));
        }
    }

    // Where a name's field stands, learnt from one form of a class, never
    // gives another form of the class a wrong field: each form finds its own.
    void freshFormsOfAClassFindTheirOwnFields()
    {
        for (bool reversed : {false, true, false}) {
            OrderedForm form(reversed);
            QCOMPARE(form.findField("fld_first"), static_cast<CField*>(&form.first));
            QCOMPARE(form.findField("fld_second"), static_cast<CField*>(&form.second));
            QCOMPARE(form.findFieldAnywhere("fld_second"), static_cast<CField*>(&form.second));
            QVERIFY(!form.findField("fld_third"));
        }
    }

    // A table's fields are those of the form asked for: found again for
    // another form, even one made where a freed form stood, its own fields
    // and its worksheets' alike.
    void fieldTablesFollowTheForm()
    {
        static const char* const kNames[] = {"fld_first", "fld_second", "fld_none"};
        FieldTables tables;
        OrderedForm one(false);
        OrderedForm other(true);
        const std::vector<CField*>& a = tables.of(&one, kNames);
        QCOMPARE(a, (std::vector<CField*>{&one.first, &one.second, nullptr}));
        QCOMPARE(tables.of(&other, kNames), (std::vector<CField*>{&other.first, &other.second, nullptr}));
        QCOMPARE(tables.of(nullptr, kNames), (std::vector<CField*>{nullptr, nullptr, nullptr}));

        alignas(OrderedForm) unsigned char place[sizeof(OrderedForm)];
        auto* old = new (place) OrderedForm(false);
        old->first = 1.0;
        QCOMPARE(static_cast<CFloatField*>(tables.of(old, kNames)[0])->value(), 1.0);
        old->~OrderedForm();
        auto* made = new (place) OrderedForm(true);
        QCOMPARE(static_cast<void*>(made), static_cast<void*>(old));
        made->first = 2.0;
        QCOMPARE(tables.of(made, kNames)[0], static_cast<CField*>(&made->first));
        QCOMPARE(static_cast<CFloatField*>(tables.of(made, kNames)[0])->value(), 2.0);
        made->~OrderedForm();

        struct Row
        {
            const char* name;
        };
        static const Row kRows[] = {{"fld_Name"}, {"fld_ws_144_other"}, {""}};
        SampleForm sample;
        QCOMPARE(tables.of(&sample, kRows, &Row::name),
                 (std::vector<CField*>{&sample.name, &sample.ws.other, nullptr}));
    }

    // The kind of a field names its class: every kind, the derived ones included.
    void fieldKindNamesTheClass()
    {
        SampleForm f;
        DigitField digit{-1, 0};
        CSecretStringField secret{"", 10};
        CNumberField rate{0.0, 0};
        QCOMPARE(FieldKind::amount(&f.amount), &f.amount);
        QCOMPARE(FieldKind::amount(&f.percent), static_cast<CFloatField*>(&f.percent));
        QCOMPARE(FieldKind::amount(&f.retired), static_cast<CFloatField*>(&f.retired));
        QCOMPARE(FieldKind::amount(&rate), static_cast<CFloatField*>(&rate));
        QCOMPARE(FieldKind::whole(&f.choice), &f.choice);
        QCOMPARE(FieldKind::whole(&f.ticked), static_cast<CIntField*>(&f.ticked));
        QCOMPARE(FieldKind::whole(&digit), static_cast<CIntField*>(&digit));
        QCOMPARE(FieldKind::text(&f.name), &f.name);
        QCOMPARE(FieldKind::text(&secret), static_cast<CStringField*>(&secret));
        QCOMPARE(FieldKind::date(&f.born), &f.born);
        QVERIFY(!FieldKind::amount(&f.choice) && !FieldKind::whole(&f.amount) && !FieldKind::text(&f.born));
        QVERIFY(!FieldKind::date(&f.name) && !FieldKind::amount(static_cast<CField*>(nullptr)));
    }

    // Rates and percentages keep their precision whichever way they are made;
    // amounts hold the cent.
    void onlyAmountsHoldTheCent()
    {
        CNumberField plain{0.0, 0};
        CNumberField versioned{true, 0.0, 0, true, 0, 0, 65536};
        CPercentField percent{0.0, 0};
        CFloatField amount{0.0, 0};
        for (CFloatField* f : {static_cast<CFloatField*>(&plain), static_cast<CFloatField*>(&versioned),
                               static_cast<CFloatField*>(&percent)}) {
            *f = 0.1234567;
            QCOMPARE(f->value(), 0.1234567);
            QVERIFY(!f->holdsCents());
        }
        amount = 0.125;
        QCOMPARE(amount.value(), 0.13);
        QVERIFY(amount.holdsCents());
    }

    // No line holds more than the largest amount, or what is no number: a sum
    // beyond it is held at it, so it shows and saves, and the line says so
    // (the return is then reported and not filed).
    void linesStayWithinTheLargestAmount_data()
    {
        QTest::addColumn<double>("assigned");
        QTest::addColumn<double>("held");
        QTest::newRow("1e308") << 1e308 << 999999999999.99;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << -999999999999.99;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("a cent past the largest") << 1000000000000.0 << 999999999999.99;
        QTest::newRow("the largest") << 999999999999.99 << 999999999999.99;
    }
    void linesStayWithinTheLargestAmount()
    {
        QFETCH(double, assigned);
        QFETCH(double, held);
        CFloatField amount{0.0, 0};
        amount = assigned;
        QCOMPARE(amount.value(), held);
        QCOMPARE(amount.heldAtBound(), assigned != held);
        CNumberField rate{0.0, 0};
        rate = assigned;
        QCOMPARE(rate.value(), held);
        QCOMPARE(rate.heldAtBound(), assigned != held);
        CFloatField sum{0.0, 0};
        sum = 999999999999.99;
        QVERIFY(!sum.heldAtBound());
        sum += 999999999999.99;
        QCOMPARE(sum.value(), 999999999999.99);
        QVERIFY(sum.heldAtBound());
        // The next calculation that lands within the bound clears it.
        sum = 12.0;
        QVERIFY(!sum.heldAtBound());
    }

    // Text read as an amount: "NaN" and "inf" are no numbers, and nothing
    // beyond the largest amount is taken.
    void textReadAsAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("kind");
        QTest::newRow("thousands") << "1,234.56" << true << 1234.56 << int(AmountText::Amount);
        QTest::newRow("dollar sign, blanks") << " $-3 " << true << -3.0 << int(AmountText::Amount);
        QTest::newRow("largest") << "999,999,999,999.99" << true << 999999999999.99 << int(AmountText::Amount);
        QTest::newRow("empty") << "" << false << 0.0 << int(AmountText::Empty);
        QTest::newRow("NaN") << "NaN" << false << 0.0 << int(AmountText::NotANumber);
        QTest::newRow("inf") << "inf" << false << 0.0 << int(AmountText::OutOfRange);
        QTest::newRow("-inf") << "-inf" << false << 0.0 << int(AmountText::OutOfRange);
        QTest::newRow("1e308") << "1e308" << false << 0.0 << int(AmountText::OutOfRange);
        QTest::newRow("1e400") << "1e400" << false << 0.0 << int(AmountText::OutOfRange);
        QTest::newRow("a trillion") << "1,000,000,000,000" << false << 0.0 << int(AmountText::OutOfRange);
        QTest::newRow("a heading") << "Proceeds" << false << 0.0 << int(AmountText::NotANumber);
    }
    void textReadAsAmount()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        QFETCH(int, kind);
        bool good = !ok;
        QCOMPARE(myStringToDouble(text, &good), value);
        QCOMPARE(good, ok);
        double read = -1.0;
        QCOMPARE(int(readAmountText(text, &read)), kind);
        QCOMPARE(read, value);
        CFloatField field{7.0, 0};
        QCOMPARE(field.readFromString(text), ok || text.isEmpty());
        QCOMPARE(field.value(), ok || text.isEmpty() ? value : 7.0);
    }

    // Rates, factors and counts keep their precision; a file's value is read as it stands.
    void ratesAndStoredValuesKeepPrecision()
    {
        CNumberField rate{0.0, 0};
        rate = 1.0 / 3.0;
        QCOMPARE(rate.value(), 1.0 / 3.0);
        rate += 0.0001;
        QCOMPARE(rate.value(), 1.0 / 3.0 + 0.0001);
        QCOMPARE(rate.GetType(), int(FIELD_KIND_FLOAT));
        CPercentField percent{0.0};
        percent = 15.0198;
        QCOMPARE(percent.value(), 15.0198);

        SampleForm a;
        QVERIFY(a.amount.readFromString("1234.5678"));
        QCOMPARE(a.amount.value(), 1234.5678);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            a.Serialize(kCurrentFileVersion, gSerializeKey, out);
        }
        SampleForm b;
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(b.amount.value(), 1234.5678);
    }

    void federalBrackets()
    {
        STRUCT_TAX_STAIRS_JURISDICTION fed;
        fed.addLevel(0, 0.15, 0);
        fed.addLevel(55867, 0.205, 8380.05);
        fed.addLevel(111733, 0.26, 19832.58);
        fed.addLevel(173205, 0.29, 35815.30);
        fed.addLevel(246752, 0.33, 57143.93);
        QCOMPARE(qRound64(fed.taxOn(100001) * 100), qint64(1742752));
        QCOMPARE(qRound64(fed.taxOn(300000) * 100), qint64(7471577));
    }

    // Schedule 2 line 7: the spouse's taxable income in the first bracket,
    // else the spouse's tax (held to the cent) divided by 15%.
    void spouseIncomeForSchedule2_data()
    {
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("tax");
        QTest::newRow("40000") << 40000.0 << 40000.0 << 6000.0;
        QTest::newRow("first threshold") << 55867.0 << 55867.0 << 8380.05;
        // 8380.05 + 4133 x 20.5% (847.265) = 9227.315 -> 9227.32; / 15% = 61515.4667
        QTest::newRow("60000") << 60000.0 << 61515.47 << 9227.32;
        // 35815.30 + 26795 x 29% (7770.55) = 43585.85; / 15% = 290572.3333
        QTest::newRow("200000") << 200000.0 << 290572.33 << 43585.85;
        QTest::newRow("none") << 0.0 << 0.0 << 0.0;
        QTest::newRow("a loss") << -500.0 << 0.0 << 0.0;
    }
    void spouseIncomeForSchedule2()
    {
        QFETCH(double, taxable);
        QFETCH(double, line7);
        QFETCH(double, tax);
        STRUCT_TAX_STAIRS_JURISDICTION fed;
        fed.addLevel(0, 0.15, 0);
        fed.addLevel(55867, 0.205, 8380.05);
        fed.addLevel(111733, 0.26, 19832.58);
        fed.addLevel(173205, 0.29, 35815.30);
        fed.addLevel(246752, 0.33, 57143.93);
        double out = -1;
        QCOMPARE(qRound64(fed.CalcAlgoForSpouseF260S2(taxable, out) * 100), qRound64(line7 * 100));
        QCOMPARE(qRound64(out * 100), qRound64(tax * 100));
        STRUCT_TAX_STAIRS_JURISDICTION none;
        QCOMPARE(none.CalcAlgoForSpouseF260S2(taxable, out), 0.0);
        QCOMPARE(out, 0.0);
    }
};

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
