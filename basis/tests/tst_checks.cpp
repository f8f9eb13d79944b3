#include "Checks.h"
#include "DateUtil.h"
#include "PlaceTables.h"
#include "ProvinceTables.h"
#include <QTemporaryFile>
#include <QtTest>

// Each check is driven by one table: text, expected answer.
class TestChecks : public QObject
{
    Q_OBJECT
private slots:
    void sin_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("valid") << QByteArray("046454286") << true;
        QTest::newRow("valid 2") << QByteArray("130692544") << true;
        QTest::newRow("nine zeros") << QByteArray("000000000") << false;
        QTest::newRow("check digit off by one") << QByteArray("046454287") << false;
        QTest::newRow("eight digits") << QByteArray("04645428") << false;
        QTest::newRow("ten digits") << QByteArray("0464542860") << false;
        QTest::newRow("blanks") << QByteArray("046 454 286") << false;
        QTest::newRow("dashes") << QByteArray("046-454-286") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void sin()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QCOMPARE(CheckSIN(text.constData()), ok);
        QCOMPARE(CheckSIN(QString::fromLatin1(text)), ok);
        QVERIFY(!CheckSIN(static_cast<const char*>(nullptr)));
    }

    void names_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "Tremblay" << true;
        QTest::newRow("accents") << "Émilie" << true;
        QTest::newRow("hyphen") << "Smith-Jones" << true;
        QTest::newRow("apostrophe") << "O'Neil" << true;
        QTest::newRow("two words") << "Mary Ann" << true;
        QTest::newRow("blank") << "" << true;
        QTest::newRow("ends with period") << "Jr." << false;
        QTest::newRow("slash") << "A/B" << false;
        QTest::newRow("ampersand") << "Tom & Jo" << false;
        QTest::newRow("digit") << "Anne2" << false;
        QTest::newRow("starts with blank") << " Anne" << false;
        QTest::newRow("double hyphen") << "Smith--Jones" << false;
    }
    void names()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(CheckName(text.toUtf8().constData()), ok);
        QCOMPARE(CheckSpouseName(text.toUtf8().constData()), ok);
    }

    void postCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ottawa") << "K1A 0B1" << true;
        QTest::newRow("lower case") << "k1a 0b1" << true;
        QTest::newRow("no blank") << "K1A0B1" << false;
        QTest::newRow("two blanks") << "K1A  0B1" << false;
        QTest::newRow("letter never used") << "K1D 0B1" << false;
        QTest::newRow("W first") << "W1A 0B1" << false;
        QTest::newRow("digit first") << "11A 0B1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void postCode()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(CheckCAPostCode(text.toUtf8().constData()), ok);
    }

    void postCodeProvince_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("ok");
        QTest::newRow("NL") << "A1C" << int(PROV_NL) << true;
        QTest::newRow("NS") << "B3H" << int(PROV_NS) << true;
        QTest::newRow("PE") << "C1A" << int(PROV_PE) << true;
        QTest::newRow("NB") << "E1C" << int(PROV_NB) << true;
        QTest::newRow("QC") << "H2X" << int(PROV_QC) << true;
        QTest::newRow("ON K") << "K1A" << int(PROV_ON) << true;
        QTest::newRow("ON P") << "P3A" << int(PROV_ON) << true;
        QTest::newRow("MB") << "R3C" << int(PROV_MB) << true;
        QTest::newRow("SK") << "S4P" << int(PROV_SK) << true;
        QTest::newRow("AB") << "T2P" << int(PROV_AB) << true;
        QTest::newRow("BC") << "V6B" << int(PROV_BC) << true;
        QTest::newRow("NU") << "X0A" << int(PROV_NU) << true;
        QTest::newRow("NT") << "X1A" << int(PROV_NT) << true;
        QTest::newRow("NU code in NT") << "X0A" << int(PROV_NT) << false;
        QTest::newRow("YT") << "Y1A" << int(PROV_YT) << true;
        QTest::newRow("Ottawa is not Quebec") << "K1A" << int(PROV_QC) << false;
        QTest::newRow("no province chosen") << "K1A" << int(PROV_NONE) << true;
        QTest::newRow("empty code") << "" << int(PROV_ON) << false;
    }
    void postCodeProvince()
    {
        QFETCH(QString, code);
        QFETCH(int, province);
        QFETCH(bool, ok);
        QCOMPARE(CPostCodeInfo::GetInstance()->IsPostCodeFromProv(code.toUtf8().constData(),
                                                                  ENUMTYPE_PROVINCE(province)), ok);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("address");
        QTest::addColumn<bool>("city");
        QTest::newRow("street") << "123 Main St" << true << true;
        QTest::newRow("apartment") << "12-345 Rue Saint-Denis" << true << true;
        QTest::newRow("blank") << "" << true << true;
        QTest::newRow("city with period") << "St. John's" << true << true;
        QTest::newRow("number sign") << "Apt #5, 10 King St" << true << false;
        QTest::newRow("ends with comma") << "10 King St," << false << false;
        QTest::newRow("reserved character") << "10 King; St" << false << false;
        QTest::newRow("at sign") << "PO Box @ 5" << false << false;
    }
    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, address);
        QFETCH(bool, city);
        CString a(text);
        QCOMPARE(CheckAddress(a), address);
        QCOMPARE(CheckAddrCO(a), address);
        QCOMPARE(CheckCityName(a), city);
    }

    void email_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "anne@example.ca" << true;
        QTest::newRow("dotted local and sub-domain") << "anne.b+tax@mail.example.co.uk" << true;
        QTest::newRow("no at") << "anne.example.ca" << false;
        QTest::newRow("two ats") << "a@b@example.ca" << false;
        QTest::newRow("no dot in domain") << "anne@localhost" << false;
        QTest::newRow("blank inside") << "an ne@example.ca" << false;
        QTest::newRow("double dot") << "anne..b@example.ca" << false;
        QTest::newRow("empty") << "" << false;
    }
    void email()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(checkEmail(text.toUtf8().constData()), ok);
    }

    void phone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasSomething");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("raw");
        QTest::newRow("untouched") << "(000)-0000000" << false << true << "0000000000";
        QTest::newRow("flat edit") << "(613)-5551234" << true << true << "6135551234";
        QTest::newRow("with country code") << "+1 613 555 1234" << true << true << "6135551234";
        QTest::newRow("too short") << "(613)-555123" << true << false << "613555123";
        QTest::newRow("letters") << "613-555-CALL" << true << false << "613555";
        QTest::newRow("empty") << "" << false << false << "";
    }
    void phone()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasSomething);
        QFETCH(bool, valid);
        QFETCH(QString, raw);
        QCOMPARE(ChkPhoneStrHasSomething(text), hasSomething);
        QCOMPARE(CheckPhoneFlatEditNumber(text, true), valid);
        QCOMPARE(QString(GetRawPhoneStr(text, true)), raw);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("business");
        QTest::addColumn<bool>("shelter");
        QTest::addColumn<bool>("partnership");
        QTest::newRow("business number") << "123456789RT0001" << true << false << false;
        QTest::newRow("business number, lower case rt") << "123456789rt0001" << false << false << false;
        QTest::newRow("tax shelter") << "TS123456" << false << true << false;
        QTest::newRow("partnership") << "123456789" << false << false << true;
        QTest::newRow("ten digits") << "1234567890" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, business);
        QFETCH(bool, shelter);
        QFETCH(bool, partnership);
        QCOMPARE(CheckGSTAccountNumber(text), business);
        QCOMPARE(CheckTaxShelterNumber(text), shelter);
        QCOMPARE(CheckPartnershipNumber(text), partnership);
    }

    // Only the digits 0 to 9: no blank, sign, dash or other script's digit.
    void digitsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("digits, leading zeros") << "00123" << true;
        QTest::newRow("a blank") << "12 34" << false;
        QTest::newRow("a dash") << "12-34" << false;
        QTest::newRow("a sign") << "+123" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\xd9\xa1\xd9\xa2") << false;
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xef\xbc\x91") << false;
    }
    void digitsOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(isNumericStr(text, false), digits);
        QCOMPARE(isNumericStr(text, true), digits);
        QVERIFY(isNumericStr(QString(), true));
        QVERIFY(!isNumericStr(QString(), false));
    }

    void duplicates()
    {
        std::list<CString> ignored{CString("000000000")};
        std::list<CString> pins{CString("046454286"), CString("000000000"), CString("000000000"), CString("")};
        QVERIFY(CheckIfAllSomeStringsAreSame(pins, ignored));
        pins.push_back(CString(" 046454286"));
        QVERIFY(!CheckIfAllSomeStringsAreSame(pins, ignored));
        QVERIFY(StringHasChars(CString("a;b"), "|@%^:;\"?~"));
        QVERIFY(!StringHasChars(CString("ab"), "|@%^:;\"?~"));
    }

    void monthsBetween_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("months");
        QTest::newRow("calendar year") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 12;
        QTest::newRow("one day more") << QDate(2024, 1, 1) << QDate(2025, 1, 1) << 13;
        QTest::newRow("fiscal year") << QDate(2023, 7, 15) << QDate(2024, 7, 14) << 12;
        QTest::newRow("one day") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << 1;
        QTest::newRow("end of January to end of February") << QDate(2023, 1, 31) << QDate(2023, 2, 28) << 2;
        QTest::newRow("end before start") << QDate(2024, 3, 5) << QDate(2024, 3, 4) << 0;
        QTest::newRow("no date") << QDate() << QDate(2024, 3, 4) << 0;
    }
    void monthsBetween()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, months);
        QCOMPARE(GetMonthsBetween(from, to), months);
    }

    void textHelpers()
    {
        QVERIFY(isAlphabetic('a'));
        QVERIFY(isAlphabetic('Z'));
        QVERIFY(!isAlphabetic('1'));
        QVERIFY(!isAlphabetic(char(0xE9)));
        CString s("  a   b  c ");
        QCOMPARE(QString(removeContinuousSpace(s)), QStringLiteral(" a b c "));
        QCOMPARE(QString(GetRawPostcode(CString("k1a 0b1"))), QStringLiteral("K1A0B1"));
    }

    void numbersAtLineStart()
    {
        QTemporaryFile f;
        QVERIFY(f.open());
        f.write("Heading line\n111110\tSoybean farming\n  \t112510 Aquaculture\n\n111110\tagain\nx 5\n");
        f.close();
        QSet<QString> codes;
        QVERIFY(ReadNumberFromLineBeginIntoAList(f.fileName(), codes));
        QCOMPARE(codes, (QSet<QString>{QStringLiteral("111110"), QStringLiteral("112510")}));
        std::set<CString> same;
        QVERIFY(ReadNumberFromLineBeginIntoAList(f.fileName(), same));
        QCOMPARE(int(same.size()), 2);
        QVERIFY(!ReadNumberFromLineBeginIntoAList(QStringLiteral("/nonexistent/list.txt"), codes));
    }

    void provinceTable()
    {
        QCOMPARE(int(sizeof(Global_Provs_Info) / sizeof(Global_Provs_Info[0])), kProvinceCount + 1);
        for (int p = 0; p <= kProvinceCount; ++p)
            QCOMPARE(int(Global_Provs_Info[p].number), p);
        QCOMPARE(QString::fromLatin1(Global_Provs_Info[PROV_ON].code), QStringLiteral("ON"));
        QCOMPARE(QString::fromLatin1(Global_Provs_Info[PROV_YT].name), QStringLiteral("Yukon"));
        QCOMPARE(getProvince(QStringLiteral("nl")), PROV_NL);
        QCOMPARE(getProvince(QStringLiteral("XX")), PROV_NONE);
        QVERIFY(IsProvinceSupported(PROV_AB));
        QVERIFY(!IsProvinceSupported(PROV_QC));
        QVERIFY(!IsProvinceSupported(PROV_NONE));
        QVERIFY(!IsProvinceSupported(14));
        QCOMPARE(&GetProvInfo(99), &Global_Provs_Info[0]);
        QString lib = QString::fromLatin1(Global_Provs_Info[PROV_ON].libName);
        getOSLibFilename(QStringLiteral("/opt/q/plugins"), lib);
        QCOMPARE(lib, QStringLiteral("/opt/q/plugins/libProvON.so"));
    }

    // Countries and states by row number: rows never move, codes are unique.
    void placeTables()
    {
        QCOMPARE(QString(countryCode(1)), QStringLiteral("CAN"));
        QCOMPARE(QString(countryCode(2)), QStringLiteral("USA"));
        QCOMPARE(QString(countryCode(0)), QString());
        QCOMPARE(QString(countryCode(g_CountryRows)), QString());
        QSet<QString> codes;
        for (int n = 1; n < g_CountryRows; ++n) {
            QCOMPARE(Global_Countries_Info[n].number, n);
            const QString code = QString::fromLatin1(Global_Countries_Info[n].code);
            QVERIFY2(code.size() == 3 && code == code.toUpper(), qPrintable(code));
            codes.insert(code);
        }
        QCOMPARE(codes.size(), g_CountryRows - 1);
        QCOMPARE(countryOfCode(QStringLiteral(" gbr ")), 96);
        QCOMPARE(countryOfCode(QStringLiteral("XXX")), 0);
        QCOMPARE(g_USStateRows, 52);
        QCOMPARE(QString(usStateCode(33)), QStringLiteral("NY"));
        CString shortName;
        setProvValueToShortName(1, PROV_ON, shortName);
        QCOMPARE(QString(shortName), QStringLiteral("ON"));
        setProvValueToShortName(2, 5, shortName);
        QCOMPARE(QString(shortName), QStringLiteral("CA"));
        setProvValueToShortName(7, 5, shortName);
        QCOMPARE(QString(shortName), QString());
        setProvValueToShortName(1, 14, shortName);
        QCOMPARE(QString(shortName), QString());
    }

    void rawPostalCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("canadian");
        QTest::addColumn<QString>("us");
        QTest::newRow("lower case with blank") << "k1a 0b1" << "K1A0B1" << "";
        QTest::newRow("no blank") << "K1A0B1" << "K1A0B1" << "";
        QTest::newRow("letter never used") << "K1A 0D1" << "" << "";
        QTest::newRow("markup") << "K1A<0B1" << "" << "";
        QTest::newRow("ZIP") << "10001" << "" << "10001";
        QTest::newRow("ZIP+4") << "10001-1234" << "" << "100011234";
        QTest::newRow("four digits") << "1234" << "" << "";
    }
    void rawPostalCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, canadian);
        QFETCH(QString, us);
        QCOMPARE(QString(GetCARawPostcode(typed)), canadian);
        QCOMPARE(QString(GetUSRawPostcode(typed)), us);
    }

    // One message per part missing or wrong, in the caller's format; the
    // count grows by the number added.
    void addressOutsideTheReturn()
    {
        std::list<CString> messages;
        int count = 2;
        const char* format = "%s in [%s] is empty or invalid.";
        QCOMPARE(validateAddr2(count, messages, "1 Main St", "1 Main St", "Ottawa", PROV_ON, 1, "K1A 0B1", format,
                               "home"),
                 0);
        QCOMPARE(validateAddr2(count, messages, "1 Main St", "1 Main St", "", PROV_ON, 1, "K1A 0B1", format, "home"),
                 1);
        QCOMPARE(QString(messages.back()), QStringLiteral("City in [home] is empty or invalid."));
        QCOMPARE(validateAddr2(count, messages, "", "", "Paris", 0, 34, "75001", format, "home"), 1);
        QCOMPARE(QString(messages.back()), QStringLiteral("Street address in [home] is empty or invalid."));
        QCOMPARE(validateAddr2(count, messages, "5 Elm", "5 Elm", "Albany", 0, 2, "", format, "home"), 2);
        QCOMPARE(validateAddr2(count, messages, "5 Elm", "5 Elm", "Nowhere", 0, 0, "<x>", format, "home"), 2);
        QCOMPARE(count, 8);
        QCOMPARE(int(messages.size()), 6);
    }

    void firstNations()
    {
        // Row 0 is "none chosen"; eleven nations follow.
        QCOMPARE(g_FirstNationTotal, 12);
        QCOMPARE(QString::fromUtf8(g_FirstNationInfo[0].name), QString());
        QCOMPARE(QString::fromUtf8(g_FirstNationInfo[1].id), QStringLiteral("11001"));
        QCOMPARE(QString::fromUtf8(g_FirstNationInfo[11].name), QStringLiteral("Vuntut Gwitchin"));
        QCOMPARE(QString::fromUtf8(g_FirstNationInfo[8].name), QStringLiteral("Ta'an Kwäch'än"));
    }
};

QTEST_GUILESS_MAIN(TestChecks)
#include "tst_checks.moc"
