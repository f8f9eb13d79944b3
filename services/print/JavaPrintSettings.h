#pragma once
#include <QString>
#include <functional>

// The settings the print bridge reads, copied out of the program's settings
// by whoever installs the source (the application object; tests install their own).
struct JavaPrintSettings
{
    QString classPath;          // JAVACLASSPATH: the engine's jars, ':'-separated
    QString templateFolder;     // PDFPATH: form templates handed to the engine
    QString descriptionFolder;  // XMLPATH: form descriptions handed to the engine
    QString jvmPath;            // JVMPATH: the JVM library used when none ships beside the program
    QString retPdfPath;         // RetPdfPath: output folder when a job names none
    bool printHeader = true;    // PrintHeader: off asks the engine to leave page headers out
};

using JavaPrintSettingsSource = std::function<JavaPrintSettings()>;

// The JVM library of the system's default JDK.
inline QString defaultJvmLibraryPath()
{
    return QStringLiteral("/usr/lib/jvm/default-java/lib/server/libjvm.so");
}

// JAVACLASSPATH for the engine this build makes: its jar in the library folder
// beside the program's folder appDir, then the system libraries it needs.
QString printEngineClassPath(const QString& appDir);

// Settings used until the program installs its own source: the system JVM and
// the engine as this build made it.
JavaPrintSettings builtInJavaPrintSettings();
