#include "server/ManualReadTexts.h"

#include "link/LinkLogText.h"

namespace orvane {

namespace {

const char* ReasonText(IncompleteReason why) {
  return why == IncompleteReason::kPortLost ? "通信ポート切断" : "応答なし";
}

}  // namespace

std::string GiveUpLogText(int32_t stationNo, double from, IncompleteReason why) {
  return std::string("[ReadGiveUp]データ収集中断(") + ReasonText(why) + "), PluvetID=" + std::to_string(stationNo) +
         ", 未収集=" + GeneralDateText(from);
}

std::string ManualEndText(const std::vector<GivenUpStation>& givenUp) {
  std::string text = "手動収集終了 収集できなかったプルベット: ";
  for (size_t i = 0; i < givenUp.size(); ++i) {
    const GivenUpStation& g = givenUp[i];
    if (i > 0) text += ", ";
    text += std::to_string(g.groupIndex + 1) + "-" + std::to_string(g.stationIndex + 1) + "(" +
            GeneralDateText(g.from) + "～)";
  }
  return text;
}

}  // namespace orvane
