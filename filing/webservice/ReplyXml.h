#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// A service reply read into a small element tree, namespace-aware: elements
// are matched by local name (and namespace where it matters), whatever
// prefix the peer chose. Document type declarations are refused, so no
// entity, internal or external, is ever expanded.
class ReplyXml
{
public:
    static constexpr const char* kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

    struct Element
    {
        QString ns;
        QString name;  // local name
        QString text;  // the element's own character data, trimmed
        const Element* parent = nullptr;
        std::vector<std::unique_ptr<Element>> children;

        // First child with this local name (in this namespace when one is given); null when none.
        const Element* child(const QString& localName, const char* ns = nullptr) const;
        // The next element at the same level; null at the end.
        const Element* nextSibling() const;
        // The text of the named child; empty when it is missing.
        QString childText(const QString& localName) const;
    };

    // False when the bytes are not well-formed XML or declare a document type.
    bool parse(const QByteArray& bytes);
    QString errorString() const { return m_error; }
    const Element* root() const { return m_root.get(); }

    // Follows a path of local names from an element; null when a step is missing.
    static const Element* path(const Element* from, std::initializer_list<const char*> names);

private:
    std::unique_ptr<Element> m_root;
    QString m_error;
};
