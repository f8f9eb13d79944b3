#include "SecretStore.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <memory>
#ifdef QL_HAVE_KEYCHAIN
#include <qt5keychain/keychain.h>
#endif

namespace {
constexpr int kKeyBytes = 32;
constexpr int kIvBytes = 12;
constexpr int kTagBytes = 16;
const QByteArray kMagic("QLS1");
const char* kKeyringService = "Quillora 2024";
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool encrypt(const QByteArray& key, const QByteArray& plain, QByteArray& out)
{
    QByteArray iv(kIvBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kIvBytes) != 1)
        return false;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    QByteArray cipher(plain.size() + 16, '\0');
    QByteArray tag(kTagBytes, '\0');
    int len = 0, total = 0;
    auto u = [](QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); };
    auto cu = [](const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); };
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, cu(key), cu(iv)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len, cu(kMagic), kMagic.size()) != 1
        || EVP_EncryptUpdate(ctx.get(), u(cipher), &len, cu(plain), plain.size()) != 1)
        return false;
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), u(cipher) + total, &len) != 1)
        return false;
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1)
        return false;
    cipher.truncate(total);
    out = kMagic + iv + tag + cipher;
    return true;
}

bool decrypt(const QByteArray& key, const QByteArray& data, QByteArray& plain)
{
    const int head = kMagic.size() + kIvBytes + kTagBytes;
    if (data.size() < head || !data.startsWith(kMagic))
        return false;
    const QByteArray iv = data.mid(kMagic.size(), kIvBytes);
    QByteArray tag = data.mid(kMagic.size() + kIvBytes, kTagBytes);
    const QByteArray cipher = data.mid(head);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx)
        return false;
    plain = QByteArray(cipher.size() + 16, '\0');
    int len = 0, total = 0;
    auto cu = [](const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); };
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, cu(key), cu(iv)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len, cu(kMagic), kMagic.size()) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, cu(cipher), cipher.size()) != 1)
        return false;
    total = len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1)
        return false;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + total, &len) != 1)
        return false;
    plain.truncate(total + len);
    return true;
}

bool saveOwnerOnly(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size())
        return false;
    if (!file.commit())
        return false;
    return QFile::setPermissions(path, kOwnerOnly);
}
}

SecretStore::SecretStore(const QString& folder, Backend backend)
    : m_folder(folder), m_backend(Backend::EncryptedFile)
{
    m_backend = chooseBackend(backend);
}

QString SecretStore::keyFilePath() const { return m_folder + QStringLiteral("/secret.key"); }
QString SecretStore::dataFilePath() const { return m_folder + QStringLiteral("/secrets.bin"); }

SecretStore::Backend SecretStore::chooseBackend(Backend wanted)
{
    const QByteArray forced = qgetenv("QUILLORA_SECRET_BACKEND");
    if (forced == "file")
        wanted = Backend::EncryptedFile;
    else if (forced == "keyring")
        wanted = Backend::Keyring;
#ifndef QL_HAVE_KEYCHAIN
    return Backend::EncryptedFile;
#else
    if (wanted == Backend::Auto)
        return keyringAnswers() ? Backend::Keyring : Backend::EncryptedFile;
    return wanted;
#endif
}

bool SecretStore::keyringAnswers()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QString ignored;
    return keyringRead(QStringLiteral("probe"), &ignored) != Result::Failed;
}

SecretStore::Result SecretStore::keyringRead(const QString& name, QString* value)
{
#ifdef QL_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
    job.setAutoDelete(false);
    job.setKey(name);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() == QKeychain::NoError) {
        *value = job.textData();
        return Result::Found;
    }
    if (job.error() == QKeychain::EntryNotFound)
        return Result::NotFound;
    m_error = job.errorString();
    return Result::Failed;
#else
    Q_UNUSED(name)
    Q_UNUSED(value)
    m_error = QStringLiteral("No desktop keyring support in this build");
    return Result::Failed;
#endif
}

bool SecretStore::keyringWrite(const QString& name, const QString& value)
{
#ifdef QL_HAVE_KEYCHAIN
    std::unique_ptr<QKeychain::Job> job;
    if (value.isEmpty()) {
        auto del = std::make_unique<QKeychain::DeletePasswordJob>(QString::fromLatin1(kKeyringService));
        del->setKey(name);
        job = std::move(del);
    } else {
        auto put = std::make_unique<QKeychain::WritePasswordJob>(QString::fromLatin1(kKeyringService));
        put->setKey(name);
        put->setTextData(value);
        job = std::move(put);
    }
    job->setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(job.get(), &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    if (job->error() == QKeychain::NoError || (value.isEmpty() && job->error() == QKeychain::EntryNotFound))
        return true;
    m_error = job->errorString();
    return false;
#else
    Q_UNUSED(name)
    Q_UNUSED(value)
    m_error = QStringLiteral("No desktop keyring support in this build");
    return false;
#endif
}

bool SecretStore::loadKey(QByteArray& key, bool createWhenMissing)
{
    QFile file(keyFilePath());
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("Cannot read the secret key file %1").arg(keyFilePath());
            return false;
        }
        key = file.readAll();
        if (key.size() != kKeyBytes) {
            m_error = QStringLiteral("The secret key file %1 is damaged").arg(keyFilePath());
            return false;
        }
        return true;
    }
    if (!createWhenMissing || QFile::exists(dataFilePath())) {
        // Secrets without their key cannot be read; never replace them.
        m_error = QStringLiteral("The secret key file %1 is missing").arg(keyFilePath());
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("Cannot create the folder %1").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    key = QByteArray(kKeyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeyBytes) != 1
        || !saveOwnerOnly(keyFilePath(), key)) {
        m_error = QStringLiteral("Cannot create the secret key file %1").arg(keyFilePath());
        return false;
    }
    return true;
}

bool SecretStore::loadAll(QMap<QString, QString>& secrets)
{
    secrets.clear();
    if (!QFile::exists(dataFilePath()))
        return true;
    QByteArray key;
    if (!loadKey(key, false))
        return false;
    QFile file(dataFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot read the secret file %1").arg(dataFilePath());
        return false;
    }
    QByteArray plain;
    if (!decrypt(key, file.readAll(), plain)) {
        m_error = QStringLiteral("The secret file %1 is damaged or belongs to another key").arg(dataFilePath());
        return false;
    }
    const QJsonObject object = QJsonDocument::fromJson(plain).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        secrets.insert(it.key(), it.value().toString());
    plain.fill('\0');
    return true;
}

bool SecretStore::saveAll(const QMap<QString, QString>& secrets)
{
    QByteArray key;
    if (!loadKey(key, true))
        return false;
    QJsonObject object;
    for (auto it = secrets.begin(); it != secrets.end(); ++it)
        object.insert(it.key(), it.value());
    QByteArray plain = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray sealed;
    const bool ok = encrypt(key, plain, sealed);
    plain.fill('\0');
    if (!ok || !saveOwnerOnly(dataFilePath(), sealed)) {
        m_error = QStringLiteral("Cannot write the secret file %1").arg(dataFilePath());
        return false;
    }
    return true;
}

SecretStore::Result SecretStore::read(const QString& name, QString* value)
{
    if (m_backend == Backend::Keyring)
        return keyringRead(name, value);
    QMap<QString, QString> secrets;
    if (!loadAll(secrets))
        return Result::Failed;
    auto it = secrets.constFind(name);
    if (it == secrets.constEnd())
        return Result::NotFound;
    *value = it.value();
    return Result::Found;
}

bool SecretStore::write(const QString& name, const QString& value)
{
    if (m_backend == Backend::Keyring)
        return keyringWrite(name, value);
    QMap<QString, QString> secrets;
    if (!loadAll(secrets))
        return false;
    if (value.isEmpty()) {
        if (!secrets.contains(name))
            return true;
        secrets.remove(name);
    } else {
        secrets.insert(name, value);
    }
    return saveAll(secrets);
}
