#include "CTaxData_T1DD.h"
#include "Checks.h"
#include "Netfile.h"
#include "TaxForm_T1DD_tab1.h"

namespace {
constexpr unsigned char kEFile = 1;

// Leading, then trailing white space removed, in place.
void trim(CStringField& field)
{
    CString text = field.str();
    text.TrimLeft();
    text.TrimRight();
    field = text;
}

bool isDigitsOfLength(const CString& text, int minLength, int maxLength)
{
    return text.length() >= minLength && text.length() <= maxLength && isNumericStr(text, false);
}
} // namespace

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1DD))
{
    setStandardName(QStringLiteral("T1-DD"));
    addField(fld_firstname, "fld_firstname");
    addField(fld_lastname, "fld_lastname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_addr, "fld_addr");
    addField(fld_pobox, "fld_pobox");
    addField(fld_city, "fld_city");
    addField(fld_prov, "fld_prov");
    addField(fld_postcode, "fld_postcode");
    addField(fld_460, "fld_460");
    addField(fld_461, "fld_461");
    addField(fld_462, "fld_462");
}

int CTaxData_T1DD::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1DD_tab1(1, this, parent));
    return 1;
}

long CTaxData_T1DD::Calculate01()
{
    trim(fld_460);
    trim(fld_461);
    trim(fld_462);
    return 0;
}

int CTaxData_T1DD::Validate(unsigned char, std::list<CString>& messages)
{
    int count = 0;
    if (fld_460.str().length() != kBranchDigits || fld_461.str().length() != kInstitutionDigits
        || fld_462.str().isEmpty()) {
        messages.push_back(QStringLiteral("Account number for income tax refund or GST/HST credit is not complete. "
                                          "Make sure 5-digit branch number, 3-digit institution number and account "
                                          "number."));
        ++count;
    }
    // An empty number is the message above's; here only characters other than digits count.
    if (!isNumericStr(fld_460.str(), true) || !isNumericStr(fld_461.str(), true)
        || !isNumericStr(fld_462.str(), true)) {
        messages.push_back(QStringLiteral("Bank account must only contain digits, remove space and dash characters."));
        ++count;
    }
    return count;
}

void CTaxData_T1DD::WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block)
{
    if (flags == kEFile && !block.barcodeData)
        privWriteNetfile(block);
}

void CTaxData_T1DD::privWriteNetfile(NetfileGenObjParamStru& block)
{
    // Only digits reach the filing, and only in the number's own length.
    if (isDigitsOfLength(fld_460.str(), kBranchDigits, kBranchDigits))
        NETFILE_STRING_VALUE_Func(46000, kBranchDigits, fld_460.str(), block);
    if (isDigitsOfLength(fld_461.str(), kInstitutionDigits, kInstitutionDigits))
        NETFILE_STRING_VALUE_Func(46100, kInstitutionDigits, fld_461.str(), block);
    if (isDigitsOfLength(fld_462.str(), 1, kAccountMaxDigits))
        NETFILE_STRING_VALUE_Func(46200, 0, fld_462.str(), block);
}
