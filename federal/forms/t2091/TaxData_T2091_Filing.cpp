// The designation's checks before filing, its selected financial data record
// and its barcode record.
#include "Checks.h"
#include "FixedBarcode.h"
#include "Money.h"
#include "Netfile.h"
#include "PlaceTables.h"
#include "ProvinceTables.h"
#include "StatementFiling.h"
#include "TaxData_T2091.h"
#include "XmlText.h"
#include <QLocale>

namespace {
const char* const kIndividualElement = "sfd:DesignationPropertyPrincipalResidenceData";
const char* const kDeceasedElement = "sfd:DesignationPropertyPrincipalResidenceDeceasedData";
const char* const kAddressElement = "sfd:DesignationPropertyAddress";
const char* const kAddressFormat = "%s in [%s] is empty or invalid.";
const char* const kAddressPlace = "designated property address";
constexpr int kStreetLength = 60;
constexpr int kCityLength = 50;

QString pleaseEnter(const char* what) { return QString::asprintf("Please enter %s", what); }
QString amountText(double amount) { return programLocale().toString(amount, 'f', 2); }

// An element with text, left out when there is no text to send.
void writeElement(NetfileGenObjParamStru& block, const char* element, const QString& text, int limit = 0)
{
    if (!text.trimmed().isEmpty())
        writeXMLString(block.xml, QLatin1String(element), text.trimmed(), limit);
}
} // namespace

int TaxData_T2091::Validate(unsigned char, std::list<CString>& messages)
{
    int count = 0;
    auto add = [&](const QString& text) {
        messages.push_back(text);
        ++count;
    };
    if (isT1255() && fld_RepName.IsEmptyIfRemoveBlank())
        add(pleaseEnter("the legal representative name."));
    validateAddr2(count, messages, fld_addr, fld_addr, fld_city, fld_iprov, fld_iCountry, fld_postcode,
                  kAddressFormat, kAddressPlace);
    if (fld_9955.IsEmptyIfRemoveBlank()) {
        add(pleaseEnter("the acquisition year on page 1."));
    } else {
        // A later year would give negative years owned and a gain above the real one.
        const int year = acquisitionYear();
        if (year < 1 || year > kTaxYear)
            add(QStringLiteral("The acquisition year on page 1 (\"%1\") must be a year no later than %2.")
                    .arg(fld_9955.GetTrimedString())
                    .arg(kTaxYear));
    }
    if (IsZeroAmount(fld_9954))
        add(pleaseEnter("the proceeds of disposition on page 1."));
    else if (IsNonZeroAmount(fld_9954 - fld_7.value()))
        // The proceeds are filed from page 1 but the gain comes from line 8.
        add(QStringLiteral("The proceeds of disposition on page 1 (%1) differ from line 8 (%2): please enter the "
                           "same amount in both.")
                .arg(amountText(fld_9954), amountText(fld_7)));
    if (IsZeroAmount(fld_9956))
        add(pleaseEnter("the total years designated (9956) on page 1."));
    return count;
}

CString TaxData_T2091::filedCountryCode() const
{
    if (isKnownCountry(fld_iCountry))
        return countryCode(fld_iCountry);
    // Only a code of the table is sent, never other text.
    const int row = countryOfCode(fld_country.str());
    return row > 0 ? countryCode(row) : CString();
}

CString TaxData_T2091::filedPostalCode() const
{
    switch (fld_iCountry.value()) {
    case kCountryCanada: return GetCARawPostcode(fld_postcode);
    case kCountryUSA: return GetUSRawPostcode(fld_postcode);
    default: return CheckForeignPostcode(fld_postcode) ? fld_postcode.GetTrimedString() : CString();
    }
}

void TaxData_T2091::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    const char* record = isT1255() ? kDeceasedElement : kIndividualElement;
    writeXMLOpenTagString(block, record);
    writeXMLOpenTagString(block, kAddressElement);
    writeElement(block, "comm:AddressStreetText", fld_addr.str(), kStreetLength);
    writeElement(block, "comm:AddressMunicipalityName", fld_city.str(), kCityLength);
    CString province;
    if (fld_iCountry == kCountryCanada && isCanProvince(fld_iprov))
        province = QString::fromLatin1(GetProvInfo(fld_iprov).code);
    else if (fld_iCountry == kCountryUSA)
        province = usStateCode(fld_iprov);
    writeElement(block, "sfd:ProvinceTerritoryStateCode", province);
    writeElement(block, "sfd:PostalZipCode", filedPostalCode());
    writeElement(block, "sfd:CountryCode", filedCountryCode());
    writeXMLCloseTagString(block, kAddressElement);
    WriteFreeData(flags, block);
    writeXMLCloseTagString(block, record);
}

void TaxData_T2091::WriteFreeData(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_STRING_VALUE_Func(9955, 4, fld_9955.str(), block);
    NETFILE_DOLLAR_FIELD_Func(9954, fld_9954, block);
    // Whole years; a number of three digits is sent whole rather than cut.
    NETFILE_STRING_VALUE_Func(9956, 0, QString::asprintf("%02d", int(fld_9956.value())), block);
}

void TaxData_T2091::writeStatement(int, unsigned char flags, NetfileGenObjParamStru& block)
{
    StatementFiling::writeStatement(*this, flags, block);
}

void TaxData_T2091::fillBarcodeRecord(int, SFDBarcodeFixedData& record, const CString& taxpayerSin) const
{
    record.item(3).SetValue(isT1255() ? QStringLiteral("12") : QStringLiteral("11"));
    record.setNonBusinessDefaults(taxpayerSin);
}
