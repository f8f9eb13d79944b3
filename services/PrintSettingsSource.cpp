#include "PrintSettingsSource.h"
#include "JavaVMEnv.h"
#include "T1AppConfig.h"

JavaPrintSettings javaPrintSettingsFrom(const CT1AppConfig& config)
{
    JavaPrintSettings s;
    s.classPath = config.JAVACLASSPATH;
    s.templateFolder = config.PDFPATH;
    s.descriptionFolder = config.XMLPATH;
    s.jvmPath = config.JVMPATH;
    s.retPdfPath = config.RetPdfPath;
    s.printHeader = config.PrintHeader;
    return s;
}

void installPrintSettingsSource(const CT1AppConfig& config)
{
    JavaVMEnv::setSettingsSource([&config] { return javaPrintSettingsFrom(config); });
}
