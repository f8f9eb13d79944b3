#pragma once
#include "CString.h"
#include <QString>

// Every request to the e-signature service carries in its field "msg1" the
// SHA-256 digest of a text only this program and the service can compose:
// the software identifier, the function word, the identifier again with an
// underscore, the form word, the "licdata" value and the service key. The key
// is a deployment value agreed with the service; it lives in the secret store
// (SealwickSecrets::kProofKey), never in the program. The text is rebuilt for
// each request and never kept.
namespace SealwickText {
constexpr const char* kSoftwareId = "T1QL2024";
}

// Replaces out with the text to digest; empty arguments add nothing.
void _formDocServiceMsg1(const char* func, const CString& form, const CString& licdata, const QString& serviceKey,
                         CString& out);

// The lower-case hexadecimal SHA-256 digest of the UTF-8 bytes of that text.
QString sealwickMsg1(const char* func, const QString& form, const QString& licdata, const QString& serviceKey);
