#pragma once
#include "BasisGlobal.h"
#include <QString>

// Passwords that protect a return are kept only as a salted PBKDF2-SHA256 hash:
// "$pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". Earlier releases
// kept the text itself, which is still accepted and becomes a hash on the next save.
namespace PasswordHash {

enum class Case { Sensitive, Ignored };

BASIS_EXPORT QString make(const QString& password, Case rule);
BASIS_EXPORT bool isHash(const QString& stored);
// Constant-time comparison of the entry with what is stored (hash or older clear text).
BASIS_EXPORT bool check(const QString& stored, const QString& entry, Case rule);
// What to store for `stored`: itself when empty or already a hash, else its hash.
BASIS_EXPORT QString toStoredForm(const QString& stored, Case rule);

} // namespace PasswordHash
