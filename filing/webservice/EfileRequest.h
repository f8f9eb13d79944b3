#pragma once
#include "EfileService.h"
#include "SoapFilingResult.h"
#include "XmlText.h"
#include <QByteArray>
#include <functional>


// The EFILE request around a return document: the templates
// ":/net/net/ewspart1.xmt" and ":/net/net/ewspartend.xmt" filled with the
// filing values (escaped as XML text) around the form element, byte for byte.

// The preparer's EFILE password for the live mode (debug or not), read from
// the secret store and registered with log masking; empty when it is not set.
// Callers place it only in the request they post.
QString efilePasswordForSending();

// The service options under the live settings: https to host and path, the
// run folder's "efileresult.txt", debug mode and the full log.
EfileService::Options liveServiceOptions(const QString& host, const char* path, const QString& serviceName);

// Rewrites a filing result file with one line, whole and user-only (no
// file when path is empty).
void WriteFilingResultLine(const QString& path, const QByteArray& line);

// The form element (the T1 return when t1Return, else the T1135 statement)
// cut out of a return document, from its opening tag through its closing
// tag; empty when either is missing or the closing tag comes first.
QByteArray FilingFormElement(bool t1Return, const QByteArray& returnXml);

// Appends a request filled from two template resources around the form
// element to out: 0, -1 when the opening template cannot be filled, -10 when
// the closing one cannot (out unchanged then).
int ComposeRequestAround(const char* openingTemplate, const char* closingTemplate, QByteArray& out,
                         const TemplateValues& values, const QByteArray& form);

// Cuts the form element out of the return document and appends the request
// filled from the two templates around it: 0, -1 (no form element, or the
// opening template failed), -10; out unchanged on failure.
int GetRequestAround(const char* openingTemplate, const char* closingTemplate, bool t1Return,
                     const TemplateValues& values, const QByteArray& returnXml, QByteArray& out);

// Appends the whole request around the form element to out: 0, -1 when the
// opening template cannot be filled, -10 when the closing one cannot.
int ComposeEfileRequest(QByteArray& out, const TemplateValues& values, const QByteArray& form);

// Cuts the form element (the T1 return when t1Return, else the T1135
// statement) out of the return document and composes the request: 0, -1
// (no form element, or the opening template failed; out unchanged) or -10.
int GetEfileRequest(bool t1Return, const TemplateValues& values, const QByteArray& returnXml, QByteArray& out);

// Files the T1 return (t1Return) or the T1135 statement cut out of document
// in the EFILE request envelope to the service of options: sets "origip",
// reads the password from the secret store into the request posted only.
// Returns a FilingCode; with kReplyRead the record tells accepted or not.
int sendInEfileEnvelope(bool t1Return, TemplateValues& values, const QByteArray& document,
                        const EfileService::Options& options, SoapFilingResult* result,
                        const std::function<void(EfileService&)>& started = {});

// Files one T1 return with the live settings: the EFILE host (EOLSERVER),
// debug mode and the full log; the result file is the run folder's
// "efileresult.txt". The EFILE password is read from the secret store here
// and only placed in the request that is posted: never in values, a file or
// a log. Adds "origip" to values. Returns a FilingCode; with kReplyRead the
// record tells accepted or rejected. started, when given, receives the
// service before it posts (a progress dialog's Cancel calls its cancel()).
int EOLSOAP_request(TemplateValues& values, const QByteArray& returnXml, SoapFilingResult* result,
                    const std::function<void(EfileService&)>& started = {});
