#include "WebHostPolicy.h"
#include "ServerDefaults.h"

namespace {
QStringList& testingHosts()
{
    static QStringList hosts;
    return hosts;
}
}

QStringList WebHostPolicy::builtInHosts()
{
    using namespace ServerDefaults;
    return {QString::fromLatin1(kAgencyHost),      QString::fromLatin1(kAgencyTestHost),
            QString::fromLatin1(kAgencySignInHost), QString::fromLatin1(kSealwickHost),
            QString::fromLatin1(kSealwickTestHost), QString::fromLatin1(kMakerWebHost)};
}

bool WebHostPolicy::isAllowed(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    return builtInHosts().contains(host) || testingHosts().contains(host);
}

void WebHostPolicy::allowHostForTesting(const QString& host)
{
    if (!testingHosts().contains(host.toLower()))
        testingHosts().append(host.toLower());
}

void WebHostPolicy::resetTestingHosts() { testingHosts().clear(); }
