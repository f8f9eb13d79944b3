#include "AppConfig.h"
#include <QFile>
#include <QTextStream>
#include <QtGlobal>

namespace {
// The platform numbers this build reports; 1 and 2 are the other desktop systems.
constexpr int kPlatformLinux = 3;

bool parseBool(const QString& text, bool& value)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on")) {
        value = true;
        return true;
    }
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off")) {
        value = false;
        return true;
    }
    return false;
}
}

CAppConfig::CAppConfig() : m_platform(kPlatformLinux) {}

CAppConfig::~CAppConfig() = default;

void CAppConfig::setStringValIfNotSet(CString& setting, const char* text)
{
    if (setting.isEmpty())
        setting = CString(text);
}

void CAppConfig::afterReadConfigFile() {}

int CAppConfig::readConfigFile(const char* path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';') || line.startsWith('['))
            continue;
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const std::string key = line.left(eq).trimmed().toStdString();
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);

        if (auto s = m_strings.find(key); s != m_strings.end()) {
            *s->second = value;
        } else if (auto b = m_bools.find(key); b != m_bools.end()) {
            if (!parseBool(value, *b->second))
                qWarning("Settings file %s: \"%s\" is no yes/no value for %s", path, qPrintable(value), key.c_str());
        }
    }
    afterReadConfigFile();
    return 0;
}
