#pragma once
// How the program says what the chart engine reports (ChartSettings).
#include <string>

namespace orvane {

// A value axis the engine could not scale for the chosen display unit: the
// engine's text in a message box "グラフ描画", while the graph is drawn.
void ShowChartRangeMessage(const std::string& text);

}  // namespace orvane
