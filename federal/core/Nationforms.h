#pragma once
#include <QtCore/qglobal.h>

#if defined(Nationforms_EXPORTS)
#define NATIONFORMS_EXPORT Q_DECL_EXPORT
#else
#define NATIONFORMS_EXPORT Q_DECL_IMPORT
#endif

// The library's class: it has no members and nothing creates it.
class NATIONFORMS_EXPORT Nationforms
{
public:
    Nationforms() = default;
};
