#include "Dependants.h"
#include "Fields.h"
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include <QtTest>
#include <cstring>
#include <limits>

namespace {

// A double as the stream stores it (big-endian IEEE 754), any value.
QByteArray bigEndian(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return QByteArray::fromHex(QByteArray::number(bits, 16).rightJustified(16, '0'));
}
class LineWorksheet : public CWSBaseData
{
public:
    LineWorksheet()
    {
        addField(slip, "fld_ws_144_slip");
        addField(other, "fld_ws_144_other");
        addFieldOldName("fld_ws_144_other", "fld_ws_144_oth");
    }
    CFloatField slip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField other{0.0, 0};
};

// One field of every kind, a retired field, a field added in a later version,
// a worksheet and an extra counted block, as real forms have them.
class EveryKindForm : public CTaxData_Form
{
public:
    EveryKindForm() : CTaxData_Form(FORM_T1)
    {
        addField(amount, "fld_10100");
        addField(later, "fld_later");
        addField(retired, "fld_retired_notused");
        addField(choice, "fld_choice");
        addField(ticked, "fld_ticked");
        addField(born, "fld_DOB");
        addField(stamp, "fld_stamp");
        addField(name, "fld_Name");
        addField(percent, "fld_pct");
        addWorksheet(ws, "fld_ws_14400");
        addFieldOldName("fld_10100", "fld_101");
    }

    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override
    {
        CTaxData_Form::Serialize(version, key, ar);
        // Extra block: a count, then per item a text and an amount (at least 12 bytes).
        quint32 n = quint32(notes.size());
        ar.ioCount(n, 1000, 12);
        if (ar.IsLoading())
            notes.assign(n, {});
        for (auto& note : notes)
            ar.io(note.first).io(note.second);
        if (ar.IsLoading() && !ar.ok())
            notes.clear();
    }

    CFloatField amount{0.0, 10100};
    CFloatField later{0.0, 0, false, 65828, 0};
    CFloatFieldNotused retired{65537, 65730};
    CIntField choice{-1, 0};
    CBoolField ticked{0, 0};
    CDateField born{0};
    CDateTimeField stamp;
    CStringField name{"", 10};
    CPercentField percent{100.0};
    LineWorksheet ws;
    std::vector<std::pair<CString, double>> notes;
};

QByteArray store(CTaxData_Form& form, unsigned version)
{
    QByteArray bytes;
    MyDataStream out(&bytes);
    form.Serialize(version, gSerializeKey, out);
    return out.ok() ? bytes : QByteArray();
}

// Reads bytes into form; true when the stream is sound and fully consumed.
bool load(CTaxData_Form& form, const QByteArray& bytes, unsigned version)
{
    MyDataStream in(bytes);
    form.Serialize(version, gSerializeKey, in);
    return in.ok() && in.bytesLeft() == 0;
}

void fillRich(EveryKindForm& f)
{
    f.amount = 1234.56;
    f.later = 7.25;
    f.choice = 2;
    f.ticked = 1;
    f.born = QDate(1960, 2, 29);
    f.stamp = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 7));
    f.name = QStringLiteral("Zoé Ng");
    f.percent = 37.5;
    f.ws.slip = 11.0;
    f.ws.other = -3.5;
    f.notes = {{CString("Donation"), 50.0}, {CString("Receipt é"), 12.25}};
}

// A rental share form: the owner's percentage decides sharing.
class ShareForm : public CSharableTaxData_Form
{
public:
    ShareForm() : CSharableTaxData_Form(FORM_T1)
    {
        addField(pct, "fld_ownership_percent");
        addField(income, "fld_income");
        addField(owner, "fld_owner_note");
    }
    CPercentField pct{100.0};
    CFloatField income{0.0, 0};
    CStringField owner{"", 40};

protected:
    CFloatField& ownershipPercent() override { return pct; }
    QStringList ownMemberNames() const override { return {QStringLiteral("fld_owner_note")}; }
};
}

class TestStream : public QObject
{
    Q_OBJECT
private slots:
    void everyKindRoundTrips_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << "fld_10100" << "1234.5";
        QTest::newRow("negative amount") << "fld_10100" << "-0.01";
        QTest::newRow("amount from later version") << "fld_later" << "7.25";
        QTest::newRow("int unanswered") << "fld_choice" << "-1";
        QTest::newRow("int") << "fld_choice" << "2147483647";
        QTest::newRow("bool") << "fld_ticked" << "1";
        QTest::newRow("date") << "fld_DOB" << "1960-02-29";
        QTest::newRow("date not entered") << "fld_DOB" << "";
        QTest::newRow("date-time") << "fld_stamp" << "2024-12-31T23:59:58.007";
        QTest::newRow("text") << "fld_Name" << "Zoé Ng";
        QTest::newRow("text empty") << "fld_Name" << "";
        QTest::newRow("text outside the basic plane") << "fld_Name" << QString::fromUtf8("a\xF0\x9F\x98\x80z");
        QTest::newRow("percent") << "fld_pct" << "37.5";
        QTest::newRow("worksheet field") << "fld_ws_14400.fld_ws_144_slip" << "11";
    }

    void everyKindRoundTrips()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        EveryKindForm a;
        QVERIFY(a.findField(field));
        QVERIFY(a.findField(field)->readFromString(text));
        const QByteArray bytes = store(a, kCurrentFileVersion);
        QVERIFY(!bytes.isEmpty());

        EveryKindForm b;
        QVERIFY(load(b, bytes, kCurrentFileVersion));
        CString back;
        b.findField(field)->writeToString(back);
        QCOMPARE(QString(back), text);
        QVERIFY(!(static_cast<CTaxData_Form&>(b) != a));
    }

    void fieldOfLaterVersionKeepsDefault()
    {
        EveryKindForm a;
        fillRich(a);
        const QByteArray old = store(a, kFirstFileVersion);
        // A 65828 file adds the later field's 8 bytes (the retired one has gone by then).
        QCOMPARE(old.size() + 8, store(a, 65828).size());

        EveryKindForm b;
        QVERIFY(load(b, old, kFirstFileVersion));
        QCOMPARE(b.later.value(), 0.0);
        QCOMPARE(b.amount.value(), 1234.56);
        QCOMPARE(b.name.str(), CString("Zoé Ng"));
    }

    void retiredFieldOnlyInItsVersions()
    {
        EveryKindForm a;
        a.retired = 42.0;
        a.amount = 1.0;
        // Present in a 65700 file ...
        const QByteArray v65700 = store(a, 65700);
        EveryKindForm b;
        QVERIFY(load(b, v65700, 65700));
        QCOMPARE(b.retired.value(), 42.0);
        QCOMPARE(b.amount.value(), 1.0);
        // ... absent from a current file: never written, so never read.
        const QByteArray current = store(a, kCurrentFileVersion);
        // The retired field's 8 bytes are gone, the later field's 8 came in.
        QCOMPARE(current.size(), v65700.size());
        EveryKindForm c;
        QVERIFY(load(c, current, kCurrentFileVersion));
        QCOMPARE(c.retired.value(), 0.0);
        QVERIFY(!a.retired.isInVersion(kCurrentFileVersion));
    }

    void oldNameLoadsIntoNewField()
    {
        EveryKindForm f;
        QMap<QString, QString> map;
        map.insert(QStringLiteral("fld_101"), QStringLiteral("250.75"));
        map.insert(QStringLiteral("fld_ws_14400.fld_ws_144_oth"), QStringLiteral("9.5"));
        map.insert(QStringLiteral("fld_unknown"), QStringLiteral("1"));
        f.readFromStringMap(map);
        QCOMPARE(f.amount.value(), 250.75);
        QCOMPARE(f.ws.other.value(), 9.5);
        QCOMPARE(f.findField(QStringLiteral("fld_101")), static_cast<CField*>(&f.amount));
        // Written back under the current names only.
        QMap<QString, QString> out;
        f.writeToStringMap(out);
        QVERIFY(out.contains(QStringLiteral("fld_10100")));
        QVERIFY(!out.contains(QStringLiteral("fld_101")));
    }

    void shareRule_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("shared");
        QTest::newRow("99.99 is shared") << 99.99 << true;
        QTest::newRow("99.995 is not") << 99.995 << false;
        QTest::newRow("100 is not") << 100.0 << false;
        QTest::newRow("50 is") << 50.0 << true;
    }

    void shareRule()
    {
        QFETCH(double, percent);
        QFETCH(bool, shared);
        ShareForm f;
        f.pct = percent;
        QCOMPARE(f.IsShared(), shared);
    }

    void syncSharedDataTakesTheRest_data()
    {
        QTest::addColumn<bool>("keepOwn");
        QTest::addColumn<double>("expected");
        QTest::newRow("100 minus the twin's share") << false << 65.0;
        QTest::newRow("keep own share") << true << 40.0;
    }

    void syncSharedDataTakesTheRest()
    {
        QFETCH(bool, keepOwn);
        QFETCH(double, expected);
        ShareForm twin;
        twin.pct = 35.0;
        twin.income = 10000.0;
        twin.owner = QStringLiteral("twin's note");
        ShareForm mine;
        mine.pct = 40.0;
        mine.owner = QStringLiteral("my note");
        mine.m_keepOwnShare = keepOwn ? 1 : 0;

        mine.SyncSharedData(&twin);
        QCOMPARE(mine.pct.value(), expected);
        QCOMPARE(mine.income.value(), 10000.0);
        QCOMPARE(mine.owner.str(), CString("my note"));
        QCOMPARE(mine.m_keepOwnShare.isChecked(), keepOwn);
        QCOMPARE(twin.pct.value(), 35.0);
    }

    // ---- damaged files ----

    void everyTruncationIsRefused()
    {
        EveryKindForm a;
        fillRich(a);
        const QByteArray bytes = store(a, kCurrentFileVersion);
        for (int len = 0; len < bytes.size(); ++len) {
            EveryKindForm b;
            QVERIFY2(!load(b, bytes.left(len), kCurrentFileVersion), qPrintable(QString::number(len)));
        }
    }

    void flippedBitsNeverReadOutOfBounds()
    {
        EveryKindForm a;
        fillRich(a);
        const QByteArray bytes = store(a, kCurrentFileVersion);
        int refused = 0;
        for (int i = 0; i < bytes.size() * 8; ++i) {
            QByteArray damaged = bytes;
            damaged[i / 8] = char(damaged.at(i / 8) ^ (1 << (i % 8)));
            EveryKindForm b;
            MyDataStream in(damaged);
            b.Serialize(kCurrentFileVersion, gSerializeKey, in);
            if (!in.ok()) {
                ++refused;
                QVERIFY(b.notes.empty());
            }
            QVERIFY(b.name.str().length() <= 10);
        }
        // Length and count prefixes, dates and bools catch a good share of flips.
        QVERIFY(refused > 0);
    }

    void hugeLengthsAndCountsAreRefused_data()
    {
        QTest::addColumn<quint32>("prefix");
        QTest::newRow("all ones") << 0xFFFFFFFFu;
        QTest::newRow("int max") << 0x7FFFFFFFu;
        QTest::newRow("just over the block limit") << (MyDataStream::kMaxBlockBytes + 1);
        QTest::newRow("more than is left") << 4096u;
    }

    void hugeLengthsAndCountsAreRefused()
    {
        QFETCH(quint32, prefix);
        EveryKindForm a;
        fillRich(a);
        const QByteArray bytes = store(a, kCurrentFileVersion);
        auto patched = [&](int at) {
            QByteArray d = bytes;
            for (int k = 0; k < 4; ++k)
                d[at + k] = char((prefix >> (24 - 8 * k)) & 0xFF);
            return d;
        };
        // The text's length prefix: after amount(8), later(8), choice(4),
        // ticked(4), date(4) and date-time(8).
        const int textAt = 8 + 8 + 4 + 4 + 4 + 8;
        QCOMPARE(int(quint8(bytes.at(textAt + 3))), CString("Zoé Ng").toUtf8().size());
        EveryKindForm b;
        QVERIFY(!load(b, patched(textAt), kCurrentFileVersion));
        QVERIFY(b.name.str().isEmpty());

        // The extra block's count: after percent(8) and the worksheet (16).
        const int countAt = textAt + 4 + CString("Zoé Ng").toUtf8().size() + 8 + 16;
        QCOMPARE(int(quint8(bytes.at(countAt + 3))), 2);
        EveryKindForm c;
        QVERIFY(!load(c, patched(countAt), kCurrentFileVersion));
        QVERIFY(c.notes.empty());

        // A dependants list with a hostile count.
        QByteArray deps;
        {
            MyDataStream out(&deps);
            out << prefix;
            out << 0.0;
        }
        DependantInfoStruct list;
        MyDataStream in(deps);
        list.serilize(kCurrentFileVersion, in);
        QVERIFY(!in.ok());
        QCOMPARE(list.count(), 0);
    }

    void damagedDependantsNeverCrash()
    {
        DependantInfoStruct deps;
        deps.AllocData(3);
        deps.dependant(1)->setFirstName(QStringLiteral("Ann"));
        deps.dependant(2)->birthDate = QDate(2010, 1, 2);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            deps.serilize(kCurrentFileVersion, out);
        }
        for (int len = 0; len < bytes.size(); ++len) {
            DependantInfoStruct back;
            MyDataStream in(bytes.left(len));
            back.serilize(kCurrentFileVersion, in);
            QVERIFY(!in.ok());
            QCOMPARE(back.count(), 0);
        }
        for (int i = 0; i < bytes.size() * 8; ++i) {
            QByteArray damaged = bytes;
            damaged[i / 8] = char(damaged.at(i / 8) ^ (1 << (i % 8)));
            DependantInfoStruct back;
            MyDataStream in(damaged);
            back.serilize(kCurrentFileVersion, in);
            QVERIFY(back.count() <= DependantInfoStruct::kMaxRecords);
        }
    }

    // Amounts held outside fields (a dependant's net income) are read as plain
    // doubles: a NaN there must not reach the credits, and whatever is
    // written reads back (a number beyond the largest amount is written as it).
    void everyDoubleWrittenReadsBack_data()
    {
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("read");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 0.0;
        QTest::newRow("1e308") << 1e308 << 999999999999.99;
        QTest::newRow("-2e12") << -2e12 << -999999999999.99;
        QTest::newRow("largest") << 999999999999.99 << 999999999999.99;
        QTest::newRow("-0.01") << -0.01 << -0.01;
    }
    void everyDoubleWrittenReadsBack()
    {
        QFETCH(double, written);
        QFETCH(double, read);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            out << written;
        }
        MyDataStream in(bytes);
        double back = 1.0;
        in >> back;
        QVERIFY(in.ok());
        QCOMPARE(back, read);
    }

    void dependantWithNanIncomeIsDamage()
    {
        DependantInfoStruct deps;
        deps.AllocData(1);
        deps.dependant(1)->setFirstName(QStringLiteral("Ann"));
        deps.dependant(1)->netIncome = 12345.5;
        QByteArray bytes, income;
        {
            MyDataStream out(&bytes);
            deps.serilize(kCurrentFileVersion, out);
            MyDataStream amount(&income);
            amount << 12345.5;
        }
        // A damaged file: the net income's eight bytes become a NaN.
        const int at = bytes.indexOf(income);
        QVERIFY(at > 0);
        bytes.replace(at, 8, QByteArray::fromHex("7FF8000000000000"));
        DependantInfoStruct back;
        MyDataStream in(bytes);
        back.serilize(kCurrentFileVersion, in);
        QCOMPARE(in.status(), MyDataStream::ReadCorruptData);
        QCOMPARE(back.count(), 0);
    }

    void invalidValuesMarkTheStreamCorrupt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");  // 0 date, 1 bool, 2 double, 3 date-time
        QTest::newRow("February 30") << QByteArray::fromHex("07E8021E") << 0;
        QTest::newRow("month 13") << QByteArray::fromHex("07E80D01") << 0;
        QTest::newRow("bool 2") << QByteArray::fromHex("02") << 1;
        QTest::newRow("NaN amount") << QByteArray::fromHex("7FF8000000000000") << 2;
        QTest::newRow("infinite amount") << QByteArray::fromHex("7FF0000000000000") << 2;
        QTest::newRow("25 o'clock") << QByteArray::fromHex("07E80101055D4A80") << 3;
        QTest::newRow("NaN plain double") << QByteArray::fromHex("7FF8000000000000") << 4;
        QTest::newRow("infinite plain double") << QByteArray::fromHex("FFF0000000000000") << 4;
        // Beyond the largest amount a calculation could overflow to infinity.
        QTest::newRow("amount 1e308") << bigEndian(1e308) << 2;
        QTest::newRow("amount -1e12") << bigEndian(-1e12) << 2;
        QTest::newRow("plain double 1e17") << bigEndian(1e17) << 4;
    }

    void invalidValuesMarkTheStreamCorrupt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        MyDataStream in(bytes);
        switch (kind) {
        case 0: { QDate d; in >> d; QVERIFY(!d.isValid()); break; }
        case 1: { bool b; in >> b; break; }
        case 2: { CFloatField f{5.0, 0}; f.Serialize(kCurrentFileVersion, in); QCOMPARE(f.value(), 5.0); break; }
        case 3: { QDateTime t; in >> t; QVERIFY(!t.isValid()); break; }
        case 4: { double v = 1.0; in >> v; QCOMPARE(v, 0.0); break; }
        }
        QCOMPARE(in.status(), MyDataStream::ReadCorruptData);
    }

    // A text no longer than its field reads back; a longer one is damage, not cut.
    void textLongerThanItsFieldIsDamage_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sound");
        QTest::newRow("at the maximum") << 10 << true;
        QTest::newRow("one past the maximum") << 11 << false;
    }
    void textLongerThanItsFieldIsDamage()
    {
        QFETCH(int, length);
        QFETCH(bool, sound);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            out << QString(length, QLatin1Char('x'));
        }
        CStringField text{0, "default", 10};
        MyDataStream in(bytes);
        text.Serialize(kCurrentFileVersion, in);
        QCOMPARE(in.ok(), sound);
        QCOMPARE(text.str(), sound ? QString(length, QLatin1Char('x')) : QString("default"));
    }

    // Whatever a save writes must read back as it was written: the reader cuts a
    // text at a NUL, cannot carry half a surrogate pair and refuses a block over
    // its limit, so the writer, and a text field on entry, apply the same rules.
    void everySavedTextReadsBackUnchanged_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("kept");
        const QChar nul(0), high(0xD83D), low(0xDE00), fffd(QChar::ReplacementCharacter);
        QTest::newRow("plain") << QStringLiteral("Zoé Tremblay") << QStringLiteral("Zoé Tremblay");
        QTest::newRow("NUL inside") << (QStringLiteral("Apt 4") + nul + QStringLiteral("B")) << QStringLiteral("Apt 4B");
        QTest::newRow("lone high surrogate") << (QStringLiteral("a") + high + QStringLiteral("b"))
                                             << (QStringLiteral("a") + fffd + QStringLiteral("b"));
        QTest::newRow("lone low surrogate at the end") << (QStringLiteral("a") + low) << (QStringLiteral("a") + fffd);
        QTest::newRow("pair kept") << (QStringLiteral("a") + high + low) << (QStringLiteral("a") + high + low);
        // Two-byte characters past the 16 MB block: cut on a character boundary.
        const int over = int(MyDataStream::kMaxBlockBytes / 2) + 10;
        QTest::newRow("over 16 MB") << QString(over, QChar(0xE9))
                                    << QString(int(MyDataStream::kMaxBlockBytes / 2), QChar(0xE9));
    }
    void everySavedTextReadsBackUnchanged()
    {
        QFETCH(QString, entry);
        QFETCH(QString, kept);
        QCOMPARE(MyDataStream::storableText(entry), kept);

        // Written through the stream as a plain text ...
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            out << entry;
            QVERIFY(out.ok());
        }
        QVERIFY(quint32(bytes.size()) <= MyDataStream::kMaxBlockBytes + 4);
        MyDataStream in(bytes);
        QString back;
        in >> back;
        QVERIFY(in.ok());
        QCOMPARE(back, kept);

        // ... and as a text field: it holds on entry what the file gives back.
        CStringField field("", 0);
        field = entry;
        QCOMPARE(QString(field.str()), kept);
        QByteArray saved;
        {
            MyDataStream out(&saved);
            field.Serialize(kCurrentFileVersion, out);
        }
        CStringField reread("", 0);
        MyDataStream in2(saved);
        reread.Serialize(kCurrentFileVersion, in2);
        QVERIFY(in2.ok());
        QVERIFY(reread.sameValue(field));
    }

    void byteBlockOverTheLimitFailsTheWrite()
    {
        QByteArray bytes;
        MyDataStream out(&bytes);
        out << QByteArray(int(MyDataStream::kMaxBlockBytes) + 1, 'x');
        QCOMPARE(out.status(), MyDataStream::WriteFailed);
    }

    // A dependant's province is a whole number of the list, or the file is damaged.
    void dependantProvinceOfTheListOnly_data()
    {
        QTest::addColumn<double>("province");
        QTest::addColumn<bool>("reads");
        QTest::newRow("none chosen (-1)") << -1.0 << true;
        QTest::newRow("Ontario (9)") << 9.0 << true;
        QTest::newRow("outside Canada (14)") << 14.0 << true;
        QTest::newRow("15") << 15.0 << false;
        QTest::newRow("-2") << -2.0 << false;
        QTest::newRow("9.5") << 9.5 << false;
        QTest::newRow("1e11") << 1e11 << false;
    }
    void dependantProvinceOfTheListOnly()
    {
        QFETCH(double, province);
        QFETCH(bool, reads);
        DependantInfoStruct deps;
        deps.AllocData(1);
        deps.dependant(1)->setFirstName(QStringLiteral("Ann"));
        deps.dependant(1)->province = province;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            deps.serilize(kCurrentFileVersion, out);
        }
        DependantInfoStruct back;
        MyDataStream in(bytes);
        back.serilize(kCurrentFileVersion, in);
        QCOMPARE(in.ok(), reads);
        QCOMPARE(back.count(), reads ? 1 : 0);
        if (reads)
            QCOMPARE(back.dependant(1)->province, province);
    }

    // A relationship the reader refuses (it takes the codes of the list only)
    // is saved as "Other"; the file then reads back whole.
    void dependantRelationshipAlwaysReadsBack_data()
    {
        QTest::addColumn<int>("relationship");
        QTest::addColumn<int>("kept");
        QTest::newRow("not chosen (-1)") << -1 << 14;
        QTest::newRow("99") << 99 << 14;
        QTest::newRow("just past the list (15)") << 15 << 14;
        QTest::newRow("son (0)") << 0 << 0;
        QTest::newRow("other (14)") << 14 << 14;
    }
    void dependantRelationshipAlwaysReadsBack()
    {
        QFETCH(int, relationship);
        QFETCH(int, kept);
        DependantInfoStruct deps;
        deps.AllocData(2);
        deps.dependant(1)->setFirstName(QStringLiteral("Ann"));
        deps.dependant(1)->relationship = relationship;
        deps.dependant(2)->setRelationship(relationship);
        QCOMPARE(deps.dependant(2)->relationship, kept);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            deps.serilize(kCurrentFileVersion, out);
        }
        DependantInfoStruct back;
        MyDataStream in(bytes);
        back.serilize(kCurrentFileVersion, in);
        QVERIFY(in.ok());
        QCOMPARE(back.count(), 2);
        QCOMPARE(back.dependant(1)->relationship, kept);
        QCOMPARE(back.dependant(2)->relationship, kept);
    }
};

QTEST_GUILESS_MAIN(TestStream)
#include "tst_stream.moc"
