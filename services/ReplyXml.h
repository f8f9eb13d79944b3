#pragma once
#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <memory>
#include <vector>

// One element of a service reply, read namespace-aware: names are compared
// by their local part, so any prefix the agency chooses reads the same.
class XmlElement
{
public:
    QString namespaceUri;
    QString prefix;
    QString localName;
    // The element's own character data; empty for an element whose only text
    // is the white space between its child elements.
    QString text;
    QXmlStreamAttributes attributes;
    std::vector<std::unique_ptr<XmlElement>> children;

    bool hasText() const { return !text.isEmpty(); }
    // First child with this local name (null when none).
    const XmlElement* child(const QString& localName) const;
    // Follows children by local name from this element; null when a step is missing.
    const XmlElement* path(std::initializer_list<const char*> localNames) const;
    // Own text of the first child with this local name; empty when missing.
    QString childText(const char* localName) const;
    // Attribute by local name; empty when missing.
    QString attribute(const char* localName) const;
    bool hasAttribute(const char* localName) const;
    // This element and everything below it as a standalone document whose
    // namespaces are declared on its root, keeping the reply's prefixes.
    QByteArray toXml() const;
};

namespace ReplyXml {

// Reads a whole reply. A reply that is not well-formed, holds a document type
// declaration (and with it any entity of its own) or nests deeper than any
// service reply does gives null and a message in error.
std::unique_ptr<XmlElement> parse(const QByteArray& bytes, QString* error);

} // namespace ReplyXml
