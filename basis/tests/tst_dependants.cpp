#include "Dependants.h"
#include "MyDataStream.h"
#include <QtTest>

class TestDependants : public QObject
{
    Q_OBJECT
private slots:
    void namesCutOnCharacterBoundary()
    {
        // 78 ASCII bytes then "é" (2 bytes): the é does not fit in 79 bytes.
        const QString name = QString(78, QLatin1Char('a')) + QStringLiteral("é");
        _OneDependantInfoStru d;
        d.setFirstName(name);
        QCOMPARE(d.firstName.toUtf8().size(), 78);
        QVERIFY(!d.firstName.contains(QChar(0xFFFD)));
        // An emoji (4 bytes, a surrogate pair) is kept whole or dropped whole.
        d.setLastName(QString(76, QLatin1Char('b')) + QString::fromUtf8("\xF0\x9F\x98\x80"));
        QCOMPARE(d.lastName.length(), 76);
    }

    void countsByAgeAndRelation()
    {
        DependantInfoStruct deps;
        deps.AllocData(DependantInfoStruct::kSlots);
        auto set = [&](int n, const char* first, int birthYear, int rel, int infirm) {
            auto* d = deps.dependant(n);
            d->setFirstName(QString::fromLatin1(first));
            d->birthDate = QDate(birthYear, 5, 1);
            d->relationship = rel;
            d->infirm = infirm;
        };
        set(1, "Ann", 2010, 1, 0);   // daughter, 14
        set(2, "Bob", 2006, 0, 2);   // son, 18, disabled
        set(3, "Gus", 1950, 2, 2);   // father, 74, disabled
        set(5, "Ida", 2007, 1, 1);   // daughter, 17, infirm but not disabled
        QCOMPARE(deps.GetDepNumberBetweenAges(0, 18), 3);
        QCOMPARE(deps.GetDepChildrenNumberForLine305(), 2);
        QCOMPARE(deps.GetInfirmDependantsNumberNotUnderAge(18), 2);
        QCOMPARE(deps.GetInfirmDependantsNumberNotUnderAge(-1), 3);
        // Disabled dependants by age, whatever the relationship; "Infirm" is
        // not "Disabled", and a record not in use counts for nothing.
        QCOMPARE(deps.GetDisabledDependantsBetweenAges(0, 18), 1);
        QCOMPARE(deps.GetDisabledDependantsBetweenAges(17, 18), 1);
        QCOMPARE(deps.GetDisabledDependantsBetweenAges(19, 100), 1);
        QVERIFY(deps.dependant(5)->IsInfirmOrDisabled() && !deps.dependant(5)->IsDisabled());
        deps.dependant(4)->infirm = 2;
        QCOMPARE(deps.GetDisabledDependantsBetweenAges(0, 200), 2);
        int idx = 13;
        QVERIFY(!deps.ValidateAndCorrectDepIndex(idx));
        QCOMPARE(idx, 0);
    }

    void streamRoundTripAndHostileCount()
    {
        DependantInfoStruct deps;
        deps.AllocData(12);
        deps.dependant(1)->setFirstName(QStringLiteral("Zoé"));
        deps.dependant(1)->netIncome = 1234.5;
        deps.setDesignatedUCCB(100);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            deps.serilize(66098, out);
        }
        DependantInfoStruct back;
        MyDataStream in(bytes);
        back.serilize(66098, in);
        QVERIFY(in.ok());
        QVERIFY(back == deps);
        QCOMPARE(back.GetDepNetIncConsideringF185(0), 1334.5);

        QByteArray hostile = bytes;
        hostile[0] = char(0x7f);  // count of two billion records
        DependantInfoStruct bad;
        MyDataStream in2(hostile);
        bad.serilize(66098, in2);
        QVERIFY(!in2.ok());
        QCOMPARE(bad.count(), 0);
    }
};

QTEST_MAIN(TestDependants)
#include "tst_dependants.moc"
