#pragma once
// The program-wide state the tests change: the settings records, the
// time-zone bias, the view state (view page code, observation arrays, the
// three sites' series, sunrise and sunset) and
// the program's flags. One guard saves it and puts it back, in place of
// each test resetting what it touched by hand.
#include <memory>

namespace orvane::test {

struct ProgramStateCopy;

// While it lives, the test may change the program state as it likes: the
// guard saved it when it was made and puts it back when it ends. It also
// starts the test from the program's start: empty settings records
// (Setting, CollectSet, GraphUnit), no view (ViewPageCode 0, empty
// arrays and series, sunrise and sunset 0:00) and every
// flag off. The time-zone bias, the month lengths and the log retention
// keep their values. Make it first (a fixture's first member, or the base
// fixture's), so that nothing is set up before it.
class ScopedProgramState {
 public:
  ScopedProgramState();
  ~ScopedProgramState();
  ScopedProgramState(const ScopedProgramState&) = delete;
  ScopedProgramState& operator=(const ScopedProgramState&) = delete;

 private:
  std::unique_ptr<ProgramStateCopy> saved_;
};

}  // namespace orvane::test
