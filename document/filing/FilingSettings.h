#pragma once
#include "CString.h"
#include <functional>

// The preferences the filing output reads. The program installs a source that
// reads its live settings; without one the values are empty. The EFILE
// password is not among them: the sender reads it from the secret store when
// it sends, so it never enters a filing document.
struct FilingSettings
{
    CString softwareCode;          // three characters, the agency's identifier of this program
    CString softwareRevisionDate;  // "yyyy-MM-dd"
    CString efilerNumber;
    CString representativeId;
    bool debugMode = false;

    using Source = std::function<FilingSettings()>;
    static void setSource(Source source);
    static FilingSettings current();
};
