#include "FilingSettings.h"

namespace {
FilingSettings::Source& source()
{
    static FilingSettings::Source s;
    return s;
}
} // namespace

void FilingSettings::setSource(Source s) { source() = std::move(s); }

FilingSettings FilingSettings::current() { return source() ? source()() : FilingSettings(); }
