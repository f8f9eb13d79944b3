/*
 * Makes the text of the T1 barcode: a fixed-width record of identification items, then the
 * return's filing codes as free data, then an end mark. The record starts from a layout of widths
 * and defaults, and filling it overwrites the items for which the return has an answer. The free
 * data comes from the same writers that serve the XML document, run with the block in barcode
 * mode. If those writers report an amount the barcode cannot hold, the result is empty instead of
 * partial.
 */
#include "T1Barcode.h"
#include "Checks.h"
#include "TaxTypes.h"
#include "FilingSettings.h"
#include "FilingValues.h"
#include "IndividualTaxData.h"
#include "Netfile.h"
#include "TaxData_T1New.h"
#include "auxforms/AuxFilingForms.h"
#include <cmath>

namespace {
// The program's own text of item 34.
const char* const kProgramText = "QUILLORA";
// An EFILE number of any other length is left out of the free data rather than padded or cut.
constexpr int kEfilerIdLength = 5;

// Width and default of each item, in record order; item numbers count from 1, so {3, nullptr} is
// item 32. An item without a default gets its value on every path through the constructor and
// fill, while the conditional ones fall back on the default shown here. Items 1, 2, 33, 35 and 46
// are never set later and go out as they stand. A changed width moves everything behind it.
const std::vector<List_FixedBarcodeItem::Layout> kT1Layout = {{2, "01"},  {4, "2024"},      {8, "00000000"}, {9, nullptr},  {8, nullptr},       {2, nullptr},
            {2, nullptr}, {1, nullptr},   {9, "000000000"}, {4, "    "},   {30, nullptr},      {30, nullptr},
            {26, nullptr}, {60, nullptr}, {50, nullptr},   {2, nullptr},  {6, nullptr},       {75, nullptr},
            {8, "00000000"}, {1, "0"},    {10, nullptr},   {1, nullptr},  {9, "000000000"},   {9, "000000000"},
            {9, "000000000"}, {1, "0"},   {8, "00000000"}, {1, "0"},      {9, "000000000"},   {9, "000000000"},
            {2, nullptr}, {3, nullptr}, {1, "F"}, {37, nullptr}, {8, "20250616"},    {1, nullptr},
            {1, "0"},     {2, "00"},      {1, "0"},        {1, "0"},      {1, "0"},           {5, "00000"},
            {1, "0"},     {2, nullptr},   {1, "0"},        {8, "   00000"}, {1, "0"},         {4, "0000"},
            {1, "0"}};

// Cuts off the cents and pads with zeros to nine places: 1234.99 gives "000001234". A minus sign
// takes one of the nine places. The amount has to fit an int.
QString nine(double amount) { return QString::asprintf("%09d", int(std::trunc(amount))); }

// 0 gives "1", 1 gives "2"; any other value leaves the item as it is.
void oneTwo(FixedBarcodeItem& item, int answer)
{
    if (answer == 0 || answer == 1)
        item.SetValue(QString::number(answer + 1));
}

// Street, then the PO box and the rural route, each after one blank.
QString mailingLine(const TaxData_T1New& t)
{
    QString line = t.fld_Addr.str();
    auto add = [&line](const QString& part) {
        // Blanks at the end are removed first, so exactly one separates the parts: "A  " and "B"
        // give "A B". If the line is empty, the part starts it without a leading blank.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += part;
    };
    if (!t.fld_LargerPOBox.str().isEmpty())
        add(t.fld_LargerPOBox.str());
    // The route is stored without its prefix, so "2" becomes "RR 2"; the PO box text is added as
    // it stands.
    if (!t.fld_Addr_RR.str().isEmpty())
        add(QStringLiteral("RR ") + t.fld_Addr_RR.str());
    return line;
}
} // namespace

T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(const CString& code, const CString& text)
    : List_FixedBarcodeItem(kT1Layout), m_text(text)
{
    // The base class has built the items from the layout by now, so item 32 can be set. The text
    // is only kept here; fill puts it into item 34.
    item(32).SetValue(code);
}

QByteArray T1Barcode::text()
{
    TaxData_T1New* t = m_person.t1();
    if (!t)
        return QByteArray();
    T1ReturnBarcodeFixedData record(FilingSettings::current().softwareCode, CString(kProgramText));
    fill(record);
    QByteArray out = record.OutputToMemoryBlock();
    NetfileGenObjParamStru block;
    // Switches the shared writers to barcode output, and so must be set before they run.
    block.barcodeData = true;
    m_person.WriteNetfileFreeFormatData(1, block);
    // Added after the forms' fields but ahead of the check below, which has to see everything
    // written to the block.
    if (t->fld_EfilerID.str().length() == kEfilerIdLength)
        NETFILE_STRING_VALUE_Func(48900, kEfilerIdLength, t->fld_EfilerID.str(), block);
    // A barcode that leaves out an amount would file a wrong return: none.
    if (!block.unfilable.empty())
        return QByteArray();
    out += renderFreeData(block);
    out += "-EOD";
    return out;
}

void T1Barcode::fill(T1ReturnBarcodeFixedData& r) const
{
    // Needs a person with a T1, which text() makes sure of before calling.
    const TaxData_T1New& t = *m_person.t1();
    // Without an RC71 item 3 keeps its eight zeros.
    if (auto* rc71 = dynamic_cast<CTaxData_RC71*>(m_person.GetFormData(FORM_RC71, 0, false)))
        zeroFilled(r.item(3), rc71->fld_discountercode.str());
    zeroFilled(r.item(4), t.fld_SinNum.str());
    r.item(5).SetValue(FilingValues::compactDate(t.fld_DOB.date()));
    // Both items get the same province, that of the person and not of the mailing address, which
    // goes into item 16.
    const CString province = FilingValues::provinceCode(m_person.province);
    r.item(6).SetValue(province);
    r.item(7).SetValue(province);
    r.item(8).SetValue(QString::number(t.fld_nMaritalStatus.value() + 1));
    if (m_person.isSpouseRelated()) {
        QString spouseSin = t.fld_SinNumOfSpouse.str();
        // A number typed in groups of three is eleven characters long; without its blanks it fits
        // the nine of the item.
        spouseSin.remove(QLatin1Char(' '));
        zeroFilled(r.item(9), spouseSin);
        blankFilled(r.item(10), t.fld_FirstNameOfSpouse.str());
    }
    blankFilled(r.item(11), t.fld_FirstName.str());
    blankFilled(r.item(12), t.fld_LastName.str());
    // This item has no default in the layout, so it is blanked explicitly.
    r.item(13).SetAllCharsTo(' ');
    blankFilled(r.item(14), mailingLine(t));
    blankFilled(r.item(15), t.fld_LargerCity.str());
    const int mailProvince = t.fld_iProvResidence.value();
    // A foreign address or a province outside 1 to kProvinceCount leaves the item blank, so no
    // code is looked up for it.
    if (!t.fld_bUseForeignAddr.isChecked() && mailProvince >= 1 && mailProvince <= kProvinceCount)
        r.item(16).SetValue(FilingValues::provinceCode(mailProvince));
    else
        r.item(16).SetAllCharsTo(' ');
    blankFilled(r.item(17), GetRawPostcode(t.fld_PostCode.str()));
    blankFilled(r.item(18), t.fld_TPEmail.str());
    // Without a valid date the item keeps its zeros. Any year is accepted here, whereas the XML
    // document takes only two.
    if (t.fld_DateOfMove.date().isValid())
        r.item(19).SetValue(FilingValues::compactDate(t.fld_DateOfMove.date()));
    oneTwo(r.item(20), t.fld_iHomeAddrSameAsMailAddr.value());
    if (t.fld_Phone.str().isEmpty())
        r.item(21).SetAllCharsTo('0');
    else
        r.item(21).SetValue(GetRawPhoneStr(t.fld_Phone.str(), true));
    r.item(22).SetValue(QString::number(t.fld_nLanguage.value() + 1));
    // A different test from the one for the spouse's number and name above, so those can be filed
    // while the three amounts stay at zero.
    if (t.CanClaimSpouse()) {
        zeroFilled(r.item(23), nine(t.m_wsSpouseInc.fld_SpouseIncomeLine236.value()));
        zeroFilled(r.item(24), nine(t.fld_SpouseUUCB.value()));
        zeroFilled(r.item(25), nine(t.fld_SpouseUCCBRepayment.value()));
    }
    if (t.KnowDeceasedDate()) {
        r.item(26).SetValue(QStringLiteral("1"));
        const QDate d = t.fld_DOD.date();
        r.item(27).SetValue(QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()));
    }
    if (t.IsBankrupt()) {
        r.item(28).SetValue(QStringLiteral("1"));
        zeroFilled(r.item(29), QString::asprintf("%09d", FilingValues::bankruptcyDollars(t.fld_PostBankruptNetIncome.value())));
        // Only Manitoba files this second amount; elsewhere item 30 stays at zero.
        if (m_person.province == PROV_MB)
            zeroFilled(r.item(30),
                       QString::asprintf("%09d", FilingValues::bankruptcyDollars(t.m_manitobaAdjustedFamilyIncome)));
    }
    // The same count that heads the statement records in the XML document, padded to two digits.
    r.item(31).SetValue(QString::asprintf("%02d", m_person.GetCountOfSFDForms()));
    blankFilled(r.item(34), r.text());
    r.item(36).SetValue(t.CanClaimSpouse() && t.fld_bSpouseSelfEmp.isChecked() ? QStringLiteral("1")
                                                                               : QStringLiteral("0"));
    oneTwo(r.item(37), t.fld_nCitizen.value());
    if (t.fld_nElectoral.value() == 0)
        r.item(38).SetValue(QStringLiteral("01"));
    else if (t.fld_nElectoral.value() == 1)
        r.item(38).SetValue(QStringLiteral("02"));

    // Northern residence and First Nation answers.
    if (t.getMainTaxProvince() == PROV_YT) {
        // Any First Nation chosen from the list means "yes" and brings its number and the
        // citizenship answer. "No" is filed only on an explicit answer of 1; otherwise item 39
        // stays "0".
        if (t.fld_iFirstNation.value() > 0) {
            r.item(39).SetValue(QStringLiteral("1"));
            r.item(42).SetValue(t.fld_FirstNationID.str());
            oneTwo(r.item(43), t.fld_iCitizenSelfGov.value());
        } else if (t.fld_iIsYTFirstNation.value() == 1) {
            r.item(39).SetValue(QStringLiteral("2"));
        }
    } else if (m_person.province == PROV_NT) {
        oneTwo(r.item(40), t.fld_iTlicho.value());
        oneTwo(r.item(41), t.fld_iDeline.value());
        // Item 43 is shared with the Yukon branch above. Here it is filled only when the Deline
        // answer is 0, the one filed as "1".
        if (t.fld_iDeline.value() == 0)
            oneTwo(r.item(43), t.fld_iDelineCitizen.value());
    } else if (m_person.province == PROV_NL) {
        oneTwo(r.item(39), t.fld_iLivingInInuit.value());
    }
    const int other = t.fld_iProvOtherThanMailAddr.value();
    // No other province chosen: two blanks, since the layout gives this item no default.
    if (other == 0)
        r.item(44).SetAllCharsTo(' ');
    else
        r.item(44).SetValue(FilingValues::provinceCode(other));
    if (t.fld_bIndianAct.isChecked())
        r.item(45).SetValue(QStringLiteral("1"));
    if (t.isProvEligibleForCAI())
        r.item(47).SetValue(t.fld_nCliActInc.isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
    // Month and day, two digits each, fill the four characters of the item; the year is not sent.
    if (t.fld_m_bMarritalChange.isChecked())
        r.item(48).SetValue(t.fld_ws_maritalchg_date.date().toString(QStringLiteral("MMdd")));
    // An unanswered question leaves the item at "0", as does a person who is not asked.
    if (t.isDonorInfoNeeded())
        oneTwo(r.item(49), t.fld_nOrganDonor.value());
}
