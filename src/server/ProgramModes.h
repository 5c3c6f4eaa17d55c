#pragma once
// Program-wide flags set once at start-up and read by the collector.
namespace orvane {

// "-nolimit": wide plausibility limits for received records.
extern bool NoLimit;
// "-manual": the collection window is the only window.
extern bool ManualMode;
// A print job runs.
extern bool Printing;

}  // namespace orvane
