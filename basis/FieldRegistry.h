#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <QHash>
#include <QMap>
#include <vector>

class CField;
class MyDataStream;

// The ordered list of a form's or worksheet's registered fields, with their
// persistent names and the names they had in older files. One mechanism for
// both, so forms and worksheets stream, copy, compare and map alike.
class BASIS_EXPORT FieldRegistry
{
public:
    void add(CField& field, const CString& name);
    // The same for a name the code spells out: every form of a class registers
    // the same names, so each is made once (per thread) and then shared.
    void add(CField& field, const char* name);
    // The field now named `current` was stored as `old` in older files.
    void addOldName(const CString& current, const CString& old);
    // By current or old name; null when unknown.
    CField* find(const QString& name) const;
    const std::vector<CField*>& fields() const { return m_fields; }
    // The fields whose kind corrects its value (CField::correctsValue), in order.
    const std::vector<CField*>& correcting() const { return m_correcting; }

    void serialize(unsigned version, MyDataStream& ar);
    void copyFrom(const FieldRegistry& other);
    bool differs(const FieldRegistry& other) const;
    void resetAll();
    void writeToMap(QMap<QString, QString>& map, const QString& prefix = QString()) const;
    // Values keyed by current or old names; an unparsable value leaves the field.
    void readFromMap(const QMap<QString, QString>& map, const QString& prefix = QString());

private:
    std::vector<CField*> m_fields;
    std::vector<CField*> m_correcting;
    // Built at the first look-up by name: a form read from a file or made for
    // a calculation is mostly never asked for a field by name.
    mutable QHash<QString, CField*> m_byName;
    QHash<QString, QString> m_currentByOld;
};
