#include "Checks.h"
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

QString SinDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return QString();
    }
    return digits.size() == 9 ? digits : QString();
}

bool CheckSIN(const char* sin, CString* reason)
{
    auto fail = [reason](const char* why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return false;
    };
    if (!sin)
        return fail("no SIN");
    const QByteArray s(sin);
    if (s.size() != 9)
        return fail("a SIN has nine digits");
    for (char c : s)
        if (c < '0' || c > '9')
            return fail("a SIN has digits only");
    if (s == "000000000")
        return fail("not a SIN");
    // Check digit: double every second digit from the left, add the digits.
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        int d = s.at(i) - '0';
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    if (sum % 10 != 0)
        return fail("the check digit does not match");
    if (reason)
        reason->clear();
    return true;
}

namespace {
bool isNameChar(QChar c) { return c.isLetter() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\''); }

bool checkPersonName(const char* text)
{
    const QString s = QString::fromUtf8(text ? text : "");
    if (s.trimmed().isEmpty())
        return true;
    if (!s.at(0).isLetter() || !s.at(s.length() - 1).isLetter())
        return false;
    for (int i = 0; i < s.length(); ++i) {
        if (!isNameChar(s.at(i)))
            return false;
        if (i > 0 && !s.at(i).isLetter() && !s.at(i - 1).isLetter())
            return false;  // no "--", "  " or "- "
    }
    return true;
}

// Characters the agency's files reserve.
bool hasReservedChar(const QString& s)
{
    static const QString reserved = QStringLiteral("|@%^:;\"?~<>*\\{}[]=");
    for (QChar c : s)
        if (reserved.contains(c) || c.category() == QChar::Other_Control)
            return true;
    return false;
}

bool startsAndEndsAlnum(const QString& s)
{
    return s.at(0).isLetterOrNumber() && s.at(s.length() - 1).isLetterOrNumber();
}
}

bool CheckName(const char* name) { return checkPersonName(name); }
bool CheckSpouseName(const char* name) { return checkPersonName(name); }

bool CheckCAPostCode(const char* postcode)
{
    const QString s = QString::fromUtf8(postcode ? postcode : "").toUpper();
    static const QRegularExpression form(QStringLiteral("^[A-Z][0-9][A-Z] [0-9][A-Z][0-9]$"));
    if (!form.match(s).hasMatch())
        return false;
    static const QString unused = QStringLiteral("DFIOQU");
    for (QChar c : s)
        if (unused.contains(c))
            return false;
    return s.at(0) != QLatin1Char('W') && s.at(0) != QLatin1Char('Z');
}

CString GetRawPostcode(const CString& postcode)
{
    QString out;
    for (QChar c : postcode)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}

bool CheckAddress(CString& address)
{
    const QString s = address.trimmed();
    if (s.isEmpty())
        return true;
    return startsAndEndsAlnum(s) && !hasReservedChar(s);
}

bool CheckAddrCO(CString& careOf) { return CheckAddress(careOf); }

bool CheckCityName(const CString& city)
{
    const QString s = city.trimmed();
    if (s.isEmpty())
        return true;
    if (!startsAndEndsAlnum(s))
        return false;
    for (QChar c : s)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-')
            && c != QLatin1Char('\'') && c != QLatin1Char('.'))
            return false;
    return true;
}

bool checkEmail(const char* email)
{
    const QString s = QString::fromUtf8(email ? email : "");
    static const QRegularExpression form(QStringLiteral(
        "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
        "@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)+[A-Za-z]{2,}$"));
    return s.length() <= 254 && form.match(s).hasMatch();
}

bool isNumericStr(const CString& text, bool emptyPasses)
{
    if (text.isEmpty())
        return emptyPasses;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool ChkPhoneStrHasSomething(const CString& phone)
{
    for (QChar c : phone)
        if (c.isDigit() && c != QLatin1Char('0'))
            return true;
    return false;
}

CString GetRawPhoneStr(const CString& phone, bool dropCountryCode)
{
    QString digits;
    for (QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    if (dropCountryCode && digits.length() == 11 && digits.at(0) == QLatin1Char('1'))
        digits.remove(0, 1);
    return digits;
}

bool CheckPhoneFlatEditNumber(const CString& phone, bool dropCountryCode)
{
    static const QString allowed = QStringLiteral(" ()-.+");
    for (QChar c : phone)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !allowed.contains(c))
            return false;
    return GetRawPhoneStr(phone, dropCountryCode).length() == 10;
}

namespace {
bool matchesWhole(const CString& text, const char* pattern)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
    return re.match(text).hasMatch();
}
}

bool CheckGSTAccountNumber(const CString& number) { return matchesWhole(number, "[0-9]{9}RT[0-9]{4}"); }
bool CheckTaxShelterNumber(const CString& number) { return matchesWhole(number, "TS[0-9]{6}"); }
bool CheckPartnershipNumber(const CString& number) { return matchesWhole(number, "[0-9]{9}"); }

bool StringHasChars(const CString& text, const char* chars)
{
    const QString set = QString::fromUtf8(chars ? chars : "");
    for (QChar c : text)
        if (set.contains(c))
            return true;
    return false;
}

bool CheckIfAllSomeStringsAreSame(std::list<CString>& values, std::list<CString>& ignored)
{
    QSet<QString> seen;
    for (const CString& v : values) {
        const QString t = v.trimmed();
        if (t.isEmpty() || std::find(ignored.begin(), ignored.end(), t) != ignored.end())
            continue;
        if (seen.contains(t))
            return false;
        seen.insert(t);
    }
    return true;
}

bool isAlphabetic(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

CString& removeContinuousSpace(CString& text)
{
    QString out;
    out.reserve(text.length());
    for (QChar c : text) {
        if (c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' ')))
            continue;
        out += c;
    }
    text = out;
    return text;
}

namespace {
template <typename Add>
bool readLeadingNumbers(const QString& path, Add add)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&f);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        int i = 0;
        while (i < line.length() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
            ++i;
        int j = i;
        while (j < line.length() && line.at(j) >= QLatin1Char('0') && line.at(j) <= QLatin1Char('9'))
            ++j;
        if (j > i)
            add(line.mid(i, j - i));
    }
    return true;
}
}

bool ReadNumberFromLineBeginIntoAList(const QString& path, QSet<QString>& numbers)
{
    return readLeadingNumbers(path, [&numbers](const QString& n) { numbers.insert(n); });
}

bool ReadNumberFromLineBeginIntoAList(const QString& path, std::set<CString>& numbers)
{
    return readLeadingNumbers(path, [&numbers](const QString& n) { numbers.insert(n); });
}

CPostCodeInfo* CPostCodeInfo::GetInstance()
{
    static CPostCodeInfo instance;
    return &instance;
}

bool CPostCodeInfo::IsPostCodeFromProv(const char* postcode, ENUMTYPE_PROVINCE province)
{
    if (province == PROV_NONE)
        return true;
    const QString fsa = QString::fromUtf8(postcode ? postcode : "").trimmed().toUpper().left(3);
    if (fsa.isEmpty())
        return false;
    const QChar first = fsa.at(0);
    // Nunavut and the Northwest Territories share X; the second and third
    // characters tell them apart.
    static const QStringList nunavut = {QStringLiteral("X0A"), QStringLiteral("X0B"), QStringLiteral("X0C")};
    switch (province) {
    case PROV_NL: return first == QLatin1Char('A');
    case PROV_NS: return first == QLatin1Char('B');
    case PROV_PE: return first == QLatin1Char('C');
    case PROV_NB: return first == QLatin1Char('E');
    case PROV_QC: return QStringLiteral("GHJ").contains(first);
    case PROV_ON: return QStringLiteral("KLMNP").contains(first);
    case PROV_MB: return first == QLatin1Char('R');
    case PROV_SK: return first == QLatin1Char('S');
    case PROV_AB: return first == QLatin1Char('T');
    case PROV_BC: return first == QLatin1Char('V');
    case PROV_NU: return first == QLatin1Char('X') && (fsa.length() < 3 || nunavut.contains(fsa));
    case PROV_NT: return first == QLatin1Char('X') && (fsa.length() < 3 || !nunavut.contains(fsa));
    case PROV_YT: return first == QLatin1Char('Y');
    default: return false;
    }
}

ENUMTYPE_PROVINCE CPostCodeInfo::ProvFromPostCode(const char* postcode)
{
    ENUMTYPE_PROVINCE found = PROV_NONE;
    for (int p = PROV_AB; p <= PROV_YT; ++p) {
        if (!IsPostCodeFromProv(postcode, ENUMTYPE_PROVINCE(p)))
            continue;
        if (found != PROV_NONE)
            return PROV_NONE;
        found = ENUMTYPE_PROVINCE(p);
    }
    return found;
}
