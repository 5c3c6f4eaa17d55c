#pragma once
// What the data store needs from the windows that own the collection: the
// main window's status text and the command that stops the collection of
// every group. The server and main windows install their implementation;
// without one the store runs silently (tests, tools, the wired collection).
#include <string>

namespace orvane {

class StoreHost {
 public:
  virtual ~StoreHost() = default;
  // Text of the first panel of the main window's status bar.
  virtual void ShowStatus(const std::string& text) = 0;
  // True while a job set of the collection is being worked off (the main
  // window refreshes every 5000 ms then).
  virtual bool CollectionRunning() const = 0;
  // The main window's stop command: refresh back to 10000 ms, the jobs of
  // every group dropped, the icon animation stopped, the manual-collection
  // flag cleared.
  virtual void StopCollection() = 0;
};

// The installed host, or a silent one.
StoreHost& CurrentStoreHost();
// Installs `host` (not owned); nullptr restores the silent host.
void SetStoreHost(StoreHost* host);

}  // namespace orvane
