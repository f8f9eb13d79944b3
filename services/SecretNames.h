#pragma once
#include <QString>
#include <QStringList>

// Settings that hold secrets: kept in the secret store only, never in the
// settings table, a settings file or a log.
namespace SecretNames {
inline const QStringList& settingNames()
{
    static const QStringList names{QStringLiteral("BusinessEFilePassword"),
                                   QStringLiteral("BusinessEFilePasswordDbg"),
                                   QStringLiteral("SealwickPswd"),
                                   QStringLiteral("SealwickProofKey")};
    return names;
}
inline bool isSecretSetting(const QString& name) { return settingNames().contains(name); }
}
