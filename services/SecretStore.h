#pragma once
#include <QString>
#include <QMap>

// The one place where the program keeps secrets (filing and service
// passwords, service keys): the desktop keyring where one runs, otherwise a
// file encrypted with AES-256-GCM under a random per-user key. Both files are
// readable by the user only.
class SecretStore
{
public:
    enum class Backend { Auto, Keyring, EncryptedFile };
    enum class Result { Found, NotFound, Failed };

    // folder: where the key and the encrypted file live (created 0700).
    // Auto picks the keyring when a session bus is there and answers, and the
    // encrypted file otherwise; QUILLORA_SECRET_BACKEND=file or keyring forces one.
    explicit SecretStore(const QString& folder, Backend backend = Backend::Auto);

    Backend backend() const { return m_backend; }
    QString errorString() const { return m_error; }

    Result read(const QString& name, QString* value);
    // Stores the value; an empty value removes the secret.
    bool write(const QString& name, const QString& value);
    bool remove(const QString& name) { return write(name, QString()); }

    QString keyFilePath() const;
    QString dataFilePath() const;

private:
    Backend chooseBackend(Backend wanted);
    bool keyringAnswers();
    Result keyringRead(const QString& name, QString* value);
    bool keyringWrite(const QString& name, const QString& value);

    bool loadKey(QByteArray& key, bool createWhenMissing);
    bool loadAll(QMap<QString, QString>& secrets);
    bool saveAll(const QMap<QString, QString>& secrets);

    QString m_folder;
    Backend m_backend;
    QString m_error;
};
