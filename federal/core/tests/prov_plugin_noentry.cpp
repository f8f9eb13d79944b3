// A library that looks like a province plug-in but exports no GetTaxManager.
#include <QtCore/qglobal.h>

extern "C" Q_DECL_EXPORT int NotATaxManagerEntry()
{
    return 42;
}
