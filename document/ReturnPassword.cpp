#include "ReturnPassword.h"
#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QString kMarker = QStringLiteral("$pbkdf2-sha256$");
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Bounds on what a file may ask of us.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 10000000;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray folded = password.toCaseFolded().toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(folded.constData(), folded.size(),
                          reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                          iterations, EVP_sha256(), out.size(),
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return QByteArray();
    return out;
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && !a.isEmpty() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace

namespace ReturnPassword {

QString makeHash(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        return QString();
    const QByteArray hash = derive(password, salt, kIterations);
    if (hash.isEmpty())
        return QString();
    return kMarker + QString::number(kIterations) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(hash.toBase64());
}

bool isHash(const QString& stored) { return stored.startsWith(kMarker); }

bool check(const QString& stored, const QString& entry)
{
    if (stored.isEmpty())
        return false;
    if (!isHash(stored)) {
        const QByteArray a = stored.toCaseFolded().toUtf8();
        const QByteArray b = entry.toCaseFolded().toUtf8();
        return sameBytes(a, b);
    }
    const QStringList parts = stored.mid(kMarker.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    if (!ok || iterations < kMinIterations || iterations > kMaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    if (salt.isEmpty() || expected.size() != kHashBytes)
        return false;
    return sameBytes(derive(entry, salt, iterations), expected);
}

QString toStoredForm(const QString& stored)
{
    if (stored.isEmpty() || isHash(stored))
        return stored;
    return makeHash(stored);
}

} // namespace ReturnPassword
