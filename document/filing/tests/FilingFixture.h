#pragma once
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FilingSettings.h"
#include <QFile>

namespace FilingTest {

// The preferences of a test installation.
inline void installSettings(bool debug = false)
{
    FilingSettings::setSource([debug] {
        FilingSettings s;
        s.softwareCode = "Q24";
        s.softwareRevisionDate = "2025-06-16";
        s.efilerNumber = "A1B2C";
        s.representativeId = "RP12345";
        s.debugMode = debug;
        return s;
    });
}

// Compares with a golden file of the folder; on a difference the text made is
// written beside the build for review.
inline bool matchesGolden(const QByteArray& made, const QString& name)
{
    QFile golden(QStringLiteral(GOLDEN_DIR "/") + name);
    if (golden.open(QIODevice::ReadOnly) && golden.readAll() == made)
        return true;
    QFile out(name + QStringLiteral(".made"));
    if (out.open(QIODevice::WriteOnly))
        out.write(made);
    qWarning("%s differs from its golden file; the text made is in %s", qPrintable(name),
             qPrintable(QFileInfo(out).absoluteFilePath()));
    return false;
}

} // namespace FilingTest
