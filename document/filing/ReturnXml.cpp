/*
 * Builds a person's T1 return as XML text by appending its parts in a fixed order: identification,
 * death and bankruptcy where they apply, the filing codes and statement records, then the closing
 * part. The identification parts each collect named values in a map and have a template resource
 * filled from it, while addresses and spouse data are written as XML first and handed to the
 * template as one value. The codes and records are gathered by ReturnFiling in a block of their
 * own and appended in one piece. Many answers are stored as zero-based choices and filed one
 * higher, and an unanswered one often leaves its value out of the map.
 */
#include "ReturnXml.h"
#include "Checks.h"
#include "DateUtil.h"
#include "FilingSettings.h"
#include "FilingValues.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "ReturnFiling.h"
#include "TaxData_T1New.h"
#include "XmlText.h"
#include "validation/ReviewValues.h"

namespace {
// The leading ":/" makes these Qt resource paths, so the templates are read from the program's own
// resources and not from disk.
const QString kPart1 = QStringLiteral(":/net/net/epart1.xmt");
const QString kDeceased = QStringLiteral(":/net/net/epartdec.xmt");
const QString kBankruptcy = QStringLiteral(":/net/net/epartbnk.xmt");
const QString kEnd = QStringLiteral(":/net/net/epartend.xmt");

QString number(int n) { return QString::number(n); }

// 0 gives "1", 1 gives "2"; any other answer sets nothing.
void putOneTwo(TemplateValues& v, const char* key, int answer)
{
    if (answer == 0 || answer == 1)
        v[QLatin1String(key)] = number(answer + 1);
}
} // namespace

// The T1 is looked up once, here, and may be null. Only build tests for that, so a part called on
// its own needs a person with a T1.
ReturnXml::ReturnXml(IndividualTaxData& person) : m_person(person), m_t1(person.t1()) {}

void ReturnXml::build(CString& xml, unsigned char flags)
{
    if (!m_t1)
        return;
    part1(xml);
    // The low bit of flags admits the death and bankruptcy parts. The whole value is still passed
    // on to the forms, which get it whether or not the bit is set.
    if (flags & 1) {
        if (m_t1->IsDeceasedForEfileReporting())
            deceasedPart(xml);
        if (m_t1->IsBankrupt())
            bankruptcyPart(xml);
    }
    NetfileGenObjParamStru block;
    // Has to be set before any field is written, since the same writers also serve the barcode,
    // which sets barcodeData instead.
    block.xmlMode = true;
    ReturnFiling fields(m_person);
    fields.writeFreeFormatData(flags, block);
    // A bankrupt person's return leaves out the record count and the statement records, but still
    // carries the filing codes and the principal residence records.
    if (!m_t1->IsBankrupt())
        fields.writeStatementRecords(flags, block);
    fields.writeT2091Records(flags, block);
    // The block's text joins the document only now, after the identification parts and before the
    // closing one.
    xml += block.xml;
    endPart(xml);
}

void ReturnXml::part1(CString& out)
{
    const TaxData_T1New& t = *m_t1;
    const FilingSettings settings = FilingSettings::current();
    TemplateValues v;
    // This flag files "no" as "0", whereas the marital change below files it as "2"; the two forms
    // are not interchangeable.
    v[QStringLiteral("AFRFlag")] = t.fld_AFRFlag.isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (t.fld_AFRFlag.isChecked())
        v[QStringLiteral("AFRDate")] = FilingValues::xmlDate(t.fld_AFRDate.date());
    v[QStringLiteral("swrevdate")] = settings.softwareRevisionDate;
    const bool refile = t.fld_ReFile.isChecked();
    // The last letter tells a refiled return, "R", from a first filing, "F". The "amended" value
    // is set by the same checkbox, so the two always agree.
    v[QStringLiteral("swcode")] = settings.softwareCode + (refile ? QStringLiteral("R") : QStringLiteral("F"));
    if (refile)
        v[QStringLiteral("amended")] = QStringLiteral("1");
    if (t.m_multiYearFiling)
        v[QStringLiteral("multiyear")] = QStringLiteral("1");
    v[QStringLiteral("sin")] = t.fld_SinNum.str();
    v[QStringLiteral("taxyear")] = QString::number(kTaxYear);
    v[QStringLiteral("bdate")] = FilingValues::xmlDate(t.fld_DOB.date());
    // The stored choice counts from 0 and the filed one from 1, so a stored 2 goes out as "3".
    v[QStringLiteral("marital")] = number(t.fld_nMaritalStatus.value() + 1);
    const bool maritalChange = t.fld_m_bMarritalChange.isChecked();
    v[QStringLiteral("maritalchg")] = maritalChange ? QStringLiteral("1") : QStringLiteral("2");
    if (maritalChange)
        v[QStringLiteral("maritalchgdate")] = FilingValues::xmlDate(t.fld_ws_maritalchg_date.date());
    // The conditional operator binds last, so "1" needs both a spouse and the checked box.
    v[QStringLiteral("spouseselfemp")] =
        t.HasSpouse() && t.fld_bSpouseSelfEmp.isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    v[QStringLiteral("taxprov")] = FilingValues::provinceCode(t.fld_iTaxProv.value());
    // 0 or less means no other province was chosen, and the value is then not set at all.
    if (t.fld_iProvOtherThanMailAddr.value() > 0)
        v[QStringLiteral("resprov")] = FilingValues::provinceCode(t.fld_iProvOtherThanMailAddr.value());

    // Only these three provinces have questions of their own. Yukon and Newfoundland and Labrador
    // share the AborLandResidence value, and Yukon and the Northwest Territories share
    // firstnationIDInd; since a single case runs, neither overwrites the other.
    switch (m_person.province) {
    case PROV_YT:
        // Answer 0 is "yes" and is filed as "1", together with the First Nation's number and the
        // citizenship answer. Answer 1 is filed as "2" without them, and an unanswered question
        // sets nothing.
        if (t.fld_iIsYTFirstNation.value() == 0) {
            v[QStringLiteral("AborLandResidence")] = QStringLiteral("1");
            v[QStringLiteral("ytfirstnation")] = t.fld_FirstNationID.str();
            putOneTwo(v, "firstnationIDInd", t.fld_iCitizenSelfGov.value());
        } else if (t.fld_iIsYTFirstNation.value() == 1) {
            v[QStringLiteral("AborLandResidence")] = QStringLiteral("2");
        }
        break;
    case PROV_NT:
        putOneTwo(v, "tlicho", t.fld_iTlicho.value());
        if (t.fld_iDeline.value() == 0) {
            v[QStringLiteral("deline")] = QStringLiteral("1");
            v[QStringLiteral("firstnationIDInd")] = number(t.fld_iDelineCitizen.value() + 1);
        } else if (t.fld_iDeline.value() == 1) {
            v[QStringLiteral("deline")] = QStringLiteral("2");
        }
        break;
    case PROV_NL:
        putOneTwo(v, "AborLandResidence", t.fld_iLivingInInuit.value());
        break;
    default:
        break;
    }

    // A first-time filer's names travel in the filing request instead.
    if (t.fld_iFirstTimeFiler.value() != 0) {
        // The call fills all seven variables, but only the given name is used; the last name is
        // read from the T1 itself.
        CString sin, first, middle, last, email;
        QDate birth;
        double amount = 0;
        m_person.GetPersonalBasicInfo(sin, first, middle, last, email, birth, amount);
        // A person with no given name is filed as "X", so the value is not empty in this branch.
        v[QStringLiteral("firstname")] = first.isEmpty() ? QStringLiteral("X") : QString(first);
        v[QStringLiteral("lastname")] = t.fld_LastName.str();
        if (t.fld_iLastnameChanged.value() == 0)
            v[QStringLiteral("namechanged")] = QStringLiteral("2");
    } else {
        // The names are set to empty text rather than left out, so the template still finds both
        // keys.
        v[QStringLiteral("firstname")] = QString();
        v[QStringLiteral("lastname")] = QString();
    }
    // The first match wins: a factual resident is "2" even if also an immigrant, and someone who
    // both entered and left is "4".
    if (t.m_factualResident)
        v[QStringLiteral("ResiType")] = QStringLiteral("2");
    else if (t.IsImmigrant())
        v[QStringLiteral("ResiType")] = QStringLiteral("4");
    else if (t.IsEmmigrant())
        v[QStringLiteral("ResiType")] = QStringLiteral("5");
    else
        v[QStringLiteral("ResiType")] = QStringLiteral("1");
    // The address is finished XML by the time it enters the map, as its elements differ between
    // Canadian and foreign addresses.
    CString address;
    mailingAddress(address);
    v[QStringLiteral("mailing_address_block")] = address;
    const QDate moved = t.fld_DateOfMove.date();
    // The two years are literals and do not follow kTaxYear. A valid date in an earlier year is
    // left out.
    if (moved.isValid() && (moved.year() == 2024 || moved.year() == 2025))
        v[QStringLiteral("dateofmove")] = FilingValues::xmlDate(moved);
    // Tested apart from the residency type above, so a person who both entered and left sends both
    // dates although only one type is filed.
    if (t.IsImmigrant())
        v[QStringLiteral("EntryDate")] = FilingValues::xmlDate(t.fld_DOEntry.date());
    if (t.IsEmmigrant())
        v[QStringLiteral("DepartDate")] = FilingValues::xmlDate(t.fld_DODepart.date());
    if (t.isProvEligibleForCAI())
        v[QStringLiteral("CAIRural")] = t.fld_nCliActInc.isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    if (ChkPhoneStrHasSomething(t.fld_Phone.str())) {
        // The first three characters are the area code and the next seven the number; whatever
        // follows is dropped.
        const CString digits = GetRawPhoneStr(t.fld_Phone.str(), true);
        v[QStringLiteral("areacode")] = digits.left(3);
        v[QStringLiteral("phone")] = digits.mid(3, 7);
    }
    if (!t.fld_TPEmail.IsEmptyIfRemoveBlank())
        v[QStringLiteral("email")] = t.fld_TPEmail.str();
    v[QStringLiteral("language")] = number(t.fld_nLanguage.value() + 1);
    if (m_person.isSpouseRelated()) {
        CString spouse;
        spouseData(spouse);
        v[QStringLiteral("tpTaxpayerSpouseData_block")] = spouse;
    }
    const int citizen = t.fld_nCitizen.value();
    // Unlike the answers that go through putOneTwo, this value is always set: 0 gives "1", 1 gives
    // "2" and anything else gives "0".
    v[QStringLiteral("citizen")] = citizen == 0 || citizen == 1 ? number(citizen + 1) : QStringLiteral("0");
    // The electoral answer is filed only for a citizen, and only if the question was answered.
    if (citizen == 0) {
        if (t.fld_nElectoral.value() == 0)
            v[QStringLiteral("elecanauth")] = QStringLiteral("01");
        else if (t.fld_nElectoral.value() == 1)
            v[QStringLiteral("elecanauth")] = QStringLiteral("02");
    }
    v[QStringLiteral("isIndian")] = m_person.HasForm(FORM_T90) ? QStringLiteral("1") : QStringLiteral("0");
    if (t.isDonorInfoNeeded())
        v[QStringLiteral("Donor")] = t.fld_nOrganDonor.value() == 0 ? QStringLiteral("1") : QStringLiteral("2");
    fillXmlTemplateResource(kPart1, v, out);
}

void ReturnXml::mailingAddress(CString& out) const
{
    const TaxData_T1New& t = *m_t1;
    if (!t.fld_AddrCareOf.IsEmptyIfRemoveBlank())
        writeXMLString(out, QStringLiteral("comm:AddressCareOfLineText"), t.fld_AddrCareOf.str(), 26);
    CString street;
    t.GetFullAddressWithoutPostcode(10, street);
    if (t.fld_bUseForeignAddr.isChecked()) {
        // Trimmed before the comparison below, which also ignores case, so " usa " still counts as
        // the United States.
        const QString country = t.fld_CountryCode3.GetTrimedString();
        writeXMLOpenTagString(out, QStringLiteral("comm:NonCanadianMailingAddress"));
        writeXMLString(out, QStringLiteral("comm:AddressStreetText"), street, 60);
        writeXMLString(out, QStringLiteral("comm:GlobalAddressMunicipalityName"), t.fld_LargerCity.str(), 50);
        // State and ZIP code are written only for the United States. For another foreign country
        // the address goes out with street, city and country code alone.
        if (country.compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0) {
            writeXMLString(out, QStringLiteral("comm:StateCode"), t.fld_USAStateCode2.GetTrimedString());
            writeXMLOpenTagString(out, QStringLiteral("comm:USZipCode"));
            writeXMLString(out, QStringLiteral("comm:ZipCode"), t.fld_PostCode.GetTrimedString());
            writeXMLCloseTagString(out, QStringLiteral("comm:USZipCode"));
        }
        writeXMLString(out, QStringLiteral("comm:CountryCode"), country);
        writeXMLCloseTagString(out, QStringLiteral("comm:NonCanadianMailingAddress"));
    } else {
        writeXMLOpenTagString(out, QStringLiteral("comm:CanadianMailingAddress"));
        writeXMLString(out, QStringLiteral("comm:AddressStreetText"), street, 60);
        writeXMLString(out, QStringLiteral("comm:AddressMunicipalityName"), t.fld_LargerCity.str(), 50);
        // The province here is that of the mailing address; part1 files the tax province from a
        // different field.
        writeXMLString(out, QStringLiteral("comm:AddressProvinceCode"),
                       FilingValues::provinceCode(t.fld_iProvResidence.value()));
        writeXMLString(out, QStringLiteral("comm:AddressPostalCode"), GetRawPostcode(t.fld_PostCode.str()));
        writeXMLCloseTagString(out, QStringLiteral("comm:CanadianMailingAddress"));
    }
    // An unanswered question writes no element.
    const int same = t.fld_iHomeAddrSameAsMailAddr.value();
    if (same == 0 || same == 1)
        writeXMLString(out, QStringLiteral("tp:HomeAddressSameAsMailingAddressIndicator"), number(same + 1));
}

void ReturnXml::spouseData(CString& out) const
{
    const TaxData_T1New& t = *m_t1;
    out += QLatin1Char('\n');
    writeXMLString(out, QStringLiteral("tp:SpouseSocialInsuranceNumber"), t.fld_SinNumOfSpouse.str());
    // Only the first four letters are filed: "Catherine" gives "Cath".
    writeXMLString(out, QStringLiteral("tp:SpouseGivenName"), t.fld_FirstNameOfSpouse.str().left(4));
    // Rounded to whole dollars before the test, so an amount that rounds to 0 is left out just as
    // a negative one is.
    const int netIncome = FilingValues::roundedDollars(t.m_wsSpouseInc.fld_SpouseIncomeLine236.value());
    if (netIncome > 0)
        writeXMLString(out, QStringLiteral("tp:SpouseNetIncomeAmount"), number(netIncome));
    // The cast cuts off the cents instead of rounding: 120.90 gives 120, and 0.75 gives 0, which
    // writes no element. The repayment below works the same way.
    if (const int uccb = int(t.fld_SpouseUUCB.value()))
        writeXMLString(out, QStringLiteral("tp:SpouseUniversalChildCareBenefitAmount"), number(uccb));
    if (const int repaid = int(t.fld_SpouseUCCBRepayment.value()))
        writeXMLString(out, QStringLiteral("tp:SpouseUniversalChildCareRepaymentAmount"), number(repaid));
}

void ReturnXml::deceasedPart(CString& out)
{
    TemplateValues v;
    v[QStringLiteral("date")] = FilingValues::xmlDate(m_t1->fld_DOD.date());
    // Set only when the box is checked; there is no value for "no".
    if (m_t1->fld_ws_bTaxBnfry.isChecked())
        v[QStringLiteral("taxbnfry")] = QStringLiteral("1");
    fillXmlTemplateResource(kDeceased, v, out);
}

void ReturnXml::bankruptcyPart(CString& out)
{
    TemplateValues v;
    // The barcode converts its bankruptcy income with the same helper, which keeps the net income
    // equal in both outputs.
    v[QStringLiteral("netinc")] = number(FilingValues::bankruptcyDollars(m_t1->fld_PostBankruptNetIncome.value()));
    v[QStringLiteral("adjnetinc")] =
        number(FilingValues::bankruptcyDollars(m_t1->fld_PostBankruptAdjNetIncome.value()));
    fillXmlTemplateResource(kBankruptcy, v, out);
}

void ReturnXml::endPart(CString& out) { fillXmlTemplateResource(kEnd, {}, out); }
