#pragma once
#include <QByteArray>
#include <QString>

// A copy of filing data kept for debugging: written whole, readable by the
// user only, and removed when the object goes away.
class DebugFilingCopy
{
public:
    DebugFilingCopy() = default;
    ~DebugFilingCopy() { remove(); }
    DebugFilingCopy(const DebugFilingCopy&) = delete;
    DebugFilingCopy& operator=(const DebugFilingCopy&) = delete;

    // False (nothing left behind) when the file cannot be written whole.
    bool write(const QString& path, const QByteArray& data);
    void remove();
    QString path() const { return m_path; }

    // Removes the copies a killed program left in folder (this user's plain
    // files named "<first>_<last>_2024.xml"); at start, by the only copy running.
    static void removeLeftIn(const QString& folder);
    static constexpr const char* kNameEnd = "_2024.xml";

private:
    QString m_path;
};
