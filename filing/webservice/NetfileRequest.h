#pragma once
#include "SoapFilingResult.h"
#include "XmlText.h"
#include <QByteArray>
#include <functional>

class EfileService;

// The taxpayer's own filing through the agency's NETFILE service: the terms
// the taxpayer must accept first, then the return itself. Both go to the
// host of the NETFILESERVER setting; the run folder's "efileresult.txt"
// keeps the exchange (the terms appended, the return rewriting it).
namespace Netfile {
constexpr const char* kServicePath = "/ebci/pfno/ws/services/FileReturnService";
}

// Appends the return request around the form element to out: 0, -1 when the
// opening template cannot be filled, -10 when the closing one cannot.
int ComposeNetfileRequest(QByteArray& out, const TemplateValues& values, const QByteArray& form);

// Cuts the form element (the T1 return when t1Return, else the T1135
// statement) out of the return document and composes the request: 0, -1 (no
// form element; out unchanged), or the result of ComposeNetfileRequest.
int GetNetfileRequest(bool t1Return, const TemplateValues& values, const QByteArray& returnXml, QByteArray& out);

// Asks for the current terms (those of a re-filing when refile) and reads
// them into result: a FilingCode (kReplyRead when the terms arrived).
// statusText explains a failure.
int NetfileSOAP_request1_internal(SoapFilingResult* result, bool refile,
                                  const std::function<void(EfileService&)>& started = {});

// Sends one return with the live settings. The access code (which may be
// empty) goes only into the request that is posted, never into values, a
// file or a log. Sets "origip" in values. Returns a FilingCode; with
// kReplyRead the record tells accepted or rejected. started, when given,
// receives the service before it posts (a progress dialog's Cancel).
int NetfileSOAP_request2(TemplateValues& values, const QString& accessCode, const QByteArray& returnXml,
                         SoapFilingResult* result, const std::function<void(EfileService&)>& started = {});
