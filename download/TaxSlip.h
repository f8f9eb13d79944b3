#pragma once
#include "SlipBoxTables.h"
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

class XmlElement;

// How one kind of downloaded slip reads the children of its element into its
// own named values. The first rule that a child matches decides.
struct SlipMemberRule
{
    QByteArray member;
    const char* box = nullptr;        // the child's boxNumber must be this (null: any or none)
    const char* nameEnding = nullptr; // the child's name must end so (null: any name)
    bool withoutBox = false;          // the child must have no boxNumber
};

// One of the twenty kinds of slip the agency delivers.
struct SlipKind
{
    const char* element;  // "T4Slip"
    int slipType;         // the return's slip type number
    BoxTable boxes;       // labelled boxes (empty for kinds that show their own lines)
    QVector<SlipMemberRule> rules;
    bool keepsIssuerName = true;
    bool hasTuitionSessions = false;
};

// One tuition session of a T2202.
struct TuitionSession
{
    QString fromPeriod, toPeriod, partTimeMonths, fullTimeMonths, eligibleFees;
};

// One downloaded information slip: its year, version, issuer, every numbered
// box as the text received, and the named values of its kind. Amounts stay
// texts until they are used.
class TaxSlip
{
public:
    static constexpr int kMaxSessions = 4;

    // The kinds in the order element names are tried.
    static const QVector<SlipKind>& kinds();
    // The kind whose element has this local name, compared ignoring case; null when none.
    static const SlipKind* kindOfElement(const QString& localName);
    // A slip record read from its element; null when the element names no known kind.
    static std::unique_ptr<TaxSlip> fromElement(const XmlElement& element);

    explicit TaxSlip(const SlipKind& kind);

    const SlipKind& kind() const { return *m_kind; }
    int slipType() const { return m_kind->slipType; }
    QString taxYear() const { return m_taxYear; }
    QString versionDescription() const { return m_versionDescription; }
    QString issuerName() const { return m_issuerName; }
    // Box number to text exactly as received, ordered by box-number text.
    const QMap<QString, QString>& boxValues() const { return m_boxValues; }
    // The kind's labelled boxes.
    QMap<QString, QString> boxLabels() const;
    // A named value of the kind ("employerName", "box13"); empty when not received.
    QString member(const QString& name) const { return m_members.value(name); }
    const QVector<TuitionSession>& sessions() const { return m_sessions; }

    // The box's amount; 0 when the box was not received or holds no number.
    double boxAmount(const QString& box) const;
    // The box's text without surrounding blanks; empty when not received.
    QString boxText(const QString& box) const;

    // The name the slip is known by ("T4", "RRSP Contribution Receipt").
    QString displayName() const;
    // The slip's part of the person's page (every value escaped), in this
    // order: the heading of slip number n (from 1), the kind's own lines, the
    // labelled boxes in box-number order.
    void toHtmlBasic(QString& out, int number) const;
    void toHtml(QString& out) const;
    // The number of boxes received, shown or not (a box without label is kept unshown).
    int toHtmlDefault(QString& out) const;
    // One box line; false (and nothing written) when the box is empty or holds hidden.
    bool toHtmlOneLineByKey(QString& out, const QString& box, const QString& label, const QString& hidden) const;

private:
    void read(const XmlElement& element);
    void readMember(const QString& name, const QString& box, bool hasBox, const QString& text);
    void readSessions(const XmlElement& element);

    const SlipKind* m_kind;
    QString m_taxYear;
    QString m_versionDescription;
    QString m_issuerName;
    QMap<QString, QString> m_boxValues;
    QMap<QString, QString> m_members;
    QVector<TuitionSession> m_sessions;
};
