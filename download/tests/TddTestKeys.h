#pragma once
#include "SecretStore.h"
#include "TddWebService.h"
#include <QTemporaryDir>

// Service keys in a secret store of their own, as the installation leaves them.
struct Keys
{
    QTemporaryDir dir;
    SecretStore store{dir.path(), SecretStore::Backend::EncryptedFile};
    Keys()
    {
        for (short service : {TddWebService::kAutoFill, TddWebService::kNotice})
            for (bool other : {false, true})
                for (bool test : {false, true})
                    store.write(TddWebService::keyName(service, other, test),
                                QStringLiteral("Key%1%2%3abcdefghijklmnopqrstuvwxyz0")
                                    .arg(service)
                                    .arg(other ? "O" : "N")
                                    .arg(test ? "T" : "P")
                                    .left(32));
    }
    QString key(short service, bool other, bool test)
    {
        QString value;
        store.read(TddWebService::keyName(service, other, test), &value);
        return value;
    }
    TddWebService::Settings settings(const QString& host = QString())
    {
        TddWebService::Settings s;
        s.host = host;
        s.timeoutMs = 20000;
        s.keySource = [this](const QString& name) {
            QString value;
            return store.read(name, &value) == SecretStore::Result::Found ? value : QString();
        };
        return s;
    }
};

