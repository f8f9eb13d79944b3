#pragma once
#include "CString.h"
#include <cstring>
#include <map>
#include <string>

// Keys of the settings files match by exact bytes: "MODEDEBUG" and
// "modedebug" are different keys.
struct ciLessLibC
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        return std::strcmp(a.c_str(), b.c_str()) < 0;
    }
};

// Base of the settings object: settings registered by key, filled from
// settings files of "key=value" lines.
//
// File syntax: one "key=value" per line; blanks around key and value are
// ignored; a value may be wrapped in double quotes; lines starting with '#'
// or ';' and "[section]" lines are skipped. Booleans accept 1/0, true/false,
// yes/no, on/off (any case); any other text leaves the boolean unchanged.
class CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    // Reads a settings file; 0 when read, -1 when it cannot be opened.
    int readConfigFile(const char* path);

    int platformNumber() const { return m_platform; }
    void setPlatformNumber(int platform) { m_platform = platform; }

protected:
    void registerString(const char* key, CString* setting) { m_strings[key] = setting; }
    void registerBool(const char* key, bool* setting) { m_bools[key] = setting; }
    static void setStringValIfNotSet(CString& setting, const char* text);
    // Called after each file has been read.
    virtual void afterReadConfigFile();

    std::map<std::string, CString*, ciLessLibC> m_strings;
    std::map<std::string, bool*, ciLessLibC> m_bools;

private:
    int m_platform;
};
