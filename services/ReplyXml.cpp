#include "ReplyXml.h"
#include <QCoreApplication>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int kMaxDepth = 64;

QString tr(const char* text)
{
    return QCoreApplication::translate("ReplyXml", text);
}

void collectNamespaces(const XmlElement& element, QMap<QString, QString>& prefixOfUri)
{
    if (!element.namespaceUri.isEmpty() && !prefixOfUri.contains(element.namespaceUri))
        prefixOfUri.insert(element.namespaceUri, element.prefix);
    for (const QXmlStreamAttribute& a : element.attributes) {
        const QString uri = a.namespaceUri().toString();
        if (!uri.isEmpty() && !prefixOfUri.contains(uri))
            prefixOfUri.insert(uri, a.prefix().toString());
    }
    for (const auto& c : element.children)
        collectNamespaces(*c, prefixOfUri);
}

void write(QXmlStreamWriter& out, const XmlElement& element)
{
    out.writeStartElement(element.namespaceUri, element.localName);
    for (const QXmlStreamAttribute& a : element.attributes)
        out.writeAttribute(a);
    if (!element.text.isEmpty())
        out.writeCharacters(element.text);
    for (const auto& c : element.children)
        write(out, *c);
    out.writeEndElement();
}

} // namespace

const XmlElement* XmlElement::child(const QString& name) const
{
    for (const auto& c : children)
        if (c->localName == name)
            return c.get();
    return nullptr;
}

const XmlElement* XmlElement::path(std::initializer_list<const char*> localNames) const
{
    const XmlElement* at = this;
    for (const char* name : localNames) {
        at = at->child(QLatin1String(name));
        if (!at)
            return nullptr;
    }
    return at;
}

QString XmlElement::childText(const char* name) const
{
    const XmlElement* c = child(QLatin1String(name));
    return c ? c->text : QString();
}

QString XmlElement::attribute(const char* name) const
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == QLatin1String(name))
            return a.value().toString();
    return QString();
}

bool XmlElement::hasAttribute(const char* name) const
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == QLatin1String(name))
            return true;
    return false;
}

QByteArray XmlElement::toXml() const
{
    QMap<QString, QString> prefixOfUri;
    collectNamespaces(*this, prefixOfUri);
    QByteArray bytes;
    // Declarations written before the root's start tag land on the root.
    QXmlStreamWriter doc(&bytes);
    for (auto it = prefixOfUri.cbegin(); it != prefixOfUri.cend(); ++it) {
        if (it.key() == QLatin1String("http://www.w3.org/XML/1998/namespace"))
            continue;
        if (it.value().isEmpty())
            doc.writeDefaultNamespace(it.key());
        else
            doc.writeNamespace(it.key(), it.value());
    }
    write(doc, *this);
    return bytes;
}

std::unique_ptr<XmlElement> ReplyXml::parse(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    std::unique_ptr<XmlElement> root;
    std::vector<XmlElement*> open;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<XmlElement>();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(tr("The reply holds a document type declaration, which the service never sends."));
        case QXmlStreamReader::EntityReference:
            return fail(tr("The reply refers to an entity that is not part of XML."));
        case QXmlStreamReader::StartElement: {
            if (open.size() >= static_cast<size_t>(kMaxDepth))
                return fail(tr("The reply nests its elements too deeply."));
            auto element = std::make_unique<XmlElement>();
            element->namespaceUri = reader.namespaceUri().toString();
            element->prefix = reader.prefix().toString();
            element->localName = reader.name().toString();
            element->attributes = reader.attributes();
            XmlElement* raw = element.get();
            if (open.empty()) {
                if (root)
                    return fail(tr("The reply has more than one root element."));
                root = std::move(element);
            } else {
                open.back()->children.push_back(std::move(element));
            }
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlElement* done = open.back();
            if (!done->children.empty() && done->text.trimmed().isEmpty())
                done->text.clear();
            open.pop_back();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return fail(tr("The reply is not well-formed XML (line %1: %2).")
                        .arg(reader.lineNumber())
                        .arg(reader.errorString()));
    if (!root)
        return fail(tr("The reply is empty."));
    return root;
}
