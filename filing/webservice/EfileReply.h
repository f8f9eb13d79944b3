#pragma once
#include "ReplyXml.h"
#include "SoapFilingResult.h"
#include "TaxTypes.h"

class QIODevice;

// Reading of the agency's answer to an EFILE (kind 1) or T1135 (kind 101)
// filing into the result record.
namespace EfileReply {
constexpr int kReturnKind = FORM_T1;
constexpr int kT1135Kind = FORM_T1135;

// Returns a FilingCode: kReplyRead for a filing answer or the closed-system
// notice, kNotXml, kSoapFault, kNoKnownElement. When resultFile is given
// and the reply was XML, the message is written to it as the last line.
int parse(QIODevice* resultFile, const QByteArray& reply, int kind, SoapFilingResult* result);

// A filing answer without a confirmation: the messages (and links) of its
// rejection, system error or processing error, the first present in that
// order (a "184" result code reads the processing error only); a processing
// error's code is appended to statusText.
void readRejection(const XmlElement* response, SoapFilingResult* result);

// The children of parent from its first child named firstName to its last
// child, whatever their names: the agency's runs of messages, links and codes.
std::vector<const XmlElement*> runFrom(const XmlElement* parent, const char* firstName);

// The SOAP envelope's child of that local name (Body, Fault): null when missing.
const XmlElement* soapChild(const XmlElement* parent, const char* localName);
// A peer's text ready for the result dialog: trimmed, right single quotation
// marks as apostrophes, escaped as HTML.
QString displayText(const QString& raw);

// The texts of a run of message elements, from parent's first child named
// firstName to its last sibling, each escaped and closed by "<br/>"; right
// single quotation marks become apostrophes. Nothing changes when there is
// no such child.
// The children of parent from its first child named firstName to its last
// child, whatever their names: the agency's runs of messages, links and codes.
std::vector<const XmlElement*> runFrom(const XmlElement* parent, const char* firstName);
// The first child of parent in the SOAP envelope's namespace (Body, Fault).
const XmlElement* soapChild(const XmlElement* parent, const char* localName);

void appendMessageTexts(CString& text, const XmlElement* parent, const char* firstName);
// A run of hyperlink elements, found the same way, as anchors (an https
// target only; any other stays plain text).
void appendLinks(CString& text, const XmlElement* parent, const char* firstName);
}
