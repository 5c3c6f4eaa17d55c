#pragma once
// The round of the communication test: the stations to ask in turn (the
// collected stations of a group, one station, or only those at the end of
// a route), the last result of each, the rows of the station list and the
// dated history of results with its 16000-character cut.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/RefusalTexts.h"

namespace orvane {

// The option buttons of the test window.
enum class ComTestChoice { kGroup = 1, kStation = 2, kRouteEnds = 3 };

class ComTestRound {
 public:
  enum Result : int { kNone = 0, kOk = 1, kNg = 2 };

  // What Build found: whether anything is to be tested and, when not, the
  // message the window shows ("通信可能なプルベットが１つもありません。" for
  // an empty group list, the no-route message for a chosen station without
  // a route in use).
  struct Plan {
    bool ready = false;
    std::optional<Refusal> refusal;
  };

  // The test list of group `groupIndex`: every station collected with a
  // route in use, the chosen station `stationIndex` alone (when it has a
  // route in use), or only the stations relaying for nobody.
  Plan Build(int32_t groupIndex, ComTestChoice choice, int32_t stationIndex);

  int32_t Group() const { return group_; }
  int32_t Count() const { return static_cast<int32_t>(list_.size()); }
  // Position under test, 1..Count; 0 before the first and after a stop.
  int32_t Index() const { return index_; }
  int32_t StationAt(int32_t position) const { return list_.at(static_cast<size_t>(position - 1)); }
  Result ResultAt(int32_t position) const { return results_.at(static_cast<size_t>(position - 1)); }

  // The result of the station under test.
  void TestLog(bool ok);
  // Moves on to the next position (after the last: the first) and returns
  // the previous one, whose history line is due when it has a result.
  int32_t Advance();
  // The round stops: no position is under test.
  void Stop() { index_ = 0; }

  // "(テスト中)" for the position under test, a tab, "ID" + station number,
  // a blank, "OK"/"NG" or nothing.
  std::vector<std::string> Rows() const;
  // The history line of a position: date, time, " グループ" + group number,
  // " ID" + station number, " OK"/" NG". Empty when it has no result.
  std::string HistoryLine(int32_t position, double now) const;

 private:
  int32_t group_ = 0;
  std::vector<int32_t> list_;
  std::vector<Result> results_;
  int32_t index_ = 0;
};

// Appends a history line and CR LF, keeping at most 16000 characters cut
// at a line start (the rule of the group logs).
void AppendTestHistory(std::string& history, const std::string& line);

}  // namespace orvane
