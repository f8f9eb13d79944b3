#include "CodeLists.h"
#include "T1163Scenario.h"
#include <QtTest>
#include <functional>

namespace {
// The scenario statement completed so that every check passes.
void fillComplete(TaxData_T1163New& s)
{
    fillT1163Scenario(s);
    s.fld_NISA_number = "12345678";
    s.fld_farmsteadprov = 1;
    s.fld_industry_code = "111110";
    s.fld_CompleteCycle = 0;
    s.fld_bPublicOfficer = 1;
    s.fld_farmname = "Two Creeks Farm";
    s.fld_addr = "12 Range Road";
    s.fld_postcode = "T0L 1A0";
    s.fld_bReviewSupportFld = 1;
    s.Calculate01();
}

QStringList messagesOf(TaxData_T1163New& s)
{
    std::list<CString> messages{CString("earlier")};
    const int count = s.Validate(0, messages);
    messages.pop_front();
    QStringList texts;
    for (const CString& m : messages)
        texts << QString(m);
    if (count != texts.size())
        texts << QStringLiteral("count %1").arg(count);
    return texts;
}

struct Case
{
    const char* name;
    std::function<void(TaxData_T1163New&)> change;
    QStringList expected;
};
} // namespace

// The T1163 checks before filing and the questions asked before filing.
class TestT1163Validate : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetCodeListPaths(); }
    void completeStatementPasses();
    void eachCheck();
    void unreadableCodeListIsOneMessage();
    void questions();
};

void TestT1163Validate::completeStatementPasses()
{
    TaxData_T1163New s;
    fillComplete(s);
    QCOMPARE(messagesOf(s), QStringList());
}

void TestT1163Validate::eachCheck()
{
    const QString zeroShare = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
    const QString total = QStringLiteral("The total of all partners' ownership percentage doesn't equal 100 percent.");
    auto partnership = [](TaxData_T1163New& s, double share) {
        s.fld_soleowner = 1;
        s.fld_yourshare = share;
        s.fld_partnernumber = "123456789";
    };
    const std::vector<Case> cases = {
        {"bad fax", [](auto& s) { s.fld_fax = "(403)-12"; }, {"Telephone and/or fax number is not correct."}},
        {"contact unnamed", [](auto& s) { s.fld_hasContact = 1; s.fld_iContactProv = 1; },
         {"Please complete contact person firstname and lastname."}},
        {"contact without province", [](auto& s) { s.fld_hasContact = 1; s.fld_contact_fn = "Al"; s.fld_contact_ln = "Roy"; },
         {"The province of contact person is not answered."}},
        {"contact province 99", [](auto& s) { s.fld_hasContact = 1; s.fld_contact_fn = "Al"; s.fld_contact_ln = "Roy"; s.fld_iContactProv = 99; },
         {"The province of contact person is not a province or territory."}},
        // An empty contact fax is not checked; a bad telephone is.
        {"contact telephone", [](auto& s) { s.fld_hasContact = 1; s.fld_contact_fn = "Al"; s.fld_contact_ln = "Roy"; s.fld_iContactProv = 1; s.fld_contact_tel = "12"; },
         {"Contact person's telephone and/or fax number is not correct."}},
        {"no contact, nothing checked", [](auto& s) { s.fld_contact_tel = "12"; s.fld_iContactProv = 0; }, {}},
        {"contact name semicolon", [](auto& s) { s.fld_contact_ln = "Roy;"; },
         {"AgriStability and AgriInvest contact person's name, address and city have invalid characters."}},
        {"cycle unanswered", [](auto& s) { s.fld_CompleteCycle = -1; s.fld_UnableDisaster = -1; },
         {"Answer whether a production cycle on at least one of the commodities was completed."}},
        {"disaster unanswered", [](auto& s) { s.fld_CompleteCycle = 1; s.fld_UnableDisaster = -1; },
         {"Answer whether you are unable to complete a production cycle due to disaster circumstances."}},
        {"public office", [](auto& s) { s.fld_bPublicOfficer = -1; },
         {"Answer whether any current or former federal public office holder or employee of Agriculture and "
          "Agri-Food Canada participated in the preparation of this form."}},
        {"no farmstead", [](auto& s) { s.fld_farmsteadprov = 0; }, {"Please choose the province of main farmstead on page 1."}},
        {"farmstead 100000", [](auto& s) { s.fld_farmsteadprov = 100000; },
         {"The province of main farmstead on page 1 is not a province or territory."}},
        {"farm name of 24 in blanks", [](auto& s) { s.fld_farmname = "  ABCDEFGHIJKLMNOPQRSTUVWX  "; }, {}},
        {"farm name of 25", [](auto& s) { s.fld_farmname = "ABCDEFGHIJKLMNOPQRSTUVWXY"; },
         {"Please enter the farm name and make sure the name is less than 24 characters."}},
        {"ownership unanswered", [](auto& s) { s.fld_soleowner = -1; }, {"Please specify the ownership type on page 2."}},
        // A PIN in row 6 does not count: the page offers rows 1 to 5.
        {"partners without PIN", [&](auto& s) { partnership(s, 60.0); s.m_partners[5].pin = "87654321"; s.m_partners[5].share = 40.0; },
         {"Fill the partnership name, number and partner information on page 4."}},
        {"partnership number", [](auto& s) { s.fld_partnernumber = "12345"; },
         {"Invalid partnership number was entered. It should be of format NNNNNNNNN."}},
        {"accrual with 9941", [](auto& s) { s.fld_accountmethod = 0; s.fld_9941 = 0.01; },
         {"Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed."}},
        {"method unanswered", [](auto& s) { s.fld_accountmethod = -1; }, {"Select the accounting method on page 2."}},
        {"industry code as text", [](auto& s) { s.fld_industry_code = "%s%n"; }, {"The industry code %s%n is empty or invalid."}},
        {"PIN of 7", [](auto& s) { s.fld_NISA_number = "1234567"; },
         {"AgriStability and AgriInvest PIN is invalid, make sure it's 8 digits."}},
        {"period ends 2025", [](auto& s) { s.fld_endperiod = QDate(2025, 1, 1); }, {"Invalid business period dates were entered."}},
        {"period of a day", [](auto& s) { s.fld_beginperiod = QDate(2024, 3, 1); s.fld_endperiod = QDate(2024, 3, 1); },
         {"Invalid business period dates were entered."}},
        {"farm postcode", [](auto& s) { s.fld_postcode = "T0L1A0X"; },
         {"Postal code should be in format of ANA NAN, leaving a space in the middle."}},
        {"code 2", [](auto& s) { s.m_sales[2].code = "2"; s.m_sales[2].amount = 500.0; },
         {"There is invalid commodity or program payment code in page 2 section 4."}},
        {"code 002", [](auto& s) { s.m_sales[2].code = "002"; s.m_sales[2].amount = 500.0; }, {}},
        {"sales without code", [](auto& s) { s.m_sales[2].amount = 500.0; },
         {"Some qualifying commodities and program payments code is missing."}},
        {"purchase code 024", [](auto& s) { s.m_purchases[3].code = "024"; },
         {"There is invalid commodity or program payment code in page 3 section 5."}},
        {"purchase without code", [](auto& s) { s.m_purchases[3].amount = 10.0; },
         {"Some qualifying commodities and repayments of program benefits code is missing."}},
        {"not reviewed", [](auto& s) { s.fld_bReviewSupportFld = 0; },
         {"Please review the supporting fields for net farm income. Check the checkbox of reviewing supporting fields on page 4."}},
        {"farm name pipe", [](auto& s) { s.fld_farmname = "A|B"; },
         {"Farm name/address, business number and partnership ID have invalid characters."}},
        {"partner PIN repeats own", [&](auto& s) {
             partnership(s, 60.0);
             s.m_partners[0].pin = "12345678"; s.m_partners[0].lastName = "Roy"; s.m_partners[0].firstName = "Al";
             s.m_partners[0].share = 40.0; },
         {"Duplicate partners' PIN. numbers were entered."}},
        {"total 99.99", [&](auto& s) { partnership(s, 59.99); s.m_partners[0].pin = "87654321"; s.m_partners[0].lastName = "Roy";
                                        s.m_partners[0].firstName = "Al"; s.m_partners[0].share = 40.0; }, {total}},
        {"total 99.991", [&](auto& s) { partnership(s, 59.991); s.m_partners[0].pin = "87654321"; s.m_partners[0].lastName = "Roy";
                                         s.m_partners[0].firstName = "Al"; s.m_partners[0].share = 40.0; }, {}},
        {"total 100.01", [&](auto& s) { partnership(s, 60.01); s.m_partners[0].pin = "87654321"; s.m_partners[0].lastName = "Roy";
                                         s.m_partners[0].firstName = "Al"; s.m_partners[0].share = 40.0; }, {total}},
        // Stored row 7 counts in the total.
        {"row 7 in total", [&](auto& s) { partnership(s, 60.0); s.m_partners[0].pin = "87654321"; s.m_partners[0].lastName = "Roy";
                                           s.m_partners[0].firstName = "Al"; s.m_partners[0].share = 30.0; s.m_partners[6].share = 10.0; }, {}},
        {"named partner, zero share", [&](auto& s) { partnership(s, 100.0); s.m_partners[0].pin = "87654321"; s.m_partners[1].lastName = "Roy"; },
         {zeroShare}},
        {"row 2 first name only, no PIN", [&](auto& s) { partnership(s, 75.0); s.m_partners[1].firstName = "Al"; s.m_partners[1].share = 25.0; },
         {"Fill the partnership name, number and partner information on page 4.",
          "Partner's firstname or lastname, or business name is missing at row 2.", "Partner's PIN at row 2 is empty."}},
        {"row 1 PIN of letters", [&](auto& s) { partnership(s, 75.0); s.m_partners[0].businessName = "Prairie Ltd";
                                                  s.m_partners[0].pin = "ABCDEFGH"; s.m_partners[0].share = 25.0; },
         {"Partner's PIN at row 1 invalid"}},
    };
    for (const Case& c : cases) {
        TaxData_T1163New s;
        fillComplete(s);
        c.change(s);
        QCOMPARE(messagesOf(s), c.expected);
    }
}

// Without the code list no code can be judged: one message, not one per row.
void TestT1163Validate::unreadableCodeListIsOneMessage()
{
    setCodeListPaths(QStringLiteral("/nonexistent/section4.txt"), QStringLiteral("/nonexistent/inv.txt"),
                     QString::fromLatin1(kIndustryCodeListPath));
    g_T1163_Commodity_List.clear();
    bCAISListInited = false;
    TaxData_T1163New s;
    fillComplete(s);
    QCOMPARE(messagesOf(s), QStringList{QStringLiteral("The list of AgriStability commodity codes could not be read. "
                                                       "Please reinstall the program.")});
    resetCodeListPaths();
    bCAISListInited = false;
}

void TestT1163Validate::questions()
{
    TaxData_T1163New s;
    for (const char* pin : {"00000000", "0000000", " 00000000"}) {
        s.fld_NISA_number = pin;
        std::list<CString> warnings;
        s.Warning(warnings);
        QCOMPARE(int(warnings.size()), QByteArray(pin) == "00000000" ? 1 : 0);
    }
    s.fld_NISA_number = "12345678";
    s.fld_cca_usehome = 100.0;
    s.fld_areaB_CCA = 100.0;
    std::list<CString> warnings;
    s.Warning(warnings);
    QCOMPARE(int(warnings.size()), 1);
    QVERIFY(warnings.front().contains(QStringLiteral("taken off line 9936 twice")));
}

QTEST_MAIN(TestT1163Validate)
#include "tst_t1163_validate.moc"
