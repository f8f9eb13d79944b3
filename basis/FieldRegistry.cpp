#include "FieldRegistry.h"
#include "AddressKeyedTable.h"
#include "Fields.h"

namespace {

// The name as text, made once per thread: every form of a class registers the
// same names, and their fields then share one copy of each.
CString sharedName(const char* name)
{
    thread_local AddressKeyedTable<CString> names(16384);
    if (const CString* made = names.find(name))
        return *made;
    CString made(QString::fromLatin1(name));
    names.put(name, made);
    return made;
}

} // namespace

void FieldRegistry::add(CField& field, const char* name)
{
    add(field, sharedName(name));
}

void FieldRegistry::add(CField& field, const CString& name)
{
    field.setName(name);
    m_fields.push_back(&field);
    if (field.correctsValue())
        m_correcting.push_back(&field);
    if (!m_byName.isEmpty())
        m_byName.insert(name, &field);
}

void FieldRegistry::addOldName(const CString& current, const CString& old)
{
    m_currentByOld.insert(old, current);
}

CField* FieldRegistry::find(const QString& name) const
{
    if (m_byName.isEmpty()) {
        m_byName.reserve(int(m_fields.size()));
        for (CField* f : m_fields) {
            Q_ASSERT_X(!m_byName.contains(f->name()), "FieldRegistry::add", qPrintable(f->name()));
            m_byName.insert(f->name(), f);
        }
    }
    if (CField* f = m_byName.value(name))
        return f;
    const auto it = m_currentByOld.constFind(name);
    return it == m_currentByOld.constEnd() ? nullptr : m_byName.value(it.value());
}

void FieldRegistry::serialize(unsigned version, MyDataStream& ar)
{
    for (CField* f : m_fields)
        f->Serialize(version, ar);
}

void FieldRegistry::copyFrom(const FieldRegistry& other)
{
    const size_t n = std::min(m_fields.size(), other.m_fields.size());
    for (size_t i = 0; i < n; ++i)
        m_fields[i]->copyValueFrom(*other.m_fields[i]);
}

bool FieldRegistry::differs(const FieldRegistry& other) const
{
    if (m_fields.size() != other.m_fields.size())
        return true;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i]->sameValue(*other.m_fields[i]))
            return true;
    return false;
}

void FieldRegistry::resetAll()
{
    for (CField* f : m_fields)
        f->resetToDefault();
}

void FieldRegistry::writeToMap(QMap<QString, QString>& map, const QString& prefix) const
{
    CString text;
    for (CField* f : m_fields) {
        f->writeToString(text);
        map.insert(prefix + f->name(), text);
    }
}

void FieldRegistry::readFromMap(const QMap<QString, QString>& map, const QString& prefix)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        if (CField* f = find(it.key().mid(prefix.length())))
            f->readFromString(it.value());
    }
}
