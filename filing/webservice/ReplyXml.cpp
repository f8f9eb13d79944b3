#include "ReplyXml.h"
#include <QXmlStreamReader>

const ReplyXml::Element* ReplyXml::Element::child(const QString& localName, const char* inNs) const
{
    for (const auto& c : children)
        if (c->name == localName && (!inNs || c->ns == QLatin1String(inNs)))
            return c.get();
    return nullptr;
}

const ReplyXml::Element* ReplyXml::Element::nextSibling() const
{
    if (!parent)
        return nullptr;
    const auto& level = parent->children;
    for (size_t i = 0; i + 1 < level.size(); ++i)
        if (level[i].get() == this)
            return level[i + 1].get();
    return nullptr;
}

QString ReplyXml::Element::childText(const QString& localName) const
{
    const Element* c = child(localName);
    return c ? c->text : QString();
}

const ReplyXml::Element* ReplyXml::path(const Element* from, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (!from)
            return nullptr;
        from = from->child(QLatin1String(name));
    }
    return from;
}

bool ReplyXml::parse(const QByteArray& bytes)
{
    m_root.reset();
    m_error.clear();
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    std::unique_ptr<Element> root;
    Element* current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            m_error = QStringLiteral("the reply declares a document type");
            return false;
        case QXmlStreamReader::EntityReference:
            m_error = QStringLiteral("the reply refers to an undeclared entity");
            return false;
        case QXmlStreamReader::StartElement: {
            auto element = std::make_unique<Element>();
            element->ns = reader.namespaceUri().toString();
            element->name = reader.name().toString();
            element->parent = current;
            Element* raw = element.get();
            if (current)
                current->children.push_back(std::move(element));
            else
                root = std::move(element);
            current = raw;
            break;
        }
        case QXmlStreamReader::Characters:
            if (current)
                current->text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (current) {
                current->text = current->text.trimmed();
                current = const_cast<Element*>(current->parent);
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !root) {
        m_error = reader.hasError() ? reader.errorString() : QStringLiteral("the reply is empty");
        return false;
    }
    m_root = std::move(root);
    return true;
}
