/*
 * Checks which messages a T1 return gives for bad or doubtful answers. A table row holds a small
 * edit and the exact messages expected from it; the test builds a return that raises nothing,
 * applies the edit, runs the check and compares the lists in text and order. Because the untouched
 * return is silent, whatever a row reports comes from its own edit. One table drives the errors of
 * Validate and another the questions of Warning. Separate tests cover how messages and counts add
 * up over repeated calls, and the letters-only text check. The dates in the rows assume 2024 as
 * the tax year.
 */
#include "TaxData_T1New.h"
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using Setup = std::function<void(TaxData_T1New&)>;

// Keeps order and repeats, so a comparison with the expected list also catches a message that
// comes twice or in the wrong place. QStringList also lets QCOMPARE point at the first entry that
// differs.
QStringList toStrings(const std::list<CString>& list)
{
    QStringList out;
    for (const CString& s : list)
        out << s;
    return out;
}

// A single Ontario resident whose return passes every check and raises no warning.
std::unique_ptr<TaxData_T1New> cleanReturn()
{
    // A new object per call keeps one row's edits out of the next. A check added to Validate or
    // Warning that fires on this base would make unrelated rows fail, so its field must then be
    // answered here.
    auto t1 = std::make_unique<TaxData_T1New>();
    t1->setMainTaxProvince(PROV_ON);
    t1->fld_FirstName = "Marie";
    t1->fld_LastName = "Tremblay";
    // The question fields below need real answers because the rows treat -1 as unanswered, for
    // instance in this field, the language and the foreign property status.
    t1->fld_iFirstTimeFiler = 1;
    t1->fld_iLastnameChanged = 1;
    t1->fld_Addr = "123 Main Street";
    t1->fld_LargerCity = "Ottawa";
    t1->fld_Phone = "(613)-5551234";
    t1->fld_iProvResidence = PROV_ON;
    // The postal code has to fit the residence province: K goes with Ontario here, while a code
    // starting with H on the same return is reported as belonging elsewhere.
    t1->fld_PostCode = "K1A 0B1";
    t1->fld_iHomeAddrSameAsMailAddr = 0;
    // Passes the check-digit sum for SINs: doubling every second digit and adding the digits gives
    // 0+8+6+8+5+8+2+7+6 = 50, a multiple of 10.
    t1->fld_SinNum = "046454286";
    t1->fld_nMaritalStatus = 5;  // single
    // Makes the taxpayer 44 in 2024, which is below the limits of 60 and 65 that the rows for
    // 14600 and 11300 rely on.
    t1->fld_DOB = QDate(1980, 5, 1);
    t1->fld_nLanguage = 0;
    t1->fld_nForeignProperty = 1;
    t1->fld_m_iSameNameAddrAsLastYear = 0;
    return t1;
}

// Moves the tax province, the residence and the postal code together. Changing the province alone
// would add the postal code mismatch to the messages that a province row wants to see.
void liveIn(TaxData_T1New& t, ENUMTYPE_PROVINCE prov, const char* postCode)
{
    t.setMainTaxProvince(prov);
    t.fld_iProvResidence = prov;
    t.fld_PostCode = postCode;
}

// Fills in what the spouse checks ask for, so that with a valid SIN the return stays silent. Rows
// that want a spouse error call this first and then spoil one field.
void marriedTo(TaxData_T1New& t, const char* spouseSin)
{
    t.fld_nMaritalStatus = 0;
    // The checks on the spouse's SIN and birth date follow this flag and not the marital status:
    // the row for 11701 while married sets status 0 alone and gets no spouse message.
    t.m_spouseRelated = true;
    t.fld_FirstNameOfSpouse = "Jean";
    t.fld_SinNumOfSpouse = spouseSin;
    t.fld_DOBSpouse = QDate(1979, 2, 3);
}

// Messages are compared whole, punctuation included, so a text reworded in the return's code must
// be changed here too.
const char* kLastNameMsg = "Please enter the firstname and lastname.";
const char* kBadSin = "The SIN (Social Insurance Number) is not valid, it should be 9 digits only, no spaces or dashes.";
const char* kPostCodeFormat = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
const char* kPostCodeProv = "The postal code in mailing address doesn't belong to the residence province selected.";
const char* kTlicho = "Answer the question Did you reside on Tlicho lands or in a Tlicho community at the end of tax year? on page 1 of T1.";
const char* kDeline = "Please answer whether you resided on Deline Settlement Lands at the tax year end on page 1.";
const char* kDisabilityMonths = "Please enter both the disability benefit and the number of months for disability benefit in T4A(P) slip.";
const char* kTooManyMonths = "Total months for disability and retirement benefit from T4A(P) slip can NOT exceed 12.";
}

// Lets a std::function travel through a QTest data column, which stores its values as Qt
// meta-types. The macro must stand at global scope, so it comes after the unnamed namespace
// closes.
Q_DECLARE_METATYPE(Setup)

class TestT1Validate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then the slot without
    // the suffix runs once per row. Renaming one without the other breaks the pair.
    void validate_data();
    void validate();
    void warnings_data();
    void warnings();
    void keepsEarlierMessagesAndRepeats();
    void alphabeticText_data();
    void alphabeticText();
};

// Rows that sit on both sides of a limit come in pairs, one passing and one failing, so a limit
// moved in either direction is noticed.
void TestT1Validate::validate_data()
{
    // The columns must be declared before the first row, and in the order in which the row helper
    // streams its values.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("expected");

    // Taking the edit as a Setup parameter turns the lambda into the exact type of the first
    // column; QTest checks the type of streamed data against the column. Flags default to 1, so a
    // row names them only when it wants something else.
    auto row = [](const char* name, Setup s, QStringList expected, int flags = 1) {
        QTest::newRow(name) << s << flags << expected;
    };

    // The base case. If this row fails, the fault is in the shared return or in a new check, and
    // failures in the other rows say little until it passes again.
    row("clean return", [](TaxData_T1New&) {}, {});

    // Identification
    row("blank last name", [](TaxData_T1New& t) { t.fld_LastName = "  "; }, {kLastNameMsg});
    // A missing first name is no error for Validate; Warning asks for a confirmation instead, as
    // its own table shows.
    row("blank first name passes", [](TaxData_T1New& t) { t.fld_FirstName = ""; }, {});
    row("name with a period", [](TaxData_T1New& t) { t.fld_FirstName = "Marie."; },
        {"Please correct the tax payer's name. Name should start and end with an alpha character; no '.', '/', '&' etc."});
    // Both names break the rule, yet the message comes once, since one text covers the whole name.
    row("both names bad, one message", [](TaxData_T1New& t) { t.fld_FirstName = "M&"; t.fld_LastName = "T/"; },
        {"Please correct the tax payer's name. Name should start and end with an alpha character; no '.', '/', '&' etc."});
    row("first-time filer unanswered", [](TaxData_T1New& t) { t.fld_iFirstTimeFiler = -1; },
        {"Please answer if the tax payer is a First Time T1 filer? e.g. new immigrant etc."});
    row("last-name change unanswered, EFILE", [](TaxData_T1New& t) { t.fld_iLastnameChanged = -1; },
        {"Please answer if tax payer's last name was changed in tax year on page 1."});
    // Same edit as the row above; only flags 0 in place of 1 silences the question.
    row("last-name change unanswered, not EFILE", [](TaxData_T1New& t) { t.fld_iLastnameChanged = -1; }, {}, 0);
    // The answer 1 makes the date compulsory, and a date never entered counts as one outside the
    // tax year.
    row("marital change without date", [](TaxData_T1New& t) { t.fld_m_bMarritalChange = 1; },
        {"Marital change date should be in the tax year."});
    // The last day before the tax year, so a check that is one day too lenient would fail here.
    row("marital change in 2023", [](TaxData_T1New& t) {
            t.fld_m_bMarritalChange = 1;
            t.fld_ws_maritalchg_date = QDate(2023, 12, 31);
        }, {"Marital change date should be in the tax year."});
    row("marital change in 2024", [](TaxData_T1New& t) {
            t.fld_m_bMarritalChange = 1;
            t.fld_ws_maritalchg_date = QDate(2024, 7, 1);
        }, {});
    // A street of one blank counts as empty. The RR and box fields are not filled in the base
    // return, so nothing else can stand in for it.
    row("no street, RR or box", [](TaxData_T1New& t) { t.fld_Addr = " "; },
        {"Please enter street address, RR, and/or P.O. Box on page 1."});
    row("P.O. box alone is enough", [](TaxData_T1New& t) { t.fld_Addr = ""; t.fld_LargerPOBox = "PO Box 12"; }, {});
    row("city blank", [](TaxData_T1New& t) { t.fld_LargerCity = ""; }, {"City name in mailing address is empty."});
    // Three digits in the brackets and six after the dash make nine, one short of a full number.
    row("phone with nine digits", [](TaxData_T1New& t) { t.fld_Phone = "(613)-555123"; },
        {"Phone number on page 1 is invalid."});
    row("area code starting with 0", [](TaxData_T1New& t) { t.fld_Phone = "(013)-5551234"; },
        {"Area code in phone number on page 1 is invalid."});
    // This area code starts with 0 too, but a number made only of zeros is taken as not entered
    // and raises nothing, unlike 013 in the row above.
    row("untouched phone mask", [](TaxData_T1New& t) { t.fld_Phone = "(000)-0000000"; }, {});
    row("NL Inuit question unanswered", [](TaxData_T1New& t) { liveIn(t, PROV_NL, "A1A 1A1"); },
        {"Answer the question Did you reside on Labrador Inuit lands or in an Inuit community? on page 1."});
    // Two questions left open give two messages, Tlicho before Deline.
    row("NT both questions unanswered", [](TaxData_T1New& t) { liveIn(t, PROV_NT, "X1A 2B3"); }, {kTlicho, kDeline});
    // With Deline answered by 1, the open Tlicho field gives no message.
    row("NT only Tlicho unanswered", [](TaxData_T1New& t) {
            liveIn(t, PROV_NT, "X1A 2B3");
            t.fld_iDeline = 1;
        }, {});
    // The value 0 is the yes answer for fld_iDeline and opens the follow-up about citizenship; the
    // 1 in the row above does not.
    row("NT Deline yes, citizenship unanswered", [](TaxData_T1New& t) {
            liveIn(t, PROV_NT, "X1A 2B3");
            t.fld_iTlicho = 1;
            t.fld_iDeline = 0;
        }, {"Please answer whether you are citizen of Deline."});
    row("YT settlement question unanswered", [](TaxData_T1New& t) { liveIn(t, PROV_YT, "Y1A 1A1"); },
        {"Please answer the question Did you reside on the Settlement Land of a Self-Governing Yukon First Nation at the end of tax year?  on page 1 of T1."});
    // Here 0 in the settlement field means yes and brings in two further questions. The
    // citizenship field counts as unanswered at 2, not only at -1 as other questions do.
    row("YT settlement yes, nation and citizenship missing", [](TaxData_T1New& t) {
            liveIn(t, PROV_YT, "Y1A 1A1");
            t.fld_iIsYTFirstNation = 0;
            t.fld_iFirstNation = 0;
            t.fld_iCitizenSelfGov = 2;
        }, {"Please specify First Nation Name on page 1 of T1.",
            "Please answer whether you are a citizen of Self-Governing First Nation."});
    row("date of move in 2023", [](TaxData_T1New& t) { t.fld_DateOfMove = QDate(2023, 6, 1); },
        {"The date of move is not valid."});
    row("date of move in 2024", [](TaxData_T1New& t) { t.fld_DateOfMove = QDate(2024, 6, 1); }, {});
    // Worked out from the clock when the table is built, so the date stays one day in the future
    // whenever the test runs.
    row("date of move after today", [](TaxData_T1New& t) { t.fld_DateOfMove = QDate::currentDate().addDays(1); },
        {"The date of move is not valid."});
    row("residence differs, no province", [](TaxData_T1New& t) { t.fld_iHomeAddrSameAsMailAddr = 1; },
        {"Choose a province if residence province is not same as mailing province."});
    // Nine zeros add up to 0, which a plain check-digit sum would accept, so this number needs a
    // refusal of its own. The same digits are accepted for a spouse further down.
    row("SIN of nine zeros", [](TaxData_T1New& t) { t.fld_SinNum = "000000000"; }, {kBadSin});
    // The last digit is one higher than in the base return, so the check sum is 51 instead of 50.
    row("SIN failing its check digit", [](TaxData_T1New& t) { t.fld_SinNum = "046454287"; }, {kBadSin});
    row("marital status unanswered", [](TaxData_T1New& t) { t.fld_nMaritalStatus = -1; },
        {"Please answer the marital status in tax year."});
    row("spouse SIN of nine zeros accepted", [](TaxData_T1New& t) { marriedTo(t, "000000000"); }, {});
    row("spouse with valid SIN", [](TaxData_T1New& t) { marriedTo(t, "130692544"); }, {});
    row("spouse SIN blank", [](TaxData_T1New& t) { marriedTo(t, " "); },
        {"Spouse's or common-law partner's S.I.N. is not valid."});
    // Eight digits, one short. A blank and a malformed number share one message.
    row("spouse SIN invalid", [](TaxData_T1New& t) { marriedTo(t, "13069254"); },
        {"Spouse's or common-law partner's S.I.N. is not valid."});
    row("spouse has the taxpayer's SIN", [](TaxData_T1New& t) { marriedTo(t, "046454286"); },
        {"Your spouse or common-law partner cannot have the same SIN number as yours."});
    // The comparison of the two numbers still runs when the taxpayer's own SIN is refused, so both
    // messages appear, the refusal first.
    row("both SINs nine zeros", [](TaxData_T1New& t) { marriedTo(t, "000000000"); t.fld_SinNum = "000000000"; },
        {kBadSin, "Your spouse or common-law partner cannot have the same SIN number as yours."});
    row("spouse name with ampersand", [](TaxData_T1New& t) { marriedTo(t, "130692544"); t.fld_FirstNameOfSpouse = "Jean & Co"; },
        {"Please correct the spouse's name. Name should start and end with an alpha character; no '.', '/', '&', etc."});
    // The base return is single and m_spouseRelated is not set, so leftover spouse data that would
    // otherwise fail is not looked at.
    row("spouse details ignored when not related", [](TaxData_T1New& t) {
            t.fld_SinNumOfSpouse = "bad";
            t.fld_FirstNameOfSpouse = "J.";
        }, {});
    row("no birth date", [](TaxData_T1New& t) { t.fld_DOB = QDate(); }, {"Your birthdate is invalid."});
    // 2024 - 1894 = 130 is refused and 2024 - 1895 = 129 in the next row is accepted, which puts
    // the highest allowed age at 129.
    row("born 1894 (age 130)", [](TaxData_T1New& t) { t.fld_DOB = QDate(1894, 1, 1); }, {"Your birthdate is invalid."});
    row("born 1895 (age 129)", [](TaxData_T1New& t) { t.fld_DOB = QDate(1895, 1, 1); }, {});
    row("spouse without birth date", [](TaxData_T1New& t) { marriedTo(t, "130692544"); t.fld_DOBSpouse = QDate(); },
        {"Spouse birthdate is invalid."});
    // One cent too much is enough. The two split fields are left unset here without a message, so
    // the split check below needs an entry or departure date.
    row("spouse taxable above net income", [](TaxData_T1New& t) {
            marriedTo(t, "130692544");
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 30000;
            t.m_wsSpouseInc.fld_SpouseIncomeLine260 = 30000.01;
        }, {"Spouse's taxable income can not be greater than his/her net income."});
    // 20000 + 9999 = 29999, one dollar short of the 30000 net income. The entry date is what makes
    // the split compulsory.
    row("immigrant, spouse income split off by one dollar", [](TaxData_T1New& t) {
            marriedTo(t, "130692544");
            t.fld_DOEntry = QDate(2024, 4, 1);
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 30000;
            t.m_wsSpouseInc.fld_5263 = 20000;
            t.m_wsSpouseInc.fld_5267 = 9999;
        }, {"The sum of field 52630 and 52670 of spouse's income must equal spouse's net income in spouse's income support dialog."});
    // The same amounts with a departure date in place of the entry date, since either one has to
    // trigger the check.
    row("emigrant, spouse income split off by one dollar", [](TaxData_T1New& t) {
            marriedTo(t, "130692544");
            t.fld_DODepart = QDate(2024, 9, 1);
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 30000;
            t.m_wsSpouseInc.fld_5263 = 20000;
            t.m_wsSpouseInc.fld_5267 = 9999;
        }, {"The sum of field 52630 and 52670 of spouse's income must equal spouse's net income in spouse's income support dialog."});

    // Mailing address
    row("foreign address in CAN", [](TaxData_T1New& t) { t.fld_bUseForeignAddr = 1; t.fld_CountryCode3 = "can"; },
        {"Country code should not be 'CAN'."});
    row("foreign country code of two letters", [](TaxData_T1New& t) { t.fld_bUseForeignAddr = 1; t.fld_CountryCode3 = "US"; },
        {"Country code should have 3 characters."});
    row("USA without state", [](TaxData_T1New& t) { t.fld_bUseForeignAddr = 1; t.fld_CountryCode3 = "USA"; },
        {"USA state code should be 2 characters."});
    row("USA with state", [](TaxData_T1New& t) {
            t.fld_bUseForeignAddr = 1;
            t.fld_CountryCode3 = "USA";
            t.fld_USAStateCode2 = "NY";
            // With a foreign address in use the empty postal code raises nothing; the next row
            // shows the same empty field giving two messages on a Canadian address.
            t.fld_PostCode = "";
        }, {});
    row("postal code empty", [](TaxData_T1New& t) { t.fld_PostCode = ""; }, {kPostCodeFormat, kPostCodeProv});
    // Only the format is reported: without the blank the code is still recognised as an Ontario
    // one.
    row("postal code without the blank", [](TaxData_T1New& t) { t.fld_PostCode = "K1A0B1"; }, {kPostCodeFormat});
    row("postal code of another province", [](TaxData_T1New& t) { t.fld_PostCode = "H2X 1Y4"; }, {kPostCodeProv});
    // The value 0 means no province chosen. The postal code is then not also reported as a
    // mismatch.
    row("no residence province", [](TaxData_T1New& t) { t.fld_iProvResidence = 0; },
        {"Enter the province of your residence on page 1."});
    row("care-of with reserved character", [](TaxData_T1New& t) { t.fld_AddrCareOf = "Smith <office>"; },
        {"CareOf field in mailing address is invalid."});
    row("street ending in a dash", [](TaxData_T1New& t) { t.fld_Addr = "123 Main Street -"; },
        {"Mailing address must begin/end by an alphabetic letter or digit, please remove special character(s)."});
    row("P.O. box with reserved character", [](TaxData_T1New& t) { t.fld_LargerPOBox = "Box #12*"; },
        {"P.O. Box in mailing address is invalid."});
    row("RR with reserved character", [](TaxData_T1New& t) { t.fld_Addr_RR = "RR 2;"; },
        {"RR field in mailing address is invalid."});
    row("city with a digit at the end only", [](TaxData_T1New& t) { t.fld_LargerCity = "Ottawa!"; },
        {"City name in mailing address is invalid."});

    // Other answers and dates
    row("language unanswered", [](TaxData_T1New& t) { t.fld_nLanguage = -1; }, {"Select your language preference on page 1."});
    row("bad email", [](TaxData_T1New& t) { t.fld_TPEmail = "marie@"; }, {"Tax payer's email address on page 1 is not valid."});
    row("good email", [](TaxData_T1New& t) { t.fld_TPEmail = "marie@example.ca"; }, {});
    row("foreign property unanswered", [](TaxData_T1New& t) { t.fld_nForeignProperty = -1; },
        {"Answer the foreign property status on page 1."});
    row("same name and address unanswered", [](TaxData_T1New& t) { t.fld_m_iSameNameAddrAsLastYear = -1; },
        {"Answer the question whether CRA has your current name, address, date of birth and direct deposit information? on page 1."});
    // A death after the tax year is accepted, while the next row refuses one before it. Entry and
    // departure dates are held to the year itself.
    row("death in 2025 accepted", [](TaxData_T1New& t) { t.fld_DOD = QDate(2025, 2, 1); }, {});
    row("death in 2023", [](TaxData_T1New& t) { t.fld_DOD = QDate(2023, 2, 1); },
        {"The date of Death is not entered as in the tax year."});
    // Both dates are wrong but share one text, which must be added once.
    row("entry and departure outside the year, one message", [](TaxData_T1New& t) {
            t.fld_DOEntry = QDate(2023, 2, 1);
            t.fld_DODepart = QDate(2022, 2, 1);
        }, {"The date of Entry or Departure is not entered as in the tax year."});
    // Status 1 alone is enough to bring in this date check, without m_spouseRelated. The same date
    // on the single base return is ignored in the row for no spouse.
    row("spouse entry outside the year", [](TaxData_T1New& t) {
            t.fld_nMaritalStatus = 1;
            t.fld_SpouseDOEntry = QDate(2020, 1, 1);
        }, {"The date of Spouse's Entry is not entered as in the tax year."});
    row("spouse entry ignored without a spouse", [](TaxData_T1New& t) { t.fld_SpouseDOEntry = QDate(2020, 1, 1); }, {});

    // Income
    row("10120 within the margin of 10100", [](TaxData_T1New& t) { t.fld_101 = 100; t.fld_102.readFromString("100.005"); }, {});
    // An excess of a full cent is reported, while 100.005 read from text against 100 passes in the
    // row above.
    row("10120 above 10100", [](TaxData_T1New& t) { t.fld_101 = 100; t.fld_102 = 100.01; },
        {"Field 10120 cannot be greater than field 10100."});
    row("OAS under 65", [](TaxData_T1New& t) { t.fld_113 = 500; },
        {"Line 11300 is old age security (OAS) income. Tax payer under age 65 should NOT receive OAS. Please remove T4A(OAS) slips from tax return."});
    // Born on the last day of 1959, the taxpayer turns 65 on the last day of 2024, the latest
    // birth date that still reaches the age in the year.
    row("OAS at 65", [](TaxData_T1New& t) { t.fld_113 = 500; t.fld_DOB = QDate(1959, 12, 31); }, {});
    // fld_114 is set well above the 1000 so that the separate limit of 15200 against 11400 adds no
    // message.
    row("disability amount without months", [](TaxData_T1New& t) { t.fld_114 = 5000; t.fld_11410 = 1000; },
        {kDisabilityMonths});
    row("disability months without amount", [](TaxData_T1New& t) { t.fld_ws_5555 = 3; }, {kDisabilityMonths});
    // Twelve retirement months already fill the year, and in that case the missing disability
    // months are not reported.
    row("disability amount without months beside 12 retirement months", [](TaxData_T1New& t) {
            t.fld_114 = 9000;
            t.fld_ws_5540 = 12;
            t.fld_ws_5566 = 8000;
            t.fld_11410 = 1000;
        }, {});
    // 12 + 1 = 13 months. The amounts stay within 11400 (8000 and 1000 against 9000), so only the
    // total of months is wrong.
    row("13 months in all", [](TaxData_T1New& t) {
            t.fld_114 = 9000;
            t.fld_ws_5540 = 12;
            t.fld_ws_5566 = 8000;
            t.fld_ws_5555 = 1;
            t.fld_11410 = 1000;
        }, {kTooManyMonths});
    row("retirement amount without months", [](TaxData_T1New& t) { t.fld_114 = 9000; t.fld_ws_5566 = 8000; },
        {"Please enter both the retirement benefit and the number of months for retirement benefit in T4A(P) slip."});
    // The months come to 6 + 6 = 12, exactly the limit, so they raise nothing. Each benefit alone
    // is one cent above 11400, hence two messages.
    row("retirement and disability above 11400", [](TaxData_T1New& t) {
            t.fld_114 = 1000;
            t.fld_ws_5540 = 6;
            t.fld_ws_5566 = 1000.01;
            t.fld_ws_5555 = 6;
            t.fld_11410 = 1000.01;
        }, {"Retirement benefit included in field 11400 cannot be greater than field 11400 of T1.",
            "Field 15200 cannot be greater than field 11400 of T1."});
    row("UCCB on both sides", [](TaxData_T1New& t) { t.fld_UUCB = 100; t.fld_SpouseUUCB = 100; },
        {"Universal Child Care Benefit can only be claimed by the one with lower net income in the family. You reported UCCB benefit from your spouse on page 1 of T1, also from line 117 on page 2 of T1."});
    row("11701 with UCCB", [](TaxData_T1New& t) { t.fld_UUCB = 100; t.fld_185 = 50; },
        {"Field 11701 cannot be claimed when UCCB amount is claimed in field 11700."});
    row("11701 while married", [](TaxData_T1New& t) { t.fld_185 = 50; t.fld_nMaritalStatus = 0; },
        {"Field 11701 can not be claimed when marital status is married or common-law for the tax year."});
    row("11905 above 11900", [](TaxData_T1New& t) { t.fld_119 = 100; t.fld_11905 = 200; },
        {"Field 11905 cannot be greater than field 11900."});
    // The missing review tick and the unanswered question are reported separately; the next row
    // clears both.
    row("partnership income not reviewed or answered", [](TaxData_T1New& t) { t.fld_122 = 1000; },
        {"Please review the supporting fields for line 12200, check the review checkbox.",
         "Please answer the question below field 12200, if partnership income at field 12200 is a tax shelter or an inactive business."});
    row("partnership income reviewed and answered", [](TaxData_T1New& t) {
            t.fld_122 = 1000;
            t.m_ws12200.fld_review_122 = 1;
            t.m_ws12200.fld_5330 = 1;
        }, {});
    row("limited-partnership loss without partnership income", [](TaxData_T1New& t) { t.m_lpLossCarryForward = 250; },
        {"Field 53540 (Limited partnership loss carry forward) requires an entry in line 12200 or 12600 of T1."});
    row("section 31 with a farm profit", [](TaxData_T1New& t) { t.fld_ws141_farmincome_section31 = 1; t.fld_141 = 10; },
        {"Please enter a negative amount to claim a farm loss."});
    // Losses are negative, so too large a claim means a lower number: -5000 is below the actual
    // -3000.
    row("section 31 loss beyond the actual loss", [](TaxData_T1New& t) {
            t.fld_ws141_farmincome_section31 = 1;
            t.fld_141 = -5000;
            t.m_farmIncome = -3000;
        }, {"Please enter a loss less than the actual farm loss."});
    row("14600 at 44", [](TaxData_T1New& t) { t.fld_146 = 10; },
        {"Tax payer under age 60 should not have an amount at field 14600."});
    // 2024 - 1964 = 60, the first age at which the amount is accepted.
    row("14600 at 60", [](TaxData_T1New& t) { t.fld_146 = 10; t.fld_DOB = QDate(1964, 1, 1); }, {});

    // Deductions
    row("one RC form alone", [](TaxData_T1New& t) { t.m_ws20700.fld_ws_207_RC268 = 500; }, {});
    row("two RC forms", [](TaxData_T1New& t) {
            t.m_ws20700.fld_ws_207_RC267 = 500;
            t.m_ws20700.fld_ws_207_RC269 = 500;
        }, {"Field 20700 comes from a combination of RC267/RC268/RC269, it is not allowed."});
    row("21700 without its sources", [](TaxData_T1New& t) { t.fld_21700 = 100; },
        {"Field 21700 cannot be greater than field 21698/21699 in T1."});
    // Each supporting amount is compared with 23200 on its own: 200 and 300 both exceed 100,
    // giving one message each.
    row("23200 supporting amounts too high", [](TaxData_T1New& t) {
            t.fld_232 = 100;
            t.m_ws23200.fld_ws_232_6765 = 200;
            t.m_ws23200.fld_ws_232_5337 = 300;
        }, {"The supporting field Statement of Tax Shelter Loss or Deduction for field 23200 in T1 cannot be greater than field 23200.",
            "Supporting field CCA on films and/or video tapes for field 23200 in T1 cannot be greater than field 23200."});
    row("25000 above 14700", [](TaxData_T1New& t) { t.fld_147 = 1000; t.fld_250 = 1001; },
        {"Field 25000 in T1 cannot be greater than the total of fields 14400, 14500, and 14600 of T1."});
    row("restricted farm loss with a farm loss", [](TaxData_T1New& t) {
            t.fld_141 = -100;
            t.m_ws25200.fld_ws_5496 = 50;
        }, {"Restricted farm loss at field 25200 in T1 requires a farming profit in the tax year, and the net farming income cannot be less than the restricted farm loss."});
    // The profit of 10000 covers the 500, so the farming profit rule is met and only the 400
    // carried over from last year is exceeded.
    row("restricted farm loss above last year's amount", [](TaxData_T1New& t) {
            t.fld_141 = 10000;
            t.m_ws25200.fld_ws_5496 = 500;
            t.fld_Section31FarmLoss_LYA = 400;
        }, {"The carryforward amount of section 31 farming loss, entered in field 25200, exceeds the max entered in Last Year Amount wizard."});
    row("Quebec tax without its income", [](TaxData_T1New& t) { t.m_ws43700.fld_ws_5349 = 100; },
        {"In the supporting fields for field 43700 of T1, Quebec tax deducted and Income on which Quebec tax was withheld should be claimed at the same time."});
    row("Quebec tax with its income", [](TaxData_T1New& t) {
            t.m_ws43700.fld_ws_5349 = 100;
            t.m_ws43700.fld_ws_5350 = 1000;
        }, {});
    // Two limits that do not depend on each other: 10 against a 21999 that is not filled in, and
    // 101 against employment income of 100.
    row("22000 and 24400 too high", [](TaxData_T1New& t) {
            t.fld_220 = 10;
            t.fld_101 = 100;
            t.fld_244 = 101;
        }, {"Field 22000 cannot be greater than field 21999.",
            "Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1."});
    row("24901 without 24900", [](TaxData_T1New& t) { t.fld_24901 = 10; },
        {"There is an amount in field 24901, it requires an amount also in field 24900."});
    row("25300 above 12700", [](TaxData_T1New& t) { t.fld_253 = 10; },
        {"Field 253 can NOT be greater than field 127 on page 2 of T1."});
    // The same amount as in the row above passes once a date of death in the year is set, because
    // the limit by 12700 is lifted.
    row("25300 above 12700 for a deceased", [](TaxData_T1New& t) { t.fld_253 = 10; t.fld_DOD = QDate(2024, 3, 1); }, {});
    row("25999 without 12700 or 12701", [](TaxData_T1New& t) { t.fld_25999 = 10; },
        {"There is an amount in field 25999, it requires an amount also in field 12700.",
         "The amount at field 25999 cannot be greater than the amount at field 12701."});

    // Schedule 1 and 5 amounts, appended inside the deductions
    row("30300 with 30400", [](TaxData_T1New& t) { t.fld_303 = 1; t.fld_30400 = 1; },
        {"Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time."});
    row("30499 of 23", [](TaxData_T1New& t) { t.fld_30499 = 23; }, {"Field 30499 cannot be greater than 22."});
    // 22 itself is allowed; 23 in the row above is the first value refused.
    row("30499 of 22", [](TaxData_T1New& t) { t.fld_30499 = 22; }, {});
    row("31220 with 31240 and 10105", [](TaxData_T1New& t) {
            t.fld_31220 = 1;
            t.fld_31240 = 1;
            t.fld_10105 = 1;
        }, {"Field 31220 and 31240 cannot be claimed at the same time.",
            "Field 10105 is claimed, so you cannot claim field 31220 or 31240."});
    // The first and third worksheets name the same dependant, so a check that looked only at
    // neighbouring worksheets would miss this.
    row("dependant claimed twice for 31800", [](TaxData_T1New& t) {
            t.m_ws318Dep[0].fld_depIndex = 2;
            t.m_ws318Dep[2].fld_depIndex = 2;
        }, {"A dependant is claimed twice for field 31800, please correct it."});
    // Pins the reach of the duplicate check: the same index in the last two of these worksheets
    // gives no message.
    row("same dependant only in 4th and 5th worksheets", [](TaxData_T1New& t) {
            t.m_ws318Dep[3].fld_depIndex = 1;
            t.m_ws318Dep[4].fld_depIndex = 1;
        }, {});
    // One cent above 10000 triggers the conflict, and it takes the disability claim in m_ws31600
    // as well as the attendant care choice.
    row("attendant care above 10000 with disability amount", [](TaxData_T1New& t) {
            t.m_medExpInfo.fld_disabled_nodisablityclaim = 1;
            t.m_medExpInfo.fld_medexp_attcare = 10000.01;
            t.m_ws31600.fld_ws316_claim = 1;
        }, {"Disability amount can not be claimed since tax payer chose to claim more than $10,000 in attendant care cost."});
    // The two worksheets are checked separately, each with tax of 200 on income of 100, so BC can
    // give two messages for logging.
    row("BC logging tax above income in both worksheets", [](TaxData_T1New& t) {
            liveIn(t, PROV_BC, "V6B 1A1");
            t.m_wsLogging.fld_loggingincome = 100;
            t.m_wsLogging.fld_loggingtax = 200;
            t.fld_ws_5335 = 100;
            t.fld_ws_5308 = 200;
        }, {"Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields dialog below line 40600.",
            "BC logging tax cannot be greater than BC logging income, please revise the amount in supporting-field-dialog for logging credit on page 2 of Schedule 1."});
    // Quebec gets its own wording for the same rule. The income is left unset, so even a tax of 1
    // is too much.
    row("QC logging tax above income", [](TaxData_T1New& t) {
            liveIn(t, PROV_QC, "H2X 1Y4");
            t.m_wsLogging.fld_loggingtax = 1;
        }, {"Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields dialog following line 406 in Schedule 1."});

    // Credits, refund and balance
    row("educator supply above 1000", [](TaxData_T1New& t) { t.fld_468 = 1000.01; },
        {"Educator supply amount at field 468 exceeds the maximum amount."});
    row("educator supply at 1000", [](TaxData_T1New& t) { t.fld_468 = 1000; }, {});
    // Each of the three refunds is refused with its own message, in the order of the line numbers.
    row("pre-bankruptcy overpayments", [](TaxData_T1New& t) {
            t.fld_bBankrupt = 1;
            t.fld_BankruptDate = QDate(2024, 8, 1);
            t.fld_448 = 10;
            t.fld_450 = 10;
            t.fld_452 = 10;
        }, {"Pre-bankrupt tax return cannot claim CPP overpayment at filed 44800 on last page of T1.",
            "Pre-bankrupt tax return cannot claim EI overpayment at filed 45000 on last page of T1.",
            "Pre-bankrupt tax return cannot claim refundable medical expense supplement at field 452 on page 4 of T1."});
}

// Runs once per row of validate_data. The expected list is the whole output, so an extra message
// fails the row just as a missing one does.
void TestT1Validate::validate()
{
    QFETCH(Setup, setup);
    QFETCH(int, flags);
    QFETCH(QStringList, expected);
    auto t1 = cleanReturn();
    setup(*t1);
    std::list<CString> messages;
    const int count = t1->Validate(static_cast<unsigned char>(flags), messages);
    // The texts are compared before the count because a failed QCOMPARE leaves the function at
    // once, and the differing message tells more than a wrong number.
    QCOMPARE(toStrings(messages), expected);
    QCOMPARE(count, expected.size());
}

// Questions to confirm, as opposed to errors. There is no flags column, since Warning is called
// with the list alone.
void TestT1Validate::warnings_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char* name, Setup s, QStringList expected) { QTest::newRow(name) << s << expected; };

    const char* immigrant = "Please confirm this is a return for a new immigrant in the tax year.";
    const char* canadianIncome = "Please confirm your Canadian sourced non-resident income, entered as supporting field 52920 for field 15000 of T1, is zero.";
    const char* foreignIncome = "Please confirm your foreign sourced non-resident income, entered as supporting field 52930 for field 15000 of T1, is zero.";
    const char* emigrant = "Please confirm this is a return for a departure emigrant in the tax year.";
    const char* immigrantIncome = "Since you have indicated that you are an immigrant of Canada, please ensure that only the income earned while living in Canada, after your date of entry, is claimed at field 11300, 11400, 11500, 11900, 12600, or 12900 of T1";
    const char* emigrantIncome = "Since you have indicated that you are an emigrant of Canada, please ensure that only the income earned while living in Canada, before your date of departure, is claimed at field 11300, 11400, 11500, 11900, 12600, or 12900 of T1";
    const char* overpayment = "T1 Field 44800/45000 is greater than $750, please verify T4 slip's amounts are correctly entered.";

    row("clean return", [](TaxData_T1New&) {}, {});
    row("blank first name", [](TaxData_T1New& t) { t.fld_FirstName = " "; },
        {"Please confirm that tax payer has no first name."});
    row("marital change", [](TaxData_T1New& t) { t.fld_m_bMarritalChange = 1; },
        {"Since your marital status has changed, your benefit and credit payments may be impacted if you did not previously inform the Canada Revenue Agency (CRA). The CRA will send you a redetermination notice if a recalculation determines that you were paid too much or too little. You can go to the benefits calculator to estimate any potential changes to your payments."});
    // The text is put together from the first and last name joined by a blank and the date written
    // out in long form.
    row("deceased", [](TaxData_T1New& t) { t.fld_DOD = QDate(2024, 3, 15); },
        {"Please confirm this return is for a deceased. Tax payer's name is [Marie Tremblay], and date of death is [March 15, 2024]."});
    // The name is the preparer's text: a "%s" in it is not a place for the date.
    row("deceased with a placeholder in the name",
        [](TaxData_T1New& t) { t.fld_DOD = QDate(2024, 3, 15); t.fld_LastName = "Trem%sblay"; },
        {"Please confirm this return is for a deceased. Tax payer's name is [Marie Trem%sblay], and date of death is [March 15, 2024]."});
    // Validate accepts this date as well, so a death after the tax year passes through both checks
    // without a word.
    row("death in 2025 is not a deceased return", [](TaxData_T1New& t) { t.fld_DOD = QDate(2025, 1, 15); }, {});
    // Both non-resident income fields are unset, and each zero asks for its own confirmation after
    // the question about immigration.
    row("immigrant without non-resident income", [](TaxData_T1New& t) { t.fld_DOEntry = QDate(2024, 5, 1); },
        {immigrant, canadianIncome, foreignIncome});
    // Amounts in 52920 and 52930 silence the two questions about zero income, while the pension at
    // fld_115 brings the reminder about income before entry.
    row("immigrant with both incomes and a pension", [](TaxData_T1New& t) {
            t.fld_DOEntry = QDate(2024, 5, 1);
            t.m_ws15000.fld_5292 = 100;
            t.m_ws15000.fld_5293 = 200;
            t.fld_115 = 50;
        }, {immigrant, immigrantIncome});
    // An emigrant is not asked about 52920 and 52930, although both are unset here.
    row("emigrant with other income", [](TaxData_T1New& t) { t.fld_DODepart = QDate(2024, 9, 1); t.fld_129 = 10; },
        {emigrant, emigrantIncome});
    // With both dates present the two status questions appear, but only the immigrant's income
    // reminder follows.
    row("immigrant and emigrant with OAS", [](TaxData_T1New& t) {
            t.fld_DOEntry = QDate(2024, 2, 1);
            t.fld_DODepart = QDate(2024, 11, 1);
            t.m_ws15000.fld_5292 = 1;
            t.m_ws15000.fld_5293 = 1;
            t.fld_113 = 10;
        }, {immigrant, emigrant, immigrantIncome});
    // Either bankruptcy flag makes the date matter: this row uses fld_bPostBankrupt, the next
    // fld_bBankrupt with no date at all. The result is a question here and not an error.
    row("bankruptcy dated 2023", [](TaxData_T1New& t) { t.fld_bPostBankrupt = 1; t.fld_BankruptDate = QDate(2023, 12, 1); },
        {"The date of Bankruptcy is not entered as in the tax year."});
    row("bankruptcy without date", [](TaxData_T1New& t) { t.fld_bBankrupt = 1; },
        {"The date of Bankruptcy is not entered as in the tax year."});
    // The taxpayer's own non-resident incomes are filled in, so the two remaining questions come
    // only from the spouse's unset amounts.
    row("immigrant with spouse, no spouse incomes", [](TaxData_T1New& t) {
            t.fld_nMaritalStatus = 1;
            t.fld_DOEntry = QDate(2024, 5, 1);
            t.m_ws15000.fld_5292 = 1;
            t.m_ws15000.fld_5293 = 1;
        }, {immigrant,
            "Please confirm, field 52630, your spouse's net income while tax payer is living in Canada is zero.",
            "Please confirm your spouse's net income while tax payer is living outside of Canada, field 5267, is zero."});
    // The -1 shows that any entry other than zero at 23200 counts, not just a positive one.
    row("13000 and 23200", [](TaxData_T1New& t) { t.fld_130 = 1; t.fld_232 = -1; },
        {"Please confirm field 13000 may contain a recovery of exploration and development expenses (line 12 of Form T936) or other property income (line 11 of Form T936). If so, They are reported properly in form T936.",
         "There is an entry at line 23200. Please note that if any portion of the amount at line 23200 includes a deduction for Federal COVID-19 benefits received in a prior year and repaid in 2024, the total amount of Federal COVID-19 benefits repaid in 2024 can only be claimed as a deduction on tax payer's 2024 tax return. No amount can be claimed on the return for the year in which the Federal COVID-19 benefits were received."});
    // The attendant care choice alone raises the question, with no amount entered. The message
    // about overpayment, from 800 at 45000, has to come after it.
    row("attendant care above the limit, then overpayment", [](TaxData_T1New& t) {
            t.m_medExpInfo.fld_disabled_nodisablityclaim = 1;
            t.fld_450 = 800;
        }, {"Please confirm that you are claiming attendant care amount over federal/provincial limit and you are eligible to do so according to CRA tax regulation.",
            overpayment});
    // The limit is inclusive: 750.00 already raises the question and 749.99 does not.
    row("44800 at 750.00", [](TaxData_T1New& t) { t.fld_448 = 750.00; }, {overpayment});
    row("44800 at 749.99", [](TaxData_T1New& t) { t.fld_448 = 749.99; }, {});
    // Both fields exceed the limit, but one text names both, so it must appear once.
    row("both overpayments, one message", [](TaxData_T1New& t) { t.fld_448 = 900; t.fld_450 = 900; }, {overpayment});
}

// Compares only the list that Warning fills and leaves its return value unread.
void TestT1Validate::warnings()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    auto t1 = cleanReturn();
    setup(*t1);
    std::list<CString> warnings;
    t1->Warning(warnings);
    QCOMPARE(toStrings(warnings), expected);
}

// A caller can collect messages of several forms in one list, so the checks must append without
// clearing it, and the number returned must cover the current call alone.
void TestT1Validate::keepsEarlierMessagesAndRepeats()
{
    auto t1 = cleanReturn();
    t1->fld_LastName = "";
    std::list<CString> messages{CString("from another form")};
    QCOMPARE(t1->Validate(1, messages), 1);
    // The second call finds the same error and adds it again; the count is still 1, though the
    // list now holds three entries.
    QCOMPARE(t1->Validate(1, messages), 1);
    QCOMPARE(toStrings(messages), (QStringList{"from another form", kLastNameMsg, kLastNameMsg}));

    std::list<CString> sch1;
    t1->fld_303 = 1;
    t1->fld_30400 = 1;
    t1->fld_30499 = 30;
    // The blank last name set above is not part of this check. One message comes from 30300
    // together with 30400, the other from 30499, where 30 exceeds 22.
    QCOMPARE(t1->ValidateFromSch1(0, sch1), 2L);
    // size() returns an unsigned type, and QCOMPARE is a template that wants both sides of one
    // type, hence the cast.
    QCOMPARE(sch1.size(), size_t(2));

    std::list<CString> confirmations;
    // No question applies yet, so the first call returns 0 and leaves the list empty; the single
    // entry checked at the end must come from the second call.
    QCOMPARE(t1->WarningFromSch1(confirmations), 0);
    t1->m_medExpInfo.fld_disabled_nodisablityclaim = 1;
    QCOMPARE(t1->WarningFromSch1(confirmations), 1);
    QCOMPARE(confirmations.size(), size_t(1));
}

// The length is a column of its own because the function takes it as a separate argument and the
// text has to match it.
void TestT1Validate::alphabeticText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("expected");
    QTest::newRow("ABC/3") << "ABC" << 3 << true;
    // Nothing but letters, yet refused, because three characters are fewer than the four asked
    // for.
    QTest::newRow("ABC/4") << "ABC" << 4 << false;
    QTest::newRow("AB1/3") << "AB1" << 3 << false;
    // An empty text with length 0 passes: there is no character that could break the rule.
    QTest::newRow("empty/0") << "" << 0 << true;
    // The two escaped bytes are one accented letter in UTF-8, so the text has two characters and
    // the length fits. It is refused for the letter, which lies outside A to Z.
    QTest::newRow("accented") << QString::fromUtf8("\xc3\x89U") << 2 << false;
}

void TestT1Validate::alphabeticText()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(bool, expected);
    QCOMPARE(isAlphabeticStr(CString(text), length), expected);
}

// Starts the tests with a core application and no display, which is enough here. The class with
// Q_OBJECT is declared in a source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestT1Validate)
#include "tst_t1_validate.moc"
