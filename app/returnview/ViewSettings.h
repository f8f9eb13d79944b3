#pragma once
#include <QString>

class CT1AppConfig;

// The application settings the return view reads; defaults when the program's
// services are not running (tests of the view alone).
namespace ViewSettings {
CT1AppConfig* config();
QString bkColor();
int leftPaneSize();
void setLeftPaneSize(int width);
bool debugMode();
// The program's run folder (filing logs); empty without the program's services.
QString runFolder();
bool noWarningMsg();
QString pdfFolder(const QString& returnFolder);
} // namespace ViewSettings
