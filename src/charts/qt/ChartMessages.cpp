/*
 * Shows the chart engine's range text in an exclamation box with one OK button.
 */
#include "charts/qt/ChartMessages.h"

#include "platform/MessageBox.h"

namespace orvane {

void ShowChartRangeMessage(const std::string& text) {
  platform::ShowMessage(text, "グラフ描画", platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

}  // namespace orvane
