/*
 * Keeps one process-wide pointer to the installed host; CurrentStoreHost falls back to a static
 * host that shows nothing, stops nothing and reports no collection running.
 */
#include "store/StoreHost.h"

namespace orvane {
namespace {
class SilentHost final : public StoreHost {
 public:
  void ShowStatus(const std::string&) override {}
  bool CollectionRunning() const override { return false; }
  void StopCollection() override {}
};

SilentHost& Silent() {
  static SilentHost host;
  return host;
}

StoreHost* g_host = nullptr;
}  // namespace

StoreHost& CurrentStoreHost() { return g_host ? *g_host : Silent(); }

void SetStoreHost(StoreHost* host) { g_host = host; }

}  // namespace orvane
