#include "Checks.h"
#include "PlaceTables.h"
#include "ProvinceTables.h"
#include <QRegularExpression>

CString GetCARawPostcode(const CString& postcode)
{
    const QString raw = GetRawPostcode(postcode);
    // Only blanks may stand between the characters of the code.
    for (QChar c : postcode)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' '))
            return QString();
    if (raw.size() != 6 || !CheckCAPostCode((raw.left(3) + QLatin1Char(' ') + raw.mid(3)).toUtf8().constData()))
        return QString();
    return raw;
}

CString GetUSRawPostcode(const CString& postcode)
{
    static const QRegularExpression zip(QStringLiteral("^\\s*([0-9]{5})(?:[ -]?([0-9]{4}))?\\s*$"));
    const QRegularExpressionMatch m = zip.match(postcode);
    return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

bool CheckForeignPostcode(const CString& postcode)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9 -]{0,9}$"));
    const QString s = postcode.trimmed();
    return s.isEmpty() || code.match(s).hasMatch();
}

int validateAddr2(int& count, std::list<CString>& messages, const CString& addr1, const CString& addr2,
                  const CString& city, int province, int country, const CString& postcode, const char* format,
                  const char* place)
{
    const size_t before = messages.size();
    auto flag = [&](const char* part) {
        messages.push_back(QString::asprintf(format, part, place));
    };
    CString a1 = addr1, a2 = addr2;
    if (a1.trimmed().isEmpty() || !CheckAddress(a1))
        flag("Street address");
    else if (a2 != addr1 && !CheckAddress(a2))
        flag("Street address");
    if (city.trimmed().isEmpty() || !CheckCityName(city))
        flag("City");
    if (country == kCountryCanada) {
        if (!isCanProvince(province))
            flag("Province");
        if (GetCARawPostcode(postcode).isEmpty())
            flag("Postal code");
    } else if (country == kCountryUSA) {
        if (!isKnownUSState(province))
            flag("State");
        if (GetUSRawPostcode(postcode).isEmpty())
            flag("ZIP code");
    } else {
        if (!isKnownCountry(country))
            flag("Country");
        if (!CheckForeignPostcode(postcode))
            flag("Postal code");
    }
    const int added = int(messages.size() - before);
    count += added;
    return added;
}
