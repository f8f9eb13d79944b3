#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

// Which service hosts the program may send data to. The host settings choose
// among these; a host that is not on the list is refused before any
// connection is made, so a dropped settings file cannot redirect passwords
// and returns elsewhere. Only https addresses pass.
namespace WebHostPolicy {
// The built-in hosts: the agency's production and test hosts, the
// e-signature service and the maker's web server.
QStringList builtInHosts();
// True for an https address on an allowed host (any port).
bool isAllowed(const QUrl& url);
// Adds a host for the running process only (test suites add 127.0.0.1).
void allowHostForTesting(const QString& host);
// Removes every host added for testing.
void resetTestingHosts();
}
