#include "ProvChecks.h"
#include "TaxDataForm.h"

namespace ProvChecks {

double amountOf(const CTaxData_Form* form, const char* field)
{
    if (!form)
        return 0.0;
    const auto* f = dynamic_cast<const CFloatField*>(form->findField(QString::fromLatin1(field)));
    return f ? f->value() : 0.0;
}

void checkPairedClaim(std::list<CString>& messages, const CTaxData_Form& t1, const CTaxData_Form* provincial,
                      const PairedClaim& claim)
{
    const bool federal = nonZero(amountOf(&t1, claim.federalField));
    const bool prov = nonZero(amountOf(provincial, claim.provincialField));
    if (federal != prov)
        messages.push_back(CString(QString::fromUtf8(claim.message)));
}

CString format(const char* text, const QString& a) { return CString(QString::asprintf(text, qUtf8Printable(a))); }

CString format(const char* text, const QString& a, const QString& b)
{
    return CString(QString::asprintf(text, qUtf8Printable(a), qUtf8Printable(b)));
}

} // namespace ProvChecks
