#include "SecretStore.h"
#include "TestSupport.h"
#include <QtTest>

using namespace TestSupport;

class TestSecretStore : public QObject
{
    Q_OBJECT
private:
    static constexpr auto kFile = SecretStore::Backend::EncryptedFile;
    const QString secret = QStringLiteral("Pa55-w0rd-\u00e9t\u00e9");

private slots:
    void roundTripAcrossInstancesAndRemoval()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/keys";
        {
            SecretStore store(folder, kFile);
            QCOMPARE(store.backend(), kFile);
            QVERIFY(store.write("BusinessEFilePassword", secret));
            QVERIFY(store.write("SealwickPswd", "other"));
        }
        SecretStore store(folder, kFile);
        QString value;
        QCOMPARE(store.read("BusinessEFilePassword", &value), SecretStore::Result::Found);
        QCOMPARE(value, secret);
        QCOMPARE(store.read("Unknown", &value), SecretStore::Result::NotFound);
        QVERIFY(store.write("BusinessEFilePassword", QString()));
        QCOMPARE(store.read("BusinessEFilePassword", &value), SecretStore::Result::NotFound);
        QCOMPARE(store.read("SealwickPswd", &value), SecretStore::Result::Found);
        QCOMPARE(value, QString("other"));
    }

    void filesAreUserOnlyAndHoldNoClearText()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/keys";
        SecretStore store(folder, kFile);
        QVERIFY(store.write("SealwickPswd", secret));
        const auto userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QCOMPARE(QFile::permissions(store.keyFilePath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), userOnly);
        QCOMPARE(QFile::permissions(store.dataFilePath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), userOnly);
        QCOMPARE(QFile::permissions(folder) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther), QFileDevice::Permissions());
        QVERIFY(filesContaining(dir.path(), secret).isEmpty());
        QVERIFY(filesContaining(dir.path(), "SealwickPswd").isEmpty());
    }

    void eachFolderGetsItsOwnRandomKey()
    {
        QTemporaryDir dir;
        SecretStore a(dir.path() + "/a", kFile);
        SecretStore b(dir.path() + "/b", kFile);
        QVERIFY(a.write("x", "1"));
        QVERIFY(b.write("x", "1"));
        QCOMPARE(readAll(a.keyFilePath()).size(), 32);
        QVERIFY(readAll(a.keyFilePath()) != readAll(b.keyFilePath()));
        QVERIFY(readAll(a.dataFilePath()) != readAll(b.dataFilePath()));
    }

    // A store that cannot be read is never overwritten: the secrets in it stay.
    void unreadableStoreFailsAndIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("flipped byte") << "flip";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("key missing") << "nokey";
        QTest::newRow("other key") << "otherkey";
    }
    void unreadableStoreFailsAndIsKept()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/keys";
        SecretStore store(folder, kFile);
        QVERIFY(store.write("SealwickPswd", secret));
        QByteArray data = readAll(store.dataFilePath());
        if (damage == "flip") {
            data[data.size() - 1] = char(data[data.size() - 1] ^ 0x01);
            writeFile(store.dataFilePath(), data);
        } else if (damage == "cut") {
            writeFile(store.dataFilePath(), data.left(20));
        } else if (damage == "nokey") {
            QVERIFY(QFile::remove(store.keyFilePath()));
        } else {
            writeFile(store.keyFilePath(), QByteArray(32, 'k'));
        }
        const QByteArray before = readAll(store.dataFilePath());
        QString value;
        QCOMPARE(store.read("SealwickPswd", &value), SecretStore::Result::Failed);
        QVERIFY(!store.errorString().isEmpty());
        QVERIFY(!store.write("Other", "v"));
        QCOMPARE(readAll(store.dataFilePath()), before);
    }
};

QTEST_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
