#pragma once
#include <QString>

// The password that protects a return file. Only a salted PBKDF2 hash of the
// case-folded password is stored; files from before kept the text itself,
// which is still accepted and becomes a hash on the next save.
namespace ReturnPassword {

// "$pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>"
QString makeHash(const QString& password);
bool isHash(const QString& stored);
// Compares ignoring letter case, in constant time for a hash.
bool check(const QString& stored, const QString& entry);
// What to store for `stored`: itself when already a hash, else its hash.
QString toStoredForm(const QString& stored);

} // namespace ReturnPassword
