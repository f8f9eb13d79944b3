#pragma once

// A hook that sees each calculation call of the driver, in order, by name
// ("T1.CalculateTotalIncome", "prov.CalcProvCredit", "exchange 3", ...).
// Off (null) in the program; tests install a recorder to check the order.
namespace CalcTrace {
using Sink = void (*)(void* context, const char* what);

inline Sink g_sink = nullptr;
inline void* g_context = nullptr;

inline void setSink(Sink sink, void* context)
{
    g_sink = sink;
    g_context = context;
}

inline void note(const char* what)
{
    if (g_sink)
        g_sink(g_context, what);
}
} // namespace CalcTrace
