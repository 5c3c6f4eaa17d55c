#pragma once
// The flags of the wired collection, shared by its window and the console
// control: a transfer holds the console, the running transfer is asked to
// stop, and the COM port chosen last (kept while the program runs, not
// saved).
namespace orvane {

// From the console's opening to the end of the transfer.
extern bool CableRunning;
// Set by the abort button, a device removal or the console's disconnect;
// the transfer ends before its next request and a reply awaited ends too.
extern bool CableAbort;
// List position of the COM port last chosen (0 = COM1).
extern int CableComIndex;

}  // namespace orvane
