#pragma once
#include "CString.h"
#include "EfileService.h"
#include "XmlText.h"
#include <QByteArray>
#include <functional>
#include <list>

class XmlElement;

// The clients of the agency's services for the forms filed on their own:
// the T1013 authorization of a representative and the T185 pre-authorized
// debit agreement (one flag, isT1013, chooses between them), and the T1135
// statement. Every call returns a FilingCode: kReplyRead when the answer was
// read (the record tells accepted or not), an "outcome unknown" code when
// the request may have arrived but its answer is missing or unreadable.

// What a T1013 or debit agreement exchange came to.
struct StructT1013SoapResult
{
    int receivedFormsCount = 0;  // T1013: forms the agency reports received
    CString confirmationNumber;  // empty when the agency gave none
    CString message;             // plain text: the codes and descriptions, a fault's details, or the failure
    std::list<CString> responseCodes;

    // A T1013 counts as filed only with exactly one form received.
    bool accepted(bool isT1013) const
    {
        return !confirmationNumber.isEmpty() && (!isT1013 || receivedFormsCount == 1);
    }
};

// What a T1135 exchange came to; written only when the answer was read.
struct StructT1135SoapResult
{
    int accepted = 0;
    CString confirmationNumber;  // the transmission number of an accepted statement
    CString resultCode;
    CString message;             // the agency's messages as escaped HTML
};

namespace FormFilingService {
constexpr const char* kT1013Path = "/ebci/tdws/esub/services/TRISWebService";
constexpr const char* kPadPath = "/ebci/rjpt/epads_ws/services/PadService";
constexpr const char* kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
using Started = std::function<void(EfileService&)>;
}

// Appends to request the opening template filled with values (escaped), the
// form XML as built (closed by a line end), and the closing template: 0, or
// -1 when a template cannot be read (request unchanged).
int GetT1013OrT183PadRequest(bool isT1013, const TemplateValues& values, const QByteArray& formXml,
                             QByteArray& request);

// Read a parsed reply's envelope into the record, by local names whatever the
// prefixes. FilingCode::kReplyRead, or kNoKnownElement when the envelope holds
// neither the service's response nor a fault.
int parseT1013SoapResponseResult(const XmlElement* envelope, StructT1013SoapResult* result);
int parseT183PADSoapResponseResult(const XmlElement* envelope, StructT1013SoapResult* result);
// The whole reply: text around the envelope is ignored; a reply that is not
// readable XML gives kNotXml. The message goes to resultFile when given.
int readT1013OrPadReply(bool isT1013, QIODevice* resultFile, const QByteArray& reply, StructT1013SoapResult* result);

// Files one T1013 or debit agreement with the live settings (host T1013SERVER,
// debug mode, full log). values holds the request's keys but the password,
// which is read from the secret store here and placed only in the request
// posted. started receives the service before it posts (Cancel).
int T1013orT183PadSOAP_request(bool isT1013, const TemplateValues& values, const QByteArray& formXml,
                               StructT1013SoapResult* result, const FormFilingService::Started& started = {});

// Files one T1135 statement, cut out of t1135Xml, in the EFILE request
// envelope to the form-filing service on the EFILE host. Sets "origip".
int T1135SOAP_request(TemplateValues& values, const QByteArray& t1135Xml, StructT1135SoapResult* result,
                      const FormFilingService::Started& started = {});
