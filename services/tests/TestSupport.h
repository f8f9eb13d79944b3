#pragma once
#include "AppServices.h"
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace TestSupport {
// Every file under the folder (hidden ones included) whose bytes contain the text.
QStringList filesContaining(const QString& folder, const QString& text);
// The whole content of a file.
QByteArray readAll(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// An application-services instance living in a temporary folder: document
// folder "doc", application folder "app", secret store "keys" (encrypted file).
struct AppFixture
{
    AppFixture();
    QString root() const { return dir.path(); }
    QString docDir() const { return dir.path() + "/doc"; }
    QString appDir() const { return dir.path() + "/app"; }
    QString keyDir() const { return dir.path() + "/keys"; }
    // Builds a fresh services instance on the same folders.
    AppServices& restart();

    QTemporaryDir dir;
    std::unique_ptr<AppServices> app;
};
}
