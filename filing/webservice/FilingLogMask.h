#pragma once
#include <QByteArray>

// The copy of a request or reply that goes to a log: the content of every
// password, access code, social insurance number (the T1013's client ID is
// one) and birth date element is replaced by asterisks, whatever the
// element's prefix.
namespace FilingLogMask {
constexpr const char* kMask = "********";
QByteArray masked(const QByteArray& xml);
}
