// A province plug-in for the tests: its manager overrides nothing, so every
// answer is the base class's. It counts its live managers so that a test can
// prove the program deleted them before the library was unloaded.
#include "CProvincialTaxManager.h"
#include <atomic>

namespace {
std::atomic<int> gLiveManagers{0};

class PlainTestManager : public CProvincialTaxManager
{
public:
    PlainTestManager() : CProvincialTaxManager(PROV_NT) { ++gLiveManagers; }
    ~PlainTestManager() override { --gLiveManagers; }
};
}

QL_EXPORT_TAX_MANAGER(PlainTestManager)

extern "C" Q_DECL_EXPORT int TestLiveManagers()
{
    return gLiveManagers.load();
}
