#pragma once
// The tabs of the 24-hour forecast, "気温", "日射量", "湿度" and "風速"
// (tab i shows view page code 28 + i), one DayForecastPage each.
#include <QTabWidget>
#include <array>

#include "forecast/qt/DayForecastPage.h"

namespace orvane {

class DayForecastTabs final : public QTabWidget {
 public:
  explicit DayForecastTabs(QWidget* parent = nullptr);

  DayForecastPage& Page(DayElement element) { return *pages_[static_cast<size_t>(element)]; }

 private:
  std::array<DayForecastPage*, 4> pages_{};
};

}  // namespace orvane
