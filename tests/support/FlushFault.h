#pragma once
// The flushes of the program's files counted, and a disk whose flush of
// one file fails, for the tests of when the store flushes what it appends
// and of what it does when appended records do not reach the disk. A test
// program that uses it links orvane_flush_fault, which puts its own
// fdatasync ahead of the system's; every flush not made to fail goes
// through unchanged.
#include <string>

namespace orvane::test {

// The fdatasync calls of the program so far (failed ones included).
int Flushes();

// While it lives, every fdatasync of a file whose name (the last part of
// its path at the moment of the flush) is `fileName` fails with `error`.
class ScopedFlushFailure {
 public:
  ScopedFlushFailure(std::string fileName, int error);
  ~ScopedFlushFailure();
  ScopedFlushFailure(const ScopedFlushFailure&) = delete;
  ScopedFlushFailure& operator=(const ScopedFlushFailure&) = delete;
  // The flushes that failed so far.
  int Failed() const;
};

}  // namespace orvane::test
