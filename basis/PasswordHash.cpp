#include "PasswordHash.h"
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
// Bounds on what a file may ask of us: each attempt to open a file costs its
// count, and a file asking for more than the highest count in use today only
// makes the program hang (ten million took four seconds an attempt).
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 600000;

QByteArray textBytes(const QString& password, PasswordHash::Case rule)
{
    return (rule == PasswordHash::Case::Ignored ? password.toCaseFolded() : password).toUtf8();
}

QByteArray derive(const QString& password, PasswordHash::Case rule, const QByteArray& salt, int iterations)
{
    const QByteArray folded = textBytes(password, rule);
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

namespace PasswordHash {

QString make(const QString& password, Case rule)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        return QString();
    const QByteArray hash = derive(password, rule, salt, kIterations);
    if (hash.isEmpty())
        return QString();
    return kMarker + QString::number(kIterations) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(hash.toBase64());
}

bool isHash(const QString& stored) { return stored.startsWith(kMarker); }

bool check(const QString& stored, const QString& entry, Case rule)
{
    if (stored.isEmpty())
        return false;
    if (!isHash(stored)) {
        return sameBytes(textBytes(stored, rule), textBytes(entry, rule));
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
    return sameBytes(derive(entry, rule, salt, iterations), expected);
}

QString toStoredForm(const QString& stored, Case rule)
{
    if (stored.isEmpty() || isHash(stored))
        return stored;
    return make(stored, rule);
}

} // namespace PasswordHash
