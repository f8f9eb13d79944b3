#include "TestSupport.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace TestSupport {
QStringList filesContaining(const QString& folder, const QString& text)
{
    QStringList hits;
    const QByteArray needle = text.toUtf8();
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (readAll(path).contains(needle))
            hits << path;
    }
    return hits;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

AppFixture::AppFixture()
{
    QDir().mkpath(appDir());
    restart();
}

AppServices& AppFixture::restart()
{
    app.reset();
    app = std::make_unique<AppServices>();
    app->setDocumentFolder(docDir());
    app->setApplicationFolder(appDir());
    app->setSecretStore(keyDir(), SecretStore::Backend::EncryptedFile);
    return *app;
}
}
