#pragma once
#include "BasisGlobal.h"
#include "FieldRegistry.h"
#include "Fields.h"

// Base of worksheet data. A worksheet is a member object of the form that owns
// it (embedded by value, registered under its persistent name), never allocated
// on its own: hence no public or virtual destructor.
class BASIS_EXPORT CWSBaseData
{
public:
    virtual void Calculate() {}
    virtual void copyFrom(const CWSBaseData& other);
    virtual void Serialize(unsigned version, MyDataStream& ar);
    virtual void ChangeToNewYearData(bool keepAll);
    // The fields as one text "name=value&..." (percent-encoded).
    virtual void writeToString(CString& out) const;
    virtual void readFromStringMap(const QMap<QString, QString>& values);

    bool differs(const CWSBaseData& other) const { return m_fields.differs(other.m_fields); }
    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }
    CField* findField(const QString& name) const { return m_fields.find(name); }
    const FieldRegistry& registry() const { return m_fields; }
    FieldRegistry& registry() { return m_fields; }

    CWSBaseData(const CWSBaseData&) = delete;
    CWSBaseData& operator=(const CWSBaseData&) = delete;

protected:
    CWSBaseData() = default;
    ~CWSBaseData() = default;
    void addField(CField& field, const char* name) { m_fields.add(field, name); }
    void addFieldOldName(const char* current, const char* old)
    {
        m_fields.addOldName(QString::fromLatin1(current), QString::fromLatin1(old));
    }

private:
    FieldRegistry m_fields;
    CString m_name;
};
