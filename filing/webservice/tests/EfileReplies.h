/*
 * Builds SOAP answers by joining strings: the filing answers pass their inner XML to
 * filingResponse, which wraps it and hands it to envelope, while fault goes to envelope directly.
 * Arguments are inserted unescaped, so a caller passes text that is already valid XML. texts works
 * the other way and reads element texts back out of a request. No state is kept between calls.
 */
#pragma once
#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

// Answers as the agency's EFILE service gives them, for the suites' peer.
namespace EfileReplies {
inline QByteArray envelope(const QByteArray& body, const QByteArray& envPrefix = "soapenv")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + envPrefix + ":Envelope xmlns:" + envPrefix +
           "=\"http://schemas.xmlsoap.org/soap/envelope/\"><" + envPrefix + ":Body>" + body + "</" + envPrefix +
           ":Body></" + envPrefix + ":Envelope>";
}

// The transmission number and the CvIndicator go into rejections too, so a suite can check that a
// parser keeps them for an accepted answer only. A wrapper name must be unprefixed or use one of
// the two prefixes declared here.
inline QByteArray filingResponse(const QByteArray& resultCode, const QByteArray& inner,
                                 const QByteArray& wrapper = "t1ersp:EfileReturnResponse")
{
    return envelope("<" + wrapper +
                    " xmlns:t1ersp=\"urn:agency:t1ersp\" xmlns:t1rsp=\"urn:agency:t1rsp\"><ResultCode>" + resultCode +
                    "</ResultCode><TransmissionNumber>TN123456</TransmissionNumber>"
                    "<t1ersp:CvIndicator>2139</t1ersp:CvIndicator><t1rsp:FileReturnResponse>" +
                    inner + "</t1rsp:FileReturnResponse></" + wrapper + ">");
}

inline QByteArray link(const QByteArray& text, const QByteArray& target)
{
    return "<t1rsp:Hyperlink><t1rsp:HyperlinkText>" + text + "</t1rsp:HyperlinkText><t1rsp:HyperlinkTarget>" +
           target + "</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>";
}

inline QByteArray accepted()
{
    return filingResponse("0", "<t1rsp:Confirmation><t1rsp:EnglishMessage><t1rsp:MessageText>Your return was "
                               "accepted.</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:Confirmation>");
}

inline QByteArray rejected()
{
    return filingResponse("18", "<t1rsp:Rejection><t1rsp:EnglishMessage><t1rsp:MessageText>Line 15000 is "
                                "missing.</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:Rejection>");
}

inline QByteArray processingError184()
{
    // The bytes e2 80 99 are the UTF-8 right single quotation mark. The "s" after them is no
    // hexadecimal digit, so it ends the last escape; a letter from a to f there would be taken
    // into it.
    return filingResponse(
        "1840", "<t1rsp:ProcessingError><t1rsp:EnglishMessage><t1rsp:MessageText>Errors were found."
                "</t1rsp:MessageText></t1rsp:EnglishMessage><t1rsp:ErrorCodeDescription><t1rsp:ErrorCode>20250"
                "</t1rsp:ErrorCode><t1rsp:ErrorCode>99999</t1rsp:ErrorCode><t1rsp:EnglishMessage><t1rsp:MessageText>"
                "The taxpayer\xe2\x80\x99s SIN is invalid.</t1rsp:MessageText><t1rsp:MessageText>Check it."
                "</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:ErrorCodeDescription></t1rsp:ProcessingError>");
}

inline QByteArray systemError()
{
    return filingResponse("99", "<t1rsp:SystemError><t1rsp:EnglishMessage><t1rsp:MessageText>System error, try "
                                "later.</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:SystemError>");
}

inline QByteArray fault(bool withString = true)
{
    return envelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode>" +
                    QByteArray(withString ? "<faultstring>Invalid credentials</faultstring>" : "") +
                    "</soapenv:Fault>");
}

// The text of every element of that qualified name in a request, in document
// order; wellFormed tells whether the whole request parsed.
inline QStringList texts(const QByteArray& xml, const QString& name, bool* wellFormed)
{
    QStringList out;
    QXmlStreamReader r(xml);
    // A parse error also makes atEnd() true, so the loop ends on broken input with the texts found
    // so far. readElementText moves past the closing tag, so a nested element of the same name is
    // part of the outer text, not an entry of its own.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.qualifiedName() == name)
            out << r.readElementText(QXmlStreamReader::IncludeChildElements);
    *wellFormed = !r.hasError();
    return out;
}
}
