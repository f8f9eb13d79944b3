#pragma once

class AppServices;

// The return document reads the preparer's details and the EFILE login
// through sources of its own; the program points them at its live settings,
// so that what the preferences hold reaches every return and the filing checks.
void installDocumentSettingsSources(AppServices& services);
// Before the settings go: the document then reads empty details again.
void removeDocumentSettingsSources();
