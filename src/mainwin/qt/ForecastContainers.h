#pragma once
// The view containers of the forecasts: the 24-hour forecast (Picture12:
// the reference-hour picker and the tabs of the four elements, each with
// its result frame and graph box) and the 12-month forecast (Picture1: two
// result frames and the graph box).
#include <QLabel>
#include <QTimeEdit>
#include <array>
#include <string>
#include <vector>

#include "forecast/qt/ForecastResultFrame.h"
#include "mainwin/MainLayout.h"
#include "mainwin/qt/GraphBox.h"
#include "mainwin/qt/TabControl.h"

namespace orvane {

class DayForecastContainer : public QWidget {
 public:
  explicit DayForecastContainer(QWidget* parent = nullptr);

  QTimeEdit* HourPicker() const { return hour_; }  // DTPicker2
  TabControl* Tabs() const { return tabs_; }       // SSTab7
  GraphBox* Graph(int element) const { return graphs_[static_cast<size_t>(element)]; }
  ForecastResultFrame* Results(int element) const { return frames_[static_cast<size_t>(element)]; }
  // The four result texts of an element in its label order.
  void SetResults(int element, const std::vector<std::string>& texts);

  void ApplyLayout(const DayForecastLayout& plan);

 private:
  QTimeEdit* hour_;
  TabControl* tabs_;
  std::array<GraphBox*, 4> graphs_{};
  std::array<ForecastResultFrame*, 4> frames_{};
};

class MonthForecastContainer : public QWidget {
 public:
  explicit MonthForecastContainer(QWidget* parent = nullptr);

  GraphBox* Graph() const { return graph_; }  // Picture11
  ForecastResultFrame* Results(int series) const { return frames_[static_cast<size_t>(series)]; }
  // The eight result texts (Label31(0..7)).
  void SetResults(const std::vector<std::string>& texts);

  void ApplyLayout(const MonthForecastLayout& plan);

 private:
  GraphBox* graph_;
  std::array<ForecastResultFrame*, 2> frames_{};
};

}  // namespace orvane
