/*
 * Builds the log and status texts for a manual read that gave stations up. The local ReasonText
 * names only two reasons: a lost port, and "応答なし" for every other reason.
 */
#include "server/ManualReadTexts.h"

#include "link/LinkLogText.h"

namespace orvane {

namespace {

const char* ReasonText(IncompleteReason why) {
  return why == IncompleteReason::kPortLost ? "通信ポート切断" : "応答なし";
}

}  // namespace

std::string GiveUpLogText(int32_t stationNo, std::optional<double> from, IncompleteReason why) {
  std::string text =
      std::string("[ReadGiveUp]データ収集中断(") + ReasonText(why) + "), PluvetID=" + std::to_string(stationNo);
  // A station without a first missing record gets only the reason, with no 未収集 part.
  if (from) text += ", 未収集=" + GeneralDateText(*from);
  return text;
}

std::string ManualEndText(const std::vector<GivenUpStation>& givenUp) {
  std::string text = "手動収集終了 収集できなかったプルベット(" + std::to_string(givenUp.size()) + "台): ";
  for (size_t i = 0; i < givenUp.size(); ++i) {
    const GivenUpStation& g = givenUp[i];
    if (i > 0) text += ", ";
    // Numbers are one-based (groupIndex 2, stationIndex 1 gives "3-2"). A station with a date
    // shows the date and "～" but not the reason; a station without one shows only the reason.
    text += std::to_string(g.groupIndex + 1) + "-" + std::to_string(g.stationIndex + 1) + "(" +
            (g.from ? GeneralDateText(*g.from) + "～" : std::string(ReasonText(g.why))) + ")";
  }
  return text;
}

}  // namespace orvane
