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

private:
    QString m_path;
};
