#pragma once
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// Written files (reports, PDFs) shown with the desktop's own program.
namespace DesktopOpen {

// How the desktop is asked to open a file: false when it has no program for
// it. Suites replace it.
std::function<bool(const QUrl&)>& opener();

// Opens the file; where the desktop has no program for it, tells the user
// where the file is. True when it opened.
bool showFile(const QString& path, QWidget* parent = nullptr);

// What the user is told then.
QString noViewerText(const QString& path);

} // namespace DesktopOpen
