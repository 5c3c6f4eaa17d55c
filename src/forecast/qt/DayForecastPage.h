#pragma once
// One tab of the 24-hour forecast: the graph of one element and its result
// frame ("24時間先予測の結果"). It keeps the view it was given, so a resize
// redraws the graph without reading any file or running the model.
#include <QWidget>

#include "forecast/DayForecastView.h"
#include "forecast/qt/ForecastResultFrame.h"
#include "platform/qt/SurfaceWidget.h"

namespace orvane {

class DayForecastPage final : public QWidget {
 public:
  explicit DayForecastPage(DayElement element, QWidget* parent = nullptr);

  DayElement Element() const { return element_; }
  // Draws `view` and writes its results; the result frame becomes visible.
  void ShowView(const DayForecastView& view);
  const DayForecastView& View() const { return view_; }

  platform::SurfaceWidget& Picture() { return *picture_; }
  ForecastResultFrame& ResultFrame() { return *frame_; }

 private:
  DayElement element_;
  DayForecastView view_;
  platform::SurfaceWidget* picture_;
  ForecastResultFrame* frame_;
};

}  // namespace orvane
