#pragma once
#include <typeinfo>

// A form or slip as its class. The calculation asks this of every slip in
// every pass: the exact class is one comparison of type identities, and only
// a derived or foreign class takes the run-time search.
template <class T, class U> T* formCast(U* p)
{
    if (!p)
        return nullptr;
    if (typeid(*p) == typeid(T))
        return static_cast<T*>(p);
    return dynamic_cast<T*>(p);
}
