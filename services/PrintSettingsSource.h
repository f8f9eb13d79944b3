#pragma once
#include "JavaPrintSettings.h"

class CT1AppConfig;

// The print bridge's settings as the program's settings object holds them.
JavaPrintSettings javaPrintSettingsFrom(const CT1AppConfig& config);

// Makes the print bridge read the program's settings object at each start and
// job; the object must outlive every print job.
void installPrintSettingsSource(const CT1AppConfig& config);
