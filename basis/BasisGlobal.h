#pragma once
#include <QtCore/qglobal.h>

#if defined(BASIS_LIBRARY)
#define BASIS_EXPORT Q_DECL_EXPORT
#else
#define BASIS_EXPORT Q_DECL_IMPORT
#endif
