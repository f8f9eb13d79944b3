#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <QMap>

// XML text for the filing documents. Every value goes through the stream
// writer, so markup characters in a name or address never change the document.

// The text as XML character data: markup characters escaped, characters that
// XML 1.0 cannot carry (control characters other than tab and line ends) left out.
BASIS_EXPORT CString convertToXMLString(const QString& text);
// Appends "<tag>value</tag>" and a line end; limit > 0 cuts the value to that
// many characters first (the agency's field length).
BASIS_EXPORT void writeXMLString(CString& out, const QString& tag, const QString& value, int limit = 0);
BASIS_EXPORT void writeXMLOpenTagString(CString& out, const QString& tag);
BASIS_EXPORT void writeXMLCloseTagString(CString& out, const QString& tag);

// Fills a template: "$$(key)" takes the key's value escaped as XML text,
// "$$[key]" takes it unchanged (only for XML blocks the program built with the
// writers above). A name ending in 0 ("$$(amended0)") marks an optional value
// of the key without the 0: when the key is absent the template's whole line
// is left out, so the element is not sent. A mandatory key that is absent
// gives an empty text.
using TemplateValues = QMap<QString, QString>;
BASIS_EXPORT CString fillXmlTemplate(const QString& templ, const TemplateValues& values);
// The same with a template read from a resource (":/net/net/epart1.xmt");
// false when the resource cannot be read.
BASIS_EXPORT bool fillXmlTemplateResource(const QString& path, const TemplateValues& values, CString& out);
// The unfilled text of a template resource; false when it cannot be read.
BASIS_EXPORT bool loadTemplateText(const QString& path, QString& out);
