#pragma once
#include <QtTest>

// Amounts agree when they round to the same cent.
#define QCOMPARE_MONEY(actual, expected)                                                    \
    do {                                                                                    \
        const double a_ = (actual);                                                         \
        const double e_ = (expected);                                                       \
        if (!QTest::qVerify(qAbs(a_ - e_) < 0.005, #actual, qPrintable(QString("%1 != %2")  \
                                .arg(a_, 0, 'f', 4).arg(e_, 0, 'f', 4)), __FILE__, __LINE__)) \
            return;                                                                         \
    } while (false)
