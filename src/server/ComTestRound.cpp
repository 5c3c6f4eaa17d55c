/*
 * Builds and steps through a communication-test round: Build fills the station list and resets
 * every result to kNone, TestLog marks the position under test, Advance moves on cyclically, and
 * Rows and HistoryLine render that state.
 */
#include "server/ComTestRound.h"

#include "link/Routes.h"
#include "store/EventLog.h"

namespace orvane {

ComTestRound::Plan ComTestRound::Build(int32_t groupIndex, ComTestChoice choice, int32_t stationIndex) {
  group_ = groupIndex;
  list_.clear();
  index_ = 0;
  Plan plan;
  switch (choice) {
    case ComTestChoice::kGroup:
    case ComTestChoice::kRouteEnds:
      list_ = choice == ComTestChoice::kGroup ? GetCollectStations(groupIndex) : GetEndStations(groupIndex);
      if (list_.empty()) plan.refusal = NoTestableStationRefusal();
      break;
    case ComTestChoice::kStation:
      // When the first route entry is 255, only RouteUnset yields a refusal; otherwise the plan is
      // just not ready, with no message.
      if (GetRoute(groupIndex, stationIndex)[0] != 255) {
        list_.push_back(stationIndex);
      } else if (RouteUnset(groupIndex, stationIndex)) {
        plan.refusal = NoRouteRefusal(groupIndex + 1, stationIndex + 1);
      }
      break;
  }
  results_.assign(list_.size(), kNone);
  plan.ready = !list_.empty();
  return plan;
}

void ComTestRound::TestLog(bool ok) {
  // At position 0 (before the first Advance or after Stop) a result is dropped.
  if (index_ >= 1 && index_ <= Count()) results_[static_cast<size_t>(index_ - 1)] = ok ? kOk : kNg;
}

int32_t ComTestRound::Advance() {
  const int32_t previous = index_;
  // With Count 3, index 3 becomes 1 and 3 is returned; from 0 the first call returns 0, which has
  // no history line.
  if (++index_ > Count()) index_ = 1;
  return previous;
}

std::vector<std::string> ComTestRound::Rows() const {
  std::vector<std::string> rows;
  for (int32_t i = 1; i <= Count(); ++i) {
    std::string row = i == index_ ? "(テスト中)" : "";
    row += "\tID" + std::to_string(StationAt(i) + 1) + " ";
    if (ResultAt(i) == kOk) row += "OK";
    if (ResultAt(i) == kNg) row += "NG";
    rows.push_back(row);
  }
  return rows;
}

std::string ComTestRound::HistoryLine(int32_t position, double now) const {
  // Untested positions keep kNone and give no line.
  if (position < 1 || position > Count() || ResultAt(position) == kNone) return {};
  return LogTimestamp(now) + " グループ" + std::to_string(group_ + 1) + " ID" +
         std::to_string(StationAt(position) + 1) + (ResultAt(position) == kOk ? " OK" : " NG");
}

void AppendTestHistory(std::string& history, const std::string& line) { AppendRolling(history, line); }

}  // namespace orvane
