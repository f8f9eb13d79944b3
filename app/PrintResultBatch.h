#pragma once
#include "CString.h"
#include <functional>

// The returns of the "printresult" report worked on as many threads as asked,
// each return read, calculated and released on its own, the results handed
// back in list order. A return that wants to say or ask something (a damaged
// file, a password) or that logs a warning is worked again on the calling
// thread when its turn comes, so messages appear as a run on one thread shows them.
class PrintResultBatch
{
public:
    // The report line of the list's entry and whether its return was read and calculated.
    using Work = std::function<CString(int index, bool* ok)>;
    // Called on the calling thread for each entry in list order.
    using Write = std::function<void(int index, const CString& result, bool ok)>;

    // threads 0: one per core. A single thread, or a single return, works on
    // the calling thread alone.
    static void run(int count, int threads, const Work& work, const Write& write);
};
