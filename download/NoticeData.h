#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class XmlElement;

// One taxpayer's notice-of-assessment item as the agency delivers it.
class NOATaxDataOnePerson
{
public:
    explicit NOATaxDataOnePerson(int taxYear) : m_taxYear(taxYear) {}

    // 0 when read; -1 when the item names no taxpayer (nothing else read).
    int parseXMLData(const XmlElement& item);

    int taxYear() const { return m_taxYear; }
    const QString& taxpayerIdentifier() const { return m_identifier; }
    // The English assessment summary; the last one when several.
    const QString& summary() const { return m_summary; }
    bool hasNotice() const { return m_hasNotice; }
    // What the user is told for an item without a notice, the S.I.N. masked.
    QString message(const QString& sin) const;

private:
    int m_taxYear;
    QString m_identifier;
    QString m_summary;
    bool m_hasNotice = false;
};

// A notice item that belongs to a requested S.I.N.
struct NoticeItem
{
    QString sin; // nine digits
    std::unique_ptr<NOATaxDataOnePerson> person;
    QByteArray xml; // the item as a standalone document, account number masked
};

struct NoticeReply
{
    int itemCount = 0;
    int skipped = 0;
    std::vector<NoticeItem> matched;
};
